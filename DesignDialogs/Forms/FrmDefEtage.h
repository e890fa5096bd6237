#pragma once
// The floor definition dialog "Définition de l'étage": denomination, duct
// sizes and ceiling height at the floor, offset and its network, and the
// shutter's mark, which follows the denomination. It shows and edits the
// engine's TDefinitionEtage, which the column page fills before and reads
// after; created once at start-up.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDefinitionEtage;

class Tfrm_def_etage : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_def_etage(TDefinitionEtage &donnees, QWidget *parent = nullptr);

    // Shows the dialog modally on the engine's data: 1 validated (the data
    // then hold what was typed), 2 cancelled.
    int Execute();

    void bt_et_okClick();
    void btDefinirComposantsClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LitChamps();

    TDefinitionEtage &m_donnees;
    QLineEdit *edDenomination = nullptr, *ed_larg = nullptr, *ed_prof = nullptr, *ed_haut = nullptr;
    QLineEdit *edRepereVolet = nullptr;
    QLabel *lbRepereVolet = nullptr;
    QCheckBox *cbDevoiement = nullptr;
    QPushButton *btDefinirComposants = nullptr;
};

// The run's dialog (nullptr before it is created).
Tfrm_def_etage *frm_def_etage();
