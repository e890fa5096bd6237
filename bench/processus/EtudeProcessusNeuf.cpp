// Child of the study benchmark: the first open and save of a study in a
// process that has done nothing else yet (no memory reused, no warm caches
// of the allocator), as a user opening a study just after start-up.
//   tmx_bench_etude_processus <study> <saved copy> <fsync: 1 or 0>
// Prints the open and save times in milliseconds, the memory each one touched
// for the first time (in MiB, from the page faults), then the processor time
// each one took (in milliseconds: on a busy machine the elapsed time also
// holds the time spent waiting for a processor), on one line. With fsync 0
// the save writes the same bytes without flushing them to the disk, to show
// what the flush costs.
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// Memory touched for the first time so far (minor page faults), in MiB.
double MemoireTouchee()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Processor time of the process so far, in milliseconds.
double TempsProcesseur()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    // The floors ask for the program's folder: an application object must exist.
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    const QString version = QStringLiteral("1.0.0.1");
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString copie = QString::fromLocal8Bit(argv[2]);
    const bool fsync = QByteArrayView(argv[3]) == "1";

    const double memoireDepart = MemoireTouchee();
    const double processeurDepart = TempsProcesseur();
    QElapsedTimer chrono;
    chrono.start();
    const TResultatLectureEtude lu = LitFichierEtude(source, version);
    const qint64 ouverture = chrono.nsecsElapsed();
    const double memoireOuverture = MemoireTouchee();
    const double processeurOuverture = TempsProcesseur();
    if (!lu.Reussi())
        return 1;
    chrono.restart();
    if (fsync) {
        QString erreur;
        if (!EnregistreEtude(*lu.etude, copie, version, true, &erreur))
            return 1;
    } else {
        const QString temporaire = copie + QStringLiteral(".tmp");
        QFile f(temporaire);
        if (!f.open(QIODevice::WriteOnly) || !EcritEtude(*lu.etude, f, version, true))
            return 1;
        f.close();
        QFile::remove(copie);
        if (!QFile::rename(temporaire, copie))
            return 1;
    }
    const qint64 enregistrement = chrono.nsecsElapsed();
    const double memoireEnregistrement = MemoireTouchee();
    const double processeurEnregistrement = TempsProcesseur();
    std::printf("%.3f %.3f %.1f %.1f %.3f %.3f\n", static_cast<double>(ouverture) / 1e6, static_cast<double>(enregistrement) / 1e6,
                memoireOuverture - memoireDepart, memoireEnregistrement - memoireOuverture, processeurOuverture - processeurDepart,
                processeurEnregistrement - processeurOuverture);
    return 0;
}
