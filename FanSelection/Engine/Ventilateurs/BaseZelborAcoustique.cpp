// Acoustic data of the catalogue: which fan has which installation case and
// under which key its measurements are stored ("VentilateursAcoustique.csv"),
// the measurements themselves ("VentilateursAcoustiqueDetail.csv"), and the
// spectrum queries.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "FanSelection/Engine/Ventilateurs/LectureCatalogue.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QFileInfo>

#include <cmath>
#include <utility>

using LectureCatalogue::Champs;

namespace {
using V = TBaseVentilateur;

// The seven octave bands, 125 Hz to 8000 Hz. A detail line holds five leading fields and then one
// level per band, so kChampsDetail is 12, and shorter detail lines are dropped at load.
constexpr int kBandes = 7;
constexpr std::array<int, kBandes> kFrequences{125, 250, 500, 1000, 2000, 4000, 8000};
constexpr int kChampsDetail = 5 + kBandes;

// One installation case: the name the file uses for it, the fan member holding its measurements,
// and the noise type (1 to 4) with the insulation flag that GetDataBruit looks it up by.
struct CasAcoustique {
    const char *nom;
    TBaseVentilateurAcoustique V::*membre;
    int typeBruit;
    bool isole;
};

// Eight cases, each pair of noise type and insulation flag appearing once, so a lookup by type and
// flag finds at most one case; SortAcoustiqueByDebit and isDataAcoustique walk all eight.
const CasAcoustique kCas[] = {
    {"ISOLE_RAYON_AVEC_REFOUL", &V::BruitRayonneAvecRefoulementIsole, 1, true},
    {"ISOLE_RAYON_SANS_REFOUL", &V::BruitRayonneSansRefoulementIsole, 2, true},
    {"ISOLE_CONDUIT_ASP", &V::BruitConduitAspirationIsole, 3, true},
    {"ISOLE_CONDUIT_REF", &V::BruitConduitRefoulementIsole, 4, true},
    {"NON_ISOLE_RAYON_AVEC_REFOUL", &V::BruitRayonneAvecRefoulementNonIsole, 1, false},
    {"NON_ISOLE_RAYON_SANS_REFOUL", &V::BruitRayonneSansRefoulementNonIsole, 2, false},
    {"NON_ISOLE_CONDUIT_ASP", &V::BruitConduitAspirationNonIsole, 3, false},
    {"NON_ISOLE_CONDUIT_REF", &V::BruitConduitRefoulementNonIsole, 4, false},
};

// The case object named by the file (exact case); null for any other name.
TBaseVentilateurAcoustique *casParNom(V &v, const QString &nom)
{
    // Names are compared exactly, so "isole_conduit_asp" matches nothing and its file line is
    // skipped by the caller.
    for (const CasAcoustique &c : kCas)
        if (nom == QLatin1String(c.nom))
            return &(v.*c.membre);
    return nullptr;
}

// Files one detail line into a case: field 1 is the speed, field 3 the flow, fields 5 to 11 the
// band levels. Lines with the same speed share one operating point, each line adding a flow curve
// to it; a speed with no point yet gets a new point appended.
void ajouteMesure(TBaseVentilateurAcoustique &cas, const Champs &detail)
{
    // Any measurement makes the case valid, which is what isDataAcoustique and
    // GetSpectreAcoustique test.
    cas.Valide = true;
    const int rpm = detail.entier(1);
    TAcoustiquePointFct *point = cas.getPointFctByRPM(rpm);
    if (!point) {
        cas.pointFcts.emplace_back();
        point = &cas.pointFcts.back();
    }
    point->RPM = rpm;
    TAcoustiqueCourbe courbe;
    courbe.Debit = detail.entier(3);
    for (int b = 0; b < kBandes; ++b)
        courbe.NivBruits.emplace_back(kFrequences[b], detail.nombre(5 + b));
    point->Courbes.push_back(courbe);
}

// Corrections of a non-insulated casing over an insulated one, dB by band,
// for the compact, small and other Morbuli units and the four noise types.
constexpr double kCorrectionsNonIsole[3][4][kBandes] = {
    {{6, 6, 5, 4, 3, 2, 2}, {5, 5, 4, 4, 3, 2, 1}, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0}},
    {{5, 5, 4, 3, 3, 2, 1}, {4, 4, 4, 3, 2, 2, 1}, {1, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}},
    {{4, 4, 3, 3, 2, 2, 1}, {4, 3, 3, 2, 2, 1, 1}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
};
} // namespace

