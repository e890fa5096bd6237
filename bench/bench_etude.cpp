// Study file: opening and saving the shipped sample study and a study scaled
// up to 60 conduits of 40 floors (built from the sample's floors), the 60 x 40
// study beside its anchors: a plain pugixml parse of the file and a plain
// write of the same bytes. The 60 x 40
// study is measured warm (the same process opening it again and again) and,
// as a user meets it, opened and saved once in a fresh process: one child
// process per sample, with and without the flush of the saved file.
#include <benchmark/benchmark.h>

#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QString kVersion = QStringLiteral("1.0.0.1");

// The floors ask for the program's folder: an application object must exist.
void Application()
{
    static int argc = 1;
    static char nom[] = "tmx_bench";
    static char *argv[] = {nom, nullptr};
    // Another benchmark of the run may have made it first.
    if (!QCoreApplication::instance())
        static QCoreApplication application(argc, argv);
}

QString CheminExemple() { return QStringLiteral(TMX_SOURCE_DIR "/Exemples/Residence_Les_Tilleuls.etx"); }

std::unique_ptr<TBatimentTmx> Exemple()
{
    Application();
    TResultatLectureEtude lu = LitFichierEtude(CheminExemple(), kVersion);
    return lu.Reussi() ? std::move(lu.etude) : std::make_unique<TBatimentTmx>(1);
}

// A study of `conduits` conduits of `etages` floors each: the sample's
// conduits in turn, their floors repeated until the conduit is full, the
// fan row last.
std::unique_ptr<TBatimentTmx> EtudeAgrandie(int conduits, int etages)
{
    const auto modele = Exemple();
    auto etude = std::make_unique<TBatimentTmx>(1);
    etude->NomEtude = QStringLiteral("Étude agrandie");
    for (int i = 0; i < conduits && modele->Count() > 0; ++i) {
        const TColonne &source = *modele->GetItem(i % modele->Count());
        const int8_t numero = static_cast<int8_t>(i / modele->Count() + 1);
        auto colonne = std::make_unique<TColonne>(numero, source.TypeColonne, etude.get());
        for (int n = 0; n < etages; ++n) {
            // The floors between the defaults row and the fan row, in a loop.
            const int milieu = std::max(1, source.Count() - 2);
            const TEtage &e = *source.GetItem(n == 0 ? 0 : (n == etages - 1 ? source.Count() - 1 : 1 + (n - 1) % milieu));
            auto copie = std::make_unique<TEtage>(static_cast<int8_t>(n), e.Nature, source.TypeColonne);
            CopieEtage(e, *copie);
            colonne->Add(std::move(copie));
        }
        etude->Add(std::move(colonne));
    }
    return etude;
}

void Ouverture(benchmark::State &state, const QByteArray &octets)
{
    Application();
    for (auto _ : state) {
        TResultatLectureEtude lu = LitEtude(octets, kVersion);
        if (!lu.Reussi())
            state.SkipWithError("lecture impossible");
        benchmark::DoNotOptimize(lu.etude);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * octets.size());
}

void Enregistrement(benchmark::State &state, const TBatimentTmx &etude)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("etude.etx"));
    for (auto _ : state) {
        QString erreur;
        if (!EnregistreEtude(etude, fichier, kVersion, true, &erreur))
            state.SkipWithError("enregistrement impossible");
    }
    state.counters["octets"] = static_cast<double>(QFile(fichier).size());
}

void BM_EtudeExempleOuverture(benchmark::State &state)
{
    QFile f(CheminExemple());
    const QByteArray octets = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    Ouverture(state, octets);
}
BENCHMARK(BM_EtudeExempleOuverture)->Unit(benchmark::kMillisecond);

void BM_EtudeExempleEnregistrement(benchmark::State &state)
{
    Enregistrement(state, *Exemple());
}
BENCHMARK(BM_EtudeExempleEnregistrement)->Unit(benchmark::kMillisecond);

