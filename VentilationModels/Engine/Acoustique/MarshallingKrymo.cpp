/*
 * Converts the acoustic project model (components, networks, fan, room, silencer settings and
 * results) to and from JSON objects through the ChampsJsonWs helpers. Each class has a table that
 * pairs a JSON member name with a member pointer. EcritChamps writes through these tables, and
 * LitChamps reads through them. Components are polymorphic: the common kComposant fields travel
 * first, then a Sorte found by class name, or by family as a fallback, creates the right subclass
 * and handles its own fields. One id counter, prochainId, is passed by reference through all
 * nested writers of a document.
 */
#include "VentilationModels/Engine/Acoustique/MarshallingKrymo.h"

#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QJsonArray>

#include <array>
#include <functional>

namespace {

using ChampsJsonWs::Champ;
using ChampsJsonWs::ChampsDe;
using ChampsJsonWs::EcritChamps;
using ChampsJsonWs::Instance;
using ChampsJsonWs::LitChamps;

// Passed as the unit name to every Instance call in this file.
constexpr const char *kUnite = "u_globalKrymo";

// Components -------------------------------------------------------------------

using C = TComposantKrymo;
// Fields shared by all components. They are written and read before the class's own table, so the
// two tables must not name the same member.
const auto kComposant = std::to_array<Champ<C>>({
    {"fFamille", &C::fFamille},
    {"fDebit", &C::fDebit},
    {"fDiametre", &C::fDiametre},
    {"fLargeur", &C::fLargeur},
    {"fHauteur", &C::fHauteur},
    {"attenuation", &C::attenuation},
    {"regeneration", &C::regeneration},
    {"lw", &C::lw},
});

using Li = TLineaireKrymo;
// The text in each pair is the JSON member name; renaming it changes both what is written and
// which existing JSON member is read.
const auto kLineaire = std::to_array<Champ<Li>>({
    {"fTypeLineaire", &Li::fTypeLineaire}, {"fLongueur", &Li::fLongueur}, {"fNombreDeCoudes", &Li::fNombreDeCoudes}});

using Co = TCoudeKrymo;
const auto kCoude = std::to_array<Champ<Co>>({{"fAngle", &Co::fAngle}, {"fAubes", &Co::fAubes}});

using De = TDerivationKrymo;
const auto kDerivation = std::to_array<Champ<De>>({
    {"fTypeDerivation", &De::fTypeDerivation},
    {"fAngle", &De::fAngle},
    {"fNature", &De::fNature},
    {"fDiametreBranche", &De::fDiametreBranche},
    {"fLargeurBranche", &De::fLargeurBranche},
    {"fHauteurBranche", &De::fHauteurBranche},
    {"fDebitTotalBranche", &De::fDebitTotalBranche},
    {"fDebitTotalBranche2", &De::fDebitTotalBranche2},
});

using Re = TReductionKrymo;
const auto kReduction = std::to_array<Champ<Re>>({
    {"fTypeReduction", &Re::fTypeReduction},
    {"fNouveauDiametre", &Re::fNouveauDiametre},
    {"fNouvelleLargeur", &Re::fNouvelleLargeur},
    {"fNouvelleHauteur", &Re::fNouvelleHauteur},
    {"fAngleTransition", &Re::fAngleTransition},
});

using Tr = TTransformationKrymo;
const auto kTransformation = std::to_array<Champ<Tr>>({
    {"fNouveauDiametre", &Tr::fNouveauDiametre},
    {"fNouvelleLargeur", &Tr::fNouvelleLargeur},
    {"fNouvelleHauteur", &Tr::fNouvelleHauteur},
    {"fAngleTransition", &Tr::fAngleTransition},
});

using Rg = TRegistreKrymo;
const auto kRegistre = std::to_array<Champ<Rg>>({{"fAngleFermeture", &Rg::fAngleFermeture}});

using Cp = TCompartimentageKrymo;
const auto kCompartimentage = std::to_array<Champ<Cp>>({{"fTypeCompartimentage", &Cp::fTypeCompartimentage}});

using Au = TAutreKrymo;
const auto kAutre = std::to_array<Champ<Au>>({{"fLibelle", &Au::fLibelle}, {"fIsoNr", &Au::fIsoNr}});

using Gr = TGrilleKrymo;
const auto kGrille = std::to_array<Champ<Gr>>({{"fAk", &Gr::fAk}});

using Pi = TPiegeASonKrymo;
// fMessageErreur is included, so a reason set by the sizing service travels with the silencer.
const auto kPiege = std::to_array<Champ<Pi>>({
    {"fUbraAuto", &Pi::fUbraAuto},
    {"fRefProduit", &Pi::fRefProduit},
    {"fPoidsEstimatif", &Pi::fPoidsEstimatif},
    {"fProfondeur", &Pi::fProfondeur},
    {"fEpaisseur", &Pi::fEpaisseur},
    {"fEpaisseurRives", &Pi::fEpaisseurRives},
    {"fNbBaffles", &Pi::fNbBaffles},
    {"fEcartement", &Pi::fEcartement},
    {"fPdc", &Pi::fPdc},
    {"fVitesseEntreBaffles", &Pi::fVitesseEntreBaffles},
    {"fMessageErreur", &Pi::fMessageErreur},
    {"fPuissanceSouhaitee", &Pi::fPuissanceSouhaitee},
    {"fPressionSouhaitee", &Pi::fPressionSouhaitee},
    {"fDistance", &Pi::fDistance},
});

// One class of component: its name, family, and how its own fields travel.
struct Sorte {
    const char *classe;
    int famille;
    // cree makes a default object of the class. ecrit and lit cast the base reference to the
    // class, which is only valid for an object of that class; SorteParClasse and cree ensure this.
    std::function<std::unique_ptr<C>()> cree;
    std::function<void(const C &, QJsonObject &)> ecrit;
    std::function<void(C &, const QJsonObject &)> lit;
};

// A throwaway T is built only to read NomClasse. The lambdas keep a reference to the table, which
// is a constant at namespace scope and so lives for the whole program.
template <class T, std::size_t N>
Sorte SorteDe(int famille, const std::array<Champ<T>, N> &table)
{
    T modele;
    return {modele.NomClasse(), famille, [] { return std::make_unique<T>(); },
            [&table](const C &c, QJsonObject &champs) { EcritChamps<T>(static_cast<const T &>(c), table, champs); },
            [&table](C &c, const QJsonObject &champs) { LitChamps<T>(static_cast<T &>(c), table, champs); }};
}

const std::array<Sorte, 10> &Sortes()
{
    // Built once, on the first call. The lookups return the first match, so two entries must not
    // share a class name or a family.
    static const std::array<Sorte, 10> sortes{
        SorteDe(kFamilleLineaire, kLineaire),
        SorteDe(kFamilleCoude, kCoude),
        SorteDe(kFamilleDerivation, kDerivation),
        SorteDe(kFamilleReduction, kReduction),
        SorteDe(kFamilleTransformation, kTransformation),
        SorteDe(kFamilleRegistre, kRegistre),
        SorteDe(kFamilleCompartimentage, kCompartimentage),
        SorteDe(kFamilleAutre, kAutre),
        SorteDe(kFamilleGrille, kGrille),
        SorteDe(kFamillePiegeASon, kPiege),
    };
    return sortes;
}

// A linear search over ten entries. It gives nullptr for unknown names and for the base name
// "TComposantKrymo", which has no entry.
const Sorte *SorteParClasse(const QString &classe)
{
    for (const Sorte &s : Sortes())
        if (classe == QLatin1String(s.classe))
            return &s;
    return nullptr;
}

const Sorte *SorteParFamille(int famille)
{
    for (const Sorte &s : Sortes())
        if (s.famille == famille)
            return &s;
    return nullptr;
}

// Input records ----------------------------------------------------------------

using In = TInterfaceComposantKrymo;
// The flat input record of a component. Its JSON names drop the f prefix, unlike the component
// tables.
const auto kInterface = std::to_array<Champ<In>>({
    {"famille", &In::famille},
    {"debit", &In::debit},
    {"diametre", &In::diametre},
    {"largeur", &In::largeur},
    {"hauteur", &In::hauteur},
    {"attenuation", &In::attenuation},
    {"regeneration", &In::regeneration},
    {"lw", &In::lw},
    {"typeLineaire", &In::typeLineaire},
    {"longueur", &In::longueur},
    {"nombreDeCoudes", &In::nombreDeCoudes},
    {"angleCoude", &In::angleCoude},
    {"aubes", &In::aubes},
    {"typeDerivation", &In::typeDerivation},
    {"angleDerivation", &In::angleDerivation},
    {"nature", &In::nature},
    {"diametreBranche", &In::diametreBranche},
    {"largeurBranche", &In::largeurBranche},
    {"hauteurBranche", &In::hauteurBranche},
    {"debitTotalBranche", &In::debitTotalBranche},
    {"debitTotalBranche2", &In::debitTotalBranche2},
    {"typeReduction", &In::typeReduction},
    {"nouveauDiametreReduction", &In::nouveauDiametreReduction},
    {"nouvelleLargeurReduction", &In::nouvelleLargeurReduction},
    {"nouvelleHauteurReduction", &In::nouvelleHauteurReduction},
    {"angleTransitionReduction", &In::angleTransitionReduction},
    {"nouveauDiametreTransformation", &In::nouveauDiametreTransformation},
    {"nouvelleLargeurTransformation", &In::nouvelleLargeurTransformation},
    {"nouvelleHauteurTransformation", &In::nouvelleHauteurTransformation},
    {"angleTransitionTransformation", &In::angleTransitionTransformation},
    {"angleFermeture", &In::angleFermeture},
    {"typeCompartimentage", &In::typeCompartimentage},
    {"libelle", &In::libelle},
    {"isoNr", &In::isoNr},
    {"ak", &In::ak},
    {"ubraAuto", &In::ubraAuto},
    {"profondeur", &In::profondeur},
    {"epaisseur", &In::epaisseur},
    {"epaisseurRives", &In::epaisseurRives},
    {"nbBaffles", &In::nbBaffles},
    {"ecartement", &In::ecartement},
    {"puissanceSouhaitee", &In::puissanceSouhaitee},
    {"pressionSouhaitee", &In::pressionSouhaitee},
    {"distance", &In::distance},
});

// Project and its parts ----------------------------------------------------------

using Ve = TVentilateurKrymo;
const auto kVentilateur = std::to_array<Champ<Ve>>({
    {"fNom", &Ve::fNom}, {"fDebit", &Ve::fDebit}, {"fTypeVitesse", &Ve::fTypeVitesse}, {"lw", &Ve::lw}});

using Lo = TLocalKrymo;
const auto kLocal = std::to_array<Champ<Lo>>({
    {"fNePasIntegrerLocalDansCalcul", &Lo::fNePasIntegrerLocalDansCalcul},
    {"fSabine", &Lo::fSabine},
    {"fNomTerminal", &Lo::fNomTerminal},
    {"fDebitTerminal", &Lo::fDebitTerminal},
    {"fDistance", &Lo::fDistance},
    {"fDirectivite", &Lo::fDirectivite},
    {"fDistanceBruit", &Lo::fDistanceBruit},
    {"fDirectiviteBruit", &Lo::fDirectiviteBruit},
    {"fAkTerminal", &Lo::fAkTerminal},
    {"lwTerminal", &Lo::lwTerminal},
    {"lwComplementaire", &Lo::lwComplementaire},
});

using IP = TInfoPiegeASonKrymo;
const auto kInfoPiege = std::to_array<Champ<IP>>({
    {"fExigence", &IP::fExigence},
    {"fExigence_Lw", &IP::fExigence_Lw},
    {"fExigence_Lp", &IP::fExigence_Lp},
    {"fDistance_m", &IP::fDistance_m},
});

using Pr = TProjetKrymo;
const auto kProjet = std::to_array<Champ<Pr>>({
    {"fIndexProjet", &Pr::fIndexProjet},
    {"fNom", &Pr::fNom},
    {"fDateCreation", &Pr::fDateCreation},
    {"fMarche", &Pr::fMarche},
    {"fSens", &Pr::fSens},
    {"fSocieteExp", &Pr::fSocieteExp},
    {"fNomExp", &Pr::fNomExp},
    {"fSocieteDest", &Pr::fSocieteDest},
    {"fNomDest", &Pr::fNomDest},
    {"fEmailDest", &Pr::fEmailDest},
    {"fCommentaires", &Pr::fCommentaires},
});

using Rs = TResultatAcoustiqueEtPdc;
const auto kResultat = std::to_array<Champ<Rs>>({
    {"global_dBA", &Rs::global_dBA},
    {"pdcAmont", &Rs::pdcAmont},
    {"pdcAval", &Rs::pdcAval},
    {"lp_Global_dBA", &Rs::lp_Global_dBA},
    {"chrono", &Rs::chrono},
    {"iterations", &Rs::iterations},
});

// The per-band fields of the result: "<prefix><band>Hz".
struct BandesResultat {
    const char *prefixe;
    TBandeDeFrequencesKrymo Rs::*membre;
};
constexpr BandesResultat kBandesResultat[] = {
    {"dB_", &Rs::dB}, {"dBA_", &Rs::dBA}, {"Lp_dB_", &Rs::Lp_dB}, {"Lp_dBA_", &Rs::Lp_dBA}};

// The band frequency is kFrequencesBandes[i]; for example, prefix "dBA_" with a frequency of 63
// gives "dBA_63Hz".
QString NomBande(const char *prefixe, std::size_t i)
{
    return QLatin1String(prefixe) + QString::number(kFrequencesBandes[i]) + QStringLiteral("Hz");
}

// Records as arrays of their numbers in field order.
QJsonArray VersJson(const TDimensionsKrymo &d) { return {d.diametre, d.largeur, d.hauteur}; }
QJsonArray VersJson(const TXYZKrymo &p) { return {p.X, p.Y, p.Z}; }

// Reads at most three items, and extra items are ignored. A shorter array, or a value that is not
// an array, leaves the remaining targets unchanged, because each current value is also passed to
// Nombre.
void LitTrois(const QJsonValue &v, double &a, double &b, double &c)
{
    const QJsonArray t = v.toArray();
    double *cibles[] = {&a, &b, &c};
    for (qsizetype i = 0; i < t.size() && i < 3; ++i)
        *cibles[i] = ChampsJsonWs::Nombre(t.at(i), *cibles[i]);
}

QJsonObject InterfaceVersJson(const In &e, int &id)
{
    return Instance(kUnite, "TInterfaceComposantKrymo", id, [&](QJsonObject &champs) { EcritChamps(e, kInterface, champs); });
}

// Components go through the public polymorphic VersJsonWs, so each keeps its class name and its
// own fields. The same id counter is shared with the input records.
QJsonObject ReseauVersJson(const TReseauKrymo &r, int &id)
{
    return Instance(kUnite, "TReseauKrymo", id, [&](QJsonObject &champs) {
        champs.insert(QLatin1String("fTypeReseau"), r.fTypeReseau);
        QJsonArray composants;
        for (const auto &c : r.composants)
            composants.append(VersJsonWs(*c, id));
        champs.insert(QLatin1String("composants"), composants);
        QJsonArray entrees;
        for (const In &e : r.interfaceComposants)
            entrees.append(InterfaceVersJson(e, id));
        champs.insert(QLatin1String("interfaceComposants"), entrees);
    });
}

QJsonObject VentilateurVersJson(const Ve &v, int &id)
{
    return Instance(kUnite, "TVentilateurKrymo", id, [&](QJsonObject &champs) {
        EcritChamps(v, kVentilateur, champs);
        champs.insert(QLatin1String("dimensionsReseauAmont"), VersJson(v.dimensionsReseauAmont));
        champs.insert(QLatin1String("dimensionsReseauAval"), VersJson(v.dimensionsReseauAval));
    });
}

QJsonObject LocalVersJson(const Lo &l, int &id)
{
    return Instance(kUnite, "TLocalKrymo", id, [&](QJsonObject &champs) {
        EcritChamps(l, kLocal, champs);
        champs.insert(QLatin1String("dimension"), VersJson(l.dimension));
    });
}

// When ChampsDe does not accept the value, the network is left untouched. Otherwise both lists are
// cleared and rebuilt.
void LitReseau(TReseauKrymo &r, const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = ChampsDe(v, ok);
    if (!ok)
        return;
    r.fTypeReseau = ChampsJsonWs::Entier(champs.value(QLatin1String("fTypeReseau")), r.fTypeReseau);
    r.composants.clear();
    // A component that cannot be read is dropped, so the list may come back shorter than the JSON
    // array.
    for (const QJsonValue &c : champs.value(QLatin1String("composants")).toArray())
        if (auto composant = ComposantKrymoDepuisJson(c))
            r.composants.push_back(std::move(composant));
    r.interfaceComposants.clear();
    for (const QJsonValue &e : champs.value(QLatin1String("interfaceComposants")).toArray()) {
        // An input record that ChampsDe does not accept is skipped.
        const QJsonObject ec = ChampsDe(e, ok);
        if (!ok)
            continue;
        In entree;
        LitChamps(entree, kInterface, ec);
        r.interfaceComposants.push_back(std::move(entree));
    }
}

} // namespace

