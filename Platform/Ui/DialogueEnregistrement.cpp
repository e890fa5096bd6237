#include "Platform/Ui/DialogueEnregistrement.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace Platform {

namespace {

// The width the dialog opens at where the screen has the room: the list's
// size, type and date columns beside a name of some length.
constexpr int kLargeur = 800;

// The columns of a file dialog's list (those of QFileSystemModel).
enum Colonne { kNom = 0, kTaille = 1, kType = 2, kDate = 3 };

// The list of a file dialog with its sizes and dates in the program's locale:
// Qt writes them in the system's, whatever the program chose.
class TListeFichiers : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && fichiers && index.isValid()) {
            const QModelIndex source = mapToSource(index);
            const QLocale locale;
            // A folder has no size: its empty text is kept.
            if (index.column() == kTaille && !fichiers->isDir(source))
                return locale.formattedDataSize(fichiers->size(source));
            if (index.column() == kDate)
                return locale.toString(fichiers->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void prepareListeFichiers(QFileDialog &dialogue)
{
    if (!dialogue.testOption(QFileDialog::DontUseNativeDialog))
        return;
    // Qt's dialog opens narrower, its names cut; the frame keeps a tenth of
    // the screen's width.
    const QSize conseillee = dialogue.sizeHint();
    if (const QScreen *ecran = dialogue.screen())
        dialogue.resize(
            std::max(conseillee.width(), std::min(kLargeur, ecran->availableGeometry().width() * 9 / 10)),
            conseillee.height());
    dialogue.setProxyModel(new TListeFichiers(&dialogue));
    if (auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *entete = vue->header();
        entete->setStretchLastSection(false);
        entete->setSectionResizeMode(kNom, QHeaderView::Stretch);
        for (const int colonne : {kTaille, kType, kDate})
            entete->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
    }
}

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
    prepareListeFichiers(*this);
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
