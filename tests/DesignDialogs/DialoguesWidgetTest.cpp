// The set-up dialogs driven as a user would, on a conduit added to the
// sample study: the wizard key by key to "Valider", the options of a floor,
// the floor definition and the expert parameters; refused inputs.
// With TMX_CAPTURES set to a folder, each screen is also saved there as PNG.
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/FrmModeExpert.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "EtudeDialogues.h"
#include "FauxPageColonne.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/DialogueModal.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using C = TControleInitCol;

namespace {

// Records the messages instead of showing them.
struct TMessages {
    QStringList textes;
    Platform::MessageHandler precedent;
    TMessages()
    {
        // Installs a handler that appends each message's text and answers Ok at once, so no
        // message box opens and blocks the test; the previous handler is kept so the destructor
        // can put it back.
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &texte) {
            textes.append(texte);
            return Platform::Answer::Ok;
        });
    }
    // Restores the handler saved by the constructor, so the recorder of one test never receives
    // another test's messages.
    ~TMessages() { Platform::setMessageHandler(precedent); }
};

// Finds a child of type T and name nom at any depth; a missing control fails the test with its
// name, but the caller still gets nullptr back and carries on.
template <typename T>
T *Controle(QWidget &w, const QString &nom)
{
    T *c = w.findChild<T *>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
}

// Replaces a line edit's text as a user would: focus, select all, Backspace to clear, then one key
// press per character. Validators and edit signals therefore see every key. An empty texte leaves
// the field cleared.
void Tape(QWidget &w, const QString &nom, const QString &texte)
{
    auto *e = Controle<QLineEdit>(w, nom);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

// Clicks a button; a check box or radio button on its indicator.
void Clic(QWidget &w, const QString &nom)
{
    // Check boxes and radio buttons are clicked 8 pixels from their left edge, where the indicator
    // is drawn, at half their height; any other button is clicked at its centre.
    auto *b = Controle<QAbstractButton>(w, nom);
    const bool caseOuRadio = qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, caseOuRadio ? QPoint(8, b->height() / 2) : b->rect().center());
}

// Clicks a tab of the named tab widget on its tab bar, the way a user selects a page, rather than
// setting the index directly.
void Onglet(QWidget &w, const QString &pager, int onglet)
{
    QTabBar *barre = Controle<QTabWidget>(w, pager)->tabBar();
    // Pending events are processed first so the tab bar is laid out and tabRect returns the tab's
    // current geometry.
    QApplication::processEvents();
    const QPoint centre = barre->tabRect(onglet).center();
    // The centre of the tab must map back to the same tab, so the click lands on the tab intended.
    EXPECT_EQ(barre->tabAt(centre), onglet);
    QTest::mouseClick(barre, Qt::LeftButton, {}, centre);
}

// Saves a picture of the widget as nom.png in the folder named by TMX_CAPTURES; with the variable
// unset or empty, it does nothing.
void Capture(QWidget &w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QTest::qWait(100); // layouts settle and paint
    w.grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// Runs `pilote` once the modal dialog is open; what it leaves open is closed.
int Execute(QDialog &d, std::function<int()> ouvre, std::function<void()> pilote)
{
    // Both callbacks are handed on to DialogueModal::Pilote: ouvre starts the dialog's own modal
    // entry point, and its return value is what the tests compare with ResultatValide,
    // ResultatAbandon or 1.
    return DialogueModal::Pilote(d, std::move(ouvre), std::move(pilote));
}

// Each test gets a fresh temporary folder for prefs.dat, a message recorder that is live for the
// whole test, and the sample study as the current building. colonne is null until AjouteConduit
// sets it.
struct Dialogues : ::testing::Test {
    QTemporaryDir dossier;
    TMessages messages;
    TColonne *colonne = nullptr;

    void SetUp() override
    {
        // The sample study is read from the source tree; a failed read stops the test with the
        // reader's message.
        TResultatLectureEtude r =
            LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")),
                            QStringLiteral("99.0.0.0"));
        ASSERT_TRUE(r.Reussi()) << r.message.toStdString();
        // The study becomes the current building that the dialogs and BatimentEnCours work on;
        // TearDown frees it, so every test starts from the file as stored.
        DefinitBatimentEnCours(std::move(r.etude));
    }
    void TearDown() override { LibereBatiment(); }

    // A new conduit of that type, numbered after the others, as the project
    // page adds it before opening the wizard.
    void AjouteConduit(uint8_t type) { colonne = EtudeDialogues::AjouteConduit(type); }
};

} // namespace

