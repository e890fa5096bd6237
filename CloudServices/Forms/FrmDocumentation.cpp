/*
 * Builds the documentation dialog and fills it at each showing. The constructor only lays out a
 * tab widget, whose first page holds a tree of documents grouped by category with buttons to open
 * a PDF or its folder, and whose second page stays hidden. Each non-spontaneous show runs
 * FormActivate. It reloads the CSV list into m_liste and rebuilds the tree, storing in every
 * document row the index of its fields so that document() can map a row back to them. Every
 * opening goes through the replaceable ouvrir function by way of ouvre, which reports a failure. A
 * module pointer tracks the live dialog for frmDocumentation().
 */
#include "CloudServices/Forms/FrmDocumentation.h"

#include "CloudServices/Engine/Documentation/CheminsDocuments.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/CurseurAttente.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor only while it still points to that dialog,
// so a later instance is not forgotten when an older one goes.
TfrmDocumentation *g_documentation = nullptr;

// The role holding a document's position in the list (-1 for other rows).
constexpr int kRoleDocument = Qt::UserRole + 1;

// Auto-default is turned off so that focusing a button does not make it take Enter from the
// explicit default, Fermer.
QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setAutoDefault(false);
    return b;
}
} // namespace

TfrmDocumentation *frmDocumentation()
{
    // The documents folder is taken under the executable's folder, while the CSV file is read from
    // the data folder.
    return FormeALaDemande(g_documentation, GetRepertoireDonnees(), GetRepertoireExe() + kDossierDocumentations);
}

TfrmDocumentation::TfrmDocumentation(const QString &dossierDonnees, const QString &dossierDocuments, QWidget *parent)
    : QDialog(parent)
    , ouvrir(&Platform::ouvrirDansShell)
    , m_dossierDonnees(dossierDonnees)
    , m_dossierDocuments(dossierDocuments)
{
    g_documentation = this;
    setObjectName(QStringLiteral("frmDocumentation"));
    setWindowTitle(QStringLiteral("Liste des documentations disponibles pour Tromalyxe"));
    setModal(true);
    resize(900, 560);

    auto *page = new QVBoxLayout(this);
    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("pager"));
    m_pager->setTabPosition(QTabWidget::West);
    page->addWidget(m_pager, 1);

    auto *pagePdf = new QWidget(m_pager);
    pagePdf->setObjectName(QStringLiteral("tsPDF"));
    auto *dispositionPdf = new QVBoxLayout(pagePdf);
    m_sgDoc = new QTreeWidget(pagePdf);
    m_sgDoc->setObjectName(QStringLiteral("sgDoc"));
    m_sgDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sgDoc->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgDoc->setAlternatingRowColors(true);
    m_sgDoc->setRootIsDecorated(true);
    m_sgDoc->setUniformRowHeights(true);
    m_sgDoc->setStyleSheet(QStringLiteral("QTreeView::item { padding: 3px 2px; }"));
    connect(m_sgDoc, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) { sgDocDblClickCell(i); });
    // Enter on the current row opens its document as a double click does;
    // on the site's row (the one row holding a widget, its link), the site,
    // as a click on the link does.
    Platform::brancheClavierListe(*m_sgDoc, [this](const QModelIndex &i) {
        QTreeWidgetItem *ligne = m_sgDoc->itemFromIndex(i);
        if (m_sgDoc->itemWidget(ligne, 1))
            ouvre(kSiteProfessionnel);
        else
            sgDocDblClickCell(ligne);
    });
    dispositionPdf->addWidget(m_sgDoc, 1);
    // The hidden filter on the second text shown.
    auto *filtre = new QHBoxLayout();
    m_edit1 = new QLineEdit(pagePdf);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_button2 = bouton(pagePdf, "Button2", QStringLiteral("Filtrer"));
    connect(m_button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    filtre->addWidget(m_edit1);
    filtre->addWidget(m_button2);
    m_edit1->hide();
    m_button2->hide();
    dispositionPdf->addLayout(filtre);
    auto *boutonsPdf = new QHBoxLayout();
    auto *dossier = bouton(pagePdf, "AdvGlowButton1", QStringLiteral("Ouvrir le répertoire contenant"));
    connect(dossier, &QPushButton::clicked, this, [this] { AdvGlowButton1Click(); });
    m_btPDF = bouton(pagePdf, "btPDF", QStringLiteral("Ouvrir le fichier PDF sélectionné"));
    connect(m_btPDF, &QPushButton::clicked, this, [this] { btOuvrirPDFClick(); });
    boutonsPdf->addWidget(dossier);
    boutonsPdf->addWidget(m_btPDF);
    boutonsPdf->addStretch();
    dispositionPdf->addLayout(boutonsPdf);
    m_pager->addTab(pagePdf, QStringLiteral("PDF"));

    // The drawings page: never reached, its tab stays hidden.
    auto *pageDxf = new QWidget(m_pager);
    pageDxf->setObjectName(QStringLiteral("tsDXF"));
    m_pager->addTab(pageDxf, QStringLiteral("DXF"));
    m_pager->tabBar()->setTabVisible(1, false);

    auto *bas = new QHBoxLayout();
    bas->addStretch();
    auto *fermer = bouton(this, "Button1", QStringLiteral("Fermer"));
    fermer->setDefault(true);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    bas->addWidget(fermer);
    page->addLayout(bas);
}