// A class with no Sorte, such as the base class, writes only the common fields.
QJsonObject VersJsonWs(const TComposantKrymo &c, int &prochainId)
{
    return Instance(kUnite, c.NomClasse(), prochainId, [&](QJsonObject &champs) {
        EcritChamps(c, kComposant, champs);
        if (const Sorte *s = SorteParClasse(QLatin1String(c.NomClasse())))
            s->ecrit(c, champs);
    });
}

QJsonObject VersJsonWs(const TProjetKrymo &p, int &prochainId)
{
    // The nested parts are written in order, each drawing from the same prochainId.
    return Instance(kUnite, "TProjetKrymo", prochainId, [&](QJsonObject &champs) {
        EcritChamps(p, kProjet, champs);
        champs.insert(QLatin1String("ventilateur"), VentilateurVersJson(p.ventilateur, prochainId));
        champs.insert(QLatin1String("reseauAmont"), ReseauVersJson(p.reseauAmont, prochainId));
        champs.insert(QLatin1String("reseauAval"), ReseauVersJson(p.reseauAval, prochainId));
        champs.insert(QLatin1String("local"), LocalVersJson(p.local, prochainId));
        champs.insert(QLatin1String("infoPiegeASon"),
                      Instance(kUnite, "TInfoPiegeASonKrymo", prochainId,
                               [&](QJsonObject &c) { EcritChamps(p.infoPiegeASon, kInfoPiege, c); }));
    });
}

