// The two documentation lists: lines of "Docs.csv", groups of
// "Documentations.csv", and where a document may be opened from.
#include "CloudServices/Engine/Documentation/Docs.h"
#include "CloudServices/Engine/Documentation/ListeDocumentations.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// DepuisLigne splits on ';'. The first field sets Actif and the next six fill the named fields in
// order. Everything after the seventh separator stays whole in Fichier, so "a;b;c.pdf" keeps its
// own semicolons.
TEST(Documentation, LignesDeDocs)
{
    const TDoc complet = TDoc::DepuisLigne(QStringLiteral("1;Nom;Cat;Ref;Desc;PDF;v.png;a;b;c.pdf"));
    EXPECT_TRUE(complet.Actif);
    EXPECT_EQ(complet.Nom, "Nom");
    EXPECT_EQ(complet.Categorie, "Cat");
    EXPECT_EQ(complet.Reference, "Ref");
    EXPECT_EQ(complet.Description, "Desc");
    EXPECT_EQ(complet.TypeDoc, "PDF");
    EXPECT_EQ(complet.Vignette, "v.png");
    EXPECT_EQ(complet.Fichier, "a;b;c.pdf"); // the rest of the line

    // With only two fields, the second goes to Fichier and not to Nom, and every named field stays
    // empty.
    const TDoc deuxChamps = TDoc::DepuisLigne(QStringLiteral("1;un texte"));
    EXPECT_TRUE(deuxChamps.Actif);
    EXPECT_TRUE(deuxChamps.Nom.isEmpty());
    EXPECT_TRUE(deuxChamps.Vignette.isEmpty());
    EXPECT_EQ(deuxChamps.Fichier, "un texte");

    // Expected Actif for each first field: "0", "False", "oui" and a line with no separator give
    // false, while "True" and "2" give true.
    const std::pair<const char *, bool> actifs[] = {{"0;x", false}, {"False;x", false}, {"True;x", true},
                                                   {"2;x", true},  {"oui;x", false},  {"x", false}};
    for (const auto &[ligne, actif] : actifs)
        EXPECT_EQ(TDoc::DepuisLigne(QString::fromLatin1(ligne)).Actif, actif) << ligne;
    // A line with no separator still keeps its only field, here "x", as Fichier.
    EXPECT_EQ(TDoc::DepuisLigne(QStringLiteral("x")).Fichier, "x");

    QTemporaryDir dir;
    TDocs docs;
    // A missing file and an empty file both leave ListeDocs empty, without failing.
    docs.LoadFromCsvDocs(dir.filePath("absent.csv"));
    EXPECT_TRUE(docs.ListeDocs.empty());
    docs.LoadFromCsvDocs(TestSupport::writeFile(dir.filePath("vide.csv"), ""));
    EXPECT_TRUE(docs.ListeDocs.empty());
    // Three lines give two entries, so the "Actif;Nom" header is not kept. An inactive line stays
    // in the list with Actif false instead of being dropped.
    docs.LoadFromCsvDocs(TestSupport::writeFile(dir.filePath("Docs.csv"), "Actif;Nom\r\n1;A\r\n0;B\r\n"));
    ASSERT_EQ(docs.ListeDocs.size(), 2u);
    EXPECT_FALSE(docs.ListeDocs[1]->Actif);

    // Seven documents give 330 and six give 220, so the seventh adds 110. No document gives no
    // height.
    EXPECT_EQ(HauteurTuilesDocs(7), 330);
    EXPECT_EQ(HauteurTuilesDocs(6), 220);
    EXPECT_EQ(HauteurTuilesDocs(0), 0);
}

// Groups follow runs of equal category in list order, not categories overall. The "A" at index 3
// starts a third group, apart from the first "A" group, because "B" sits between them.
TEST(Documentation, GroupesParCategorie)
{
    const QList<QStringList> documents{{"a1", "A"}, {"a2", "A"}, {"b1", "B"}, {"a3", "A"}};
    const QList<TGroupeDocumentations> groupes = GroupeParCategorie(documents);
    ASSERT_EQ(groupes.size(), 3);
    EXPECT_EQ(groupes[0].categorie, "A");
    // A group holds indices into the input list, not copies of the documents.
    EXPECT_EQ(groupes[0].documents, (QList<int>{0, 1}));
    EXPECT_EQ(groupes[1].documents, (QList<int>{2}));
    EXPECT_EQ(groupes[2].categorie, "A");
    EXPECT_EQ(groupes[2].documents, (QList<int>{3}));
    // Consecutive documents of the same category fall into a single group.
    EXPECT_EQ(GroupeParCategorie({{"x", "C"}, {"y", "C"}}).size(), 1);

    QTemporaryDir dir;
    TListeDocumentations liste;
    QString erreur;
    // A missing file makes the load return false, with an error that names the file.
    EXPECT_FALSE(ChargeListeDocumentations(dir.filePath("Documentations.csv"), liste, erreur));
    EXPECT_TRUE(erreur.contains("Documentations.csv")) << erreur.toStdString();
    // The header line goes into entetes as five columns, the blank line is dropped, and the short
    // line "U;A" is still kept.
    ASSERT_TRUE(ChargeListeDocumentations(
        TestSupport::writeFile(dir.filePath("d.csv"), "Titre;Cat;Desc;Type;Fichier\r\nT;A;D;PDF;f.pdf\r\n\r\nU;A\r\n"), liste,
        erreur));
    EXPECT_EQ(liste.entetes.size(), 5);
    ASSERT_EQ(liste.documents.size(), 2); // the blank line is skipped
    EXPECT_EQ(TypeDocumentation(liste.documents[0]), "PDF");
    EXPECT_EQ(FichierDocumentationListe(liste.documents[1]), ""); // a short line reads empty past its end
}

