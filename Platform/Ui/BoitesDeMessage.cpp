#include "Platform/Ui/BoitesDeMessage.h"

#include "Platform/Core/Messages.h"
#include "Platform/Ui/PlacementFenetre.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

// A message box that fits the screen's work area. Qt wraps a long text to a
// width the screen allows, but lets the box grow as tall as its text: a
// text taller than the screen would push the buttons below it. Such a text
// scrolls inside the box instead, the buttons under it, always in reach.
class TBoiteDeMessage : public QMessageBox {
public:
    explicit TBoiteDeMessage(QWidget *parent) : QMessageBox(parent) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box to its text, then places it
        if (!event->spontaneous() && ajusteALaPlace()) {
            // Laid out now, before the window is mapped: a new size once the
            // window manager has framed it would move it by its title bar.
            layout()->activate();
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
            if (!testAttribute(Qt::WA_Moved))
                adjustPosition(parentWidget());
        }
        // Showing or hiding the details sizes the box to its text again.
        if (auto *boutons = findChild<QDialogButtonBox *>(); boutons && !m_suitDetails) {
            m_suitDetails = true;
            connect(boutons, &QDialogButtonBox::clicked, this, [this] { ajusteALaPlace(); });
        }
    }

    bool event(QEvent *event) override
    {
        // Qt sizes the box to its text again on every new layout, and on a
        // new font or style. Once the box has the size the screen allows, a
        // new layout only places its parts.
        if (event->type() == QEvent::LayoutRequest && m_tailleImposee)
            return QDialog::event(event);
        const bool traite = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            if (isVisible())
                ajusteALaPlace();
            break;
        default:
            break;
        }
        return traite;
    }

private:
    // Brings the box within the room its screen leaves it: narrower where
    // the text can wrap, and with the text scrolling where it is still too
    // tall. True when the size changed.
    bool ajusteALaPlace()
    {
        auto *texte = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        auto *grille = qobject_cast<QGridLayout *>(layout());
        if (texte == nullptr || grille == nullptr)
            return false;
        const QSize place = placeDansEcran(*this);
        if (!m_tailleImposee) {
            if (width() <= place.width() && height() <= place.height())
                return false;
            m_tailleImposee = true;
            m_largeur = std::min(width(), place.width());
            m_retourALaLigne = texte->wordWrap();
        }
        // Qt measures the text anew whenever it sizes the box (the details
        // shown or hidden): the wrapping chosen the first time is kept.
        texte->setWordWrap(m_retourALaLigne);
        QSize taille(m_largeur, place.height());
        if (m_defilement == nullptr) {
            grille->activate();
            const int hauteur = grille->hasHeightForWidth() ? grille->totalHeightForWidth(m_largeur)
                                                            : grille->totalMinimumSize().height();
            if (hauteur <= place.height()) {
                taille.setHeight(hauteur);
            } else {
                metTexteDansDefilement(*texte, *grille, place.width());
                taille.setWidth(m_largeur);
            }
        }
        if (size() == taille && minimumSize() == taille && maximumSize() == taille)
            return false;
        setFixedSize(taille);
        return true;
    }

    // The text moves into a scroll area of its own, in its place above the
    // buttons.
    void metTexteDansDefilement(QLabel &texte, QGridLayout &grille, int largeurMax)
    {
        m_defilement = new QScrollArea(this);
        m_defilement->setObjectName(QStringLiteral("defilementTexte"));
        m_defilement->setFrameShape(QFrame::NoFrame);
        m_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_defilement->setWidgetResizable(true);
        delete grille.replaceWidget(&texte, m_defilement);
        m_defilement->setWidget(&texte);
        // The text keeps its width beside the scroll bar, a little apart from
        // it; where the screen leaves no room for both, it wraps to what is
        // left.
        const int ecart = fontMetrics().averageCharWidth();
        texte.setContentsMargins(0, 0, ecart, 0);
        const int voulue = m_largeur + ecart + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_defilement);
        m_largeur = std::min(voulue, largeurMax);
        m_retourALaLigne = m_retourALaLigne || m_largeur < voulue;
        texte.setWordWrap(m_retourALaLigne);
    }

    QScrollArea *m_defilement = nullptr;
    bool m_tailleImposee = false;
    int m_largeur = 0;
    bool m_retourALaLigne = true;
    bool m_suitDetails = false;
};

} // namespace

Answer afficherBoiteDeMessage(MessageKind kind, const QString &title, const QString &text)
{
    TBoiteDeMessage boite(QApplication::activeWindow());
    boite.setWindowTitle(title);
    boite.setText(text);
    const QString details = detailsDuMessage();
    if (!details.isEmpty())
        boite.setDetailedText(details);
    struct Bouton {
        QMessageBox::StandardButton standard;
        const char *texte;
        Answer reponse;
    };
    static const Bouton kOk{QMessageBox::Ok, "OK", Answer::Ok};
    static const Bouton kOui{QMessageBox::Yes, "Oui", Answer::Yes};
    static const Bouton kNon{QMessageBox::No, "Non", Answer::No};
    static const Bouton kAnnuler{QMessageBox::Cancel, "Annuler", Answer::Cancel};
    std::vector<Bouton> boutons = {kOk};
    Answer siFermee = Answer::Ok;
    switch (kind) {
    case MessageKind::Error:
        boite.setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Warning:
        boite.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Information:
        boite.setIcon(QMessageBox::Information);
        break;
    case MessageKind::Question:
        boite.setIcon(QMessageBox::Question);
        boutons = {kOui, kNon, kAnnuler};
        siFermee = Answer::Cancel;
        break;
    case MessageKind::QuestionOuiNon:
        boite.setIcon(QMessageBox::Question);
        boutons = {kOui, kNon};
        siFermee = Answer::No;
        break;
    }
    for (const Bouton &b : boutons) {
        boite.addButton(b.standard);
        boite.button(b.standard)->setText(QString::fromUtf8(b.texte));
    }
    boite.setDefaultButton(boutons.front().standard);
    const int choisi = boite.exec();
    for (const Bouton &b : boutons)
        if (choisi == b.standard)
            return b.reponse;
    return siFermee;
}

void installerBoitesDeMessage() { setMessageHandler(&afficherBoiteDeMessage); }

} // namespace Platform
