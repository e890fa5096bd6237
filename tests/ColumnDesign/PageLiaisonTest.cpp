// The binding between the floors and the inputs of the column page and of
// the set-up dialog: what a floor stores, what propagates from the conduit's
// options, what the fan row stores of its pages.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/LiaisonEtage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using C = TControleInitCol;
using P = TControleColonne;

namespace {

// The inputs of a page of one's own around a conduit.
struct TBancLiaison {
    explicit TBancLiaison(std::unique_ptr<TColonne> c) : colonne(std::move(c)), options(&expert)
    {
        l.Colonne = colonne.get();
        l.InitCol = &options;
        l.Page = &page;
        l.Expert = &expert;
        l.DefEtage = &definition;
    }
    TEtage &etage(int numero)
    {
        for (TEtage *e : *colonne)
            if (e->NumEtage == numero)
                return *e;
        throw std::runtime_error("étage absent");
    }
    TEtage &defauts()
    {
        for (TEtage *e : *colonne)
            if (e->Nature == NatureDefaut)
                return *e;
        throw std::runtime_error("pas de ligne de défauts");
    }

    std::unique_ptr<TColonne> colonne;
    TParametresExpert expert;
    TOptionsInitCol options;
    TControlesColonne page;
    TDefinitionEtage definition;
    TLiaisonEtage l;
};

} // namespace

TEST(PageLiaison, VoletLitLaPageEtLeDialogue)
{
    TBancLiaison b(Colonne(2, 3000, 0));
    b.page.DefinitTexte(P::ed_debit_onglet, QStringLiteral("4200"));
    b.page.DefinitValeur(P::ed_vitesse_onglet, 6);
    b.options.DefinitTexte(C::ed_l, QStringLiteral("700"));
    b.options.DefinitTexte(C::ed_h, QStringLiteral("450"));
    b.options.DefinitTexte(C::ed_haut, QStringLiteral("2800"));
    b.options.DefinitTexte(C::edDecalageV, QStringLiteral("150"));
    b.definition.cbDevoiement = true;
    b.expert.DefinitEpaisseurVolet(QStringLiteral("120"));
    GetDonneesEtage(b.l, 1);
    const TEtage &e = b.etage(1);
    EXPECT_EQ(e.Debit, 4200u);
    EXPECT_EQ(e.Vitesse, 6u);
    EXPECT_EQ(e.LargeurConduit, 700u);
    EXPECT_EQ(e.ProfondeurConduit, 450u);
    EXPECT_EQ(e.HauteurSousPlafond, 2800);
    EXPECT_EQ(e.EpaisseurVolet, 120u);
    EXPECT_TRUE(e.Devoiement);
    // An extraction conduit has no offset and hides its fields.
    EXPECT_EQ(e.Decalage, 0u);
    EXPECT_FALSE(b.options.Etat(C::edDecalageV).visible);
    // Floor 2 was not asked for.
    EXPECT_EQ(b.etage(2).Debit, 3000u);
}

TEST(PageLiaison, GrilleKrabelSelonBoutons)
{
    struct Cas {
        C bouton;
        int modeleQwe;
        int32_t grille;
    };
    const Cas cas[] = {{C::rbGrilleKrabelFusion, 0, 1}, {C::rbGrilleKrabelQWA, 0, 0},  {C::rbKrabelGrilleAcier, 0, 2},
                       {C::rbGrilleKrabelSans, 0, 255}, {C::rbGrilleKrabelQWE, 2, 3}, {C::rbGrilleKrabelQWE, 5, 4}};
    for (const Cas &c : cas) {
        TBancLiaison b(Colonne(1, 3000, 0));
        TEtage &e = b.etage(1);
        e.FamilleVolet = 1;
        e.Grille = 77;
        b.options.DefinitValeur(C::comboModeleGrilleQWEKrabel, c.modeleQwe);
        b.options.DefinitValeur(c.bouton, 1);
        GetDonneesEtage(b.l, 1);
        EXPECT_EQ(e.Grille, c.grille) << DescripteurControle(c.bouton).nom.toStdString();
        EXPECT_EQ(e.Mecanisme, 0);
        EXPECT_EQ(e.Motorisation, 0);
    }
}

