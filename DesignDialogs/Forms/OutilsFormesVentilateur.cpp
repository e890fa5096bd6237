/*
 * Helpers for the fan forms: one gives a form a single styled panel that fills it with no margins
 * and returns that panel; the other carries keyboard focus into a widget being shown.
 */
#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"
#include "Platform/Ui/PremierChamp.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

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

void PasseLeClavier(const QList<QWidget *> &quittes, QWidget *montre)
{
    QWidget *clavier = QApplication::focusWidget();
    // Focus moves only when the focused widget lies inside one of the widgets being left; null
    // entries are skipped.
    if (!clavier || !montre
        || std::none_of(quittes.begin(), quittes.end(), [clavier](const QWidget *q) { return q && q->isAncestorOf(clavier); }))
        return;
    // The shown widget's last focused child is preferred if it is still visible and enabled;
    // otherwise its first keyboard field, else the widget itself.
    if (QWidget *dernier = montre->focusWidget(); dernier && dernier->isVisible() && dernier->isEnabled()) {
        dernier->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget *champ = Platform::premierChampClavier(montre))
        champ->setFocus(Qt::OtherFocusReason);
    else
        montre->setFocus(Qt::OtherFocusReason);
}

} // namespace OutilsFormesVentilateur
