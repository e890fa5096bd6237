// Round silencers: attenuation by diameter and regenerated noise by flow.
#include "VentilationModels/Engine/Acoustique/SpectresKrymo.h"

#include <cmath>

namespace {

using Bandes = std::array<double, 8>;
using Polynomes = std::array<std::array<double, 4>, 8>;   // c0..c3 per band, 63 Hz first

// One silencer row: the diameter in whole millimetres, which a lookup must match exactly, and the
// attenuation in dB per band, 63 Hz first.
struct LignePiege {
    int diametre;   // mm
    Bandes attenuation;
};

// Eight diameters from 250 to 630 mm. Only 250 to 500 have a regeneration law, so 560 and 630 get
// zero regeneration in SpectresPiegeASon.
constexpr LignePiege kPiegesAvecBaffles[] = {
    {250, {4, 5, 11, 20, 31, 39, 29, 15}}, {315, {2, 2, 7, 15, 27, 36, 19, 10}}, {355, {1, 2, 6, 14, 28, 32, 13, 12}},
    {400, {3, 4, 6, 16, 30, 30, 14, 10}},  {450, {1, 2, 8, 17, 28, 21, 12, 12}}, {500, {1, 3, 6, 15, 22, 19, 10, 11}},
    {560, {1, 9, 15, 17, 27, 21, 12, 11}}, {630, {1, 5, 10, 17, 25, 18, 11, 7}},
};

// Thirteen diameters from 125 to 800 mm. These silencers have no regeneration table; their
// regeneration is set flat.
constexpr LignePiege kPiegesSansBaffles[] = {
    {125, {4, 4, 9, 18, 29, 29, 23, 19}}, {160, {4, 2, 8, 8, 26, 22, 14, 11}},  {200, {4, 2, 8, 8, 26, 22, 14, 11}},
    {250, {2, 1, 6, 14, 21, 11, 6, 7}},   {315, {5, 2, 5, 11, 17, 6, 3, 3}},    {355, {5, 3, 9, 15, 23, 8, 5, 5}},
    {400, {3, 4, 9, 14, 20, 5, 3, 4}},    {450, {3, 3, 8, 14, 13, 4, 3, 3}},    {500, {0, 0, 7, 14, 11, 4, 3, 2}},
    {560, {2, 3, 11, 18, 19, 15, 12, 5}}, {630, {3, 6, 14, 22, 17, 12, 11, 5}}, {710, {0, 2, 8, 13, 12, 9, 7, 3}},
    {800, {2, 6, 11, 16, 11, 9, 8, 5}},
};

// Regenerated noise of the 250 mm silencer, measured.
constexpr Polynomes kRegeneration250{{
    {-31.6626256571532, 0.163414085485807, -9.6277390986527e-05, 1.9797119042e-08},
    {-26.0275819531504, 0.139585033756399, -7.9604244774025e-05, 1.6392999211e-08},
    {6.80614302943942, 0.048847535075611, -1.1450621568765e-05, 5.54416911e-10},
    {-4.94175212728551, 0.0604846983792732, -1.3641887002462e-05, -1.03121545e-10},
    {3.13790976574878, 0.0182698681583801, 2.3354080318895e-05, -9.028124971e-09},
    {28.253982732684, -0.0551192354967852, 7.433583969526e-05, -1.9707303502e-08},
    {34.7895663479905, -0.0415004831208101, 4.2990885646175e-05, -9.299789257e-09},
    {20.4247837965798, 0.0234186910062685, -1.9283928657152e-05, 6.087497678e-09},
}};

// The 315 to 500 mm silencers are fictional, not measured: each is the
// 250 mm law at the same air speed in the larger section, plus the larger
// radiating area, L_d(Q) = L_250(Q s) + 20 log10(d / 250) with
// s = (250 / d)^2, expanded into the same cubic in Q.
constexpr Polynomes kRegeneration315{{
    {-29.6552147548, 0.10293152273, -3.81981326346e-05, 4.94741935596e-09},
    {-24.0201710508, 0.0879220419226, -3.15830484083e-05, 4.09670929526e-09},
    {8.81355393179, 0.0307681626831, -4.54304335577e-06, 1.38552127253e-10},
    {-2.93434122493, 0.0380981975178, -5.41242968642e-06, -2.57706955576e-11},
    {5.1453206681, 0.0115078534633, 9.26575022899e-06, -2.25618283826e-09},
    {30.261393635, -0.0347185912678, 2.94928044382e-05, -4.92497391124e-09},
    {36.7969772503, -0.0261403899728, 1.70566686027e-05, -2.32407338052e-09},
    {22.4321946989, 0.0147510021455, -7.65091426984e-06, 1.52130235605e-09},
}};

// For d = 355, s = (250/355)² ≈ 0.4959 and the shift is 20 log10(1.42) ≈ 3.046 dB. At 63 Hz, c0 is
// -31.6626 + 3.046 ≈ -28.6169 and c1 is 0.163414 · 0.4959 ≈ 0.08104. Each c_k is the 250 mm one
// times s^k.
constexpr Polynomes kRegeneration355{{
    {-28.6168587695, 0.0810424942897, -2.3679413167e-05, 2.41474862946e-09},
    {-22.9818150655, 0.0692248729203, -1.95786547863e-05, 1.99953196692e-09},
    {9.8519099171, 0.0242251215412, -2.81627904918e-06, 6.76248636554e-11},
    {-1.89598523962, 0.0299963788828, -3.35522052891e-06, -1.25782245855e-11},
    {6.18367665341, 0.00906063685696, 5.74393335069e-06, -1.10120327882e-09},
    {31.2997496203, -0.0273354669197, 1.82828911671e-05, -2.40379340149e-09},
    {37.8353332357, -0.0205814734779, 1.05736033476e-05, -1.13433946197e-09},
    {23.4705506842, 0.0116141098028, -4.7428800207e-06, 7.42521002353e-10},
}};

// For d = 400, s = 0.390625 and the shift is about 4.082 dB. At 63 Hz this gives c0 ≈ -27.5802 and
// c1 = 0.163414 · 0.390625 ≈ 0.063834.
constexpr Polynomes kRegeneration400{{
    {-27.580226004, 0.0638336271429, -1.46907640055e-05, 1.18000024807e-09},
    {-21.9451823, 0.0545254038111, -1.21466437949e-05, 9.77098894775e-10},
    {10.8885426826, 0.0190810683889, -1.74722619152e-06, 3.30458230376e-11},
    {-0.859352474167, 0.0236268353044, -2.08158676185e-06, -6.14652305841e-12},
    {7.22030941887, 0.00713666724937, 3.56354985335e-06, -5.38118181884e-10},
    {32.3363823858, -0.0215309513659, 1.13427489769e-05, -1.17464682472e-09},
    {38.8719660011, -0.0162111262191, 6.55988855685e-06, -5.54310635149e-10},
    {24.5071834497, 0.00914792617432, -2.94249399676e-06, 3.62843136668e-10},
}};

// For d = 450, s ≈ 0.3086 and the shift is about 5.105 dB, which moves the 63 Hz c0 to about
// -26.557.
constexpr Polynomes kRegeneration450{{
    {-26.5571755551, 0.0504364461376, -9.17137164557e-06, 5.82058939809e-10},
    {-20.9221318511, 0.0430818005421, -7.58308992284e-06, 4.81973751878e-10},
    {11.9115931315, 0.0150763997147, -1.09078470972e-06, 1.63005192192e-11},
    {0.163697974781, 0.0186681167837, -1.29952436771e-06, -3.03189656166e-12},
    {8.24335986781, 0.00563884819703, 2.22470662998e-06, -2.65437654738e-10},
    {33.3594328348, -0.0170121097212, 7.08122234561e-06, -5.79418255684e-10},
    {39.8950164501, -0.0128087910867, 4.09530613151e-06, -2.73424909144e-10},
    {25.5302338986, 0.00722799105132, -1.83698451619e-06, 1.78979700886e-10},
}};

// For d = 500, s = 0.25 exactly, so c1 is the 250 mm one divided by 4 (0.0408535) and c2 is
// divided by 16. The shift is about 6.021 dB.
constexpr Polynomes kRegeneration500{{
    {-25.6420257439, 0.0408535213715, -6.01733693666e-06, 3.09329985031e-10},
    {-20.0069820399, 0.0348962584391, -4.97526529838e-06, 2.56140612672e-10},
    {12.8267429427, 0.0122118837689, -7.15663848048e-07, 8.66276423437e-12},
    {1.07884778599, 0.0151211745948, -8.52617937654e-07, -1.61127414062e-12},
    {9.15850967903, 0.0045674670396, 1.45963001993e-06, -1.41064452672e-10},
    {34.274582646, -0.0137798088742, 4.64598998095e-06, -3.07926617219e-10},
    {40.8101662613, -0.0103751207802, 2.68693035289e-06, -1.45309207141e-10},
    {26.4453837099, 0.00585467275157, -1.20524554107e-06, 9.51171512188e-11},
}};

// The same text is used for both silencer kinds when a diameter is not listed.
const QString kMessageDiametre = QStringLiteral("diametre");

// Evaluates each band's cubic at the flow, with no floor. At a flow of 0 each band equals its c0,
// which is -31.66 dB at 63 Hz for 250 mm.
void Regeneration(const Polynomes &p, int debit, TBandeDeFrequencesKrymo &spectre)
{
    for (std::size_t i = 0; i < 8; ++i)
        spectre[i] = PolynomeDegre3(debit, p[i][0], p[i][1], p[i][2], p[i][3]);
}

// Diameter in mm, rounded to the nearest (ties to even); 0 when out of range.
int DiametreArrondi(double diametre)
{
    const double mm = diametre * 1000.0;
    // Converts metres to millimetres, so 0.3149 m becomes 314.9 and rounds to 315. A magnitude of
    // 1e9 or more, and NaN, gives 0 instead of an out-of-range cast. Since 0 matches no row, such
    // input is reported as an unknown diameter.
    return std::fabs(mm) < 1.0e9 ? static_cast<int>(std::nearbyint(mm)) : 0;
}

// Linear search that returns the first row whose diameter equals the rounded value, or nullptr
// when none does.
template <std::size_t N>
const LignePiege *Ligne(const LignePiege (&table)[N], int diametre)
{
    for (const LignePiege &l : table)
        if (l.diametre == diametre)
            return &l;
    return nullptr;
}

// Zeroes both spectra rather than leaving the caller's values, then sets the message.
void DiametreInconnu(TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration, QString &message)
{
    SpectreNul(attenuation);
    SpectreNul(regeneration);
    message = kMessageDiametre;
}

} // namespace