// FichierDocumentation accepts a name only if it resolves inside the documents folder. Backslashes
// count as separators, and every refused name also leaves chemin empty.
TEST(Documentation, OuvertureLimiteeAuDossier)
{
    QTemporaryDir dir;
    const QString documents = dir.filePath("Documentations");
    TestSupport::writeFile(documents + "/guide.pdf", "%PDF");
    TestSupport::writeFile(documents + "/sous/notice.pdf", "%PDF");
    TestSupport::writeFile(dir.filePath("secret.txt"), "secret");
    // The link sits inside the folder but points outside it, so "lien.pdf" must be refused even
    // though its name looks local.
    QFile::link(dir.filePath("secret.txt"), documents + "/lien.pdf");

    // An accepted target is given as a cleaned path under the folder.
    EXPECT_EQ(FichierDocumentation(documents, "guide.pdf").chemin, QDir::cleanPath(documents + "/guide.pdf"));
    EXPECT_TRUE(FichierDocumentation(documents, "sous\\notice.pdf").valide());
    for (const char *refuse : {"..\\secret.txt", "../secret.txt", "sous/../../secret.txt", "/etc/passwd",
                               "C:\\Windows\\notepad.exe", "lien.pdf", ""}) {
        const TCibleDocument c = FichierDocumentation(documents, QString::fromLatin1(refuse));
        EXPECT_FALSE(c.valide()) << refuse;
        EXPECT_TRUE(c.chemin.isEmpty()) << refuse;
    }
    // A name inside the folder that does not exist fails with an error saying "introuvable".
    const TCibleDocument absent = FichierDocumentation(documents, "absent.pdf");
    EXPECT_TRUE(absent.erreur.contains("introuvable")) << absent.erreur.toStdString();

    // Of the addresses tried here, only the http and https ones pass. File, script, share and bare
    // paths are all refused.
    EXPECT_TRUE(AdresseDocumentation("https://videos.exemple.fr/a").valide());
    EXPECT_TRUE(AdresseDocumentation("http://www.exemple.fr").valide());
    for (const char *refuse : {"file:///etc/passwd", "C:\\x.exe", "javascript:alert(1)", "/usr/bin/xterm", "smb://x/y"})
        EXPECT_FALSE(AdresseDocumentation(QString::fromLatin1(refuse)).valide()) << refuse;

    // CibleDoc chooses by TypeDoc. A video is checked as an address, a kata as a file in the
    // folder, and an unknown type gets no target.
    TDoc video;
    video.TypeDoc = kTypeDocVideo;
    video.Fichier = "guide.pdf"; // a video is an address, never a file
    EXPECT_FALSE(CibleDoc(video, documents).valide());
    TDoc pdf;
    pdf.TypeDoc = kTypeDocKata;
    pdf.Fichier = "guide.pdf";
    EXPECT_TRUE(CibleDoc(pdf, documents).valide());
    TDoc inconnu;
    inconnu.TypeDoc = "DXF";
    EXPECT_FALSE(CibleDoc(inconnu, documents).valide());
    // An unknown type without a thumbnail has no tile picture. A thumbnail naming a file in the
    // folder gives one, and a kata with no thumbnail falls back to typeKata.png in the folder.
    EXPECT_TRUE(ImageTuileDoc(inconnu, documents).isEmpty());
    inconnu.Vignette = "sous/notice.pdf";
    EXPECT_FALSE(ImageTuileDoc(inconnu, documents).isEmpty());
    EXPECT_EQ(ImageTuileDoc(pdf, documents), QDir(documents).filePath("typeKata.png"));
}

TEST(Documentation, DonneesLivrees)
{
    // Every document of the shipped lists exists in the shipped folder,
    // every thumbnail and kind picture too.
    const QString documents = TestSupport::sourcePath("Documentations");
    TDocs docs;
    docs.LoadFromCsvDocs(TestSupport::sourcePath("Donnees/Docs.csv"));
    // The shipped list must hold at least twelve documents.
    ASSERT_GE(docs.ListeDocs.size(), 12u);
    QStringList types;
    for (const auto &d : docs.ListeDocs) {
        // Inactive documents are skipped, so their files are not required to exist.
        if (!d->Actif)
            continue;
        EXPECT_TRUE(CibleDoc(*d, documents).valide()) << d->Nom.toStdString();
        EXPECT_TRUE(QFile::exists(ImageTuileDoc(*d, documents))) << d->Nom.toStdString();
        types << d->TypeDoc;
    }
    // Each of the five kinds must appear on at least one active document.
    for (const QString &t : {kTypeDocDoc, kTypeDocPdf, kTypeDocKata, kTypeDocKelvo, kTypeDocVideo})
        EXPECT_TRUE(types.contains(t)) << t.toStdString();
    EXPECT_TRUE(QFile::exists(documents + "/TROMALYXE_Benefice.pdf"));

    TListeDocumentations liste;
    QString erreur;
    ASSERT_TRUE(ChargeListeDocumentations(TestSupport::sourcePath("Donnees/Documentations.csv"), liste, erreur));
    // Grouping the shipped list in file order must give exactly four runs.
    EXPECT_EQ(GroupeParCategorie(liste.documents).size(), 4);
    for (const QStringList &d : liste.documents) {
        // Only PDF rows are checked against the folder.
        if (TypeDocumentation(d) == "PDF") {
            EXPECT_TRUE(FichierDocumentation(documents, FichierDocumentationListe(d)).valide()) << d[0].toStdString();
        }
    }
}