TEST(PageLiaison, MoteurEtClipsSelonTailleEtGrille)
{
    TBancLiaison b(Colonne(1, 3000, 0));
    TEtage &e = b.etage(1);
    e.FamilleVolet = 1;
    b.options.DefinitValeur(C::cb_MoteurKrabel, 1);
    b.options.DefinitValeur(C::cbKrabelClipsBlocage, 1);
    b.options.DefinitValeur(C::rbGrilleKrabelQWA, 1);
    // 250 mm wide on one leaf: no motor.
    e.DimensionX = 250;
    e.DimensionY = 500;
    GetDonneesEtage(b.l, 1);
    EXPECT_FALSE(e.CBMoteurKrabel);
    EXPECT_FALSE(b.options.Etat(C::cb_MoteurKrabel).actif);
    EXPECT_FALSE(e.CBKrabelClipsBlocage); // a grille other than "+Grille"
    e.DimensionX = 600;
    b.options.DefinitValeur(C::cb_MoteurKrabel, 1);
    GetDonneesEtage(b.l, 1);
    EXPECT_TRUE(e.CBMoteurKrabel);
}

TEST(PageLiaison, GrillesDesOuvrantsEtDesDefauts)
{
    // Items 0 to 3 of the exterior grille are stored 5 to 8 on an opening and
    // 0 to 3 in the defaults row; "Sans" (4) is 4 in both.
    const int surOuvrant[] = {5, 6, 7, 8, 4};
    for (int item = 0; item < 5; ++item) {
        TBancLiaison b(Colonne(1, 3000, 1));
        TEtage &o = b.etage(1);
        o.Nature = NatureOuvrant;
        o.FormatVentil = 5;
        b.options.DefinitValeur(C::AdvOfficeRadioGroup3, item);
        b.options.DefinitValeur(C::AdvOfficeRadioGroup2, 1);
        GetDonneesEtage(b.l, 1);
        GetDonneesEtage(b.l, kEtageDefauts);
        EXPECT_EQ(o.GrilleExterieure, surOuvrant[item]) << item;
        EXPECT_EQ(b.defauts().GrilleExterieure, item) << item;
        EXPECT_EQ(o.Grille, 1);
    }
    // A Sepluk's interior grille: 2 unless the first item.
    TBancLiaison b(Colonne(1, 3000, 1));
    TEtage &s = b.etage(1);
    s.Nature = NatureOuvrant;
    s.FormatVentil = 13;
    b.options.DefinitValeur(C::AdvOfficeRadioGroup2, 1);
    GetDonneesEtage(b.l, 1);
    EXPECT_EQ(s.Grille, 2);
}

TEST(PageLiaison, PropagationGardeOuEcraseLeDebit)
{
    for (const bool change : {false, true}) {
        TBancLiaison b(Colonne(2, 3600, 0));
        b.page.DefinitTexte(P::ed_debit_onglet, QStringLiteral("3600"));
        GetDonneesEtage(b.l, kEtageDefauts);
        b.etage(1).Debit = 5000;
        if (change)
            b.page.DefinitTexte(P::ed_debit_onglet, QStringLiteral("4400"));
        GetDonneesEtageSpecial(b.l, 1);
        EXPECT_EQ(b.etage(1).Debit, change ? 4400u : 5000u);
    }
}

TEST(PageLiaison, PropagationSansLigneDeDefautsNeFaitRien)
{
    TBancLiaison b(Colonne(1, 3600, 0));
    b.colonne->Delete(b.colonne->Count() - 1); // the defaults row, last
    b.page.DefinitTexte(P::ed_debit_onglet, QStringLiteral("4400"));
    GetDonneesEtageSpecial(b.l, 1);
    EXPECT_EQ(b.etage(1).Debit, 3600u);
}

