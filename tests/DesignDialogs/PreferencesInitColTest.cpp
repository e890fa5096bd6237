// The saved option defaults in the preferences file: first creation, reading
// with the contact rules, the factory defaults, one-write saves, and the
// sections of other owners.
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/InitCol/PreferencesInitCol.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using C = TControleInitCol;

namespace {

// Returns the whole file as bytes, or an empty array when it can't be opened, so a missing file
// compares equal to an empty one.
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own option store and a fresh temporary folder, so the preferences file starts
// absent.
struct PreferencesInitCol : ::testing::Test {
    TParametresExpert expert;
    // options keeps a pointer to expert, so expert is declared above it and is destroyed after it.
    TOptionsInitCol options{&expert};
    QTemporaryDir dossier;
    // This initializer reads dossier, so dossier must stay declared above chemin; members are
    // built in declaration order.
    QString chemin = dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat"));
};

} // namespace

TEST_F(PreferencesInitCol, SansFichierLes88ClesSontEcritesASesValeursParDefaut)
{
    // A few controls away from their defaults: the missing file resets them.
    options.DefinitValeur(C::cb_DECL, 0);
    // Moving three controls off their defaults first shows that loading with no file puts them
    // back, not just that the file gets written.
    options.DefinitValeur(C::ComboBox2, 0);
    options.DefinitValeur(C::cbFenlurkPRemplissage, 0);
    EXPECT_TRUE(ChargerPreferenceUtilisateur(options, chemin));
    // The comparison is byte for byte, so it fixes the key order, the line ends and the value
    // format of the freshly written file.
    EXPECT_EQ(Lit(chemin), Lit(TestSupport::dataPath(QStringLiteral("preferences/PreferencesInitColDefaut.dat"))));
    EXPECT_EQ(ClesPreferencesInitCol().size(), 88u);
    for (C id : {C::cb_DECL, C::cb_Dcu2, C::cb_fcu2, C::cb_Fixat3, C::cbFenlurkPRemplissage, C::cb_DECLKrabel})
        EXPECT_TRUE(options.Coche(id)) << DescripteurControle(id).nom.toStdString();
    EXPECT_EQ(options.ComboBox2(), 3);
}

TEST_F(PreferencesInitCol, LesContactsUnipolaireEtBipolaireNeSontJamaisCochesEnsemble)
{
    // The unipolar and bipolar contacts are all set to 1, and the unipolar pair wins.
    TestSupport::writeFile(chemin, "[Dujamir]\r\nCB_DCU=1\r\nCB_DCB=1\r\nCB_FCB=1\r\nCB_FCU=1\r\n");
    ChargerPreferenceUtilisateur(options, chemin);
    EXPECT_TRUE(options.cb_Dcu2());
    EXPECT_TRUE(options.cb_fcu2());
    EXPECT_FALSE(options.cb_dcb2());
    EXPECT_FALSE(options.cb_fcb2());
    // With CB_DCU at 0, both unipolar boxes read false and both bipolar ones read true, even
    // though CB_FCU is still 1 in the file.
    TestSupport::writeFile(chemin, "[Dujamir]\r\nCB_DCU=0\r\nCB_FCB=1\r\nCB_FCU=1\r\n");
    ChargerPreferenceUtilisateur(options, chemin);
    EXPECT_FALSE(options.cb_Dcu2());
    EXPECT_FALSE(options.cb_fcu2());
    EXPECT_TRUE(options.cb_dcb2());
    EXPECT_TRUE(options.cb_fcb2());
}

TEST_F(PreferencesInitCol, UneValeurIllisibleOuHorsDeSaListeLitLaValeurParDefaut)
{
    TestSupport::writeFile(chemin, "[Brodimexa]\nIIBrdDeclencheur=12\nCBBrdFCU=abc\n"
                                   "[krabel]\nII_Declencheur=2\nII_FCU1=-1\nCB_MoteurKrabel=1\n"
                                   "[FenlurkPanneau]\ncbFenlurkPRemplissage=0\nIIFenlurkPRemplissage=2\n");
    // The file has no Sepluk section, so loading must bring this box back to its default of false.
    options.DefinitValeur(C::checkFcu1Sepluk, 1);
    ChargerPreferenceUtilisateur(options, chemin);
    EXPECT_EQ(options.ComboBox2(), 3);
    EXPECT_TRUE(options.AdvOfficeCheckBox2());
    EXPECT_EQ(options.cb_declLKrabel(), 2);       // section names without letter case
    EXPECT_EQ(options.cb_Fcu1LKrabel(), 0);       // -1 is no item of the list
    EXPECT_TRUE(options.cb_MoteurKrabel());
    EXPECT_FALSE(options.cbFenlurkPRemplissage()); // its own keys, apart from the trigger's
    EXPECT_EQ(options.comboFenlurkPRemplissage(), 2);
    EXPECT_FALSE(options.checkFcu1Sepluk());      // no Sepluk section: its default
}