TEST_F(Dialogues, AssistantPasAPasJusquAValider)
{
    // Type 0 is a conduit for which the tunnel and opening pages stay hidden and option 3 of step
    // 2 is not shown.
    AjouteConduit(0);
    // The generated name is kept to check the title before the wizard renames the conduit.
    const QString nomInitial = colonne->NomColonne;
    TFauxPageColonne page;
    // The preferences file sits in the test's own temporary folder; the same form object is reused
    // for the second wizard below.
    Tfrm_init_col frm(OptionsInitCol(), AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
    const int resultat = Execute(frm, [&] { return frm.ExecuteAssistant(); }, [&] {
        // The title carries the conduit's current name and follows the name field as it is typed.
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Initialisation Conduit : ") + nomInitial);
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape1"))->isVisible());
        EXPECT_FALSE(Controle<QWidget>(frm, QStringLiteral("btPrecedent"))->isVisible());
        Tape(frm, QStringLiteral("Edit1"), QStringLiteral("VH Sud"));
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Initialisation Conduit  : VH Sud"));
        // "0" and "200" are no numbers of levels: each stays as typed,
        // marked, a note beside the field names it and its range, and
        // "Suivant" refuses it.
        for (const char *refuse : {"0", "200"}) {
            // Each refused value is reported with its own trace, so a failure shows whether "0" or
            // "200" caused it.
            SCOPED_TRACE(refuse);
            Tape(frm, QStringLiteral("Edit2"), QString::fromLatin1(refuse));
            QApplication::processEvents();
            auto *niveaux = Controle<QLineEdit>(frm, QStringLiteral("Edit2"));
            EXPECT_EQ(niveaux->text(), QString::fromLatin1(refuse));
            EXPECT_TRUE(ChampMarque(niveaux));
            auto *note = frm.findChild<QLabel *>(QStringLiteral("noteSaisie"));
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->isVisible());
            EXPECT_TRUE(note->text().contains(QStringLiteral("« Nombre de niveaux »"))) << note->text().toStdString();
            EXPECT_TRUE(note->text().contains(QStringLiteral("de 1 à 127"))) << note->text().toStdString();
            const qsizetype avant = messages.textes.size();
            // Suivant is enabled by hand so the click reaches the step's own check, which must
            // still refuse the value, keep step 1 shown and add exactly one message naming the
            // field.
            Controle<QPushButton>(frm, QStringLiteral("btSuivant"))->setEnabled(true);
            Clic(frm, QStringLiteral("btSuivant"));
            EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape1"))->isVisible());
            ASSERT_EQ(messages.textes.size(), avant + 1);
            EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("« Nombre de niveaux »")));
        }
        // Three levels are in range, and typing them enables Suivant again without help.
        Tape(frm, QStringLiteral("Edit2"), QStringLiteral("3"));
        EXPECT_TRUE(Controle<QPushButton>(frm, QStringLiteral("btSuivant"))->isEnabled());
        Capture(frm, QStringLiteral("assistant_etape1"));
        Clic(frm, QStringLiteral("btSuivant"));

        // Step 2: the sizes must be typed; a width of 5 mm is refused by name.
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape2"))->isVisible());
        // Option 3 is hidden for an extraction conduit; the supply-air test below shows it visible
        // for type 1.
        EXPECT_FALSE(Controle<QRadioButton>(frm, QStringLiteral("bt_option_3"))->isVisible());
        // Suivant stays disabled until both sizes have been typed.
        EXPECT_FALSE(Controle<QPushButton>(frm, QStringLiteral("btSuivant"))->isEnabled());
        Tape(frm, QStringLiteral("ed_l"), QStringLiteral("5"));
        Tape(frm, QStringLiteral("ed_h"), QStringLiteral("500"));
        Capture(frm, QStringLiteral("assistant_etape2"));
        // The count is taken just before the click, so the assertion below measures only the
        // message caused by the 5 mm width.
        const qsizetype avant = messages.textes.size();
        Clic(frm, QStringLiteral("btSuivant"));
        ASSERT_EQ(messages.textes.size(), avant + 1);
        EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("« Largeur du conduit »")))
            << messages.textes.last().toStdString();
        // The refusal message also carries the number 250 along with the field's name.
        EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("250"))) << messages.textes.last().toStdString();
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape2"))->isVisible());
        // 700 is accepted; this width, not the refused 5, is the one stored on the conduit once
        // the wizard is validated.
        Tape(frm, QStringLiteral("ed_l"), QStringLiteral("700"));
        QTest::keyClick(Controle<QLineEdit>(frm, QStringLiteral("ed_l")), Qt::Key_Return); // Enter acts as "Suivant"

        // Step 3: the Krabel page first; a flow typed reaches the others.
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape3"))->isVisible());
        auto *pager = Controle<QTabWidget>(frm, QStringLiteral("AdvOfficePager1"));
        // Step 3 opens on the Krabel page for this type, with the tunnel and opening pages hidden.
        EXPECT_EQ(pager->currentIndex(), PageKrabel);
        EXPECT_FALSE(pager->isTabVisible(PageTunnel));
        EXPECT_FALSE(pager->isTabVisible(PageOuvrant));
        Tape(frm, QStringLiteral("edDebitKrabel"), QStringLiteral("2500"));
        // The flow typed is passed to the fake column page as it is typed, before any validation.
        EXPECT_EQ(page.debit, QStringLiteral("2500"));
        Capture(frm, QStringLiteral("assistant_etape3_krabel"));
        Onglet(frm, QStringLiteral("pgKrabel"), SousPageOptions);
        Capture(frm, QStringLiteral("assistant_etape3_krabel_options"));
        Onglet(frm, QStringLiteral("AdvOfficePager1"), PageDujamir);
        // The flow typed on the Krabel page already fills the Dujamir flow field.
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("ed_deb_volet"))->text(), QStringLiteral("2500"));
        Clic(frm, QStringLiteral("Rb_penet"));
        // Choosing Rb_penet disables the sleeve spin box; Rb_Arras is chosen next, so the floor is
        // saved with that choice.
        EXPECT_FALSE(Controle<QWidget>(frm, QStringLiteral("seManchon"))->isEnabled());
        Clic(frm, QStringLiteral("Rb_Arras"));
        Capture(frm, QStringLiteral("assistant_etape3_dujamir"));
        Onglet(frm, QStringLiteral("pgDujamir"), SousPageOptions);
        Clic(frm, QStringLiteral("cb_fcb2"));
        // Ticking cb_fcb2 also ticks cb_dcb2 but leaves cb_Dcu2 unticked.
        EXPECT_TRUE(Controle<QCheckBox>(frm, QStringLiteral("cb_dcb2"))->isChecked());
        EXPECT_FALSE(Controle<QCheckBox>(frm, QStringLiteral("cb_Dcu2"))->isChecked());
        Capture(frm, QStringLiteral("assistant_etape3_dujamir_options"));
        Clic(frm, QStringLiteral("btSuivant"));

        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape4"))->isVisible());
        // On the last step Suivant is hidden, and bt_valid_col is the only way forward.
        EXPECT_FALSE(Controle<QWidget>(frm, QStringLiteral("btSuivant"))->isVisible());
        Capture(frm, QStringLiteral("assistant_etape4"));
        Clic(frm, QStringLiteral("bt_valid_col"));
    });
    ASSERT_EQ(resultat, ResultatValide);
    ASSERT_EQ(colonne->Count(), 5);
    // Three levels give five floors: levels 0 to 2, then 3, then -1, in that order.
    const int numeros[] = {0, 1, 2, 3, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(colonne->GetItem(i)->NumEtage, numeros[i]);
    // The active tab at validation decides the shutter family written to the floor; here it is
    // Dujamir, which gives family 0.
    EXPECT_EQ(colonne->GetItem(2)->FamilleVolet, 0); // the Dujamir page was active
    EXPECT_EQ(colonne->NomColonne, QStringLiteral("VH Sud"));
    EXPECT_EQ(colonne->LargeurConduit, 700u);
    // The depth comes from ed_h (500) and the width from the last accepted ed_l (700).
    EXPECT_EQ(colonne->ProfondeurConduit, 500u);
    // The page receives the same five floor numbers, with -1 handed over as 255.
    EXPECT_EQ(page.etagesNouveauConduit, (std::vector<int>{0, 1, 2, 3, 255}));
    // Three messages in all: "0", "200" and the 5 mm width; no step added any other message.
    EXPECT_EQ(messages.textes.size(), 3); // the two numbers of levels and the width refused

    // The next wizard proposes 3 levels and 2700 mm again; abandoned, it
    // leaves its conduit as it was.
    AjouteConduit(0);
    const QString nom = colonne->NomColonne;
    const int abandon = Execute(frm, [&] { return frm.ExecuteAssistant(); }, [&] {
        // The new wizard shows 3 levels, the count typed in the first run, though nothing was
        // typed yet in this one.
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("Edit2"))->text(), QStringLiteral("3"));
        Tape(frm, QStringLiteral("Edit1"), QStringLiteral("Essai"));
        Clic(frm, QStringLiteral("btSuivant"));
        // Step 2 proposes a height of 2700 mm here, although no height was typed in either run.
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("ed_haut"))->text(), QStringLiteral("2700"));
        // Closing with ResultatAbandon must leave the new conduit unnamed by "Essai" and with no
        // floors.
        frm.done(ResultatAbandon);
    });
    EXPECT_EQ(abandon, ResultatAbandon);
    EXPECT_EQ(colonne->NomColonne, nom);
    EXPECT_EQ(colonne->Count(), 0);
}

