// The column page's decisions without a screen, on every conduit of the two
// sample studies: looking at floors changes nothing, the real flows and the
// fire scenarios' extra pressure drop (the fan row's own) do not depend on
// the floor selected, leaving without a fan clears the flows, the page's
// flow reaches the searches, the two-speed boxes follow each other, the
// conduit options change the conduit only when validated and the fan
// networks open on the fan's sizes.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/ControleurPageColonne.h"
#include "ColumnDesign/Engine/EditionEtages.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/ReglagesPage.h"
#include "ColumnDesign/Engine/RenduEtage.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "common/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace ColonneFixtures;
using C = TControleColonne;
using IC = TControleInitCol;

namespace {

const QString kVersion = QStringLiteral("9.9.9.9");

int NombreConduits(const QString &fichier) { return ExempleLivre(fichier)->Count(); }

// The list index of the sample's conduit of that name, -1 when none.
int IndiceConduit(const QString &fichier, const char *nom)
{
    const std::unique_ptr<TBatimentTmx> etude = ExempleLivre(fichier);
    for (int i = 0; i < etude->Count(); ++i)
        if (etude->GetItem(i)->NomColonne == QLatin1String(nom))
            return i;
    return -1;
}

// A conduit of a sample on the page: its own inputs, dialog and lists.
// Without `optionsDonnees` the environment gives no set-up options, as the
// program's does: the controller then works on its own (Saisies()).
struct TBancPage {
    TBancPage(const QString &fichier, int indice, bool optionsDonnees = true)
        : banc(ExempleLivre(fichier), indice, true), options(&expert), avecOptions(optionsDonnees)
    {
        const TColonne &col = banc.colonne();
        page.DefinitTexte(C::ed_dimX, QString::number(col.LargeurConduit));
        page.DefinitTexte(C::Ed_dimY, QString::number(col.ProfondeurConduit));
    }
    TEnvironnementPageColonne environnement()
    {
        TEnvironnementPageColonne e;
        e.Liaison.Colonne = &banc.colonne();
        e.Liaison.InitCol = avecOptions ? &options : nullptr;
        e.Liaison.Page = &page;
        e.Liaison.Expert = &expert;
        e.Liaison.DefEtage = &definition;
        e.Recherche.Colonne = &banc.colonne();
        e.Recherche.InitCol = avecOptions ? &options : nullptr;
        e.Recherche.Expert = &expert;
        e.Recherche.Volets = &banc.volets;
        e.Recherche.Grilles = &banc.grilles;
        e.Recherche.DossierDonnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
        e.Recherche.Listes = &listes;
        e.Calcul = &banc.c;
        return e;
    }
    QByteArray etude() const { return EcritEtude(*banc.etude, kVersion, false); }
    std::vector<int> etages()
    {
        std::vector<int> n;
        for (const TEtage *e : banc.colonne())
            if (e->Nature != NatureDefaut)
                n.push_back(e->NumEtage);
        return n;
    }
    void parcourt()
    {
        for (int n : etages())
            selectionne(n);
    }
    // Selecting floor n as the page does: the floor shown, then its
    // searches (the fan search on the fan row).
    void selectionne(int n)
    {
        const TPlanSelection &plan = controleur.SelectionneEtage(n);
        if (plan.RechercheVolets)
            controleur.RechercheVolets(plan.OngletActif);
        if (plan.RechercheVentilateurs)
            controleur.RechercheVentilateurs(PageDuVentilateur(banc.colonne()));
    }

    TBanc banc;
    TParametresExpert expert;
    TOptionsInitCol options;
    bool avecOptions = true;
    TControlesColonne page;
    TDefinitionEtage definition;
    TListesResultatsVolets listes;
    TControleurPageColonne controleur{[this] { return environnement(); }};
};

struct TDebits {
    std::vector<int64_t> valeurs;
    bool operator==(const TDebits &) const = default;
};

TDebits Debits(const TColonne &colonne)
{
    TDebits d;
    for (const TEtage *e : colonne)
        d.valeurs.insert(d.valeurs.end(), {static_cast<int64_t>(e->DebitOptimise), static_cast<int64_t>(e->DebitOptimisePetiteVitesse),
                                           static_cast<int64_t>(e->DebitDeFuite * 100), static_cast<int64_t>(e->ErreurDebitOptimise)});
    return d;
}

const char *const kExemples[] = {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"};

// Each conduit of both samples whose fan row holds a fan shown on a fan page,
// on a bench of its own, named for the messages; the number of conduits.
int PourChaqueConduitAvecVentilateur(const std::function<void(TBancPage &, const std::string &)> &essai)
{
    int conduits = 0;
    for (const char *fichier : kExemples)
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i);
            if (PageDuVentilateur(b.banc.colonne()) == PageVentilateur::Autre || !b.banc.tourelle().ComposantPose)
                continue;
            ++conduits;
            essai(b, std::string(fichier) + " " + b.banc.colonne().NomColonne.toStdString());
        }
    return conduits;
}

} // namespace

// The fan page a fan row is designed on, by conduit type and fan format:
// roof fans (Gurbix 0, Mafru 12) on the roof-fan page of an extraction
// conduit, roof outlets on neither fan page, every box fan on the box-fan
// page; an empty fan row opens the roof-fan page of an extraction conduit
// and the outlet page of a supply conduit.
TEST(PageControleur, PageDuVentilateurParFormat)
{
    using P = PageVentilateur;
    struct Cas {
        uint8_t type;       // 0 extraction, 1 supply
        int format;         // -1: no fan placed; -2: no fan row at all
        P page;
    };
    const Cas cas[] = {
        {0, 0, P::Tourelle},  {0, 12, P::Tourelle}, {0, 1, P::Autre},     {0, 2, P::Autre},
        {0, 3, P::Autre},     {0, 4, P::Caisson},   {0, 11, P::Caisson},  {0, 13, P::Caisson},
        {0, 14, P::Caisson},  {0, 15, P::Caisson},  {0, 16, P::Caisson},  {0, 17, P::Caisson},
        {0, -1, P::Tourelle}, {0, -2, P::Tourelle},
        {1, 0, P::Caisson},   {1, 12, P::Caisson},  {1, 1, P::Autre},     {1, 2, P::Autre},
        {1, 3, P::Autre},     {1, 7, P::Caisson},   {1, 8, P::Caisson},   {1, 9, P::Caisson},
        {1, 14, P::Caisson},  {1, 17, P::Caisson},  {1, -1, P::Autre},    {1, -2, P::Autre},
    };
    for (const Cas &c : cas) {
        auto colonne = Colonne(2, 3000, c.type);
        TEtage &tourelle = *colonne->GetItem(0);
        tourelle.ComposantPose = c.format >= 0;
        tourelle.FormatVentil = static_cast<uint8_t>(std::max(0, c.format));
        if (c.format == -2)
            colonne->Delete(0);
        EXPECT_EQ(PageDuVentilateur(*colonne), c.page) << "type " << int(c.type) << " format " << c.format;
    }
}

// Selecting every floor of every conduit, with the searches that follow,
// never reads the page back into a floor: the samples, whose stored designs
// are what the searches give, come out byte for byte as they were read.
TEST(PageControleur, SelectionnerLesEtagesNeChangeRien)
{
    for (const char *fichier : kExemples) {
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i);
            const QByteArray avant = b.etude();
            b.parcourt();
            b.parcourt();
            EXPECT_TRUE(b.etude() == avant) << fichier << " " << b.banc.colonne().NomColonne.toStdString();
        }
    }
}

// A search whose list no longer holds a floor's size never takes its shutter
// away: the floor keeps its product and size, flagged as changed, and the
// page is asked to tell the user once, not on every later search. "Débit au
// volet" run before (it rebuilds the page) leaves the page able to tell.
TEST(PageControleur, TailleNonProposeeGardeLeVoletEtLeSignaleUneFois)
{
    int signales = 0;
    for (int i = 0; i < NombreConduits(QStringLiteral("Residence_Les_Tilleuls.etx")); ++i) {
        TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), i);
        (void)b.controleur.DebitsAuxVolets();
        // A flow no size of any range can pass: every list comes back empty.
        for (TEtage *e : b.banc.colonne())
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && e->ComposantPose)
                e->Debit = 400000;
        for (int clic : b.etages()) {
            const TPlanSelection plan = b.controleur.SelectionneEtage(clic);
            if (!plan.RechercheVolets)
                continue;
            // The floor selected (a facade conduit's fan row selects floor 1).
            const int n = b.controleur.Etat().NumEtageEnCours;
            struct {
                bool ComposantPose;
                QString CodeArticle;
                long DimensionX, DimensionY;
                int AutoChange;
            } const avant{b.banc.etage(n).ComposantPose, QString(b.banc.etage(n).CodeArticle),
                          static_cast<long>(b.banc.etage(n).DimensionX), static_cast<long>(b.banc.etage(n).DimensionY),
                          static_cast<int>(b.banc.etage(n).AutoChange)};
            const TReselection r = b.controleur.RechercheVolets(plan.OngletActif);
            if (!r.Desinstalle)
                continue;
            const TEtage &apres = b.banc.etage(n);
            const std::string ou = b.banc.colonne().NomColonne.toStdString() + " floor " + std::to_string(n);
            EXPECT_EQ(apres.ComposantPose, avant.ComposantPose) << ou;
            EXPECT_EQ(QString(apres.CodeArticle), avant.CodeArticle) << ou;
            EXPECT_EQ(static_cast<long>(apres.DimensionX), avant.DimensionX) << ou;
            EXPECT_EQ(static_cast<long>(apres.DimensionY), avant.DimensionY) << ou;
            EXPECT_NE(apres.AutoChange, 0) << ou;
            EXPECT_EQ(r.Signale, avant.AutoChange == 0) << ou;
            signales += r.Signale ? 1 : 0;
            EXPECT_FALSE(b.controleur.RechercheVolets(plan.OngletActif).Signale) << ou;
        }
    }
    EXPECT_GT(signales, 0);
}

