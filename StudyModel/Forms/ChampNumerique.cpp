#include "StudyModel/Forms/ChampNumerique.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

const char *const kProprieteLien = "tmxChampNumerique";
const QString kNomNote = QStringLiteral("noteSaisie");
constexpr int kDureeNoteMs = 8000;

// The note under a field: a plain child of the field's window, so it is
// neither a window of its own nor lost to the next mouse click.
class TNoteSaisie : public QLabel {
public:
    explicit TNoteSaisie(QWidget *fenetre) : QLabel(fenetre)
    {
        setObjectName(kNomNote);
        setWordWrap(true);
        setStyleSheet(QStringLiteral("QLabel#noteSaisie { background: #fff4ce; color: #3d2f00; border: 1px solid "
                                     "#c9a400; border-radius: 3px; padding: 4px 6px; }"));
        m_minuterie.setSingleShot(true);
        QObject::connect(&m_minuterie, &QTimer::timeout, this, &QWidget::hide);
    }
    void Montre(QWidget *champ, const QString &message)
    {
        m_champ = champ;
        setText(message);
        // As wide as the message needs, up to a reading width; then as high.
        const int marges = 2 * 8;
        setFixedWidth(std::clamp(fontMetrics().horizontalAdvance(message) + marges, 160, 420));
        setFixedHeight(heightForWidth(width()));
        QWidget *fenetre = parentWidget();
        QPoint p = champ->mapTo(fenetre, QPoint(0, champ->height() + 2));
        p.setX(std::clamp(p.x(), 0, std::max(0, fenetre->width() - width())));
        if (p.y() + height() > fenetre->height())
            p.setY(std::max(0, champ->mapTo(fenetre, QPoint(0, 0)).y() - height() - 2));
        move(p);
        raise();
        show();
        m_minuterie.start(kDureeNoteMs);
    }
    QPointer<QWidget> m_champ;

private:
    QTimer m_minuterie;
};

TNoteSaisie *Note(QWidget *champ, bool creer)
{
    QWidget *fenetre = champ->window();
    // Only the note carries that name (TNoteSaisie has no meta-object of its own).
    auto *note = static_cast<TNoteSaisie *>(fenetre->findChild<QLabel *>(kNomNote, Qt::FindDirectChildrenOnly));
    if (!note && creer)
        note = new TNoteSaisie(fenetre);
    return note;
}

void CacheNote(QWidget *champ)
{
    if (TNoteSaisie *note = Note(champ, false); note && note->m_champ == champ)
        note->hide();
}

class TValidateurPlage : public QValidator {
public:
    TValidateurPlage(TSourcePlage plage, QObject *parent) : QValidator(parent), m_plage(std::move(plage)) {}
    State validate(QString &texte, int &) const override
    {
        const TAvisSaisie a = AvisFrappe(m_plage(), texte);
        if (a.Etat == TEtatSaisie::Refusee) {
            m_refus = texte;
            m_message = a.Message;
            return Invalid;
        }
        return a.Etat == TEtatSaisie::Acceptee ? Acceptable : Intermediate;
    }
    TSourcePlage m_plage;
    mutable QString m_refus, m_message;
};

// What the field does beside its validator: the note when the field is left
// or Enter is pressed on a text that is not a value, and when its text is
// accepted again the note goes.
class TLienChamp : public QObject {
public:
    TLienChamp(QLineEdit *champ, TValidateurPlage *validateur) : QObject(champ), m_champ(champ), m_validateur(validateur)
    {
        setObjectName(QStringLiteral("lienChampNumerique"));
    }
    TAvisSaisie Avis() const { return AvisSaisie(m_validateur->m_plage(), m_champ->text()); }
    bool modifie = false;   // typed by the user since the program last set it

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            // Not while its window closes.
            if (modifie && !m_champ->isReadOnly() && m_champ->isVisible())
                if (const TAvisSaisie a = Avis(); a.Etat != TEtatSaisie::Acceptee)
                    MontreNoteSaisie(m_champ, a.Message);
            break;
        case QEvent::KeyPress: {
            const int touche = static_cast<QKeyEvent *>(event)->key();
            if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && !m_champ->isReadOnly())
                if (const TAvisSaisie a = Avis(); a.Etat != TEtatSaisie::Acceptee)
                    MontreNoteSaisie(m_champ, a.Message);
            break;
        }
        case QEvent::Hide: CacheNote(m_champ); break;
        default: break;
        }
        return QObject::eventFilter(objet, event);
    }

