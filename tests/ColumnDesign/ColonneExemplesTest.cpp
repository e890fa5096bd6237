// The shipped sample studies computed end to end: the extraction conduits
// keep their fans, get their real flows and their calculation report; the
// supply conduits get their outlets.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/ParametresVolet.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Engine/RenduEtage.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "common/PointsSurCourbes.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace ColonneFixtures;

namespace {

// A bench on conduit `indice` of a sample, its settings taken from its fan
// row as the column page binds them.
std::unique_ptr<TBanc> BancExemple(std::unique_ptr<TBatimentTmx> etude, int indice)
{
    auto banc = std::make_unique<TBanc>(std::move(etude), indice, true);
    TReglagesColonne &r = banc->c.Reglages;
    const TEtage &t = banc->tourelle();
    ReglagesDepuisTourelle(t, r);
    r.Page = (t.FormatVentil == 0 || t.FormatVentil == 12) ? PageVentilateur::Tourelle : PageVentilateur::Caisson;
    r.TauxFuite = banc->etude->TauxDeFuite;
    r.LargeurConduit = static_cast<int>(banc->colonne().LargeurConduit);
    r.ProfondeurConduit = static_cast<int>(banc->colonne().ProfondeurConduit);
    return banc;
}

std::unique_ptr<TBanc> BancTilleuls(const QString &nom)
{
    auto etude = ExempleLivre(QStringLiteral("Residence_Les_Tilleuls.etx"));
    for (int i = 0; i < etude->Count(); ++i)
        if (etude->GetItem(i)->NomColonne == nom)
            return BancExemple(std::move(etude), i);
    throw std::runtime_error("conduit absent de l'exemple");
}

bool EstVoletPose(const TEtage &e)
{
    return (e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat) && e.ComposantPose;
}

TDossiersRapport Dossiers(const QTemporaryDir &utilisateur)
{
    return {TestSupport::sourcePath(QStringLiteral("Donnees/")), TestSupport::sourcePath(QStringLiteral("Images/")),
            utilisateur.path() + QLatin1Char('/')};
}

} // namespace

TEST(ColonneExemples, ConduitsDExtractionDeBoutEnBout)
{
    struct Cas {
        const char *nom;
        double pdc, debit;
        std::vector<uint32_t> debitsReels; // floors 1..n
        int horsDePortee;                  // the floor whose scenario the fan does not reach (0: none)
    };
    // VH2's lowest floor: its fire makes the Mafru 3 move 12030 m3/h, past
    // the end of its curve (12000).
    const Cas cas[] = {
        {"VH1", 331.64, 6480, {7546, 7488, 6269, 6269, 6426, 6161, 6542, 6107}, 0},
        {"VH2", 248.30, 9430, {9897, 9209, 9209, 9695, 9017, 8921, 9494, 8825, 9394, 9391, 9296, 10457}, 12}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        auto banc = BancTilleuls(QLatin1String(c.nom));
        const QString abrege = banc->tourelle().abrege;
        const TResultatRechercheVentilateurs recherche = RechercheVentilateurs(banc->c);
        EXPECT_TRUE(recherche.Scenarios.Echecs.isEmpty());
        EXPECT_EQ(recherche.Scenarios.NombreScenarios, static_cast<int>(c.debitsReels.size()));
        EXPECT_NEAR(banc->resume.PdcDefavorable(), c.pdc, 0.5);
        EXPECT_DOUBLE_EQ(banc->resume.DebitDefavorable(), c.debit);
        // The fan the study holds is among the fans found, and fits.
        ASSERT_GT(recherche.LigneChoisie, 0);
        EXPECT_EQ(banc->choisi.FAbrege, abrege);
        const TVerificationVentilateur verification = VerifierVentilateurApresCalcul(banc->c);
        EXPECT_FALSE(verification.Supprime) << verification.Message.toStdString();
        EXPECT_TRUE(banc->tourelle().ComposantPose);
        const TResultatDebitsReels debits = CalculerDebitsAuxVolets(banc->c);
        EXPECT_TRUE(debits.Calcule);
        EXPECT_EQ(debits.Avertissement, c.horsDePortee != 0);
        for (int n = 1; n <= static_cast<int>(c.debitsReels.size()); ++n) {
            const TEtage &e = banc->etage(n);
            ASSERT_TRUE(EstVoletPose(e)) << n;
            EXPECT_NEAR(e.DebitOptimise, c.debitsReels[static_cast<std::size_t>(n - 1)], 0.01 * e.DebitOptimise) << n;
            EXPECT_GT(e.DebitOptimise, 0.9 * e.Debit) << n;
            EXPECT_GT(e.DebitDeFuite, 0.0) << n;
            EXPECT_EQ(e.ErreurDebitOptimise, n == c.horsDePortee ? -1 : 0) << n;
        }
        QTemporaryDir utilisateur;
        const TResultatRapport rapport = DetailsCalculs(banc->c, Dossiers(utilisateur), InfosRapport(banc->c));
        EXPECT_EQ(rapport.Etat, EtatRapport::Ecrit) << rapport.Message.toStdString();
        EXPECT_TRUE(QFile::exists(utilisateur.filePath(kFichierCourbeRapport)));
    }
}