// The mark of a size no longer offered goes with its cause: the floor's own
// flow typed back, the search offers its size again and the floor shows no
// warning. A floor whose size the program itself changed (an option dialog
// placing the first size offered) keeps its mark until the user chooses,
// whatever the search offers.
TEST(PageControleur, TailleDeNouveauProposeeOteLAvertissement)
{
    int retablis = 0;
    for (const char *fichier : kExemples)
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i);
            for (int clic : b.etages()) {
                TPlanSelection plan = b.controleur.SelectionneEtage(clic);
                const int n = b.controleur.Etat().NumEtageEnCours;
                if (!plan.RechercheVolets || n <= 0 || !b.banc.etage(n).ComposantPose)
                    continue;
                TEtage &etage = b.banc.etage(n);
                const std::string ou = std::string(fichier) + " " + b.banc.colonne().NomColonne.toStdString()
                                       + " floor " + std::to_string(n);
                // The floor as stored: its size is offered, nothing marked.
                TReselection r = b.controleur.RechercheVolets(plan.OngletActif);
                ASSERT_FALSE(r.Desinstalle) << ou;
                ASSERT_EQ(etage.AutoChange, 0) << ou;
                const uint32_t debit = etage.Debit;
                const uint32_t dimX = etage.DimensionX, dimY = etage.DimensionY;

                // A flow no size passes: the size kept, marked.
                etage.Debit = 400000;
                plan = b.controleur.SelectionneEtage(n);
                r = b.controleur.RechercheVolets(plan.OngletActif);
                if (!r.Desinstalle)
                    continue;
                ASSERT_NE(etage.AutoChange, 0) << ou;

                // Its own flow back: offered again, the mark gone.
                etage.Debit = debit;
                plan = b.controleur.SelectionneEtage(n);
                r = b.controleur.RechercheVolets(plan.OngletActif);
                EXPECT_FALSE(r.Desinstalle) << ou;
                EXPECT_EQ(etage.AutoChange, 0) << ou;
                EXPECT_EQ(etage.DimensionX, dimX) << ou;
                EXPECT_EQ(etage.DimensionY, dimY) << ou;
                const TRenduEtage rendu = ComposeRenduEtage(b.banc.colonne(), etage, 0, 0);
                EXPECT_TRUE(rendu.Dessine) << ou;
                EXPECT_FALSE(rendu.Avertissement) << ou;
                retablis += etage.AutoChange == 0 ? 1 : 0;

                // Changed by the program, then searched: still marked.
                etage.AutoChange = 1;
                plan = b.controleur.SelectionneEtage(n);
                r = b.controleur.RechercheVolets(plan.OngletActif);
                EXPECT_FALSE(r.Desinstalle) << ou;
                EXPECT_EQ(etage.AutoChange, 1) << ou;
                etage.AutoChange = 0;
            }
        }
    EXPECT_GT(retablis, 0);
}

// A Dujamir floor without grille (255, as the shutter mode stores it) is
// shown with its "Sans Grille" choice ticked; a size chosen for it keeps it
// without grille.
// The fan row stays on the fan page the user turned to when its plan offers
// it; a page it does not offer, or a floor's row, keeps the plan's own.
// Tilleuls VH2's fan row holds a Mafru box fan: its own page is « Caisson ».
TEST(PageControleur, LaTourelleGardeLaPageDuVentilateurChoisieParLUtilisateur)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 1);
    ASSERT_EQ(b.banc.colonne().NomColonne, QStringLiteral("VH2"));
    const int tourelle = static_cast<int>(TOngletProduit::Tourelle);
    const int caisson = static_cast<int>(TOngletProduit::Caisson);
    const int souche = static_cast<int>(TOngletProduit::Souche);
    const struct {
        int etage;
        int garde;
        int attendu;   // -1: the plan's own page
    } cas[] = {
        {0, tourelle, tourelle}, {0, caisson, caisson}, {0, souche, caisson}, {0, -1, caisson},
        {0, kNombreOngletsProduit, caisson}, {1, tourelle, -1},
    };
    for (const auto &c : cas) {
        const int propre = b.controleur.SelectionneEtage(c.etage).OngletActif;
        if (c.etage == 0) {
            ASSERT_EQ(propre, caisson);
        }
        EXPECT_EQ(b.controleur.GardeOngletTourelle(c.garde).OngletActif, c.attendu < 0 ? propre : c.attendu)
            << "floor " << c.etage << ", page " << c.garde;
    }
}

TEST(PageControleur, DujamirSansGrilleGardeSaGrilleQuandUneTailleEstChoisie)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    int n = 0;
    for (const TEtage *e : b.banc.colonne())
        if (e->Nature == NatureVolet && e->ComposantPose && e->FamilleVolet == 0 && e->Grille == 255)
            n = e->NumEtage;
    ASSERT_GT(n, 0);
    const TPlanSelection &plan = b.controleur.SelectionneEtage(n);
    ASSERT_EQ(plan.OngletActif, static_cast<int>(TOngletProduit::Duja1V));
    EXPECT_EQ(b.options.TexteListe(IC::rb_grille), QStringLiteral("Sans Grille"));
    const TReselection r = b.controleur.RechercheVolets(plan.OngletActif);
    EXPECT_TRUE(b.controleur.ChoisitTaille(TGrilleColonne::Standard1V, r.Ligne).Stocke);
    EXPECT_EQ(b.banc.etage(n).Grille, 255);
}

// "Débit au volet" gives the same real flows whichever floor is selected, and
// leaving the page computes them the same way.
TEST(PageControleur, DebitsReelsIndependantsDeLEtageSelectionne)
{
    const int conduits = PourChaqueConduitAvecVentilateur([](TBancPage &b, const std::string &nom) {
        b.parcourt();
        b.selectionne(0);
        (void)b.controleur.DebitsAuxVolets();
        const TDebits reference = Debits(b.banc.colonne());
        for (int n : b.etages()) {
            b.selectionne(n);
            const int selectionne = b.controleur.Etat().NumEtageEnCours;
            (void)b.controleur.DebitsAuxVolets();
            EXPECT_TRUE(Debits(b.banc.colonne()) == reference) << nom << " floor " << n;
            EXPECT_EQ(b.controleur.Etat().NumEtageEnCours, selectionne) << nom;
        }
        b.selectionne(b.etages().back());
        (void)b.controleur.Quitte();
        EXPECT_TRUE(Debits(b.banc.colonne()) == reference) << nom << " leaving";
    });
    EXPECT_GE(conduits, 2);
}

