// The project's prints on the shipped sample, with the program's catalogues
// loaded as at start-up: "Les ventilateurs" writes the data sheets of the
// designed fans through the real report and leaves one merged PDF and no
// part; the study is unchanged.
#include <gtest/gtest.h>

#include "Demarrage.h"
#include "Platform/Core/Messages.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

TEST(ImpressionsExemple, RapportsDesVentilateursFusionnes)
{
    QStringList messages;
    const auto precedent = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &t) {
        messages << t;
        return Platform::Answer::Ok;
    });
    auto principale = std::make_unique<TfrmPrincipale>(
        QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});

    const QString version = QString::fromLatin1(Platform::kVersionText);
    TResultatLectureEtude lu =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")), version);
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    const QByteArray avant = EcritEtude(*lu.etude, version, true);

    QTemporaryDir dossier;
    TParametresRapportsVentilateurs p = ParametresRapportsVentilateursProgramme();
    p.dossier = dossier.path() + QLatin1Char('/');
    QStringList ouverts;
    p.ouvrir = [&](const QString &f) { ouverts << f; };
    const TResultatRapportsVentilateurs r = ImprimeRapportsVentilateursProjet(*lu.etude, FiltreRapportsVentilateurs::Tous, p);

    for (const auto &m : r.messages)
        if (m.erreur || r.laisses.isEmpty())
            ADD_FAILURE() << m.texte.toStdString();
    // What has no report (the supply conduit without a fan, an outlet) is
    // named in the closing notice.
    for (const QString &laisse : r.laisses)
        EXPECT_TRUE(!r.messages.empty() && r.messages.back().texte.contains(laisse)) << laisse.toStdString();
    EXPECT_GE(r.parties.size(), 1);
    ASSERT_FALSE(r.fusion.isEmpty());
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty())
        QFile::copy(r.fusion, garde + QStringLiteral("/ventilateurs.pdf"));
    EXPECT_EQ(ouverts, QStringList{r.fusion});
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QFileInfo(r.fusion).fileName()});
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), r.fusion});
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    EXPECT_EQ(EcritEtude(*lu.etude, version, true), avant);

    principale.reset();
    Platform::setMessageHandler(precedent);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}
