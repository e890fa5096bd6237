// Fan search on the shipped catalogue and fan table, the choice of a fan,
// and its check after a recalculation.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Engine/ScenariosColonne.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "FanSelection/VentilateurFixtures.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;

namespace {

// The short names of the fan grid's lines, in order.
QStringList Lignes(const TBanc &banc)
{
    QStringList l;
    for (int i = 1; i <= NombreLignesVentilateurs(banc.c); ++i)
        l << banc.selection->at(i).FAbrege;
    return l;
}

// An extraction conduit of three floors with a duty near 6000 m3/h.
std::unique_ptr<TBanc> BancExtraction(PageVentilateur page)
{
    auto banc = std::make_unique<TBanc>(Colonne(3, 5000), true);
    for (TEtage *e : banc->colonne())
        e->Pdc = e->Nature == NatureVolet ? 30.0 : 0.0;
    banc->c.Reglages.Page = page;
    return banc;
}

} // namespace

TEST(ColonneVentilateurs, DuteeDeLaRechercheEtFiltresDesCaissons)
{
    struct Cas {
        bool R, EL, TA, TR;
        int taille, entrainement;
        const char *gamme;
    };
    for (const Cas cas : {Cas{true, false, false, false, 2, 2, "WistoreLAG_R_"},
                          Cas{false, true, false, false, 1, 2, "WistoreLAG_R_EL_"},
                          Cas{false, false, true, false, 1, 3, "WistoreLAG_TA_"},
                          Cas{false, false, false, true, 1, 1, "WistoreLAG_TR_"},
                          Cas{true, false, true, false, 2, 2, "WistoreLAG_R_"}}) {
        auto banc = BancExtraction(PageVentilateur::Caisson);
        TReglagesColonne &r = banc->c.Reglages;
        r.FiltreR = cas.R;
        r.FiltreEL = cas.EL;
        r.FiltreTA = cas.TA;
        r.FiltreTR = cas.TR;
        const TResultatRechercheVentilateurs res = RechercheVentilateurs(banc->c);
        EXPECT_EQ(banc->hypotheses.TailleBoitier, cas.taille);
        EXPECT_EQ(banc->hypotheses.TypeEntrainement, cas.entrainement);
        ASSERT_GT(res.NombreLignes, 0) << cas.gamme;
        for (const QString &abrege : Lignes(*banc))
            EXPECT_TRUE(abrege.startsWith(QLatin1String(cas.gamme))) << abrege.toStdString();
    }

    auto banc = BancExtraction(PageVentilateur::Tourelle);
    banc->c.Reglages.PasDeTestSurPDC = true;
    RechercheVentilateurs(banc->c);
    const THypotheses &h = banc->hypotheses;
    EXPECT_EQ(h.TypeVentilation, 1);
    EXPECT_EQ(h.ModeleExt, 4);
    EXPECT_EQ(h.Technique, 5);
    EXPECT_EQ(h.TypeMoteurDesenfumage, 1);
    EXPECT_DOUBLE_EQ(h.QExtMax, banc->resume.DebitDefavorable());
    EXPECT_DOUBLE_EQ(h.PressionExtMax, 0.0); // "Pas de test sur PDC", and put back after the search
    EXPECT_FALSE(h.TestDebitMax);
    for (const QString &abrege : Lignes(*banc))
        EXPECT_TRUE(abrege.startsWith(QLatin1String("GURBIX"))) << abrege.toStdString();

    // A supply conduit searches box fans on the supply side.
    auto soufflage = std::make_unique<TBanc>(Colonne(3, 5000, 1), true);
    soufflage->c.Reglages.Page = PageVentilateur::Caisson;
    RechercheVentilateurs(soufflage->c);
    EXPECT_EQ(soufflage->hypotheses.TypeVentilation, 2);
    EXPECT_EQ(soufflage->hypotheses.ModeleSouf, 2);
    EXPECT_DOUBLE_EQ(soufflage->hypotheses.QsoufMax, soufflage->resume.DebitColonneMaxi());
}

