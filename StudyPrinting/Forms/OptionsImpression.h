#pragma once
// The print options dialog: before a conduit table, simple or complete print;
// before a detailed per-floor sheet, whether the grille's free area is
// printed. It only records the answer in the run's print options
// (OptionsImpression()); the command that showed it tests how it was closed
// and prints. Created once at start-up, so its controls keep their state from
// one showing to the next.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmOptionsImpression : public QDialog {
public:
    explicit TfrmOptionsImpression(QWidget *parent = nullptr);
    ~TfrmOptionsImpression() override;

    // Conduit-table print: the two radio buttons, no check box.
    void impressionConduits();
    // Detailed sheet: the check box alone, ticked as ImprimerPassageLibreGrille.
    void impressionTolmuz();

    // Handlers (also reached by the controls).
    void rbOptionSimpleClick();
    void rbOptionAvanceClick();
    void btAnnulerClick();

    QCheckBox *checkPLGrille() const { return m_checkPLGrille; }

protected:
    void showEvent(QShowEvent *event) override;
    // Escape is the cancel button; closing by the frame only ends the dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_label1 = nullptr;
    QRadioButton *m_rbOptionSimple = nullptr;
    QRadioButton *m_rbOptionAvancee = nullptr;
    QCheckBox *m_checkPLGrille = nullptr;
    QPushButton *m_btValider = nullptr;
    QPushButton *m_btAnnuler = nullptr;
};

// The program's instance; null before its creation.
TfrmOptionsImpression *frmOptionsImpression();

// The column page's conduit print asks through the program's instance: the
// kind of print chosen (simple or complete), 0 when cancelled or when the
// dialog does not exist. The run's kind of table goes back to "none" as soon
// as it is answered.
int DemandeOptionsImpressionConduit();
