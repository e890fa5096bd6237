#include "Platform/Ui/PlacementFenetre.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Platform {

namespace {

// The room the window's frame takes around its inside: known once the window
// has been shown, else the usual title bar and borders.
QSize Cadre(const QWidget &fenetre)
{
    const QSize cadre = fenetre.frameGeometry().size() - fenetre.geometry().size();
    return !fenetre.isVisible() || cadre.isEmpty() ? QSize(16, 40) : cadre;
}

const QScreen *Ecran(const QWidget &fenetre)
{
    return fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
}

} // namespace

QSize placeDansEcran(const QWidget &fenetre)
{
    const QScreen *ecran = Ecran(fenetre);
    if (!ecran)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return ecran->availableGeometry().size() - Cadre(fenetre);
}

void placerDansEcran(QWidget &fenetre, const QSize &tailleVoulue, const QWidget *centreSur)
{
    const QScreen *ecran = Ecran(fenetre);
    if (!ecran) {
        fenetre.resize(tailleVoulue);
        return;
    }
    const QRect zone = ecran->availableGeometry();
    const QSize cadre = Cadre(fenetre);
    const QSize taille = tailleVoulue.boundedTo(zone.size() - cadre).expandedTo(fenetre.minimumSize());
    fenetre.resize(taille);
    const QSize exterieur = taille + cadre;
    QPoint coin(zone.left() + (zone.width() - exterieur.width()) / 2,
                zone.top() + (zone.height() - exterieur.height()) / 2);
    if (centreSur && centreSur->isVisible()) {
        const QPoint centre = centreSur->frameGeometry().center();
        coin = QPoint(centre.x() - exterieur.width() / 2, centre.y() - exterieur.height() / 2);
        coin.setX(std::min(coin.x(), zone.left() + zone.width() - exterieur.width()));
        coin.setY(std::min(coin.y(), zone.top() + zone.height() - exterieur.height()));
    }
    coin = QPoint(std::max(coin.x(), zone.left()), std::max(coin.y(), zone.top()));
    // A window already created is moved by its inside, Qt adding the offset
    // of the frame it knows. In the first moments of a showing the window
    // manager may not have framed it yet: that offset is then nil, and the
    // corner meant for the frame would take the inside, the title bar above
    // the screen where it can't be caught. The guessed frame's left border
    // and title are added instead.
    if (fenetre.isWindow() && fenetre.testAttribute(Qt::WA_WState_Created)
        && fenetre.geometry().topLeft() == fenetre.pos())
        coin += QPoint(cadre.width() / 2, cadre.height() - cadre.width() / 2);
    fenetre.move(coin);
}

} // namespace Platform
