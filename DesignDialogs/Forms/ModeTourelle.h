#pragma once
// The fan mode "Mode Ventilateur": the stand-alone search of the fan table
// for a maximum flow and pressure drops, by family, with the chart of the
// selected fan, which "Imprimer la sélection" exports through the curve copy
// dialog. The form works on a selection of its own: the column page's
// selection of the fan table is never touched.
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TEtage;

class TfrmModeTourelle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmModeTourelle(QWidget *parent = nullptr);
    ~TfrmModeTourelle() override;

    // The fan table searched (the program's one by default).
    void setTable(const TTableVentilateurs *table) { m_table = table; }
    const TVentilateursSelectionnes &Selection() const { return *m_selection; }

    int nb_tourelle_ok = -1;   // fans kept by the last search
    int Lig_adv_tourelle = 1;  // selected grid row, from 1
    TEtage *Tourelle() const { return m_tourelle.get(); }

    void FormShow();
    void AfficherPdcTotale();
    void AdvGlowButton1Click(); // "Lancer la recherche", Enter in a field
    void LectureSaisiesTourelle();
    void AfficherVentilateurs();
    void Adv_tourelleClick();
    void rbExtractionClick();
    void rbSoufflageClick();
    void cbCaissonClick();
    void cbRefoulementClick();
    void cbCaissonSoufflageChange();
    void cb2VitessesClick();
    void AdvGlowButton3Click(); // "Imprimer la sélection"
    void ViderResultats();
    // Draws the selected row's chart into a rectangle of a painter.
    void DessineCourbe(QPainter &peintre, const QRect &zone) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int resultat) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void fermeture();
    // The search; asked by the user (the button, Enter), a field that holds
    // no value is said under it; run again by another choice, it is not.
    void Rechercher(bool demandee);
    QLineEdit *champ(const char *nom);

    const TTableVentilateurs *m_table;
    std::unique_ptr<TVentilateursSelectionnes> m_selection;
    std::unique_ptr<TEtage> m_tourelle;
    int m_graphe = 0;
    QLineEdit *ed_deb_tourelle = nullptr, *edPdcReseau = nullptr, *ed_P_tourelle = nullptr, *edRefoulement = nullptr;
    QLabel *lb_pdc_ = nullptr, *Label8 = nullptr, *lbInfosWistorelag = nullptr, *lbAucuneCourbe = nullptr;
    QRadioButton *rbExtraction = nullptr, *rbSoufflage = nullptr;
    QComboBox *cbVentiloExtraction = nullptr, *cbCaissonSoufflage = nullptr;
    QCheckBox *cbCaisson = nullptr, *cbRefoulement = nullptr, *cb2Vitesses = nullptr;
    QTableWidget *Adv_tourelle = nullptr;
    QWidget *PaintBox4 = nullptr;
};

// The run's form, made over the main window on the first call (nullptr
// while there is no main window and no form).
TfrmModeTourelle *frmModeTourelle();
