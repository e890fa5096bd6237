// The two-speed rules of the fan pages: when a two-speed box fan is offered
// (the floors carry exactly two distinct design flows), and the low-speed
// duty point of a two-speed search, which lies on the same basis as the
// full-speed one.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ColonneFixtures;

namespace {

// A conduit of floors of these flows (floor 1 first), with its fan row and
// defaults row carrying flows of their own.
std::unique_ptr<TColonne> ColonneDeDebits(const std::vector<uint32_t> &debits, uint32_t debitDefauts,
                                          uint32_t debitTourelle, uint8_t nature = NatureVolet)
{
    auto colonne = Colonne(0, 0);
    for (TEtage *e : *colonne) {
        if (e->Nature == NatureDefaut)
            e->Debit = debitDefauts;
        if (e->Nature == NatureTourelle)
            e->Debit = debitTourelle;
    }
    for (std::size_t i = 0; i < debits.size(); ++i)
        AjouteVolet(*colonne, static_cast<int>(i) + 1, debits[i], i == 0 ? nature : static_cast<uint8_t>(NatureVolet));
    return colonne;
}

std::unique_ptr<TBatimentTmx> Tilleuls() { return ExempleLivre(QStringLiteral("Residence_Les_Tilleuls.etx")); }

int Indice(const TBatimentTmx &etude, const QString &nom)
{
    for (int i = 0; i < etude.Count(); ++i)
        if (etude.GetItem(i)->NomColonne == nom)
            return i;
    return -1;
}

} // namespace

// « Caissons 2 vitesses » is offered when the floors of the conduit carry
// exactly two distinct non-zero design flows. The floors are the floor rows
// (shutter, tunnel, facade and ceiling floors): neither the fan row, whose
// flow is the fan's, nor the conduit's defaults row, whose flow is only the
// value a new floor starts from, is a floor's design flow.
TEST(ColonneDeuxVitesses, CaissonsDeuxVitessesSurDeuxDebitsDesEtages)
{
    struct Cas {
        const char *nom;
        std::vector<uint32_t> debits;
        uint32_t defauts, tourelle;
        uint8_t natureEtage1;
        bool offert;
    };
    const std::vector<uint32_t> huit(8, 5400);
    std::vector<uint32_t> huitDont6000 = huit;
    huitDont6000.back() = 6000;
    const Cas cas[] = {
        {"one flow, the defaults row another", huit, 3600, 0, NatureVolet, false},
        {"two flows, the defaults row a third", huitDont6000, 3600, 0, NatureVolet, true},
        {"two flows, the defaults row one of them", huitDont6000, 5400, 0, NatureVolet, true},
        {"two flows, no flow in the defaults row", huitDont6000, 0, 0, NatureVolet, true},
        {"three flows", {5400, 6000, 4000}, 5400, 0, NatureVolet, false},
        {"one flow, the fan row another", {5400, 5400}, 0, 9000, NatureVolet, false},
        {"two flows, the fan row a third", {5400, 6000}, 0, 9000, NatureVolet, true},
        {"a floor without flow is no flow", {5400, 0, 6000}, 0, 0, NatureVolet, true},
        {"a single floor", {5400}, 0, 0, NatureVolet, false},
        {"tunnel shutter floor", {8200, 7600, 7600}, 3600, 0, NatureZobu, true},
        {"ceiling shutter floor", {8200, 7600, 7600}, 3600, 0, NatureHovimat, true},
        {"facade floor", {8200, 7600, 7600}, 3600, 0, NatureOuvrant, true},
    };
    for (const Cas &c : cas) {
        const auto colonne = ColonneDeDebits(c.debits, c.defauts, c.tourelle, c.natureEtage1);
        EXPECT_EQ(DeuxDebitsDistincts(*colonne), c.offert) << c.nom;
    }
}

// The flows are counted over the first 100 floors: a third flow on the
// 101st floor leaves two, on the 100th it makes three.
TEST(ColonneDeuxVitesses, CentPremiersEtagesComptes)
{
    for (const int rang : {100, 101}) {
        std::vector<uint32_t> debits(101, 5400);
        debits[0] = 6000;
        debits[static_cast<std::size_t>(rang - 1)] = 7000;
        const auto colonne = ColonneDeDebits(debits, 3600, 0);
        EXPECT_EQ(DeuxDebitsDistincts(*colonne), rang == 101) << rang;
    }
}

