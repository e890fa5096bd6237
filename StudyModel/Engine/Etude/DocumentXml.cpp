#include "StudyModel/Engine/Etude/DocumentXml.h"

#include "Platform/Core/GrandesPages.h"

#include <array>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace {

// The node's name or value: pugixml keeps them null-terminated, without
// their length.
QByteArrayView Vue(const char *texte) { return QByteArrayView(texte, static_cast<qsizetype>(std::strlen(texte))); }

// The element's name is nom.
bool MemeNom(const char *nomNoeud, QByteArrayView nom)
{
    const auto n = static_cast<std::size_t>(nom.size());
    return std::strncmp(nomNoeud, nom.data(), n) == 0 && nomNoeud[n] == '\0';
}

// The node or the first element after it among its siblings: an element's
// text may be held by a text node among its children.
pugi::xml_node Element(pugi::xml_node n)
{
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

// A name as pugixml takes it to set it (null-terminated).
std::string NomTermine(QByteArrayView nom) { return std::string(nom.data(), static_cast<std::size_t>(nom.size())); }

} // namespace

// Elements --------------------------------------------------------------------

QByteArrayView TElementXml::NomUtf8() const { return EstNul() ? QByteArrayView() : Vue(FNoeud.name()); }

QString TElementXml::Nom() const { return QString::fromUtf8(NomUtf8()); }

TElementXml TElementXml::AjouteEnfant(QByteArrayView nom) const
{
    if (EstNul())
        return {};
    // A handle of pugixml changes the tree it points to, not itself.
    pugi::xml_node noeud = FNoeud;
    pugi::xml_node enfant = noeud.append_child(pugi::node_element);
    enfant.set_name(NomTermine(nom).c_str());
    return TElementXml(enfant);
}

void TElementXml::SetTexte(const QString &texte) const { SetTexteUtf8(texte.toUtf8()); }

void TElementXml::SetTexteUtf8(QByteArrayView texte) const
{
    if (!EstNul())
        FNoeud.text().set(texte.data(), static_cast<std::size_t>(texte.size()));
}

QString TElementXml::Texte() const { return QString::fromUtf8(TexteUtf8()); }

QByteArrayView TElementXml::TexteUtf8() const { return EstNul() ? QByteArrayView() : Vue(FNoeud.text().get()); }

TElementXml TElementXml::Enfant(QByteArrayView nom) const
{
    for (pugi::xml_node n = Element(FNoeud.first_child()); n; n = Element(n.next_sibling()))
        if (MemeNom(n.name(), nom))
            return TElementXml(n);
    return {};
}

TElementXml TElementXml::EnfantOuCree(QByteArrayView nom) const
{
    const TElementXml enfant = Enfant(nom);
    return enfant.EstNul() ? AjouteEnfant(nom) : enfant;
}

std::vector<TElementXml> TElementXml::Enfants() const
{
    std::vector<TElementXml> enfants;
    for (pugi::xml_node n = Element(FNoeud.first_child()); n; n = Element(n.next_sibling()))
        enfants.push_back(TElementXml(n));
    return enfants;
}

int TElementXml::NombreEnfants() const
{
    int n = 0;
    for (pugi::xml_node e = Element(FNoeud.first_child()); e; e = Element(e.next_sibling()))
        ++n;
    return n;
}

TElementXml TElementXml::PremierEnfant() const { return TElementXml(Element(FNoeud.first_child())); }

TElementXml TElementXml::Suivant() const { return TElementXml(Element(FNoeud.next_sibling())); }

// Children lookups -------------------------------------------------------------

namespace {

// Marks of the names seen among one element's children, to find a repeated
// name in one pass: open addressing on the name's hash, each slot stamped
// with the lookup it belongs to, so that the table is never cleared.
struct TTableNoms {
    static constexpr std::size_t kTaille = 512;   // slots (a power of two)
    static constexpr std::size_t kEnfantsMax = kTaille / 2;
    struct TCase {
        uint32_t marque = 0;
        uint32_t enfant = 0;
    };
    std::array<TCase, kTaille> cases{};
    uint32_t marque = 0;