QJsonObject VersJsonWs(const TProjetsKrymoWs &projets, int &prochainId)
{
    return Instance(kUnite, "TProjetsKrymoWs", prochainId, [&](QJsonObject &champs) {
        QJsonArray liste;
        for (const auto &p : projets.ListeProjetsKrymoWs)
            liste.append(VersJsonWs(*p, prochainId));
        champs.insert(QLatin1String("ListeProjetsKrymoWs"), liste);
    });
}

QJsonObject VersJsonWs(const TResultatAcoustiqueEtPdc &r, int &prochainId)
{
    // Scalar fields first, then 4 × 8 = 32 band members.
    return Instance(kUnite, "TResultatAcoustiqueEtPdc", prochainId, [&](QJsonObject &champs) {
        EcritChamps(r, kResultat, champs);
        for (const BandesResultat &b : kBandesResultat)
            for (std::size_t i = 0; i < 8; ++i)
                champs.insert(NomBande(b.prefixe, i), (r.*b.membre)[i]);
    });
}

// The class is resolved in this order: by class name; then, for an unknown name other than the
// base, by fFamille (0 when missing); then the base name gives a plain TComposantKrymo. Otherwise
// nullptr. For example, an unknown class with fFamille equal to kFamilleCoude gives a TCoudeKrymo.
std::unique_ptr<TComposantKrymo> ComposantKrymoDepuisJson(const QJsonValue &json)
{
    bool ok = false;
    const QJsonObject champs = ChampsDe(json, ok);
    if (!ok)
        return nullptr;
    const QString classe = ChampsJsonWs::ClasseDe(json);
    const Sorte *sorte = SorteParClasse(classe);
    if (!sorte && classe != QLatin1String("TComposantKrymo"))
        sorte = SorteParFamille(ChampsJsonWs::Entier(champs.value(QLatin1String("fFamille")), 0));
    std::unique_ptr<TComposantKrymo> c = sorte ? sorte->cree() : nullptr;
    if (!c && classe == QLatin1String("TComposantKrymo"))
        c = std::make_unique<TComposantKrymo>();
    if (!c)
        return nullptr;
    // Common fields first, then those of the subclass, matching the write order.
    LitChamps(*c, kComposant, champs);
    if (sorte)
        sorte->lit(*c, champs);
    return c;
}

