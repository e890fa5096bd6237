#include "ColumnDesign/Engine/MotifsRecherche.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

using C = TControleInitCol;
using G = TGrilleColonne;

namespace {

// The inputs a grid's search reads: the catalogue row it found, the flow and
// the velocity limit of its page of the set-up dialog.
struct TEntreesGrille {
    int rang = -1;
    C debit = C::ed_deb_volet, vitesse = C::ed_vit_volet;
    bool ouvrant = false, tunnel = false;
};

TEntreesGrille Entrees(const TRangsRecherche &r, G g)
{
    switch (g) {
    case G::Standard1V: return {r.Standard1V};
    case G::Standard2V: return {r.Standard2V};
    case G::Krabel1V: return {r.Krabel1V, C::edDebitKrabel, C::seVitesseKrabel};
    case G::Krabel2V: return {r.Krabel2V, C::edDebitKrabel, C::seVitesseKrabel};
    case G::Zobu: return {r.Zobu, C::ed_deb_volet, C::ed_vit_volet, false, true};
    case G::Hovimat: return {r.Hovimat, C::ed_deb_volet, C::ed_vit_volet, false, true};
    case G::Brodimexa: return {r.Brodimexa, C::edDebitOuvrant, C::seVitesseOuvrant, true};
    case G::Fenlurk: return {r.Fenlurk, C::edDebitOuvrant, C::seVitesseOuvrant, true};
    case G::FenlurkPanneau: return {r.FenlurkPanneau, C::edDebitOuvrant, C::seVitesseOuvrant, true};
    default: return {r.Sepluk, C::edDebitOuvrant, C::seVitesseOuvrant, true};
    }
}

} // namespace

QString MotifSansTaille(const TContexteRecherche &c, G g)
{
    if (!c.InitCol || !c.Rangs || !c.Volets)
        return QString();
    const TOptionsInitCol &o = *c.InitCol;
    const TEntreesGrille e = Entrees(*c.Rangs, g);
    if (e.rang < 0 || e.rang >= static_cast<int>(c.Volets->size()))
        return QStringLiteral("le catalogue n'a aucun produit pour ces choix");
    int debit = 0;
    EssaieStrToInt(o.Texte(e.debit).trimmed(), debit);
    const int vitesse = o.Valeur(e.vitesse);
    if (debit <= 0)
        return QStringLiteral("le débit est nul");
    if (vitesse <= 0)
        return QStringLiteral("la vitesse maximale est nulle");
    const TFormatNombre &f = FormatNombre();
    // The largest free area of the product (a tunnel shutter's table holds
    // article codes, not areas).
    const TVolet &volet = (*c.Volets)[static_cast<std::size_t>(e.rang)];
    double section = 0.0;
    uint32_t largeur = 0, hauteur = 0;
    if (!e.tunnel || g == G::Hovimat)
        for (const TPassage_Libre &pl : volet.Passage_Libre)
            for (std::size_t i = 0; i < std::min(pl.Largeur.size(), pl.Section.size()); ++i)
                if (pl.Section[i] > section) {
                    section = pl.Section[i];
                    largeur = pl.Largeur[i];
                    hauteur = pl.Hauteur;
                }
    if (section > 0.0) {
        const double requise = debit / 3600.0 / (section / 100.0);
        if (requise > vitesse)
            return QStringLiteral("aucune taille ne laisse passer %1 m3/h à %2 m/s au plus : la plus grande "
                                  "(%3 x %4 mm) demanderait %5 m/s")
                .arg(debit)
                .arg(vitesse)
                .arg(largeur)
                .arg(hauteur)
                .arg(f.fixe(1, requise));
    }
    if (e.ouvrant)
        return QStringLiteral("aucune taille qui laisse passer %1 m3/h à %2 m/s au plus ne tient dans la place "
                              "disponible (%3 x %4 mm) avec les options choisies")
            .arg(debit)
            .arg(vitesse)
            .arg(o.Texte(C::edLargeurOuvrant), o.Texte(C::edHauteurOuvrant));
    int32_t numero = 0, l = 0, p = 0, h = 0;
    if (GetDonneesConduitEtage(c.Colonne, c.NumEtage, numero, l, p, h))
        return QStringLiteral("aucune taille qui laisse passer %1 m3/h à %2 m/s au plus ne tient dans le conduit "
                              "de %3 x %4 mm, sous %5 mm de hauteur, avec les options choisies")
            .arg(debit)
            .arg(vitesse)
            .arg(l)
            .arg(p)
            .arg(h);
    return QString();
}

void MotifsGrillesVides(const TContexteRecherche &c, TGrillesResultats &grilles)
{
    for (int i = 0; i < kNombreGrillesColonne; ++i) {
        TModeleGrilleVolet &m = grilles[static_cast<std::size_t>(i)].modele;
        if (!m.lignes.empty())
            continue;
        const QString motif = MotifSansTaille(c, static_cast<G>(i));
        if (!motif.isEmpty())
            m.message = QStringLiteral("Pas de résultats : ") + motif;
    }
}
