// Fan record routines, calculation-detail records and the grille free-area
// table of the study model.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/DetailsCalcul.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

namespace {

TEST(EtudeVentilateurs, ValeurPolynome5)
{
    // The first argument is the constant term and the last is x: 1 + 2*3 = 7. The sixth is the
    // coefficient of x^5: 1*(-2)^5 = -32.
    EXPECT_DOUBLE_EQ(ValeurPolynome5(1, 2, 0, 0, 0, 0, 3), 7.0);
    EXPECT_DOUBLE_EQ(ValeurPolynome5(0, 0, 0, 0, 0, 1, -2), -32.0);
    // The result is exactly the single-precision value nearest 0.1, so the constant passes through
    // float.
    EXPECT_EQ(ValeurPolynome5(0.1, 0, 0, 0, 0, 0, 5), 0.100000001490116119384765625);
    // An overflowing term gives 0.0 rather than infinity.
    EXPECT_EQ(ValeurPolynome5(0, 0, 0, 0, 0, 1e300, 1e300), 0.0);
}

// With b0 4000 and b1 -1 the result is 4000, inside 1000..5000. With b0 -1 and b1 0 it is deb_min
// - 1, 999. With b0 1 it is deb_max, 5000, which is also the result when deb_min exceeds deb_max.
TEST(EtudeVentilateurs, DebitMaxPressionPositive)
{
    TEnr_Vent_Selec v;
    v.deb_min = 1000;
    v.deb_max = 5000;
    v.b0 = 4000;
    v.b1 = -1;
    EXPECT_EQ(DebitMaxPressionPositive(v), 4000u);
    v.b0 = -1;
    v.b1 = 0;
    EXPECT_EQ(DebitMaxPressionPositive(v), 999u);
    v.b0 = 1;
    EXPECT_EQ(DebitMaxPressionPositive(v), 5000u);
    v.deb_min = 6000;
    v.b0 = -1;
    EXPECT_EQ(DebitMaxPressionPositive(v), 5000u);
}

TEST(EtudeVentilateurs, InitVentilateurSelectionneEtTablesBornees)
{
    VentilateurSelectionne.FAbrege = QStringLiteral("ZX40");
    VentilateurSelectionne.FDesignation = QStringLiteral("Tourelle ZX 400");
    VentilateurSelectionne.FIndiceTableauGeneral = 12;
    VentilateurSelectionne.a3 = 4;
    VentilateurSelectionne.minA2 = 7;
    // Resetting empties the designation, sets the index to -1 and a3 to 0, but keeps FAbrege and
    // minA2.
    InitVentilateurSelectionne();
    EXPECT_EQ(VentilateurSelectionne.FAbrege, "ZX40");
    EXPECT_TRUE(VentilateurSelectionne.FDesignation.isEmpty());
    EXPECT_EQ(VentilateurSelectionne.FIndiceTableauGeneral, -1);
    EXPECT_EQ(VentilateurSelectionne.a3, 0.0);
    EXPECT_EQ(VentilateurSelectionne.minA2, 7.0);
    // Restores the global default so later tests do not see these values.
    VentilateurSelectionne = TEnr_Vent_Selec{};

    // Rows 1 through 500 exist in the fan table; 0 and 501 give null. Position 101 is out of range
    // for the selected-fan list.
    EXPECT_NE(TableVentilateurs.Ligne(500), nullptr);
    EXPECT_EQ(TableVentilateurs.Ligne(501), nullptr);
    EXPECT_EQ(TableVentilateurs.Ligne(0), nullptr);
    EXPECT_THROW(VentilateursSelectionnes.at(101), std::out_of_range);
}

TEST(EtudeDetailsCalcul, TextesDesDebitsEtPertesDeCharge)
{
    struct Cas { long double debit; const char *texte; };
    // Flow texts round up to a multiple of 10: 1234.4 and 1234.5 both give 1240, 1240 stays 1240,
    // and 1240.6 gives 1250.
    for (const Cas &c : {Cas{1234.4L, "1240"}, Cas{1234.5L, "1240"}, Cas{1240, "1240"}, Cas{1240.6L, "1250"}}) {
        TXMLComposant composant;
        RemplitXMLComposant(composant, QStringLiteral("Volet"), c.debit, 0, c.debit, 0, 0);
        EXPECT_EQ(composant.Debit, c.texte);
        EXPECT_EQ(composant.DebitEnCours, c.texte);
    }
    TXMLComposant composant;
    AjouteXMLSousComposant(composant.XMLSousComposants, QStringLiteral("Coude"), 3);
    // Pressure losses round half to even: 12.5 gives 12 and 13.5 gives 14. The low-speed flow
    // 1230.9 rounds up to 1240, and the sub-components already added are kept.
    RemplitXMLComposant(composant, QStringLiteral("Réseau"), 100, 12.5L, 100, 13.5L, 1230.9L);
    EXPECT_EQ(composant.Titre, "Réseau");
    EXPECT_EQ(composant.PDC, "12");
    EXPECT_EQ(composant.PDCEnCours, "14");
    EXPECT_EQ(composant.DebitPetiteVitesse, "1240");
    EXPECT_EQ(composant.XMLSousComposants.size(), 1u);
    RemplitXMLComposant(composant, QString(), 0, 0, 0, 0, 1230.0L);
    EXPECT_EQ(composant.DebitPetiteVitesse, "1230");

    LstXMLSousComposant parts;
    // A sub-component without dimensions gets family -1 and empty sizes; 7.4 gives "7" and 2.5
    // gives "2".
    AjouteXMLSousComposant(parts, QStringLiteral("Grille"), 7.4L);
    AjouteXMLSousComposantDimensions(parts, QStringLiteral("Conduit"), 1, 2.5L, QStringLiteral("315"), QString(), QString());
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Famille, -1);
    EXPECT_EQ(parts[0].PDC, "7");
    EXPECT_TRUE(parts[0].Diametre.isEmpty() && parts[0].Largeur.isEmpty() && parts[0].Hauteur.isEmpty());
    EXPECT_EQ(parts[1].Famille, 1);
    EXPECT_EQ(parts[1].PDC, "2");
    EXPECT_EQ(parts[1].Diametre, "315");
}

