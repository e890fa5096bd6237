/*
 * Answers the project page's requests to the user with Qt dialogs and the platform's message
 * boxes, all placed over the window given at construction. Each question and message text passes
 * through PourAffichage first. Each file or text request returns an empty or absent value when the
 * user cancels.
 */
#include "ProjectQuote/Forms/DemandeurFenetres.h"

#include "Platform/Ui/DialogueEnregistrement.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

namespace {

// The messages separate their lines by a line feed and a carriage return,
// which a message box would show as two line breaks.
QString PourAffichage(const QString &texte)
{
    QString t = texte;
    // Only the two-character pair is replaced; a lone line feed or carriage return stays as it is.
    return t.replace(QLatin1String("\n\r"), QLatin1String("\n"));
}

QString Ouvre(QFileDialog &dialogue)
{
    // An empty string stands for a cancelled dialog or an empty selection; otherwise the first
    // selected file is returned, which in ExistingFile mode is the only one.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
}

} // namespace

Platform::Answer TDemandeurFenetres::Question(const QString &texte)
{
    return Platform::poserQuestion(QStringLiteral("Confirmation"), PourAffichage(texte));
}

Platform::Answer TDemandeurFenetres::QuestionOuiNon(const QString &texte)
{
    return Platform::poserQuestionOuiNon(QStringLiteral("Information"), PourAffichage(texte));
}

void TDemandeurFenetres::Message(Platform::MessageKind genre, const QString &message)
{
    const QString texte = PourAffichage(message);
    switch (genre) {
    case Platform::MessageKind::Error:
        Platform::afficherErreur(texte);
        break;
    case Platform::MessageKind::Warning:
        Platform::afficherAvertissement(texte);
        break;
    // Any kind other than Error and Warning is shown as information.
    default:
        Platform::afficherInformation(texte);
        break;
    }
}

QString TDemandeurFenetres::FichierAOuvrir(const QString &dossier)
{
    QFileDialog dialogue(m_parent, QStringLiteral("chargement etude de desenfumage"), dossier,
                         QStringLiteral("Etudes Tromalyxe (*.etx *.xml)"));
    dialogue.setObjectName(QStringLiteral("DialogOuvre"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted.
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setDefaultSuffix(QStringLiteral("etx"));
    // Qt's own dialog, as the save dialog: its list in French.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    Platform::prepareListeFichiers(dialogue);
    return Ouvre(dialogue);
}

QString TDemandeurFenetres::FichierAEnregistrer(const QString &dossier, const QString &nom)
{
    // Asks before replacing the file it names, « .etx » included.
    Platform::DialogueEnregistrement dialogue(m_parent, QStringLiteral("Enregistrement etude de desenfumage"),
                                              QDir(dossier).filePath(nom), QStringLiteral("Etudes Tromalyxe (*.etx)"),
                                              QStringLiteral("etx"));
    dialogue.setObjectName(QStringLiteral("DialogSauve"));
    return dialogue.demande();
}

std::optional<QString> TDemandeurFenetres::Saisie(const QString &titre, const QString &invite, const QString &defaut)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(m_parent, titre, invite, QLineEdit::Normal, defaut, &ok);
    // Cancel gives nullopt, so the caller can tell it apart from empty text that was accepted.
    if (!ok)
        return std::nullopt;
    return texte;
}