TEST(ColonneVentilateurs, ListeParPrixCroissantEtLignesDeLaTable)
{
    auto banc = BancExtraction(PageVentilateur::Caisson);
    banc->c.Reglages.FiltreTA = true;
    // Equal prices keep the order the exchange sort gives them: a cheaper
    // fan further down is exchanged with the first of the pair.
    TBaseZelbor &catalogue = CatalogueLivre();
    struct Prix {
        const char *abrege;
        int prix;
    };
    const Prix prix[] = {{"WistoreLAG_TA_400_4_A_1V", 3000}, {"WistoreLAG_TA_400_4_B_1V", 3000},
                         {"WistoreLAG_TA_500_4_A_1V", 1000}, {"WistoreLAG_TA_500_4_B_1V", 5000}};
    std::vector<int> avant;
    for (const Prix &p : prix) {
        TBaseVentilateur *v = catalogue.GetVentilateurByAbrege(QLatin1String(p.abrege));
        ASSERT_NE(v, nullptr);
        avant.push_back(v->Prix);
        v->Prix = p.prix;
    }
    RechercheVentilateurs(banc->c);
    for (std::size_t i = 0; i < std::size(prix); ++i)
        catalogue.GetVentilateurByAbrege(QLatin1String(prix[i].abrege))->Prix = avant[i];
    EXPECT_EQ(Lignes(*banc), (QStringList{QStringLiteral("WistoreLAG_TA_500_4_A_1V"),
                                          QStringLiteral("WistoreLAG_TA_400_4_B_1V"),
                                          QStringLiteral("WistoreLAG_TA_400_4_A_1V"),
                                          QStringLiteral("WistoreLAG_TA_500_4_B_1V")}));
    // Each line is the fan's row of the fan table with the duty values.
    const TEnr_Vent_Selec &premiere = banc->selection->at(1);
    EXPECT_EQ(banc->table->at(premiere.FIndiceTableauGeneral).FAbrege, premiere.FAbrege);
    EXPECT_GT(premiere.pres_min, banc->resume.PdcDefavorable());
    EXPECT_EQ(premiere.NoCourbeSAP, QStringLiteral("C-WTA500A"));
    EXPECT_GT(premiere.PDCRaccordement, 0.0L);
    EXPECT_EQ(banc->resultats.Count(), 4);

    // A fan of the catalogue without a row of the fan table is a result
    // without a line; the others move up.
    const int ligne = premiere.FIndiceTableauGeneral;
    banc->table->at(ligne) = TEnr_Vent_Selec{};
    RechercheVentilateurs(banc->c);
    EXPECT_EQ(Lignes(*banc).size(), 3);
    EXPECT_EQ(banc->resultats.Count(), 4);
    EXPECT_EQ(Lignes(*banc).front(), QStringLiteral("WistoreLAG_TA_400_4_A_1V"));
}

TEST(ColonneVentilateurs, PdcDesReseauxComptesUneFoisEtCentLignesAuPlus)
{
    // 120 copies of one roof fan, each with two rows of the same short name.
    auto banc = BancExtraction(PageVentilateur::Tourelle);
    TBaseZelbor copies;
    const TBaseVentilateur &modele = *CatalogueLivre().GetVentilateurByAbrege(QStringLiteral("GURBIX_630_1V"));
    const TEnr_Vent_Selec ligneModele = TableLivree().at(TrouveIndiceTableauGeneral(TableLivree(), modele.Nom));
    banc->table->Vide();
    for (int i = 0; i < 120; ++i) {
        auto v = std::make_unique<TBaseVentilateur>();
        v->Assign(&modele);
        v->CourbeSources = modele.CourbeSources;
        v->Abrege = QStringLiteral("COPIE_%1").arg(i);
        copies.Add(std::move(v));
        for (int k = 1; k <= 2 && 2 * i + k <= 240; ++k) {
            TEnr_Vent_Selec &l = banc->table->at(2 * i + k);
            l = ligneModele;
            l.FAbrege = QStringLiteral("COPIE_%1").arg(i);
        }
    }
    banc->c.Catalogue = &copies;
    RechercheVentilateurs(banc->c);
    EXPECT_EQ(banc->resultats.Count(), 120);
    EXPECT_EQ(NombreLignesVentilateurs(banc->c), 100);
    EXPECT_EQ(banc->selection->at(100).FAbrege, QStringLiteral("COPIE_99"));
    // The duty pressure the fans were validated against: the conduit's plus
    // one fan's networks, not two.
    const double reseaux = static_cast<double>(banc->table->at(1).PDCRaccordement);
    EXPECT_GT(reseaux, 0.0);
    EXPECT_DOUBLE_EQ(banc->table->at(2).PDCRaccordement, reseaux);
    const TBaseVentilateur &valide = *banc->resultats.Item(0);
    EXPECT_NEAR(valide.PointPressionUser_AQmax, banc->resume.PdcDefavorable() + reseaux, 0.5);
}

