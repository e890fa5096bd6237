#include "Platform/Ui/DialogueEnregistrement.h"

#include <QFileInfo>
#include <QLineEdit>

namespace Platform {

DialogueEnregistrement::DialogueEnregistrement(QWidget *parent, const QString &titre, const QString &propose,
                                               const QString &filtre, const QString &suffixe)
    : QFileDialog(parent, titre, QString(), filtre), m_suffixe(suffixe)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Asks before replacing a file (the dialog's default, kept explicit).
    setOption(QFileDialog::DontConfirmOverwrite, false);
    setDefaultSuffix(suffixe);
    const QFileInfo info(propose);
    if (info.isDir()) {
        setDirectory(info.absoluteFilePath());
    } else {
        setDirectory(info.absolutePath());
        selectFile(info.fileName());
    }
}

QString DialogueEnregistrement::demande()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return QString();
    return selectedFiles().constFirst();
}

void DialogueEnregistrement::accept()
{
    // The default suffix already ends a name typed without any; a name with
    // another suffix gets it here, in the name field the dialog reads (its
    // selectFile leaves a field being typed in alone), so that the dialog
    // judges the final name.
    const QStringList choisis = selectedFiles();
    auto *nom = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!m_suffixe.isEmpty() && choisis.size() == 1 && nom) {
        const QString &fichier = choisis.constFirst();
        if (!QFileInfo(fichier).isDir() && !fichier.endsWith(QLatin1Char('.') + m_suffixe, Qt::CaseInsensitive))
            nom->setText(fichier + QLatin1Char('.') + m_suffixe);
    }
    QFileDialog::accept();
}

QString demanderFichierAEnregistrer(QWidget *parent, const QString &titre, const QString &propose,
                                    const QString &filtre, const QString &suffixe)
{
    DialogueEnregistrement dialogue(parent, titre, propose, filtre, suffixe);
    return dialogue.demande();
}

} // namespace Platform
