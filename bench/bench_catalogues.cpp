// Catalogue loading: the shutter, grille and product catalogues of the
// shipped sample data, and a shutter and grille set twenty times larger made
// by the generator below (bytes per second against a plain read of the same
// files).
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString dossierSource(const char *sous) { return QStringLiteral(TMX_SOURCE_DIR "/") + QLatin1String(sous); }

int64_t tailleDossier(const QString &dossier)
{
    int64_t total = 0;
    for (const QFileInfo &f : QDir(dossier).entryInfoList(QDir::Files))
        total += f.size();
    return total;
}

// A shutter catalogue of n rows, each naming one of twenty size files of
// 15 heights x 15 widths, and a grille catalogue of n / 10 grilles.
class DonneesAgrandies {
public:
    explicit DonneesAgrandies(int lignes)
    {
        const QString d = chemin();
        QStringList volets{QStringLiteral("entete")};
        for (int i = 0; i < lignes; ++i) {
            QStringList champs;
            for (int c = 0; c < 41; ++c)
                champs << QStringLiteral("0");
            champs[3] = QString::number(i % 2);
            champs[6] = QStringLiteral("Volet %1").arg(i);
            champs[7] = QString::number(1 + i % 2);
            champs[10] = QStringLiteral("-40");
            champs[11] = QStringLiteral("-50");
            champs[40] = QStringLiteral("T%1.csv").arg(i % 20);
            volets << champs.join(QLatin1Char(';'));
        }
        ecrit(QStringLiteral("Volets.csv"), volets);
        QStringList grilles{QStringLiteral("Designation;AK;Codes;CC")};
        for (int g = 0; g < lignes / 10; ++g)
            grilles << QStringLiteral("G%1;T%2.csv;T%2.csv;T%2.csv").arg(g).arg(g % 20);
        ecrit(QStringLiteral("Grilles Exterieures.csv"), grilles);
        for (int f = 0; f < 20; ++f) {
            QStringList tailles;
            QStringList entete{QStringLiteral("H/L")};
            for (int l = 0; l < 15; ++l)
                entete << QString::number(200 + 50 * l);
            tailles << entete.join(QLatin1Char(';'));
            for (int h = 0; h < 15; ++h) {
                QStringList ligne{QString::number(200 + 50 * h)};
                for (int l = 0; l < 15; ++l)
                    ligne << QString::number((175.0 + 50 * l) * (150.0 + 50 * h) / 1e4 + f, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
                tailles << ligne.join(QLatin1Char(';'));
            }
            ecrit(QStringLiteral("T%1.csv").arg(f), tailles);
        }
    }
    QString chemin() const { return m_dossier.path() + QLatin1Char('/'); }

private:
    void ecrit(const QString &nom, const QStringList &lignes) const
    {
        QFile f(chemin() + nom);
        if (f.open(QIODevice::WriteOnly))
            f.write(lignes.join(QStringLiteral("\r\n")).toUtf8());
    }
    QTemporaryDir m_dossier;
};

void chargeVoletsGrilles(benchmark::State &state, const QString &dossier)
{
    // Every row re-reads its size file, as the loader does.
    for (auto _ : state) {
        TLstVolets volets;
        TLstGrilles grilles;
        TListesTaillesSorties listes;
        Charge_Structure_Volet(volets, dossier);
        Charge_Structure_Grilles_Exterieures(grilles, dossier, &listes);
        benchmark::DoNotOptimize(volets.data());
    }
    state.SetBytesProcessed(state.iterations() * tailleDossier(dossier));
}

void lectureSimple(benchmark::State &state, const QString &dossier)
{
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files);
    for (auto _ : state)
        for (const QFileInfo &info : fichiers) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(f.readAll());
        }
    state.SetBytesProcessed(state.iterations() * tailleDossier(dossier));
}

void BM_CataloguesVoletsGrillesEchantillon(benchmark::State &state)
{
    chargeVoletsGrilles(state, dossierSource("Donnees/"));
}
BENCHMARK(BM_CataloguesVoletsGrillesEchantillon)->Unit(benchmark::kMillisecond);

void BM_CataloguesVoletsGrillesLectureSimple(benchmark::State &state)
{
    lectureSimple(state, dossierSource("Donnees/"));
}
BENCHMARK(BM_CataloguesVoletsGrillesLectureSimple)->Unit(benchmark::kMillisecond);

void BM_CataloguesVoletsGrillesAgrandis(benchmark::State &state)
{
    const DonneesAgrandies donnees(68 * 20);
    chargeVoletsGrilles(state, donnees.chemin());
}
BENCHMARK(BM_CataloguesVoletsGrillesAgrandis)->Unit(benchmark::kMillisecond);

void BM_CataloguesVoletsGrillesAgrandisLectureSimple(benchmark::State &state)
{
    const DonneesAgrandies donnees(68 * 20);
    lectureSimple(state, donnees.chemin());
}
BENCHMARK(BM_CataloguesVoletsGrillesAgrandisLectureSimple)->Unit(benchmark::kMillisecond);

void BM_CatalogueProduitsEchantillon(benchmark::State &state)
{
    const QString ressource = dossierSource("Ressource/");
    for (auto _ : state) {
        TClumberaNew catalogue;
        catalogue.LoadFromCsv(1, ressource, ressource + QStringLiteral("Catalogue_Zelbor/"));
        benchmark::DoNotOptimize(catalogue.articles.data());
    }
}
BENCHMARK(BM_CatalogueProduitsEchantillon)->Unit(benchmark::kMillisecond);

} // namespace
