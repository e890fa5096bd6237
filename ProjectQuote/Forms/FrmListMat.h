#pragma once
// The material list window "frm_list_mat": the quote line table as a grid of
// four columns (row number, designation, article code or the markers "COMM"
// and "OPTION", quantity) that can be printed. The column page shows it with
// its conduit's list; the quote's file branch fills it without showing it
// and reads its lines back. Above the grid, what the list could not quote
// (unknown codes, options without value, a list cut at the table's end).
#include "PressureDrop/Engine/ListeMateriel.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
struct TResultatListeMateriel;

namespace Platform {
class Grille;
}

class Tfrm_list_mat : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_list_mat(QWidget *parent = nullptr);

    // Rows 1 to derniereLigne of the table whose designation is not empty,
    // each at the grid row of its number. The rows beyond stay as they were.
    void Remplit(const TTableLignesMateriel &table, int derniereLigne = TTableLignesMateriel::NombreLignes);
    // What the generator could not quote, shown above the grid (hidden for a
    // complete list).
    void AfficheAnomalies(const TResultatListeMateriel &resultat);

    Platform::Grille *adv1() const { return m_grille; }

    // Empties the data cells (the header and the number of rows stay).
    void FormClose();
    // Prints the grid: print dialog, then the grid's pages.
    void Button1Click();

protected:
    // Closing by any way (frame, Escape, a program) empties the grid.
    void done(int resultat) override;

private:
    Platform::Grille *m_grille = nullptr;
    QPlainTextEdit *m_anomalies = nullptr;
    QPushButton *m_imprimer = nullptr;
};

// The run's window, made over the main window on its first use.
Tfrm_list_mat *frm_list_mat();
