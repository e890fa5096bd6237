// The fan pages' side of the column page: the roof fan's options offered by
// its row of the characteristics table, and the settings a calculation reads
// from the page's inputs.
#include <gtest/gtest.h>

#include "ColonneFixtures.h"
#include "ColumnDesign/Engine/CaracTourelles.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Forms/WidgetsPageColonne.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "common/TableSaisie.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/ReglagesPage.h"

using C = TControleColonne;

TEST(PageVentilateurs, OptionsOffertesParLaTourelle)
{
    TControlesColonne page;
    TCaracTourelle carac;
    carac.ToutEnUn = QStringLiteral("FEKLO2");
    carac.Interrupteur = QStringLiteral("XAMO1");
    carac.Pressostat = QStringLiteral("RUDO9");   // unknown code: hidden
    carac.SecondPressostat = QString();          // no code: hidden
    carac.KitVertical = QStringLiteral("10871201");
    carac.SoucheToiture = QStringLiteral(" 10871260 ");

    ChargerOptionsElectriquesTourelle(page, &carac);
    EXPECT_TRUE(page.Visible(C::cb_tout));
    EXPECT_EQ(page.Etat(C::cb_toutL).items.size(), 2);
    EXPECT_EQ(page.Valeur(C::cb_toutL), 0);
    EXPECT_TRUE(page.Visible(C::cb_interL));
    EXPECT_EQ(page.TexteListe(C::cb_interL), QStringLiteral("INTER.7.5KW 1V TRI GURBIX"));
    EXPECT_FALSE(page.Visible(C::cb_press));
    EXPECT_FALSE(page.Visible(C::cb_pressL));
    EXPECT_FALSE(page.Visible(C::cb_press2));
    EXPECT_TRUE(page.Visible(C::cb_kit));
    EXPECT_EQ(page.Texte(C::st_kit), QStringLiteral("10871201"));
    EXPECT_EQ(page.Texte(C::st_souche_T), QStringLiteral("10871260"));
    EXPECT_FALSE(page.Visible(C::cb_axe));
    EXPECT_FALSE(page.Visible(C::st_axe));

    // No row of the table: the options stay as they were.
    ChargerOptionsElectriquesTourelle(page, nullptr);
    EXPECT_TRUE(page.Visible(C::cb_tout));
}

TEST(PageVentilateurs, ReglagesLusSurLaPage)
{
    TControlesColonne page;
    page.DefinitTexte(C::ed_dimX, QStringLiteral("600"));
    page.DefinitTexte(C::Ed_dimY, QStringLiteral("400"));
    page.DefinitTexte(C::ed_P_tourelle, QStringLiteral("80"));
    page.DefinitTexte(C::edPDCSuppCaisson, QStringLiteral("120"));
    page.DefinitCoche(C::cbAucunTestPDC, true);
    TFiltresCaisson filtres;
    filtres.EL = true;
    TReglagesColonne r;
    ReglagesDepuisPage(page, 7, PageVentilateur::Tourelle, filtres, r);
    EXPECT_EQ(r.TauxFuite, 7);
    EXPECT_EQ(r.LargeurConduit, 600);
    EXPECT_EQ(r.ProfondeurConduit, 400);
    EXPECT_EQ(r.PdcTourelle, 80);
    EXPECT_TRUE(r.PasDeTestSurPDC);
    EXPECT_TRUE(r.FiltreEL);
    EXPECT_FALSE(r.FiltreR);
    // The box-fan page reads its own extra pressure drop.
    ReglagesDepuisPage(page, 7, PageVentilateur::Caisson, filtres, r);
    EXPECT_EQ(r.PdcTourelle, 120);
    EXPECT_EQ(r.Page, PageVentilateur::Caisson);
}