TEST_F(Dialogues, AssistantDAmeneeDAirEnFacade)
{
    // Type 1 is the supply-air conduit, for which option 3 and the opening page are offered.
    AjouteConduit(1);
    Tfrm_init_col frm(OptionsInitCol(), AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
    const int resultat = Execute(frm, [&] { return frm.ExecuteAssistant(); }, [&] {
        Tape(frm, QStringLiteral("Edit2"), QStringLiteral("2"));
        Clic(frm, QStringLiteral("btSuivant"));
        EXPECT_TRUE(Controle<QRadioButton>(frm, QStringLiteral("bt_option_3"))->isVisible());
        Clic(frm, QStringLiteral("bt_option_3"));
        // Choosing option 3 disables the group of option 1.
        EXPECT_FALSE(Controle<QWidget>(frm, QStringLiteral("gr_Option_1"))->isEnabled());
        Capture(frm, QStringLiteral("assistant_amenee_etape2"));
        Clic(frm, QStringLiteral("btSuivant"));
        auto *pager = Controle<QTabWidget>(frm, QStringLiteral("AdvOfficePager1"));
        // Step 3 opens on the opening page, with the Krabel page hidden for this type.
        EXPECT_EQ(pager->currentIndex(), PageOuvrant);
        EXPECT_FALSE(pager->isTabVisible(PageKrabel));
        auto *produit = Controle<QComboBox>(frm, QStringLiteral("cbOuvrants"));
        produit->setFocus();
        QTest::keyClick(produit, Qt::Key_Down); // Fenlurk Panneau 2012
        // The product picked with the arrow key reaches the options store at once, before any
        // validation, as index 1.
        EXPECT_EQ(OptionsInitCol().cbOuvrants(), 1);
        Capture(frm, QStringLiteral("assistant_amenee_ouvrant"));
        Onglet(frm, QStringLiteral("pgOuvrant"), SousPageOptions);
        Capture(frm, QStringLiteral("assistant_amenee_ouvrant_options"));
        Clic(frm, QStringLiteral("btSuivant"));
        Clic(frm, QStringLiteral("bt_valid_col"));
    });
    ASSERT_EQ(resultat, ResultatValide);
    // Two levels give four floors for this conduit with option 3.
    ASSERT_EQ(colonne->Count(), 4);
    // Floor 0 and floor 1 each get their own ventilation format, 7 and 10, and floor 1 is an
    // opening.
    EXPECT_EQ(colonne->GetItem(0)->FormatVentil, 7);
    EXPECT_EQ(colonne->GetItem(1)->Nature, NatureOuvrant);
    EXPECT_EQ(colonne->GetItem(1)->FormatVentil, 10);
    // The width is 1500 mm, though no width was typed in this run.
    EXPECT_EQ(colonne->LargeurConduit, 1500u);
}

TEST_F(Dialogues, OptionsDUnEtageEtDuConduit)
{
    AjouteConduit(0);
    Tfrm_init_col frm(OptionsInitCol(), AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
    // A quick wizard run gives the conduit five floors at 600 × 600; the two clicks on Suivant
    // step past steps 2 and 3 with their defaults.
    Execute(frm, [&] { return frm.ExecuteAssistant(); }, [&] {
        Tape(frm, QStringLiteral("Edit1"), QStringLiteral("VH Est"));
        Tape(frm, QStringLiteral("Edit2"), QStringLiteral("3"));
        Clic(frm, QStringLiteral("btSuivant"));
        Tape(frm, QStringLiteral("ed_l"), QStringLiteral("600"));
        Tape(frm, QStringLiteral("ed_h"), QStringLiteral("600"));
        Clic(frm, QStringLiteral("btSuivant"));
        Clic(frm, QStringLiteral("btSuivant"));
        Clic(frm, QStringLiteral("bt_valid_col"));
    });
    ASSERT_EQ(colonne->Count(), 5);
    TEtage *etage = colonne->GetItem(2);
    // NumEtageEnCours selects the floor that ExecuteOptionsEtage opens; here it is the third
    // floor, at index 2.
    NumEtageEnCours = etage->NumEtage;
    // The tunnel tab is made visible in the store before opening, since an extraction conduit
    // hides it by default.
    OptionsInitCol().DefinitOngletVisible(PageTunnel, true);
    const int resultat = Execute(frm, [&] { return frm.ExecuteOptionsEtage(); }, [&] {
        // In floor-options mode the size step stays hidden and btValider2 closes the dialog.
        EXPECT_FALSE(Controle<QWidget>(frm, QStringLiteral("pnEtape2"))->isVisible());
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("btValider2"))->isVisible());
        Onglet(frm, QStringLiteral("AdvOfficePager1"), PageTunnel);
        EXPECT_EQ(Controle<QTabWidget>(frm, QStringLiteral("AdvOfficePager1"))->currentIndex(), PageTunnel);
        EXPECT_TRUE(Controle<QTabWidget>(frm, QStringLiteral("AdvOfficePager1"))->isTabVisible(PageTunnel));
        // Clicking a tab also records it as the store's active page.
        EXPECT_EQ(OptionsInitCol().PageActive(), PageTunnel);
        Capture(frm, QStringLiteral("options_etage_tunnel"));
        Onglet(frm, QStringLiteral("pgZobu"), SousPageOptions);
        Capture(frm, QStringLiteral("options_etage_tunnel_options"));
        Clic(frm, QStringLiteral("btValider2"));
    });
    EXPECT_EQ(resultat, ResultatValide);
    // Validating with the tunnel page active turns this floor into a Hovimat with 5 leaves.
    EXPECT_EQ(etage->Nature, NatureHovimat);
    EXPECT_EQ(etage->NombreVantail, 5);
    // The neighbouring floor at index 1 keeps its shutter nature; only the selected floor changes.
    EXPECT_EQ(colonne->GetItem(1)->Nature, NatureVolet);

    // The tunnel's run network without a floor of that number is refused.
    NumEtageEnCours = 40;
    Execute(frm, [&] { return frm.ExecuteOptionsConduit(); }, [&] {
        // In conduit-options mode the size step is shown, unlike the floor options above.
        EXPECT_TRUE(Controle<QWidget>(frm, QStringLiteral("pnEtape2"))->isVisible());
        Onglet(frm, QStringLiteral("AdvOfficePager1"), PageTunnel);
        Capture(frm, QStringLiteral("options_conduit"));
        Clic(frm, QStringLiteral("btConduitZobu"));
        Clic(frm, QStringLiteral("btAbandon2"));
    });
    ASSERT_FALSE(messages.textes.isEmpty());
    // The refusal names the missing floor number, "n° 40", in the last recorded message.
    EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("n° 40")));
}