TEST(PageLiaison, AxeMoteurMafruSansChoix)
{
    // A box fan falls back on "HORIZONTAL", a roof fan on "VERTICAL"; a
    // vertical box fan always gets the suction plenum, a roof fan never.
    struct Cas {
        uint8_t format;
        int choix;
        int32_t indice;
        bool plenum;
    };
    const Cas cas[] = {{11, -1, 1, false}, {12, -1, 0, false}, {11, 0, 0, true}, {12, 0, 0, false}, {12, 1, 1, true}};
    for (const Cas &c : cas) {
        TBancLiaison b(Colonne(1, 3000, 0));
        TEtage &t = b.etage(0);
        t.FormatVentil = c.format;
        const P liste = c.format == 11 ? P::comboMafruAxeMoteur : P::comboMafruTAxeMoteur;
        b.page.DefinitValeur(liste, c.choix);
        GetDonneesEtage(b.l, 0);
        EXPECT_EQ(c.format == 11 ? t.IIMafruAxeMoteur : t.IIMafruTourelleAxeMoteur, c.indice) << int(c.format);
        EXPECT_EQ(t.CBMafruPlenumAspi, c.plenum) << int(c.format) << " " << c.choix;
        EXPECT_EQ(t.SMafruAxeMoteur, b.page.TexteListe(liste));
    }
}

TEST(PageLiaison, TourelleDevoirsEtAccessoires)
{
    TBancLiaison b(Colonne(1, 3000, 0));
    TEtage &t = b.etage(0);
    b.page.DefinitTexte(P::ed_deb_tourelle, QStringLiteral("6480"));
    b.page.DefinitTexte(P::ed_P_tourelle, QStringLiteral("60"));
    b.page.DefinitTexte(P::edPDCSuppCaisson, QStringLiteral("15"));
    b.page.DefinitValeur(P::seDebitDeFuiteTolerableT, 25);
    b.page.DefinitCoche(P::cb2Vitesses, true);
    // A hidden accessory is stored unticked even when ticked.
    b.page.DefinitCoche(P::cb_kit, true);
    b.page.DefinitVisible(P::cb_kit, false);
    b.page.DefinitCoche(P::cb_axe, true);
    b.page.DefinitTexte(P::st_axe, QStringLiteral("11040321"));
    GetDonneesEtage(b.l, 0);
    EXPECT_EQ(t.Debit, 6480u);
    EXPECT_EQ(t.PDCSup, 60u);
    EXPECT_EQ(b.colonne->DebitDeFuiteTolerable, 25);
    EXPECT_TRUE(t.CBVentilo2Vitesses);
    EXPECT_FALSE(t.CBKitVertical);
    EXPECT_TRUE(t.CBAxePivot);
    EXPECT_EQ(t.SAxePivot, QStringLiteral("11040321"));

    // A supply conduit takes the box-fan page's extra pressure drop and
    // leaves its tolerable leak.
    TBancLiaison a(Colonne(1, 3000, 1));
    a.page.DefinitTexte(P::ed_P_tourelle, QStringLiteral("60"));
    a.page.DefinitTexte(P::edPDCSuppCaisson, QStringLiteral("15"));
    a.page.DefinitValeur(P::seDebitDeFuiteTolerableT, 25);
    GetDonneesEtage(a.l, 0);
    EXPECT_EQ(a.etage(0).PDCSup, 15u);
    EXPECT_EQ(a.colonne->DebitDeFuiteTolerable, 20);
}