// The fire scenarios of an extraction conduit add the fan row's stored extra
// pressure drop to each branch; the fan pages' "Pdc supp" field shows that
// value only once the fan row was shown, and with a floor selected it may
// still hold the pages' default. The worst scenario, and so the summary's
// "Pdc total", is therefore the same whatever the field holds, and moves by
// exactly the change of the stored value (the worst branch stays the worst
// when every scenario takes the same addition), to the hundredth the summary
// keeps. Field 80 (the fan pages' default) against a stored 76, on a box fan
// and a roof fan read through their fan pages, and on the page a floor shows.
TEST(PageControleur, PdcSuppDesScenariosEstCelleDeLaTourelle)
{
    struct Cas {
        const char *fichier;
        const char *conduit;
        PageVentilateur page;   // the page the settings are read for
        TControleColonne champ; // the field that page reads
        const char *vue;
    };
    const Cas cas[] = {
        {"Residence_Les_Tilleuls.etx", "VH1", PageVentilateur::Caisson, C::edPDCSuppCaisson, "box fan"},
        {"Centre_Affaires_Le_Belvedere.etx", "VH1", PageVentilateur::Tourelle, C::ed_P_tourelle, "roof fan"},
        {"Residence_Les_Tilleuls.etx", "VH1", PageVentilateur::Autre, C::ed_P_tourelle, "floor's page"},
    };
    constexpr int kChamp = 80, kStocke = 76;
    struct Pire {
        double pdc = 0.0;
        QString texte;
        int scenario = 0;
    };
    for (const Cas &c : cas) {
        const QString fichier = QString::fromLatin1(c.fichier);
        const int indice = IndiceConduit(fichier, c.conduit);
        ASSERT_GE(indice, 0) << c.conduit;
        const std::string ou = std::string(c.fichier) + " " + c.conduit + " " + c.vue;
        // The worst scenario computed as the page computes it, a floor
        // selected, the fan row storing `stocke` and the field holding `champ`.
        const auto pire = [&](int champ, int stocke) {
            TBancPage b(fichier, indice);
            const TColonne &col = b.banc.colonne();
            EXPECT_EQ(col.TypeColonne, 0) << ou;
            if (c.page != PageVentilateur::Autre) {
                EXPECT_EQ(PageDuVentilateur(col), c.page) << ou;
            }
            b.banc.tourelle().PDCSup = static_cast<uint32_t>(stocke);
            const int etage = b.etages().back();
            EXPECT_NE(etage, 0) << ou;
            b.selectionne(etage);
            EXPECT_EQ(b.controleur.Etat().NumEtageEnCours, etage) << ou;
            b.page.DefinitTexte(C::ed_P_tourelle, QString::number(stocke));
            b.page.DefinitTexte(C::edPDCSuppCaisson, QString::number(stocke));
            b.page.DefinitTexte(c.champ, QString::number(champ));
            b.controleur.PrepareReglages(c.page);
            const TResultatScenarios r = CalculScenarios(b.banc.c);
            EXPECT_GT(r.NombreScenarios, 0) << ou;
            EXPECT_TRUE(r.Echecs.isEmpty()) << ou;
            EXPECT_EQ(b.banc.tourelle().PDCSup, static_cast<uint32_t>(stocke)) << ou;
            return Pire{b.banc.resume.PdcDefavorable(), b.banc.resume.TextePdcDefavorable(), r.ScenarioDefavorise};
        };
        const Pire ecart = pire(kChamp, kStocke);
        const Pire egal = pire(kStocke, kStocke);
        const Pire champStocke = pire(kChamp, kChamp);
        EXPECT_GT(ecart.scenario, 0) << ou;
        EXPECT_DOUBLE_EQ(ecart.pdc, egal.pdc) << ou;
        EXPECT_EQ(ecart.texte, egal.texte) << ou;
        EXPECT_EQ(ecart.scenario, champStocke.scenario) << ou;
        EXPECT_NEAR(champStocke.pdc - ecart.pdc, kChamp - kStocke, 0.01) << ou;
    }
}

// The filters of the fan list (the box-fan range buttons, the two-speed
// box) narrow the list the page shows, never the fan the fan row holds:
// "Débit au volet" and leaving the page compute with the row's own fan and
// settings, and the study stays as it was.
TEST(PageControleur, FiltresSansEffetSurLeVentilateurDeLaTourelle)
{
    const int conduits = PourChaqueConduitAvecVentilateur([](TBancPage &b, const std::string &nom) {
        b.selectionne(0);
        (void)b.controleur.Quitte();
        const QByteArray reference = b.etude();
        const TDebits debits = Debits(b.banc.colonne());
        for (int filtre = 0; filtre < 5; ++filtre) {
            b.selectionne(0);
            TFiltresCaisson &f = b.controleur.Filtres;
            f = TFiltresCaisson{};
            f.R = filtre == 0;
            f.EL = filtre == 1;
            f.TA = filtre == 2;
            f.TR = filtre == 3;
            const bool deux = b.banc.tourelle().CBVentilo2Vitesses;
            b.page.DefinitCoche(C::cb2Vitesses, filtre == 4 ? !deux : deux);
            (void)b.controleur.DebitsAuxVolets();
            EXPECT_TRUE(Debits(b.banc.colonne()) == debits) << nom << " filter " << filtre;
            (void)b.controleur.Quitte();
            EXPECT_TRUE(b.etude() == reference) << nom << " filter " << filtre;
        }
    });
    EXPECT_GE(conduits, 2);
}

// Leaving a conduit whose fan was dropped clears every real flow and leak:
// nothing stale is saved, listed or printed.
TEST(PageControleur, QuitterSansVentilateurRemetLesDebitsAZero)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    b.banc.tourelle().ComposantPose = false;
    for (TEtage *e : b.banc.colonne())
        if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && e->ComposantPose) {
            e->DebitOptimise = 53160;
            e->DebitOptimisePetiteVitesse = 4000;
            e->DebitDeFuite = 12.5;
        }
    b.selectionne(3);
    (void)b.controleur.Quitte();
    for (const TEtage *e : b.banc.colonne()) {
        EXPECT_EQ(e->DebitOptimise, 0u) << e->NumEtage;
        EXPECT_EQ(e->DebitOptimisePetiteVitesse, 0u) << e->NumEtage;
        EXPECT_EQ(e->DebitDeFuite, 0.0) << e->NumEtage;
    }
    EXPECT_EQ(b.controleur.Etat().NumEtageEnCours, 3);
}

// The real flows the floors hold follow the conduit: as the study stored
// them while nothing changes it (a look, a dialog abandoned), computed again
// once a command changed it while the fan row holds a fan (a floor deleted:
// the fresh « Débit au volet »), none on any floor once the fan row holds
// no fan (its reset).
TEST(PageControleur, DebitsReelsSuiventLeConduit)
{
    const int conduits = PourChaqueConduitAvecVentilateur([](TBancPage &b, const std::string &nom) {
        TColonne &col = b.banc.colonne();
        const std::vector<int> etages = b.etages();
        TEtage *suivi = nullptr;   // a fitted shutter above the last floor
        for (TEtage *e : col)
            if (e->ComposantPose && e->NumEtage > 0 && e->NumEtage < etages.back()
                && (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat)) {
                suivi = e;
                break;
            }
        if (!suivi)
            return;
        // A figure no calculation gives, as a study may store it.
        suivi->DebitOptimise = 12345;
        b.controleur.Ouvre(col);
        b.parcourt();
        EXPECT_TRUE(b.controleur.DebitsReelsAJour()) << nom;
        EXPECT_FALSE(b.controleur.DebitsReelsSuivent().Calcule) << nom;
        EXPECT_EQ(suivi->DebitOptimise, 12345u) << nom;

        ASSERT_TRUE(SupprimeEtage(col, etages.back())) << nom;
        EXPECT_FALSE(b.controleur.DebitsReelsAJour()) << nom;
        EXPECT_TRUE(b.controleur.DebitsReelsSuivent().Calcule) << nom;
        EXPECT_TRUE(b.controleur.DebitsReelsAJour()) << nom;
        EXPECT_NE(suivi->DebitOptimise, 12345u) << nom;
        const TDebits suivis = Debits(col);
        (void)b.controleur.DebitsAuxVolets();
        EXPECT_TRUE(Debits(col) == suivis) << nom;

        // A floor without a product holding figures of an earlier state
        // keeps none either once there is no fan.
        for (TEtage *e : col)
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && !e->ComposantPose)
                e->DebitDeFuite = 7.5;
        ASSERT_TRUE(ReinitialiseEtage(col, 0).TourelleVidee) << nom;
        EXPECT_FALSE(b.controleur.DebitsReelsSuivent().Calcule) << nom;
        for (const TEtage *e : col)
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut) {
                EXPECT_EQ(e->DebitOptimise, 0u) << nom << " floor " << int(e->NumEtage);
                EXPECT_EQ(e->DebitOptimisePetiteVitesse, 0u) << nom << " floor " << int(e->NumEtage);
                EXPECT_EQ(e->DebitDeFuite, 0.0) << nom << " floor " << int(e->NumEtage);
                EXPECT_EQ(e->DebitDeFuitePetiteVitesse, 0.0) << nom << " floor " << int(e->NumEtage);
            }
        EXPECT_TRUE(b.controleur.DebitsReelsAJour()) << nom;
    });
    EXPECT_GE(conduits, 2);
}

// A fan row whose fan is no longer among the fans found for the conduit has
// no fan to compute with: leaving the page neither records the fan found by
// an earlier search under this row nor computes real flows on its curve.
TEST(PageControleur, VentilateurIntrouvableSansDebitsNiNomDUnAutre)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    b.selectionne(0);
    ASSERT_FALSE(b.banc.c.VentilateurSelectionne->FAbrege.isEmpty());
    (void)b.controleur.Quitte();
    ASSERT_GT(b.banc.etage(1).DebitOptimise, 0u);
    // The row now names a fan that the search does not list.
    TEtage &t = b.banc.tourelle();
    t.IndiceTableauGeneral = -1;
    t.abrege = QStringLiteral("VENTILATEUR_RETIRE");
    (void)b.controleur.Quitte();
    EXPECT_TRUE(t.abrege.isEmpty()) << t.abrege.toStdString();
    EXPECT_TRUE(t.ComposantPose);
    for (const TEtage *e : b.banc.colonne()) {
        EXPECT_EQ(e->DebitOptimise, 0u) << e->NumEtage;
        EXPECT_EQ(e->DebitDeFuite, 0.0) << e->NumEtage;
    }
}