// Seconds of a call.
template <typename F>
double Chronometre(F &&f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The anchor of the opening: the file read and parsed by pugixml with its
// default options and its default memory (the program's reader gives
// pugixml memory of its own, for the whole process: it is set aside for the
// anchor), nothing checked or built.
bool AnalysePugixml(const QString &fichier)
{
    const pugi::allocation_function alloue = pugi::get_memory_allocation_function();
    const pugi::deallocation_function libere = pugi::get_memory_deallocation_function();
    pugi::set_memory_management_functions(&std::malloc, &std::free);
    bool lu = false;
    {
        pugi::xml_document document;
        const pugi::xml_parse_result r = document.load_file(QFile::encodeName(fichier).constData());
        benchmark::DoNotOptimize(document.first_child());
        lu = static_cast<bool>(r);
    }
    pugi::set_memory_management_functions(alloue, libere);
    return lu;
}

// The anchor of the saving: the same bytes written in one piece through the
// same atomic save (temporary file, sync, rename).
bool EcritureSimple(const QString &fichier, const QByteArray &octets)
{
    QSaveFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit();
}

// Opening from the file: reading, parsing and building the whole study,
// each iteration beside its anchor; the time is the opening's alone, the
// counters give the anchor's and their ratio (median of the iterations).
void BM_Etude60x40Ouverture(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("etude.etx"));
    QString erreur;
    EnregistreEtude(*EtudeAgrandie(60, 40), fichier, kVersion, true, &erreur);
    std::vector<double> ouvertures, ancres, rapports;
    for (auto _ : state) {
        const double t = Chronometre([&] {
            TResultatLectureEtude lu = LitFichierEtude(fichier, kVersion);
            if (!lu.Reussi() || lu.etude->Count() != 60)
                state.SkipWithError("lecture impossible");
            benchmark::DoNotOptimize(lu.etude);
        });
        const double ancre = Chronometre([&] {
            if (!AnalysePugixml(fichier))
                state.SkipWithError("analyse pugixml impossible");
        });
        state.SetIterationTime(t);
        ouvertures.push_back(t);
        ancres.push_back(ancre);
        rapports.push_back(t / ancre);
    }
    state.counters["ouverture_ms"] = Mediane(ouvertures) * 1e3;
    state.counters["analyse_pugixml_ms"] = Mediane(ancres) * 1e3;
    state.counters["rapport"] = Mediane(rapports);
}
BENCHMARK(BM_Etude60x40Ouverture)->UseManualTime()->Unit(benchmark::kMillisecond);

// Saving, each iteration beside the plain write of the bytes it writes.
void BM_Etude60x40Enregistrement(benchmark::State &state)
{
    const auto etude = EtudeAgrandie(60, 40);
    const QByteArray octets = EcritEtude(*etude, kVersion, true);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("etude.etx"));
    const QString simple = dossier.filePath(QStringLiteral("simple.etx"));
    std::vector<double> enregistrements, ancres, rapports;
    for (auto _ : state) {
        const double t = Chronometre([&] {
            QString erreur;
            if (!EnregistreEtude(*etude, fichier, kVersion, true, &erreur))
                state.SkipWithError("enregistrement impossible");
        });
        const double ancre = Chronometre([&] {
            if (!EcritureSimple(simple, octets))
                state.SkipWithError("écriture impossible");
        });
        state.SetIterationTime(t);
        enregistrements.push_back(t);
        ancres.push_back(ancre);
        rapports.push_back(t / ancre);
    }
    state.counters["octets"] = static_cast<double>(QFile(fichier).size());
    state.counters["enregistrement_ms"] = Mediane(enregistrements) * 1e3;
    state.counters["ecriture_simple_ms"] = Mediane(ancres) * 1e3;
    state.counters["rapport"] = Mediane(rapports);
}
BENCHMARK(BM_Etude60x40Enregistrement)->UseManualTime()->Unit(benchmark::kMillisecond);