// A fan's network pressure drop, and the real flows found with it, do not
// depend on whether the fan search or the check after a recalculation ran
// last: both size the networks the fan row holds as the real flows do, the
// fan's inlet and outlet at their ends (a Mafru through its suction plenum
// when it has one), whatever the stored ends and the page's options would
// give a fan chosen anew. One row per conduit of the samples with a fan.
TEST(ColonneExemples, ReseauxDuVentilateurIdentiquesQuelQueSoitLeDernierCalcul)
{
    struct Cas {
        const char *fichier, *conduit;
        uint8_t format;
    };
    const char *const tilleuls = "Residence_Les_Tilleuls.etx", *const belvedere = "Centre_Affaires_Le_Belvedere.etx";
    const Cas cas[] = {
        {tilleuls, "VH1", 4},   {tilleuls, "VH2", 11},  {belvedere, "VH1", 0},  {belvedere, "VH2", 4},
        {belvedere, "VH3", 14}, {belvedere, "VH4", 14}, {belvedere, "VH5", 14}, {belvedere, "VH6", 15},
        {belvedere, "VH7", 16}, {belvedere, "VB1", 14}, {belvedere, "VB2", 14}, {belvedere, "VB3", 17}};
    struct Etat {
        double reseaux, refoulement;
        double pressionTourelle;
        std::vector<uint32_t> debits;
        std::vector<double> fuites;
    };
    auto etat = [](TBanc &banc) {
        CalculerDebitsAuxVolets(banc.c);
        Etat e{static_cast<double>(banc.choisi.PDCRaccordement), static_cast<double>(banc.choisi.PDCRefoulement),
               banc.tourelle().pressionExtMax, {}, {}};
        for (const TEtage *etage : banc.colonne()) {
            e.debits.push_back(etage->DebitOptimise);
            e.debits.push_back(etage->DebitOptimisePetiteVitesse);
            e.fuites.push_back(etage->DebitDeFuite);
        }
        return e;
    };
    // Every conduit of both samples with a fan (a roof outlet is not one) has its row.
    std::size_t ventilateurs = 0;
    for (const char *fichier : {tilleuls, belvedere}) {
        const auto etude = ExempleLivre(QLatin1String(fichier));
        for (const TColonne *colonne : *etude) {
            const TEtage *t = TrouveTourelle(*colonne);
            ventilateurs += t && t->ComposantPose && (t->FormatVentil < 1 || t->FormatVentil > 3);
        }
    }
    EXPECT_EQ(ventilateurs, std::size(cas));
    for (const Cas &k : cas) {
        SCOPED_TRACE(std::string(k.fichier) + " " + k.conduit);
        auto etude = ExempleLivre(QLatin1String(k.fichier));
        int indice = 0;
        while (indice < etude->Count() && etude->GetItem(indice)->NomColonne != QLatin1String(k.conduit))
            ++indice;
        ASSERT_LT(indice, etude->Count());
        auto banc = BancExemple(std::move(etude), indice);
        ASSERT_EQ(banc->tourelle().FormatVentil, k.format);
        if (k.format == 11) {
            ASSERT_TRUE(banc->tourelle().CBMafruPlenumAspi);
        }
        ASSERT_GT(RechercheVentilateurs(banc->c).LigneChoisie, 0);
        const Etat recherche = etat(*banc);
        EXPECT_FALSE(VerifierVentilateurApresCalcul(banc->c).Supprime);
        const Etat verification = etat(*banc);
        EXPECT_NEAR(verification.reseaux, recherche.reseaux, 0.005);
        EXPECT_NEAR(verification.refoulement, recherche.refoulement, 0.005);
        EXPECT_NEAR(verification.pressionTourelle, recherche.pressionTourelle, 0.005);
        EXPECT_EQ(verification.debits, recherche.debits);
        for (std::size_t i = 0; i < recherche.fuites.size(); ++i)
            EXPECT_NEAR(verification.fuites[i], recherche.fuites[i], 1e-9) << i;
    }
}