// The flow typed on the page reaches the four flows of the set-up dialog and
// the searches list larger sizes for it, without the floor taking it.
TEST(PageControleur, DebitDeLaPageAtteintLesRecherches)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    int n = 0;
    for (const TEtage *e : b.banc.colonne())
        if (e->Nature == NatureVolet && e->ComposantPose && e->FamilleVolet == 0 && e->Debit < 6500) {
            n = e->NumEtage;
            break;
        }
    ASSERT_GT(n, 0);
    const TEtage &etage = b.banc.etage(n);
    const uint32_t debit = etage.Debit;
    const auto plusPetiteSection = [&b] {
        double s = 1e9;
        for (const TResultats_Volets_1V &r : ListeDeGrille(b.listes, TGrilleColonne::Standard1V).Lignes())
            s = std::min(s, r.Section);
        return s;
    };
    b.selectionne(n);
    EXPECT_EQ(b.options.Texte(IC::ed_deb_volet), QString::number(debit));
    const double avant = plusPetiteSection();
    // A placed Dujamir floor shows the Krabel grids in their panel, not on
    // their tabs: they are searched all the same.
    EXPECT_TRUE(b.controleur.Plan().PanneauKrabels);
    EXPECT_FALSE(b.controleur.Plan().Onglets[static_cast<std::size_t>(TOngletProduit::Kra1V)]);
    EXPECT_FALSE(ListeDeGrille(b.listes, TGrilleColonne::Krabel1V).Lignes().empty());

    ASSERT_LT(avant, 1e9);

    b.page.DefinitTexte(C::ed_debit_onglet, QStringLiteral("6500"));
    b.controleur.DebitSaisi();
    for (IC id : {IC::ed_deb_volet, IC::ed_deb_zobu, IC::edDebitOuvrant, IC::edDebitKrabel})
        EXPECT_EQ(b.options.Texte(id), QStringLiteral("6500")) << DescripteurControle(id).nom.toStdString();
    b.controleur.RechercheVolets(b.controleur.Plan().OngletActif);
    EXPECT_GT(plusPetiteSection(), avant);
    EXPECT_LT(plusPetiteSection(), 1e9);
    EXPECT_EQ(etage.Debit, debit);

    b.page.DefinitValeur(C::ed_vitesse_onglet, 5);
    b.controleur.VitesseSaisie();
    for (IC id : {IC::ed_vit_volet, IC::ed_vit_zobu, IC::seVitesseOuvrant, IC::seVitesseKrabel})
        EXPECT_EQ(b.options.Valeur(id), 5) << DescripteurControle(id).nom.toStdString();
}

// "Options du conduit" cancelled changes nothing, whatever the dialog holds,
// and the page is told to recalculate; validated, the conduit and every
// floor take the sizes typed, a facade floor without a product takes the
// opening chosen, and the page is told which floors to place again and to
// recalculate.
TEST(PageControleur, OptionsDuConduitAnnuleesOuValidees)
{
    int ouvrantsGardes = 0;
    for (const char *fichier : kExemples) {
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i);
            TColonne &col = b.banc.colonne();
            const std::string nom = std::string(fichier) + " " + col.NomColonne.toStdString();
            b.parcourt();
            b.selectionne(b.etages().back());
            // The dialog as the page opens it, then typed into.
            SetDonneesEtage(b.environnement().Liaison, kEtageDefauts);
            const QByteArray avant = b.etude();
            b.options.DefinitTexte(IC::ed_l, QStringLiteral("350"));
            b.options.DefinitTexte(IC::ed_h, QStringLiteral("450"));
            b.options.DefinitTexte(IC::ed_haut, QStringLiteral("2700"));
            b.options.DefinitValeur(IC::cbOuvrants, 2);
            b.definition.cbDevoiement = true;
            const TSuiteOptionsConduit annule = b.controleur.OptionsConduitFermees(false);
            EXPECT_TRUE(annule.Recalcul) << nom;
            EXPECT_TRUE(annule.Etages.empty()) << nom;
            EXPECT_TRUE(b.etude() == avant) << nom;

            // A fitted opening keeps its own kind; only an empty one takes the
            // dialog's.
            std::vector<std::pair<const TEtage *, uint8_t>> ouvrantsPoses;
            for (const TEtage *e : col)
                if (e->Nature == NatureOuvrant && e->ComposantPose)
                    ouvrantsPoses.emplace_back(e, e->FormatVentil);
            TEtage *ouvrant = nullptr;
            for (TEtage *e : col)
                if (e->Nature == NatureOuvrant && !ouvrant) {
                    ouvrant = e;
                    e->ComposantPose = false;
                    e->FormatVentil = 6;
                }
            const TSuiteOptionsConduit valide = b.controleur.OptionsConduitFermees(true);
            EXPECT_TRUE(valide.Recalcul) << nom;
            EXPECT_EQ(col.LargeurConduit, 350u) << nom;
            EXPECT_EQ(col.ProfondeurConduit, 450u) << nom;
            EXPECT_EQ(col.HauteurSousPlafond, 2700u) << nom;
            std::vector<const TEtage *> attendus;
            for (const TEtage *e : col)
                if (e->Nature != NatureDefaut)
                    attendus.push_back(e);
            ASSERT_EQ(valide.Etages.size(), attendus.size()) << nom;
            for (std::size_t k = 0; k < attendus.size(); ++k) {
                const TEtage &e = *valide.Etages[k].Etage;
                EXPECT_EQ(&e, attendus[k]) << nom << " rank " << k;
                EXPECT_EQ(valide.Etages[k].PlaceTaille, e.ComposantPose && e.Nature != NatureTourelle)
                    << nom << " floor " << e.NumEtage;
                if (e.Nature == NatureVolet || e.Nature == NatureZobu) {
                    EXPECT_EQ(e.LargeurConduit, 350u) << nom << " floor " << e.NumEtage;
                    EXPECT_EQ(e.ProfondeurConduit, 450u) << nom << " floor " << e.NumEtage;
                }
            }
            if (ouvrant) {
                EXPECT_EQ(ouvrant->FormatVentil, 13) << nom;
            }
            for (const auto &[e, format] : ouvrantsPoses)
                if (e != ouvrant) {
                    EXPECT_EQ(e->FormatVentil, format) << nom << " floor " << e->NumEtage;
                }
            if (ouvrant && ouvrantsPoses.size() > 1)
                ++ouvrantsGardes;
            // The page's section follows the conduit: a later "Maj colonne"
            // keeps the section validated, never the one before it.
            EXPECT_EQ(b.page.Texte(C::ed_dimX), QStringLiteral("350")) << nom;
            EXPECT_EQ(b.page.Texte(C::Ed_dimY), QStringLiteral("450")) << nom;
            EXPECT_TRUE(b.controleur.MajColonne().Fait) << nom;
            EXPECT_EQ(col.LargeurConduit, 350u) << nom;
            EXPECT_EQ(col.ProfondeurConduit, 450u) << nom;
        }
    }
    EXPECT_GT(ouvrantsGardes, 0);
}

// Every conduit of both samples opened as the program opens it, with no
// set-up options of the caller's: the controller's own inputs take the
// conduit's type, and so does "Options du conduit" opened into a fresh
// dialog, whose offsets then allow what the conduit's type leaves for a
// shutter: up to 1800 mm of cornice in extraction, 1000 mm of plinth in
// supply air.
TEST(PageControleur, OptionsDuConduitOuvertesAuTypeDuConduit)
{
    int parType[2] = {0, 0};
    for (const char *fichier : kExemples) {
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i, false);
            const TColonne &col = b.banc.colonne();
            const std::string nom = std::string(fichier) + " " + col.NomColonne.toStdString();
            b.controleur.Ouvre(col);
            EXPECT_EQ(b.controleur.Saisies().TypeColonne(), col.TypeColonne) << nom;
            b.selectionne(b.etages().back());
            TOptionsInitCol dialogue(&b.expert);
            b.controleur.OuvreOptionsConduit(dialogue, b.controleur.Plan().OngletActif);
            EXPECT_EQ(dialogue.TypeColonne(), col.TypeColonne) << nom;
            const int maxi = col.TypeColonne == 1 ? 1000 : 1800;
            for (IC id : {IC::edDecalageV, IC::edDecalageKrabel, IC::edDecalageO}) {
                const TPlageSaisie plage = PlageInitCol(id, dialogue);
                EXPECT_EQ(AvisSaisie(plage, QString::number(maxi)).Etat, TEtatSaisie::Acceptee) << nom;
                EXPECT_EQ(AvisSaisie(plage, QString::number(maxi + 1)).Etat, TEtatSaisie::Refusee) << nom;
            }
            ++parType[col.TypeColonne == 1 ? 1 : 0];
        }
    }
    EXPECT_GT(parType[0], 0);
    EXPECT_GT(parType[1], 0);
}

