// Golden material lists: every fixture study of tests/data/listes/ (one per
// product family, options all on and all off, and the family's particular
// cases) and both shipped sample studies, per line and grouped, compared row
// by row with their expected lists (row; parent row; designation; code;
// quantity; characteristic, then the anomalies). TMX_ECRIT_LISTES=1 writes
// the expected files instead, to be read and checked by hand.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "Platform/VersionInfo.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QTextStream>

namespace {

struct CasReference {
    const char *etude;      // file name without extension
    bool exemple;           // a shipped sample (Exemples/) rather than a fixture
};

std::unique_ptr<TBatimentTmx> Ouvre(const CasReference &c)
{
    const QString nom = QString::fromLatin1(c.etude) + QStringLiteral(".etx");
    const QString chemin = c.exemple ? TestSupport::sourcePath(QStringLiteral("Exemples/") + nom)
                                     : TestSupport::dataPath(QStringLiteral("listes/") + nom);
    TResultatLectureEtude lu = LitFichierEtude(chemin, QString::fromLatin1(Platform::kVersionText));
    EXPECT_TRUE(lu.Reussi()) << chemin.toStdString() << ": " << lu.message.toStdString();
    return std::move(lu.etude);
}

QStringList LitAttendu(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

void Compare(const QStringList &obtenu, const QString &fichier)
{
    const QString chemin = TestSupport::sourcePath(QStringLiteral("tests/data/listes/") + fichier);
    if (qEnvironmentVariableIntValue("TMX_ECRIT_LISTES") == 1) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((obtenu.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    const QStringList attendu = LitAttendu(chemin);
    ASSERT_FALSE(attendu.isEmpty()) << "liste attendue absente : " << chemin.toStdString();
    const qsizetype n = std::max(attendu.size(), obtenu.size());
    int ecarts = 0;
    for (qsizetype i = 0; i < n && ecarts < 10; ++i) {
        const QString a = attendu.value(i, QStringLiteral("(fin)"));
        const QString o = obtenu.value(i, QStringLiteral("(fin)"));
        if (a != o) {
            ADD_FAILURE() << fichier.toStdString() << " ligne " << i + 1 << "\n  attendu : " << a.toStdString()
                          << "\n  obtenu  : " << o.toStdString();
            ++ecarts;
        }
    }
}

// The fixtures read the test's roof-fan file, the samples the shipped one.
TSourcesListeMateriel Sources(const CasReference &c)
{
    TSourcesListeMateriel sources = ListeSupport::SourcesLivrees().sources();
    if (c.exemple)
        sources.FichierCaracTourelle = TestSupport::sourcePath(QStringLiteral("Donnees/tourelle_carac.csv"));
    return sources;
}

class ListesDeReference : public ::testing::TestWithParam<CasReference> {};

TEST_P(ListesDeReference, ParLigne)
{
    const CasReference c = GetParam();
    auto etude = Ouvre(c);
    ASSERT_TRUE(etude);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(*etude, Sources(c), table);
    Compare(ListeSupport::Lignes(table, r), QString::fromLatin1(c.etude) + QStringLiteral(".ligne.csv"));
}

TEST_P(ListesDeReference, Regroupee)
{
    const CasReference c = GetParam();
    auto etude = Ouvre(c);
    ASSERT_TRUE(etude);
    TTableLignesMateriel table;
    std::vector<TEtageStock> familles;
    const TResultatListeMateriel r = CreationListeMaterielOption2(*etude, Sources(c), table, familles);
    QStringList lignes = ListeSupport::Lignes(table, r);
    for (const TEtageStock &f : familles)
        lignes << QStringLiteral("FAMILLE;%1;%2;%3;%4").arg(f.FNumFamille).arg(f.FColonne).arg(f.FEtage).arg(f.FQuantite);
    Compare(lignes, QString::fromLatin1(c.etude) + QStringLiteral(".regroupee.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Etudes, ListesDeReference,
    ::testing::Values(CasReference{"tourelle", false}, CasReference{"zumerak", false},
                      CasReference{"wistorelag", false}, CasReference{"mafru_zud_norbaxi", false},
                      CasReference{"zobu_hovimat", false}, CasReference{"ouvrants", false},
                      CasReference{"dujamir", false}, CasReference{"krabel", false},
                      CasReference{"Residence_Les_Tilleuls", true},
                      CasReference{"Centre_Affaires_Le_Belvedere", true}),
    [](const ::testing::TestParamInfo<CasReference> &info) { return std::string(info.param.etude); });

} // namespace
