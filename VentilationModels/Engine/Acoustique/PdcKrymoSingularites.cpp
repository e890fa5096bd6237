// Size changes, section-shape changes, dampers and fire-compartment pieces
// of the acoustic network.
#include "PressureDrop/Engine/ElementsCommuns.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymo.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymoCommun.h"

#include <cmath>

using namespace PdcKrymoCommun;

namespace {

// Contraction of a round section: zeta by area ratio new / old (from 0.8,
// 0.6, 0.2; nothing below).
constexpr long double kRapportsRetrecissement[] = {0.8L, 0.6L, 0.2L};
// Four values for three bounds; the last value is the 0 used once the ratio falls under 0.2.
constexpr long double kZetaRetrecissementProgressif[] = {0.02L, 0.06L, 0.08L, 0.0L};

// One-sided rectangular contraction: by E = old / new (from 10, 6, 4, 2)
// and the transition angle class.
constexpr long double kRapportsRetrecissementUnCote[] = {10.0L, 6.0L, 4.0L, 2.0L};
// Rows follow kRapportsRetrecissementUnCote, with one extra all-zero row for E under 2. Columns
// follow the angle classes from ClasseAngle, and the fifth column is 0 in every row.
constexpr long double kZetaRetrecissementUnCote[5][5] = {
    {19.1L, 8.02L, 6.5L, 5.0L, 0},
    {6.56L, 2.53L, 1.98L, 1.44L, 0},
    {2.78L, 1.12L, 0.88L, 0.64L, 0},
    {0.54L, 0.28L, 0.24L, 0.2L, 0},
    {0, 0, 0, 0, 0},
};

// One-sided rectangular expansion: by w = old / new (from 1 nothing, then
// 0.5, 0.25, 0.1, 0.06; nothing below).
constexpr long double kRapportsElargissementUnCote[] = {1.0L, 0.5L, 0.25L, 0.1L, 0.06L};
// Six rows for five bounds. The first row (w from 1) and the last row (under 0.06) are all zero,
// so an unchanged section or a very strong expansion adds nothing. The fifth column is zero in
// every row.
constexpr long double kZetaElargissementUnCote[6][5] = {
    {0, 0, 0, 0, 0},
    {0.38L, 0.37L, 0.35L, 0.24L, 0},
    {0.69L, 0.68L, 0.6L, 0.42L, 0},
    {0.93L, 0.82L, 0.69L, 0.53L, 0},
    {1.0L, 0.86L, 0.71L, 0.56L, 0},
    {0, 0, 0, 0, 0},
};

// Expansion of both sides: by w (from 0.6 down to 0) and the angle classes
// from 30, 20, 15, 10, 5 degrees and below, on the mean velocity. The 0.1
// of the row 0.05 to 0.1 at 30 degrees and more is the table's value.
constexpr long double kRapportsElargissementDeuxCotes[] = {0.6L, 0.5L, 0.4L, 0.3L, 0.25L,
                                                           0.2L, 0.15L, 0.1L, 0.05L, 0.0L};
// These angle bounds serve this table only; the other rectangular tables take their angle class
// from ClasseAngle.
constexpr long double kAnglesElargissementDeuxCotes[] = {30.0L, 20.0L, 15.0L, 10.0L, 5.0L};
// Eleven rows for ten ratio bounds and six columns for five angle bounds. The extra last row and
// column hold 0 for values past the last bound.
constexpr long double kZetaElargissementDeuxCotes[11][6] = {
    {0.18L, 0.17L, 0.14L, 0.08L, 0, 0},
    {0.27L, 0.26L, 0.2L, 0.12L, 0.05L, 0},
    {0.4L, 0.38L, 0.3L, 0.16L, 0.07L, 0},
    {0.54L, 0.52L, 0.4L, 0.23L, 0.1L, 0},
    {0.63L, 0.58L, 0.47L, 0.26L, 0.12L, 0},
    {0.7L, 0.67L, 0.53L, 0.3L, 0.13L, 0},
    {0.8L, 0.76L, 0.6L, 0.33L, 0.14L, 0},
    {0.9L, 0.85L, 0.67L, 0.37L, 0.16L, 0},
    {0.1L, 0.95L, 0.75L, 0.4L, 0.18L, 0},
    {1.1L, 1.05L, 0.8L, 0.45L, 0.2L, 0},
    {0, 0, 0, 0, 0, 0},
};

// Round <-> rectangular transitions by r = old / new section and angle
// class; each table's ratio bounds, from the highest down, with the rows
// they open (the last row stands for everything below the lowest bound).
struct TableTransformation {
    // Bounds run from highest to lowest; ZetaTransformation picks the first bound the ratio
    // reaches.
    const long double *bornes;
    // Count of bounds; zeta must then have nombreBornes + 1 rows, which Table checks at compile
    // time.
    std::size_t nombreBornes;
    // Rows of five angle columns: row i belongs to bornes[i], and row nombreBornes to ratios under
    // every bound.
    const long double (*zeta)[5];
};

constexpr long double kBornesCirculaireRectangulaireElargissement[] = {1.0L, 0.5L, 0.25L, 0.1L, 0.06L};
constexpr long double kZetaCirculaireRectangulaireElargissement[6][5] = {
    {0, 0, 0, 0, 0},
    {0.33L, 0.33L, 0.33L, 0.3L, 0},
    {0.64L, 0.62L, 0.58L, 0.52L, 0},
    {0.89L, 0.84L, 0.75L, 0.64L, 0},
    {0.95L, 0.88L, 0.77L, 0.65L, 0},
    {0, 0, 0, 0, 0},
};

constexpr long double kBornesRectangulaireCirculaireElargissement[] = {1.0L, 0.5L, 0.25L, 0.17L, 0.1L};
constexpr long double kZetaRectangulaireCirculaireElargissement[6][5] = {
    {0, 0, 0, 0, 0},
    {0.12L, 0.06L, 0.06L, 0.05L, 0},
    {0.17L, 0.07L, 0.06L, 0.04L, 0},
    {0.18L, 0.07L, 0.06L, 0.04L, 0},
    {0.19L, 0.08L, 0.07L, 0.05L, 0},
    {0, 0, 0, 0, 0},
};

// Contraction bounds lie above 1 because r is old over new and the old section is the larger; a
// ratio under 2 lands on the zero row.
constexpr long double kBornesCirculaireRectangulaireRetrecissement[] = {10.0L, 6.0L, 4.0L, 2.0L};
constexpr long double kZetaCirculaireRectangulaireRetrecissement[5][5] = {
    {19.06L, 8.05L, 6.5L, 5.05L, 0},
    {6.51L, 2.52L, 1.98L, 1.49L, 0},
    {2.72L, 1.12L, 0.88L, 0.7L, 0},
    {0.49L, 0.24L, 0.22L, 0.2L, 0},
    {0, 0, 0, 0, 0},
};

// For r = 12 the first bound reached is 10, so row 1 applies, from 89.0 down to 64.0 across the
// angle classes.
constexpr long double kBornesRectangulaireCirculaireRetrecissement[] = {16.0L, 10.0L, 4.0L, 2.0L};
constexpr long double kZetaRectangulaireCirculaireRetrecissement[5][5] = {
    {243.2L, 225.28L, 197.12L, 166.4L, 0},
    {89.0L, 84.0L, 75.0L, 64.0L, 0},
    {10.24L, 9.92L, 9.28L, 8.32L, 0},
    {1.32L, 1.32L, 1.32L, 1.2L, 0},
    {0, 0, 0, 0, 0},
};

// Fire-compartment pieces: c0, c1, c2, c3 of the cubic in the flow, by
// diameter, for kinds 0 and 1 and for kind 2.
struct LigneCompartimentage {
    // Compared exactly against the truncated diameter in PdcCompartimentage; a diameter not listed
    // gives no loss.
    int diametre;
    // Coefficients c0 to c3, used alike by kinds 0 and 1.
    long double types01[4];
    long double type2[4];
};

// Ten diameters from 100 to 500. The lookup scans for an exact match, so row order does not
// matter.
constexpr LigneCompartimentage kCompartimentage[] = {
    {100,
     {1.10939967314569L, -0.01664198638383L, 0.00087125898263L, -1.4334338e-07L},
     {0.21718876826707L, -0.00104306880629L, 0.00148269857743L, 1.837736e-08L}},
    {125,
     {8.491391155e-05L, 3.603057733e-05L, 0.00025618294226L, -3.43e-12L},
     {2.690053626144L, -0.042570635392L, 0.001194454697L, -2.8423e-07L}},
    {160,
     {1.33425794126082L, -0.00862885214401L, 0.0001387883845L, -1.313016e-08L},
     {-43.0L, 0.44137931034483L, 0.0L, 0.0L}},
    {200,
     {0.66630314748236L, -0.00262483402136L, 3.781582187e-05L, -1.48959e-09L},
     {1.77125574972491L, -0.00733134347163L, 0.00017396875L, 0.0L}},
    {250,
     {-0.6465168778789L, 0.0016524272775L, 8.52090192e-06L, 3.9775e-10L},
     {0.27102669372558L, -0.00121491419898L, 4.964323184e-05L, -6.4009e-10L}},
    {315,
     {-0.67845760487505L, 0.00111054360623L, 3.34105207e-06L, 1.0597e-10L},
     {1.99999999999905L, -0.0050505050505L, 2.541933967e-05L, -9.4397e-10L}},
    {355,
     {0.72924396879045L, -0.00045556161896L, 6.9493642e-06L, 1.358e-11L},
     {-0.50621355849194L, 0.00051941511895L, 1.014276531e-05L, 2.037e-11L}},
    {400,
     {0.01591819377738L, -3.298279369e-05L, 3.68111701e-06L, -2.24e-12L},
     {0.02122425836896L, -4.397705825e-05L, 4.90815602e-06L, -2.98e-12L}},
    {450,
     {0.65380866844242L, -0.00051745475204L, 2.24245535e-06L, -1.218e-11L},
     {1.31693444902558L, -0.00104500013978L, 2.96187205e-06L, -2.447e-11L}},
    {500,
     {0.65024838196008L, -0.00041443080914L, 9.6890257e-07L, -6.27e-12L},
     {0.64081270237407L, -0.00040527324157L, 1.46696025e-06L, -6.11e-12L}},
};

// Oblong rectangular dampers by closing angle 0, 10, ... 80 degrees (the
// plain rectangular ones share the panel-duct table of the conduit engine).
constexpr long double kZetaRegistreOblong[] = {0.25L, 0.5L, 1.4L, 4.0L, 11.0L, 31.0L, 80.0L, 370.0L, 1500.0L};

// True when exactly one of width and height differs. 400x200 to 300x200 gives true, while 400x200
// to 300x100 and an unchanged section both give false.
bool UnSeulCoteChange(long double l1, long double h1, long double l2, long double h2)
{
    return (l1 != l2) != (h1 != h2);
}

// Angle class shared by the one-sided tables and the transformation tables, on the common
// kAnglesTransition bounds.
std::size_t ClasseAngle(long double angle) { return Classe(angle, kAnglesTransition); }

// Looks up the progressive-contraction zeta from the new/old area ratio; both callers pass this
// ratio through Fini before calling.
long double ZetaRetrecissementProgressif(long double rapportNouveauSurAncien)
{
    return kZetaRetrecissementProgressif[Classe(rapportNouveauSurAncien, kRapportsRetrecissement)];
}

long double ZetaTransformation(const TableTransformation &t, long double r, long double angle)
{
    // Starts on the extra last row, so a ratio under every bound, or a NaN that meets no
    // comparison, reads the fallback row.
    std::size_t ligne = t.nombreBornes;
    // Bounds descend, so the first one r reaches is the tightest. With bounds 1.0, 0.5, 0.25, 0.1,
    // 0.06, r = 0.3 stops at 0.25 and reads row 2, while r = 0.05 reaches none and reads row 5.
    for (std::size_t i = 0; i < t.nombreBornes; ++i)
        if (r >= t.bornes[i]) {
            ligne = i;
            break;
        }
    return t.zeta[ligne][ClasseAngle(angle)];
}

template <std::size_t N, std::size_t L>
TableTransformation Table(const long double (&bornes)[N], const long double (&zeta)[L][5])
{
    // One row more than bounds matches ZetaTransformation's fallback index, so a table of the
    // wrong size fails to compile instead of being read past its end.
    static_assert(L == N + 1);
    return {bornes, N, zeta};
}

long double Transformation(const TableTransformation &t, int altitude, int temperature, long double debit,
                           long double fuite, long double ancienneSection, long double nouvelleSection,
                           long double angle)
{
    // All four transformations take the velocity in the old section, whether the section grows or
    // shrinks.
    const long double V1 = Vitesse(AvecFuite(debit, fuite), ancienneSection);
    // r is old over new, so a contraction gives r above 1 and an expansion gives r below 1. A
    // ratio that Fini rejects returns no loss instead of being used as a table key.
    const long double r = ancienneSection / nouvelleSection;
    if (!Fini(r))
        return 0.0L;
    return PerteDynamique(Rho(altitude, temperature), ZetaTransformation(t, r, angle), V1);
}

// Truncates toward zero, so 45.9 becomes 45 and -3.2 becomes -3. A magnitude of 1e6 or more, or
// NaN (whose comparison fails), becomes -1 before any cast, which keeps the int conversion in
// range.
int AngleEntier(long double angle) { return std::fabs(angle) < 1.0e6L ? static_cast<int>(std::trunc(angle)) : -1; }

} // namespace

long double PdcRetrecissementBrusqueCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                               long double nouveauDiametre)
{
    // Zero diameter or zero flow gives no loss before any velocity is computed. Otherwise the
    // fixed zeta 0.44 is applied to the velocity in the new diameter.
    if (nouveauDiametre == 0.0L || debit == 0.0L)
        return 0.0L;
    return PerteDynamique(Rho(altitude, temperature), 0.44L, VitesseCirculaire(AvecFuite(debit, fuite), nouveauDiametre));
}

long double PdcRetrecissementBrusqueRectangulaire(int altitude, int temperature, long double debit,
                                                  long double fuite, long double nouvelleLargeur,
                                                  long double nouvelleHauteur)
{
    // Same guard as the round case, over both new sides and the flow.
    if (nouvelleLargeur == 0.0L || nouvelleHauteur == 0.0L || debit == 0.0L)
        return 0.0L;
    // Computed in double precision.
    const double S = static_cast<double>(nouvelleHauteur) / 1000.0 * (static_cast<double>(nouvelleLargeur) / 1000.0);
    // With a leak-adjusted flow of 3600 and S = 0.2, V = 3600 / 3600 / 0.2 = 5, so the loss is rho
    // * 0.44 * 25 / 2 = 5.5 rho.
    const double V = static_cast<double>(AvecFuite(debit, fuite)) / 3600.0 / S;
    const double rho = static_cast<double>(Rho(altitude, temperature));
    return FiniOuZero(rho * 0.44 * V * V / 2.0);
}

long double PdcElargissementBrusqueCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                              long double ancienDiametre, long double nouveauDiametre)
{
    // Zeta is (1 - (d1/d2)^2)^2 on the old velocity: going from 100 to 200 gives (1 - 0.25)^2 =
    // 0.5625, and equal diameters give 0.
    const long double zeta = Carre(1.0L - Carre(ancienDiametre / nouveauDiametre));
    return PerteDynamique(Rho(altitude, temperature), zeta, VitesseCirculaire(AvecFuite(debit, fuite), ancienDiametre));
}

long double PdcElargissementProgressifCirculaire(int altitude, int temperature, long double debit,
                                                 long double fuite, long double ancienDiametre,
                                                 long double nouveauDiametre)
{
    // The abrupt-expansion form scaled by 1.12, so going from 100 to 200 gives 0.63.
    const long double zeta = 1.12L * Carre(1.0L - Carre(ancienDiametre / nouveauDiametre));
    return PerteDynamique(Rho(altitude, temperature), zeta, VitesseCirculaire(AvecFuite(debit, fuite), ancienDiametre));
}

long double PdcRetrecissementProgressifCirculaire(int altitude, int temperature, long double debit,
                                                  long double fuite, long double ancienDiametre,
                                                  long double nouveauDiametre)
{
    // New area over old, below 1 for a contraction; the velocity that follows uses the new,
    // smaller diameter.
    const long double a = SectionCirculaire(nouveauDiametre) / SectionCirculaire(ancienDiametre);
    if (!Fini(a))
        return 0.0L;
    return PerteDynamique(Rho(altitude, temperature), ZetaRetrecissementProgressif(a),
                          VitesseCirculaire(AvecFuite(debit, fuite), nouveauDiametre));
}