TEST_F(Dialogues, DefinitionDUnEtage)
{
    AjouteConduit(0);
    colonne->NomColonne = QStringLiteral("VH3");
    // The form edits this shared store: its fields are filled before opening, and the typed values
    // are checked in it after validation.
    TDefinitionEtage &d = DefinitionEtage();
    d.edDenomination = QStringLiteral("RDC");
    d.ed_larg = QStringLiteral("600");
    d.ed_prof = QStringLiteral("400");
    d.ed_haut = QStringLiteral("2700");
    d.edRepereVolet = QStringLiteral("VH3-RDC");
    d.TaillesActives = true;
    Tfrm_def_etage frm(d);
    const int resultat = Execute(frm, [&] { return frm.Execute(); }, [&] {
        Tape(frm, QStringLiteral("edDenomination"), QStringLiteral("Hall"));
        // The shutter mark is rebuilt from the conduit's name and the new name: "VH3" + "-" +
        // "Hall".
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("edRepereVolet"))->text(), QStringLiteral("VH3-Hall"));
        // A width emptied by the program: "Valider" marks it and says why.
        Controle<QLineEdit>(frm, QStringLiteral("ed_larg"))->setText(QString());
        Clic(frm, QStringLiteral("bt_et_ok"));
        auto *note = frm.findChild<QLabel *>(QStringLiteral("noteSaisie"));
        ASSERT_NE(note, nullptr);
        // The note is checked again after a second round of events, so one that is shown and then
        // hidden again would fail.
        for (int i = 0; i < 2; ++i) { // painted, then still there
            QApplication::processEvents();
            EXPECT_TRUE(note->isVisible());
            EXPECT_TRUE(ChampMarque(Controle<QLineEdit>(frm, QStringLiteral("ed_larg"))));
        }
        // The list is cleared, so the count below holds only this dialog's messages.
        messages.textes.clear();
        Tape(frm, QStringLiteral("ed_larg"), QStringLiteral("a0"));
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("ed_larg"))->text(), QStringLiteral("a0")); // as typed, refused
        Capture(frm, QStringLiteral("definition_etage"));
        Clic(frm, QStringLiteral("bt_et_ok"));
        EXPECT_TRUE(frm.isVisible()); // stays open, the field named
        // The refused "a0" gives exactly one message, naming "Largeur".
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_TRUE(messages.textes.last().contains(QStringLiteral("Largeur")));
        Tape(frm, QStringLiteral("ed_larg"), QStringLiteral("650"));
        Clic(frm, QStringLiteral("btDefinirComposants")); // no floor 0 yet: said
        EXPECT_EQ(messages.textes.size(), 2);
        // With width 650 the form closes, and only then does the store hold the typed values.
        Clic(frm, QStringLiteral("bt_et_ok"));
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(d.ed_larg, QStringLiteral("650"));
    // The mark built while typing is the one stored, not the "VH3-RDC" set before opening.
    EXPECT_EQ(d.edRepereVolet, QStringLiteral("VH3-Hall"));
}