// The floors a set-up wizard creates take its flow and velocity and the fan
// pages' start values (a tolerable leak of 20 %, 80 Pa of extra pressure
// drop in extraction, 0 Pa in supply air, one speed, no discharge, the fan
// flow field's "0"), whatever the page still shows of another conduit;
// what it shows is left as it was.
TEST(PageLiaison, NouveauConduitSansLesSaisiesDeLaPage)
{
    for (uint8_t type : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(type == 0 ? "extraction" : "supply");
        TBancLiaison b(Colonne(2, 3000, type));
        b.page.DefinitTexte(P::ed_debit_onglet, QStringLiteral("5500"));
        b.page.DefinitValeur(P::ed_vitesse_onglet, 5);
        b.page.DefinitTexte(P::ed_deb_tourelle, QStringLiteral("5830"));
        b.page.DefinitTexte(P::ed_P_tourelle, QStringLiteral("15"));
        b.page.DefinitTexte(P::edPDCSuppCaisson, QStringLiteral("15"));
        b.page.DefinitValeur(P::seDebitDeFuiteTolerableT, 25);
        b.page.DefinitCoche(P::cb2Vitesses, true);
        b.page.DefinitCoche(P::cbRefoulement, true);
        const int vitesse = type == 0 ? 8 : 4;
        b.options.DefinitTexte(C::ed_deb_volet, QStringLiteral("4200"));
        b.options.DefinitValeur(C::ed_vit_volet, vitesse);
        for (uint8_t n : {uint8_t{0}, uint8_t{1}, uint8_t{2}, kEtageDefauts})
            GetDonneesEtageNouveauConduit(b.l, n);
        for (const TEtage *e : {&b.etage(1), &b.etage(2), &b.defauts()}) {
            EXPECT_EQ(e->Debit, 4200u) << int(e->NumEtage);
            EXPECT_EQ(e->Vitesse, static_cast<uint32_t>(vitesse)) << int(e->NumEtage);
        }
        const TEtage &t = b.etage(0);
        EXPECT_EQ(t.Debit, 0u);
        EXPECT_EQ(t.PDCSup, type == 0 ? 80u : 0u);
        EXPECT_FALSE(t.CBVentilo2Vitesses);
        EXPECT_FALSE(t.CBRefoulement);
        if (type == 0) {
            EXPECT_EQ(b.colonne->DebitDeFuiteTolerable, 20);
        }
        EXPECT_EQ(b.page.Texte(P::ed_debit_onglet), QStringLiteral("5500"));
        EXPECT_EQ(b.page.Valeur(P::ed_vitesse_onglet), 5);
        EXPECT_EQ(b.page.Texte(P::ed_deb_tourelle), QStringLiteral("5830"));
        EXPECT_EQ(b.page.Texte(P::ed_P_tourelle), QStringLiteral("15"));
        EXPECT_EQ(b.page.Valeur(P::seDebitDeFuiteTolerableT), 25);
        EXPECT_TRUE(b.page.Coche(P::cb2Vitesses));
        EXPECT_TRUE(b.page.Coche(P::cbRefoulement));
    }
}

