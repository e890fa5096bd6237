#pragma once
// Forms made at start-up but shown later (dialogs, pages behind the start
// page) leave what only a shown widget needs until it is first shown: a
// picture is decoded when the label or the button that shows it is first
// shown, not when the form is made.
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace Platform {

// Runs `action` at the first showing of `cible` (at once if it is already
// visible): work that only a shown widget needs. A newer action of the same
// `genre` on the same widget replaces one still waiting.
void auPremierAffichage(QWidget *cible, const QString &genre, std::function<void()> action);

// The picture of the file at `chemin`, set on the label when it is first
// shown (at once if it is already visible).
void imageDifferee(QLabel *label, const QString &chemin);

// The same for the icon of a button.
void iconeDifferee(QAbstractButton *bouton, const QString &chemin);

} // namespace Platform