void SpectreRegenerationPiege250(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration250, debit, spectre); }
void SpectreRegenerationPiege315(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration315, debit, spectre); }
void SpectreRegenerationPiege355(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration355, debit, spectre); }
void SpectreRegenerationPiege400(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration400, debit, spectre); }
void SpectreRegenerationPiege450(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration450, debit, spectre); }
void SpectreRegenerationPiege500(int debit, TBandeDeFrequencesKrymo &spectre) { Regeneration(kRegeneration500, debit, spectre); }

// Rounds the diameter, finds its row and copies the attenuation, then picks the regeneration law.
// For example, 0.4 m becomes 400, which gives the row {3, 4, 6, …} and kRegeneration400.
void SpectresPiegeASon(int debit, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                       double diametre, QString &message)
{
    const int d = DiametreArrondi(diametre);
    const LignePiege *ligne = Ligne(kPiegesAvecBaffles, d);
    if (!ligne) {
        DiametreInconnu(attenuation, regeneration, message);
        return;
    }
    attenuation = ligne->attenuation;
    // Switches on the rounded value the lookup already found in the table, so the default case is
    // reached only for 560 and 630.
    switch (d) {
    case 250: SpectreRegenerationPiege250(debit, regeneration); break;
    case 315: SpectreRegenerationPiege315(debit, regeneration); break;
    case 355: SpectreRegenerationPiege355(debit, regeneration); break;
    case 400: SpectreRegenerationPiege400(debit, regeneration); break;
    case 450: SpectreRegenerationPiege450(debit, regeneration); break;
    case 500: SpectreRegenerationPiege500(debit, regeneration); break;
    default: SpectreNul(regeneration); break;   // 560 and 630 mm
    }
}

// The flow is ignored: the attenuation comes from the row and the regeneration is a flat 10 dB in
// every band.
void SpectresPiegeASonSansBaffles(int, TBandeDeFrequencesKrymo &attenuation, TBandeDeFrequencesKrymo &regeneration,
                                  double diametre, QString &message)
{
    const LignePiege *ligne = Ligne(kPiegesSansBaffles, DiametreArrondi(diametre));
    if (!ligne) {
        DiametreInconnu(attenuation, regeneration, message);
        return;
    }
    attenuation = ligne->attenuation;
    regeneration.fill(10.0);
}