TEST(ColonneExemples, SortiesDesConduitsDAmenee)
{
    // VB1, a conduit of facade openings: no shutter, no flow to carry, no
    // outlet to size.
    auto vb1 = BancTilleuls(QStringLiteral("VB1"));
    EXPECT_EQ(vb1->tourelle().FormatVentil, 7);
    const TResultatScenarios scenarios = CalculScenarios(vb1->c);
    EXPECT_GT(scenarios.NombreScenarios, 0);
    EXPECT_TRUE(scenarios.Echecs.isEmpty());
    EXPECT_EQ(scenarios.ScenarioDefavorise, 0);
    EXPECT_DOUBLE_EQ(vb1->resume.DebitColonneMaxi(), 0.0);

    // VB2 under two KH 514 of 1000 x 300: the outlet at the conduit's
    // largest flow on its pressure drop.
    auto vb2 = BancTilleuls(QStringLiteral("VB2"));
    ASSERT_EQ(vb2->tourelle().FormatVentil, 2);
    ASSERT_TRUE(CalculScenarios(vb2->c).Echecs.isEmpty());
    EXPECT_NEAR(vb2->resume.PdcDefavorable(), 36.15, 0.05);
    EXPECT_DOUBLE_EQ(vb2->resume.DebitColonneMaxi(), 5280);
    const TResultatSouche souche = CalculerSouche(vb2->colonne(), DimensionsSoucheDeTourelle(vb2->tourelle()), 5280, 36);
    EXPECT_TRUE(souche.DimensionDisponible);
    EXPECT_NEAR(souche.Vitesse, 4.77, 0.005);
    EXPECT_EQ(std::nearbyint(souche.PdcSouche), 148);
    EXPECT_TRUE(souche.ExigencesRespectees());
    VerifierVentilateurApresCalcul(vb2->c);
    EXPECT_DOUBLE_EQ(vb2->tourelle().Pdc, 184.0);
    EXPECT_TRUE(vb2->tourelle().ComposantPose);
    TDimensionsSouche proposition;
    double vitesse = 0;
    vb2->tourelle().ComposantPose = false;
    ASSERT_TRUE(DimensionnerSoucheGrille(vb2->colonne(), vb2->grilles, TypeSouche::DeuxKH514, 5280, {}, {}, {},
                                         proposition, vitesse));
    EXPECT_LE(vitesse, 5.0);
    // The outlet the sample holds is the one proposed.
    EXPECT_EQ(proposition.Largeur, 1000);
    EXPECT_EQ(proposition.Hauteur, 300);
}

// Every natural supply conduit (under a roof outlet) of both samples holds,
// at each floor, at least the free area of the shutter it serves: the first
// requirement on such a conduit, the one « Valider la sélection » of the
// outlet warns about. A supply conduit under a fan is not bound by it.
TEST(ColonneExemples, ConduitsDAmeneeAuMoinsAussiGrandsQueLeursVolets)
{
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        auto etude = ExempleLivre(QLatin1String(fichier));
        int souches = 0;
        for (TColonne *c : *etude) {
            const TEtage *tourelle = TrouveTourelle(*c);
            if (c->TypeColonne != 1 || !tourelle || !tourelle->ComposantPose || tourelle->FormatVentil < 1
                || tourelle->FormatVentil > 3)
                continue;
            ++souches;
            const int etage = CalculerSouche(*c, DimensionsSoucheDeTourelle(*tourelle), 0, 0).EtageExigence1;
            EXPECT_LT(etage, 0) << fichier << " " << c->NomColonne.toStdString() << ": row " << etage << " "
                                << (etage >= 0 ? c->GetItem(etage)->RepereVolet.toStdString() : std::string());
        }
        EXPECT_GT(souches, 0) << fichier;
    }
}