// Tilleuls VH1: its eight floors at 5400 m3/h, one flow, are not offered a
// two-speed box fan; with floor 8 at 6000 m3/h they carry two and are, as
// the fan search tells the page.
TEST(ColonneDeuxVitesses, TilleulsVH1)
{
    auto etude = Tilleuls();
    const int indice = Indice(*etude, QStringLiteral("VH1"));
    ASSERT_GE(indice, 0);
    TBanc banc(std::move(etude), indice, true);
    for (const TEtage *e : banc.colonne()) {
        if (e->Nature == NatureVolet) {
            ASSERT_EQ(e->Debit, 5400u) << int(e->NumEtage);
        }
    }
    banc.c.Reglages.Page = PageVentilateur::Caisson;
    EXPECT_FALSE(RechercheVentilateurs(banc.c).DeuxVitessesPossible);
    banc.etage(8).Debit = 6000;
    EXPECT_TRUE(RechercheVentilateurs(banc.c).DeuxVitessesPossible);
}

// With two speeds, the low-speed duty point of an extraction conduit is the
// scenario of the smallest fire-floor flow, raised by the conduit's
// tolerable leak as the full-speed flow is: the low speed never asks more
// than the full speed. Tilleuls VH2 (tolerable leak 15 %): floors at
// 7600 m3/h and a tunnel shutter at 8200 m3/h give 8740 m3/h at low speed and
// 9430 m3/h at full speed. Belvédère VH2 (20 %): its floors all at
// 6300 m3/h give 7560 m3/h at both speeds. The low-speed pressure is that of
// the first scenario of the smallest fire-floor flow. The curve's duty entry
// carries both points, on either fan page.
TEST(ColonneDeuxVitesses, PointPetiteVitesseSousLaGrandeVitesse)
{
    struct Cas {
        const char *exemple, *conduit;
        int fuite;
        double nominalMin, qMin, qMax;
    };
    const Cas cas[] = {
        {"Residence_Les_Tilleuls.etx", "VH2", 15, 7600, 8740, 9430},
        {"Centre_Affaires_Le_Belvedere.etx", "VH2", 20, 6300, 7560, 7560},
    };
    for (const Cas &k : cas) {
        auto etude = ExempleLivre(QLatin1String(k.exemple));
        const int indice = Indice(*etude, QLatin1String(k.conduit));
        ASSERT_GE(indice, 0);
        TBanc banc(std::move(etude), indice, true);
        ASSERT_EQ(banc.colonne().DebitDeFuiteTolerable, k.fuite) << k.exemple;
        for (const PageVentilateur page : {PageVentilateur::Tourelle, PageVentilateur::Caisson}) {
            SCOPED_TRACE(testing::Message() << k.exemple << " " << k.conduit << " page " << int(page));
            banc.c.Reglages.Page = page;
            banc.c.Reglages.DeuxVitesses = true;
            RechercheVentilateurs(banc.c);
            double pdcPremierMin = -1;
            for (int i = 1; i <= banc.resume.NombreLignes() && pdcPremierMin < 0; ++i)
                if (banc.resume.Ligne(i).DebitNominal == k.nominalMin)
                    pdcPremierMin = banc.resume.Ligne(i).Pdc;
            ASSERT_GT(pdcPremierMin, 0.0);
            const THypotheses &h = banc.hypotheses;
            EXPECT_DOUBLE_EQ(h.QExtMax, k.qMax);
            EXPECT_DOUBLE_EQ(h.QExtMin, k.qMin);
            EXPECT_DOUBLE_EQ(h.PressionExtMin, pdcPremierMin);
            TSaisie saisie;
            SaisieCourbe(&h, saisie);
            EXPECT_DOUBLE_EQ(saisie.QminExt, k.qMin);
            EXPECT_DOUBLE_EQ(saisie.QmaxExt, k.qMax);
        }
    }
}