void TBaseZelbor::LoadAcoustiqueFromCsv(const QString &fileName, const QString &fileNameDetail)
{
    // Without loaded fans or either file, nothing is read, but the sort at the end still runs.
    if (!ventilateurs.empty() && QFileInfo::exists(fileName) && QFileInfo::exists(fileNameDetail)) {
        // Detail lines by their text key, in file order. Keys and case names
        // are matched as texts: a sum of shifted character codes would make
        // different keys one ("A_001" and "1_00A") and hand one fan another
        // fan's measurements.
        QHash<QString, std::vector<Champs>> details;
        const LectureCatalogue::Lignes lignesDetail = LectureCatalogue::litLignes(fileNameDetail);
        // Row 0 of each file is a header.
        for (qsizetype i = 1; i < lignesDetail.size(); ++i) {
            Champs c(LectureCatalogue::decoupe(lignesDetail.at(i)));
            // One key may collect several lines; they keep file order and become curves in that
            // order.
            if (c.taille() >= kChampsDetail)
                details[c.texte(0)].push_back(std::move(c));
        }
        // A fan is found by abbreviation as the first fan in list order that has it; later fans
        // sharing the abbreviation receive no measurements.
        const QHash<QString, TBaseVentilateur *> parAbrege = premiersParAbrege();
        const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(fileName);
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const Champs c(LectureCatalogue::decoupe(lignes.at(i)));
            // Field 0 is the fan abbreviation, field 1 the case name, field 2 the detail key.
            if (c.taille() <= 1)
                continue;
            TBaseVentilateur *v = parAbrege.value(c.texte(0));
            TBaseVentilateurAcoustique *cas = v ? casParNom(*v, c.texte(1)) : nullptr;
            const auto mesures = details.constFind(c.texte(2));
            // A line is skipped when its fan, its case name or its key is unknown. Two lines
            // naming the same fan and case both add, so their measurements accumulate.
            if (!cas || mesures == details.constEnd())
                continue;
            for (const Champs &detail : *mesures)
                ajouteMesure(*cas, detail);
        }
    }
    SortAcoustiqueByDebit();
}

void TBaseZelbor::SortAcoustiqueByDebit()
{
    // Each of the eight cases of every fan goes through SortLigneAcoustiqueByDebit, including
    // cases with no data.
    for (const auto &v : ventilateurs)
        for (const CasAcoustique &c : kCas)
            TBaseVentilateur::SortLigneAcoustiqueByDebit((*v).*c.membre);
}

void TBaseZelbor::GetListeFrequence(std::array<int, 7> &frequences)
{
    frequences = kFrequences;
}

void TBaseZelbor::GetListeFrequenceQuobrin(std::array<int, 8> &frequences)
{
    // The same bands with 63 Hz added below, eight in all.
    frequences = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
}

// Returns null only for a noise type outside 1 to 4.
TBaseVentilateurAcoustique *TBaseZelbor::GetDataBruit(TBaseVentilateur &v, int typeBruit, bool isIsole)
{
    for (const CasAcoustique &c : kCas)
        if (c.typeBruit == typeBruit && c.isole == isIsole)
            return &(v.*c.membre);
    return nullptr;
}

bool TBaseZelbor::isDataAcoustique(const TBaseVentilateur &v, bool isQuobrin)
{
    // A Quobrin request always counts as having data; otherwise one valid case out of eight is
    // enough.
    if (isQuobrin)
        return true;
    for (const CasAcoustique &c : kCas)
        if ((v.*c.membre).Valide)
            return true;
    return false;
}