TEST(ColonneExemples, ToutConduitDesExemplesSeCalcule)
{
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        const int nombre = ExempleLivre(QLatin1String(fichier))->Count();
        for (int i = 0; i < nombre; ++i) {
            auto banc = BancExemple(ExempleLivre(QLatin1String(fichier)), i);
            SCOPED_TRACE(std::string(fichier) + " " + banc->colonne().NomColonne.toStdString());
            const TResultatRechercheVentilateurs r = RechercheVentilateurs(banc->c);
            EXPECT_TRUE(r.Effectuee);
            EXPECT_TRUE(r.Scenarios.Echecs.isEmpty()) << r.Scenarios.Echecs.join(QLatin1Char('\n')).toStdString();
            VerifierVentilateurApresCalcul(banc->c);
            CalculerDebitsAuxVolets(banc->c);
            for (const TEtage *e : banc->colonne()) {
                if (EstVoletPose(*e)) {
                    EXPECT_LE(e->DebitOptimise, 30000u) << e->NumEtage;
                }
            }
            QTemporaryDir utilisateur;
            const TResultatRapport rapport = DetailsCalculs(banc->c, Dossiers(utilisateur), InfosRapport(banc->c));
            EXPECT_NE(rapport.Etat, EtatRapport::ErreurCopie);
            EXPECT_NE(rapport.Etat, EtatRapport::ErreurEcriture);
        }
    }
}

// The column page's report of every conduit of both samples, its real flows
// computed end to end: every duty point of its chart lies on the curve the
// real flows were found on (a supply conduit's fan without its discharge
// correction, an extraction box fan with it when its discharge is ticked), or
// is drawn as a point the fan does not reach.
TEST(ColonneExemples, PointsDuRapportSurLaCourbeDesDebitsReels)
{
    int points = 0, signales = 0, conduits = 0;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        const int nombre = ExempleLivre(QLatin1String(fichier))->Count();
        for (int i = 0; i < nombre; ++i) {
            auto banc = BancExemple(ExempleLivre(QLatin1String(fichier)), i);
            SCOPED_TRACE(std::string(fichier) + " " + banc->colonne().NomColonne.toStdString());
            RechercheVentilateurs(banc->c);
            VerifierVentilateurApresCalcul(banc->c);
            if (!CalculerDebitsAuxVolets(banc->c).Calcule)
                continue;
            const LstXMLScenario scenarios = ConstruitScenariosRapport(banc->c);
            const auto graphe = ModeleCourbeRapport(banc->c, banc->tourelle(), scenarios);
            ASSERT_TRUE(graphe);
            const PointsSurCourbes::TBilan bilan = PointsSurCourbes::Verifie(*graphe);
            EXPECT_EQ(bilan.points, static_cast<int>(scenarios.size()));
            EXPECT_TRUE(bilan.ecartes.isEmpty()) << bilan.ecartes.join(QLatin1Char('\n')).toStdString();
            points += bilan.points;
            signales += bilan.signales;
            ++conduits;
        }
    }
    EXPECT_EQ(conduits, 12);
    // One scenario per fitted shutter: Belvédère VH7's tunnel floor holds no
    // product, so no scenario.
    EXPECT_EQ(points, 60);
    EXPECT_EQ(signales, 1); // the scenario the fan does not reach: Tilleuls VH2's scenario 1
}

