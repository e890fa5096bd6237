/*
 * Builds catalogue fans and a smoke-extraction duty for the fan-engine tests. The anonymous helper
 * sets the fields every smoke-extraction fixture shares. Each public builder then pushes its
 * parabolic curves and calls UpdateCourbes only once all of them are in place. dutyExtraction
 * starts from Init and overwrites only the fields a smoke-extraction search reads.
 */
#include "VentilateurFixtures.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

namespace VentilateurFixtures {

// Sets the flow range on the pressure curve only and both coefficient sets; trmn goes to TRMN, 0
// by default.
TCourbeDebitPressionConso courbe(int debitMin, int debitMax, TCoefficients pression, TCoefficients conso, int trmn)
{
    TCourbeDebitPressionConso c;
    c.TRMN = trmn;
    c.CourbeDebitPression.DebitMin = debitMin;
    c.CourbeDebitPression.DebitMax = debitMax;
    c.CourbeDebitPression.CoefCourbe = pression;
    c.CourbeDebitConso.CoefCourbe = conso;
    return c;
}

TCourbeDebitPressionConso courbeParabole(int debitMin, int debitMax, double a0, double k, double w0, double w1)
{
    // Coefficients are ordered by power of Q: {a0, 0, -k} gives a0 − k·Q² and {w0, w1} gives w0 +
    // w1·Q. With a0 = 600, k = 1e-6 and Q = 10000, P = 600 − 100 = 500 and W = 800 + 0.1·10000 =
    // 1800.
    return courbe(debitMin, debitMax, {a0, 0, -k, 0, 0, 0}, {w0, w1, 0, 0, 0, 0});
}

namespace {
// Common base: extraction, C4 and a price of 1000. It also validates every market of country 0 and
// allows smoke extraction there, so a country-0 search does not reject the fan before its curves
// are read.
std::unique_ptr<TBaseVentilateur> fumee(const char *abrege, uint8_t methode, uint8_t modele)
{
    auto v = std::make_unique<TBaseVentilateur>();
    v->Abrege = QLatin1String(abrege);
    v->Nom = v->Abrege;
    v->SFMethodeDeCalcul = methode;
    v->ModeleBoitier = modele;
    v->IsExtraction = true;
    v->C4 = true;
    v->Prix = 1000;
    for (TMarche &m : v->Countries[0].Marches)
        m.IsValide = true;
    v->Countries[0].CanDesenfumageExtraction = true;
    return v;
}
} // namespace

std::unique_ptr<TBaseVentilateur> tourelle1V()
{
    auto v = fumee("GURBIX_TEST_1V", kDesenfumage1V, 4);
    // UpdateCourbes comes after the last push_back so that the curve preparation sees the whole
    // set.
    v->Courbes.push_back(courbeParabole(1000, 24000, 600, 1e-6, 800, 0.1));
    v->UpdateCourbes();
    return v;
}

std::unique_ptr<TBaseVentilateur> tourelle2V(const QString &typeMoteur2V)
{
    auto v = fumee("GURBIX_TEST_2V", kDesenfumage2V, 4);
    v->TypeMoteur2V = typeMoteur2V;
    v->Courbes.push_back(courbeParabole(1000, 24000, 600, 1e-6, 800, 0.1));
    // Affinity at 0.7 of the speed: flow scales by 0.7 (1000→700, 24000→16800) and pressure by
    // 0.49 (600→294), with k left at 1e-6.
    v->Courbes.push_back(courbeParabole(700, 16800, 294, 1e-6, 275, 0.049));
    v->UpdateCourbes();
    return v;
}

std::unique_ptr<TBaseVentilateur> caissonVoletReglable()
{
    auto v = fumee("WistoreLAG_TA_TEST_4_A_1V", kDesenfumage1V, 2);
    v->isVoletReglageDesenfumage = true;
    v->Courbes.push_back(courbeParabole(1000, 20000, 800, 1e-6, 900, 0.12));
    v->Courbes.push_back(courbeParabole(1000, 20000, 200, 1e-6, 500, 0.05));
    v->Courbes.push_back(courbeParabole(1000, 20000, 500, 1e-6, 700, 0.08));
    // Low-speed curve: the open curve's range and head scaled the same way (20000·0.7 = 14000,
    // 800·0.49 = 392).
    v->Courbes.push_back(courbeParabole(700, 14000, 392, 1e-6, 310, 0.04));
    v->UpdateCourbes();
    return v;
}

THypotheses dutyExtraction(double q, double p, int modele, int vitesses, double qmin, double pmin)
{
    THypotheses h;
    h.Init();
    h.QExtMax = q;
    // With one speed the minimum duty equals the maximum, so dutyExtraction(10000, 300) gives
    // QExtMin 10000 and PressionExtMin 300; qmin and pmin are read only when vitesses is 2.
    h.QExtMin = vitesses == 2 ? qmin : q;
    h.QExtConsoMax = h.QExtMax;
    h.QExtConsoMin = h.QExtMin;
    h.PressionExtMax = p;
    h.PressionExtMin = vitesses == 2 ? pmin : p;
    h.Technique = 5;
    h.ModeleExt = modele;
    h.C4 = 1;
    h.IsDesenfumageExtraction = true;
    h.TypeVentilation = 1;
    h.TypeLocalExt = 5;
    h.TypeLocalSouf = 5;
    // The speed count is passed on unchanged as the smoke-extraction motor type.
    h.TypeMoteurDesenfumage = vitesses;
    h.Marche = 0;
    h.TestDebitMax = false;
    return h;
}

} // namespace VentilateurFixtures
