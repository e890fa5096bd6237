// The wizard of a new conduit and "Valider" in each mode: the floors created,
// what reaches the conduit and the column page, refused inputs.
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FauxPageColonne.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using C = TControleInitCol;

namespace {

// Members are built in declaration order, and each of expert, options and assistant is built from
// the one declared just before it, so these lines keep that order. colonne stays null until Ouvre
// runs.
struct AssistantInitCol : ::testing::Test {
    TParametresExpert expert;
    TOptionsInitCol options{&expert};
    TAssistantInitCol assistant{options};
    // The preference file that Ouvre hands to InitAffichage lives in this temporary folder. The
    // levels and height proposed by the next wizard come from it.
    QTemporaryDir dossier;
    TBatimentTmx etude{1};
    TColonne *colonne = nullptr;

    // A new conduit n° 2 of the type, without floors, as the project page
    // adds it; the wizard opened on it up to step 1.
    void Ouvre(uint8_t type)
    {
        // Conduit n° 1 is added first so that the wizard's conduit is n° 2, matching
        // NumColonneEnCours below. The study takes ownership of both conduits, and colonne points
        // at its record through the index that Add returns.
        etude.Add(std::make_unique<TColonne>(1, type, &etude));
        colonne = etude.GetItem(etude.Add(std::make_unique<TColonne>(2, type, &etude)));
        // The wizard finds its conduit and type through these shared variables. Setting
        // NumColonneEnCours to a number the study lacks makes Valider abandon (see the test on
        // abandon).
        NumColonneEnCours = 2;
        TypeColonneEnCours = type;
        options.InitAffichage(type, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        options.DefinitTexte(C::Edit1, colonne->NomColonne);
        // The same assistant is later switched to NatureOptionsEtage or NatureOptionsConduit. Here
        // it is set to wizard mode before PrepareAssistant reads its inputs.
        assistant.Nature = NatureAssistant;
        assistant.PrepareAssistant();
        assistant.AfficherEtape();
    }
    // Steps 1 and 2 typed, then step 3 on the given product page.
    void Saisit(const QString &niveaux, int page)
    {
        // An empty string from SaisitNiveaux or Suivant means the input was accepted, so each
        // ASSERT stops the test at the first refused step.
        assistant.SaisitNom(QStringLiteral("VH Nord"));
        EXPECT_EQ(assistant.SaisitNiveaux(niveaux), QString());
        ASSERT_EQ(assistant.Suivant(), QString());
        assistant.SaisitDimension(QStringLiteral("ed_l"), QStringLiteral("600"));
        assistant.SaisitDimension(QStringLiteral("ed_h"), QStringLiteral("400"));
        ASSERT_EQ(assistant.Suivant(), QString());
        ASSERT_EQ(assistant.Etape, 3);
        // The product page is chosen on step 3, before the Suivant that moves on to step 4, where
        // Valider is allowed.
        options.ChangePage(page, true);
        ASSERT_EQ(assistant.Suivant(), QString());
        ASSERT_EQ(assistant.Etape, 4);
    }
};

} // namespace

TEST_F(AssistantInitCol, TroisNiveauxDonnentCinqLignesDansLOrdre)
{
    struct Cas {
        uint8_t type;
        int page, produit;
        uint8_t natureNiveau;
        int famille, formatTourelle, formatNiveau;
    };
    // Type 0 on the Krabel or Dujamir page gives shutter floors of family 1 or 0. Type 1 on the
    // Ouvrant page gives a roof format of 7, and product 0, 1 or 2 gives the levels format 6, 10
    // or 13. The family of -1 is never checked for these cases.
    const Cas cas[] = {
        {0, PageKrabel, 0, NatureVolet, 1, 0, 0},
        {0, PageDujamir, 0, NatureVolet, 0, 0, 0},
        {1, PageOuvrant, 0, NatureOuvrant, -1, 7, 6},
        {1, PageOuvrant, 1, NatureOuvrant, -1, 7, 10},
        {1, PageOuvrant, 2, NatureOuvrant, -1, 7, 13},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << " produit " << c.produit);
        // Each case starts from an empty study and a new fake page, so the floor lists and the
        // preference reads below count only this case's Valider.
        etude.Clear();
        TFauxPageColonne page;
        Ouvre(c.type);
        // The product is set before the steps are typed, and Valider reads it.
        options.DefinitValeur(C::cbOuvrants, c.produit);
        Saisit(QStringLiteral("3"), c.page);
        const TResultatValidation r = assistant.Valider(&etude);
        ASSERT_EQ(r.resultat, ResultatValide);
        ASSERT_EQ(colonne->Count(), 5);
        // Three levels give five floors: the roof fan floor 0, levels 1 to 3, and a closing floor
        // numbered -1 of NatureDefaut. The page records that last floor as 255.
        const int numeros[] = {0, 1, 2, 3, -1};
        const uint8_t natures[] = {NatureTourelle, c.natureNiveau, c.natureNiveau, c.natureNiveau, NatureDefaut};
        for (int i = 0; i < 5; ++i) {
            const TEtage *e = colonne->GetItem(i);
            EXPECT_EQ(e->NumEtage, numeros[i]);
            EXPECT_EQ(e->Nature, natures[i]);
            EXPECT_EQ(e->TypeEtage, c.type);
        }
        EXPECT_EQ(colonne->GetItem(0)->FormatVentil, c.formatTourelle);
        for (int i = 1; i <= 3; ++i) {
            if (c.natureNiveau == NatureOuvrant)
                EXPECT_EQ(colonne->GetItem(i)->FormatVentil, c.formatNiveau);
            else
                EXPECT_EQ(colonne->GetItem(i)->FamilleVolet, c.famille);
        }
        // Each floor from the wizard's inputs, none through the page's own.
        EXPECT_EQ(page.etagesNouveauConduit, (std::vector<int>{0, 1, 2, 3, 255}));
        // In wizard mode no floor goes through the page's copy path. Mode 4 is the case that fills
        // etagesCopies.
        EXPECT_TRUE(page.etagesCopies.empty());
        EXPECT_EQ(page.lecturesPreferences, 1);
        EXPECT_EQ(colonne->NomColonne, QStringLiteral("VH Nord"));
        EXPECT_EQ(colonne->NombreEtage, 3);
        // 600 and 400 come from ed_l and ed_h on step 2. The height stays at its proposed 2700
        // because Saisit never types ed_haut.
        EXPECT_EQ(colonne->LargeurConduit, 600u);
        EXPECT_EQ(colonne->ProfondeurConduit, 400u);
        EXPECT_EQ(colonne->HauteurSousPlafond, 2700);
    }
}

