// What the column page puts into the set-up and floor dialogs for a floor or
// the conduit, and what it takes back into the floor once validated.
#include "ColonneFixtures.h"
#include "ColumnDesign/Engine/OptionsEtagesPage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using C = TControleInitCol;

namespace {

TEtage &Etage(TColonne &c, int numero)
{
    for (TEtage *e : c)
        if (e->NumEtage == numero && e->Nature != NatureDefaut)
            return *e;
    throw std::runtime_error("étage absent");
}

} // namespace

TEST(PageOptionsEtages, DefinitionEtageProposeNomEtRepere)
{
    // Three floors: five floor objects, four grid rows (fan row on top).
    auto colonne = Colonne(3, 2000);
    colonne->NomColonne = QStringLiteral("VH9");
    struct Cas {
        int ligne;
        QString denomination, repere;
    };
    for (const Cas &cas : {Cas{3, QStringLiteral("RDC"), QStringLiteral("VH9-RDC")},
                           Cas{2, QStringLiteral("Etage 1"), QStringLiteral("VH9-R+1")},
                           Cas{1, QStringLiteral("Etage 2"), QStringLiteral("VH9-R+2")}}) {
        TParametresExpert expert;
        TOptionsInitCol o(&expert);
        TDefinitionEtage d;
        TEtage &e = Etage(*colonne, cas.ligne);
        e.RepereVolet.clear();
        PrepareDefinitionEtage(*colonne, e, cas.ligne, 4, d, o);
        EXPECT_EQ(d.edDenomination, cas.denomination) << cas.ligne;
        EXPECT_EQ(d.edRepereVolet, cas.repere) << cas.ligne;
        EXPECT_TRUE(d.RepereActif);
        EXPECT_TRUE(d.TaillesActives);
        // The floor's duct sizes go into both dialogs.
        EXPECT_EQ(d.ed_larg, QStringLiteral("600"));
        EXPECT_EQ(o.Texte(C::ed_l), QStringLiteral("600"));
        EXPECT_EQ(o.Texte(C::ed_h), d.ed_prof);
    }
    // A name and a mark of its own are kept; without a product the mark
    // is the default one and cannot be edited.
    TParametresExpert expert;
    TOptionsInitCol o(&expert);
    TDefinitionEtage d;
    TEtage &e = Etage(*colonne, 2);
    e.Denomination = QStringLiteral("Mezzanine");
    e.RepereVolet = QStringLiteral("VH9-MZ");
    PrepareDefinitionEtage(*colonne, e, 2, 4, d, o);
    EXPECT_EQ(d.edDenomination, QStringLiteral("Mezzanine"));
    EXPECT_EQ(d.edRepereVolet, QStringLiteral("VH9-MZ"));
    e.ComposantPose = false;
    PrepareDefinitionEtage(*colonne, e, 2, 4, d, o);
    EXPECT_EQ(d.edRepereVolet, QStringLiteral("VH9-R+1"));
    EXPECT_FALSE(d.RepereActif);

    // Validated: mark and name into the floor, sizes into the set-up dialog.
    d.edDenomination = QStringLiteral("Niveau 1");
    d.edRepereVolet = QStringLiteral("VH9-N1");
    d.ed_haut = QStringLiteral("3100");
    d.ed_larg = QStringLiteral("700");
    d.ed_prof = QStringLiteral("450");
    ValideDefinitionEtage(e, d, o);
    EXPECT_EQ(e.Denomination, QStringLiteral("Niveau 1"));
    EXPECT_EQ(e.RepereVolet, QStringLiteral("VH9-N1"));
    EXPECT_EQ(o.Texte(C::ed_haut), QStringLiteral("3100"));
    EXPECT_EQ(o.Texte(C::ed_l), QStringLiteral("700"));
    EXPECT_EQ(o.Texte(C::ed_h), QStringLiteral("450"));
}

