/*
 * Builds a hidden overlay on the page: a grey frame around a white panel that holds a bold title,
 * a row of copy, print and close buttons, and a clickable image of the curve. AfficherZoom stores
 * the image, enables printing only when a fan data sheet exists, stretches the overlay over its
 * parent and raises it. A click on the image, the close button or a mouse release that reaches the
 * overlay hides it again. The copy button puts the image kept in m_courbe on the clipboard.
 */
#include "ColumnDesign/Forms/ZoomGraph.h"

#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/LabelCliquable.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmZoomGraph::TfrmZoomGraph(QWidget *page) : QWidget(page)
{
    setObjectName(QStringLiteral("frmZoomGraph"));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(fond);
    auto *v = new QVBoxLayout(this);
    auto *panneau = new QWidget(this);
    panneau->setObjectName(QStringLiteral("pnBlanc"));
    panneau->setAutoFillBackground(true);
    QPalette blanc = panneau->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    panneau->setPalette(blanc);
    v->addWidget(panneau);
    auto *p = new QVBoxLayout(panneau);
    auto *titre = new QLabel(QStringLiteral("Détail de la courbe de fonctionnement"), panneau);
    QFont f = titre->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titre->setFont(f);
    p->addWidget(titre);
    auto *boutons = new QHBoxLayout;
    const auto bouton = [&](const char *nom, const QString &texte) {
        auto *b = new QPushButton(texte, panneau);
        b->setObjectName(QLatin1String(nom));
        boutons->addWidget(b);
        return b;
    };
    connect(bouton("lbCopier", QStringLiteral("Copier dans le presse-papier")), &QPushButton::clicked, this,
            &TfrmZoomGraph::CopierClick);
    auto *imprimer = bouton("lbImprimer", QStringLiteral("Imprimer la courbe et la page catalogue"));
    // The lambda names this->imprimer because the local button pointer shadows the member; while
    // the callback is unset, a click does nothing.
    connect(imprimer, &QPushButton::clicked, this, [this] {
        if (this->imprimer)
            this->imprimer();
    });
    m_imprimer = imprimer;
    connect(bouton("lbFermer", QStringLiteral("Fermer")), &QPushButton::clicked, this, &TfrmZoomGraph::FermerClick);
    boutons->addStretch();
    p->addLayout(boutons);
    auto *img = new Platform::LabelCliquable(panneau);
    img->setObjectName(QStringLiteral("imgZoom"));
    img->setAlignment(Qt::AlignCenter);
    img->setMinimumSize(400, 300);
    connect(img, &Platform::LabelCliquable::clicked, this, &TfrmZoomGraph::FermerClick);
    m_imgZoom = img;
    p->addWidget(img, 1);
    hide();
}

void TfrmZoomGraph::AfficherZoom(const QImage &courbe)
{
    m_courbe = courbe;
    m_imgZoom->setPixmap(QPixmap::fromImage(courbe));
    // Without a fan data sheet the print button is disabled and its tooltip says why; with one,
    // the tooltip is cleared.
    const bool fiche = FicheVentilateur() != nullptr;
    m_imprimer->setEnabled(fiche);
    m_imprimer->setToolTip(fiche ? QString() : kFicheIndisponible);
    // The size is taken again at each showing, so the overlay matches the page as it is at that
    // moment.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
}

void TfrmZoomGraph::FermerFond() { hide(); }

void TfrmZoomGraph::CopierClick()
{
    // Before any curve has been shown the image is null, and nothing is copied or announced.
    if (m_courbe.isNull())
        return;
    QApplication::clipboard()->setImage(m_courbe);
    Platform::afficherInformation(MessageCourbeCopiee());
}

void TfrmZoomGraph::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    FermerFond();
}