namespace {

// Every field of a floor as text, by name, to tell which ones moved.
std::vector<std::pair<QString, QString>> Champs(const TEtage &e)
{
    std::vector<std::pair<QString, QString>> v;
    for (const TDescripteurChamp &d : DescripteursEtage())
        v.emplace_back(QString::fromLatin1(d.nom), ValeurChampEnTexte(e, d));
    v.emplace_back(QStringLiteral("Libelle"), e.Libelle());
    return v;
}

// The names of the fields that differ between two snapshots of one floor.
QStringList Bouges(const std::vector<std::pair<QString, QString>> &avant,
                   const std::vector<std::pair<QString, QString>> &apres)
{
    QStringList noms;
    for (std::size_t i = 0; i < avant.size() && i < apres.size(); ++i)
        if (avant[i].second != apres[i].second)
            noms << avant[i].first;
    return noms;
}

// "Options du conduit" opened on the bench's conduit as the page opens it,
// typed into by `saisit` (the dialog's inputs and the page's flow and
// velocity, which the dialog's own fields drive), and validated.
TSuiteOptionsConduit ValideOptionsConduit(TBancPage &b, const std::function<void(TOptionsInitCol &)> &saisit,
                                          TOptionsInitCol *vue = nullptr)
{
    TOptionsInitCol dialogue(&b.expert);
    b.controleur.OuvreOptionsConduit(dialogue, b.controleur.Plan().OngletActif);
    TOptionsInitCol ouverture(&b.expert);
    ouverture.CopieEtatDe(dialogue);
    if (vue)
        vue->CopieEtatDe(dialogue);
    saisit(dialogue);
    b.options.CopieEtatDe(dialogue);
    return b.controleur.OptionsConduitFermees(true, &ouverture);
}

} // namespace

// "Options du conduit" validated as it opened changes no floor and no
// conduit value, on every conduit of both samples: the dialog shows the
// conduit's own ceiling height and duct sizes beside its defaults, and a
// floor takes only a default the user changed, so that neither the tunnel
// fire rating (not on the dialog), nor the sleeve its mounting rule shows,
// nor a ceiling height the defaults row holds reaches a floor untouched.
// The defaults row then holds the conduit's sizes.
TEST(PageControleur, OptionsDuConduitValideesSansChangementNeChangentRien)
{
    for (const char *fichier : kExemples) {
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            TBancPage b(QString::fromLatin1(fichier), i);
            TColonne &col = b.banc.colonne();
            const std::string nom = std::string(fichier) + " " + col.NomColonne.toStdString();
            b.parcourt();
            b.selectionne(b.etages().back());
            std::vector<std::vector<std::pair<QString, QString>>> avant;
            for (const TEtage *e : col)
                avant.push_back(Champs(*e));
            const uint16_t hauteur = col.HauteurSousPlafond;
            const uint32_t largeur = col.LargeurConduit;
            const uint32_t profondeur = col.ProfondeurConduit;
            TOptionsInitCol vue(&b.expert);
            ValideOptionsConduit(b, [](TOptionsInitCol &) {}, &vue);
            EXPECT_EQ(vue.Texte(IC::ed_haut), QString::number(hauteur)) << nom;
            EXPECT_EQ(vue.Texte(IC::ed_l), QString::number(largeur)) << nom;
            EXPECT_EQ(vue.Texte(IC::ed_h), QString::number(profondeur)) << nom;
            EXPECT_EQ(col.HauteurSousPlafond, hauteur) << nom;
            EXPECT_EQ(col.LargeurConduit, largeur) << nom;
            EXPECT_EQ(col.ProfondeurConduit, profondeur) << nom;
            int k = 0;
            for (const TEtage *e : col) {
                if (e->Nature == NatureDefaut) {
                    EXPECT_EQ(e->HauteurSousPlafond, hauteur) << nom;
                    EXPECT_EQ(e->LargeurConduit, largeur) << nom;
                    EXPECT_EQ(e->ProfondeurConduit, profondeur) << nom;
                } else {
                    EXPECT_EQ(Bouges(avant[static_cast<std::size_t>(k)], Champs(*e)).join(QLatin1Char(' ')).toStdString(), "")
                        << nom << " floor " << int(e->NumEtage);
                }
                ++k;
            }
        }
    }
}

// One default changed in "Options du conduit" reaches exactly the floors
// that hold that option, whatever each held before, and the defaults row;
// nothing else of the conduit moves.
TEST(PageControleur, OptionsDuConduitUnDefautChangeAtteintSesEtages)
{
    struct Cas {
        const char *fichier;
        const char *conduit;
        const char *champ;                  // the floor field the default is
        int64_t valeur;                     // its new value
        std::vector<uint8_t> natures;       // the floors that take it
        std::function<void(TBancPage &, TOptionsInitCol &)> saisit;
    };
    const char *tilleuls = "Residence_Les_Tilleuls.etx";
    const char *belvedere = "Centre_Affaires_Le_Belvedere.etx";
    const Cas cas[] = {
        {tilleuls, "VH2", "LargeurConduit", 800, {NatureVolet, NatureZobu},
         [](TBancPage &, TOptionsInitCol &o) { o.DefinitTexte(IC::ed_l, QStringLiteral("800")); }},
        {tilleuls, "VH2", "Debit", 7000, {NatureVolet, NatureZobu},
         [](TBancPage &b, TOptionsInitCol &o) {
             o.DefinitTexte(IC::ed_deb_volet, QStringLiteral("7000"));
             b.page.DefinitTexte(C::ed_debit_onglet, QStringLiteral("7000"));
         }},
        {tilleuls, "VH2", "CBAdaptateur", 1, {NatureVolet},
         [](TBancPage &, TOptionsInitCol &o) { o.Clique(IC::cb_Adapt1, true); }},
        {tilleuls, "VH2", "TypeMontage", 2, {NatureVolet},
         [](TBancPage &, TOptionsInitCol &o) { o.Clique(IC::rbIntermediaire, true); }},
        {belvedere, "VH5", "ProfondeurConduit", 450, {NatureHovimat},
         [](TBancPage &, TOptionsInitCol &o) { o.DefinitTexte(IC::ed_h, QStringLiteral("450")); }},
        {belvedere, "VB4", "Decalage", 200, {NatureOuvrant},
         [](TBancPage &, TOptionsInitCol &o) { o.DefinitTexte(IC::edDecalageO, QStringLiteral("200")); }},
    };
    for (const Cas &c : cas) {
        const QString fichier = QString::fromLatin1(c.fichier);
        const int indice = IndiceConduit(fichier, c.conduit);
        ASSERT_GE(indice, 0) << c.conduit;
        TBancPage b(fichier, indice);
        TColonne &col = b.banc.colonne();
        const std::string nom = std::string(c.conduit) + " " + c.champ;
        b.parcourt();
        b.selectionne(b.etages().back());
        ValideOptionsConduit(b, [](TOptionsInitCol &) {});
        std::vector<std::vector<std::pair<QString, QString>>> avant;
        for (const TEtage *e : col)
            avant.push_back(Champs(*e));
        const QByteArray etudeAvant = b.etude();
        const std::vector<uint16_t> conduitAvant = {col.HauteurSousPlafond, static_cast<uint16_t>(col.LargeurConduit),
                                                    static_cast<uint16_t>(col.ProfondeurConduit)};
        ValideOptionsConduit(b, [&](TOptionsInitCol &o) { c.saisit(b, o); });
        int k = 0;
        int atteints = 0;
        for (const TEtage *e : col) {
            const QStringList bouges = Bouges(avant[static_cast<std::size_t>(k++)], Champs(*e));
            const bool prend = e->Nature == NatureDefaut
                               || std::find(c.natures.begin(), c.natures.end(), e->Nature) != c.natures.end();
            if (prend) {
                ++atteints;
                EXPECT_EQ(LitChampEntier(*e, QString::fromLatin1(c.champ)), c.valeur) << nom << " floor " << int(e->NumEtage);
                // The defaults row reads the whole dialog again: a mounting
                // chosen brings its sleeve along.
                if (e->Nature != NatureDefaut || std::string(c.champ) != "TypeMontage") {
                    EXPECT_TRUE(bouges.isEmpty() || bouges == QStringList{QString::fromLatin1(c.champ)})
                        << nom << " floor " << int(e->NumEtage) << ": " << bouges.join(QLatin1Char(' ')).toStdString();
                }
            } else {
                EXPECT_TRUE(bouges.isEmpty()) << nom << " floor " << int(e->NumEtage) << ": "
                                              << bouges.join(QLatin1Char(' ')).toStdString();
            }
        }
        EXPECT_GT(atteints, 1) << nom;
        if (std::string(c.champ) == "LargeurConduit")
            EXPECT_EQ(col.LargeurConduit, 800u);
        else if (std::string(c.champ) == "ProfondeurConduit")
            EXPECT_EQ(col.ProfondeurConduit, 450u);
        else
            EXPECT_EQ((std::vector<uint16_t>{col.HauteurSousPlafond, static_cast<uint16_t>(col.LargeurConduit),
                                             static_cast<uint16_t>(col.ProfondeurConduit)}),
                      conduitAvant)
                << nom;
        EXPECT_FALSE(b.etude() == etudeAvant) << nom;
    }
}