// A fan is listed only when its highest curve gives, at the duty flow, at
// least the pressure of the duty's own side (extraction or supply). The
// validation's operating range reaches a little above a curve (the band of
// a variable-speed fan lies 0.01 Pa over its upper curve), so a duty a few
// thousandths of a pascal above the curve passes the validation; such a
// fan is not listed.
TEST(ColonneVentilateurs, CourbeSousLaPressionDeLaDuteeNonListee)
{
    struct Cas {
        int typeVentilation; // 1 extraction, 2 supply
        double exces;        // Pa above the fan's curve at the duty flow
        bool liste;
    };
    for (const Cas c : {Cas{1, 0.0, true}, Cas{1, 0.005, false}, Cas{2, 0.0, true}, Cas{2, 0.005, false}}) {
        // A variable-speed fan of two curves: 600 - 1e-6 Q^2 over 300 - 1e-6 Q^2,
        // 456 Pa at 12000 m3/h on its upper curve.
        const auto ventilateur = [&c] {
            auto v = VentilateurFixtures::tourelle1V();
            v->SFMethodeDeCalcul = kZV;
            v->ModeleBoitier = c.typeVentilation == 1 ? 4 : 2;
            v->IsSoufflage = true;
            v->Countries[0].CanDesenfumageSoufflage = true;
            v->Courbes.push_back(VentilateurFixtures::courbeParabole(1000, 24000, 300, 1e-6, 400, 0.05));
            v->UpdateCourbes();
            return v;
        };
        const std::string nom = (c.typeVentilation == 1 ? "extraction " : "soufflage ") + std::to_string(c.exces);
        auto banc = std::make_unique<TBanc>(Colonne(2, 5000, static_cast<uint8_t>(c.typeVentilation - 1)));
        TBaseZelbor catalogue;
        catalogue.Add(ventilateur());
        banc->c.Catalogue = &catalogue;
        const double P = 456 + c.exces;
        InitialiserHypothesesVentilateur(banc->hypotheses, banc->c.Reglages, c.typeVentilation,
                                         c.typeVentilation == 1 ? 4 : 2, 1, P, 12000, P, 12000);
        // The fan passes the validation on that duty, on the curve or just above it.
        THypotheses h = banc->hypotheses;
        int niveau = 0;
        auto seul = ventilateur();
        ASSERT_TRUE(TBaseZelbor::GetValidationVentilo(*seul, h, niveau)) << nom;
        EXPECT_NEAR(seul->PointPressionSurCourbeGv_AQmax, 456, 1e-9) << nom;

        RechercheVentilateur(banc->c, banc->tourelle());
        EXPECT_EQ(banc->resultats.Count(), c.liste ? 1 : 0) << nom;
    }
}

TEST(ColonneVentilateurs, SansPdcAucunVentilateur)
{
    auto banc = std::make_unique<TBanc>(Colonne(2, 5000), true);
    for (TEtage *e : banc->colonne()) {
        e->ComposantPose = false;
        e->HauteurSousPlafond = 0;
    }
    banc->c.Reglages.PdcTourelle = 0;
    banc->selection->at(1).FAbrege = QStringLiteral("ANCIEN");
    banc->selection->at(1).FIndiceTableauGeneral = 3;
    const TResultatRechercheVentilateurs r = RechercheVentilateurs(banc->c);
    EXPECT_TRUE(r.Effectuee);
    EXPECT_EQ(r.NombreLignes, 0);
    EXPECT_EQ(NombreLignesVentilateurs(banc->c), 0);
    EXPECT_EQ(banc->resultats.Count(), 0);
}

