// Floor pictures and label, computed from the floor's fields.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <functional>

namespace {

// One row of the table: the floor is built from nature and type, then regle sets further fields,
// and the three names are the expected file names of Image, SmallImage and SmallImageInversee,
// each without the folder.
struct CasImage {
    // Streamed after each failed check, so the failing row can be named even though every row runs
    // inside one test.
    const char *cas;
    uint8_t nature;
    uint8_t type;
    // Runs after the constructor and before any picture is asked for, so each expected name
    // depends on both the constructor's defaults and the fields set here.
    std::function<void(TEtage &)> regle;   // fields set after creation
    const char *image;
    const char *petite;
    const char *petiteInversee;
};

// Marks the component as placed; rows that need nothing else pass it directly, and lambdas call it
// first before setting more fields.
void Pose(TEtage &e) { e.ComposantPose = true; }

// Walks every row and checks the three picture paths the floor computes from its fields.
TEST(EtudeImages, NomsDesImagesParCas)
{
    // Unplaced rows give column pictures; placed rows give the product picture. Montage 9, family
    // 2, VB zobu, VB turret F0, VH ouvrant and type 2 all fall back to Colonne_seule.jpg. The
    // inverted small picture differs from the plain small one only for unplaced turrets and
    // formats 4, 3, 8 and 9. With a 100 sleeve the shutter is trainasse, yet with a 500 sleeve and
    // a 20 shutter it is arasant again.
    const CasImage cas[] = {
        {"volet neuf", 0, 0, [](TEtage &) {}, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"ouvrant non posé", 4, 0, [](TEtage &) {}, "Colonne_seule_brodimexa.jpg", "Small_Colonne_seule_brodimexa.jpg", "Small_Colonne_seule_brodimexa.jpg"},
        {"tourelle non posée", 1, 0, [](TEtage &) {}, "Colonne_haut.jpg", "Small_Colonne_haut.jpg", "Small_Colonne_seule.jpg"},
        {"tourelle non posée F7", 1, 1, [](TEtage &e) { e.FormatVentil = 7; }, "Colonne_haut_seule_Brodimexa.jpg", "Small_Colonne_haut_seule_Brodimexa.jpg", "Small_Colonne_seule_brodimexa.jpg"},
        {"volet arasant", 0, 0, Pose, "Zumerak_VH_arrasant.jpg", "Small_Zumerak_VH_arrasant.jpg", "Small_Zumerak_VH_arrasant.jpg"},
        {"volet arasant grille 255", 0, 0, [](TEtage &e) { Pose(e); e.Grille = 255; }, "Gurbix_VH_arrasant.jpg", "Small_Gurbix_VH_arrasant.jpg", "Small_Gurbix_VH_arrasant.jpg"},
        {"volet manchon 100", 0, 0, [](TEtage &e) { Pose(e); e.EpaisseurManchon = 100; }, "Zumerak_VH_trainasse.jpg", "Small_Zumerak_VH_trainasse.jpg", "Small_Zumerak_VH_trainasse.jpg"},
        {"volet mince", 0, 0, [](TEtage &e) { Pose(e); e.EpaisseurVolet = 20; e.EpaisseurManchon = 500; }, "Zumerak_VH_arrasant.jpg", "Small_Zumerak_VH_arrasant.jpg", "Small_Zumerak_VH_arrasant.jpg"},
        {"volet pénétrant", 0, 0, [](TEtage &e) { Pose(e); e.TypeMontage = 1; e.FamilleVolet = 0; }, "Zumerak_VH_penetrant.jpg", "Small_Zumerak_VH_penetrant.jpg", "Small_Zumerak_VH_penetrant.jpg"},
        {"volet intermédiaire VB", 0, 1, [](TEtage &e) { Pose(e); e.TypeMontage = 2; e.Grille = 255; }, "Gurbix_VB_intermediaire.jpg", "Small_Gurbix_VB_intermediaire.jpg", "Small_Gurbix_VB_intermediaire.jpg"},
        {"volet traînasse VB", 0, 1, [](TEtage &e) { Pose(e); e.TypeMontage = 3; }, "Zumerak_VB_trainasse.jpg", "Small_Zumerak_VB_trainasse.jpg", "Small_Zumerak_VB_trainasse.jpg"},
        {"volet montage 9", 0, 0, [](TEtage &e) { Pose(e); e.TypeMontage = 9; }, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"volet famille 2", 0, 0, [](TEtage &e) { Pose(e); e.FamilleVolet = 2; }, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"zobu pied de colonne", 3, 0, Pose, "Zobu_pied_colonne.jpg", "Small_Zobu_pied_colonne.jpg", "Small_Zobu_pied_colonne.jpg"},
        {"hovimat traînasse", 5, 0, [](TEtage &e) { Pose(e); e.TypeMontage = 3; }, "Zobu_VH_trainasse.jpg", "Small_Zobu_VH_trainasse.jpg", "Small_Zobu_VH_trainasse.jpg"},
        {"zobu VB", 3, 1, Pose, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"tourelle VH F0", 1, 0, Pose, "Gurbix.jpg", "Small_Gurbix.jpg", "Small_Gurbix.jpg"},
        {"tourelle VB F0", 1, 1, Pose, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"tourelle VH F4", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 4; }, "Zumerak_F400.jpg", "Small_Zumerak_F400.jpg", "Small_Zumerak_inverse.jpg"},
        {"tourelle VH F11 plénum", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 11; }, "Mafru_F400_plenum_horizontal.jpg", "Small_Mafru_F400_plenum_horizontal.jpg", "Small_Mafru_F400_plenum_horizontal.jpg"},
        {"tourelle VH F11", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 11; e.CBMafruPlenumAspi = false; }, "Mafru_F400_vertical.jpg", "Small_Mafru_F400_vertical.jpg", "Small_Mafru_F400_vertical.jpg"},
        {"tourelle VH F12", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 12; e.CBMafruPlenumAspi = false; }, "Mafru_F400.jpg", "Small_Mafru_F400.jpg", "Small_Mafru_F400.jpg"},
        {"tourelle VH F16", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 16; }, "WistoreLAG_TA_TR.jpg", "Small_WistoreLAG_TA_TR.jpg", "Small_WistoreLAG_TA_TR.jpg"},
        {"tourelle VH F17", 1, 0, [](TEtage &e) { Pose(e); e.FormatVentil = 17; }, "Gurbix.jpg", "Small_Morbuli.jpg", "Small_Morbuli.jpg"},
        {"tourelle VB F1", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 1; }, "LT514.jpg", "Small_LT514.jpg", "Small_LT514.jpg"},
        {"tourelle VB F3", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 3; }, "LH514.jpg", "Small_LH514.jpg", "Small_lh514_inverse.jpg"},
        {"tourelle VB F8", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 8; }, "ZUD.jpg", "Small_ZUD.jpg", "Small_ZUD_inverse.jpg"},
        {"tourelle VB F9", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 9; }, "Norbaxi.jpg", "Small_Norbaxi.jpg", "Small_Norbaxi_inverse.jpg"},
        {"tourelle VB F15", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 15; }, "WistoreLAG_R_EL.jpg", "Small_WistoreLAG_R_EL.jpg", "Small_WistoreLAG_R_EL.jpg"},
        {"tourelle VB F17", 1, 1, [](TEtage &e) { Pose(e); e.FormatVentil = 17; }, "Morbuli.jpg", "Small_Morbuli.jpg", "Small_Morbuli.jpg"},
        {"ouvrant VB posé", 4, 1, Pose, "Brodimexa_VB.jpg", "Small_Brodimexa_VB.jpg", "Small_Brodimexa_VB.jpg"},
        {"ouvrant VH posé", 4, 0, Pose, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
        {"volet type 2", 0, 2, Pose, "Colonne_seule.jpg", "Small_Colonne_seule.jpg", "Small_Colonne_seule.jpg"},
    };
    // Every expected name is joined to this folder, so the checks compare full paths rather than
    // bare file names.
    const QString dossier = GetRepertoireImages();
    for (const CasImage &c : cas) {
        // Floor number 1 for every row; only nature, type and the fields set by regle vary.
        TEtage e(1, c.nature, c.type);
        c.regle(e);
        EXPECT_EQ(e.Image(), dossier + QLatin1String(c.image)) << c.cas;
        EXPECT_EQ(e.SmallImage(), dossier + QLatin1String(c.petite)) << c.cas;
        EXPECT_EQ(e.SmallImageInversee(), dossier + QLatin1String(c.petiteInversee)) << c.cas;
    }
}