    void Nouvelle()
    {
        if (++marque == 0) {
            cases.fill({});
            marque = 1;
        }
    }
};

std::size_t CleNom(const char *nom, std::size_t longueur)
{
    // Three characters and the length tell most names of one element apart;
    // names that share them are compared whole.
    if (longueur == 0)
        return 0;
    const auto c = [nom](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(nom[i])); };
    uint32_t h = static_cast<uint32_t>(longueur);
    for (const std::size_t i : {std::size_t{0}, longueur / 2, longueur - 1})
        h = h * 31u + c(i);
    // The high bits of a multiplicative hash are the well-mixed ones.
    return (h * 0x9E3779B1u) >> 16;
}

// Lists of children given back by lookups that are done, for the next ones:
// a reader makes one lookup after another, and its lists then come already
// sized.
thread_local std::vector<std::vector<TEnfantsXml::TEnfant>> tListesLibres;

} // namespace

TEnfantsXml::TEnfantsXml(TElementXml parent)
{
    if (!tListesLibres.empty()) {
        FEnfants = std::move(tListesLibres.back());
        tListesLibres.pop_back();
        FEnfants.clear();
    }
    thread_local TTableNoms table;
    table.Nouvelle();
    for (pugi::xml_node n = Element(parent.FNoeud.first_child()); n; n = Element(n.next_sibling())) {
        const char *nom = n.name();
        const std::size_t longueur = std::strlen(nom);
        const auto indice = static_cast<uint32_t>(FEnfants.size());
        FEnfants.push_back({nom, longueur, n});
        if (!FNomsUniques)
            continue;
        if (indice >= TTableNoms::kEnfantsMax) {
            // Too many to mark: lookups then search from the first child.
            FNomsUniques = false;
            continue;
        }
        for (std::size_t c = CleNom(nom, longueur);; ++c) {
            TTableNoms::TCase &k = table.cases[c % TTableNoms::kTaille];
            if (k.marque != table.marque) {
                k = {table.marque, indice};
                break;
            }
            const TEnfant &autre = FEnfants[k.enfant];
            if (autre.longueur == longueur && std::memcmp(autre.nom, nom, longueur) == 0) {
                FNomsUniques = false;
                break;
            }
        }
    }
}

TEnfantsXml::~TEnfantsXml()
{
    // Kept for the next lookups, up to a few lists of a usual size.
    if (tListesLibres.size() < 8 && FEnfants.capacity() <= 1024)
        tListesLibres.push_back(std::move(FEnfants));
}

template <class Correspond>
TElementXml TEnfantsXml::Cherche(Correspond correspond)
{
    const std::size_t n = FEnfants.size();
    // With a repeated name the first one must win: search from the start.
    // Otherwise the children are in the reader's order, and the next one is
    // usually the one asked for.
    // From the cursor to the end, then from the start up to the cursor.
    const std::size_t depart = FNomsUniques ? FCurseur : 0;
    const TEnfant *const premier = FEnfants.data();
    for (const auto &[debut, fin] : {std::pair{depart, n}, std::pair{std::size_t{0}, depart}})
        for (std::size_t i = debut; i < fin; ++i)
            if (correspond(premier[i])) {
                FCurseur = i + 1 < n ? i + 1 : 0;
                return TElementXml(premier[i].noeud);
            }
    return {};
}

TElementXml TEnfantsXml::Enfant(QByteArrayView nom)
{
    const auto longueur = static_cast<std::size_t>(nom.size());
    return Cherche([&](const TEnfant &e) { return e.longueur == longueur && std::memcmp(e.nom, nom.data(), longueur) == 0; });
}