// Whether the fan reaches a scenario is said alike by the fire floor's row on
// the page, the scenario's text in the report and its point on the report's
// chart, all from the whole flow the fan moves (the open shutter's real flow
// with the other shutters' leaks, in whole m3/h) against the end of the fan's
// curve. Tilleuls VH2 holds a Mafru 3, whose curve ends at 12000 m3/h: its
// scenario 1 moves 12030 m3/h, though its open shutter passes 10460. The same
// conduit with the curve's end set at that scenario's whole flow, and 1 m3/h
// below it, shows both sides of the end.
TEST(ColonneExemples, PorteeDuVentilateurDiteParLaPageLeTexteEtLaCourbe)
{
    auto banc = BancTilleuls(QStringLiteral("VH2"));
    ASSERT_GT(RechercheVentilateurs(banc->c).LigneChoisie, 0);
    ASSERT_FALSE(VerifierVentilateurApresCalcul(banc->c).Supprime);
    ASSERT_EQ(banc->choisi.FDesignation, QStringLiteral("Mafru 3"));
    ASSERT_EQ(banc->choisi.deb_max, 12000u);
    TColonne &colonne = banc->colonne();
    const int etages = 12;
    // Scenario i (from 0) is the fire on floor 12 - i, the lowest first.
    const auto debitAuVentilateur = [&](int n) {
        double t = banc->etage(n).DebitOptimise;
        for (int m = 1; m <= etages; ++m)
            if (m != n)
                t += banc->etage(m).DebitDeFuite;
        return static_cast<uint32_t>(std::nearbyint(t));
    };
    CalculerDebitsAuxVolets(banc->c);
    ASSERT_EQ(ArrondiMultipleSup(debitAuVentilateur(12), 10), 12030u);
    ASSERT_EQ(ArrondiMultipleSup(banc->etage(12).DebitOptimise, 10), 10460u);
    const uint32_t scenario1 = debitAuVentilateur(12);

    struct Cas {
        const char *nom;
        uint32_t finDeCourbe;
        bool scenario1Atteint;
    };
    const Cas cas[] = {{"Mafru 3", 12000, false},
                       {"curve ending at scenario 1's flow", scenario1, true},
                       {"curve ending 1 m3/h short of it", scenario1 - 1, false}};
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        banc->choisi.deb_max = k.finDeCourbe;
        const TResultatDebitsReels debits = CalculerDebitsAuxVolets(banc->c);
        const LstXMLScenario scenarios = ConstruitScenariosRapport(banc->c);
        ASSERT_EQ(scenarios.size(), static_cast<std::size_t>(etages));
        const auto graphe = ModeleCourbeRapport(banc->c, banc->tourelle(), scenarios);
        ASSERT_TRUE(graphe);
        ASSERT_EQ(graphe->Marks.size(), scenarios.size());
        bool averti = false;
        for (int i = 0; i < etages; ++i) {
            const int n = etages - i;
            TEtage &feu = banc->etage(n);
            const bool hors = debitAuVentilateur(n) > k.finDeCourbe;
            if (n == 12) {
                EXPECT_EQ(hors, !k.scenario1Atteint);
            }
            averti = averti || hors;
            const QString reel = QString::number(ArrondiMultipleSup(feu.DebitOptimise, 10));
            const QString total = QString::number(ArrondiMultipleSup(debitAuVentilateur(n), 10));
            const QString alerte = QStringLiteral(" <b class=\"alerte\" style=\"color:red\">PB Ventilateur</b>");
            // The page: the fire floor's row.
            const QStringList ligne = ComposeRenduEtage(colonne, feu, etages + 1, 0).TexteProduit();
            EXPECT_TRUE(ligne.contains(QStringLiteral("Débit réel théorique = ") + reel
                                       + (hors ? QStringLiteral(" PB Ventilateur") : QString())))
                << n << ": " << ligne.join('|').toStdString();
            // The report's text of the scenario: its total and its open shutter.
            const QString texte =
                LignesRapportDetailsCalculs({scenarios[static_cast<std::size_t>(i)]}, TInfosRapport{}, nullptr)
                    .join(QLatin1Char('\n'));
            EXPECT_TRUE(texte.contains(QStringLiteral("<li>Débit total = <b>%1 m3/h</b>%2</li>")
                                           .arg(total, hors ? alerte : QString())))
                << n;
            EXPECT_EQ(static_cast<int>(texte.count(QStringLiteral("PB Ventilateur"))), hors ? 2 : 0) << n;
            // The chart: a ring past the curve, else a dot on it.
            EXPECT_EQ(graphe->Marks[static_cast<std::size_t>(i)]->horsCourbe, hors) << n;
            EXPECT_EQ(graphe->Marks[static_cast<std::size_t>(i)]->X, total.toDouble()) << n;
        }
        EXPECT_EQ(debits.Avertissement, averti);
    }
}

