#pragma once
// The file dialog of every "save as" command. It judges the name that will
// really be written: a name typed without the file type's suffix gets it
// (« x » becomes « x.pdf »), and so does a name with another one (« x.txt »
// becomes « x.txt.pdf »), before the dialog looks whether that file exists
// and asks before replacing it. Adding the suffix after the dialog has
// returned would replace an existing « x.pdf » unasked. The dialog is Qt's
// own: a desktop's native dialog asks about the name as typed.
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

// The dialog above shown once.
QString demanderFichierAEnregistrer(QWidget *parent, const QString &titre, const QString &propose,
                                    const QString &filtre, const QString &suffixe);

} // namespace Platform
