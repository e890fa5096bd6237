#pragma once
// The document browser "Documentations": the documents, videos and web pages
// of "Docs.csv" as tiles, three per row, filtered by kind through the
// pictograms, each opened on a click. The list is read once, when the window
// is created; each showing starts again on the first kind listed, whose
// pictogram is highlighted.
#include "CloudServices/Engine/Documentation/Docs.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGridLayout;
class QScrollArea;

class TfrmDocs : public QDialog {
    Q_OBJECT
public:
    // dossierDonnees holds "Docs.csv"; dossierDocuments the documents,
    // thumbnails and kind pictures.
    TfrmDocs(const QString &dossierDonnees, const QString &dossierDocuments, QWidget *parent = nullptr);
    ~TfrmDocs() override;

    // Opens a file or an address (the desktop's opener by default).
    std::function<bool(const QString &)> ouvrir;

    std::unique_ptr<TDocs> FDocs;
    QString FFiltre; // the kind shown; empty for all

    void ChargerDocs();
    void LibererDocs();
    void Initialiser();
    void RemplirTypesDocs();
    void AppliquerFiltre();
    void ViderDocs();
    void AfficherDocs();
    void AjouterTuileDoc(const TDoc &doc, int numero);
    void SurlignerDoc(int tag);
    void FermerFenetre() { accept(); }
    // 0 "DOC", 1 "PDF", 2 "KATA", 3 "KELVO", 4 "VIDEO"; 999 the program's
    // benefits document.
    void SelectionPictoClick(int tag);
    void DocClick(int tag);
    void DocMouseEnter(int tag);

    QComboBox *cbTypesDocs() const { return m_cbTypesDocs; }
    QWidget *pnListeDocs() const { return m_pnListeDocs; }
    // The pictogram frame of a kind (nullptr for another code).
    QFrame *cadreType(const QString &typeDoc) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void metCadre(QFrame *cadre, bool surligne);
    void ouvre(const TCibleDocument &cible);

    QString m_dossierDonnees, m_dossierDocuments;
    QComboBox *m_cbTypesDocs = nullptr;
    QScrollArea *m_sbListeDocs = nullptr;
    QWidget *m_pnListeDocs = nullptr;
    QGridLayout *m_grilleTuiles = nullptr;
    // Frames of the five kinds, in the order of their tags.
    std::array<QFrame *, 5> m_cadres{};
};

// Name of the program's benefits document in the documents folder.
inline const QString kDocumentBenefice = QStringLiteral("TROMALYXE_Benefice.pdf");

// The window of the run, made over the main window on its first use.
TfrmDocs *frmDocs();
