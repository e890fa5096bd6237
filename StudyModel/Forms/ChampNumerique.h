#pragma once
// Number fields bound to their range (TPlageSaisie). The field shows exactly
// what the user types or pastes: no key is dropped, so no text turns into
// another number. A text that is a value of the range is handed on exactly as
// typed. A text the range refuses stays in the field, marked, with a note
// beside the field naming the field and its range, and is never handed on:
// Enter and leaving the field refuse it, and the commands that use the
// fields ask PremiereSaisieNonValide (or SaisieAcceptee) first. A text that
// is not a value yet (empty, or "8" on the way to 80) is marked and noted
// when the field is left or Enter is pressed.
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
// that a later step checks, such as the wizard's). A text the range refuses
// reaches neither.
void LieChampNumerique(QLineEdit *champ, TSourcePlage plage, std::function<void(const QString &)> accepte,
                       std::function<void(const QString &)> incomplet = {});

// A spin box whose typed text goes through the same judgement: its range is
// its own bounds, with the caption and unit of `plage`. Left with a text that
// is not a value, it keeps that text, marked, and its value, and the note
// says so.
class TSpinNumerique : public QSpinBox {
public:
    TSpinNumerique(TSourcePlage plage, QWidget *parent = nullptr);
    QValidator::State validate(QString &texte, int &position) const override;
    // Nothing typed is changed into another text (QSpinBox would drop a
    // "," as a group separator, making 25 of "2,5").
    void fixup(QString &texte) const override;
    TPlageSaisie Plage() const;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    TSourcePlage m_plage;
};

// Shows the note beside a field (one note per window, replaced by the next).
void MontreNoteSaisie(QWidget *champ, const QString &message);
// The same for the field named `nomChamp` under `racine`, which gets the
// focus: what an engine's check of the fields answers (nothing when no such
// field is there).
void MontreNoteChamp(QWidget *racine, const QString &nomChamp, const QString &message);

// The first bound field under `racine`, shown and editable, whose text is not
// a value of its range: its message, the field marked, given the focus and
// its note shown. Empty when every such field holds a value.
QString PremiereSaisieNonValide(QWidget *racine);

// Whether `champ` holds a value it may hand on: true for a bound field whose
// text is a value of its range and for any other widget.
bool SaisieAcceptee(const QWidget *champ);