TfrmDocumentation::~TfrmDocumentation()
{
    if (g_documentation == this)
        g_documentation = nullptr;
}

void TfrmDocumentation::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TfrmDocumentation::FormActivate()
{
    // Each showing returns to the first page, hides the drawings tab again and hides the PDF
    // button, so a document is opened by double click or Enter.
    m_pager->setCurrentIndex(0);
    m_pager->tabBar()->setTabVisible(1, false);
    m_btPDF->hide();
    QString erreur;
    {
        Platform::CurseurAttente curseur;
        m_sgDoc->clear();
        // A failed load resets m_liste to an empty list, so no rows from an earlier showing
        // remain. The error itself is reported only after the tree and the site row are built.
        if (!ChargeListeDocumentations(QDir(m_dossierDonnees).filePath(kFichierDocumentations), m_liste, erreur))
            m_liste = TListeDocumentations();

        // Column 0 holds the nodes; the fields follow from column 1. The
        // category, kind and file columns (2, 4, 5) are hidden.
        QStringList entetes{QString()};
        entetes << m_liste.entetes;
        // The column count is the largest of the header count plus the node column and any
        // document's field count plus one. For example, 5 headers and a 7-field document give 8
        // columns. The minimum of 6 keeps columns 2, 4 and 5 in existence to be hidden.
        int colonnes = entetes.size();
        for (const QStringList &d : m_liste.documents)
            colonnes = std::max(colonnes, static_cast<int>(d.size()) + 1);
        m_sgDoc->setColumnCount(std::max(colonnes, 6));
        m_sgDoc->setHeaderLabels(entetes);
        for (const TGroupeDocumentations &g : GroupeParCategorie(m_liste.documents)) {
            auto *noeud = new QTreeWidgetItem(m_sgDoc);
            noeud->setText(1, g.categorie);
            // -1 marks a category node, so document() returns nullptr for it and both opening
            // actions ignore it.
            noeud->setData(0, kRoleDocument, -1);
            QFont gras = noeud->font(1);
            gras.setBold(true);
            noeud->setFont(1, gras);
            noeud->setFirstColumnSpanned(false);
            // g.documents holds positions in m_liste.documents. Field c goes to column c + 1, and
            // the position is stored so that sorting or grouping never loses the link to its
            // fields.
            for (const int i : g.documents) {
                auto *ligne = new QTreeWidgetItem(noeud);
                const QStringList &d = m_liste.documents.at(i);
                for (int c = 0; c < d.size(); ++c)
                    ligne->setText(c + 1, d.at(c));
                ligne->setData(0, kRoleDocument, i);
                // The tooltip shows field 2, which lands in column 3, the column the hidden filter
                // searches.
                ligne->setToolTip(1, d.value(2));
            }
            noeud->setExpanded(false);
        }
        for (const int cachee : {2, 4, 5})
            m_sgDoc->setColumnHidden(cachee, true);
        m_sgDoc->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_sgDoc->header()->setStretchLastSection(true);
        m_sgDoc->header()->setSectionResizeMode(0, QHeaderView::Fixed);
        m_sgDoc->setColumnWidth(0, 28);
        m_sgDoc->clearSelection();
    }
    // The last row: the maker's professional site.
    auto *lien = new QTreeWidgetItem(m_sgDoc);
    // The site row also carries -1, and its QLabel widget in column 1 is what the Enter handler
    // tests to tell it apart.
    lien->setData(0, kRoleDocument, -1);
    auto *libelle = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(kSiteProfessionnel), m_sgDoc);
    libelle->setObjectName(QStringLiteral("lbSitePro"));
    libelle->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(libelle, &QLabel::linkActivated, this, [this](const QString &adresse) { ouvre(adresse); });
    m_sgDoc->setItemWidget(lien, 1, libelle);
    // A load error takes precedence: the refused lines are reported only when the file was read.
    if (!erreur.isEmpty()) {
        Platform::afficherErreur(erreur);
    } else if (!m_liste.refus.isEmpty()) {
        // The first lines left out are named; the rest are counted.
        constexpr int kNommees = 5;
        // With 8 refused lines, the first 5 are listed, followed by a line counting the 3 others.
        QStringList texte = m_liste.refus.mid(0, kNommees);
        if (m_liste.refus.size() > kNommees)
            texte << QStringLiteral("… et %1 autres lignes ignorées.").arg(m_liste.refus.size() - kNommees);
        Platform::afficherAvertissement(texte.join(QLatin1Char('\n')));
    }
}

