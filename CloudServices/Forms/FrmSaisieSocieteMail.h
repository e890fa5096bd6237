#pragma once
// The form "Saisie des informations manquantes": asks for a company name and
// an e-mail address when either is missing. The caller sets FSociete and
// FMail, shows it modally and, on OK, reads them back; only the missing
// ones can be typed, and "Valider" needs both.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSaisieSocieteMail : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSaisieSocieteMail(QWidget *parent = nullptr);
    ~TfrmSaisieSocieteMail() override;

    QString FSociete;
    QString FMail;

    void FormShow();
    // After each key in either box: both filled enable "Valider" and copy
    // the texts into the fields; otherwise "Valider" is disabled and the
    // fields keep the last pair.
    void edSocieteKeyUp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_lbSociete = nullptr, *m_lbMail = nullptr;
    QLineEdit *m_edSociete = nullptr, *m_edMail = nullptr;
    QPushButton *m_btValider = nullptr;
};

// The form of the run (nullptr outside its life).
TfrmSaisieSocieteMail *frmSaisieSocieteMail();