// A double click on a fan the page shown does not store says why, naming the
// fan, the conduit and the page; an empty line says nothing.
TEST(PageVentilateurs, VentilateurNonEnregistrableExplique)
{
    using namespace ColonneFixtures;
    TBanc banc(Colonne(3, 5000), true);
    for (TEtage *e : banc.colonne())
        e->Pdc = e->Nature == NatureVolet ? 30.0 : 0.0;
    banc.colonne().NomColonne = QStringLiteral("VH9");
    banc.c.Reglages.Page = PageVentilateur::Tourelle;
    const int lignes = RechercheVentilateurs(banc.c).NombreLignes;
    ASSERT_GE(lignes, 1);
    const QString designation = banc.selection->at(1).FDesignation;
    banc.c.Reglages.Page = PageVentilateur::Caisson;   // a roof fan seen from the box-fan page
    const QString motif = MotifVentilateurNonEnregistre(banc.c, 1);
    EXPECT_FALSE(ChoixVentilateur(banc.c, 1).Enregistre);
    EXPECT_TRUE(motif.contains(QStringLiteral("« %1 »").arg(designation))) << motif.toStdString();
    EXPECT_TRUE(motif.contains(QStringLiteral("« VH9 »")));
    EXPECT_TRUE(motif.contains(QStringLiteral("« Caisson »")));
    EXPECT_TRUE(MotifVentilateurNonEnregistre(banc.c, NombreLignesVentilateurs(banc.c) + 1).isEmpty());
}

// "Inclin. toiture" takes a decimal either way it is typed and never loses
// its separator; a text out of its range stays as typed, marked, not taken,
// and a note names the field and its range; a text that is no value yet
// (the field emptied) is not taken. A control switched off says why, and forgets it
// once on again.
TEST(PageVentilateurs, InclinaisonDecimaleEtRaisonsDesInactifs)
{
    TControlesColonne page;
    QWidget parent;
    TWidgetsPageColonne widgets(page, &parent);
    parent.show();
    auto *pente = qobject_cast<QLineEdit *>(widgets.Widget(C::ed_souche_t));
    ASSERT_NE(pente, nullptr);
    const struct {
        const char *frappe, *attendu, *pris, *note;
    } cas[] = {{"12,5", "12,5", "12,5", nullptr},
               {"12.5", "12.5", "12.5", nullptr},
               {"95", "95", "9", "le maximum est 90"},
               {"45,25", "45,25", "45,2", "1 décimale au plus"},
               {"-3", "-3", "45,2", "négatives"},
               {"abc", "abc", "45,2", "n'est pas un chiffre"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.frappe);
        pente->selectAll();
        QTest::keyClick(pente, Qt::Key_Delete);
        QTest::keyClicks(pente, QString::fromLatin1(c.frappe));
        QApplication::processEvents();
        EXPECT_EQ(pente->text(), QString::fromLatin1(c.attendu));
        EXPECT_EQ(page.Texte(C::ed_souche_t), QString::fromLatin1(c.pris));
        auto *note = parent.findChild<QLabel *>(QStringLiteral("noteSaisie"));
        EXPECT_EQ(note && note->isVisible(), c.note != nullptr);
        EXPECT_EQ(ChampMarque(pente), c.note != nullptr);
        if (c.note && note) {
            EXPECT_TRUE(note->text().contains(QStringLiteral("« Inclin. toiture »")));
            EXPECT_TRUE(note->text().contains(QString::fromUtf8(c.note))) << note->text().toStdString();
            note->hide();
        }
    }

    // "12," is no value yet: not taken, said on Enter, and found by the
    // commands that check their fields first.
    pente->show();
    pente->selectAll();
    QTest::keyClicks(pente, QStringLiteral("12,"));
    EXPECT_EQ(page.Texte(C::ed_souche_t), QStringLiteral("12")); // taken on the way
    QTest::keyClick(pente, Qt::Key_Return);
    auto *note = parent.findChild<QLabel *>(QStringLiteral("noteSaisie"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("un chiffre suit le séparateur"))) << note->text().toStdString();
    EXPECT_EQ(PremiereSaisieNonValide(&parent), note->text());

    QWidget *deuxVitesses = widgets.Widget(C::cb2VitessesCaissons);
    page.DefinitActif(C::cb2VitessesCaissons, false);
    EXPECT_FALSE(deuxVitesses->isEnabled());
    EXPECT_FALSE(deuxVitesses->toolTip().isEmpty());
    page.DefinitActif(C::cb2VitessesCaissons, true);
    EXPECT_TRUE(deuxVitesses->toolTip().isEmpty());
}
