#pragma once
// Pictures of forms that are made at start-up but shown later (dialogs,
// pages behind the start page): a picture is decoded when the label or the
// button that shows it is first shown, not when the form is made.
#include <QString>

class QAbstractButton;
class QLabel;

namespace Platform {

// The picture of the file at `chemin`, set on the label when it is first
// shown (at once if it is already visible).
void imageDifferee(QLabel *label, const QString &chemin);

// The same for the icon of a button.
void iconeDifferee(QAbstractButton *bouton, const QString &chemin);

} // namespace Platform
