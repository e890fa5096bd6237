#pragma once
// The fan module's first page "Tromalyxe - Module Ventilateur": the duty of a
// fan selected alone (fan type, drive, speed, flows, pressures, leak rate).
// The form is never a window of its own: the start page shows its background
// panel pnFond in its host panel, "next" docks the results page of
// TfrmModuleVentilateurResultats in place of the input panels and "back"
// undoes it. Its creation also fills the program's interface texts.
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"

#include <QString>
#include <QWidget>

#include <map>
#include <tuple>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
namespace Platform {
class LabelCliquable;
}

class TfrmModuleVentilateurHypotheses : public QWidget {
    Q_OBJECT
public:
    // FormCreate: the start values, type 2, drive 0, speed 1, then the
    // interface texts; registers the module with the start page when there
    // is one.
    explicit TfrmModuleVentilateurHypotheses(QWidget *parent = nullptr);
    ~TfrmModuleVentilateurHypotheses() override;

    int fTypeVentilo = kTypeCaisson;
    int fEntrainement = kEntrainementTous;
    int fVitesseVentilo = kVitesse1V;
    int FPageActuelle = 1; // 1 the inputs, 2 the results

    QWidget *pnFond() const { return m_pnFond; }
    QWidget *pnParent() const { return m_pnParent; }

    // Page 1 with its choices drawn (called by the start page after docking).
    void InitForm();
    void FormShow();
    void AfficherTypeVentilo();
    void AfficherEntrainement();
    void AfficherVitesse();
    // Clicks on a picture or caption of a choice (its code in "Tag").
    void TypeVentiloClick(QObject *sender);
    void entrainementClick(QObject *sender);
    void VitesseClick(QObject *sender);
    void cbRefoulementSelect();
    void cbTypeVentilationSelect(QObject *sender);

    // The page's inputs as the engine reads them.
    TEntreeModuleVentilateur Entree() const;
    int GetPdcTotale() const;
    int GetTypeVentilation() const;
    bool IsTypeVentilationExtraction() const { return GetTypeVentilation() == 1; }
    bool IsDesenfumageExtraction() const { return GetTypeVentilation() == 1; }
    bool IsDesenfumageSoufflage() const { return GetTypeVentilation() == 2; }
    int GetTechnique() const;
    // Fills the program's selection duty from the page.
    void RemplirHypotheses();

    // "Next" (and Enter in an edit): the results, or, with no flow or no
    // pressure, the reason beside the inputs.
    void AfficherPageResultats();
    // "Back": from the results to the inputs, from the inputs to the start page.
    void AfficherPagePrecedente();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    struct Choix {
        Platform::LabelCliquable *image = nullptr;
        Platform::LabelCliquable *imageNeg = nullptr;
        Platform::LabelCliquable *imageGrise = nullptr;
        Platform::LabelCliquable *libelle = nullptr;
    };
    QWidget *creePanneauChoix(const char *nom, const QString &titre, const char *groupe,
                              const std::vector<std::tuple<int, QString, QString>> &choix,
                              std::map<int, Choix> &cibles, void (TfrmModuleVentilateurHypotheses::*clic)(QObject *));
    QWidget *creePanneauDebitPression();
    QWidget *creeCotePanneau(const char *nomPanneau, const char *nomImage, const QString &image, int tag);
    void metEnValeur(std::map<int, Choix> &groupe, int code);
    void survol(int tag, bool dedans);
    QLineEdit *champ(const char *nom, const QString &texte);

    QWidget *m_pnFond = nullptr;
    QWidget *m_pnParent = nullptr;
    QVBoxLayout *m_dispositionParent = nullptr;
    QWidget *m_pnBack = nullptr, *m_pnNext = nullptr;
    QWidget *m_pnTypeVentilo = nullptr, *m_pnEntrainement = nullptr, *m_pnVitesse = nullptr,
            *m_pnDebitPression = nullptr;
    std::map<int, Choix> m_types, m_entrainements, m_vitesses;
    QComboBox *cbTypeVentilation = nullptr, *cbRefoulement = nullptr;
    QLineEdit *edDebitMax = nullptr, *edPdcReseau = nullptr, *edPdcSupp = nullptr, *edRefoulement = nullptr,
              *edDebitMin = nullptr, *edPressionMin = nullptr, *edTauxDeFuite = nullptr;
    QCheckBox *cbTestDebitMax = nullptr;
    QLabel *Label6 = nullptr, *Label8 = nullptr, *Label20 = nullptr, *Label5 = nullptr;
};

// The run's form (nullptr outside its life).
TfrmModuleVentilateurHypotheses *frmModuleVentilateurHypotheses();