// The two anchors alone.
void BM_Etude60x40AnalysePugixml(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("etude.etx"));
    QString erreur;
    EnregistreEtude(*EtudeAgrandie(60, 40), fichier, kVersion, true, &erreur);
    for (auto _ : state)
        if (!AnalysePugixml(fichier))
            state.SkipWithError("analyse pugixml impossible");
}
BENCHMARK(BM_Etude60x40AnalysePugixml)->Unit(benchmark::kMillisecond);

void BM_Etude60x40EcritureSimple(benchmark::State &state)
{
    const QByteArray octets = EcritEtude(*EtudeAgrandie(60, 40), kVersion, true);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("simple.etx"));
    for (auto _ : state)
        if (!EcritureSimple(fichier, octets))
            state.SkipWithError("écriture impossible");
}
BENCHMARK(BM_Etude60x40EcritureSimple)->Unit(benchmark::kMillisecond);

// The 60 x 40 study, written once for the whole run.
QString FichierEtude60x40()
{
    static QTemporaryDir dossier;
    static const QString fichier = [] {
        const QString chemin = dossier.filePath(QStringLiteral("etude60x40.etx"));
        QString erreur;
        EnregistreEtude(*EtudeAgrandie(60, 40), chemin, kVersion, true, &erreur);
        return chemin;
    }();
    return fichier;
}

// First open and save in a fresh process: the time is the child's own
// measure of the two operations (its start-up is not counted), beside the
// memory each one touched for the first time and the processor time each one
// took.
void PremiereOuvertureEtEnregistrement(benchmark::State &state, bool fsync)
{
    Application();
    const QString fichier = FichierEtude60x40();
    const QString enfant = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tmx_bench_etude_processus"));
    QTemporaryDir dossier;
    const QString copie = dossier.filePath(QStringLiteral("copie.etx"));
    double ouverture = 0;
    double enregistrement = 0;
    double memoireOuverture = 0;
    double memoireEnregistrement = 0;
    double processeurOuverture = 0;
    double processeurEnregistrement = 0;
    for (auto _ : state) {
        QProcess processus;
        processus.start(enfant, {fichier, copie, fsync ? QStringLiteral("1") : QStringLiteral("0")});
        const QList<QByteArray> temps = processus.waitForFinished(60000) && processus.exitCode() == 0
                                            ? processus.readAllStandardOutput().trimmed().split(' ')
                                            : QList<QByteArray>();
        if (temps.size() != 6) {
            state.SkipWithError("le processus de mesure a échoué");
            break;
        }
        ouverture += temps[0].toDouble();
        enregistrement += temps[1].toDouble();
        memoireOuverture += temps[2].toDouble();
        memoireEnregistrement += temps[3].toDouble();
        processeurOuverture += temps[4].toDouble();
        processeurEnregistrement += temps[5].toDouble();
        state.SetIterationTime((temps[0].toDouble() + temps[1].toDouble()) / 1000.0);
    }
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ouverture_ms"] = ouverture / n;
    state.counters["enregistrement_ms"] = enregistrement / n;
    // Memory touched for the first time (MiB): what a fresh process pays for.
    state.counters["ouverture_Mio"] = memoireOuverture / n;
    state.counters["enregistrement_Mio"] = memoireEnregistrement / n;
    // Processor time: the elapsed time without the waits of a busy machine.
    state.counters["ouverture_cpu_ms"] = processeurOuverture / n;
    state.counters["enregistrement_cpu_ms"] = processeurEnregistrement / n;
}

void BM_Etude60x40ProcessusNeufAvecFsync(benchmark::State &state) { PremiereOuvertureEtEnregistrement(state, true); }
BENCHMARK(BM_Etude60x40ProcessusNeufAvecFsync)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_Etude60x40ProcessusNeufSansFsync(benchmark::State &state) { PremiereOuvertureEtEnregistrement(state, false); }
BENCHMARK(BM_Etude60x40ProcessusNeufSansFsync)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
