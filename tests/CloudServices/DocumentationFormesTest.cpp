// The documentation windows driven as a user would: the tile browser with its
// kinds, highlights and openings, the grouped documentation list, the contact
// box and the company/e-mail form; and, end to end on the shipped data, the
// start page's "Documents et tutoriels" and its update button.
#include "CloudServices/Engine/MiseAJour/ReglagesSiteMaj.h"
#include "CloudServices/Forms/CommandesMenu.h"
#include "CloudServices/Forms/FrmContact.h"
#include "CloudServices/Forms/FrmDocs.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmDownload.h"
#include "CloudServices/Forms/FrmProxy.h"
#include "CloudServices/Forms/FrmSaisieSocieteMail.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "FormesOutils.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "SiteMajTest.h"
#include "StudyModel/Engine/IdentiteFabricant.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "common/ClavierListe.h"
#include "common/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A data folder and a documents folder of a few entries.
struct DossierDocs {
    QTemporaryDir dir;
    QString donnees() const { return dir.filePath("Donnees"); }
    QString documents() const { return dir.filePath("Documentations"); }
    DossierDocs()
    {
        for (const char *f : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "TROMALYXE_Benefice.pdf"})
            TestSupport::writeFile(documents() + "/" + f, "%PDF-1.4");
        QDir().mkpath(donnees());
        for (const char *image : {"typePdf.png", "typeDoc.png", "typeKata.png", "typeKelvo.png", "typeYoutube.png"})
            QFile::copy(TestSupport::sourcePath(QStringLiteral("Documentations/") + image), documents() + "/" + image);
    }
};

// The documentation list of these rows of "Documentations.csv" (its header
// written before them); what it opens is recorded, nothing is launched.
struct ListeDocumentation {
    DossierDocs d;
    TfrmDocumentation f{d.donnees(), d.documents()};
    QStringList ouverts;
    explicit ListeDocumentation(const char *lignes)
    {
        TestSupport::writeFile(d.donnees() + "/Documentations.csv",
                               QByteArray("Document;Catégorie;Description;Type;Fichier;Date\r\n") + lignes);
        f.ouvrir = [this](const QString &c) {
            ouverts << c;
            return true;
        };
    }
};

int tuiles(const TfrmDocs &f) { return static_cast<int>(f.pnListeDocs()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()); }

bool surligne(QFrame *cadre) { return cadre && cadre->property("surligne").toBool(); }

} // namespace