std::unique_ptr<TProjetKrymo> ProjetKrymoDepuisJson(const QJsonValue &json)
{
    // Each part is read only when ChampsDe accepts it; otherwise the part keeps its default
    // values.
    return ChampsJsonWs::Nouveau<TProjetKrymo>(json, [](TProjetKrymo &p, const QJsonObject &champs) {
        LitChamps(p, kProjet, champs);
        bool ok = false;
        if (const QJsonObject v = ChampsDe(champs.value(QLatin1String("ventilateur")), ok); ok) {
            LitChamps(p.ventilateur, kVentilateur, v);
            auto &a = p.ventilateur.dimensionsReseauAmont;
            auto &b = p.ventilateur.dimensionsReseauAval;
            LitTrois(v.value(QLatin1String("dimensionsReseauAmont")), a.diametre, a.largeur, a.hauteur);
            LitTrois(v.value(QLatin1String("dimensionsReseauAval")), b.diametre, b.largeur, b.hauteur);
        }
        LitReseau(p.reseauAmont, champs.value(QLatin1String("reseauAmont")));
        LitReseau(p.reseauAval, champs.value(QLatin1String("reseauAval")));
        if (const QJsonObject l = ChampsDe(champs.value(QLatin1String("local")), ok); ok) {
            LitChamps(p.local, kLocal, l);
            auto &d = p.local.dimension;
            LitTrois(l.value(QLatin1String("dimension")), d.X, d.Y, d.Z);
        }
        if (const QJsonObject i = ChampsDe(champs.value(QLatin1String("infoPiegeASon")), ok); ok)
            LitChamps(p.infoPiegeASon, kInfoPiege, i);
    });
}

std::unique_ptr<TProjetsKrymoWs> ProjetsKrymoWsDepuisJson(const QJsonValue &json)
{
    return ChampsJsonWs::Nouveau<TProjetsKrymoWs>(json, [](TProjetsKrymoWs &projets, const QJsonObject &champs) {
        // Projects that fail to read are left out of the list.
        for (const QJsonValue &v : champs.value(QLatin1String("ListeProjetsKrymoWs")).toArray())
            if (auto p = ProjetKrymoDepuisJson(v))
                projets.ListeProjetsKrymoWs.push_back(std::move(p));
    });
}

std::unique_ptr<TResultatAcoustiqueEtPdc> ResultatAcoustiqueEtPdcDepuisJson(const QJsonValue &json)
{
    return ChampsJsonWs::Nouveau<TResultatAcoustiqueEtPdc>(json, [](Rs &r, const QJsonObject &champs) {
        LitChamps(r, kResultat, champs);
        for (const BandesResultat &b : kBandesResultat)
            for (std::size_t i = 0; i < 8; ++i)
                (r.*b.membre)[i] = ChampsJsonWs::Nombre(champs.value(NomBande(b.prefixe, i)), (r.*b.membre)[i]);
    });
}