// The outlet stored by "Valider la sélection" keeps its pressure drop
// through the check that follows every recalculation (the next visit runs
// it): both compute the outlet at the outlet page's flow and network
// pressure drop as its fields show them, whole numbers rounded.
TEST(PageControleur, SortieValideeGardeSaPdcApresLaVerification)
{
    struct Cas {
        const char *fichier;
        const char *conduit;
        TDimensionsSouche sortie;
    };
    const Cas cas[] = {
        {"Centre_Affaires_Le_Belvedere.etx", "VB5", {TypeSouche::KT514, 300, 400, 300}},
        {"Residence_Les_Tilleuls.etx", "VB2", {TypeSouche::DeuxKH514, 1000, 300, 0}},
    };
    for (const Cas &c : cas) {
        const QString fichier = QString::fromLatin1(c.fichier);
        const int indice = IndiceConduit(fichier, c.conduit);
        ASSERT_GE(indice, 0) << c.conduit;
        TBancPage b(fichier, indice);
        b.parcourt();
        b.selectionne(0);
        ASSERT_TRUE(b.controleur.ValideSouche(c.sortie).Enregistree) << c.conduit;
        const double pdc = b.banc.tourelle().Pdc;
        EXPECT_GT(pdc, 0.0) << c.conduit;
        b.controleur.RechercheVentilateurs(PageVentilateur::Autre);
        VerifierVentilateurApresCalcul(b.banc.c);
        EXPECT_EQ(b.banc.tourelle().Pdc, pdc) << c.conduit;
    }
}

// "Maj colonne" does nothing while a section field of the page reads "0";
// otherwise the conduit takes the page's section, and its shutter floors
// too once the optimisation changed it. The section proposed and accepted
// reaches the page's fields and the conduit's defaults; a size no field can
// hold is written as 1000.
TEST(PageControleur, MajColonneEtSectionAcceptee)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    TColonne &col = b.banc.colonne();
    const TEtage *defauts = nullptr;
    for (const TEtage *e : col)
        if (e->Nature == NatureDefaut)
            defauts = e;
    ASSERT_NE(defauts, nullptr);
    const QByteArray avant = b.etude();
    for (const auto &[x, y] : {std::pair{"0", "450"}, std::pair{"650", "0"}}) {
        b.page.DefinitTexte(C::ed_dimX, QLatin1String(x));
        b.page.DefinitTexte(C::Ed_dimY, QLatin1String(y));
        EXPECT_FALSE(b.controleur.MajColonne().Fait) << x << " x " << y;
        EXPECT_TRUE(b.etude() == avant) << x << " x " << y;
    }
    const auto etagesVolets = [&col](uint32_t largeur, uint32_t profondeur) {
        for (const TEtage *e : col)
            if (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) {
                EXPECT_EQ(e->LargeurConduit, largeur) << int(e->NumEtage);
                EXPECT_EQ(e->ProfondeurConduit, profondeur) << int(e->NumEtage);
            }
    };
    b.page.DefinitTexte(C::ed_dimX, QStringLiteral("650"));
    b.page.DefinitTexte(C::Ed_dimY, QStringLiteral("450"));
    const TMajColonne maj = b.controleur.MajColonne();
    ASSERT_TRUE(maj.Fait);
    EXPECT_EQ(col.LargeurConduit, 650u);
    EXPECT_EQ(col.ProfondeurConduit, 450u);
    etagesVolets(600, 400);
    std::vector<TEtage *> poses;
    for (TEtage *e : col)
        if (e->ComposantPose && e->Nature != NatureDefaut)
            poses.push_back(e);
    EXPECT_EQ(maj.Poses, poses);

    TPropositionConduit p;
    b.controleur.AccepteSectionConduit(p);   // nothing proposed: nothing accepted
    EXPECT_FALSE(b.controleur.DimensionsConduitModifiees);
    p.Proposee = true;
    p.Largeur = 700;
    p.Profondeur = 500;
    b.controleur.AccepteSectionConduit(p);
    EXPECT_TRUE(b.controleur.DimensionsConduitModifiees);
    EXPECT_EQ(b.page.Texte(C::ed_dimX), QStringLiteral("700"));
    EXPECT_EQ(b.page.Texte(C::Ed_dimY), QStringLiteral("500"));
    EXPECT_EQ(defauts->LargeurConduit, 700u);
    EXPECT_EQ(defauts->ProfondeurConduit, 500u);
    etagesVolets(600, 400);
    ASSERT_TRUE(b.controleur.MajColonne().Fait);
    EXPECT_EQ(col.LargeurConduit, 700u);
    etagesVolets(700, 500);

    // A size past what a field holds (a 32-bit signed whole number), width
    // alone or depth alone, is written as 1000; the largest one it holds stays.
    const struct {
        uint32_t largeur, profondeur, largeurEcrite, profondeurEcrite;
    } tailles[] = {{2147483647u, 500, 2147483647u, 500},
                   {2147483648u, 500, 1000, 500},
                   {700, 2147483648u, 700, 1000}};
    for (const auto &t : tailles) {
        p.Largeur = t.largeur;
        p.Profondeur = t.profondeur;
        b.controleur.AccepteSectionConduit(p);
        EXPECT_EQ(b.page.Texte(C::ed_dimX), QString::number(t.largeurEcrite)) << t.largeur;
        EXPECT_EQ(b.page.Texte(C::Ed_dimY), QString::number(t.profondeurEcrite)) << t.profondeur;
        EXPECT_EQ(defauts->LargeurConduit, t.largeurEcrite) << t.largeur;
        EXPECT_EQ(defauts->ProfondeurConduit, t.profondeurEcrite) << t.profondeur;
    }
}

TEST(PageControleur, DeuxVitessesSeRefletent)
{
    TBancPage b(QStringLiteral("Residence_Les_Tilleuls.etx"), 0);
    const struct {
        C source, autre;
        bool coche;
    } cas[] = {{C::cb2VitessesCaissons, C::cb2Vitesses, true},
               {C::cb2VitessesCaissons, C::cb2Vitesses, false},
               {C::cb2Vitesses, C::cb2VitessesCaissons, true},
               {C::cb2Vitesses, C::cb2VitessesCaissons, false}};
    for (const auto &c : cas) {
        b.page.DefinitCoche(c.source, c.coche);
        b.controleur.DeuxVitesses(c.source);
        EXPECT_EQ(b.page.Coche(c.autre), c.coche);
        EXPECT_EQ(b.page.Actif(C::cbWistorelagRPress2V), c.coche);
        EXPECT_EQ(b.page.Actif(C::cbWistorelagRPress), !c.coche);
        // The box-fan box is what the fan search reads as well.
        b.controleur.PrepareReglages(PageVentilateur::Caisson);
        EXPECT_EQ(b.banc.c.Reglages.DeuxVitesses, c.coche);
    }
}

// The fan networks open on a copy carrying the fan row's flow, the shapes of
// its options and the fan's sizes; the fan row's own network is untouched.
TEST(PageControleur, ReseauxDuVentilateurPrepares)
{
    TEnr_Vent_Selec ligne;
    ligne.DiametreEntree = 500;
    ligne.DiametreSortie = 450;
    ligne.DiametrePlenum = 630;
    ligne.L_Aspi = 700;
    ligne.H_Aspi = 400;
    ligne.L_Rflt = 600;
    ligne.H_Rflt = 350;
    TTableVentilateurs table;
    table[7].DiametreSortie = 560;
    struct Cas {
        const char *cas;
        uint8_t format, mode;
        bool option;
        bool ventilateur;
        int familleDepart;
        uint32_t diametreDepart, diametreArrivee, largeur, hauteur;
    };
    const Cas cas[] = {
        {"Wistorelag R aspiration transformée", 14, 4, true, true, 1, 500, 500, 700, 400},
        {"Wistorelag R aspiration rectangulaire", 14, 4, false, true, 0, 500, 0, 700, 400},
        {"Mafru plénum d'aspiration", 11, 4, true, true, -2, 630, 630, 700, 400},
        {"sans ventilateur", 14, 4, true, false, 1, 0, 0, 0, 0},
        {"Zumerak refoulement circulaire", 4, 5, false, true, 1, 500, 500, 0, 0},
        {"Zumerak manchette souple", 4, 5, true, true, 0, 0, 0, 450, 450},
        {"Mafru refoulement circulaire", 11, 5, false, true, 1, 560, 500, 0, 0},
        {"Wistorelag R refoulement rectangulaire", 15, 5, false, true, 0, 0, 0, 600, 350},
        {"Morbuli refoulement circulaire", 17, 5, false, true, 1, 500, 500, 0, 0},
        {"Morbuli refoulement raccordé rectangulaire", 17, 5, true, true, 0, 0, 0, 600, 350},
    };
    for (const Cas &c : cas) {
        TEtage t(0, NatureTourelle, 0);
        t.ComposantPose = true;
        t.FormatVentil = c.format;
        t.Debit = 12000;
        t.IndiceTableauGeneral = 7;
        t.CbWistorelagRTRANSFORECTCIRCASPI = c.option;
        t.CBMafruPlenumAspi = c.option;
        t.CBManchRefoul = c.option;
        t.CBMafruTransfoRefoulement = c.option;
        t.CbMorbuliRaccordement = c.option;
        t.IIMorbuliRaccordement = 0; // the rectangular connection piece
        t.ReseauRaccordement.Debit = 3;
        t.ReseauRefoulement.Debit = 3;
        TReseau r;
        PrepareReseauTourelle(t, c.mode, c.ventilateur ? &ligne : nullptr, &table, r);
        EXPECT_EQ(r.Debit, 12000u) << c.cas;
        if (c.familleDepart != -2) {
            EXPECT_EQ(r.Depart.Famille, c.familleDepart) << c.cas;
        }
        EXPECT_EQ(r.Depart.Diametre, c.diametreDepart) << c.cas;
        EXPECT_EQ(r.Arrivee.Diametre, c.diametreArrivee) << c.cas;
        EXPECT_EQ(r.Depart.Largeur, c.largeur) << c.cas;
        EXPECT_EQ(r.Depart.Hauteur, c.hauteur) << c.cas;
        EXPECT_EQ(t.ReseauRaccordement.Debit, 3u) << c.cas;
        EXPECT_EQ(t.ReseauRefoulement.Debit, 3u) << c.cas;
    }
}

