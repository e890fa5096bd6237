#pragma once
// The fire-scenario window of the column page: one tab per scenario, the
// element list of the scenario of the selected tab, the summary of every
// scenario and the box of the most unfavourable one. The summary and the
// duty point live in the engine (ResumeScenarios); the element list of a
// scenario is computed by the column page, which registers how.
#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QTabBar;
class QTableView;
class QTableWidget;

class Tfrm_scenario : public QDialog {
    Q_OBJECT
public:
    // Element rows of scenario n (the eight cells of each row), as the
    // column page computes them.
    using ChargeurScenario = std::function<QList<QStringList>(int numero)>;

    explicit Tfrm_scenario(QWidget *parent = nullptr);
    ~Tfrm_scenario() override;

    void DefinitChargeur(ChargeurScenario chargeur) { m_chargeur = std::move(chargeur); }

    // The tabs and the box brought up to the summary.
    void Actualise();
    // The tab selected: its scenario's elements loaded into the grid.
    void TabControl1Change(int index);
    // Leaving the column page: every tab but the first removed, the element
    // grid emptied to its header row.
    void Calcul_Form_Close();
    void init_advstringgrid1();

    QTabBar *Onglets() const { return m_onglets; }
    QTableWidget *GrilleComposants() const { return m_grille; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void imprimeRecap();
    // Grows the window, within the screen's room, until the element grid
    // shows every row of its scenario; centred on the window it belongs to.
    void agranditPourLesLignes();

    QTabBar *m_onglets = nullptr;          // TabControl1
    QTableWidget *m_grille = nullptr;      // AdvStringGrid1
    QTableView *m_recap = nullptr;         // adv_recap_pdc_deb
    QLabel *m_lbScenario = nullptr;        // lb_scenar_defavorise
    QLabel *m_lbPdc = nullptr;             // Label15
    QLabel *m_lbDebit = nullptr;           // Label16
    ChargeurScenario m_chargeur;
};

// The run's scenario form, made over the main window on its first use.
Tfrm_scenario *frm_scenario();
// The same form only when it has been made (nullptr otherwise).
Tfrm_scenario *frm_scenarioExistant();