TEST(DocumentationFormes, TuilesTypesEtOuverture)
{
    DossierDocs d;
    // The first active document is a PDF; the list also holds DOC entries.
    TestSupport::writeFile(d.donnees() + "/Docs.csv",
                           "Actif;Nom;Categorie;Reference;Description;TypeDoc;Vignette;Fichier\r\n"
                           "0;Retiré;;;;DOC;;a.pdf\r\n"
                           "1;Réglementation A;;;Première;PDF;;a.pdf\r\n"
                           "1;Texte B;;;Deuxième;DOC;;b.pdf\r\n"
                           "1;Texte C;;;;DOC;;c.pdf\r\n"
                           "1;Texte D;;;;DOC;;absent.pdf\r\n"
                           "1;Évasion;;;;DOC;;..\\..\\secret.txt\r\n"
                           "1;Vidéo;;;;VIDEO;;https://videos.exemple.fr/v\r\n"
                           "1;Site piégé;;;;KELVO;;file:///etc/passwd\r\n"
                           "1;Plan;;;;DXF;;plan.dxf\r\n");
    TMessagesEnregistres messages;
    TfrmDocs f(d.donnees(), d.documents());
    QStringList ouverts;
    f.ouvrir = [&](const QString &c) {
        ouverts << c;
        return true;
    };
    ASSERT_EQ(f.FDocs->ListeDocs.size(), 9u);
    f.show();
    QTest::qWait(20);

    // Opened on the first kind listed, whose pictogram is highlighted.
    EXPECT_EQ(f.FFiltre, "PDF");
    EXPECT_EQ(f.cbTypesDocs()->count(), 4); // PDF, DOC, VIDEO, KELVO
    EXPECT_TRUE(surligne(f.cadreType("PDF")));
    EXPECT_FALSE(surligne(f.cadreType("DOC")));
    EXPECT_EQ(tuiles(f), 1);
    EXPECT_NE(f.findChild<QWidget *>("pnFondDoc1"), nullptr);

    // "Textes de prescription": four tiles numbered by file position.
    f.SelectionPictoClick(0);
    EXPECT_EQ(f.FFiltre, "DOC");
    EXPECT_TRUE(surligne(f.cadreType("DOC")));
    EXPECT_FALSE(surligne(f.cadreType("PDF")));
    EXPECT_EQ(tuiles(f), 4);
    EXPECT_EQ(f.findChild<QWidget *>("pnFondDoc0"), nullptr); // inactive: no tile, its number skipped
    for (const char *nom : {"pnFondDoc2", "imgTypeDoc2", "pnShapeDoc2", "lbNomDoc2", "lbDescDoc2", "lbTitreNomDoc2"})
        EXPECT_NE(f.findChild<QWidget *>(nom), nullptr) << nom;
    EXPECT_EQ(f.pnListeDocs()->height(), 220);
    EXPECT_FALSE(f.findChild<QLabel *>("imgTypeDoc2")->pixmap().isNull());

    // Hovering a tile highlights its frame.
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(f.findChild<QLabel *>("lbNomDoc3"), &entree);
    EXPECT_TRUE(f.findChild<QFrame *>("pnShapeDoc3")->property("surligne").toBool());
    EXPECT_FALSE(f.findChild<QFrame *>("pnShapeDoc2")->property("surligne").toBool());

    // Clicks: a document of the folder opens; a missing one or one outside
    // the folder is said, nothing opens.
    QTest::mouseClick(f.findChild<QLabel *>("lbNomDoc2"), Qt::LeftButton);
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_EQ(ouverts[0], QDir::cleanPath(d.documents() + "/b.pdf"));
    QTest::mouseClick(f.findChild<QLabel *>("imgTypeDoc4"), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QLabel *>("imgTypeDoc5"), Qt::LeftButton);
    EXPECT_EQ(ouverts.size(), 1);
    ASSERT_EQ(messages.textes.size(), 2);
    EXPECT_TRUE(messages.textes[0].contains("introuvable"));
    EXPECT_TRUE(messages.textes[1].contains("n'est pas dans le dossier"));

    // Web kinds open as addresses only.
    f.SelectionPictoClick(4);
    EXPECT_EQ(tuiles(f), 1);
    f.DocClick(6);
    EXPECT_EQ(ouverts.last(), "https://videos.exemple.fr/v");
    f.DocClick(7);
    EXPECT_EQ(ouverts.size(), 2);
    EXPECT_TRUE(messages.textes.last().contains("file:///etc/passwd"));

    // "Pages catalogue" has no document: only the highlight moves.
    f.SelectionPictoClick(2);
    EXPECT_TRUE(surligne(f.cadreType("KATA")));
    EXPECT_EQ(f.FFiltre, "VIDEO");
    EXPECT_EQ(tuiles(f), 1);

    // "Informations Tromalyxe" opens the benefits document, highlights nothing.
    f.SelectionPictoClick(999);
    EXPECT_EQ(ouverts.last(), QDir::cleanPath(d.documents() + "/TROMALYXE_Benefice.pdf"));
    for (const char *t : {"PDF", "DOC", "KATA", "KELVO", "VIDEO"})
        EXPECT_FALSE(surligne(f.cadreType(t))) << t;

    // All kinds (no filter): the unknown kind shows, without picture.
    f.FFiltre.clear();
    f.ViderDocs();
    for (std::size_t i = 0; i < f.FDocs->ListeDocs.size(); ++i)
        if (f.FDocs->ListeDocs[i]->Actif)
            f.AjouterTuileDoc(*f.FDocs->ListeDocs[i], static_cast<int>(i));
    EXPECT_EQ(tuiles(f), 8);
    EXPECT_TRUE(f.findChild<QLabel *>("imgTypeDoc8")->pixmap().isNull());

    // Showing again starts over on the first kind.
    f.hide();
    f.show();
    EXPECT_EQ(f.FFiltre, "PDF");
    EXPECT_TRUE(surligne(f.cadreType("PDF")));
}

