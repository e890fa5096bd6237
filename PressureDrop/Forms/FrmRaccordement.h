#pragma once
// The duct-network editor "Gestion des raccordements": the one editor of the
// networks of a floor (offset, tunnel and ceiling shutter ducts, fan
// connection and discharge). The user lays out the components in flow order
// between the departure and arrival that the calling dialog fixed. The
// network calculation itself is an engine routine (CalculReseau.h).
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QAction;

class TfrmRaccordement : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRaccordement(QWidget *parent = nullptr);

    // Working copy of the network being edited.
    TReseau Reseau;
    // Which network the editor is opened for: 0 before the first opening,
    // 1 conduit to shutter, 2 shutter to grille, 3 offset, 4 fan connection,
    // 5 fan discharge. Set by the caller before each opening.
    uint8_t ModeReseau = 0;
    bool FInsert = false;
    int32_t FLigneActuelle = 0;

    // Opens the editor modally on a copy of the floor's network; only
    // "Valider" copies the edited network back into it. True when validated.
    bool EditeReseau(TReseau &reseauEtage, uint8_t mode);

    // The exterior-grille catalogue that fills the outlet lists (the
    // program's one by default).
    void setGrilles(const TLstGrilles *grilles) { m_grilles = grilles; }

    // Prepares the form for ModeReseau (called when it is shown).
    void FormShow();
    void AjouteComposant(int nature, bool modifie, int index);
    void SupprimeComposant(int index);
    void InsereComposant(int index);
    void AfficheComposants();
    void TexteDimensionsComposant(int index, QString &texte) const;
    void TexteCaracteristiqueComposant(int index, QString &texte) const;
    void AfficherComposant(int index);
    void ActiverTransformations();
    void RemplitDiametresRejet(const QString &nom, int indice);
    void RemplitDimensionsRejet(const QString &nom, int indice);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void btAjouterClick();
    void btModifier1Click();
    void miSupprClick();
    void miInsererClick();
    void sgComposantsClickCell(int ligneGrille);
    void pgComposantsChanging(int page);
    void rbLH514Click(int tag);
    void cbRejHauteurChange(int indice);
    void MasqueSelection();
    void ActiveBoutons(bool actifs);
    void AfficheDimensions(const TComposant &c, QLabel *titre, QLabel *texte);
    int LigneSelectionnee() const; // 1-based grid row, 0 when none is shown
    QWidget *CreePageLineaire();
    QWidget *CreePageCoude();
    QWidget *CreePageTransfo();
    QWidget *CreePageSpecial();
    QWidget *CreePageRejet();
    QWidget *CreeBoutonsPage(int page);
    QLineEdit *ChampNumerique(const QString &nom, const TPlageSaisie &plage);
    // The fields of the page read within their ranges, with the sizes that a
    // section needs; otherwise a message names the field and why.
    bool ChampsValides(int page) const;

    const TLstGrilles *m_grilles;
    bool m_selectionAffichee = false;

    QTabWidget *pgComposants = nullptr;
    QTableWidget *sgComposants = nullptr;
    QMenu *pmComposants = nullptr;
    QAction *miSuppr = nullptr;
    QAction *miInserer = nullptr;
    QCheckBox *cbDepartCirc = nullptr, *cbDepartRect = nullptr, *cbArriveeCirc = nullptr, *cbArriveeRect = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *lbDimensionDepart = nullptr, *lbDimensionArrivee = nullptr;
    QLineEdit *edLongueurLineaire = nullptr, *edTransDRC = nullptr, *edTransLCR = nullptr, *edK = nullptr;
    QSpinBox *edTransHCR = nullptr;
    QRadioButton *rbCoude90 = nullptr, *rbCoude45 = nullptr, *rbRC = nullptr, *rbCR = nullptr;
    QCheckBox *cbCoudeAvecAubes = nullptr;
    std::array<QRadioButton *, 6> rbRejets{};
    QComboBox *cbRejHauteur = nullptr, *cbRejLargeur = nullptr, *cbRejDiametre = nullptr;
    std::array<QPushButton *, 5> btModifier{}, btSuppr{};
    QList<QWidget *> m_champsCirculaires, m_champsRectangulaires, m_champsRejetRect, m_champsRejetCirc;
};

// The program's editor, created once at start-up.
TfrmRaccordement *frmRaccordement();