TEST(ColonneVentilateurs, ChoixRetrouveParLaLigneDeLaTableEtDebitsCalcules)
{
    auto banc = BancExtraction(PageVentilateur::Tourelle);
    TResultatRechercheVentilateurs r = RechercheVentilateurs(banc->c);
    ASSERT_GE(r.NombreLignes, 2);
    EXPECT_EQ(r.LigneChoisie, 0);
    // A fan of the other page cannot be stored on the roof-fan page.
    banc->c.Reglages.Page = PageVentilateur::Caisson;
    EXPECT_FALSE(ChoixVentilateur(banc->c, 2).Enregistre);
    EXPECT_FALSE(banc->tourelle().ComposantPose);
    banc->c.Reglages.Page = PageVentilateur::Tourelle;
    RechercheVentilateurs(banc->c);
    const TEnr_Vent_Selec deuxieme = banc->selection->at(2);
    const TResultatChoix choix = ChoixVentilateur(banc->c, 2, QStringLiteral("CODE-CARAC"));
    ASSERT_TRUE(choix.Enregistre);
    TEtage &t = banc->tourelle();
    EXPECT_TRUE(t.ComposantPose);
    EXPECT_EQ(t.FormatVentil, 0);
    EXPECT_EQ(t.CodeArticle, QStringLiteral("CODE-CARAC"));
    EXPECT_EQ(t.IndiceTableauGeneral, deuxieme.FIndiceTableauGeneral);
    EXPECT_EQ(t.abrege, deuxieme.FAbrege);
    EXPECT_EQ(t.Libelle(), deuxieme.FDesignation);
    EXPECT_EQ(choix.Recherche.LigneChoisie, 2);
    EXPECT_EQ(banc->choisi.FAbrege, deuxieme.FAbrege);
    EXPECT_TRUE(choix.Debits.Calcule);
    for (int n = 1; n <= 3; ++n)
        EXPECT_GT(banc->etage(n).DebitOptimise, 0u) << n;

    // Found again by its fan-table row, whatever its label says.
    t.SetLibelle(banc->selection->at(1).FDesignation);
    banc->choisi = TEnr_Vent_Selec{};
    r = RechercheVentilateurs(banc->c);
    EXPECT_EQ(r.LigneChoisie, 2);
    EXPECT_EQ(banc->choisi.FAbrege, deuxieme.FAbrege);
    EXPECT_EQ(banc->c.VentilateurEnCours->Abrege, deuxieme.FAbrege);
}

// A fan line the fan row cannot take (a roof fan double-clicked while the
// box-fan page is the one shown) is a choice refused: the fan already chosen
// stays, and so do the floors' real flows computed with it, as a new program
// opening the study would compute them.
TEST(ColonneVentilateurs, ChoixRefuseGardeLeVentilateurEtSesDebitsReels)
{
    auto banc = BancExtraction(PageVentilateur::Tourelle);
    RechercheVentilateurs(banc->c);
    ASSERT_TRUE(ChoixVentilateur(banc->c, 2).Enregistre);
    const auto debitsReels = [&banc] {
        std::vector<double> d;
        for (const TEtage *e : banc->colonne())
            d.insert(d.end(), {double(e->DebitOptimise), double(e->DebitOptimisePetiteVitesse), e->DebitDeFuite,
                               e->DebitDeFuitePetiteVitesse});
        return d;
    };
    const std::vector<double> avant = debitsReels();
    for (int n = 1; n <= 3; ++n)
        ASSERT_GT(banc->etage(n).DebitOptimise, 0u) << n;
    const QString ventilateur = banc->tourelle().Libelle();

    banc->c.Reglages.Page = PageVentilateur::Caisson;
    EXPECT_FALSE(ChoixVentilateur(banc->c, 1).Enregistre);
    EXPECT_TRUE(banc->tourelle().ComposantPose);
    EXPECT_EQ(banc->tourelle().Libelle(), ventilateur);
    EXPECT_EQ(debitsReels(), avant);
}

