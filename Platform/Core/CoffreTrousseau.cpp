/*
 * Carries each keyring request to the application's thread, runs a QtKeychain job there in a local
 * event loop bounded by the delay, and maps the job's error to a ResultatSecret. The three public
 * methods differ only in the job type, what they set before it starts and what they take on
 * success; executeJob does the rest. Once m_absent is set, by a missing bus or backend or a silent
 * job, every later call returns Indisponible at once.
 */
#include "Platform/Core/CoffreTrousseau.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <functional>

namespace Platform {
namespace {

enum class Issue { Repondu, Silence };

// Runs one job to its end or to the delay, in a local event loop that takes
// no user input. A job still running at the delay deletes itself when it
// ends.
Issue attends(QKeychain::Job *job, int delaiMs)
{
    // Auto-delete is off so that executeJob can read the finished job's error and delete it
    // itself; it is turned back on only for an abandoned job, which then frees itself whenever it
    // ends.
    job->setAutoDelete(false);
    QEventLoop boucle;
    bool fini = false;
    QObject::connect(job, &QKeychain::Job::finished, &boucle, [&] {
        fini = true;
        boucle.quit();
    });
    QTimer::singleShot(delaiMs, &boucle, &QEventLoop::quit);
    job->start();
    // The job may finish inside start(); entering the loop then would wait out the whole delay,
    // its quit() having come before exec().
    if (!fini)
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (!fini) {
        job->setAutoDelete(true);
        return Issue::Silence;
    }
    return Issue::Repondu;
}

// Runs `travail` on the application's thread, where the jobs and the session
// bus live, waiting for it when called from another thread.
ResultatSecret surLeFilPrincipal(const std::function<ResultatSecret()> &travail)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return ResultatSecret::Indisponible;
    if (QThread::currentThread() == app->thread())
        return travail();
    ResultatSecret resultat = ResultatSecret::Indisponible;
    // The calling thread blocks until the application's thread has run the lambda, which keeps the
    // captures by reference valid.
    QMetaObject::invokeMethod(app, [&] { resultat = travail(); }, Qt::BlockingQueuedConnection);
    return resultat;
}

} // namespace

CoffreTrousseau::CoffreTrousseau(int delaiMs) : m_delaiMs(delaiMs) {}

bool CoffreTrousseau::disponible() const { return !m_absent; }

template <class Job, class Preparation, class Reponse>
static ResultatSecret executeJob(std::atomic<bool> &absent, int delaiMs, const QString &service, const QString &cle,
                                 Preparation prepare, Reponse repond)
{
    if (absent)
        return ResultatSecret::Indisponible;
    return surLeFilPrincipal([&]() -> ResultatSecret {
        // Without a session bus the keyring cannot be reached; this counts as absence for the rest
        // of the run.
        if (!QDBusConnection::sessionBus().isConnected()) {
            absent = true;
            return ResultatSecret::Indisponible;
        }
        auto *job = new Job(service);
        job->setInsecureFallback(false);
        job->setKey(cle);
        prepare(*job);
        if (attends(job, delaiMs) == Issue::Silence) {
            absent = true;
            return ResultatSecret::Indisponible;
        }
        ResultatSecret resultat;
        switch (job->error()) {
        case QKeychain::NoError:
            resultat = repond(*job);
            break;
        case QKeychain::EntryNotFound:
            resultat = ResultatSecret::Absent;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            absent = true;
            resultat = ResultatSecret::Indisponible;
            break;
        // Any other error gives Indisponible without setting absent, so the next call asks the
        // keyring again.
        default:
            resultat = ResultatSecret::Indisponible;
            break;
        }
        delete job;
        return resultat;
    });
}

ResultatSecret CoffreTrousseau::ecrire(const QString &service, const QString &cle, const QByteArray &valeur)
{
    return executeJob<QKeychain::WritePasswordJob>(
        m_absent, m_delaiMs, service, cle, [&](QKeychain::WritePasswordJob &job) { job.setBinaryData(valeur); },
        [](QKeychain::WritePasswordJob &) { return ResultatSecret::Ok; });
}

ResultatSecret CoffreTrousseau::lire(const QString &service, const QString &cle, QByteArray &valeur)
{
    return executeJob<QKeychain::ReadPasswordJob>(
        m_absent, m_delaiMs, service, cle, [](QKeychain::ReadPasswordJob &) {},
        [&](QKeychain::ReadPasswordJob &job) {
            valeur = job.binaryData();
            return ResultatSecret::Ok;
        });
}

ResultatSecret CoffreTrousseau::effacer(const QString &service, const QString &cle)
{
    return executeJob<QKeychain::DeletePasswordJob>(
        m_absent, m_delaiMs, service, cle, [](QKeychain::DeletePasswordJob &) {},
        [](QKeychain::DeletePasswordJob &) { return ResultatSecret::Ok; });
}

} // namespace Platform
