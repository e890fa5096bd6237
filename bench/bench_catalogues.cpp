// Start-up catalogue loaders against a plain read and split of exactly the
// files they open.
//
// Each benchmark runs one loader of the start-up, in the order the program
// runs them, on the shipped sample data and on a copy of it scaled twenty
// times by the generator below. The files a loader opens are counted by the
// loader itself: every catalogue read goes through the journal of reads.
// Each iteration then also reads those files once each with the C++ library
// and splits them into lines and ';' fields in one pass over the bytes, as
// views; the counters give
//   rapport       plain time / loader time, the loader's share of the plain
//                 throughput (1 = as fast as reading and splitting),
//   rapport_median the median of that ratio over the iterations, each load
//                 against the plain read that follows it (steadier than the
//                 ratio of the sums on a busy machine),
//   ouvertures    files opened by one load,
//   fichiers      distinct files among them,
//   Mo            their size,
//   cpu_chargeur  the loader's own processor time over its elapsed time
//                 (near 1: a load waits on nothing, no page fault, no
//                 system call beyond its reads).
// The time column is the loader's alone; the CPU column is Google
// Benchmark's for the whole iteration (the load, freeing what it built and
// the plain read), so the two are not to be compared.
// What a loader builds is freed after its time is taken (process-wide tables
// before the next load): the program keeps its catalogues for the whole run.
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

QString dossierSource(const char *sous) { return QStringLiteral(TMX_SOURCE_DIR "/") + QLatin1String(sous); }

// The two data folders of a run.
struct Donnees {
    QString ressource;
    QString donnees;
};

Donnees echantillon() { return {dossierSource("Ressource/"), dossierSource("Donnees/")}; }

// A copy of the sample data whose catalogue files hold every data line
// twenty times (their headers once). Rows then name the same companion files
// (curves, efficiencies, sizes) twenty times as often, and the fan catalogue
// holds twenty copies of each fan.
class DonneesAgrandies {
public:
    static constexpr int kFacteur = 20;

    DonneesAgrandies()
    {
        for (const char *dossier : {"Ressource", "Donnees"})
            copie(dossierSource(dossier), m_dossier.filePath(QLatin1String(dossier)));
        struct Fichier {
            const char *chemin;
            int entetes;
        };
        const Fichier fichiers[] = {
            {"Ressource/Ventilateurs.csv", 2},
            {"Ressource/VentilateursSimpleFlux.csv", 3},
            {"Ressource/VentilateursDoubleFlux.csv", 3},
            {"Ressource/VentilateursAcoustique.csv", 1},
            {"Ressource/VentilateursFiltre.csv", 1},
            {"Ressource/DonneesElec/donneesElec.csv", 1},
            {"Ressource/quobrins/ezno_quobrins.csv", 1},
            {"Ressource/Debits_Tertiaire.csv", 1},
            {"Ressource/Type_Local.csv", 1},
            {"Ressource/export_abr_g_fr_.csv", 2},
            {"Ressource/export_produit_fr_.csv", 2},
            {"Ressource/AT2018_HygroACollectif.csv", 1},
            {"Ressource/AT2018_HygroAMi.csv", 1},
            {"Ressource/AT2018_HygroBMi.csv", 1},
            {"Ressource/RT2005_AutoCollectif.csv", 1},
            {"Donnees/Tmx.CaracsValeurs.csv", 1},
            {"Donnees/KT514_Ak.csv", 1},
            {"Donnees/Volets.csv", 1},
            {"Donnees/Grilles Exterieures.csv", 1},
        };
        for (const Fichier &f : fichiers)
            multiplie(m_dossier.filePath(QLatin1String(f.chemin)), f.entetes);
    }
    Donnees dossiers() const
    {
        return {m_dossier.filePath(QStringLiteral("Ressource")) + QLatin1Char('/'),
                m_dossier.filePath(QStringLiteral("Donnees")) + QLatin1Char('/')};
    }

private:
    static void copie(const QString &source, const QString &cible)
    {
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString copie = cible + chemin.mid(source.size());
            QDir().mkpath(QFileInfo(copie).path());
            QFile::copy(chemin, copie);
        }
    }
    static void multiplie(const QString &chemin, int entetes)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> lignes = f.readAll().split('\n');
        f.close();
        QByteArray sortie;
        for (int i = 0; i < entetes && i < lignes.size(); ++i)
            sortie += lignes[i] + '\n';
        for (int k = 0; k < kFacteur; ++k)
            for (qsizetype i = entetes; i < lignes.size(); ++i)
                if (!lignes[i].trimmed().isEmpty())
                    sortie += lignes[i] + '\n';
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(sortie);
    }
    QTemporaryDir m_dossier;
};

