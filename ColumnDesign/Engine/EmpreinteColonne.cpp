/*
 * Turns a conduit into one byte array by sending its fields, then each row's fields and networks,
 * through a single typed writer. TEcriture appends each value's raw bytes and puts a length before
 * strings and lists. EmpreinteColonne chooses which fields go in by reading the field descriptors
 * of each row's element.
 */
#include "ColumnDesign/Engine/EmpreinteColonne.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/ElementsEtage.h"

#include <cstring>
#include <type_traits>

namespace {

class TEcriture {
public:
    explicit TEcriture(QByteArray &octets) : m_octets(octets) {}

    template <class T>
    void operator()(const T &valeur)
    {
        // For a QString the length goes first, so "ab" then "c" and "a" then "bc" give different
        // bytes.
        if constexpr (std::is_same_v<T, QString>) {
            (*this)(static_cast<qint64>(valeur.size()));
            m_octets.append(reinterpret_cast<const char *>(valeur.utf16()), valeur.size() * 2);
        } else {
            // Any field type other than QString or an arithmetic type stops the build here.
            static_assert(std::is_arithmetic_v<T>);
            char brut[sizeof(T)];
            std::memcpy(brut, &valeur, sizeof(T));
            m_octets.append(brut, sizeof(T));
        }
    }

    void composant(const TComposant &c)
    {
        (*this)(c.Nature);
        (*this)(c.Famille);
        (*this)(c.Diametre);
        (*this)(c.Hauteur);
        (*this)(c.Largeur);
        (*this)(c.Caracteristique);
    }

    void reseau(const TReseau &r)
    {
        (*this)(r.Debit);
        composant(r.Depart);
        composant(r.Arrivee);
        (*this)(static_cast<qint32>(r.Liste.Count()));
        // Written after its count, so networks of different lengths never run into the next field.
        for (int i = 0; i < r.Liste.Count(); ++i)
            composant(*r.Liste.GetItem(i));
    }

private:
    QByteArray &m_octets;
};

} // namespace

QByteArray EmpreinteColonne(const TColonne &colonne)
{
    QByteArray octets;
    octets.reserve(static_cast<qsizetype>(4096) * (colonne.Count() + 1));
    TEcriture ecris(octets);
    ecris(colonne.NumColonne);
    ecris(colonne.TypeColonne);
    ecris(colonne.NomColonne);
    ecris(colonne.NombreEtage);
    ecris(colonne.Materiau);
    ecris(colonne.HauteurSousPlafond);
    ecris(colonne.LargeurConduit);
    ecris(colonne.ProfondeurConduit);
    ecris(colonne.IndexConduit);
    ecris(colonne.OrdreConduit);
    ecris(colonne.ConduitInverse);
    ecris(colonne.DebitDeFuiteTolerable);
    ecris(static_cast<qint32>(colonne.Count()));
    const auto champs = [&](const TEtage &e, TElementEtageXml element) {
        // Fields whose mode for this element is LuSeulement are left out.
        for (const TDescripteurChamp *d : ChampsElement(element))
            if (d->xml[element].mode != TModeXml::LuSeulement)
                std::visit([&](auto membre) { ecris(e.*membre); }, d->membre);
    };
    for (const TEtage *e : colonne) {
        champs(*e, XmlEtage);
        // Every row writes its ReseauDevoiement, whatever its nature.
        ecris.reseau(e->ReseauDevoiement);
        ecris(e->Nature);
        // The nature written just above comes before its element's fields, so rows whose other
        // fields match still differ by nature; a nature without an element adds nothing more.
        if (const TElementEtage *element = ElementDeNature(e->Nature)) {
            champs(*e, element->colonne);
            for (TReseau TEtage::*reseau : {element->reseau1, element->reseau2})
                if (reseau)
                    ecris.reseau(e->*reseau);
        }
    }
    return octets;
}