TEST_F(Dialogues, ParametresExpert)
{
    // The set-up dialog's store exists from the program's start, listening
    // to the expert parameters, whichever test runs first.
    TOptionsInitCol &options = OptionsInitCol();
    // The form reads and writes the ParametresExpert store; the leak rate it shows comes from the
    // current building.
    TFrmModeExpert frm(ParametresExpert());
    // Set on the building before opening, so both this test and the abandon test start from a leak
    // rate of 5.
    BatimentEnCours->TauxDeFuite = 5;
    const int resultat = Execute(frm, [&] { return frm.Execute(); }, [&] {
        // Velocity maximum 20 is the value that this test and the abandon test restore at their
        // end through Valide, whichever of them runs first.
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("edVitesseMaxi"))->text(), QStringLiteral("20"));
        // Each field with the table's cases, typed key by key.
        for (const char *nom : {"ed_taux_fuite", "Edit3", "edVitesseMaxi"}) {
            auto *champ = Controle<QLineEdit>(frm, QLatin1String(nom));
            // Each field is checked against its range from PlageModeExpert, starting from its
            // current text and with no reader passed for a stored value.
            VerifieChampEcran(ChampEcran(champ), PlageModeExpert(QLatin1String(nom)), champ->text(), {});
        }
        // 300 % is no leak rate: it stays, refused, said, and "Valider"
        // refuses it.
        const auto note = [&frm] { return frm.findChild<QLabel *>(QStringLiteral("noteSaisie")); };
        Tape(frm, QStringLiteral("ed_taux_fuite"), QStringLiteral("300"));
        QApplication::processEvents();
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("ed_taux_fuite"))->text(), QStringLiteral("300"));
        ASSERT_NE(note(), nullptr);
        EXPECT_TRUE(note()->text().contains(QStringLiteral("« Taux de fuite volet »"))) << note()->text().toStdString();
        Capture(frm, QStringLiteral("mode_expert"));
        Clic(frm, QStringLiteral("btValider2"));
        EXPECT_TRUE(frm.isVisible());
        // After "Valider" the note also quotes the refused text, « 300 ».
        EXPECT_TRUE(note()->text().contains(QStringLiteral("« 300 »"))) << note()->text().toStdString();
        // An emptied field: "Valider" keeps the dialog open and names it.
        Tape(frm, QStringLiteral("ed_taux_fuite"), QString());
        // The note is hidden by hand, so seeing it visible again proves that "Valider" showed it.
        note()->hide();
        Clic(frm, QStringLiteral("btValider2"));
        EXPECT_TRUE(frm.isVisible());
        EXPECT_TRUE(note()->isVisible());
        EXPECT_TRUE(note()->text().contains(QStringLiteral("« Taux de fuite volet » est vide"))) << note()->text().toStdString();
        // The expert dialog reports refusals through its note only; no message reached the
        // handler.
        EXPECT_TRUE(messages.textes.isEmpty());
        Tape(frm, QStringLiteral("ed_taux_fuite"), QStringLiteral("8"));
        Tape(frm, QStringLiteral("edVitesseMaxi"), QStringLiteral("15"));
        Clic(frm, QStringLiteral("btValider2"));
    });
    EXPECT_EQ(resultat, 1);
    // Validation writes the leak rate to the building and the velocity maximum into the set-up
    // dialog's store, as the Krabel velocity spin's maximum.
    EXPECT_EQ(BatimentEnCours->TauxDeFuite, 8);
    EXPECT_EQ(options.Etat(C::seVitesseKrabel).maxi, 15);
    // Puts the expert parameters back to 5, 110 and 20, so the tests that follow start from the
    // same values.
    ParametresExpert().Valide(QStringLiteral("5"), QStringLiteral("110"), QStringLiteral("20"), nullptr);
}