const Donnees &agrandies()
{
    static const DonneesAgrandies donnees;
    static const Donnees dossiers = donnees.dossiers();
    return dossiers;
}

// What one load built, kept until its time is taken.
using Resultat = std::shared_ptr<void>;
using Chargeur = std::function<Resultat(const Donnees &)>;

// The start-up loaders, in the program's order, each into instances of its
// own where the loader allows it.
Resultat caracsValeurs(const Donnees &d)
{
    auto table = std::make_shared<TRechCaracValeur>();
    table->LoadFromCsv(d.donnees);
    return table;
}

Resultat ventilateurs(const Donnees &d)
{
    auto catalogue = std::make_shared<TBaseZelbor>();
    ChargeCatalogueVentilateurs(*catalogue, d.ressource, d.ressource + QStringLiteral("CourbesExternes/"), false, 1,
                                d.ressource + QStringLiteral("EfficaciteExterneEN131417/"));
    return catalogue;
}

Resultat debitsTertiaires(const Donnees &d)
{
    return std::shared_ptr<TBaseDebitTertiaireFR>(ChargeBaseDebitTertiaireFR(d.ressource));
}

Resultat produits(const Donnees &d)
{
    auto catalogue = std::make_shared<TClumberaNew>();
    catalogue->LoadFromCsv(1, d.ressource, d.ressource + QStringLiteral("Catalogue_Zelbor/"));
    return catalogue;
}

Resultat configsLogement(const Donnees &d)
{
    auto configs = std::make_shared<TRT2005>();
    configs->LoadAllConfigs(d.ressource, 1);
    return configs;
}

Resultat tableAk(const Donnees &d)
{
    ChargeTableAk(d.donnees);
    return std::make_shared<std::vector<TKt514>>(std::move(TableAk));
}

Resultat voletsGrilles(const Donnees &d)
{
    struct Catalogues {
        TLstVolets volets;
        TLstGrilles grilles;
        TListesTaillesSorties listes;
    };
    auto c = std::make_shared<Catalogues>();
    Charge_Structure_Volet(c->volets, d.donnees);
    Charge_Structure_Grilles_Exterieures(c->grilles, d.donnees, &c->listes);
    return c;
}

Resultat tous(const Donnees &d)
{
    auto resultats = std::make_shared<std::vector<Resultat>>();
    for (const Chargeur &c : {Chargeur(caracsValeurs), Chargeur(ventilateurs), Chargeur(debitsTertiaires),
                              Chargeur(produits), Chargeur(configsLogement), Chargeur(tableAk),
                              Chargeur(voletsGrilles)})
        resultats->push_back(c(d));
    return resultats;
}

// The process-wide tables a load fills (the axial smoke-fan tables, the
// motor electrical data, loaded once per run) are freed before the next
// load, outside its time: the program builds them once and never frees them
// during its run.
void libereTablesDuProcessus()
{
    libererTablesQuobrins();
    libererDonneesElectriques();
}

