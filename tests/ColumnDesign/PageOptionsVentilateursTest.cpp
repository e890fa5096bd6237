// Fan accessories: the preferences file of the fan ranges, the rules that
// keep options apart, the coded lists of the Wistorelag TA/TR fan.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/OptionsVentilateurs.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using P = TControleColonne;

namespace {

// Returns the first record of the column whose Nature is NatureTourelle, as a reference into the
// column, so fields set through it are seen by the functions later given that column. It throws
// when there is none, so a test stops at once instead of using an absent record.
TEtage &Tourelle(TColonne &c)
{
    for (TEtage *e : c)
        if (e->Nature == NatureTourelle)
            return *e;
    throw std::runtime_error("pas de ligne de ventilateur");
}

} // namespace

// The file does not exist yet. Reading it is expected to succeed and to create it. The test then
// checks both the keys written to disk and the values copied into the column passed to the read.
TEST(PageOptionsVentilateurs, PremierLancementEcritLesDefautsUsine)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
    auto colonne = Colonne(1, 3000, 0);
    ASSERT_TRUE(LecturePreferenceUtilisateur(*colonne, chemin));
    ASSERT_TRUE(QFile::exists(chemin));
    const TFichierIni ini(chemin);
    // The six keys whose factory default differs from the read default.
    struct Cle {
        const char *section;
        const char *cle;
    };
    // Each of the six section and key pairs must read "1". The empty QString default makes a
    // missing key fail the comparison, and the key name is streamed into the failure message to
    // show which one failed.
    for (const Cle &c : {Cle{"Norbaxi", "CBNorbaxiToutEnUn"}, Cle{"Norbaxi", "CBNorbaxiManchette"},
                         Cle{"Morbuli", "CbMorbuliFace"}, Cle{"Morbuli", "CbMorbuliRaccordement"},
                         Cle{"WistorelagT", "CbWistorelagTRaccordementAspi"},
                         Cle{"WistorelagT", "CbWistorelagTRaccordementRefoul"}})
        EXPECT_EQ(ini.ReadString(QString::fromLatin1(c.section), QString::fromLatin1(c.cle), QString()),
                  QStringLiteral("1"))
            << c.cle;
    EXPECT_EQ(ini.ReadString(QStringLiteral("Zumerak"), QStringLiteral("CBSensRefoulement"), QString()),
              QStringLiteral("1"));
    // Both sections are expected to come out whole after the first read, with 16 entries each.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Gurbix")).size(), 16);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("WistorelagT")).size(), 16);
    // The same read also fills the fan row, so the written defaults and the row's fields agree.
    const TEtage &t = Tourelle(*colonne);
    EXPECT_TRUE(t.CBNorbaxiToutEnUn);
    EXPECT_TRUE(t.CbWistorelagRInter);
    EXPECT_EQ(t.wistorelagTATR_sensDeRefoulement, 1);
}

// Values written from one column come back in a fresh column built the same way. A section the
// writer does not own must survive the write.
TEST(PageOptionsVentilateurs, EnregistreEtRelit)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
    // A file written by another owner keeps its sections.
    TFichierIni(chemin).WriteString(QStringLiteral("ParametresTx"), QStringLiteral("AncienRep"), QStringLiteral("C:\\Etudes"));
    auto source = Colonne(1, 3000, 0);
    TEtage &s = Tourelle(*source);
    s.CBZudPressostat = true;
    s.IIZudPressostat = 1;
    // Set to false before writing, so that finding it ticked after the read shows the value does
    // not come from the file.
    s.CBSensRefoulement = false;
    s.wistorelagTATR_parePluie = 1;
    // A successful write is expected to return true. The ParametresTx section written before it is
    // checked again at the end.
    ASSERT_TRUE(EcriturePreferenceUtilisateur(*source, chemin));

    // The target column is built with the same arguments as the source. A field that matches after
    // the read must therefore have been read from the file.
    auto cible = Colonne(1, 3000, 0);
    ASSERT_TRUE(LecturePreferenceUtilisateur(*cible, chemin));
    const TEtage &t = Tourelle(*cible);
    EXPECT_TRUE(t.CBZudPressostat);
    EXPECT_EQ(t.IIZudPressostat, 1);
    EXPECT_TRUE(t.CBSensRefoulement); // never read: always ticked
    EXPECT_EQ(t.wistorelagTATR_parePluie, 1);
    EXPECT_EQ(TFichierIni(chemin).ReadString(QStringLiteral("ParametresTx"), QStringLiteral("AncienRep"), QString()),
              QStringLiteral("C:\\Etudes"));
}

