#pragma once
// The quote options dialog "Création du devis": how the material list is
// grouped for a quote (one article per line, or identical articles grouped)
// and the folder where quote files are saved. Created at start-up and never
// shown by a command, so its result stays 0; the quote command reads its
// folder, option and result.
#include <QDialog>
#include <QString>

#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmCreationDevis : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCreationDevis(QWidget *parent = nullptr);
    ~TfrmCreationDevis() override;

    // The chosen folder with one trailing separator.
    QString FRepertoire() const { return m_repertoire; }
    // 0 one article per line, 1 articles grouped by family.
    uint8_t FOption() const { return m_option; }
    // The folder box's text when the dialog was last shown.
    QString FAncienRepertoire() const { return m_ancienRepertoire; }

    // The folder box's text, as browsing or a program sets it.
    QString Repertoire() const;
    void DefinitRepertoire(const QString &dossier);

    void edRepertoireChange(const QString &texte);
    void rbOption1Click(QRadioButton *bouton);
    void btAnnulerClick();
    // The browse button: a folder chooser opened on the current folder.
    void ParcourirClick();

protected:
    void showEvent(QShowEvent *event) override;
    // Escape is "Annuler".
    void reject() override { btAnnulerClick(); }

private:
    QLineEdit *m_dossier = nullptr;
    QString m_repertoire;
    uint8_t m_option = 0;
    QString m_ancienRepertoire;
};

// The run's dialog (nullptr before it is created).
TfrmCreationDevis *frmCreationDevis();