// Finds the running speed for the duty, scales the first measured operating point to it by the fan
// laws (flows by r, levels by 50 log10 |r| dB), then interpolates the levels linearly in flow
// between the two scaled curves around q. The scaled values are written into the fan's own
// measurement data.
bool TBaseZelbor::GetSpectreAcoustique(TBaseVentilateur &v, bool isIsole, int typeBruit, double q, double p,
                                       std::array<double, 7> &tabdB)
{
    TBaseVentilateurAcoustique *cas = GetDataBruit(v, typeBruit, isIsole);
    if (!cas || !cas->Valide)
        return false;
    // CurrentTypeVentilateur 1 selects the extraction fields; any other value selects the supply
    // ones.
    const bool extraction = v.CurrentTypeVentilateur == 1;
    int vitesse = 0;
    switch (v.SFMethodeDeCalcul) {
    case kMorbuliPoulieVariable:
    case kMorbuliZV:
    case kMorbuliZVPlus:
        vitesse = v.GetTRMN(p, q);
        break;
    case kNVitesses: {
        const int k = extraction ? v.IndiceCourbeSupPourConsoExt : v.IndiceCourbeSupPourConsoSouf;
        // A curve index outside the fan's curves gives no spectrum.
        if (k < 0 || k >= static_cast<int>(v.Courbes.size()))
            return false;
        vitesse = std::as_const(v.Courbes)[k].TRMN;
        break;
    }
    case kPoulieVariable:
    case kZVRpm:
    case kZVPlusRpm:
        vitesse = extraction ? v.RPMExt_A_Qmax : v.RPMSouf_A_Qmax;
        break;
    default:
        // Other calculation methods give no speed, hence no spectrum.
        return false;
    }
    if (vitesse == 0)
        return false;
    // A valid case with no operating point returns true with tabdB left as the caller passed it.
    if (cas->pointFcts.empty())
        return true;
    // Only the first operating point is used; points measured at other speeds are ignored.
    TAcoustiquePointFct &point = cas->pointFcts.front();
    if (point.RPM == 0 || point.Courbes.empty())
        return false;
    // Example: duty speed 1400 against a measured 1000 gives r = 1.4, a correction of 50 log10 1.4
    // ≈ 7.3 dB, and a measured flow of 2000 becomes 2800.
    const double r = static_cast<double>(vitesse) / point.RPM;
    const double correctionVitesse = 10 * std::log10(std::pow(std::fabs(r), 5));
    for (TAcoustiqueCourbe &c : point.Courbes) {
        c.Lc_Q = r * c.Debit;
        for (TNivBruit &n : c.NivBruits)
            n.LC_lw = n.ValdB + correctionVitesse;
    }
    // The two measured flows around the duty flow (the end pair beyond them).
    const std::size_t n = point.Courbes.size();
    // Example: scaled flows 1000, 2000, 3000 and q = 2500: i2 moves from 1 to 2 and stops, giving
    // c1 = 2000, c2 = 3000, t = 0.5. A q outside the flows uses the end pair with t below 0 or
    // above 1; a single curve gives c1 = c2, t = 0 and its levels unchanged.
    std::size_t i2 = n > 1 ? 1 : 0;
    while (i2 + 1 < n && point.Courbes[i2].Lc_Q < q)
        ++i2;
    const TAcoustiqueCourbe &c1 = point.Courbes[i2 > 0 ? i2 - 1 : 0];
    const TAcoustiqueCourbe &c2 = point.Courbes[i2];
    const double dq = c2.Lc_Q - c1.Lc_Q;
    const double t = dq == 0 ? 0 : (q - c1.Lc_Q) / dq;
    for (int b = 0; b < kBandes; ++b) {
        // A curve lacking a band reads 0 dB for it.
        const double l1 = b < static_cast<int>(c1.NivBruits.size()) ? c1.NivBruits[b].LC_lw : 0;
        const double l2 = b < static_cast<int>(c2.NivBruits.size()) ? c2.NivBruits[b].LC_lw : 0;
        tabdB[b] = l1 + (l2 - l1) * t;
    }
    return true;
}

void TBaseZelbor::GetSpectreAcoustiqueNonIsole(const TBaseVentilateur &v, int typeBruit,
                                               const std::array<double, 7> &tabdBIsole, std::array<double, 7> &tabdB)
{
    // Compact takes precedence over small; the variant only matters for Morbuli units.
    const int variante = v.IsCompact() ? 0 : v.IsMorbuliSmall() ? 1 : 2;
    const bool corrige = v.IsMorbuli() && typeBruit >= 1 && typeBruit <= 4;
    // Example: a small Morbuli, noise type 3, 125 Hz band adds kCorrectionsNonIsole[1][2][0] = 1
    // dB; fans that are not Morbuli, or noise types outside 1 to 4, copy the insulated spectrum.
    for (int b = 0; b < kBandes; ++b)
        tabdB[b] = tabdBIsole[b] + (corrige ? kCorrectionsNonIsole[variante][typeBruit - 1][b] : 0);
}
