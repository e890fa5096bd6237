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
    fenetre.move(std::max(coin.x(), zone.left()), std::max(coin.y(), zone.top()));
}

} // namespace Platform