TEST_F(PreferencesInitCol, OptionsParDefautRemetToutesLesPagesSaufSepluk)
{
    const C changes[] = {C::cb_Adapt1, C::cb_dec_zobu, C::checkHovimatFcu2, C::AdvOfficeCheckBox5,
                         C::cbFenlurkMoteur, C::cbFenlurkPRelevant, C::cb_Fcu2Krabel, C::cb_QWA007Option50mm};
    for (C id : changes)
        options.DefinitValeur(id, options.Coche(id) ? 0 : 1);
    options.DefinitValeur(C::comboModeleGrilleQWEKrabel, 4);
    // The Sepluk page is set away from its defaults; OptionsParDefaut must leave it as it is.
    options.DefinitValeur(C::checkPeintureSepluk, 1);
    options.DefinitValeur(C::comboDeclencheurSepluk, 2);
    // OptionsParDefaut both resets and saves to chemin; the reload into relu proves the save.
    ASSERT_TRUE(OptionsParDefaut(options, chemin));
    for (C id : changes)
        EXPECT_EQ(options.Valeur(id), DescripteurControle(id).defautIni) << DescripteurControle(id).nom.toStdString();
    EXPECT_EQ(options.comboModeleGrilleQWEKrabel(), 0);
    EXPECT_TRUE(options.checkPeintureSepluk());
    EXPECT_EQ(options.comboDeclencheurSepluk(), 2);
    // Saved: a second store reads the same.
    TOptionsInitCol relu{&expert};
    ChargerPreferenceUtilisateur(relu, chemin);
    EXPECT_TRUE(relu.checkPeintureSepluk());
    EXPECT_EQ(relu.comboDeclencheurSepluk(), 2);
    EXPECT_FALSE(relu.cb_Adapt1());
}

TEST_F(PreferencesInitCol, UnEnregistrementLaisseLesSectionsDesAutresIntactes)
{
    // Sections of other owners use CRLF, and their values hold backslashes and quotes that must
    // survive. An existing [Krabel] section holds the stale CB_FCU2=0.
    const QByteArray autres = "[MajTx]\r\nProxy=0\r\nAdresseProxy=C:\\proxy \"a\"\r\n\r\n"
                              "[ParametresTx]\r\nAncienRep=D:\\Etudes\\\r\n\r\n[Krabel]\r\nCB_FCU2=0\r\n";
    TestSupport::writeFile(chemin, autres);
    options.DefinitValeur(C::cb_Fcu2Krabel, 1);
    ASSERT_TRUE(SauverPreferenceUtilisateur(options, chemin));
    const QByteArray ecrit = Lit(chemin);
    // Everything before [Krabel] must come back unchanged, byte for byte.
    EXPECT_TRUE(ecrit.startsWith(autres.left(autres.indexOf("[Krabel]"))));
    EXPECT_TRUE(ecrit.contains("[Krabel]\r\nCB_FCU2=1\r\n"));
    // One [Krabel] only: the existing section is rewritten, not appended again.
    EXPECT_EQ(ecrit.count("[Krabel]"), 1);
    // 88 own keys plus Proxy, AdresseProxy and AncienRep. CB_FCU2 is one of the 88, so it is not
    // counted twice.
    EXPECT_EQ(ecrit.count("="), 88 + 3);
}

TEST_F(PreferencesInitCol, UnEnregistrementImpossibleNeChangeRienEtLeDit)
{
    // The folder of the file is a file: nothing can be written there.
    const QString bloque = dossier.filePath(QStringLiteral("fichier"));
    TestSupport::writeFile(bloque, "x");
    const QString impossible = bloque + QStringLiteral("/PreferenceUtilisateur.dat");
    EXPECT_FALSE(SauverPreferenceUtilisateur(options, impossible));
    EXPECT_FALSE(SauverPreferenceUtilisateur(options, QString()));
    // The failure message names the path, here through its folder part "fichier".
    EXPECT_TRUE(MessageEchecPreferences(impossible).contains(QStringLiteral("fichier")));
    // Reading still ends in the factory state.
    options.DefinitValeur(C::cb_DECL, 0);
    // Loading from the unreadable path returns false, but it still resets cb_DECL to its default.
    EXPECT_FALSE(ChargerPreferenceUtilisateur(options, impossible));
    EXPECT_TRUE(options.cb_DECL());
}
