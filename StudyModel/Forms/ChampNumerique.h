#pragma once
// Number fields bound to their range (TPlageSaisie): a keystroke or a paste
// that the range refuses does not enter the field, and a note under the field
// says which value was refused, for which field and what the field accepts.
// Nothing typed is ever changed into another value: an accepted text is
// handed on exactly as typed; a text that is not a value yet (empty, or "8"
// on the way to 80) is not handed on, and a note says so when the field is
// left or Enter is pressed; the commands that use the fields ask
// PremiereSaisieNonValide first.
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QSpinBox>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// The range a field has at the moment it is asked (some follow other inputs).
using TSourcePlage = std::function<TPlageSaisie()>;

// Binds a line edit to its range. `accepte` receives every text the user
// types or pastes that is a value of the range, exactly as typed;
// `incomplet`, when given, the texts that are not a value yet (for inputs
// that a later step checks, such as the wizard's).
void LieChampNumerique(QLineEdit *champ, TSourcePlage plage, std::function<void(const QString &)> accepte,
                       std::function<void(const QString &)> incomplet = {});

// A spin box whose typed text goes through the same judgement: its range is
// its own bounds, with the caption and unit of `plage`. Left with a text that
// is not a value, it keeps its value and the note says so.
class TSpinNumerique : public QSpinBox {
public:
    TSpinNumerique(TSourcePlage plage, QWidget *parent = nullptr);
    QValidator::State validate(QString &texte, int &position) const override;
    TPlageSaisie Plage() const;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TSourcePlage m_plage;
    mutable QString m_refus, m_message; // the last text refused and why
};

// Shows the note under a field (one note per window, replaced by the next).
void MontreNoteSaisie(QWidget *champ, const QString &message);
// The same for the field named `nomChamp` under `racine`, which gets the
// focus: what an engine's check of the fields answers (nothing when no such
// field is there).
void MontreNoteChamp(QWidget *racine, const QString &nomChamp, const QString &message);

// The first bound field under `racine`, shown and editable, whose text is not
// a value of its range: its message, the field given the focus and the note
// shown. Empty when every such field holds a value.
QString PremiereSaisieNonValide(QWidget *racine);