TEST(PageOptionsVentilateurs, CleMafruSelonFormat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
    // Only this one key is on disk, so every other key falls back to the read's defaults.
    TFichierIni(chemin).WriteString(QStringLiteral("Zud"), QStringLiteral("CBZudInter"), QStringLiteral("1"));
    struct Cas {
        uint8_t format;
        bool plenum;
    };
    for (const Cas &c : {Cas{11, false}, Cas{12, true}}) {
        auto colonne = Colonne(1, 3000, 0);
        TEtage &t = Tourelle(*colonne);
        t.FormatVentil = c.format;
        // Each case starts from the opposite of the expected value, so the assertion cannot pass
        // just because the read left the field alone.
        t.CBMafruPlenumAspi = !c.plenum;
        // The return value is ignored; only the effect on the fan row matters here.
        LecturePreferenceUtilisateur(*colonne, chemin);
        EXPECT_EQ(t.CBMafruPlenumAspi, c.plenum) << int(c.format);
    }
    // Another format keeps its Mafru values.
    auto autre = Colonne(1, 3000, 0);
    TEtage &t = Tourelle(*autre);
    // With format 4, the test expects the Mafru axis to keep its value, while the Zud key from the
    // file is still applied.
    t.FormatVentil = 4;
    t.IIMafruAxeMoteur = 0;
    LecturePreferenceUtilisateur(*autre, chemin);
    EXPECT_EQ(t.IIMafruAxeMoteur, 0);
    EXPECT_TRUE(t.CBZudInter);
}

TEST(PageOptionsVentilateurs, EchecDEcritureSignale)
{
    auto colonne = Colonne(1, 3000, 0);
    // The directory in this path does not exist, so the write cannot happen and must return false.
    // The message helper is expected to quote the file name between « and ».
    EXPECT_FALSE(EcriturePreferenceUtilisateur(*colonne, QStringLiteral("/proc/absent/PreferenceUtilisateur.dat")));
    EXPECT_TRUE(MessageEchecPreferencesVentilateurs(QStringLiteral("x.dat")).contains(QStringLiteral("« x.dat »")));
}

TEST(PageOptionsVentilateurs, ExclusionsDesOptions)
{
    // One control set is shared by every block below, so ticks left by an earlier block are still
    // present in the later ones.
    TControlesColonne p;
    // Gurbix: a switch unticks the all-in-one, the all-in-one the switches.
    p.DefinitCoche(P::cb_tout, true);
    // Each case ticks the control first and then calls the handler with that control's id, in the
    // same order as a click.
    p.DefinitCoche(P::cb_inter, true);
    cb_interClick(p, P::cb_inter);
    EXPECT_FALSE(p.Coche(P::cb_tout));
    p.DefinitCoche(P::cb_press, true);
    p.DefinitCoche(P::cb_tout, true);
    cb_interClick(p, P::cb_tout);
    EXPECT_FALSE(p.Coche(P::cb_inter));
    EXPECT_FALSE(p.Coche(P::cb_press));

    // Zumerak all-in-one and its four options.
    p.DefinitCoche(P::cbZumeRelayage, true);
    p.DefinitCoche(P::cbZumeTout, true);
    // The same handler, cbZumeRefoulClick, is called for the Zumerak, Mafru and Wistorelag
    // controls, and the id passed decides which rule it applies.
    cbZumeRefoulClick(p, P::cbZumeTout);
    EXPECT_FALSE(p.Coche(P::cbZumeRelayage));
    p.DefinitCoche(P::cbZumePress, true);
    cbZumeRefoulClick(p, P::cbZumePress);
    EXPECT_FALSE(p.Coche(P::cbZumeTout));

    // The rain cover cancels a ducted discharge, with a message.
    p.DefinitCoche(P::cbRefoulement, true);
    p.DefinitCoche(P::cbZumePluie, true);
    // The returned text is the message for the user. It is expected to be non-empty exactly when
    // the rain cover cancels the ducted discharge.
    EXPECT_FALSE(cbZumeRefoulClick(p, P::cbZumePluie).isEmpty());
    EXPECT_FALSE(p.Coche(P::cbRefoulement));

    // Mafru: the plenum follows the axis, the other way round on a roof fan.
    p.DefinitValeur(P::comboMafruAxeMoteur, 0);
    cbZumeRefoulClick(p, P::comboMafruAxeMoteur);
    EXPECT_TRUE(p.Coche(P::cbMafruPlenumAspi));
    p.DefinitValeur(P::comboMafruTAxeMoteur, 0);
    // Axis value 0 ticks the plenum on the first combo but unticks it on the roof fan's combo.
    cbZumeRefoulClick(p, P::comboMafruTAxeMoteur);
    EXPECT_FALSE(p.Coche(P::cbMafruTPlenum));

    // Wistorelag: flange and rain grille exclude each other.
    p.DefinitCoche(P::CbWistorelagRPAREPLUIEGRILLE, true);
    p.DefinitCoche(P::CbWistorelagRBRIDEREFLT, true);
    cbZumeRefoulClick(p, P::CbWistorelagRBRIDEREFLT);
    EXPECT_FALSE(p.Coche(P::CbWistorelagRPAREPLUIEGRILLE));
}