long double PdcElargissementBrusqueRectangulaire(int altitude, int temperature, long double debit,
                                                 long double fuite, long double ancienneLargeur,
                                                 long double ancienneHauteur, long double nouvelleLargeur,
                                                 long double nouvelleHauteur)
{
    // Uses the ratio of DhRectangulaire of the old section to that of the new one, not an area
    // ratio. Zeta is then (1 - ratio^2)^2 with the old section's velocity.
    const long double rapport =
        DhRectangulaire(ancienneLargeur, ancienneHauteur) / DhRectangulaire(nouvelleLargeur, nouvelleHauteur);
    const long double V1 = Vitesse(AvecFuite(debit, fuite), SectionRectangulaire(ancienneLargeur, ancienneHauteur));
    return PerteDynamique(Rho(altitude, temperature), Carre(1.0L - Carre(rapport)), V1);
}

long double PdcRetrecissementProgressifRectangulaire(int altitude, int temperature, long double debit,
                                                     long double fuite, long double ancienneLargeur,
                                                     long double ancienneHauteur, long double nouvelleLargeur,
                                                     long double nouvelleHauteur, long double angleTransition)
{
    const long double q = AvecFuite(debit, fuite);
    const long double S1 = SectionRectangulaire(ancienneLargeur, ancienneHauteur);
    const long double S2 = SectionRectangulaire(nouvelleLargeur, nouvelleHauteur);
    const long double rho = Rho(altitude, temperature);
    // When only one side changes, the one-sided table is read on E = S1/S2 with the old velocity.
    // Any other change reads the round contraction table on S2/S1 with the new velocity.
    if (UnSeulCoteChange(ancienneLargeur, ancienneHauteur, nouvelleLargeur, nouvelleHauteur)) {
        // 400x200 to 200x200 gives E = 80000 / 40000 = 2, the lowest bound of the one-sided table.
        const long double E = S1 / S2;
        if (!Fini(E))
            return 0.0L;
        const long double zeta =
            kZetaRetrecissementUnCote[Classe(E, kRapportsRetrecissementUnCote)][ClasseAngle(angleTransition)];
        return PerteDynamique(rho, zeta, Vitesse(q, S1));
    }
    // When both sides change, or neither does, the inverse area ratio goes through the round
    // progressive table.
    const long double a = S2 / S1;
    if (!Fini(a))
        return 0.0L;
    return PerteDynamique(rho, ZetaRetrecissementProgressif(a), Vitesse(q, S2));
}