// "Abandon", and Escape alike, leave the typed shutter thickness and
// velocity maximum as the settings, without limiting any velocity spin, and
// leave the study and its leak rate as they were; the next showing shows
// what was kept.
TEST_F(Dialogues, ParametresExpertAbandonnes)
{
    TOptionsInitCol &options = OptionsInitCol();
    TFrmModeExpert frm(ParametresExpert());
    BatimentEnCours->TauxDeFuite = 5;
    // The spin maximum before any abandon; neither way of closing may change it.
    const int maxiAvant = options.Etat(C::seVitesseKrabel).maxi;
    const struct {
        const char *cas, *epaisseur, *vitesse;
        std::function<void()> ferme;
    } cas[] = {
        {"Abandon", "150", "15", [&frm] { Clic(frm, QStringLiteral("btAbandon2")); }},
        {"Echap", "120", "12", [&frm] { QTest::keyClick(&frm, Qt::Key_Escape); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Execute(frm, [&] { return frm.Execute(); }, [&] {
            Tape(frm, QStringLiteral("ed_taux_fuite"), QStringLiteral("9"));
            Tape(frm, QStringLiteral("Edit3"), QString::fromLatin1(c.epaisseur));
            Tape(frm, QStringLiteral("edVitesseMaxi"), QString::fromLatin1(c.vitesse));
            c.ferme();
        });
        EXPECT_FALSE(frm.isVisible());
        // Thickness and velocity are kept as typed even when abandoned, while the typed leak rate
        // of 9 is dropped.
        EXPECT_EQ(ParametresExpert().TexteEpaisseurVolet(), QString::fromLatin1(c.epaisseur));
        EXPECT_EQ(ParametresExpert().TexteVitesseMaxi(), QString::fromLatin1(c.vitesse));
        EXPECT_EQ(ParametresExpert().TauxDeFuite(), 5);
        EXPECT_EQ(BatimentEnCours->TauxDeFuite, 5);
        EXPECT_EQ(options.Etat(C::seVitesseKrabel).maxi, maxiAvant);
    }
    Execute(frm, [&] { return frm.Execute(); }, [&] {
        // The last case, Escape, left 120 and 12, and the leak rate shows the building's 5 again.
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("Edit3"))->text(), QStringLiteral("120"));
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("edVitesseMaxi"))->text(), QStringLiteral("12"));
        EXPECT_EQ(Controle<QLineEdit>(frm, QStringLiteral("ed_taux_fuite"))->text(), QStringLiteral("5"));
        frm.done(2);
    });
    // Restores the same three values as ParametresExpert does at its end.
    ParametresExpert().Valide(QStringLiteral("5"), QStringLiteral("110"), QStringLiteral("20"), nullptr);
}