const QStringList *TfrmDocumentation::document(QTreeWidgetItem *ligne) const
{
    if (!ligne)
        return nullptr;
    const int i = ligne->data(0, kRoleDocument).toInt();
    // The stored index is checked against the current list, because m_liste is replaced at each
    // showing.
    return i >= 0 && i < m_liste.documents.size() ? &m_liste.documents.at(i) : nullptr;
}

void TfrmDocumentation::ouvre(const QString &cible)
{
    if (!ouvrir(cible))
        Platform::afficherErreur(MessageNonOuvert(cible));
}

void TfrmDocumentation::sgDocDblClickCell(QTreeWidgetItem *ligne)
{
    const QStringList *d = document(ligne);
    // Rows of any other kind, and rows without a file name, are ignored silently.
    if (!d || TypeDocumentation(*d) != QLatin1String("PDF") || FichierDocumentationListe(*d).isEmpty())
        return;
    // The file name is resolved in the documents folder. An invalid target is reported with its
    // own error text instead of being opened.
    const TCibleDocument cible = FichierDocumentation(m_dossierDocuments, FichierDocumentationListe(*d));
    if (!cible.valide()) {
        Platform::afficherErreur(cible.erreur);
        return;
    }
    ouvre(cible.chemin);
}

void TfrmDocumentation::btOuvrirPDFClick() { sgDocDblClickCell(m_sgDoc->currentItem()); }

// Unlike the double click, this applies to a document of any kind, as long as it names a file.
void TfrmDocumentation::AdvGlowButton1Click()
{
    const QStringList *d = document(m_sgDoc->currentItem());
    if (!d || FichierDocumentationListe(*d).isEmpty())
        return;
    const TCibleDocument cible = FichierDocumentation(m_dossierDocuments, FichierDocumentationListe(*d));
    if (!cible.valide()) {
        Platform::afficherErreur(cible.erreur);
        return;
    }
    // The containing folder of the resolved path is opened, not the file.
    ouvre(QFileInfo(cible.chemin).absolutePath());
}

void TfrmDocumentation::Button2Click()
{
    // An empty text matches every row, which shows them all again. Only document rows are hidden;
    // the category nodes and the site row stay visible.
    const QString texte = m_edit1->text();
    for (int g = 0; g < m_sgDoc->topLevelItemCount(); ++g) {
        QTreeWidgetItem *noeud = m_sgDoc->topLevelItem(g);
        for (int i = 0; i < noeud->childCount(); ++i)
            noeud->child(i)->setHidden(!noeud->child(i)->text(3).contains(texte, Qt::CaseInsensitive));
    }
}