// The plain reference: each file read whole with the C++ library, then cut
// in one pass over its bytes into lines and each line into its ';' fields,
// as views (nothing decoded, nothing copied).
[[gnu::noinline]] qsizetype litEtDecoupe(const QStringList &fichiers)
{
    qsizetype champs = 0;
    std::string texte;
    for (const QString &chemin : fichiers) {
        std::ifstream f(QFile::encodeName(chemin).toStdString(), std::ios::binary | std::ios::ate);
        if (!f)
            continue;
        texte.resize(static_cast<std::size_t>(f.tellg()));
        f.seekg(0);
        f.read(texte.data(), static_cast<std::streamsize>(texte.size()));
        std::string_view reste(texte);
        while (!reste.empty()) {
            const std::size_t finLigne = reste.find('\n');
            std::string_view ligne = reste.substr(0, finLigne);
            reste = finLigne == std::string_view::npos ? std::string_view() : reste.substr(finLigne + 1);
            for (;;) {
                const std::size_t point = ligne.find(';');
                benchmark::DoNotOptimize(ligne.data());
                ++champs;
                if (point == std::string_view::npos)
                    break;
                ligne.remove_prefix(point + 1);
            }
        }
    }
    return champs;
}

double secondesDepuis(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Processor time of the calling thread, in seconds.
double secondesProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void mesure(benchmark::State &state, const Chargeur &chargeur, const Donnees &donnees)
{
    // The files of one load, as the loader itself opens them.
    QStringList fichiers;
    qsizetype ouvertures = 0;
    qint64 octets = 0;
    {
        libereTablesDuProcessus();
        TJournalLectures journal;
        chargeur(donnees);
        std::set<QString> vus;
        for (const TLectureFichier &l : journal.lectures()) {
            ++ouvertures;
            if ((l.etat == EtatLecture::Lu || l.etat == EtatLecture::Vide) && vus.insert(l.chemin).second) {
                fichiers << l.chemin;
                octets += l.octets;
            }
        }
    }
    double tempsChargeur = 0;
    double processeurChargeur = 0;
    double tempsReference = 0;
    std::vector<double> rapports;
    for (auto _ : state) {
        libereTablesDuProcessus();
        const double processeur = secondesProcesseur();
        auto debut = std::chrono::steady_clock::now();
        Resultat resultat = chargeur(donnees);
        const double t = secondesDepuis(debut);
        processeurChargeur += secondesProcesseur() - processeur;
        resultat.reset();
        debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(litEtDecoupe(fichiers));
        const double reference = secondesDepuis(debut);
        tempsReference += reference;
        tempsChargeur += t;
        if (t > 0)
            rapports.push_back(reference / t);
        state.SetIterationTime(t);
    }
    state.counters["rapport"] = tempsChargeur > 0 ? tempsReference / tempsChargeur : 0;
    if (!rapports.empty()) {
        std::nth_element(rapports.begin(), rapports.begin() + static_cast<std::ptrdiff_t>(rapports.size() / 2), rapports.end());
        state.counters["rapport_median"] = rapports[rapports.size() / 2];
    }
    state.counters["ouvertures"] = static_cast<double>(ouvertures);
    state.counters["fichiers"] = static_cast<double>(fichiers.size());
    state.counters["Mo"] = static_cast<double>(octets) / 1e6;
    state.counters["cpu_chargeur"] = tempsChargeur > 0 ? processeurChargeur / tempsChargeur : 0;
    state.SetBytesProcessed(state.iterations() * octets);
}

void enregistre()
{
    const struct {
        const char *nom;
        Resultat (*chargeur)(const Donnees &);
    } chargeurs[] = {
        {"CaracsValeurs", caracsValeurs}, {"Ventilateurs", ventilateurs}, {"DebitsTertiaires", debitsTertiaires},
        {"Produits", produits},           {"ConfigsLogement", configsLogement}, {"TableAk", tableAk},
        {"VoletsGrilles", voletsGrilles}, {"Tous", tous},
    };
    for (const auto &c : chargeurs) {
        const Chargeur chargeur = c.chargeur;
        benchmark::RegisterBenchmark((std::string("BM_Chargement/") + c.nom + "/Echantillon").c_str(),
                                     [chargeur](benchmark::State &s) { mesure(s, chargeur, echantillon()); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Chargement/") + c.nom + "/Fois20").c_str(),
                                     [chargeur](benchmark::State &s) { mesure(s, chargeur, agrandies()); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const int kEnregistres = (enregistre(), 0);

} // namespace
