#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"

#include <QVBoxLayout>
#include <QWidget>

namespace OutilsFormesVentilateur {

QWidget *CreePanneauUnique(QWidget &forme, const QString &nomForme, const QString &titre, const QString &nomPanneau,
                           const char *style)
{
    forme.setObjectName(nomForme);
    forme.setWindowTitle(titre);
    forme.resize(1008, 729);
    auto *disposition = new QVBoxLayout(&forme);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto *panneau = new QWidget(&forme);
    panneau->setObjectName(nomPanneau);
    panneau->setAttribute(Qt::WA_StyledBackground, true);
    panneau->setStyleSheet(QString::fromUtf8(style));
    disposition->addWidget(panneau);
    return panneau;
}

} // namespace OutilsFormesVentilateur
