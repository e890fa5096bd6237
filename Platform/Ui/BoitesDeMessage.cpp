#include "Platform/Ui/BoitesDeMessage.h"

#include "Platform/Core/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace Platform {

Answer afficherBoiteDeMessage(MessageKind kind, const QString &title, const QString &text)
{
    QMessageBox boite(QApplication::activeWindow());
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