// Every number field of the set-up dialog (in the conduit options of an
// extraction and of a supply-air conduit, and the number of levels in the
// wizard) and of the floor definition, typed key by key and pasted: taken
// exactly as typed, or left as typed, marked, with a note naming the field
// and its range, never taken.
TEST_F(Dialogues, ChaqueChampNumeriqueAuClavier)
{
    // Names of the fields already checked: a field found for both conduit types is checked only
    // once, and the set's size counts distinct fields.
    std::set<QString> vus;
    for (const uint8_t type : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(static_cast<int>(type));
        AjouteConduit(type);
        TFauxPageColonne page;
        TOptionsInitCol &o = OptionsInitCol();
        // Prepares the store's display for the conduit type, with its preferences in the test's
        // folder.
        o.InitAffichage(type, dossier.filePath(QStringLiteral("prefs.dat")));
        // Width and height get a starting text before the conduit options open.
        o.DefinitTexte(C::ed_l, QStringLiteral("600"));
        o.DefinitTexte(C::ed_h, QStringLiteral("400"));
        Tfrm_init_col frm(o, AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
        Execute(frm, [&] { return frm.ExecuteOptionsConduit(); }, [&] {
            for (const TDescripteurControle &d : DescripteursInitCol()) {
                const TPlageSaisie p = PlageInitCol(d.id, o);
                QWidget *w = frm.Controle(d.nom);
                // Fields with no valid range, fields already checked and fields this form lacks
                // are skipped.
                if (!p.Valide() || vus.count(d.nom) || !w)
                    continue;
                // Only a field the dialog shows can be typed in.
                for (QWidget *c = w; c->parentWidget(); c = c->parentWidget())
                    if (auto *pages = qobject_cast<QStackedWidget *>(c->parentWidget()))
                        pages->setCurrentWidget(c);
                // Visibility is read only after pending events are processed; a field still hidden
                // here is not offered to the user and is skipped.
                QApplication::processEvents();
                if (!w->isVisible())
                    continue;
                // Typing starts from the minimum rounded to the nearest integer: a minimum of 0.5
                // starts from "1", one of 250 from "250".
                const QString depart = QString::number(std::llround(p.Minimum));
                // The wizard's first steps take every text and check it on "Suivant".
                const bool etape = d.page == QLatin1String("E1") || d.page == QLatin1String("E2");
                const std::function<QString()> pris = etape ? std::function<QString()>()
                                                            : [&o, &d] { return o.Texte(d.id); };
                if (auto *champ = qobject_cast<QLineEdit *>(w)) {
                    vus.insert(d.nom);
                    VerifieChampEcran(ChampEcran(champ), p, depart, pris);
                    continue;
                }
                auto *spin = qobject_cast<QSpinBox *>(w);
                // Any field that is not a line edit must be a spin box; otherwise the assertion
                // ends this pass through the fields.
                ASSERT_NE(spin, nullptr) << d.nom.toStdString();
                // A velocity changes by its arrows only: nothing typed can enter.
                if (spin->findChild<QLineEdit *>()->isReadOnly())
                    continue;
                vus.insert(d.nom);
                // A spin starts from its own minimum, and what is taken is read from the store's
                // value as a number.
                VerifieChampEcran(ChampEcran(spin), p, QString::number(spin->minimum()),
                                  [&o, &d] { return QString::number(o.Valeur(d.id)); });
            }
            // For the picture: the note beside the Krabel flow after a refused text.
            Onglet(frm, QStringLiteral("AdvOfficePager1"), PageKrabel);
            // A lone "-" is not a number, so the note beside the flow appears for the picture
            // taken for each type.
            Tape(frm, QStringLiteral("edDebitKrabel"), QStringLiteral("-"));
            QApplication::processEvents();
            Capture(frm, QStringLiteral("note_saisie_debit_%1").arg(type));
            frm.done(ResultatAbandon);
        });
    }
    // The number of levels, on the wizard's first step.
    Tfrm_init_col assistant(OptionsInitCol(), AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
    Execute(assistant, [&] { return assistant.ExecuteAssistant(); }, [&] {
        // The number of levels is checked on the wizard itself, starting from "3".
        VerifieChampEcran(ChampEcran(Controle<QLineEdit>(assistant, QStringLiteral("Edit2"))),
                          PlageInitCol(C::Edit2, OptionsInitCol()), QStringLiteral("3"), {});
        vus.insert(QStringLiteral("Edit2"));
        assistant.done(ResultatAbandon);
    });
    // Of the 27 fields, the four velocities are typed by their arrows only and
    // the Krabel offset and side thickness show for neither kind of conduit.
    EXPECT_EQ(vus.size(), 21u) << QStringList(vus.begin(), vus.end()).join(QLatin1Char(' ')).toStdString();

    TDefinitionEtage &d = DefinitionEtage();
    d.TaillesActives = true;
    Tfrm_def_etage definition(d);
    Execute(definition, [&] { return definition.Execute(); }, [&] {
        // The three sizes of the floor definition are checked against their own ranges; they are
        // not counted in vus.
        for (const char *nom : {"ed_larg", "ed_prof", "ed_haut"}) {
            const TPlageSaisie p = PlageDefinitionEtage(QString::fromLatin1(nom));
            VerifieChampEcran(ChampEcran(Controle<QLineEdit>(definition, QString::fromLatin1(nom))), p,
                              QString::number(std::llround(p.Minimum)), {});
        }
        definition.done(2);
    });
}

// The note beside a number field covers no other field or button of its
// dialog: the set-up dialog's pages for an extraction and a supply-air
// conduit, the expert parameters, the floor definition.
TEST_F(Dialogues, NotesDesChampsNeCouvrentRien)
{
    // Sums the counts returned by VerifieNotes for every visible page of both conduit types.
    int champs = 0;
    for (const uint8_t type : {uint8_t(0), uint8_t(1)}) {
        AjouteConduit(type);
        TFauxPageColonne page;
        TOptionsInitCol &o = OptionsInitCol();
        o.InitAffichage(type, dossier.filePath(QStringLiteral("prefs.dat")));
        Tfrm_init_col frm(o, AssistantInitCol(), dossier.filePath(QStringLiteral("prefs.dat")));
        Execute(frm, [&] { return frm.ExecuteOptionsConduit(); }, [&] {
            auto *pages = Controle<QTabWidget>(frm, QStringLiteral("AdvOfficePager1"));
            // Hidden tabs are skipped; each visible one is made current and laid out before its
            // notes are checked.
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i)) {
                    pages->setCurrentIndex(i);
                    QApplication::processEvents();
                    // The label passed names the conduit type and the page, so a failure says
                    // which page it came from.
                    champs += NotesSaisie::VerifieNotes(&frm, "options " + std::to_string(type) + " page " + std::to_string(i));
                }
            frm.done(ResultatAbandon);
        });
    }
    EXPECT_GE(champs, 20);
    TFrmModeExpert expert(ParametresExpert());
    Execute(expert, [&] { return expert.Execute(); }, [&] {
        // The expert parameters and the floor definition each return a count of 3, one for each of
        // their number fields.
        EXPECT_EQ(NotesSaisie::VerifieNotes(&expert, "expert"), 3);
        expert.done(0);
    });
    TDefinitionEtage &d = DefinitionEtage();
    d.TaillesActives = true;
    Tfrm_def_etage definition(d);
    Execute(definition, [&] { return definition.Execute(); }, [&] {
        EXPECT_EQ(NotesSaisie::VerifieNotes(&definition, "definition"), 3);
        definition.done(2);
    });
}