// A fan just chosen: the row takes the settings it was searched with and,
// for a roof fan, the roof-fan accessories its fan offers (a list it does
// not offer, empty on the page, keeps the row's entry); the boxes of other
// ranges the page shows, whatever they hold, are not read.
TEST(PageLiaison, ChoixDuVentilateurLitSesReglagesEtSesAccessoires)
{
    for (const uint8_t format : {uint8_t(0), uint8_t(14)}) {
        SCOPED_TRACE(int(format));
        TBancLiaison b(Colonne(1, 3000, 0));
        TEtage &t = b.etage(0);
        t.FormatVentil = format;
        t.CbWistorelagRTRANSFORECTCIRCASPI = true;
        t.CbWistorelagRInter = true;
        t.CBToutEnUnZumerak = true;
        t.IIToutEnUn = 0;
        t.IIInterrupteur = 1;
        t.CBKitVertical = true;
        b.page.DefinitTexte(P::ed_deb_tourelle, QStringLiteral("6480"));
        b.page.DefinitTexte(P::ed_P_tourelle, QStringLiteral("60"));
        b.page.DefinitValeur(P::seDebitDeFuiteTolerableT, 25);
        b.page.DefinitCoche(P::cbRefoulement, true);
        b.page.DefinitCoche(P::cb2Vitesses, true);
        // Another range's boxes as the page last showed them.
        b.page.DefinitCoche(P::CbWistorelagRTRANSFORECTCIRCASPI, false);
        b.page.DefinitCoche(P::cbWistorelagRInter, false);
        b.page.DefinitCoche(P::cbZumeTout, false);
        // The roof fan's lists: « INTERRUPTEUR » offered on its first entry,
        // « TOUT EN UN » not offered (hidden, no entry), « Kit vertical » not
        // offered.
        b.page.DefinitItems(P::cb_interL, {QStringLiteral("A"), QStringLiteral("B")}, 0);
        b.page.DefinitVisible(P::cb_toutL, false);
        b.page.DefinitVisible(P::cb_tout, false);
        b.page.DefinitCoche(P::cb_kit, true);
        b.page.DefinitVisible(P::cb_kit, false);
        GetDonneesChoixTourelle(b.l);
        EXPECT_EQ(t.Debit, 6480u);
        EXPECT_EQ(t.PDCSup, 60u);
        EXPECT_EQ(b.colonne->DebitDeFuiteTolerable, 25);
        EXPECT_TRUE(t.CBRefoulement);
        EXPECT_TRUE(t.CBVentilo2Vitesses);
        EXPECT_TRUE(t.CbWistorelagRTRANSFORECTCIRCASPI);
        EXPECT_TRUE(t.CbWistorelagRInter);
        EXPECT_TRUE(t.CBToutEnUnZumerak);
        EXPECT_EQ(t.IIToutEnUn, 0);
        if (format == 0) {
            EXPECT_EQ(t.IIInterrupteur, 0);
            EXPECT_EQ(t.SInterrupteur, QStringLiteral("A"));
            EXPECT_FALSE(t.CBKitVertical);
        } else {
            EXPECT_EQ(t.IIInterrupteur, 1);
            EXPECT_TRUE(t.CBKitVertical);
        }
    }
}

TEST(PageLiaison, DeuxVitessesEtPolesWistorelag)
{
    TControlesColonne p;
    AppliqueDeuxVitesses(p, false, QString());
    EXPECT_TRUE(p.Actif(P::cbWistorelagRPress));
    EXPECT_TRUE(p.Actif(P::comboWistorelagRPress));
    EXPECT_FALSE(p.Actif(P::cbWistorelagRPress2V));
    EXPECT_FALSE(p.Actif(P::cbZume2ndPress));
    AppliqueDeuxVitesses(p, true, QStringLiteral("DAH"));
    EXPECT_TRUE(p.Visible(P::comboWistorelagRToutDah));
    EXPECT_TRUE(p.Actif(P::comboWistorelagRToutDah));
    EXPECT_FALSE(p.Visible(P::comboWistorelagRToutBi));
    EXPECT_FALSE(p.Actif(P::comboWistorelagRToutBi));
    EXPECT_FALSE(p.Actif(P::cbWistorelagRPress));
}

// A fan row shown on the page: the pressure switches follow its own two-speed
// setting and poles, whatever the page held (a row stored before, or the
// page's start state), so a page opened afresh and a page after a choice
// show the same.
TEST(PageLiaison, TourelleAfficheeAvecSesDeuxVitesses)
{
    const struct {
        bool deuxVitesses;
        const char *pole2V;
        bool avant;   // the two-speed state the page held before
    } cas[] = {{false, "", true}, {false, "", false}, {true, "DAH", false}, {true, "BI", true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << "two speeds " << c.deuxVitesses << " " << c.pole2V << ", before " << c.avant);
        TBancLiaison b(Colonne(2, 5000));
        AppliqueDeuxVitesses(b.page, c.avant, QStringLiteral("BI"));
        TEtage &t = b.etage(0);
        t.FormatVentil = 14;
        t.CBVentilo2Vitesses = c.deuxVitesses;
        t.Pole2V = QLatin1String(c.pole2V);
        SetDonneesEtage(b.l, 0);
        for (P id : {P::cbZume2ndPress, P::cbWistorelagRPress2V, P::comboWistorelagRPress2V, P::cbWistorelagR2emePress2V,
                     P::comboWistorelagR2emePress2V})
            EXPECT_EQ(b.page.Actif(id), c.deuxVitesses) << DescripteurColonne(id).nom.toStdString();
        for (P id : {P::cbWistorelagRPress, P::comboWistorelagRPress})
            EXPECT_EQ(b.page.Actif(id), !c.deuxVitesses) << DescripteurColonne(id).nom.toStdString();
        const bool dah = c.deuxVitesses && QLatin1String(c.pole2V) == QLatin1String("DAH");
        const bool bi = c.deuxVitesses && QLatin1String(c.pole2V) == QLatin1String("BI");
        EXPECT_EQ(b.page.Visible(P::comboWistorelagRToutDah), dah);
        EXPECT_EQ(b.page.Visible(P::comboWistorelagRToutBi), bi);
    }
}