long double PdcElargissementProgressifRectangulaire(int altitude, int temperature, long double debit,
                                                    long double fuite, long double ancienneLargeur,
                                                    long double ancienneHauteur, long double nouvelleLargeur,
                                                    long double nouvelleHauteur, long double angleTransition)
{
    const long double q = AvecFuite(debit, fuite);
    const long double S1 = SectionRectangulaire(ancienneLargeur, ancienneHauteur);
    const long double S2 = SectionRectangulaire(nouvelleLargeur, nouvelleHauteur);
    // Checked before either branch so both tables get a finite w; w is below 1 for an expansion.
    const long double w = S1 / S2;
    if (!Fini(w))
        return 0.0L;
    const long double rho = Rho(altitude, temperature);
    const long double V1 = Vitesse(q, S1);
    // A one-sided expansion keeps the upstream velocity V1.
    if (UnSeulCoteChange(ancienneLargeur, ancienneHauteur, nouvelleLargeur, nouvelleHauteur)) {
        const long double zeta =
            kZetaElargissementUnCote[Classe(w, kRapportsElargissementUnCote)][ClasseAngle(angleTransition)];
        return PerteDynamique(rho, zeta, V1);
    }
    // A two-sided expansion uses its own angle bounds and the mean of the two velocities: V1 = 5
    // and V2 = 2.5 give 3.75.
    const long double zeta = kZetaElargissementDeuxCotes[Classe(w, kRapportsElargissementDeuxCotes)]
                                                        [Classe(angleTransition, kAnglesElargissementDeuxCotes)];
    return PerteDynamique(rho, zeta, (V1 + Vitesse(q, S2)) / 2.0L);
}

long double PdcTransformationCirculaireRectangulaireElargissement(int altitude, int temperature, long double debit,
                                                                  long double fuite, long double ancienDiametre,
                                                                  long double nouvelleLargeur,
                                                                  long double nouvelleHauteur,
                                                                  long double angleTransition)
{
    // Round to rectangular: the old section is the circle and the new one the rectangle. Expansion
    // and contraction differ only in the table passed.
    return Transformation(
        Table(kBornesCirculaireRectangulaireElargissement, kZetaCirculaireRectangulaireElargissement), altitude,
        temperature, debit, fuite, SectionCirculaire(ancienDiametre),
        SectionRectangulaire(nouvelleLargeur, nouvelleHauteur), angleTransition);
}

long double PdcTransformationCirculaireRectangulaireRetrecissement(int altitude, int temperature, long double debit,
                                                                   long double fuite, long double ancienDiametre,
                                                                   long double nouvelleLargeur,
                                                                   long double nouvelleHauteur,
                                                                   long double angleTransition)
{
    return Transformation(
        Table(kBornesCirculaireRectangulaireRetrecissement, kZetaCirculaireRectangulaireRetrecissement), altitude,
        temperature, debit, fuite, SectionCirculaire(ancienDiametre),
        SectionRectangulaire(nouvelleLargeur, nouvelleHauteur), angleTransition);
}