// Nothing on the desktop opens what the user clicked: each window says so,
// with the reason, in one error box.
TEST(DocumentationFormes, OuvertureRefuseeDitPourquoi)
{
    DossierDocs d;
    TestSupport::writeFile(d.donnees() + "/Docs.csv",
                           "Actif;Nom;Categorie;Reference;Description;TypeDoc;Vignette;Fichier\r\n"
                           "1;Vidéo;;;;VIDEO;;https://videos.exemple.fr/v\r\n");
    TestSupport::writeFile(d.donnees() + "/Documentations.csv",
                           "Document;Catégorie;Description;Type;Fichier;Date\r\n"
                           "Guide;A;Premier;PDF;a.pdf;2024\r\n");
    const auto refuse = [](const QString &) { return false; };
    TfrmDocs docs(d.donnees(), d.documents());
    docs.ouvrir = refuse;
    TfrmDocumentation documentation(d.donnees(), d.documents());
    documentation.ouvrir = refuse;
    documentation.show();
    Tfrm_contact contact;
    contact.ouvrir = refuse;
    TfrmDownload telechargement;
    telechargement.ouvrir = refuse;
    telechargement.FRepertoireDestination = d.documents() + QLatin1Char('/');
    const QString dossier = QDir::toNativeSeparators(QDir::cleanPath(d.documents()));
    const QString sansProgramme = QStringLiteral("Aucun programme n'a pu ouvrir « %1 » : le fichier est enregistré "
                                                 "dans le dossier « %2 ». Ouvrez-le depuis ce dossier avec le "
                                                 "programme de votre choix.");
    const struct {
        const char *cas;
        std::function<void()> clic;
        QString message;
    } cas[] = {
        {"« Informations Tromalyxe »", [&] { docs.SelectionPictoClick(999); },
         sansProgramme.arg(QStringLiteral("TROMALYXE_Benefice.pdf"), dossier)},
        {"a video tile", [&] { docs.DocClick(0); },
         QStringLiteral("Aucun navigateur n'a pu ouvrir l'adresse « https://videos.exemple.fr/v ». Recopiez-la dans "
                        "votre navigateur.")},
        {"a row of the documentation list",
         [&] { documentation.sgDocDblClickCell(documentation.sgDoc()->topLevelItem(0)->child(0)); },
         sansProgramme.arg(QStringLiteral("a.pdf"), dossier)},
        {"the documents folder",
         [&] {
             documentation.sgDoc()->setCurrentItem(documentation.sgDoc()->topLevelItem(0)->child(0));
             documentation.AdvGlowButton1Click();
         },
         QStringLiteral("Aucun programme n'a pu ouvrir le dossier « %1 ». Ouvrez-le depuis votre gestionnaire de "
                        "fichiers.")
             .arg(dossier)},
        {"the downloaded update's folder", [&] { telechargement.btVoirClick(); },
         QStringLiteral("Aucun programme n'a pu ouvrir le dossier « %1 ». Ouvrez-le depuis votre gestionnaire de "
                        "fichiers.")
             .arg(dossier)},
        {"the maker's site in the contact box",
         [&] { QTest::mouseClick(contact.findChild<QLabel *>("Label7"), Qt::LeftButton); },
         QStringLiteral("Aucun navigateur n'a pu ouvrir l'adresse « %1 ». Recopiez-la dans votre navigateur.")
             .arg(kSiteFabricant)},
    };
    for (const auto &c : cas) {
        TMessagesEnregistres messages;
        c.clic();
        EXPECT_EQ(messages.textes, QStringList{c.message}) << c.cas;
        EXPECT_EQ(messages.genres, QList<Platform::MessageKind>{Platform::MessageKind::Error}) << c.cas;
    }
}

TEST(DocumentationFormes, SeptTuilesEtListeVide)
{
    DossierDocs d;
    QByteArray lignes = "titres\r\n";
    for (int i = 0; i < 7; ++i)
        lignes += "1;Document " + QByteArray::number(i) + ";;;Description;KATA;;a.pdf\r\n";
    TestSupport::writeFile(d.donnees() + "/Docs.csv", lignes);
    TfrmDocs f(d.donnees(), d.documents());
    f.show();
    EXPECT_EQ(tuiles(f), 7);
    EXPECT_EQ(f.pnListeDocs()->height(), 330);

    // No list: an empty browser whose pictograms only move the highlight.
    QFile::remove(d.donnees() + "/Docs.csv");
    TfrmDocs vide(d.donnees(), d.documents());
    vide.show();
    EXPECT_EQ(tuiles(vide), 0);
    EXPECT_EQ(vide.cbTypesDocs()->count(), 0);
    vide.SelectionPictoClick(3);
    EXPECT_TRUE(surligne(vide.cadreType("KELVO")));
    EXPECT_EQ(tuiles(vide), 0);
}

