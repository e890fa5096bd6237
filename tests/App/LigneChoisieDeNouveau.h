#pragma once
// What the column page shows right after a command, set against what it
// shows once the same row is selected again (another row clicked, then that
// one, the product page the user was on turned to again): the first line
// where they part, empty when the page already shows the design as it
// stands. The snapshot is InstantanePage's, with the pictures (the fan
// curve) by their pixels.
#include <QString>
#include <QStringList>

class TFrm_mode_col;
class QWidget;

QStringList InstantaneAvecImages(const QWidget &page);
QString EcartAvecLigneChoisieDeNouveau(TFrm_mode_col &page);