TEST(ColonneExemples, OptionsDesVoletsConformesAleurArticle)
{
    // The options stored with each fitted Dujamir, Krabel and Hovimat shutter
    // (fire rating, grille, drive) lead to the article it holds, so that
    // validating its options unchanged keeps that article. A Zobu's article
    // comes from its size, not from the catalogue row: its fire rating must
    // still be one the catalogue holds.
    for (const auto &[fichier, attendus] : {std::pair{"Residence_Les_Tilleuls.etx", 26},
                                            std::pair{"Centre_Affaires_Le_Belvedere.etx", 44}}) {
        const auto etude = ExempleLivre(QLatin1String(fichier));
        int volets = 0;
        for (const TColonne *colonne : *etude)
            for (const TEtage *e : *colonne) {
                if (!e->ComposantPose || (e->Nature != NatureVolet && e->Nature != NatureHovimat && e->Nature != NatureZobu))
                    continue;
                ++volets;
                const std::string ou = std::string(fichier) + " " + colonne->NomColonne.toStdString() + " "
                    + std::to_string(int(e->NumEtage));
                const TVolet *v = ParametresVoletSpecial(*e, colonne->TypeColonne, VoletsLivres()).Volet(VoletsLivres());
                if (v == nullptr) {
                    ADD_FAILURE() << ou << ": no catalogue row for its options";
                    continue;
                }
                if (e->Nature != NatureZobu) {
                    EXPECT_EQ(v->Code_Article, e->CodeArticle) << ou << " " << v->Designation.toStdString();
                }
            }
        EXPECT_EQ(volets, attendus) << fichier;
    }
}

namespace {

// Runs the fan search of every conduit of both samples on each fan page it
// offers, then calls `verifie` with the bench and the search's result.
void PourChaqueRechercheDesExemples(const std::function<void(TBanc &, const TResultatRechercheVentilateurs &)> &verifie)
{
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        const int nombre = ExempleLivre(QLatin1String(fichier))->Count();
        for (int i = 0; i < nombre; ++i)
            for (const PageVentilateur page : {PageVentilateur::Tourelle, PageVentilateur::Caisson}) {
                auto banc = BancExemple(ExempleLivre(QLatin1String(fichier)), i);
                if (banc->colonne().TypeColonne == 1 && page == PageVentilateur::Tourelle)
                    continue;
                banc->c.Reglages.Page = page;
                SCOPED_TRACE(std::string(fichier) + " " + banc->colonne().NomColonne.toStdString());
                verifie(*banc, RechercheVentilateurs(banc->c));
            }
    }
}

} // namespace

// No fan of any list of the samples shows a curve pressure ("P.courbe") below
// the pressure it is selected for ("P.sélect"), on either fan page.
TEST(ColonneExemples, PressionDeCourbeDesVentilateursListes)
{
    int lignes = 0;
    PourChaqueRechercheDesExemples([&](TBanc &banc, const TResultatRechercheVentilateurs &r) {
        const double pdc = banc.c.Reglages.PasDeTestSurPDC ? 0.0 : banc.resume.PdcDefavorable();
        for (int l = 1; l <= r.NombreLignes; ++l) {
            const TEnr_Vent_Selec &v = (*banc.selection)[l];
            EXPECT_GE(v.pres_min, pdc + v.PDCRaccordement) << v.FDesignation.toStdString();
            ++lignes;
        }
    });
    EXPECT_GT(lignes, 0);
}

