#pragma once
// The flows warning "Attention !": shown by the column page when some of the
// real flows it computed with the chosen fan are beyond what the fan
// supports. Made once, on first use, and kept for the rest of the run.
#include <QDialog>

class TfrmPBTourelle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPBTourelle(QWidget *parent = nullptr);
    ~TfrmPBTourelle() override;

    // "OK" is also the cancel button: Escape closes with the OK result.
    void reject() override;
};

// The run's dialog, made over the main window on the first call (nullptr
// while there is no main window and no dialog).
TfrmPBTourelle *frmPBTourelle();

// Start-up step at the warning's place in the creation order: with a study
// file named on the command line, the start page's project command runs as
// if its tile had been clicked, so the project page opens the study before
// the main window is first shown. Nothing without a file, or while no
// project page is registered.
void OuvreEtudeDeLaLigneDeCommande();