TEST(ColonneVentilateurs, ChoixDUnCaissonRaccordeSesReseaux)
{
    auto banc = BancExtraction(PageVentilateur::Caisson);
    banc->c.Reglages.FiltreTA = true;
    banc->c.Reglages.IndiceAspiration = 1;
    RechercheVentilateurs(banc->c);
    ASSERT_GE(NombreLignesVentilateurs(banc->c), 1);
    const TEnr_Vent_Selec ligne = banc->selection->at(1);
    ASSERT_TRUE(ChoixVentilateur(banc->c, 1).Enregistre);
    const TEtage &t = banc->tourelle();
    EXPECT_EQ(t.FormatVentil, 16);
    EXPECT_EQ(t.ReseauRaccordement.Depart.Diametre, ligne.DiametreEntree);
    EXPECT_EQ(t.ReseauRaccordement.Arrivee.Largeur, static_cast<uint32_t>(ligne.L_Aspi));
    EXPECT_EQ(t.ReseauRaccordement.Depart.Famille, 1);
    EXPECT_EQ(t.ReseauRefoulement.Depart.Hauteur, ligne.DiametreSortie);
    EXPECT_DOUBLE_EQ(t.SurfaceSortie, ligne.SurfaceSortie);
    EXPECT_EQ(t.wistorelagTATR_noCourbeSAP, ligne.NoCourbeSAP);
    EXPECT_FALSE(t.CodeArticle.isEmpty());

    // The fan inlet and networks count in the path's need; a study saved
    // without the fan's table row finds it by the fan's short name.
    const int32_t avecLigne = CalculerPdcScenarioAuDebit(banc->c, 1, false, 5000);
    TEtage &fan = banc->tourelle();
    fan.IndiceTableauGeneral = -1;
    EXPECT_EQ(CalculerPdcScenarioAuDebit(banc->c, 1, false, 5000), avecLigne);
    fan.abrege.clear();
    EXPECT_LT(CalculerPdcScenarioAuDebit(banc->c, 1, false, 5000), avecLigne);
}

TEST(ColonneVentilateurs, VerificationApresCalculAuxBornes)
{
    auto banc = std::make_unique<TBanc>(Colonne(1, 1000));
    TEtage &t = banc->tourelle();
    t.ComposantPose = true;
    t.FormatVentil = 0;
    TEnr_Vent_Selec &G = banc->choisi;
    struct Cas {
        double debit;
        double pdc;       // worst scenario
        bool sansTest;    // "Pas de test sur PDC"
        bool garde;
        const char *raison; // why a fan left, as the message says it
    };
    for (const Cas cas : {Cas{999, 100, false, false, "son débit de sélection, 999 m3/h, sort de sa courbe, de 1000 à 5000 m3/h"},
                          Cas{1000, 100, false, true, ""}, Cas{5000, 100, false, true, ""},
                          Cas{5001, 100, false, false, "son débit de sélection, 5001 m3/h, sort de sa courbe, de 1000 à 5000 m3/h"},
                          Cas{3000, 400, false, true, ""},
                          Cas{3000, 400.01, false, false, "à 3000 m3/h il donne 400 Pa, ses réseaux déduits, pour 400,01 Pa demandés"},
                          Cas{3000, 9000, true, true, ""}}) {
        G = TEnr_Vent_Selec{};
        G.FDesignation = QStringLiteral("Gurbix 450 1V");
        G.deb_min = 1000;
        G.deb_max = 5000;
        G.a0 = 500; // flat curve: 500 Pa at any flow
        G.PDCRaccordement = 100;
        t.ComposantPose = true;
        t.CBPasDeTestSurPDC = cas.sansTest;
        banc->resume.EffaceRecapScenarios();
        banc->resume.AjouteLigneRecapScenario(1, 1, cas.pdc, cas.debit, cas.debit);
        banc->resume.DetermineScenarioDefavorise(0, 1);
        const TVerificationVentilateur v = VerifierVentilateurApresCalcul(banc->c);
        EXPECT_EQ(v.Supprime, !cas.garde) << cas.debit << " " << cas.pdc;
        EXPECT_EQ(t.ComposantPose, cas.garde) << cas.debit << " " << cas.pdc;
        EXPECT_EQ(t.Debit, static_cast<uint32_t>(cas.debit));
        if (cas.garde) {
            EXPECT_DOUBLE_EQ(t.Pdc, 500.0);
        } else {
            // One message naming the fan, the conduit and why.
            EXPECT_EQ(v.Message, QStringLiteral("Le ventilateur « Gurbix 450 1V » du conduit « %1 » va être supprimé "
                                                "car il ne correspond plus aux données de l'étude : %2.\nVeuillez "
                                                "sélectionner un autre ventilateur.")
                                     .arg(banc->colonne().NomColonne, QString::fromUtf8(cas.raison)));
            EXPECT_EQ(G.FIndiceTableauGeneral, -1);
        }
    }
}