TEST(PageLiaison, SoucheAbsenteDeLaListeResteAffichee)
{
    TBancLiaison b(Colonne(1, 3000, 1));
    TEtage &t = b.etage(0);
    t.FormatVentil = 1;
    t.DimensionX = 600;
    t.DimensionY = 450; // not among the depths offered
    t.Hauteur = 400;
    b.page.DefinitItems(P::cbLargeurSP, {QStringLiteral("500"), QStringLiteral("600")}, 0);
    b.page.DefinitItems(P::cbProfondeurSP, {QStringLiteral("400"), QStringLiteral("500")}, 0);
    SetDonneesEtage(b.l, 0);
    EXPECT_EQ(b.page.TexteListe(P::cbLargeurSP), QStringLiteral("600"));
    EXPECT_EQ(b.page.TexteListe(P::cbProfondeurSP), QStringLiteral("450"));
    EXPECT_EQ(b.page.Etat(P::cbProfondeurSP).items,
              (QStringList{QStringLiteral("400"), QStringLiteral("450"), QStringLiteral("500")}));
    EXPECT_EQ(b.page.Valeur(P::rgSelectionSouche), 0);
    // Read back, the same size.
    GetDonneesEtage(b.l, 0);
    EXPECT_EQ(t.DimensionY, 450u);
}

// What the fan row keeps of an option list is the chosen variant's text as
// the study file gives it back: a fan row stored from its page, saved and
// opened again, holds the same texts and saves the same bytes (the items of
// some lists end with a tab character).
TEST(PageLiaison, TextesDesOptionsRelusALIdentique)
{
    const QString version = QStringLiteral("1.0.0.0");
    struct Cas {
        uint8_t format;
        P groupe;
    };
    const Cas cas[] = {{4, P::gbOptionsZumerak},  {8, P::gbOptionsZUD},
                       {9, P::GBOptionsNorbaxi},  {11, P::gbOptionsMafru},
                       {12, P::gbOptionsMafruT},  {14, P::gbOptionsWistorelagCaisson},
                       {15, P::gbOptionsWistorelagCaisson}, {17, P::gbOptionsMorbuli}};
    for (const Cas &k : cas)
        for (int choix : {0, 1}) {
            TBancLiaison b(Colonne(1, 3000, k.format == 8 || k.format == 9 || k.format == 17 ? 1 : 0));
            TEtage &t = b.etage(0);
            t.FormatVentil = k.format;
            QStringList champs;
            for (P id : ControlesDuCadre(k.groupe))
                if (const TDescripteurControleColonne &d = DescripteurColonne(id); !d.champTexte.isEmpty()) {
                    b.page.DefinitValeur(id, choix);
                    champs << d.champTexte;
                }
            ASSERT_FALSE(champs.isEmpty()) << int(k.format);
            GetDonneesEtage(b.l, 0);
            TBatimentTmx etude(1);
            etude.Add(std::move(b.colonne));
            const QByteArray ecrit = EcritEtude(etude, version, false);
            TResultatLectureEtude lu = LitEtude(ecrit, version);
            ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
            const TEtage *relu = lu.etude->GetItem(0)->GetItem(0);
            ASSERT_EQ(relu->Nature, NatureTourelle);
            for (const QString &champ : champs)
                EXPECT_EQ(LitChampTexte(*relu, champ), LitChampTexte(t, champ))
                    << int(k.format) << " item " << choix << " " << champ.toStdString();
            EXPECT_TRUE(EcritEtude(*lu.etude, version, false) == ecrit) << int(k.format) << " item " << choix;
        }
}