// A supply air conduit with the third conduit option needs no sizes. It moves to the Ouvrant page
// with the Krabel tab hidden, and it is given a 1500 x 1500 conduit.
TEST_F(AssistantInitCol, LesAmeneesEnFacadeDonnentUnConduitDe1500Sur1500)
{
    Ouvre(1);
    assistant.SaisitNom(QStringLiteral("VB Façade"));
    assistant.SaisitNiveaux(QStringLiteral("2"));
    assistant.Suivant();
    EXPECT_TRUE(options.Etat(C::bt_option_3).visible);
    assistant.ChoisitOptionConduit(true);
    EXPECT_TRUE(options.Etat(C::btSuivant).actif); // the sizes need not be typed
    ASSERT_EQ(assistant.Suivant(), QString());
    EXPECT_EQ(options.PageActive(), PageOuvrant);
    EXPECT_FALSE(options.OngletVisible(PageKrabel));
    EXPECT_TRUE(options.Etat(C::gbBrodimexa).visible);
    assistant.Suivant();
    ASSERT_EQ(assistant.Valider(&etude).resultat, ResultatValide);
    EXPECT_EQ(colonne->LargeurConduit, 1500u);
    EXPECT_EQ(colonne->ProfondeurConduit, 1500u);
    EXPECT_EQ(colonne->GetItem(1)->Nature, NatureOuvrant);
    // Floors keep their record's defaults when no column page is registered.
    EXPECT_EQ(colonne->GetItem(1)->Debit, 3600u);
}