// The label test writes into the global fan table, so it is emptied after each test; otherwise the
// next test would find rows 10 and 250 already filled.
class EtudeLibelle : public ::testing::Test {
protected:
    void TearDown() override { TableVentilateurs.Vide(); }
};

TEST_F(EtudeLibelle, DesignationDuTableauDesVentilateurs)
{
    // Two rows share the abbreviation ZX40 with different designations; the check after
    // ComposantPose is set expects the designation of row 250, the later row.
    TableVentilateurs[10].FAbrege = QStringLiteral("ZX40");
    TableVentilateurs[10].FDesignation = QStringLiteral("Tourelle ZX 400");
    TableVentilateurs[250].FAbrege = QStringLiteral("ZX40");
    TableVentilateurs[250].FDesignation = QStringLiteral("Tourelle ZX 400 bis");
    // While ComposantPose is false, Libelle returns the label typed by SetLibelle even though the
    // abbreviation matches a table row.
    TEtage e(1, NatureTourelle, 0);
    e.SetLibelle(QStringLiteral("Libellé saisi"));
    e.abrege = QStringLiteral("ZX40");
    EXPECT_EQ(e.Libelle(), "Libellé saisi");   // no product placed
    e.ComposantPose = true;
    EXPECT_EQ(e.Libelle(), "Tourelle ZX 400 bis");   // the last match wins
    // With the component placed and the abbreviation matching, format 4 still yields the typed
    // label; the table designation appears here only at format 0.
    e.FormatVentil = 4;
    EXPECT_EQ(e.Libelle(), "Libellé saisi");
    e.FormatVentil = 0;
    // An abbreviation with no row in the table falls back to the typed label.
    e.abrege = QStringLiteral("ZX41");
    EXPECT_EQ(e.Libelle(), "Libellé saisi");
    // A shutter whose component is placed and whose abbreviation matches still keeps its own
    // label: the lookup is shown only for the turret nature.
    TEtage volet(1, NatureVolet, 0);
    volet.ComposantPose = true;
    volet.abrege = QStringLiteral("ZX40");
    volet.SetLibelle(QStringLiteral("Volet"));
    EXPECT_EQ(volet.Libelle(), "Volet");
}

// Rows without a fan do not match a fan row whose abbreviation is empty: its
// own label stays.
TEST_F(EtudeLibelle, LigneVideNeRemplacePasLeLibelle)
{
    // The abbreviation is left as the constructor sets it, and this test writes no row into the
    // fan table.
    TEtage e(1, NatureTourelle, 0);
    e.ComposantPose = true;
    e.SetLibelle(QStringLiteral("Tourelle hors catalogue"));
    EXPECT_EQ(e.Libelle(), "Tourelle hors catalogue");
}

} // namespace