TEST(PageLiaison, VoletAfficheSurLaPageEtLeDialogue)
{
    TBancLiaison b(Colonne(1, 3000, 0));
    TEtage &e = b.etage(1);
    e.Debit = 5100;
    e.Vitesse = 7;
    e.TypeMontage = 1;
    e.EpaisseurManchon = 80;
    e.EpaisseurConduit = 30;
    e.EpaisseurVolet = 110;
    e.Grille = 255;
    e.DegreCoupeFeu = 2;
    SetDonneesEtage(b.l, 1);
    EXPECT_EQ(b.page.Texte(P::ed_debit_onglet), QStringLiteral("5100"));
    EXPECT_EQ(b.page.Valeur(P::ed_vitesse_onglet), 7);
    EXPECT_EQ(b.options.Texte(C::ed_deb_volet), QStringLiteral("5100"));
    // Penetrating mounting: no sleeve.
    EXPECT_TRUE(b.options.Coche(C::Rb_penet));
    EXPECT_EQ(e.EpaisseurManchon, 0u);
    EXPECT_TRUE(b.options.Coche(C::rbGrilleKrabelSans));
    EXPECT_TRUE(b.options.Coche(C::rbDegreKrabel2h));
    EXPECT_EQ(b.options.Valeur(C::rb_cf), 2);
}

// The roof slope keeps a point in the study whichever separator was typed,
// and shows the program's separator again.
TEST(PageLiaison, InclinaisonDeToitureAvecUnPointDansLEtude)
{
    TBancLiaison b(Colonne(1, 3000, 0));
    TEtage &t = b.etage(0);
    for (const char *tape : {"12,5", "12.5"}) {
        b.page.DefinitTexte(P::ed_souche_t, QString::fromLatin1(tape));
        GetDonneesEtage(b.l, 0);
        EXPECT_EQ(t.EditSoucheToiture, QStringLiteral("12.5")) << tape;
        b.page.DefinitTexte(P::ed_souche_t, QString());
        SetDonneesEtage(b.l, 0);
        EXPECT_EQ(b.page.Texte(P::ed_souche_t), QStringLiteral("12,5")) << tape;
    }
}

// A Dujamir floor shows its grille among the group's choices, "Sans Grille"
// (kept as 255) included, and keeps it when read back; the defaults row too.
TEST(PageLiaison, GrilleDujamirSansGrilleChoisie)
{
    const struct {
        int32_t grille;
        int choix;
        const char *texte;
    } cas[] = {{0, 0, "QWA 007"}, {1, 1, "QWA Alu"}, {2, 2, "QZH"}, {255, 3, "Sans Grille"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        TBancLiaison b(Colonne(1, 3000, 0));
        for (TEtage *e : {&b.etage(1), &b.defauts()}) {
            const uint8_t numero = e->Nature == NatureDefaut ? kEtageDefauts : 1;
            e->FamilleVolet = 0;
            e->Grille = c.grille;
            SetDonneesEtage(b.l, numero);
            EXPECT_EQ(b.options.Valeur(C::rb_grille), c.choix);
            EXPECT_EQ(b.options.TexteListe(C::rb_grille), QString::fromLatin1(c.texte));
            e->Grille = -7;
            GetDonneesEtage(b.l, numero);
            EXPECT_EQ(e->Grille, c.grille);
        }
    }
    // Chosen in the dialog, "Sans Grille" hides both grille option groups.
    TBancLiaison b(Colonne(1, 3000, 0));
    b.options.Choisit(C::rb_grille, 3);
    EXPECT_FALSE(b.options.Etat(C::gb_qwa).visible);
    EXPECT_FALSE(b.options.Etat(C::gb_qzh).visible);
    GetDonneesEtage(b.l, 1);
    EXPECT_EQ(b.etage(1).Grille, 255);
}
