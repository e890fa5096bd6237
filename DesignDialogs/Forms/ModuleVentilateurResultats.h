#pragma once
// The fan module's results page: the catalogue fans that meet the duty of the
// first page, as cards sorted by price, and three tabs for the chosen card
// (pressure-flow chart, technical sheet, the maker's sites) with the PDF data
// sheet. The form is never a window of its own: the first page docks its
// panel AdvSmoothPanel1 and calls InitForm.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;
class TBaseVentilateur;
class TBaseZelbor;
class TSaisie;
namespace Platform {
class LabelCliquable;
}

class TfrmModuleVentilateurResultats : public QWidget {
    Q_OBJECT
public:
    explicit TfrmModuleVentilateurResultats(QWidget *parent = nullptr);
    ~TfrmModuleVentilateurResultats() override;

    QWidget *AdvSmoothPanel1() const { return m_panneau; }

    // The result list (owns its fans) and the fan of the selected card.
    const TBaseZelbor &GlListeResultats() const { return *m_resultats; }
    TBaseVentilateur *GlVentilateurEnCours = nullptr;
    int GlOngletEnCours = 1; // 1 chart, 2 technical sheet, 3 links

    // Runs the search of the duty and fills the page.
    void InitForm();
    void SupprimerCartes();
    void AfficherCartes();
    void AjouterCarte(int position, const TBaseVentilateur &ventilateur);
    void CardVentilateurClick(QObject *sender);
    void SelectionnerVentilateur(int position);
    void OngletsClick(QObject *sender);
    void AfficherOnglet(int onglet);
    void AfficherCourbe(const TBaseVentilateur *ventilateur, int mode);
    void AfficherFicheTechnique(const TBaseVentilateur *ventilateur);
    // "Voir la fiche ventilateur": the PDF data sheet, opened once written.
    void ImprimerClick();
    void lbProClick();
    void btCadClick();

    // Takes the chart out of the registry of exportable charts (the page is
    // left).
    void RetireGraphe();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // A key pressed in the card list: true when it moves from card to card.
    bool CarteAuClavier(int touche);
    QWidget *creeOnglet(const char *nomPanneau, const char *nomLibelle, const QString &texte, int tag);
    QWidget *creeLiens();
    void metAJourBoutonImprimer();
    void redessineCourbe();

    std::unique_ptr<TBaseZelbor> m_resultats;
    std::unique_ptr<TSaisie> m_saisieCourbe; // entry of the chart on screen
    QImage m_imageCourbe;
    bool m_ajustementImages = false;  // the technical page's pictures are being fitted
    int m_graphe = 0; // identifier in the registry of charts, 0 when none
    QWidget *m_panneau = nullptr;
    QScrollArea *sbListe = nullptr;
    QLabel *pnListe = nullptr; // its text: "Aucun résultat." when no card
    QVBoxLayout *m_dispositionListe = nullptr;
    QLabel *lbNomVentilateur = nullptr;
    QWidget *m_pnImprimer = nullptr;
    Platform::LabelCliquable *btImprimer = nullptr;
    QWidget *m_onglets[3] = {};
    QWidget *pnOnglets = nullptr;
    QVBoxLayout *m_dispositionOnglets = nullptr;
    QLabel *imgDebitPression = nullptr;
    QWidget *pnLiens = nullptr;
    QPointer<QTextBrowser> GlWebBrowser;
};

// The run's form, made over the main window on its first use.
TfrmModuleVentilateurResultats *frmModuleVentilateurResultats();