TEST(PageOptionsEtages, OptionsDuVoletSelonLaPageDuProduit)
{
    TParametresExpert expert;
    TOptionsInitCol o(&expert);
    // Dujamir page on an extraction conduit: Dujamir page, no opening page.
    PrepareOptionsVolet(o, static_cast<int>(TOngletProduit::Duja1V), 0);
    EXPECT_EQ(o.PageActive(), PageDujamir);
    EXPECT_FALSE(o.OngletVisible(PageOuvrant));
    EXPECT_TRUE(o.OngletVisible(PageTunnel));
    EXPECT_FALSE(o.Etat(C::Label20).visible);
    // Supply air offers no tunnel shutter.
    PrepareOptionsVolet(o, static_cast<int>(TOngletProduit::Kra2V), 1);
    EXPECT_EQ(o.PageActive(), PageKrabel);
    EXPECT_FALSE(o.OngletVisible(PageTunnel));
    // A facade page: the opening page alone, its product in the list.
    PrepareOptionsVolet(o, static_cast<int>(TOngletProduit::Sepluk), 1);
    EXPECT_EQ(o.PageActive(), PageOuvrant);
    EXPECT_EQ(o.Indice(C::cbOuvrants), 2);
    EXPECT_TRUE(o.Etat(C::gbSepluk).visible);
    EXPECT_FALSE(o.Etat(C::gbFenlurk).visible);
    EXPECT_FALSE(o.OngletVisible(PageDujamir));

    // Dujamir to Krabel on extraction: the product goes, family 1.
    auto colonne = Colonne(2, 2000);
    TEtage &e = Etage(*colonne, 1);
    ASSERT_TRUE(e.ComposantPose);
    PrepareOptionsVolet(o, static_cast<int>(TOngletProduit::Duja1V), 0);
    const int avant = o.PageActive();
    o.ChangePage(PageKrabel);
    TEtatSelection etat;
    ValideOptionsVolet(e, o, 0, avant, o.Indice(C::cbOuvrants), etat);
    EXPECT_FALSE(e.ComposantPose);
    EXPECT_EQ(e.FamilleVolet, 1);
    EXPECT_EQ(etat.TypeVoletEnCours, 1);
    // Same page kept: the product stays.
    TEtage &f = Etage(*colonne, 2);
    ValideOptionsVolet(f, o, 0, PageKrabel, o.Indice(C::cbOuvrants), etat);
    EXPECT_TRUE(f.ComposantPose);
    // Supply air: another opening product removes the one placed.
    f.ComposantPose = true;
    o.ChangePage(PageOuvrant);
    o.DefinitValeur(C::cbOuvrants, 1);
    ValideOptionsVolet(f, o, 1, PageOuvrant, 0, etat);
    EXPECT_FALSE(f.ComposantPose);
    EXPECT_EQ(FormatOuvrantDesOptions(o), 10);
}

// A tunnel floor the dialog gave another range (the Krabel or Dujamir page:
// a wall shutter without a product now) keeps nothing of the shutter taken
// away: no tunnel run, as a reopened study would hold it, and no real flow
// or leak computed for it. One left on the tunnel page keeps its shutter,
// its runs and its results.
TEST(PageOptionsEtages, VoletTunnelChangeDeGammeSansSesReseauxNiSesDebits)
{
    struct Cas {
        int page;
        uint8_t natureDuDialogue; // the nature the dialog gives the floor
        bool gardes;
    };
    for (const Cas &cas : {Cas{PageKrabel, NatureVolet, false}, Cas{PageDujamir, NatureVolet, false},
                           Cas{PageTunnel, NatureHovimat, true}}) {
        TParametresExpert expert;
        TOptionsInitCol o(&expert);
        auto colonne = Colonne(1, 2000);
        TEtage &e = Etage(*colonne, 1);
        e.Nature = NatureZobu;
        e.ReseauConduitZobu.Depart.Largeur = 700;
        e.ReseauConduitZobu.AjouteComposant(0, -1, QStringLiteral("1500"));
        e.ReseauZobuGrille.AjouteComposant(1, 0, QStringLiteral("00"));
        e.DebitOptimise = 9000;
        e.DebitOptimisePetiteVitesse = 4000;
        e.DebitDeFuite = e.DebitDeFuitePetiteVitesse = 240.5;
        e.DebitDeFuiteTemp = e.DebitDeFuitePetiteVitesseTemp = 200.25;
        e.ErreurDebitOptimise = e.ErreurDebitOptimisePetiteVitesse = -1;
        PrepareOptionsVolet(o, static_cast<int>(TOngletProduit::Zobu), 0);
        const int avant = o.PageActive();
        o.ChangePage(cas.page);
        e.Nature = cas.natureDuDialogue;
        TEtatSelection etat;
        ValideOptionsVolet(e, o, 0, avant, o.Indice(C::cbOuvrants), etat);
        EXPECT_EQ(e.ComposantPose, cas.page == PageTunnel) << cas.page;
        EXPECT_EQ(e.ReseauConduitZobu.Liste.Count() > 0, cas.gardes) << cas.page;
        EXPECT_EQ(e.ReseauZobuGrille.Liste.Count() > 0, cas.gardes) << cas.page;
        EXPECT_EQ(e.ReseauConduitZobu.Depart.Largeur, cas.gardes ? 700u : 0u) << cas.page;
        EXPECT_EQ(e.DebitOptimise, cas.gardes ? 9000u : 0u) << cas.page;
        EXPECT_EQ(e.DebitOptimisePetiteVitesse, cas.gardes ? 4000u : 0u) << cas.page;
        for (double v : {e.DebitDeFuite, e.DebitDeFuitePetiteVitesse})
            EXPECT_EQ(v, cas.gardes ? 240.5 : 0.0) << cas.page;
        for (double v : {e.DebitDeFuiteTemp, e.DebitDeFuitePetiteVitesseTemp})
            EXPECT_EQ(v, cas.gardes ? 200.25 : 0.0) << cas.page;
        for (int8_t v : {e.ErreurDebitOptimise, e.ErreurDebitOptimisePetiteVitesse})
            EXPECT_EQ(v, cas.gardes ? -1 : 0) << cas.page;
    }
}