// The previous wizard's levels and height are proposed again: first 3 and 2700, then 7 and 3100
// after a valid run. The width is not proposed.
TEST_F(AssistantInitCol, LeProchainAssistantProposeLesDerniersNiveauxEtHauteur)
{
    Ouvre(0);
    EXPECT_EQ(options.Edit2(), QStringLiteral("3"));
    EXPECT_EQ(options.ed_haut(), QStringLiteral("2700"));
    EXPECT_TRUE(options.ed_l().isEmpty());
    options.Saisit(C::ed_haut, QStringLiteral("3100"));
    Saisit(QStringLiteral("7"), PageKrabel);
    ASSERT_EQ(assistant.Valider(&etude).resultat, ResultatValide);
    // 9 = 7 levels plus the roof floor and the closing floor, as 3 levels gave 5.
    EXPECT_EQ(colonne->Count(), 9);
    EXPECT_EQ(colonne->HauteurSousPlafond, 3100);
    assistant.PrepareAssistant();
    EXPECT_EQ(options.Edit2(), QStringLiteral("7"));
    EXPECT_EQ(options.ed_haut(), QStringLiteral("3100"));
}

TEST_F(AssistantInitCol, NiveauxEtDimensionsRefuses)
{
    Ouvre(0);
    assistant.SaisitNom(QStringLiteral("VH2"));
    // Negative, zero, non-numeric, above 127 and decimal level counts are all refused with the
    // range in the message. The field is cleared and Suivant stays disabled. 127 is the largest
    // count accepted.
    for (const char *texte : {"-3", "0", "abc", "128", "2.5"}) {
        const QString erreur = assistant.SaisitNiveaux(QString::fromLatin1(texte));
        EXPECT_TRUE(erreur.contains(QStringLiteral("1 à 127"))) << texte;
        EXPECT_TRUE(options.Edit2().isEmpty());
        EXPECT_FALSE(options.Etat(C::btSuivant).actif);
    }
    EXPECT_EQ(assistant.SaisitNiveaux(QStringLiteral("127")), QString());
    EXPECT_TRUE(options.Etat(C::btSuivant).actif);
    ASSERT_EQ(assistant.Suivant(), QString());
    struct Cas {
        const char *haut, *l, *h, *champ;
    };
    // Each case has exactly one bad field (a width of 0, a depth of 4.5, a height of 0). The error
    // must name that field, and the wizard stays on step 2.
    const Cas cas[] = {{"2700", "0", "400", "Largeur"},
                       {"2700", "600", "4.5", "Profondeur"},
                       {"0", "600", "400", "Hauteur sous plafond"}};
    for (const Cas &c : cas) {
        options.Saisit(C::ed_haut, QString::fromLatin1(c.haut));
        assistant.SaisitDimension(QStringLiteral("ed_l"), QString::fromLatin1(c.l));
        assistant.SaisitDimension(QStringLiteral("ed_h"), QString::fromLatin1(c.h));
        const QString erreur = assistant.Suivant();
        EXPECT_TRUE(erreur.contains(QString::fromLatin1(c.champ))) << erreur.toStdString();
        EXPECT_EQ(assistant.Etape, 2);
    }
    // Valider is never reached, so no floor is created.
    EXPECT_EQ(colonne->Count(), 0);
}