TEST(DocumentationFormes, ListeGroupeeParCategorie)
{
    ListeDocumentation l("Guide;A;Premier;PDF;a.pdf;2024\r\n"
                         "Notice;A;Deuxième;PDF;sous/../b.pdf;2024\r\n"
                         "Texte;B;Modifiable;DOC;c.doc;2023\r\n"
                         "Absent;A;Manque;PDF;absent.pdf;2022\r\n");
    const DossierDocs &d = l.d;
    TfrmDocumentation &f = l.f;
    QStringList &ouverts = l.ouverts;
    TMessagesEnregistres messages;
    f.show();
    QTreeWidget *g = f.sgDoc();
    ASSERT_EQ(g->topLevelItemCount(), 4); // A, B, A and the site's row
    EXPECT_EQ(g->topLevelItem(0)->text(1), "A");
    EXPECT_EQ(g->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(g->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(g->topLevelItem(2)->childCount(), 1);
    EXPECT_FALSE(g->topLevelItem(0)->isExpanded());
    for (const int cachee : {2, 4, 5})
        EXPECT_TRUE(g->isColumnHidden(cachee));
    EXPECT_FALSE(g->isColumnHidden(3));
    EXPECT_FALSE(g->isColumnHidden(6));
    EXPECT_EQ(g->headerItem()->text(1), "Document");
    EXPECT_FALSE(f.findChild<QPushButton *>("btPDF")->isVisible());

    f.sgDocDblClickCell(g->topLevelItem(0)); // a group row
    f.sgDocDblClickCell(g->topLevelItem(1)->child(0)); // DOC
    EXPECT_TRUE(ouverts.isEmpty());
    f.sgDocDblClickCell(g->topLevelItem(0)->child(1));
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_EQ(ouverts[0], QDir::cleanPath(d.documents() + "/b.pdf"));
    f.sgDocDblClickCell(g->topLevelItem(2)->child(0));
    EXPECT_EQ(ouverts.size(), 1);
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_TRUE(messages.textes[0].contains("absent.pdf"));
    g->setCurrentItem(g->topLevelItem(0)->child(0));
    f.AdvGlowButton1Click();
    EXPECT_EQ(ouverts.last(), QDir::cleanPath(d.documents()));

    // The hidden filter, on the second text shown.
    f.findChild<QLineEdit *>("Edit1")->setText("DEUX");
    f.Button2Click();
    EXPECT_TRUE(g->topLevelItem(0)->child(0)->isHidden());
    EXPECT_FALSE(g->topLevelItem(0)->child(1)->isHidden());

    // The site's row opens the professional site.
    auto *lien = f.findChild<QLabel *>("lbSitePro");
    ASSERT_NE(lien, nullptr);
    emit lien->linkActivated(kSiteProfessionnel);
    EXPECT_EQ(ouverts.last(), kSiteProfessionnel);

    // The file is read again at each showing; without it, the error is said
    // and the site's row still shows.
    QFile::remove(d.donnees() + "/Documentations.csv");
    f.hide();
    messages.vide();
    f.show();
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_TRUE(messages.textes[0].contains("Documentations.csv"));
    EXPECT_EQ(g->topLevelItemCount(), 1);
}

// The documentation list from the keyboard. Tab and Shift+Tab leave it
// along the window's tab order, its row as it was. Enter on the current row
// does what the mouse does on it, and nothing more: a "PDF" document opens
// as on a double click, a group or a document of another kind opens nothing,
// the site's row opens the site as a click on its link does; the window's
// default button ("Fermer") is never pressed.
TEST(DocumentationFormes, ListeAuClavier)
{
    ListeDocumentation l("Guide;A;Premier;PDF;a.pdf;2024\r\n"
                         "Notice;A;Deuxième;PDF;b.pdf;2024\r\n"
                         "Texte;B;Modifiable;DOC;c.doc;2023\r\n");
    const DossierDocs &d = l.d;
    TfrmDocumentation &f = l.f;
    QStringList &ouverts = l.ouverts;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTreeWidget *g = f.sgDoc();
    g->setCurrentItem(g->topLevelItem(0));
    EXPECT_EQ(ClavierListe::Sortie(*g), "");

    struct Cas {
        const char *ligne;
        std::vector<Qt::Key> touches; // from the first group, the list given the keyboard
        QStringList ouverts;
        bool lien; // the mouse clicks the row's link rather than double-clicking the row
    };
    const Cas cas[] = {
        {"the second document of A", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, {QDir::cleanPath(d.documents() + "/b.pdf")}, false},
        {"group B", {Qt::Key_Down}, {}, false},
        {"the DOC document of B", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}, {}, false},
        {"the site's row", {Qt::Key_End}, {kSiteProfessionnel}, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.ligne);
        g->collapseAll();
        g->setCurrentItem(g->topLevelItem(0));
        g->setFocus(Qt::TabFocusReason);
        for (const Qt::Key t : c.touches)
            ClavierListe::Touche(t);
        ouverts.clear();
        ClavierListe::Touche(Qt::Key_Return);
        EXPECT_EQ(ouverts, c.ouverts);
        EXPECT_TRUE(f.isVisible());
        // The mouse on the same row opens the same.
        if (c.lien) {
            auto *lien = qobject_cast<QLabel *>(g->itemWidget(g->currentItem(), 1));
            ASSERT_NE(lien, nullptr);
            QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(4, lien->height() / 2));
        } else {
            const QPoint centre = g->visualItemRect(g->currentItem()).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre);
        }
        EXPECT_EQ(ouverts, c.ouverts + c.ouverts);
    }
}