class EtudeTableAk : public ::testing::Test {
protected:
    // TableAk is global, so it is emptied after each test; the temporary folder goes away with the
    // fixture.
    void TearDown() override { TableAk.clear(); }
    // Writes the file in a scratch data folder and loads it.
    void Charge(const QByteArray &contenu)
    {
        // The file is written under the expected name, and the folder path is passed with a
        // trailing slash.
        TestSupport::writeFile(dossier.path() + "/" + kFichierTableAk, contenu);
        ChargeTableAk(dossier.path() + "/");
    }
    QTemporaryDir dossier;
};

TEST_F(EtudeTableAk, LectureEtRecherche)
{
    // Four of the five data rows are kept. Both comma and dot are read as decimal separators. For
    // the duplicate 400/600/100 the first row's 0.12 is returned, not 0.15.
    Charge("H;L;P;Ak\r\n400;600;100;0,12\r\n400;600;100;0,15\r\n400;600\r\n500;600;100;0.12\r\n500;700;50;abc\r\n");
    ASSERT_EQ(TableAk.size(), 4u);
    EXPECT_DOUBLE_EQ(GetAkParDimensions(400, 600, 100), 0.12);
    EXPECT_DOUBLE_EQ(GetAkParDimensions(500, 600, 100), 0.12);
    EXPECT_EQ(GetAkParDimensions(500, 700, 50), 0.0);
    EXPECT_EQ(GetAkParDimensions(400, 600, 150), 0.0);

    // A file with only a header and a missing folder each leave the table empty, discarding what
    // was loaded before.
    Charge("H;L;P;Ak\r\n");
    EXPECT_TRUE(TableAk.empty());
    ChargeTableAk(dossier.path() + "/absent/");
    EXPECT_TRUE(TableAk.empty());
    EXPECT_EQ(GetAkParDimensions(400, 600, 100), 0.0);
}

TEST_F(EtudeTableAk, FichierLivre)
{
    // The delivered data file, read from the source tree.
    ChargeTableAk(TestSupport::sourcePath("Donnees/"));
    ASSERT_EQ(TableAk.size(), 125u);   // five heights, widths and depths
    for (const TKt514 &ligne : TableAk) {
        EXPECT_GT(ligne.Ak, 0.0);
        // louvres on the four sides: a free area below their gross face
        EXPECT_LT(ligne.Ak, 2.0 * ligne.H * (ligne.L + ligne.P) / 1e6);
    }
    // At height 400 and width 600 the free area grows from depth 400 to depth 500.
    EXPECT_GT(GetAkParDimensions(400, 600, 500), GetAkParDimensions(400, 600, 400));
    EXPECT_DOUBLE_EQ(GetAkParDimensions(400, 600, 400), 0.4);
    EXPECT_DOUBLE_EQ(GetAkParDimensions(800, 800, 800), 1.28);
}

} // namespace
