#include "StudyModel/Forms/Splash.h"

#include "StudyModel/Forms/ImagesInterface.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(400, 300);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#frmSplash { background: white; border: 1px solid #c9d3df; }"
                                 "#lbChargement { color: #1d3f66; font-size: 11pt; }"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(1, 1, 1, 24);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgSplash"));
    image->setPixmap(ImageInterface(QStringLiteral("Splash.png"), devicePixelRatioF()));
    image->setFixedSize(398, 200);
    disposition->addWidget(image);
    disposition->addStretch();
    auto *texte = new QLabel(QStringLiteral("Chargement en cours. Merci de patienter..."), this);
    texte->setObjectName(QStringLiteral("lbChargement"));
    texte->setAlignment(Qt::AlignCenter);
    disposition->addWidget(texte);
    if (const QScreen *ecran = QApplication::primaryScreen()) {
        QRect cadre = geometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
}

void TfrmSplash::afficheEtPeint()
{
    show();
    repaint();
    QApplication::processEvents();
}