TElementXml TEnfantsXml::Enfant(const char *nom)
{
    // The child's name against the name up to its end, in place: names are
    // short, and most lookups match the first child they look at. A shorter
    // nom stops the loop at its null character.
    return Cherche([nom](const TEnfant &e) {
        std::size_t i = 0;
        while (i < e.longueur && e.nom[i] == nom[i])
            ++i;
        return i == e.longueur && nom[i] == '\0';
    });
}

// Text buffer -----------------------------------------------------------------

TTamponTexte::TTamponTexte(qsizetype taille)
{
    // Whole large pages: the text and its null character fill a block
    // aligned on them and hinted for them.
    FDonnees = static_cast<char *>(Platform::alloueGrandBloc(static_cast<std::size_t>(taille) + 1));
    if (FDonnees == nullptr)
        throw std::bad_alloc();
    FTaille = taille;
    FDonnees[taille] = '\0';
}

TTamponTexte::TTamponTexte(TTamponTexte &&autre) noexcept
    : FDonnees(std::exchange(autre.FDonnees, nullptr)), FTaille(std::exchange(autre.FTaille, 0))
{
}

TTamponTexte &TTamponTexte::operator=(TTamponTexte &&autre) noexcept
{
    if (this != &autre) {
        Platform::libereGrandBloc(FDonnees);
        FDonnees = std::exchange(autre.FDonnees, nullptr);
        FTaille = std::exchange(autre.FTaille, 0);
    }
    return *this;
}

TTamponTexte::~TTamponTexte() { Platform::libereGrandBloc(FDonnees); }

void TTamponTexte::Tronque(qsizetype taille)
{
    if (FDonnees == nullptr || taille < 0 || taille >= FTaille)
        return;
    FTaille = taille;
    FDonnees[taille] = '\0';
}

// Document --------------------------------------------------------------------

void TDocumentXml::Vide()
{
    FRacine = pugi::xml_node();
    FArbre.reset();
    FSource.clear();
    FTampon = TTamponTexte();
}

TElementXml TDocumentXml::CreeRacine(QByteArrayView nom)
{
    Vide();
    FArbre = std::make_unique<pugi::xml_document>();
    FRacine = FArbre->append_child(pugi::node_element);
    FRacine.set_name(NomTermine(nom).c_str());
    return TElementXml(FRacine);
}

TElementXml TDocumentXml::Racine() { return TElementXml(FRacine); }

// Writing ---------------------------------------------------------------------

QByteArray TDocumentXml::Sauve() const
{
    QByteArray octets;
    TEcrivainXml ecrivain(octets, 64 + FSource.size());
    Ecrit(ecrivain);
    return octets;
}

bool TDocumentXml::Sauve(QIODevice &appareil) const
{
    TEcrivainXml ecrivain(appareil);
    return Ecrit(ecrivain);
}

bool TDocumentXml::Ecrit(TEcrivainXml &ecrivain) const
{
    if (!FRacine)
        return ecrivain.Termine();

    // Walk without recursion: each frame holds the element written and its
    // next child.
    struct TCadre {
        TElementEcrit element;
        pugi::xml_node prochain;
    };
    std::vector<TCadre> pile;
    const TElementEcrit racine = ecrivain.Racine(Vue(FRacine.name()));
    racine.SetTexteUtf8(Vue(FRacine.text().get()));
    pile.push_back({racine, Element(FRacine.first_child())});
    while (!pile.empty()) {
        TCadre &cadre = pile.back();
        const pugi::xml_node n = cadre.prochain;
        if (!n) {
            pile.pop_back();
            continue;
        }
        cadre.prochain = Element(n.next_sibling());
        const TElementEcrit e = cadre.element.AjouteEnfant(Vue(n.name()));
        e.SetTexteUtf8(Vue(n.text().get()));
        if (const pugi::xml_node premier = Element(n.first_child()))
            pile.push_back({e, premier});
    }
    return ecrivain.Termine();
}