TEST_F(AssistantInitCol, AbandonLaisseLeConduitIntactEtUnConduitDisparuEstSignale)
{
    // Inputs typed in the wizard only change the caption. The conduit keeps its name and floor
    // count until Valider runs.
    Ouvre(0);
    const QString nom = colonne->NomColonne;
    assistant.SaisitNom(QStringLiteral("Autre nom"));
    assistant.SaisitNiveaux(QStringLiteral("9"));
    // The two spaces before the colon are part of the expected caption.
    EXPECT_EQ(assistant.Legende(), QStringLiteral("Initialisation Conduit  : Autre nom"));
    EXPECT_EQ(colonne->NomColonne, nom);
    EXPECT_EQ(colonne->NombreEtage, 3);

    // The study holds conduits 1 and 2 only, so n° 5 is not found. Valider abandons and names that
    // number; a null study also abandons.
    NumColonneEnCours = 5;
    const TResultatValidation r = assistant.Valider(&etude);
    EXPECT_EQ(r.resultat, ResultatAbandon);
    EXPECT_TRUE(r.message.contains(QStringLiteral("n° 5")));
    EXPECT_EQ(assistant.Valider(nullptr).resultat, ResultatAbandon);
    EXPECT_EQ(colonne->Count(), 0);
}

TEST_F(AssistantInitCol, UnEtageChangeDeProduitEnMode4)
{
    // Floor index 2 is level 2, because index 0 holds the roof floor.
    Ouvre(0);
    Saisit(QStringLiteral("2"), PageKrabel);
    ASSERT_EQ(assistant.Valider(&etude).resultat, ResultatValide);
    TFauxPageColonne page;
    assistant.Nature = NatureOptionsEtage;
    NumEtageEnCours = 2;
    TEtage *etage = colonne->GetItem(2);
    struct Cas {
        int page;
        uint8_t nature, vantaux;
        int famille;
    };
    // Each page change followed by Valider rewrites that floor's nature, leaf count and family.
    // Tunnel gives Hovimat with 5 leaves and family 1; Dujamir gives Volet, 1, 0; Krabel gives
    // Volet, 1, 1.
    const Cas cas[] = {{PageTunnel, NatureHovimat, 5, 1}, {PageDujamir, NatureVolet, 1, 0}, {PageKrabel, NatureVolet, 1, 1}};
    for (const Cas &c : cas) {
        options.ChangePage(c.page, false);
        ASSERT_EQ(assistant.Valider(&etude).resultat, ResultatValide);
        EXPECT_EQ(etage->Nature, c.nature);
        EXPECT_EQ(etage->NombreVantail, c.vantaux);
        EXPECT_EQ(etage->FamilleVolet, c.famille);
    }
    options.ChangePage(PageOuvrant, false);
    options.DefinitValeur(C::cbOuvrants, 2);
    assistant.Valider(&etude);
    EXPECT_EQ(etage->Nature, NatureOuvrant);
    // Ouvrant product 2 gives format 13, as in the wizard case for product 2.
    EXPECT_EQ(etage->FormatVentil, 13);
    EXPECT_EQ(colonne->GetItem(1)->Nature, NatureVolet); // only the current floor
    // Four validations in mode 4 (three cases plus Ouvrant) each copy floor 2 once through the
    // page.
    EXPECT_EQ(page.etagesCopies, (std::vector<int>{2, 2, 2, 2}));
    // Mode 3 changes nothing here.
    assistant.Nature = NatureOptionsConduit;
    // In mode 3 Valider still reports success, but the copy count stays at 4.
    EXPECT_EQ(assistant.Valider(&etude).resultat, ResultatValide);
    EXPECT_EQ(page.etagesCopies.size(), 4u);
}

TEST(AssistantInitColCommande, LaCommandeDuProjetAppelleLAssistantEnregistre)
{
    // With no command registered, LanceAssistantConduit returns 0. A registered command's result
    // is passed back, and an empty function removes the registration again.
    EXPECT_FALSE(AssistantConduitDisponible());
    EXPECT_EQ(LanceAssistantConduit(), 0);
    DefinitCommandeAssistantConduit([] { return 1; });
    EXPECT_EQ(LanceAssistantConduit(), 1);
    DefinitCommandeAssistantConduit({});
    EXPECT_FALSE(AssistantConduitDisponible());
}