TEST(DocumentationFormes, LigneDemesureeRefuseeFenetreAussitot)
{
    // One row of 200 000 fields among sound ones: told by file and line,
    // the other rows listed, the window shown at once.
    DossierDocs d;
    const QString fichier = TestSupport::writeFile(d.donnees() + "/Documentations.csv",
                                                   "Document;Catégorie;Description;Type;Fichier\r\n"
                                                   "Guide;A;Premier;PDF;a.pdf\r\n"
                                                   "Enorme;A" + QByteArray(200000, ';') + "\r\n"
                                                   "Notice;A;Deuxième;PDF;b.pdf\r\n");
    TMessagesEnregistres messages;
    TfrmDocumentation f(d.donnees(), d.documents());
    QElapsedTimer chrono;
    chrono.start();
    f.show();
    EXPECT_LT(chrono.elapsed(), 1000);
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("La ligne 3 du fichier « %1 » compte 200002 champs, au-delà des 32 d'une "
                                         "documentation : elle est ignorée.")
                              .arg(QDir::toNativeSeparators(fichier))});
    QTreeWidget *g = f.sgDoc();
    EXPECT_LE(g->columnCount(), 33);
    ASSERT_EQ(g->topLevelItemCount(), 2); // A and the site's row
    EXPECT_EQ(g->topLevelItem(0)->childCount(), 2);
}

TEST(DocumentationFormes, ContactEtSaisieSocieteMail)
{
    Tfrm_contact contact;
    QString ouvert;
    contact.ouvrir = [&](const QString &c) {
        ouvert = c;
        return true;
    };
    contact.show();
    EXPECT_EQ(contact.findChild<QLabel *>("lb_ver")->text(), GetVersionFichier());
    QTest::mouseClick(contact.findChild<QLabel *>("Label7"), Qt::LeftButton);
    EXPECT_EQ(ouvert, kSiteFabricant);
    // One maker identity: the box and the reports' footer give the same
    // address and site.
    const TIdentiteFabricant &maker = IdentiteFabricant();
    EXPECT_EQ(kSiteFabricant, maker.Site);
    QStringList textes;
    for (const QLabel *l : contact.findChild<QGroupBox *>("GroupBox2")->findChildren<QLabel *>())
        textes << l->text();
    for (const QString &ligne : maker.AdressePostale())
        EXPECT_TRUE(textes.contains(ligne)) << ligne.toStdString();
    EXPECT_EQ(kLigneSociete, QStringLiteral("KELVO SAS  –  ZA des Quatre Vents, 14 rue Gustave Eiffel, 71360 "
                                            "Épinac-la-Forge  –  www.trobanik-zelbor.fr"));
    EXPECT_TRUE(kLigneSociete.contains(maker.Rue + QStringLiteral(", ") + maker.Ville));
    EXPECT_TRUE(kLigneSociete.endsWith(maker.SiteAffiche()));
    Capture(contact, "frm_contact");

    TfrmSaisieSocieteMail saisie;
    saisie.FSociete = QStringLiteral("Ventil'Est");
    saisie.FMail.clear();
    saisie.show();
    auto *societe = saisie.findChild<QLineEdit *>("edSociete");
    auto *mail = saisie.findChild<QLineEdit *>("edMail");
    auto *valider = saisie.findChild<QPushButton *>("btValider");
    EXPECT_EQ(societe->text(), "Ventil'Est");
    EXPECT_FALSE(societe->isEnabled());
    EXPECT_TRUE(mail->isEnabled());
    EXPECT_FALSE(valider->isEnabled());
    QTest::keyClicks(mail, "x");
    EXPECT_TRUE(valider->isEnabled()); // any non-empty text
    EXPECT_EQ(saisie.FMail, "x");
    QTest::keyClicks(mail, "@y.fr");
    Capture(saisie, "frmSaisieSocieteMail");
    QTest::keyClick(mail, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mail, Qt::Key_Backspace);
    EXPECT_FALSE(valider->isEnabled());
    EXPECT_EQ(saisie.FMail, "x@y.fr"); // the last complete pair
    EXPECT_EQ(saisie.FSociete, "Ventil'Est");
}