// The summary and its duty point are shared by every conduit the page
// shows. A conduit whose scenarios give no pressure drop (here every branch
// fails: floor 1 is missing under floor 2) has no duty point of its own; the
// duty left by the conduit computed before (3000 m3/h, 100 Pa) must not
// reach it, or the fan check would keep its fan on that duty and store
// another conduit's flow into its fan row. What the check does is what it
// does on the same conduit with a summary never used before.
TEST(ColonneVentilateurs, SansScenarioCalculeAucunPointDUnAutreConduit)
{
    const auto verifie = [](bool resumeDejaServi) {
        auto colonne = Colonne(2, 1000);
        colonne->Delete(1); // floor 1
        auto banc = std::make_unique<TBanc>(std::move(colonne));
        TEtage &t = banc->tourelle();
        t.ComposantPose = true;
        t.FormatVentil = 0;
        t.Debit = 1200;
        TEnr_Vent_Selec &G = banc->choisi;
        G.FDesignation = QStringLiteral("Gurbix 450 1V");
        G.deb_min = 1000;
        G.deb_max = 5000;
        G.a0 = 500;
        if (resumeDejaServi) {
            banc->resume.AjouteLigneRecapScenario(1, 1, 100, 3000, 3000);
            banc->resume.DetermineScenarioDefavorise(0, 1);
        }
        const TResultatScenarios r = CalculScenarios(banc->c);
        EXPECT_EQ(r.ScenarioDefavorise, 0);
        EXPECT_EQ(banc->resume.DebitDefavorable(), 0.0);
        EXPECT_EQ(banc->resume.PdcDefavorable(), 0.0);
        EXPECT_EQ(banc->resume.DebitColonneMaxi(), 0.0);
        (void)VerifierVentilateurApresCalcul(banc->c);
        return std::pair{t.ComposantPose, t.Debit};
    };
    const auto neuf = verifie(false);
    const auto apresUnAutre = verifie(true);
    EXPECT_EQ(apresUnAutre, neuf);
    EXPECT_NE(apresUnAutre.second, 3000u);
}

TEST(ColonneVentilateurs, VerificationAvecRefoulement)
{
    // The fan kept after a recalculation stores its pressure at the duty
    // flow: with the discharge ducted, a box fan's curve less its free-outlet
    // dynamic pressure d plus its ducted-outlet one e; a Wistorelag TA/TR
    // gains its outlet flange term (Va^2 - Vb^2) x 0.6 instead; a roof fan
    // has no discharge.
    auto banc = std::make_unique<TBanc>(Colonne(1, 3000));
    TEtage &t = banc->tourelle();
    struct Cas {
        uint8_t format;
        bool refoulement;
        double pdc;
    };
    // At 3000 m3/h: Va = 4.1667 and Vb = 2.0833 m/s through 0.2 and 0.4 m2.
    for (const Cas cas : {Cas{14, true, 480}, Cas{14, false, 500}, Cas{16, true, 508}, Cas{16, false, 500},
                          Cas{0, true, 500}}) {
        TEnr_Vent_Selec &G = banc->choisi;
        G = TEnr_Vent_Selec{};
        G.deb_min = 1000;
        G.deb_max = 5000;
        G.a0 = 500;
        G.d0 = 30;
        G.e0 = 10;
        G.DiametreEntree = 400;
        t.ComposantPose = true;
        t.FormatVentil = cas.format;
        t.CBRefoulement = cas.refoulement;
        t.SurfaceSortie = 0.2;
        t.SurfaceSortieAvecBride = 0.4;
        banc->resume.EffaceRecapScenarios();
        banc->resume.AjouteLigneRecapScenario(1, 1, 100, 3000, 3000);
        banc->resume.DetermineScenarioDefavorise(0, 1);
        const TVerificationVentilateur v = VerifierVentilateurApresCalcul(banc->c);
        ASSERT_FALSE(v.Supprime) << int(cas.format) << " " << cas.refoulement;
        EXPECT_DOUBLE_EQ(t.Pdc, cas.pdc) << int(cas.format) << " " << cas.refoulement;
    }
}

