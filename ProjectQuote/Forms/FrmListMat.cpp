/*
 * Shows the quote line table as a four-column grid with an "Imprimer" button under it, and a
 * read-only box above it for what the list could not quote. Remplit copies the table's numbered
 * lines into the grid and AfficheAnomalies fills and sizes the box. Button1Click prints the grid.
 * Closing the window by any path goes through done, which calls FormClose before the dialog
 * closes. The constructor stores the window in g_instance, which frm_list_mat hands to
 * FormeALaDemande.
 */
#include "ProjectQuote/Forms/FrmListMat.h"

#include "Platform/Ui/Grille.h"
#include "Platform/Ui/Impression.h"
#include "Platform/Ui/ImpressionGrille.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "StudyModel/Forms/Principale.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The run's window, set at the end of the constructor and read only through frm_list_mat.
Tfrm_list_mat *g_instance = nullptr;
}

Tfrm_list_mat *frm_list_mat() { return FormeALaDemande(g_instance); }

Tfrm_list_mat::Tfrm_list_mat(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_list_mat"));
    setWindowTitle(QStringLiteral("frm_list_mat"));
    // The designed size, within the room a small screen leaves it.
    resize(QSize(601, 674).boundedTo(Platform::placeDansEcran(*this)));

    // What the list could not quote: a few lines high, scrolled when longer,
    // so that the grid keeps the window.
    m_anomalies = new QPlainTextEdit(this);
    m_anomalies->setObjectName(QStringLiteral("memoAnomalies"));
    m_anomalies->setReadOnly(true);
    m_anomalies->setVisible(false);

    m_grille = new Platform::Grille(this);
    m_grille->setObjectName(QStringLiteral("adv1"));
    m_grille->setColumnCount(4);
    // One row to start with; Remplit adds rows but never removes them, so the grid keeps its
    // largest size between fills.
    m_grille->setRowCount(1);
    m_grille->setHorizontalHeaderLabels({QStringLiteral("No ordre"), QString::fromUtf8("Libellé"),
                                          QStringLiteral("Code article"), QString::fromUtf8("Qté")});
    const int largeurs[] = {64, 212, 85, 64};
    for (int c = 0; c < 4; ++c)
        m_grille->setColumnWidth(c, largeurs[c]);
    // The designation takes the width the window gives beyond the others.
    m_grille->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Each row is as high as one line of the grid's font plus 8 pixels of padding.
    m_grille->verticalHeader()->setDefaultSectionSize(m_grille->fontMetrics().height() + 8);
    m_grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    m_imprimer->setObjectName(QStringLiteral("Button1"));
    connect(m_imprimer, &QPushButton::clicked, this, &Tfrm_list_mat::Button1Click);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_imprimer);
    auto *mise = new QVBoxLayout(this);
    mise->addWidget(m_anomalies);
    mise->addWidget(m_grille, 1);
    mise->addLayout(boutons);
    // The window is recorded only after all its widgets exist.
    g_instance = this;
}

void Tfrm_list_mat::Remplit(const TTableLignesMateriel &table, int derniereLigne)
{
    const int fin = std::min(derniereLigne, TTableLignesMateriel::NombreLignes);
    // Repainting is suspended while many cells change and is turned back on at the end.
    m_grille->setUpdatesEnabled(false);
    if (m_grille->rowCount() < fin)
        m_grille->setRowCount(fin);
    for (int i = 1; i <= fin; ++i) {
        const TEnr_Ligne_Materiel &ligne = *table.Ligne(i);
        // A line with no designation leaves its grid row as it was, so text from an earlier fill
        // can stay there.
        if (ligne.DesignationLigne.EstVide())
            continue;
        // Data row i is the grid's row i - 1, under the header.
        m_grille->setCellule(0, i - 1, QString::number(i));
        m_grille->setCellule(1, i - 1, ligne.DesignationLigne.Texte());
        m_grille->setCellule(2, i - 1, ligne.CodeLigne.Texte());
        m_grille->setCellule(3, i - 1, ligne.QuantiteLigne.Texte());
        m_grille->item(i - 1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grille->item(i - 1, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_grille->setUpdatesEnabled(true);
}

void Tfrm_list_mat::AfficheAnomalies(const TResultatListeMateriel &resultat)
{
    const QString texte = resultat.TexteAnomalies();
    m_anomalies->setPlainText(texte);
    // As high as its lines once wrapped to the window's width, up to eight;
    // longer texts scroll.
    const QFontMetrics mesure = m_anomalies->fontMetrics();
    const int largeur = std::max(100, width() - 40);
    // The text is measured against a very tall rectangle, so its height is never cut. Worked
    // example: a line spacing of 16 and a text 80 pixels high gives 5 lines, so the box is 16 × 5
    // + 14 = 94 pixels. Below 140 pixels of window width, a width of 100 is used.
    const int hauteur = mesure.boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, texte).height();
    const int lignes = std::clamp(hauteur / std::max(1, mesure.lineSpacing()), 1, 8);
    m_anomalies->setFixedHeight(mesure.lineSpacing() * lignes + 14);
    m_anomalies->setVisible(!texte.isEmpty());
}

void Tfrm_list_mat::FormClose()
{
    // Only the texts are cleared; the items and their right alignment stay for the next fill.
    for (int r = 0; r < m_grille->rowCount(); ++r)
        for (int c = 0; c < m_grille->columnCount(); ++c)
            if (QTableWidgetItem *it = m_grille->item(r, c))
                it->setText(QString());
    m_anomalies->clear();
    m_anomalies->setVisible(false);
}

void Tfrm_list_mat::Button1Click()
{
    Platform::imprimer(this, QString::fromUtf8("Liste de matériel"), [this](QPagedPaintDevice &device) {
        Platform::dessinerGrille(device, *m_grille, QString::fromUtf8("Liste de matériel"));
    });
}

void Tfrm_list_mat::done(int resultat)
{
    FormClose();
    // The grid is emptied before the base class closes the dialog, so anything that reacts to the
    // close already sees it empty.
    QDialog::done(resultat);
}
