#include "Platform/Ui/PlacementFenetre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Platform {

void placerDansEcran(QWidget &fenetre, const QSize &tailleVoulue)
{
    const QScreen *ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
    if (!ecran) {
        fenetre.resize(tailleVoulue);
        return;
    }
    const QRect zone = ecran->availableGeometry();
    // The frame's room: known once the window has been shown, else the usual
    // title bar and borders.
    QSize cadre = fenetre.frameGeometry().size() - fenetre.geometry().size();
    if (!fenetre.isVisible() || cadre.isEmpty())
        cadre = QSize(16, 40);
    const QSize place = zone.size() - cadre;
    const QSize taille = tailleVoulue.boundedTo(place).expandedTo(fenetre.minimumSize());
    fenetre.resize(taille);
    const QSize exterieur = taille + cadre;
    const int x = zone.left() + std::max(0, (zone.width() - exterieur.width()) / 2);
    const int y = zone.top() + std::max(0, (zone.height() - exterieur.height()) / 2);
    fenetre.move(x, y);
}

} // namespace Platform