namespace {

// The chart draws its fan's curve with its legend: a titled series of
// several points inside the chart's scales.
::testing::AssertionResult CourbeDessinee(const TBaseVentilateur &v, const TSaisie &saisie)
{
    const auto graphe = ModeleGraphePressionVentilateur(v, saisie, true, 1.0);
    const TGrapheEchelle &bas = graphe->EchelleBas, &gauche = graphe->EchelleGauche;
    for (const auto &serie : graphe->Series) {
        if (serie->Titre.isEmpty() || serie->points.size() < 2)
            continue;
        bool dedans = true;
        for (const auto &p : serie->points)
            dedans = dedans && p.X >= bas.Min && p.X <= bas.Max && p.Y >= gauche.Min && p.Y <= gauche.Max;
        if (dedans && graphe->Legende.visible)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << v.Abrege.toStdString() << " (method " << int(v.SFMethodeDeCalcul)
                                         << "): no curve drawn, " << graphe->Series.size() << " series";
}

} // namespace

// Every fan chart the column page and the data sheet draw has its fan's
// curve and legend: the fan of every list of both samples, on both fan
// pages, and every catalogue fan the fan table can list, on a duty halfway
// along its own first curve.
TEST(ColonneExemples, CourbeSurChaqueGrapheDeVentilateur)
{
    int graphes = 0;
    PourChaqueRechercheDesExemples([&](TBanc &banc, const TResultatRechercheVentilateurs &r) {
        TSaisie saisie;
        SaisieCourbe(banc.c.Hypotheses, saisie);
        for (int l = 1; l <= r.NombreLignes; ++l)
            for (int k = 0; k < banc.c.ListeResultats->Count(); ++k)
                if (banc.c.ListeResultats->Item(k)->Abrege == (*banc.selection)[l].FAbrege) {
                    EXPECT_TRUE(CourbeDessinee(*banc.c.ListeResultats->Item(k), saisie));
                    ++graphes;
                }
    });
    EXPECT_GT(graphes, 100);

    QSet<QString> listables;
    for (int i = TTableVentilateurs::Premier; i <= TTableVentilateurs::Dernier; ++i)
        listables.insert(TableLivree().at(i).FAbrege);
    int ventilateurs = 0;
    for (int i = 0; i < CatalogueLivre().Count(); ++i) {
        // Validated as the page validates it, on the catalogue's fan.
        TBaseVentilateur &v = *CatalogueLivre().Item(i);
        if (!listables.contains(v.Abrege) || v.CourbeSources.empty())
            continue;
        const TCourbe &c0 = v.Courbes.front().CourbeDebitPression;
        const double q = (c0.DebitMin + c0.DebitMax) / 2.0;
        const double p = v.GetPression(0, v.Courbes.front().TRMN, q, false) / 2.0;
        const int type = v.IsSoufflage && !v.IsExtraction ? 2 : 1;
        THypotheses h;
        InitialiserHypothesesVentilateur(h, TReglagesColonne{}, type, v.ModeleBoitier,
                                         v.isMoteurDesenfumage2V() ? 2 : 1, p / 4, q / 2, p, q);
        int niveau = 0;
        EXPECT_TRUE(TBaseZelbor::GetValidationVentilo(v, h, niveau)) << v.Abrege.toStdString() << " " << niveau;
        v.CurrentTypeVentilateur = h.TypeVentilation;
        TSaisie saisie;
        SaisieCourbe(&h, saisie);
        EXPECT_TRUE(CourbeDessinee(v, saisie));
        ++ventilateurs;
    }
    EXPECT_EQ(ventilateurs, listables.size() - (listables.contains(QString()) ? 1 : 0));
}

// Belvédère VH2, a 45° elbow added to the Zumerak's ducted discharge: the
// search no longer lists the fan, and the check drops it for the pressure
// its curve gives at the duty flow less its networks', which the elbow
// raised below the worst scenario's; never for a curve range of an empty
// line ("de 0 à 0").
TEST(ColonneExemples, CoudeAuRefoulementVerifieSurLaCourbeDuVentilateur)
{
    auto etude = ExempleLivre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"));
    int indice = 0;
    while (indice < etude->Count() && etude->GetItem(indice)->NomColonne != QLatin1String("VH2"))
        ++indice;
    ASSERT_LT(indice, etude->Count());
    auto banc = BancExemple(std::move(etude), indice);
    TEtage &t = banc->tourelle();
    ASSERT_EQ(t.FormatVentil, 4);
    ASSERT_TRUE(t.CBRefoulement);
    ASSERT_GT(RechercheVentilateurs(banc->c).LigneChoisie, 0);
    ASSERT_FALSE(VerifierVentilateurApresCalcul(banc->c).Supprime);

    t.ReseauRefoulement.AjouteComposant(1, t.ReseauRefoulement.Depart.Famille, QStringLiteral("1"));
    VerificationTransformation(t.ReseauRefoulement);
    EXPECT_EQ(RechercheVentilateurs(banc->c).LigneChoisie, 0);
    EXPECT_DOUBLE_EQ(banc->resume.DebitDefavorable(), 7560);
    EXPECT_NEAR(banc->resume.PdcAffichee(), 195.32, 0.005);
    const TVerificationVentilateur v = VerifierVentilateurApresCalcul(banc->c);
    EXPECT_TRUE(v.Supprime);
    EXPECT_FALSE(t.ComposantPose);
    const QRegularExpression attendu(
        QStringLiteral("^Le ventilateur « Zumerak F400 280 1V » du conduit « VH2 » va être supprimé car il ne "
                       "correspond plus aux données de l'étude : à 7560 m3/h il donne ([0-9]+(,[0-9]+)?) Pa, ses "
                       "réseaux déduits, pour 195,32 Pa demandés\\.\nVeuillez sélectionner un autre ventilateur\\.$"));
    const QRegularExpressionMatch m = attendu.match(v.Message);
    ASSERT_TRUE(m.hasMatch()) << v.Message.toStdString();
    const double donne = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_GT(donne, 100.0);
    EXPECT_LT(donne, 195.32);
}
