#pragma once
// The documentation list "Liste des documentations disponibles pour
// Tromalyxe": the documents of "Documentations.csv" in a grid grouped by
// category (each group a node, collapsed), a last row linking to the maker's
// professional site. A double click opens a "PDF" document of the documents
// folder; "Ouvrir le répertoire contenant" opens its folder. The list is
// read again at every showing.
#include "CloudServices/Engine/Documentation/ListeDocumentations.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmDocumentation : public QDialog {
    Q_OBJECT
public:
    // dossierDonnees holds "Documentations.csv"; dossierDocuments the documents.
    TfrmDocumentation(const QString &dossierDonnees, const QString &dossierDocuments, QWidget *parent = nullptr);
    ~TfrmDocumentation() override;

    // Opens a file, folder or address (the desktop's opener by default).
    std::function<bool(const QString &)> ouvrir;

    // Rebuilds the grid from the file (each showing).
    void FormActivate();
    // Opens the document of a row: only a "PDF" with a file name.
    void sgDocDblClickCell(QTreeWidgetItem *ligne);
    void btOuvrirPDFClick();
    void AdvGlowButton1Click();
    void Button2Click();

    QTreeWidget *sgDoc() const { return m_sgDoc; }
    const TListeDocumentations &liste() const { return m_liste; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const QStringList *document(QTreeWidgetItem *ligne) const;
    void ouvre(const QString &cible);

    QString m_dossierDonnees, m_dossierDocuments;
    TListeDocumentations m_liste;
    QTabWidget *m_pager = nullptr;
    QTreeWidget *m_sgDoc = nullptr;
    QPushButton *m_btPDF = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QPushButton *m_button2 = nullptr;
};

// The professional site shown in the list's last row.
inline const QString kSiteProfessionnel = QStringLiteral("https://pro.trobanik-zelbor.fr");

// The run's dialog, made over the main window on its first use.
TfrmDocumentation *frmDocumentation();
