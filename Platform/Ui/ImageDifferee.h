#pragma once
// Forms made at start-up but shown later (dialogs, pages behind the start
// page) leave what only a shown widget needs until it is first shown: a
// picture is decoded when the label or the button that shows it is first
// shown, not when the form is made.
#include <QPixmap>
#include <QSize>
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

// The picture of the file at `chemin`, decoded as the format its suffix
// names: no image-format plugin is asked to recognise it (loading them all
// costs more than the picture). Another reader Qt has is tried only when
// that fails. A missing file gives a null pixmap.
QPixmap lireImage(const QString &chemin);
// The size of that picture, read from the file's header (invalid when the
// file cannot be read).
QSize tailleImage(const QString &chemin);

// The picture of the file at `chemin`, set on the label when it is first
// shown (at once if it is already visible). Until then the label takes the
// picture's size as its minimum, so the form is laid out as it will be
// shown. `decodage`, when given, makes the pixmap to show (a high-DPI copy
// of the same picture, say) instead of the file itself.
void imageDifferee(QLabel *label, const QString &chemin, std::function<QPixmap()> decodage = {});

// The same for the icon of a button.
void iconeDifferee(QAbstractButton *bouton, const QString &chemin);

} // namespace Platform