TEST(PageOptionsVentilateurs, ListesWistorelagTForcees)
{
    TControlesColonne p;
    auto colonne = Colonne(1, 3000, 0);
    TEtage &t = Tourelle(*colonne);
    t.FormatVentil = 16;
    t.Pole2V = QStringLiteral("BI");
    // A pressure switch chosen: the all-in-one list keeps its blank item only
    // and the fan row's all-in-one is forced to 0.
    t.wistorelagTATR_pressostat = 1;
    t.wistorelagTATR_toutEnUn = 2;
    // The rain cover forces the horizontal discharge and no flange.
    t.wistorelagTATR_parePluie = 1;
    t.wistorelagTATR_sensDeRefoulement = 2;
    t.wistorelagTATR_bride = 0;
    // Filling the combos also writes forced values back into the fan row, so the checks below read
    // both t and the control set.
    RemplirOptionsVentilateur(p, t);
    EXPECT_EQ(t.wistorelagTATR_toutEnUn, 0);
    EXPECT_EQ(p.Etat(P::comboWistorelagTToutEnUn).items, QStringList{QStringLiteral(" ")});
    EXPECT_EQ(p.Etat(P::comboWistorelagTPressostat).items.size(), 2);
    EXPECT_TRUE(p.Actif(P::comboWistorelagT2ndPressostat));
    EXPECT_EQ(t.wistorelagTATR_sensDeRefoulement, 1);
    EXPECT_EQ(p.Etat(P::comboWistorelagTSensRefoul).items, QStringList{QStringLiteral("Horizontal")});
    EXPECT_EQ(p.IndexObjetSelectionne(P::comboWistorelagTSensRefoul), 1);
    EXPECT_EQ(p.Etat(P::comboWistorelagTBride).items, QStringList{QStringLiteral(" ")});

    // Without a pole wiring the second pressure switch stays disabled.
    t.Pole2V.clear();
    RemplirOptionsVentilateur(p, t);
    EXPECT_FALSE(p.Actif(P::comboWistorelagT2ndPressostat));
    // Other formats leave the lists alone.
    t.FormatVentil = 14;
    // The list is emptied first, so finding it still empty after a fill with format 14 shows that
    // the fill left it untouched.
    p.ViderComboObjets(P::comboWistorelagTAdapt);
    RemplirOptionsVentilateur(p, t);
    EXPECT_TRUE(p.Etat(P::comboWistorelagTAdapt).items.isEmpty());
}

TEST(PageOptionsVentilateurs, AccesAuxPagesDOptions)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &t = Tourelle(*colonne);
    // ComposantPose stays true across the whole table. Format 17 is the one case in which both box
    // pages, extraction (0) and supply (1), are open.
    t.ComposantPose = true;
    struct Cas {
        uint8_t format;
        bool tourelle, caissonExtraction, caissonAmenee;
    };
    const Cas cas[] = {{0, true, false, false},  {12, true, false, false}, {4, false, true, false},
                       {8, false, false, true},  {16, false, true, false}, {17, false, true, true}};
    for (const Cas &c : cas) {
        t.FormatVentil = c.format;
        EXPECT_EQ(OptionsTourelleAccessibles(&t), c.tourelle) << int(c.format);
        EXPECT_EQ(OptionsCaissonAccessibles(&t, 0), c.caissonExtraction) << int(c.format);
        EXPECT_EQ(OptionsCaissonAccessibles(&t, 1), c.caissonAmenee) << int(c.format);
    }
    // With no component placed, format 0, which opened the fan page above, opens nothing.
    t.ComposantPose = false;
    t.FormatVentil = 0;
    EXPECT_FALSE(OptionsTourelleAccessibles(&t));

    TControlesColonne p;
    t.ComposantPose = true;
    t.SetLibelle(QStringLiteral("Zumerak F400 500 1V"));
    t.CodeArticle = QStringLiteral("11039272");
    p.DefinitCoche(P::cbWistorelagRConn, true);
    // For this article code the variable pulley is expected to be disabled while the connection
    // stays enabled and ticked. With the next code the connection is disabled and unticked.
    PrepareOptionsCaisson(p, t);
    EXPECT_FALSE(p.Actif(P::cbPoulieVariable));
    EXPECT_TRUE(p.Actif(P::cbWistorelagRConn));
    t.CodeArticle = QStringLiteral("11039003");
    PrepareOptionsCaisson(p, t);
    EXPECT_FALSE(p.Actif(P::cbWistorelagRConn));
    EXPECT_FALSE(p.Coche(P::cbWistorelagRConn));
}

TEST(PageOptionsVentilateurs, FormesDesReseauxSelonOptions)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &t = Tourelle(*colonne);
    t.FormatVentil = 17;
    t.CbMorbuliRaccordement = true;
    t.IIMorbuliRaccordement = 0;
    // The fan row keeps the fields set in earlier steps. Each call sets the Famille of the network
    // ends from the format and the options ticked so far.
    FormesReseauxTourelle(t);
    EXPECT_EQ(t.ReseauRaccordement.Depart.Famille, 0);
    EXPECT_EQ(t.ReseauRefoulement.Arrivee.Famille, 0);
    t.FormatVentil = 4;
    t.CBManchRefoul = false;
    FormesReseauxTourelle(t);
    EXPECT_EQ(t.ReseauRefoulement.Depart.Famille, 1);
    t.FormatVentil = 14;
    t.CbWistorelagRTRANSFORECTCIRCASPI = true;
    FormesReseauxTourelle(t);
    EXPECT_EQ(t.ReseauRaccordement.Depart.Famille, 1);
}
