#pragma once
// The proxy settings dialog "Paramètres de connexion": a manual HTTP proxy
// (address, port, user name, password) for the update road. Each showing
// fills the controls from the update preferences; the update form applies
// the confirmed values (TfrmXMLMaj::AfficherOptionsInternet). The password
// is masked and never leaves the dialog but into the preferences in memory.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmProxy : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProxy(QWidget *parent = nullptr);
    ~TfrmProxy() override;

    // Fills the controls from the preferences of the run (each showing).
    void FormActivate();
    // The four fields and their labels follow the check box.
    void cbProxyClick();
    // Proxy off, fields emptied, port "0"; nothing applied before OK.
    void btReinitClick();

    bool proxyCoche() const;
    QString adresse() const;
    QString port() const;
    QString nom() const;
    QString motDePasse() const;

    // OK: with the proxy ticked, a host name or address and a port of 1 to
    // 65535 are required; a missing or wrong one is said, the dialog stays.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_cbProxy = nullptr;
    QLabel *m_label1 = nullptr, *m_label2 = nullptr, *m_lbAdresse = nullptr, *m_lbPort = nullptr;
    QLineEdit *m_edNom = nullptr, *m_edMdp = nullptr, *m_edAdresse = nullptr, *m_edPort = nullptr;
};

// The run's dialog, made over the main window on its first use.
TfrmProxy *frmProxy();