// A fan the search no longer lists (a recalculation changed the duty or its
// networks) is still the fan the row holds: the check reads its own row of
// the fan table, so that the decision and the reason given are those of its
// real curve, never of an empty line. A fan row whose fan has no row in the
// table cannot be checked, and says so. The networks' pressure drop it
// deducts is that of the fan row as it stands at the duty (here none: no
// network, no inlet), never the one an earlier search, of another duty or
// another conduit, left in the shared table's row.
TEST(ColonneVentilateurs, VerificationDuVentilateurNonListe)
{
    auto banc = std::make_unique<TBanc>(Colonne(1, 1000));
    TEtage &t = banc->tourelle();
    TEnr_Vent_Selec &ligne = banc->table->at(7);
    ligne.FAbrege = QStringLiteral("GX450");
    ligne.FDesignation = QStringLiteral("Gurbix 450 1V");
    ligne.deb_min = 1000;
    ligne.deb_max = 5000;
    ligne.a0 = 500; // flat curve: 500 Pa at any flow
    ligne.PDCRaccordement = 100; // left by an earlier search
    struct Cas {
        int indiceTable; // the fan row's row of the fan table (-1 none)
        double debit, pdc;
        bool garde;
        const char *raison;
    };
    for (const Cas cas : {Cas{7, 999, 100, false, "son débit de sélection, 999 m3/h, sort de sa courbe, de 1000 à 5000 m3/h"},
                          Cas{7, 1000, 100, true, ""}, Cas{7, 5000, 500, true, ""},
                          Cas{7, 5001, 100, false, "son débit de sélection, 5001 m3/h, sort de sa courbe, de 1000 à 5000 m3/h"},
                          Cas{7, 3000, 500.01, false, "à 3000 m3/h il donne 500 Pa, ses réseaux déduits, pour 500,01 Pa demandés"},
                          Cas{-1, 3000, 100, false, "il ne figure pas dans la table des ventilateurs du logiciel"}}) {
        SCOPED_TRACE(testing::Message() << cas.indiceTable << " " << cas.debit << " " << cas.pdc);
        // As a search that did not find the fan again leaves the chosen fan.
        banc->choisi = TEnr_Vent_Selec{};
        banc->choisi.FIndiceTableauGeneral = -1;
        t.ComposantPose = true;
        t.FormatVentil = 0;
        t.IndiceTableauGeneral = cas.indiceTable;
        t.abrege.clear();
        t.SetLibelle(QStringLiteral("Gurbix 450 1V"));
        banc->resume.EffaceRecapScenarios();
        banc->resume.AjouteLigneRecapScenario(1, 1, cas.pdc, cas.debit, cas.debit);
        banc->resume.DetermineScenarioDefavorise(0, 1);
        const TVerificationVentilateur v = VerifierVentilateurApresCalcul(banc->c);
        EXPECT_EQ(v.Supprime, !cas.garde);
        EXPECT_EQ(t.ComposantPose, cas.garde);
        if (cas.garde) {
            EXPECT_DOUBLE_EQ(t.Pdc, 500.0);
            EXPECT_TRUE(v.Message.isEmpty());
        } else {
            EXPECT_EQ(v.Message, QStringLiteral("Le ventilateur « Gurbix 450 1V » du conduit « %1 » va être supprimé "
                                                "car il ne correspond plus aux données de l'étude : %2.\nVeuillez "
                                                "sélectionner un autre ventilateur.")
                                     .arg(banc->colonne().NomColonne, QString::fromUtf8(cas.raison)));
        }
    }
}
