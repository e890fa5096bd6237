#pragma once
// The conduit characteristics dialog "Caractéristique de la colonne
// d Extraction": created at start-up and never shown. It holds the fixed
// wall thickness and sleeve depth of the scenario calculation and the fan
// accessory lists ("L_" followed by an accessory code) whose items the
// column page copies; their values come from the engine (CaracCol.h).
#include <QDialog>

class QComboBox;

class Tfrm_carac_col : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_carac_col(QWidget *parent = nullptr);

    // The accessory list "L_" + code (found without letter case); nullptr
    // for an unknown code.
    QComboBox *ListeAccessoire(const QString &codeAccessoire) const;
};

// The run's dialog, made over the main window on its first use.
Tfrm_carac_col *frm_carac_col();
