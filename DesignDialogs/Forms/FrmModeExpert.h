#pragma once
// The expert parameters "Mode Expert": leak rate of a closed shutter, shutter
// thickness and maximum selection velocity, shown from the engine's
// TParametresExpert and stored back by "Valider" once all three are usable.
// Created once at start-up; the project page opens it.
#include <QDialog>

class QLineEdit;
class TParametresExpert;

class TFrmModeExpert : public QDialog {
    Q_OBJECT
public:
    explicit TFrmModeExpert(TParametresExpert &parametres, QWidget *parent = nullptr);

    int Execute() { return exec(); }
    void btValider2Click();

    // Closed other than by "Valider" ("Abandon", Escape, the window's
    // close): the typed values the settings keep (TParametresExpert::Abandonne).
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TParametresExpert &m_parametres;
    QLineEdit *ed_taux_fuite = nullptr, *Edit3 = nullptr, *edVitesseMaxi = nullptr;
};

// The run's dialog (nullptr before it is created).
TFrmModeExpert *FrmModeExpert();
