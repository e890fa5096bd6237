// A guard over every test of the suite: a test must never wait on a modal
// window that nothing will close. Whenever the tests' event loop runs inside
// a modal window (a dialog's exec, a wait's local loop):
// - once an assertion of the test has failed, the window is closed at once,
//   so that the test ends with its failure instead of hanging;
// - a window opened outside PiloteModal is a failure of its own: after a
//   short grace it is named and closed.
// A progress dialog is left alone: it ends with the work it shows.
#include "FormesOutils.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int kGraceMs = 1000;

void ferme(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w))
        d->done(QDialog::Rejected);
    else
        w->close();
}

class TGardeModale : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_tic = std::make_unique<QTimer>();
        m_tic->setInterval(50);
        QObject::connect(m_tic.get(), &QTimer::timeout, [this] { surveille(); });
        m_tic->start();
    }
    void TearDown() override { m_tic.reset(); }

private:
    void surveille()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || qobject_cast<QProgressDialog *>(w) || QThread::currentThread()->loopLevel() == 0) {
            m_vue = nullptr;
            return;
        }
        if (::testing::Test::HasFailure()) {
            ferme(w);
            return;
        }
        if (PilotesModaux() > 0) {
            m_vue = nullptr;
            return;
        }
        if (m_vue != w) {
            m_vue = w;
            m_depuis.start();
            return;
        }
        if (m_depuis.elapsed() < kGraceMs)
            return;
        ADD_FAILURE() << "modal window « " << w->windowTitle().toStdString() << " » (" << w->objectName().toStdString()
                      << ") opened with nothing to close it";
        m_vue = nullptr;
        ferme(w);
    }

    std::unique_ptr<QTimer> m_tic;
    QPointer<QWidget> m_vue;
    QElapsedTimer m_depuis;
};

[[maybe_unused]] ::testing::Environment *const g_garde = ::testing::AddGlobalTestEnvironment(new TGardeModale);

} // namespace
