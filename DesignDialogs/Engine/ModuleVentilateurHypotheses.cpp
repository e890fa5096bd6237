/*
 * Turns the fan page's inputs into what the search needs: the total pressure, the side and
 * technique codes, which drive and minimum inputs are live, the first refused field, and the
 * selection duty. ValeurManquante and RemplirHypotheses both go through GetPdcTotale, so the
 * pressure that passes the check is the one the search receives.
 */
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"

#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cstdint>

int GetPdcTotale(const TEntreeModuleVentilateur &e)
{
    // Each term is a 32-bit whole number; the sum is kept in range.
    long long total = static_cast<long long>(StrToIntSansErreur(e.pdcReseau)) + StrToIntSansErreur(e.pdcSupp);
    // Any combo index above 0 adds the discharge term here, while RefoulementActif accepts exactly
    // 1.
    if (e.refoulement > 0)
        total += StrToIntSansErreur(e.pdcRefoulement);
    // Example: two terms of 2147483647 sum to 4294967294 in long long and come back as INT32_MAX
    // instead of wrapping.
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

int GetTypeVentilation(const TEntreeModuleVentilateur &e)
{
    // Combo index 0 (Extraction) gives 1 and index 1 (Soufflage) gives 2; -1 or any other index
    // gives 0.
    switch (e.typeVentilation) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

int GetTechnique(const TEntreeModuleVentilateur &e)
{
    switch (GetTypeVentilation(e)) {
    case 1: return 5;
    case 2: return 6;
    default: return 0;
    }
}

bool EstTourelle(int typeVentilo) { return typeVentilo == kTypeTourelleVerticale || typeVentilo == kTypeTourelleHorizontale; }

int EntrainementApresType(int typeVentilo, int entrainement)
{
    // A roof fan's drive is forced to direct reaction whatever was chosen; every other type keeps
    // its drive.
    return EstTourelle(typeVentilo) ? kDirectReaction : entrainement;
}

bool EntrainementDisponible(int typeVentilo, int entrainement)
{
    return !EstTourelle(typeVentilo) || entrainement == kDirectReaction;
}

bool MinimumsActifs(int vitesse) { return vitesse >= kVitesse2V; }

bool RefoulementActif(int refoulement) { return refoulement == 1; }

TChampRefuse ValeurManquante(const TEntreeModuleVentilateur &e)
{
    std::vector<std::pair<QString, QString>> champs{{QStringLiteral("edDebitMax"), e.debitMax},
                                                    {QStringLiteral("edPdcReseau"), e.pdcReseau},
                                                    {QStringLiteral("edPdcSupp"), e.pdcSupp}};
    // The discharge field is checked only for a box fan whose discharge combo is exactly 1.
    if (e.typeVentilo == kTypeCaisson && RefoulementActif(e.refoulement))
        champs.emplace_back(QStringLiteral("edRefoulement"), e.pdcRefoulement);
    // A two-speed fan is chosen on its low-speed point too: without a minimum
    // flow no low-speed curve can reach it and nothing would be found.
    if (MinimumsActifs(e.vitesse)) {
        champs.emplace_back(QStringLiteral("edDebitMin"), e.debitMin);
        champs.emplace_back(QStringLiteral("edPressionMin"), e.pressionMin);
    }
    // Fields are checked in the order of champs, so the leak rate is reported only when all
    // earlier fields pass.
    champs.emplace_back(QStringLiteral("edTauxDeFuite"), e.tauxDeFuite);
    TChampRefuse refus = PremierChampRefuse(champs, [&e](const QString &nom) { return PlageModuleVentilateur(nom, e); });
    // Reached only when no field is refused. Example: network 0 and extra 0 with no discharge give
    // a total of 0, and the message is shown under edPdcReseau.
    if (refus.Aucun() && GetPdcTotale(e) <= 0)
        refus = {QStringLiteral("edPdcReseau"),
                 QStringLiteral("La perte de charge totale est nulle : veuillez saisir la perte de charge du réseau "
                                "ou la perte de charge supplémentaire (Pa).")};
    return refus;
}

void RemplirHypotheses(const TEntreeModuleVentilateur &e, THypotheses &h)
{
    // Reset first. With no side selected neither branch below runs, so both sides keep the values
    // Init gave them.
    h.Init();
    const int type = GetTypeVentilation(e);
    // Example: a leak rate of 20 gives 1.2, so a maximum flow of 10000 becomes 12000 m3/h.
    const double coefFuite = 1.0 + StrToIntSansErreur(e.tauxDeFuite) / 100.0;
    const bool minimums = MinimumsActifs(e.vitesse);
    const double qMax = StrToIntSansErreur(e.debitMax) * coefFuite;
    const double qMin = minimums ? StrToIntSansErreur(e.debitMin) * coefFuite : 0.0;
    const double pMax = GetPdcTotale(e);
    const double pMin = minimums ? StrToIntSansErreur(e.pressionMin) : 0.0;
    h.TypeVentilation = type;
    // Only the selected side receives the flows and pressures; the other side is zeroed, and its
    // consumption flows copy the duty flows.
    if (type == 1) {
        h.QExtMax = qMax;
        h.QExtMin = qMin;
        h.QExtConsoMin = h.QExtMin;
        h.QExtConsoMax = h.QExtMax;
        h.PressionExtMax = pMax;
        h.PressionExtMin = pMin;
        h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = h.QSoufConsoMax = h.PressionSoufMax = h.PressionSoufMin = 0;
    } else if (type == 2) {
        h.QExtMax = h.QExtMin = h.QExtConsoMin = h.QExtConsoMax = h.PressionExtMax = h.PressionExtMin = 0;
        h.QsoufMax = qMax;
        h.QSoufMin = qMin;
        h.QSoufConsoMin = h.QSoufMin;
        h.QSoufConsoMax = h.QsoufMax;
        h.PressionSoufMax = pMax;
        h.PressionSoufMin = pMin;
    }
    h.Technique = GetTechnique(e);
    h.ModeleExt = h.ModeleSouf = e.typeVentilo;
    h.TypeLocalExt = h.TypeLocalSouf = 5;
    h.TypeMoteurDesenfumage = e.vitesse;
    h.TypeEntrainement = e.entrainement;
    // C4 and the two smoke-extraction flags follow the side. Extraction sets C4 and
    // IsDesenfumageExtraction; supply sets only IsDesenfumageSoufflage.
    h.C4 = type == 1 ? 1 : 0;
    h.Marche = 0;
    h.TestDebitMax = e.testDebitMax;
    h.IsDesenfumageExtraction = type == 1;
    h.IsDesenfumageSoufflage = type == 2;
    h.isRefoulementRaccorde = RefoulementActif(e.refoulement);
}