// The start page on the shipped data, with the forms of this subsystem hooked
// as the program hooks them.
TEST(DocumentationFormes, DepuisLaPageDAccueil)
{
    TMessagesEnregistres messages;
    QTemporaryDir utilisateur;
    TSiteMajTest site;
    QFile::copy(TestSupport::dataPath("miseajour/autorite.pem"), utilisateur.filePath("autorite.pem"));
    TestSupport::writeFile(utilisateur.filePath(kNomReglagesSiteMaj),
                           "[SiteMiseAJour]\r\nAdresse=" + site.adresse().toUtf8() + "\r\nAutorite=autorite.pem\r\n");
    site.definit("/logiciel/live.xml", ListeMajTest(GetVersionFichier(), "x.exe", "x"));

    TfrmPrincipale principale(QStringList{});
    auto *menu = new Tfrm_menu(principale, utilisateur.filePath("PreferenceUtilisateur.dat"));
    const QString documents = GetRepertoireExe() + kDossierDocumentations;
    auto *proxy = new TfrmProxy(&principale);
    auto *maj = new TfrmXMLMaj(utilisateur.path(), GetRepertoireDonnees(), &principale);
    auto *download = new TfrmDownload(&principale);
    auto *docs = new TfrmDocs(GetRepertoireDonnees(), documents, &principale);
    auto *documentation = new TfrmDocumentation(GetRepertoireDonnees(), documents, &principale);
    auto *contact = new Tfrm_contact(&principale);
    (void)proxy;
    (void)download;
    auto *tuile = menu->findChild<QLabel *>("Image15");
    auto *bouton = menu->findChild<QPushButton *>("btVerifierMaj");
    EXPECT_FALSE(tuile->isEnabled());
    EXPECT_FALSE(bouton->isEnabled());
    BrancheMenuServices(*menu);
    EXPECT_TRUE(tuile->isEnabled());
    EXPECT_TRUE(bouton->isEnabled());
    EXPECT_TRUE(menu->findChild<QPushButton *>("AdvGlowButton1")->isEnabled());
    // The project page's "Docs" and "Contact" too.
    bool contactVu = false;
    PiloteModal([&] { EXPECT_TRUE(CommandesGestionProjet().execute(CommandeGestionProjet::Contact)); }, [&] {
        if (contact->isVisible()) {
            contactVu = true;
            contact->accept();
        }
    });
    EXPECT_TRUE(contactVu);
    EXPECT_TRUE(CommandesGestionProjet().existe(CommandeGestionProjet::Documentation));

    // "Documents et tutoriels": the tiles of the shipped list; a PDF opens.
    QString ouvert;
    docs->ouvrir = [&](const QString &c) {
        ouvert = c;
        return true;
    };
    PiloteModal([&] { QTest::mouseClick(tuile, Qt::LeftButton); }, [&] {
        if (!docs->isVisible() || !ouvert.isEmpty())
            return;
        EXPECT_GE(tuiles(*docs), 3);
        Capture(*docs, "frmDocs");
        docs->SelectionPictoClick(1);
        Capture(*docs, "frmDocs_reglementations");
        QLabel *nom = nullptr;
        for (QLabel *l : docs->pnListeDocs()->findChildren<QLabel *>())
            if (!nom && l->objectName().startsWith("lbNomDoc"))
                nom = l;
        ASSERT_NE(nom, nullptr);
        QTest::mouseClick(nom, Qt::LeftButton);
        docs->findChild<QPushButton *>("btFermer")->click();
    });
    EXPECT_TRUE(ouvert.endsWith(".pdf")) << ouvert.toStdString();
    EXPECT_TRUE(QFile::exists(ouvert));
    EXPECT_TRUE(ouvert.startsWith(QDir::cleanPath(documents)));

    // The documentation list of the shipped data, by the page's hidden button.
    PiloteModal([&] { menu->AdvSmoothButton4Click(); }, [&] {
        if (!documentation->isVisible())
            return;
        EXPECT_EQ(documentation->sgDoc()->topLevelItemCount(), 5); // four groups and the site's row
        documentation->sgDoc()->expandAll();
        Capture(*documentation, "frmDocumentation");
        documentation->findChild<QPushButton *>("Button1")->click();
    });

    // "Vérifier si une mise-à-jour est disponible." against the configured site.
    maj->connecte = [] { return true; };
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(messages.textes, QStringList{"Votre version est à jour."});
    EXPECT_EQ(site.requetes, QStringList{"/logiciel/live.xml"});
    PreferencesMaj().PreferenceParDefaut();
    CommandesGestionProjet().definit(CommandeGestionProjet::Documentation, {});
    CommandesGestionProjet().definit(CommandeGestionProjet::Contact, {});
}

