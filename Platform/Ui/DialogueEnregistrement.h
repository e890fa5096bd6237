#pragma once
// The file dialog of every "save as" command. It judges the name that will
// really be written: a name typed without the file type's suffix gets it
// (« x » becomes « x.pdf »), and so does a name with another one (« x.txt »
// becomes « x.txt.pdf »), before the dialog looks whether that file exists
// and asks before replacing it. Adding the suffix after the dialog has
// returned would replace an existing « x.pdf » unasked. The dialog is Qt's
// own: a desktop's native dialog asks about the name as typed.
//
// Qt's own file dialogs write the sizes and dates of their list in the
// system's language (« 15 Dec »), and give the size, type and date columns
// fixed widths that cut them: prepareListeFichiers puts both right.
#include <QFileDialog>
#include <QString>

class QWidget;

namespace Platform {

class DialogueEnregistrement : public QFileDialog {
public:
    // propose: the file proposed (a full path, or a folder); filtre: the
    // file types offered (« Documents PDF (*.pdf) »); suffixe: the suffix of
    // the files written, without its dot (« pdf »), empty for any.
    DialogueEnregistrement(QWidget *parent, const QString &titre, const QString &propose, const QString &filtre,
                           const QString &suffixe);

    // Shows the dialog; the file chosen, empty when cancelled.
    QString demande();

protected:
    void accept() override;

private:
    QString m_suffixe;
};

// The list of Qt's own file dialog (DontUseNativeDialog set; nothing for a
// desktop's native one) in the program's language whatever the system's:
// each file's size and date written in the program's locale. The size,
// type and date columns are as wide as their texts, the name takes the rest
// of the list, and the dialog opens wide enough for a name of some length
// where the screen has the room.
void prepareListeFichiers(QFileDialog &dialogue);

// The dialog above shown once.
QString demanderFichierAEnregistrer(QWidget *parent, const QString &titre, const QString &propose,
                                    const QString &filtre, const QString &suffixe);

} // namespace Platform