// "Réseau de raccordement" is refused to a fan row of format 0 (no box fan)
// with the designed warning, whether or not a fan is placed; every other
// format, and "Réseau de refoulement" on any format, opens the editor.
TEST(PageControleur, RefusDesReseauxDuVentilateur)
{
    const QString refus = QStringLiteral("Veuillez sélectionner un caisson pour la saisie d'un réseau de raccordement");
    struct Cas {
        uint8_t format, mode;
        bool pose;
        bool refuse;
    };
    const Cas cas[] = {
        {0, 4, true, true},    {0, 4, false, true},   {0, 5, true, false},  {0, 5, false, false},
        {1, 4, true, false},   {3, 4, true, false},   {4, 4, true, false},  {4, 5, true, false},
        {11, 4, true, false},  {12, 4, true, false},  {14, 4, false, false}, {16, 4, true, false},
        {17, 4, true, false},  {17, 5, true, false},
    };
    for (const Cas &c : cas) {
        TEtage t(0, NatureTourelle, 0);
        t.FormatVentil = c.format;
        t.ComposantPose = c.pose;
        EXPECT_EQ(RefusReseauTourelle(t, c.mode), c.refuse ? refus : QString())
            << "format " << int(c.format) << " mode " << int(c.mode) << " pose " << c.pose;
    }
}

// A fan chosen on a fan page stays in the list: the search run again once it
// is stored (the fan row selected again) finds it on its own line, and the
// check after a recalculation keeps it, with the pressure the choice stored,
// on every conduit of both samples (discharges ducted or not) and each of the
// first lines chosen. Each fan is listed on the connection it is stored with,
// not on the one of the fan the conduit held before.
// « Refoulement » on the « Caisson » page ducts a box fan's discharge; a
// roof fan blows into the open air. On Belvédère VH2 (a Zumerak whose
// discharge network holds a duct), the roof-fan search lists the same roof
// fans at the same pressures whether the box is ticked or not, and its duty
// carries no ducted discharge; the box-fan search takes the box as ticked.
TEST(PageControleur, RefoulementDuCaissonSansEffetSurLesTourelles)
{
    const int vh2 = IndiceConduit(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), "VH2");
    ASSERT_GE(vh2, 0);
    std::vector<QStringList> tourelles[2];
    for (const bool coche : {false, true}) {
        TBancPage b(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), vh2);
        ASSERT_GT(b.banc.tourelle().ReseauRefoulement.Liste.Count(), 0);
        b.controleur.SelectionneEtage(0);
        b.page.DefinitCoche(C::cbRefoulement, coche);
        ASSERT_GT(b.controleur.RechercheVentilateurs(PageVentilateur::Tourelle).NombreLignes, 0);
        EXPECT_FALSE(b.banc.hypotheses.isRefoulementRaccorde) << "ticked " << coche;
        tourelles[coche] = LignesGrilleVentilateurs(b.banc.c);
        ASSERT_GT(b.controleur.RechercheVentilateurs(PageVentilateur::Caisson).NombreLignes, 0);
        EXPECT_EQ(b.banc.hypotheses.isRefoulementRaccorde, coche);
    }
    EXPECT_EQ(tourelles[true], tourelles[false]);
}

TEST(PageControleur, VentilateurChoisiResteDansLaListe)
{
    int choisis = 0;
    for (const char *fichier : kExemples) {
        for (int i = 0; i < NombreConduits(QString::fromLatin1(fichier)); ++i) {
            for (const PageVentilateur page : {PageVentilateur::Tourelle, PageVentilateur::Caisson}) {
                int lignes = 0;
                for (int l = 1; l <= 8 && (l == 1 || l <= lignes); ++l) {
                    TBancPage b(QString::fromLatin1(fichier), i);
                    TColonne &col = b.banc.colonne();
                    if (col.TypeColonne == 1 && page == PageVentilateur::Tourelle)
                        break;
                    b.controleur.SelectionneEtage(0);
                    lignes = b.controleur.RechercheVentilateurs(page).NombreLignes;
                    if (l > lignes)
                        break;
                    const TEnr_Vent_Selec ligne = b.banc.selection->at(l);
                    const TResultatChoix choix = ChoixVentilateur(b.banc.c, l);
                    if (!choix.Enregistre)
                        continue;
                    // As the page does after a choice: the fan row takes the options shown.
                    GetDonneesEtage(b.environnement().Liaison, 0);
                    ++choisis;
                    const std::string ou = std::string(fichier) + " " + col.NomColonne.toStdString() + " line "
                        + std::to_string(l) + " " + ligne.FDesignation.toStdString();
                    EXPECT_GT(choix.Recherche.LigneChoisie, 0) << ou;
                    b.controleur.SelectionneEtage(0);
                    const TResultatRechercheVentilateurs r = b.controleur.RechercheVentilateurs(page);
                    ASSERT_GT(r.LigneChoisie, 0) << ou;
                    EXPECT_EQ(b.banc.selection->at(r.LigneChoisie).FDesignation, ligne.FDesignation) << ou;
                    const double pression = b.banc.tourelle().Pdc;
                    EXPECT_FALSE(VerifierVentilateurApresCalcul(b.banc.c).Supprime) << ou;
                    EXPECT_TRUE(b.banc.tourelle().ComposantPose) << ou;
                    EXPECT_EQ(b.banc.tourelle().Pdc, pression)
                        << ou << (b.banc.tourelle().CBRefoulement ? " with discharge" : "");
                }
            }
        }
    }
    EXPECT_GT(choisis, 0);
}

namespace {

// Every ordered pair of n conduits once as two conduits opened one after
// the other: a walk through all of them (n(n - 1) + 1 openings).
std::vector<int> ToutesLesPaires(int n)
{
    std::vector<std::vector<int>> suivants(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b)
                suivants[static_cast<std::size_t>(a)].push_back(b);
    std::vector<int> pile{0}, parcours;
    while (!pile.empty()) {
        std::vector<int> &restants = suivants[static_cast<std::size_t>(pile.back())];
        if (restants.empty()) {
            parcours.push_back(pile.back());
            pile.pop_back();
        } else {
            pile.push_back(restants.back());
            restants.pop_back();
        }
    }
    std::reverse(parcours.begin(), parcours.end());
    return parcours;
}

QString Empreinte(const QByteArray &octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha1).toHex().left(12));
}

QString Empreinte(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("none");
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    return Empreinte(QByteArray(reinterpret_cast<const char *>(i.constBits()), static_cast<int>(i.sizeInBytes())));
}

// Conduit `indice` of the bench's study opened as the page opens it: its
// inputs, the column update (the fan row selected and searched on its page),
// the lowest floor selected, the duty point computed.
void OuvreConduit(TBancPage &b, int indice)
{
    b.banc.c.Colonne = b.banc.etude->GetItem(indice);
    const TColonne &col = b.banc.colonne();
    b.page.DefinitTexte(C::ed_dimX, QString::number(col.LargeurConduit));
    b.page.DefinitTexte(C::Ed_dimY, QString::number(col.ProfondeurConduit));
    b.controleur.Ouvre(col);
    for (const TEtage *e : b.controleur.MajColonne().Poses)
        if (e->Nature == NatureTourelle)
            b.selectionne(0);
    int bas = 0;
    for (const TEtage *e : col)
        if (e->Nature != NatureTourelle && e->Nature != NatureDefaut)
            bas = std::max<int>(bas, e->NumEtage);
    b.controleur.SelectionneEtage(bas);
    b.controleur.PrepareReglages(PageVentilateur::Autre);
    CalculScenarios(b.banc.c);
}