// Rectangular to round: the old section is rectangular and the new one circular, with the same
// call pattern as the round-to-rectangular pair.
long double PdcTransformationRectangulaireCirculaireElargissement(int altitude, int temperature, long double debit,
                                                                  long double fuite, long double ancienneLargeur,
                                                                  long double ancienneHauteur,
                                                                  long double nouveauDiametre,
                                                                  long double angleTransition)
{
    return Transformation(
        Table(kBornesRectangulaireCirculaireElargissement, kZetaRectangulaireCirculaireElargissement), altitude,
        temperature, debit, fuite, SectionRectangulaire(ancienneLargeur, ancienneHauteur),
        SectionCirculaire(nouveauDiametre), angleTransition);
}

long double PdcTransformationRectangulaireCirculaireRetrecissement(int altitude, int temperature, long double debit,
                                                                   long double fuite, long double ancienneLargeur,
                                                                   long double ancienneHauteur,
                                                                   long double nouveauDiametre,
                                                                   long double angleTransition)
{
    return Transformation(
        Table(kBornesRectangulaireCirculaireRetrecissement, kZetaRectangulaireCirculaireRetrecissement), altitude,
        temperature, debit, fuite, SectionRectangulaire(ancienneLargeur, ancienneHauteur),
        SectionCirculaire(nouveauDiametre), angleTransition);
}

long double PdcCompartimentage(int type, long double debit, long double fuite, long double diametre)
{
    // Kinds outside 0 to 2 give no loss, as do diameters that are NaN or at least 1e6 in
    // magnitude. The magnitude test also keeps the int cast in range.
    if (type < 0 || type > 2 || !(std::fabs(diametre) < 1.0e6L))
        return 0.0L;
    // Truncation makes 200.7 match the 200 row, while 199.9 matches no row and falls through to 0.
    const int d = static_cast<int>(std::trunc(diametre));
    for (const LigneCompartimentage &l : kCompartimentage) {
        if (l.diametre != d)
            continue;
        // Kind 2 has its own coefficients; kinds 0 and 1 share one set.
        const long double *c = type == 2 ? l.type2 : l.types01;
        const long double q = AvecFuite(debit, fuite);
        // Evaluates c3 q^3 + c2 q^2 + c1 q + c0 in the leak-adjusted flow, passed through
        // FiniOuZero.
        const long double p = FiniOuZero(c[3] * q * q * q + c[2] * q * q + c[1] * q + c[0]);
        // A cubic fitted on the piece's flow range can dip below zero at
        // small flows: a piece never gives back pressure.
        return p > 0.0L ? p : 0.0L;
    }
    // Reached only when no listed diameter matches.
    return 0.0L;
}

long double PdcRegistreCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                  long double diametre, long double angleFermeture)
{
    // ZetaRegistreAngle fills zeta and reports whether it accepted the whole-degree angle; a
    // refusal gives no loss.
    double zeta = 0.0;
    if (!ElementsCommuns::ZetaRegistreAngle(AngleEntier(angleFermeture), zeta))
        return 0.0L;
    return PerteDynamique(Rho(altitude, temperature), zeta, VitesseCirculaire(AvecFuite(debit, fuite), diametre));
}

long double PdcRegistreRectangulaire(bool oblong, int altitude, int temperature, long double debit,
                                     long double fuite, long double largeur, long double hauteur,
                                     long double angleFermeture)
{
    const int angle = AngleEntier(angleFermeture);
    // Only 0 to 80 in steps of 10 is accepted, so 45 degrees gives 0, while 30 gives table index
    // 3.
    if (angle < 0 || angle > 80 || angle % 10 != 0)
        return 0.0L;
    // Oblong dampers read their own table (30 degrees gives 4.0). Plain ones take zeta from
    // ElementsCommuns::ZetaRegistreParametre with fixed first and last arguments.
    const long double zeta = oblong ? kZetaRegistreOblong[angle / 10]
                                    : static_cast<long double>(ElementsCommuns::ZetaRegistreParametre(165.0, angle, 0.0));
    // The section used for the velocity follows the same choice, with SectionOblongue for oblong
    // dampers.
    const long double S = oblong ? SectionOblongue(largeur, hauteur) : SectionRectangulaire(largeur, hauteur);
    return PerteDynamique(Rho(altitude, temperature), zeta, Vitesse(AvecFuite(debit, fuite), S));
}