// A search that finds no fan says so on the grid, and why: no roof fan or
// box fan of the page (of the range its filter keeps) gives the duty flow
// under its pressure, at both speeds for a two-speed fan; and what the user
// can change. Tilleuls VH2 with « Caissons 2 vitesses » ticked lists none:
// its full-speed point is 9430 m3/h under 248 Pa, its low-speed point
// 8740 m3/h under the pressure drop of its first 7600 m3/h scenario.
TEST(ColonneDeuxVitesses, ListeVideDitPourquoi)
{
    auto etude = Tilleuls();
    const int indice = Indice(*etude, QStringLiteral("VH2"));
    ASSERT_GE(indice, 0);
    TBanc banc(std::move(etude), indice, true);
    banc.c.Reglages.Page = PageVentilateur::Caisson;
    banc.c.Reglages.DeuxVitesses = true;
    const TResultatRechercheVentilateurs r = RechercheVentilateurs(banc.c);
    ASSERT_TRUE(r.Effectuee);
    EXPECT_EQ(r.NombreLignes, 0);
    double pdcMin = -1;
    for (int i = 1; i <= banc.resume.NombreLignes() && pdcMin < 0; ++i)
        if (banc.resume.Ligne(i).DebitNominal == 7600)
            pdcMin = banc.resume.Ligne(i).Pdc;
    ASSERT_GT(pdcMin, 0.0);
    EXPECT_EQ(r.MotifAucunVentilateur,
              QStringLiteral("Aucun résultat. Aucun caisson 2 vitesses ne donne à la fois 9430 m3/h sous 248 Pa en "
                             "grande vitesse et 8740 m3/h sous %1 Pa en petite vitesse. Décochez « Caissons 2 "
                             "vitesses » pour voir les caissons 1 vitesse.")
                  .arg(std::nearbyint(pdcMin)));
    // One speed: the same conduit lists fans, and says nothing.
    banc.c.Reglages.DeuxVitesses = false;
    const TResultatRechercheVentilateurs uneVitesse = RechercheVentilateurs(banc.c);
    EXPECT_GT(uneVitesse.NombreLignes, 0);
    EXPECT_TRUE(uneVitesse.MotifAucunVentilateur.isEmpty());
}

// The empty grid's text for each page, speed count, range filter and duty,
// written out whole.
TEST(ColonneDeuxVitesses, TexteDeLaListeVide)
{
    struct Cas {
        PageVentilateur page;
        const char *filtre;
        TDemandeVentilateurs demande;
        const char *texte;
    };
    const Cas cas[] = {
        {PageVentilateur::Caisson, "", {1, 9430.4, 248.3, 9430.4, 248.3},
         "Aucun résultat. Aucun caisson ne donne 9430 m3/h sous 248 Pa."},
        {PageVentilateur::Tourelle, "", {1, 6480, 331.6, 6480, 331.6},
         "Aucun résultat. Aucune tourelle ne donne 6480 m3/h sous 332 Pa."},
        {PageVentilateur::Tourelle, "", {2, 7560, 190, 5040, 95},
         "Aucun résultat. Aucune tourelle 2 vitesses ne donne à la fois 7560 m3/h sous 190 Pa en grande vitesse et "
         "5040 m3/h sous 95 Pa en petite vitesse. Décochez « Tourelles 2 vitesses » pour voir les tourelles 1 "
         "vitesse."},
        {PageVentilateur::Caisson, "TA", {1, 12500, 300, 12500, 300},
         "Aucun résultat. Aucun caisson de la gamme « TA » ne donne 12500 m3/h sous 300 Pa. Désactivez le filtre "
         "« TA » pour voir les autres gammes."},
        {PageVentilateur::Caisson, "EL", {2, 9430, 248, 8740, 201},
         "Aucun résultat. Aucun caisson 2 vitesses de la gamme « EL » ne donne à la fois 9430 m3/h sous 248 Pa en "
         "grande vitesse et 8740 m3/h sous 201 Pa en petite vitesse. Décochez « Caissons 2 vitesses » pour voir les "
         "caissons 1 vitesse ou désactivez le filtre « EL » pour voir les autres gammes."},
        // « Pas de test sur PDC »: any pressure will do.
        {PageVentilateur::Caisson, "", {1, 30500, 0, 30500, 0},
         "Aucun résultat. Aucun caisson ne donne 30500 m3/h."},
    };
    for (const Cas &k : cas) {
        TReglagesColonne r;
        r.Page = k.page;
        const QString filtre = QString::fromLatin1(k.filtre);
        r.FiltreR = filtre == QLatin1String("R");
        r.FiltreEL = filtre == QLatin1String("EL");
        r.FiltreTA = filtre == QLatin1String("TA");
        r.FiltreTR = filtre == QLatin1String("TR");
        EXPECT_EQ(MotifAucunVentilateur(r, k.demande), QString::fromUtf8(k.texte)) << k.texte;
    }
}