// The shipped documents of every kind, the main window at its own size and at
// 1600 x 1000: a name too long for its tile is cut at a word end with "...",
// and hovering any part of the tile shows it whole; each description shows
// whole in its tile.
TEST(DocumentationFormes, NomEntierAuSurvolDeTouteLaTuile)
{
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        const std::string taille = std::to_string(fenetre.width()) + "x" + std::to_string(fenetre.height());
        QWidget principale;
        principale.resize(fenetre);
        principale.show();
        TfrmDocs f(GetRepertoireDonnees(), GetRepertoireExe() + kDossierDocumentations, &principale);
        f.show();
        QTest::qWait(20);
        int vues = 0, coupees = 0;
        for (const int picto : {0, 1, 2, 3, 4}) {
            f.SelectionPictoClick(picto);
            QApplication::processEvents();
            Capture(f, QStringLiteral("frmDocs_%1_%2").arg(picto).arg(QString::fromStdString(taille)));
            for (std::size_t i = 0; i < f.FDocs->ListeDocs.size(); ++i) {
                const TDoc &doc = *f.FDocs->ListeDocs[i];
                const QString n = QString::number(i);
                if (!f.findChild<QWidget *>("pnFondDoc" + n))
                    continue;
                ++vues;
                const std::string ou = taille + " " + doc.Nom.toStdString();
                const auto *nom = f.findChild<QLabel *>("lbNomDoc" + n);
                ASSERT_NE(nom, nullptr) << ou;
                EXPECT_LE(nom->fontMetrics().horizontalAdvance(nom->text()), nom->contentsRect().width()) << ou;
                if (nom->text() != doc.Nom) {
                    ++coupees;
                    const QString debut = nom->text().chopped(3);
                    EXPECT_TRUE(nom->text().endsWith("...")) << ou;
                    EXPECT_TRUE(doc.Nom.startsWith(debut + QLatin1Char(' '))) << ou;
                }
                const auto *description = f.findChild<QLabel *>("lbDescDoc" + n);
                ASSERT_NE(description, nullptr) << ou;
                EXPECT_LE(description->heightForWidth(description->width()), description->height()) << ou;
                for (const QString partie :
                     {"pnShapeDoc", "imgTypeDoc", "pnTextDoc", "lbTitreNomDoc", "lbNomDoc", "lbDescDoc"}) {
                    QWidget *w = f.findChild<QWidget *>(partie + n);
                    ASSERT_NE(w, nullptr) << ou << " " << partie.toStdString();
                    // A text no tile gives, so that a part without a hint shows.
                    QToolTip::showText(w->mapToGlobal(QPoint(4, 4)), QStringLiteral("(aucune bulle)"));
                    QHelpEvent survol(QEvent::ToolTip, QPoint(4, 4), w->mapToGlobal(QPoint(4, 4)));
                    QApplication::sendEvent(w, &survol);
                    EXPECT_EQ(QToolTip::text(), doc.Nom) << ou << " " << partie.toStdString();
                }
            }
        }
        EXPECT_GE(vues, 10) << taille;
        EXPECT_GE(coupees, 1) << taille;
        QToolTip::hideText();
    }
}