private:
    QLineEdit *m_champ;
    TValidateurPlage *m_validateur;
};

} // namespace

void MontreNoteSaisie(QWidget *champ, const QString &message)
{
    if (!champ || message.isEmpty())
        return;
    Note(champ, true)->Montre(champ, message);
}

void MontreNoteChamp(QWidget *racine, const QString &nomChamp, const QString &message)
{
    if (!racine || nomChamp.isEmpty())
        return;
    QWidget *champ = racine->findChild<QWidget *>(nomChamp);
    if (!champ)
        return;
    champ->setFocus();
    MontreNoteSaisie(champ, message);
}

void LieChampNumerique(QLineEdit *champ, TSourcePlage plage, std::function<void(const QString &)> accepte,
                       std::function<void(const QString &)> incomplet)
{
    auto *validateur = new TValidateurPlage(plage, champ);
    champ->setValidator(validateur);
    champ->setProperty(kProprieteLien, true);
    auto *lien = new TLienChamp(champ, validateur);
    champ->installEventFilter(lien);
    QObject::connect(champ, &QLineEdit::inputRejected, lien, [champ, validateur] {
        // Once the field has put back its text: a text the program set stays
        // as it was set and says nothing.
        QTimer::singleShot(0, champ, [champ, validateur] {
            if (champ->text() != validateur->m_refus)
                MontreNoteSaisie(champ, validateur->m_message);
        });
    });
    QObject::connect(champ, &QLineEdit::textEdited, lien, [champ, lien, plage, accepte, incomplet](const QString &texte) {
        lien->modifie = true;
        if (AvisFrappe(plage(), texte).Etat != TEtatSaisie::Acceptee) {
            if (incomplet)
                incomplet(texte);
            return;
        }
        CacheNote(champ);
        if (accepte)
            accepte(texte);
    });
}

TSpinNumerique::TSpinNumerique(TSourcePlage plage, QWidget *parent) : QSpinBox(parent), m_plage(std::move(plage))
{
    setProperty(kProprieteLien, true);
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (lineEdit()->text() != m_refus)
                MontreNoteSaisie(this, m_message);
        });
    });
}

TPlageSaisie TSpinNumerique::Plage() const
{
    TPlageSaisie p = m_plage ? m_plage() : TPlageSaisie{};
    p.Minimum = minimum();
    p.Maximum = maximum();
    p.Decimales = 0;
    return p;
}

QValidator::State TSpinNumerique::validate(QString &texte, int &) const
{
    const TAvisSaisie a = AvisFrappe(Plage(), texte);
    if (a.Etat == TEtatSaisie::Refusee) {
        m_refus = texte;
        m_message = a.Message;
        return QValidator::Invalid;
    }
    return a.Etat == TEtatSaisie::Acceptee ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinNumerique::focusOutEvent(QFocusEvent *event)
{
    if (!isReadOnly() && isVisible() && AvisSaisie(Plage(), cleanText()).Etat != TEtatSaisie::Acceptee)
        MontreNoteSaisie(this, MessageSaisieNonPrise(Plage(), cleanText(), QString::number(value())));
    QSpinBox::focusOutEvent(event);
}

void TSpinNumerique::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly()
        && AvisSaisie(Plage(), cleanText()).Etat != TEtatSaisie::Acceptee)
        MontreNoteSaisie(this, MessageSaisieNonPrise(Plage(), cleanText(), QString::number(value())));
    QSpinBox::keyPressEvent(event);
}

QString PremiereSaisieNonValide(QWidget *racine)
{
    if (!racine)
        return QString();
    for (QLineEdit *champ : racine->findChildren<QLineEdit *>()) {
        if (!champ->property(kProprieteLien).toBool() || !champ->isVisible() || !champ->isEnabled()
            || champ->isReadOnly())
            continue;
        // TLienChamp has no meta-object of its own: found by its name.
        const auto *objet = champ->findChild<QObject *>(QStringLiteral("lienChampNumerique"), Qt::FindDirectChildrenOnly);
        if (!objet)
            continue;
        const auto *lien = static_cast<const TLienChamp *>(objet);
        const TAvisSaisie a = lien->Avis();
        if (a.Etat == TEtatSaisie::Acceptee)
            continue;
        champ->setFocus();
        MontreNoteSaisie(champ, a.Message);
        return a.Message;
    }
    return QString();
}
