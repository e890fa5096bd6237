/*
 * Shows a frameless, always-on-top start-up window and keeps it painted while the program loads.
 * afficheEtPeint shows it, hooks the platform's before-message callback and forces a first paint.
 * After that, etape moves the bar and the label, and maintientAffichage lets peint run at most
 * once per interval, timed by m_dernierePeinture, which peint restarts. While the window is hidden
 * peint does nothing, so steps reported before afficheEtPeint only change the widgets.
 */
#include "StudyModel/Forms/Splash.h"

#include "Platform/Core/Messages.h"
#include "StudyModel/Forms/ImagesInterface.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const QString kImageSplash = QStringLiteral("Splash.png");
// Pause between two chances given to the window system to paint.
constexpr qint64 kIntervallePeintureMs = 40;
// Longest wait for the window system to show the window.
constexpr qint64 kAttenteAffichageMs = 500;
} // namespace

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(400, 300);
    setAttribute(Qt::WA_StyledBackground, true);
    // Each child's object name is the selector this style sheet uses, so renaming one loses its
    // styling.
    setStyleSheet(QStringLiteral("#frmSplash { background: white; border: 1px solid #c9d3df; }"
                                 "#lbChargement { color: #1d3f66; font-size: 11pt; }"
                                 "#lbEtape { color: #5b6b7c; }"
                                 "#pbChargement { border: 1px solid #c9d3df; border-radius: 3px; background: #eef2f7; }"
                                 "#pbChargement::chunk { background: #2b5a8f; border-radius: 2px; }"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(1, 1, 1, 16);
    disposition->setSpacing(6);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgSplash"));
    image->setPixmap(ImageInterface(kImageSplash, devicePixelRatioF()));
    // 398 is the 400-pixel window width less the 1-pixel left and right margins of the layout.
    image->setFixedSize(398, 200);
    disposition->addWidget(image);
    disposition->addStretch();
    auto *texte = new QLabel(QStringLiteral("Chargement en cours. Merci de patienter..."), this);
    texte->setObjectName(QStringLiteral("lbChargement"));
    texte->setAlignment(Qt::AlignCenter);
    disposition->addWidget(texte);
    auto *bas = new QVBoxLayout();
    bas->setContentsMargins(24, 0, 24, 0);
    bas->setSpacing(4);
    m_etape = new QLabel(this);
    m_etape->setObjectName(QStringLiteral("lbEtape"));
    m_etape->setAlignment(Qt::AlignCenter);
    bas->addWidget(m_etape);
    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("pbChargement"));
    m_progression->setTextVisible(false);
    m_progression->setFixedHeight(8);
    m_progression->setRange(0, 1);
    m_progression->setValue(0);
    bas->addWidget(m_progression);
    disposition->addLayout(bas);
    if (const QScreen *ecran = QApplication::primaryScreen()) {
        QRect cadre = geometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
}

QStringList TfrmSplash::ImagesAffichees() { return {kImageSplash}; }

TfrmSplash::~TfrmSplash()
{
    if (m_avantMessageInstalle)
        Platform::setAvantMessage(std::move(m_avantMessagePrecedent));
}

void TfrmSplash::afficheEtPeint()
{
    // Installed at most once: the new callback chains to the one it replaced, and the destructor
    // puts that one back.
    if (!m_avantMessageInstalle) {
        m_avantMessageInstalle = true;
        m_avantMessagePrecedent = Platform::setAvantMessage([this] {
            close();
            if (m_avantMessagePrecedent)
                m_avantMessagePrecedent();
        });
    }
    show();
    QElapsedTimer attente;
    attente.start();
    // Polls in 5 ms sleeps for up to 500 ms. User input is excluded so no click is handled mid
    // start-up, and without a native window the loop ends at once.
    while (windowHandle() && !windowHandle()->isExposed() && attente.elapsed() < kAttenteAffichageMs) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    peint();
}

void TfrmSplash::etape(int numero, int total, const QString &libelle)
{
    m_progression->setRange(0, total);
    // numero counts from 1 and the bar shows the steps already finished: step 3 of 10 fills 2
    // tenths.
    m_progression->setValue(numero - 1);
    m_etape->setText(libelle + QStringLiteral("…"));
    // Steps come faster than an eye follows: the window is repainted at most
    // once per interval, showing the latest step.
    maintientAffichage();
}

void TfrmSplash::maintientAffichage()
{
    // A timer never started always lets the paint through; a call 15 ms after the last paint
    // returns without painting.
    if (m_dernierePeinture.isValid() && m_dernierePeinture.elapsed() < kIntervallePeintureMs)
        return;
    peint();
}

void TfrmSplash::peint()
{
    // A hidden window is not painted and the timer is not restarted, so the first call once it is
    // shown paints at once.
    if (!isVisible())
        return;
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_dernierePeinture.start();
}