// What the page shows and its commands that read the fan results give, on
// the conduit shown: the fan search's state (duty, list, line, fan chosen),
// the data sheet asked by « Voir la fiche ventilateur » and by the enlarged
// curve's print, the enlarged curve, then « Débit au volet » and « Détails
// des calculs » (each runs the fan row's own search first).
QStringList Commandes(TBancPage &b, const QTemporaryDir &dossier)
{
    TContexteColonne &c = b.banc.c;
    QStringList r;
    const THypotheses &h = b.banc.hypotheses;
    r << QStringLiteral("duty: type %1, extraction %2/%3 m3/h %4/%5 Pa, supply %6/%7 m3/h %8/%9 Pa, discharge %10")
             .arg(h.TypeVentilation)
             .arg(h.QExtMin)
             .arg(h.QExtMax)
             .arg(h.PressionExtMin)
             .arg(h.PressionExtMax)
             .arg(h.QSoufMin)
             .arg(h.QsoufMax)
             .arg(h.PressionSoufMin)
             .arg(h.PressionSoufMax)
             .arg(h.isRefoulementRaccorde);
    QStringList liste;
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        liste << c.ListeResultats->Item(i)->Abrege;
    r << QStringLiteral("list: ") + liste.join(QLatin1Char(','));
    r << QStringLiteral("line %1, fan shown %2, fan chosen %3 (%4 Pa)")
             .arg(c.LigneVentilateur)
             .arg(c.VentilateurEnCours ? c.VentilateurEnCours->Abrege : QStringLiteral("none"),
                  c.VentilateurSelectionne->FAbrege)
             .arg(static_cast<double>(c.VentilateurSelectionne->PDCRaccordement));
    {
        TSaisie s;
        const TDemandeFicheVentilateur d = DemandeFicheVentilateur(c, s);
        r << QStringLiteral("sheet: %1 | %2 fans, vignette %3, type %4, %5/%6 m3/h %7/%8 Pa, supply %9/%10 m3/h "
                            "%11/%12 Pa, discharge %13")
                 .arg(d.Motif)
                 .arg(d.Ventilateurs ? d.Ventilateurs->Count() : -1)
                 .arg(d.IndiceVignette)
                 .arg(s.CurrentTypeVentilation)
                 .arg(s.QminExt)
                 .arg(s.QmaxExt)
                 .arg(s.PMinExt)
                 .arg(s.PMaxExt)
                 .arg(s.QminSouf)
                 .arg(s.QmaxSouf)
                 .arg(s.PMinSouf)
                 .arg(s.PMaxSouf)
                 .arg(d.RefoulementRaccorde);
    }
    r << QStringLiteral("curve: ") + Empreinte(GrapheVentilateurEnCours(c, 1, 600, 400));
    const TResultatDebitsReels debits = b.controleur.DebitsAuxVolets();
    QStringList reels;
    for (const int64_t v : Debits(b.banc.colonne()).valeurs)
        reels << QString::number(v);
    r << QStringLiteral("real flows: %1 %2").arg(debits.Calcule).arg(reels.join(QLatin1Char(' ')));
    TResultatRapport rapport;
    const TDossiersRapport dossiers{TestSupport::sourcePath(QStringLiteral("Donnees/")),
                                    TestSupport::sourcePath(QStringLiteral("Images/")), dossier.path() + QLatin1Char('/')};
    TInfosRapport infos = InfosRapport(c);
    infos.Date = QStringLiteral("01/02/2026");
    b.controleur.AvecTourelleSelectionnee([&](TContexteColonne &cc) { rapport = DetailsCalculs(cc, dossiers, infos); });
    const auto fichier = [](const QString &chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? Empreinte(f.readAll()) : QStringLiteral("none");
    };
    r << QStringLiteral("report: %1 %2, curve %3")
             .arg(static_cast<int>(rapport.Etat))
             .arg(rapport.Chemin.isEmpty() ? QStringLiteral("none") : fichier(rapport.Chemin),
                  fichier(dossiers.Utilisateur + kFichierCourbeRapport));
    QFile::remove(dossiers.Utilisateur + kFichierCourbeRapport);
    QFile::remove(dossiers.Utilisateur + kFichierRapportScenarios);
    return r;
}

} // namespace

// Every conduit of both samples opened after every other one whose fan was
// searched and which was then validated: what the page shows of the fan
// search and every command that reads its results (the data sheet, the
// enlarged curve and its print, « Débit au volet », « Détails des calculs »)
// give what they give on that conduit opened first in a new program. A
// conduit without fan results (a roof outlet) has its sheet off, with the
// reason naming it; Belvédère VH7 then VB5 is among the pairs.
TEST(PageControleur, CommandesDuVentilateurSurLeConduitMontre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    int paires = 0, sansListe = 0;
    QStringList naturelles;
    bool vh7PuisVb5 = false;
    for (const char *fichier : kExemples) {
        const QString exemple = QString::fromLatin1(fichier);
        const int n = NombreConduits(exemple);
        std::vector<QStringList> frais;
        std::vector<QString> noms;
        for (int i = 0; i < n; ++i) {
            TBancPage b(exemple, i);
            OuvreConduit(b, i);
            noms.push_back(b.banc.colonne().NomColonne);
            frais.push_back(Commandes(b, dossier));
        }
        const std::vector<int> parcours = ToutesLesPaires(n);
        ASSERT_EQ(parcours.size(), static_cast<std::size_t>(n * (n - 1) + 1));
        TBancPage b(exemple, parcours.front());
        for (std::size_t k = 0; k < parcours.size(); ++k) {
            const auto i = static_cast<std::size_t>(parcours[k]);
            OuvreConduit(b, static_cast<int>(i));
            const QStringList vus = Commandes(b, dossier);
            if (k > 0) {
                const QString &avant = noms[static_cast<std::size_t>(parcours[k - 1])];
                ++paires;
                vh7PuisVb5 = vh7PuisVb5 || (avant == QLatin1String("VH7") && noms[i] == QLatin1String("VB5"));
                EXPECT_EQ(vus, frais[i]) << fichier << ": " << noms[i].toStdString() << " after "
                                         << avant.toStdString();
            }
            // The conduit's fan searched on its fan row, then « Valider le conduit ».
            b.selectionne(0);
            b.controleur.Quitte();
        }
        // The conduits without fan results say so, naming the conduit.
        for (int i = 0; i < n; ++i) {
            TBancPage f(exemple, i);
            OuvreConduit(f, i);
            TSaisie s;
            const TDemandeFicheVentilateur d = DemandeFicheVentilateur(f.banc.c, s);
            if (f.banc.resultats.Count() > 0) {
                EXPECT_TRUE(d.Motif.isEmpty()) << noms[static_cast<std::size_t>(i)].toStdString();
                continue;
            }
            ++sansListe;
            EXPECT_EQ(d.Ventilateurs, nullptr);
            // A natural supply is named for what it is: its facade openings,
            // or its roof outlet by name.
            const QString &nom = noms[static_cast<std::size_t>(i)];
            const QString debut = QStringLiteral("Aucun ventilateur n'est listé pour le conduit « %1 » : ").arg(nom);
            const TEtage &tourelle = f.banc.tourelle();
            if (f.banc.colonne().TypeColonne == 1 && !tourelle.ComposantPose) {
                EXPECT_EQ(d.Motif, debut + QStringLiteral("c'est une amenée d'air naturelle, par des ouvrants de "
                                                          "désenfumage en façade, sans ventilateur."));
                naturelles << QString::fromLatin1(fichier).left(4) + nom;
            } else if (f.banc.colonne().TypeColonne == 1 && tourelle.FormatVentil >= 1 && tourelle.FormatVentil <= 3) {
                EXPECT_EQ(d.Motif, debut + QStringLiteral("c'est une amenée d'air naturelle, par la sortie en toiture "
                                                          "« %1 », sans ventilateur.")
                                               .arg(tourelle.Libelle()));
                naturelles << QString::fromLatin1(fichier).left(4) + nom;
            } else {
                EXPECT_EQ(d.Motif, debut + QStringLiteral("recherchez-en un en sélectionnant sa ligne de ventilateur, "
                                                          "page %1.")
                                               .arg(f.banc.colonne().TypeColonne == 1
                                                        ? QStringLiteral("« Caisson »")
                                                        : QStringLiteral("« Tourelle » ou « Caisson »")));
            }
        }
    }
    EXPECT_EQ(paires, 4 * 3 + 12 * 11);
    EXPECT_TRUE(vh7PuisVb5);
    EXPECT_GE(sansListe, 4);
    // Tilleuls VB1 and Belvédère VB4 through their facade openings, Tilleuls
    // VB2 and Belvédère VB5 through their roof outlet.
    naturelles.sort();
    EXPECT_EQ(naturelles, QStringList({"CentVB4", "CentVB5", "ResiVB1", "ResiVB2"}));
}

// A page that sets no duty (the outlet page of a supply conduit, a floor's
// page) lists no fan, even after a search of its own conduit on a fan page
// left a duty: Belvédère VB5's box fans searched on its « Caisson » page,
// then its fan row shown on its outlet page.
TEST(PageControleur, PageSansDuteeNeListeAucunVentilateur)
{
    const QString exemple = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");
    TBancPage b(exemple, IndiceConduit(exemple, "VB5"));
    ASSERT_EQ(b.banc.tourelle().FormatVentil, 1);
    b.controleur.SelectionneEtage(0);
    ASSERT_GT(b.controleur.RechercheVentilateurs(PageVentilateur::Caisson).NombreLignes, 0);
    ASSERT_GT(b.banc.resultats.Count(), 0);
    const TResultatRechercheVentilateurs r = b.controleur.RechercheVentilateurs(PageVentilateur::Autre);
    EXPECT_EQ(r.NombreLignes, 0);
    EXPECT_EQ(b.banc.resultats.Count(), 0);
    EXPECT_EQ(NombreLignesVentilateurs(b.banc.c), 0);
    EXPECT_EQ(b.banc.c.VentilateurEnCours, nullptr);
    EXPECT_FALSE(MotifSansVentilateurListe(b.banc.c).isEmpty());
}
