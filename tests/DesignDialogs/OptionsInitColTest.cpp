// The option store's rules: synchronised fields, mountings and sleeves,
// contacts, Krabel grilles and ratings, opening products, start values.
#include "DesignDialogs/Engine/CaracCol/CaracCol.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FauxPageColonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using C = TControleInitCol;

namespace {

// Fixture: each test gets a fresh expert parameter set, an option store bound to it, and a
// temporary directory that QTemporaryDir removes with the fixture, so the preference path handed
// to InitAffichage never points at a shared file.
struct OptionsInitCol : ::testing::Test {
    TParametresExpert expert;
    // options is declared after expert, so members are built in that order and the pointer given
    // here refers to an already constructed parameter set.
    TOptionsInitCol options{&expert};
    QTemporaryDir dossier;
    // Only the path is built here; the file itself need not exist.
    QString Preferences() const { return dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")); }
};

} // namespace

TEST_F(OptionsInitCol, UnDebitOuUneVitesseSaisisAtteignentLesTroisAutresEtLaPageColonne)
{
    TFauxPageColonne page;
    // Each of the four flow fields is typed into in turn, with a text that differs per source
    // (2500 plus the enum value), so a copy left over from the previous round would not match.
    for (C source : {C::edDebitKrabel, C::ed_deb_volet, C::ed_deb_zobu, C::edDebitOuvrant}) {
        const QString texte = QString::number(2500 + static_cast<int>(source));
        options.Saisit(source, texte);
        // The source itself is included in the check: all four fields must hold the same text
        // afterwards.
        for (C id : {C::edDebitKrabel, C::ed_deb_volet, C::ed_deb_zobu, C::edDebitOuvrant})
            EXPECT_EQ(options.Texte(id), texte) << DescripteurControle(source).nom.toStdString();
        EXPECT_EQ(page.debit, texte);
    }
    // The velocity is set with DefinitValeur rather than typed, and it still reaches the three
    // other velocity fields and the page.
    options.DefinitValeur(C::seVitesseKrabel, 12);
    for (C id : {C::ed_vit_volet, C::ed_vit_zobu, C::seVitesseOuvrant})
        EXPECT_EQ(options.Valeur(id), 12);
    EXPECT_EQ(page.vitesse, 12);
    // The other twins: walls, lateral thicknesses, offsets, counter-frames.
    options.DefinitTexte(C::edEpLatKrabel, QStringLiteral("15"));
    EXPECT_EQ(options.edELV(), QStringLiteral("15"));
    options.DefinitTexte(C::edDecalageO, QStringLiteral("120"));
    EXPECT_EQ(options.edDecalageV(), QStringLiteral("120"));
    EXPECT_EQ(options.edDecalageKrabel(), QStringLiteral("120"));
    // Index 1 on rb_cc has no counterpart in the Krabel list, so the Krabel choice reads -1 with
    // empty text, while index 0 carries over in the other direction.
    options.Choisit(C::rb_cc, 1);
    EXPECT_EQ(options.rgContrecadreKrabel(), -1); // the Krabel choice has no "Sans"
    EXPECT_EQ(options.TexteListe(C::rgContrecadreKrabel), QString());
    options.Choisit(C::rgContrecadreKrabel, 0);
    EXPECT_EQ(options.rb_cc(), 0);
}

TEST_F(OptionsInitCol, UneToucheDansUnChampNumeriqueVideLesResultatsAffiches)
{
    TFauxPageColonne page;
    // Entry 7 of the shared dimension table gets a label, so that clearing it can be observed.
    TableauDimensions()[7].libelle = QStringLiteral("600x400");
    // While the page reports no shown results, a numeric entry clears nothing: the counter stays 0
    // and the label is kept.
    options.Saisit(C::edDebitKrabel, QStringLiteral("2"));
    EXPECT_EQ(page.grillesVidees, 0);
    EXPECT_EQ(TableauDimensions()[7].libelle, QStringLiteral("600x400"));
    page.resultatsAffiches = true;
    // Once results are shown, one numeric entry clears the grilles once and empties the table
    // label.
    options.Saisit(C::edLargeurOuvrant, QStringLiteral("1400"));
    EXPECT_EQ(page.grillesVidees, 1);
    EXPECT_TRUE(TableauDimensions()[7].libelle.isEmpty());
    // Text in Edit1 leaves the counter at 1, unlike the numeric fields above.
    options.Saisit(C::Edit1, QStringLiteral("VH9")); // a name is no number
    EXPECT_EQ(page.grillesVidees, 1);
}

TEST_F(OptionsInitCol, MontagesEtManchons)
{
    struct Cas {
        C bouton;
        const char *paroi;
        int type, montage, manchon, mini, maxi;
        bool actif;
        const char *image;
    };
    // Each row gives the button, the wall typed into Edit4 before the click, the expected mounting
    // type and rb_mont index, the sleeve value with its bounds, whether both sleeve spinners are
    // enabled, and the image caption. The sleeve is 110 minus the wall: 110−30=80 and 110−50=60,
    // while 150 is first brought to 110, giving 0.
    const Cas cas[] = {
        {C::Rb_Arras, "30", 1, 0, 80, 80, 3000, true, "Tolmuz_arrasant.jpg"},
        {C::rbMontage3Krabel, "30", 2, 1, 80, 0, 80, true, "Tolmuz_intermediaire.jpg"},
        {C::rbMontage2Krabel, "30", 2, 1, 80, 0, 0, false, "Tolmuz_penetrant.jpg"},
        {C::rbIntermediaire, "50", 2, 1, 60, 0, 60, true, "Tolmuz_intermediaire.jpg"},
        // A wall thicker than the shutter is brought back to it first.
        {C::rbMontage1Krabel, "150", 1, 0, 0, 0, 3000, true, "Tolmuz_arrasant.jpg"},
        {C::Rb_penet, "150", 2, 1, 0, 0, 0, false, "Tolmuz_penetrant.jpg"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(DescripteurControle(c.bouton).nom.toStdString() + " paroi " + c.paroi);
        // The wall is set without typing, so its effect is checked only after the click.
        options.DefinitTexte(C::Edit4, QString::fromLatin1(c.paroi));
        options.Clique(c.bouton);
        // TypeMontageEnCours is a global read straight after the click.
        EXPECT_EQ(TypeMontageEnCours, c.type);
        EXPECT_EQ(options.rb_mont(), c.montage);
        for (C manchon : {C::seManchon, C::seEpManchonKrabel}) {
            const TEtatControle &e = options.Etat(manchon);
            EXPECT_EQ(e.valeur, c.manchon);
            EXPECT_EQ(e.actif, c.actif);
            // Bounds are compared only for enabled spinners; the rows' mini and maxi for disabled
            // ones are not checked.
            if (c.actif) {
                EXPECT_EQ(e.mini, c.mini);
                EXPECT_EQ(e.maxi, c.maxi);
            }
        }
        // After any click the wall is at most 110, so the 150 rows come back reduced.
        EXPECT_LE(options.Entier(C::Edit4), 110);
        // The Krabel conduit thickness always mirrors Edit4.
        EXPECT_EQ(options.edEpConduitKrabel(), options.Edit4());
        EXPECT_EQ(options.Etat(C::imgMontageDujamir).legende, QString::fromLatin1(c.image));
        EXPECT_EQ(options.Etat(C::imgMontageKrabel).legende, QString::fromLatin1(c.image));
    }
    // Each page's button checks its twin.
    options.Clique(C::rbMontage3Krabel);
    EXPECT_TRUE(options.rbIntermediaire());
    EXPECT_FALSE(options.Rb_Arras());
    // The hidden trailing run shows its inputs.
    options.Rb_trainClick();
    EXPECT_EQ(TypeMontageEnCours, 3);
    EXPECT_EQ(options.rb_mont(), 2);
    EXPECT_TRUE(options.Etat(C::ed_long).visible);
    EXPECT_FALSE(options.rbIntermediaire());
}

TEST_F(OptionsInitCol, UneParoiSaisiePlusEpaisseQueLeVoletDonneUnManchonNul)
{
    for (C montage : {C::Rb_Arras, C::Rb_penet, C::rbIntermediaire}) {
        options.DefinitTexte(C::Edit4, QStringLiteral("30"));
        options.Clique(montage);
        // Typing 150 into the Krabel thickness brings both thickness fields back to 110 and both
        // sleeves to 0, whatever the mounting.
        options.Saisit(C::edEpConduitKrabel, QStringLiteral("150"));
        EXPECT_EQ(options.Edit4(), QStringLiteral("110"));
        EXPECT_EQ(options.edEpConduitKrabel(), QStringLiteral("110"));
        EXPECT_EQ(options.seManchon(), 0);
        EXPECT_EQ(options.seEpManchonKrabel(), 0);
    }
    // Thinner again with mounting 1: the minimum follows the sleeve.
    options.Clique(C::Rb_Arras);
    // With flush mounting, a 40 wall gives a sleeve of 110−40=70, and both spinners' minima follow
    // to 70, as in the flush row of the mounting table where the minimum equals the sleeve.
    options.Saisit(C::Edit4, QStringLiteral("40"));
    EXPECT_EQ(options.seManchon(), 70);
    EXPECT_EQ(options.Etat(C::seManchon).mini, 70);
    EXPECT_EQ(options.Etat(C::seEpManchonKrabel).mini, 70);
}

TEST_F(OptionsInitCol, ContactsDujamir)
{
    struct Cas {
        C clic;
        bool dcu, fcu, dcb, fcb;
    };
    // From DCU and FCU ticked (the defaults).
    const Cas cas[] = {
        {C::cb_fcb2, false, false, true, true},
        {C::cb_dcb2, false, false, true, false},
        {C::cb_Dcu2, true, true, false, false},
    };
    // Each case starts again from DCU and FCU ticked and the bottom pair clear, so cases do not
    // depend on one another.
    for (const Cas &c : cas) {
        options.DefinitValeur(C::cb_Dcu2, 1);
        options.DefinitValeur(C::cb_fcu2, 1);
        options.DefinitValeur(C::cb_dcb2, 0);
        options.DefinitValeur(C::cb_fcb2, 0);
        // Clicking DCU needs a start where it is clear, so DCB and FCB are ticked instead, while
        // FCU stays ticked.
        if (c.clic == C::cb_Dcu2) {
            options.DefinitValeur(C::cb_Dcu2, 0);
            options.DefinitValeur(C::cb_dcb2, 1);
            options.DefinitValeur(C::cb_fcb2, 1);
        }
        // Ticking a bottom contact clears both top ones; ticking DCU clears both bottom ones and
        // keeps FCU.
        options.Clique(c.clic, true);
        EXPECT_EQ(options.cb_Dcu2(), c.dcu) << DescripteurControle(c.clic).nom.toStdString();
        EXPECT_EQ(options.cb_fcu2(), c.fcu);
        EXPECT_EQ(options.cb_dcb2(), c.dcb);
        EXPECT_EQ(options.cb_fcb2(), c.fcb);
    }
}

TEST_F(OptionsInitCol, GrillesEtDegresKrabel)
{
    // Supply start (type 1) selects the Fusion grille.
    options.InitAffichage(1, Preferences());
    EXPECT_TRUE(options.rbGrilleKrabelFusion());
    // The 2h rating switches the grille to Sans and disables Fusion; choosing QWE keeps Fusion
    // disabled and shows the QWE notes.
    options.Clique(C::rbDegreKrabel2h);
    EXPECT_TRUE(options.rbGrilleKrabelSans());
    EXPECT_FALSE(options.Etat(C::rbGrilleKrabelFusion).actif);
    options.Clique(C::rbGrilleKrabelQWE);
    EXPECT_FALSE(options.Etat(C::rbGrilleKrabelFusion).actif);
    EXPECT_TRUE(options.Etat(C::lbCoteNominalesQWE).visible);
    EXPECT_TRUE(options.Etat(C::lbQWEAmeneeDAir).visible); // air supply
    // On the Krabel options sub-page, QWE shows its model group, hides the QWA 007 group and
    // disables the blocking clips.
    options.ChangeSousPage(PageKrabel, SousPageOptions);
    EXPECT_TRUE(options.Etat(C::gbModeleQWEKrabel).visible);
    EXPECT_FALSE(options.Etat(C::gbQWA007Krabel).visible);
    EXPECT_FALSE(options.Etat(C::cbKrabelClipsBlocage).actif);
    // Going back to 1h30 enables Fusion again.
    options.Clique(C::rbDegreKrabel1h30);
    EXPECT_TRUE(options.Etat(C::rbGrilleKrabelFusion).actif);
    options.Clique(C::rbGrilleKrabelFusion);
    // Clips ticked under Fusion are cleared once QWA is chosen.
    options.Clique(C::cbKrabelClipsBlocage, true);
    options.Clique(C::rbGrilleKrabelQWA);
    EXPECT_FALSE(options.cbKrabelClipsBlocage()); // cleared with its grille
    EXPECT_TRUE(options.Etat(C::gbQWA007Krabel).visible);
    EXPECT_FALSE(options.Etat(C::lbCoteNominalesQWE).visible);
    // Changing page hides the QWE notes.
    options.Clique(C::rbGrilleKrabelQWE);
    options.ChangePage(PageDujamir, false);
    EXPECT_FALSE(options.Etat(C::lbCoteNominalesQWE).visible);
    // Dujamir grille groups.
    const bool attendus[3][2] = {{false, false}, {true, false}, {false, true}};
    for (int g = 0; g < 3; ++g) {
        options.Choisit(C::rb_grille, g);
        EXPECT_EQ(options.Etat(C::gb_qwa).visible, attendus[g][0]);
        EXPECT_EQ(options.Etat(C::gb_qzh).visible, attendus[g][1]);
        EXPECT_TRUE(options.Etat(C::gbOptionsVolet).visible);
    }
}

TEST_F(OptionsInitCol, ProduitsOuvrants)
{
    struct Cas {
        int produit, grilleAvant, grilleApres;
        const char *legende;
        bool reservation;
        C groupe;
    };
    // Each row gives the product index, the grille index set before and read after, the caption of
    // AdvOfficeRadioGroup1, whether the reservation group shows, and the only product group left
    // visible. Index 2 does not exist in Sepluk's two-item list and ends at 0; index 1 exists
    // everywhere and is kept.
    const Cas cas[] = {
        {2, 2, 0, "Contre-cadre :", true, C::gbSepluk}, // "Sans" was third: Sepluk has two items
        {1, 1, 1, "Contre-cadre pour QWAP si sélectionnée :", true, C::gbFenlurkPanneau},
        {0, 1, 1, "Contre-cadre :", false, C::gbFenlurk},
    };
    for (const Cas &c : cas) {
        // Product 0 is set and its change handler called directly, so the previous row's layout
        // and list do not carry over.
        options.DefinitValeur(C::cbOuvrants, 0);
        options.cbOuvrantsChange();
        // The grille is set after that reset, so the product change sees it.
        options.DefinitValeur(C::AdvOfficeRadioGroup2, c.grilleAvant);
        options.Choisit(C::cbOuvrants, c.produit);
        EXPECT_EQ(options.AdvOfficeRadioGroup2(), c.grilleApres) << c.produit;
        EXPECT_EQ(options.Etat(C::AdvOfficeRadioGroup1).legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(options.Etat(C::gbReservation).visible, c.reservation);
        for (C g : {C::gbFenlurk, C::gbFenlurkPanneau, C::gbSepluk, C::gbBrodimexa})
            EXPECT_EQ(options.Etat(g).visible, g == c.groupe);
        // The third radio group stays hidden for all three products.
        EXPECT_FALSE(options.Etat(C::AdvOfficeRadioGroup3).visible);
    }
    options.Choisit(C::cbOuvrants, 2);
    EXPECT_EQ(options.Etat(C::AdvOfficeRadioGroup2).items, (QStringList{"QWAP 007", "Sans"}));
    EXPECT_EQ(options.TexteListe(C::AdvOfficeRadioGroup2), QStringLiteral("Sans")); // second of both lists
}

TEST_F(OptionsInitCol, TrainasseOuPiedDeColonne)
{
    // Foot-of-column mounting disables five controls and hides the trailing photo group.
    options.Clique(C::cb_mont_pied);
    for (C id : {C::ed_faux_plaf, C::btConduitZobu, C::btZobuGrille, C::rbLargConduit, C::cbContrainteL})
        EXPECT_FALSE(options.Etat(id).actif);
    EXPECT_FALSE(options.Etat(C::gbPhotoTrainasse).visible);
    // Ticked while disabled; the grille click enables the five controls again.
    options.DefinitValeur(C::cbContrainteL, 1);
    options.Clique(C::cb_grille_zobu);
    for (C id : {C::ed_faux_plaf, C::btConduitZobu, C::btZobuGrille, C::rbLargConduit, C::cbContrainteL})
        EXPECT_TRUE(options.Etat(id).actif);
    EXPECT_TRUE(options.cbContrainteL()); // disabling never cleared it
}

TEST_F(OptionsInitCol, ValeursDeDepartSelonLeTypeDeConduit)
{
    TFauxPageColonne page;
    // Flow 1800, shutter thickness 90 and a maximum velocity of 17 are set before the extraction
    // start (type 0).
    options.DefinitTexte(C::ed_deb_volet, QStringLiteral("1800"));
    expert.DefinitEpaisseurVolet(QStringLiteral("90"));
    expert.DefinitVitesseMaxi(QStringLiteral("17"));
    options.InitAffichage(0, Preferences());
    // The expert thickness comes back as 110, not 90.
    EXPECT_EQ(expert.TexteEpaisseurVolet(), QStringLiteral("110"));
    // The expert maximum of 17 applies to the shutter and Krabel velocities, while the opening
    // velocity stays capped at 5.
    EXPECT_EQ(options.Etat(C::ed_vit_volet).maxi, 17);
    EXPECT_EQ(options.Etat(C::seVitesseKrabel).maxi, 17);
    EXPECT_EQ(options.Etat(C::seVitesseOuvrant).maxi, 5);
    EXPECT_EQ(options.ed_vit_volet(), 8);
    // The page gets 3600, twice the 1800 typed earlier.
    EXPECT_EQ(page.debit, QStringLiteral("3600"));
    EXPECT_EQ(options.TexteListe(C::rb_cf), QStringLiteral("CF 1H"));
    EXPECT_EQ(options.TexteListe(C::rb_meca), QStringLiteral("Bas"));
    // Extraction hides the opening and tunnel tabs and opens on the Krabel page.
    EXPECT_FALSE(options.OngletVisible(PageOuvrant));
    EXPECT_FALSE(options.OngletVisible(PageTunnel));
    EXPECT_EQ(options.PageActive(), PageKrabel);
    EXPECT_EQ(options.seManchon(), 80);
    EXPECT_EQ(options.Etat(C::btConduitZobu).valeur, 1);

    // Supply caps all four velocities at 5 and sets them there, and turns the Krabel offset into a
    // plinth height of 100.
    options.InitAffichage(1, Preferences());
    for (C id : {C::ed_vit_volet, C::seVitesseKrabel, C::ed_vit_zobu, C::seVitesseOuvrant}) {
        EXPECT_EQ(options.Etat(id).maxi, 5);
        EXPECT_EQ(options.Valeur(id), 5);
    }
    EXPECT_EQ(options.TexteListe(C::rb_cf), QStringLiteral("PF 2H"));
    EXPECT_EQ(options.TexteListe(C::rb_meca), QStringLiteral("Haut"));
    EXPECT_EQ(options.Etat(C::lbDecalageKrabel).legende, QStringLiteral("Hauteur plinthe"));
    EXPECT_EQ(options.edDecalageKrabel(), QStringLiteral("100"));
    EXPECT_TRUE(options.Etat(C::gbDecalageV).visible);
    EXPECT_TRUE(options.OngletVisible(PageOuvrant));
    EXPECT_TRUE(options.Etat(C::gbFenlurk).visible);

    // Back to extraction: 8 m/s again, the velocity maximum of the expert.
    options.InitAffichage(0, Preferences());
    // Returning to extraction gives 8 on both velocities again and three fire-rating items.
    EXPECT_EQ(options.ed_vit_volet(), 8);
    EXPECT_EQ(options.seVitesseKrabel(), 8);
    EXPECT_EQ(options.Etat(C::rb_cf).items.size(), 3);
}

TEST(OptionsInitColTable, TableDesControles)
{
    // Every designed name once, lists with their items, texts as shipped.
    QSet<QString> noms;
    // Each designed name is checked to appear once, each indexed control to have items, and each
    // named frame to resolve to a descriptor.
    for (const TDescripteurControle &d : DescripteursInitCol()) {
        EXPECT_FALSE(noms.contains(d.nom)) << d.nom.toStdString();
        noms.insert(d.nom);
        if (d.estIndice()) {
            EXPECT_FALSE(d.items.isEmpty()) << d.nom.toStdString();
        }
        if (!d.cadre.isEmpty()) {
            EXPECT_NE(DescripteurControle(d.cadre), nullptr) << d.nom.toStdString();
        }
    }
    EXPECT_EQ(DescripteurControle(C::cbHovimatContac).items.size(), 16);
    // The trailing tab is part of the shipped item text.
    EXPECT_EQ(DescripteurControle(C::comboKrabelEnjoliveur).items.at(1), QStringLiteral("BRUT\t"));
    EXPECT_EQ(DescripteurControle(C::rbGrilleKrabelFusion).legende,
              QStringLiteral("\"+Grille\" - Aluminium anodisé (peinture impossible)"));
    // A store built without an expert set starts ComboBox2 on its first shipped text.
    TOptionsInitCol options;
    EXPECT_EQ(options.TexteListe(C::ComboBox2), QStringLiteral("DECLENCH.EMISSION 48VCC"));
    // Index 8 is not kept: the choice reads -1 and its text is empty.
    options.DefinitValeur(C::ComboBox2, 8);
    EXPECT_EQ(options.ComboBox2(), -1);
    EXPECT_EQ(options.TexteListe(C::ComboBox2), QString());
    // Lookup by name returns a pointer, which is null for an unknown name.
    EXPECT_NE(options.Etat(QStringLiteral("seVitesseKrabel")), nullptr);
    EXPECT_EQ(options.Etat(QStringLiteral("inconnu")), nullptr);
}

// A store built again for a conduit holds nothing of the conduit it was
// built for before: after a supply conduit's set-up (and a floor's options
// changed on it), the designed state and an extraction conduit's start
// values give what a store never used gives; a copy holds the same.
TEST_F(OptionsInitCol, ReconstruitSansRienDuConduitPrecedent)
{
    // memes compares every field of every control state, then the active page, the column type,
    // and each page's tab visibility and sub-page.
    const auto memes = [](const TOptionsInitCol &a, const TOptionsInitCol &b) {
        for (const TDescripteurControle &d : DescripteursInitCol()) {
            const TEtatControle &x = a.Etat(d.id), &y = b.Etat(d.id);
            EXPECT_TRUE(x.texte == y.texte && x.valeur == y.valeur && x.actif == y.actif && x.visible == y.visible
                        && x.legende == y.legende && x.items == y.items && x.mini == y.mini && x.maxi == y.maxi
                        && x.borne == y.borne)
                << d.nom.toStdString();
        }
        EXPECT_EQ(a.PageActive(), b.PageActive());
        EXPECT_EQ(a.TypeColonne(), b.TypeColonne());
        for (int page = 0; page < kNombrePagesInitCol; ++page) {
            EXPECT_EQ(a.OngletVisible(page), b.OngletVisible(page)) << page;
            EXPECT_EQ(a.SousPage(page), b.SousPage(page)) << page;
        }
    };
    // The store is dirtied: supply start, Edit2 disabled, a typed flow and a move to the opening
    // page.
    options.InitAffichage(1, Preferences());
    options.DefinitActif(C::Edit2, false);
    options.Saisit(C::ed_deb_volet, QStringLiteral("1234"));
    options.ChangePage(PageOuvrant);
    // Reinitialise followed by an extraction start must equal a store never used before, set up
    // the same way.
    options.Reinitialise();
    options.InitAffichage(0, Preferences());
    TOptionsInitCol neuf{&expert};
    neuf.InitAffichage(0, Preferences());
    memes(options, neuf);
    TOptionsInitCol copie{&expert};
    // A fresh store given CopieEtatDe must match the rebuilt one in every compared field.
    copie.CopieEtatDe(options);
    memes(copie, options);
}
