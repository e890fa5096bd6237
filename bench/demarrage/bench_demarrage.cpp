// Start-up of the program to its start page, against a bare main window shown
// by the same harness in the same run.
//
// This executable holds the program's own entry (App/main.cpp, linked under
// the name TromalyxeMain) and its start-up library. Run without arguments it
// is a Google Benchmark: each sample starts this executable twice as a child
// process, once as a bare QMainWindow and once as the program, and measures
// the time from the start of the process to the first turn of the event loop
// after the window was painted. The children stop there by themselves and
// report that instant and their peak memory on file descriptor 3.
//
//   build/bin/tmx_bench_demarrage
//
// prints, for the program: the median start-up time, the bare window's, their
// ratio and the program's peak resident memory (MiB).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int TromalyxeMain(int argc, char *argv[]);

namespace {

constexpr int kDescripteurRapport = 3;
const char kModeEnfant[] = "--enfant=";

bool g_enfant = false;

double maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// In a child: waits for the main window's first paint, then for the first
// turn of the application's own event loop (not a processEvents() of the
// start-up), reports and quits.
class Arret : public QObject {
public:
    Arret()
    {
        qApp->installEventFilter(this);
        m_minuterie.setInterval(1);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { verifie(); });
        m_minuterie.start();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            const QWidget *fenetre = static_cast<QWidget *>(objet)->window();
            if (qobject_cast<const QMainWindow *>(fenetre))
                m_peinte = true;
        }
        return false;
    }

private:
    void verifie()
    {
        if (!m_peinte || QThread::currentThread()->loopLevel() == 0)
            return;
        m_minuterie.stop();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        char ligne[128];
        const int n = std::snprintf(ligne, sizeof ligne, "%.9f %ld\n", maintenant(), usage.ru_maxrss);
        if (write(kDescripteurRapport, ligne, static_cast<size_t>(n)) != n)
            std::perror("rapport");
        QCoreApplication::quit();
    }

    QTimer m_minuterie;
    bool m_peinte = false;
};

void installeArret()
{
    if (g_enfant)
        new Arret(); // lives as long as the application
}
Q_COREAPP_STARTUP_FUNCTION(installeArret)

int fenetreNue(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Tromalyxe"));
    fenetre.resize(1008, 729);
    fenetre.show();
    return QApplication::exec();
}

struct Mesure {
    double secondes = 0;
    double memoireMio = 0;
    bool valide = false;
};

std::string g_executable;

Mesure lanceEnfant(const char *mode)
{
    Mesure m;
    int tube[2];
    if (pipe(tube) != 0)
        return m;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The reading end is closed first: it may be the very descriptor the
    // report goes to.
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_adddup2(&actions, tube[1], kDescripteurRapport);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string argument = std::string(kModeEnfant) + mode;
    char *const arguments[] = {g_executable.data(), const_cast<char *>(argument.c_str()), nullptr};
    pid_t pid = 0;
    const double debut = maintenant();
    const int erreur = posix_spawn(&pid, g_executable.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        return m;
    }
    std::string rapport;
    char tampon[256];
    ssize_t lus = 0;
    while ((lus = read(tube[0], tampon, sizeof tampon)) > 0 || (lus < 0 && errno == EINTR))
        if (lus > 0)
            rapport.append(tampon, static_cast<size_t>(lus));
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    double fin = 0;
    long memoireKio = 0;
    if (std::sscanf(rapport.c_str(), "%lf %ld", &fin, &memoireKio) == 2 && WIFEXITED(statut)
        && WEXITSTATUS(statut) == 0) {
        m.secondes = fin - debut;
        m.memoireMio = static_cast<double>(memoireKio) / 1024.0;
        m.valide = true;
    }
    return m;
}

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_DemarrageContreFenetreNue(benchmark::State &state)
{
    // One start of each first: the executable and its libraries come into
    // the page cache before anything is measured.
    lanceEnfant("nu");
    lanceEnfant("programme");
    std::vector<double> nu, programme, rapports, memoire, memoireNu;
    for (auto _ : state) {
        const Mesure a = lanceEnfant("nu");
        const Mesure b = lanceEnfant("programme");
        if (!a.valide || !b.valide) {
            state.SkipWithError("a child process did not reach its first event-loop turn");
            break;
        }
        state.SetIterationTime(b.secondes);
        nu.push_back(a.secondes);
        programme.push_back(b.secondes);
        rapports.push_back(b.secondes / a.secondes);
        memoire.push_back(b.memoireMio);
        memoireNu.push_back(a.memoireMio);
    }
    state.counters["tromalyxe_ms"] = mediane(programme) * 1e3;
    state.counters["fenetre_nue_ms"] = mediane(nu) * 1e3;
    state.counters["rapport"] = mediane(rapports);
    state.counters["pic_memoire_Mio"] = mediane(memoire);
    state.counters["pic_memoire_nue_Mio"] = mediane(memoireNu);
}
BENCHMARK(BM_DemarrageContreFenetreNue)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strncmp(argv[1], kModeEnfant, std::strlen(kModeEnfant)) == 0) {
        g_enfant = true;
        const std::string mode = argv[1] + std::strlen(kModeEnfant);
        char *arguments[] = {argv[0], nullptr};
        return mode == "nu" ? fenetreNue(1, arguments) : TromalyxeMain(1, arguments);
    }

    // The children run on their own user folders, without a display unless
    // one is given, and never meet a running instance of the program.
    char modele[] = "/tmp/tmx_bench_demarrage_XXXXXX";
    const char *maison = mkdtemp(modele);
    if (maison) {
        const std::string base = maison;
        for (const char *sous : {"/config", "/share", "/run", "/Documents"}) {
            const std::string d = base + sous;
            mkdir(d.c_str(), 0700);
        }
        setenv("HOME", maison, 1);
        setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (base + "/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (base + "/run").c_str(), 1);
    }
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char chemin[4096];
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    g_executable = n > 0 ? std::string(chemin, static_cast<size_t>(n)) : std::string(argv[0]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (maison) {
        std::error_code ignoree;
        std::filesystem::remove_all(maison, ignoree);
    }
    return 0;
}
