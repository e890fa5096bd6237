// Large study files are read from their own buffer: they must give exactly
// what the same bytes give (the study, or the same message), whatever their
// fault. And lookups among many children, or among names alike, still give
// the first child of each name.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kVersion = QStringLiteral("2.6.2.0");

// The shipped sample with its conduits repeated until the file passes 4 MiB.
QByteArray GrandeEtude()
{
    QFile f(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray exemple = f.readAll();
    const qsizetype extraction = exemple.indexOf("<Extraction>");
    const qsizetype amenee = exemple.indexOf("<Amenee>");
    qsizetype debut = extraction < 0 ? amenee : (amenee < 0 ? extraction : std::min(extraction, amenee));
    debut = exemple.lastIndexOf('\n', debut) + 1;
    const qsizetype fin = exemple.lastIndexOf('\n', exemple.indexOf("</Batiment>")) + 1;
    if (debut <= 0 || fin <= debut)
        return {};
    QByteArray texte = exemple.first(debut);
    while (texte.size() < 5 * 1024 * 1024)
        texte += exemple.sliced(debut, fin - debut);
    return texte + exemple.sliced(fin);
}

TEST(EtudeGrandFichier, LuCommeSesOctets)
{
    const QByteArray grande = GrandeEtude();
    ASSERT_GT(grande.size(), 4 * 1024 * 1024);
    auto modifiee = [&grande](auto &&modification) {
        QByteArray t = grande;
        modification(t);
        return t;
    };
    const qsizetype milieu = grande.size() / 2;
    struct Cas {
        const char *nom;
        QByteArray texte;
        bool lue;
    };
    const Cas cas[] = {
        {"intacte", grande, true},
        {"tronquée", grande.first(milieu), false},
        {"octet nul", modifiee([&](QByteArray &t) { t[milieu] = '\0'; }), false},
        {"octet hors UTF-8", modifiee([&](QByteArray &t) { t[grande.indexOf('>', milieu) + 1] = '\xE9'; }), false},
        {"référence inconnue", modifiee([&](QByteArray &t) { t.insert(grande.indexOf('>', milieu) + 1, "&x;"); }), false},
        // Without its declaration it goes through the repairs.
        {"ancien rédacteur", grande.sliced(grande.indexOf('\n') + 1), true},
    };
    QTemporaryDir dossier;
    for (const Cas &c : cas) {
        const QString chemin = dossier.filePath(QStringLiteral("grande.etx"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texte);
        f.close();
        const TResultatLectureEtude fichier = LitFichierEtude(chemin, kVersion);
        const TResultatLectureEtude octets = LitEtude(c.texte, kVersion, chemin);
        EXPECT_EQ(fichier.Reussi(), c.lue) << c.nom << " " << fichier.message.toStdString();
        EXPECT_EQ(fichier.echec, octets.echec) << c.nom;
        EXPECT_EQ(fichier.message, octets.message) << c.nom;
        EXPECT_EQ(fichier.repare, octets.repare) << c.nom;
        if (fichier.Reussi() && octets.Reussi()) {
            EXPECT_GT(fichier.etude->Count(), 20) << c.nom;
            EXPECT_EQ(EcritEtude(*fichier.etude, kVersion, true), EcritEtude(*octets.etude, kVersion, true)) << c.nom;
        }
    }
}

TEST(EtudeGrandFichier, RecherchesParmiBeaucoupDEnfants)
{
    // Names alike (same length, same first, middle and last letters), a
    // repeated one, and more children than the repeated-name marks hold.
    QByteArray texte = "<R><E><CBDCU>1</CBDCU><CBFCU>2</CBFCU><CBDCB>3</CBDCB><CBDCU>4</CBDCU></E><E>";
    for (int i = 0; i < 300; ++i)
        texte += "<N" + QByteArray::number(i) + ">" + QByteArray::number(i) + "</N" + QByteArray::number(i) + ">";
    texte += "<N7>doublon</N7></E></R>";
    TDocumentXml doc;
    QString erreur;
    ASSERT_TRUE(doc.Charge(texte, &erreur)) << erreur.toStdString();
    const std::vector<TElementXml> e = doc.Racine().Enfants();
    ASSERT_EQ(e.size(), 2u);
    TEnfantsXml proches(e[0]);
    for (const auto &[nom, attendu] : {std::pair{"CBFCU", "2"}, std::pair{"CBDCB", "3"}, std::pair{"CBDCU", "1"}, std::pair{"CBDCU", "1"}})
        EXPECT_EQ(proches.Enfant(nom).Texte(), attendu) << nom;
    TEnfantsXml nombreux(e[1]);
    for (const auto &[nom, attendu] : {std::pair{"N0", "0"}, std::pair{"N299", "299"}, std::pair{"N7", "7"}, std::pair{"N8", "8"}, std::pair{"N300", ""}})
        EXPECT_EQ(nombreux.Enfant(QByteArrayView(nom)).Texte(), attendu) << nom;
}

} // namespace
