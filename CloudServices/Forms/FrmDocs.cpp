/*
 * Builds the fixed-size documentation browser: a bar of kind pictograms plus an information one, a
 * hidden combo of the kinds present, and a scroll area of document tiles, three per row. The
 * document list is loaded once, at construction, from a CSV in the data folder. Each
 * non-spontaneous show rebuilds the combo from the active documents, selects its first kind and
 * redraws the tiles filtered by it. Every tile widget carries its document's index in the tmxTag
 * property. The event filter uses that index to highlight the hovered tile, and clicks send it to
 * DocClick, which resolves the target and opens it through ouvrir. A pictogram click selects its
 * kind in the combo and refilters; tag 999 instead opens the benefits document.
 */
#include "CloudServices/Forms/FrmDocs.h"

#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "CloudServices/Engine/Documentation/CheminsDocuments.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// The live instance used by frmDocs; only this instance's destructor clears it.
TfrmDocs *g_docs = nullptr;

const char kRouge[] = "rgb(230, 39, 64)";
// Dynamic property holding a tag: the pictogram index in the bar, or the document's index in
// ListeDocs on tiles; eventFilter treats any object where it is set as hoverable.
const char kPropriete[] = "tmxTag";

// One bar pictogram; its tag equals its index in kPictogrammes, and SelectionPictoClick and
// cadreType rely on m_cadres[i] matching kPictogrammes[i].
struct TPictogramme {
    const char *cadre;
    const char *libelle;
    int tag;
    const QString *type; // nullptr for the benefits document
    const char *image;
};
const TPictogramme kPictogrammes[] = {
    {"rectTextes", "Textes de prescription", 0, &kTypeDocDoc, "typeDoc.png"},
    {"rectPdf", "Réglementations", 1, &kTypeDocPdf, "typePdf.png"},
    {"rectCatalogue", "Pages catalogue", 2, &kTypeDocKata, "typeKata.png"},
    {"rectKelvo", "Sites Internets KELVO", 3, &kTypeDocKelvo, "typeKelvo.png"},
    {"rectVideo", "Vidéos", 4, &kTypeDocVideo, "typeYoutube.png"},
};

void marque(QObject *objet, int tag) { objet->setProperty(kPropriete, tag); }

// The text cut at a word end with an ellipsis when it is wider than largeur.
QString coupeAuMot(const QString &texte, const QFontMetrics &mesure, int largeur)
{
    // Text that already fits is returned unchanged.
    if (mesure.horizontalAdvance(texte) <= largeur)
        return texte;
    // Drops words from the end until the rest plus "..." fits: "Guide de pose complet" tries
    // "Guide de pose...", "Guide de...", then "Guide..."; if even one word does not fit, Qt elides
    // it mid-word.
    QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (mots.size() > 1) {
        mots.removeLast();
        const QString essai = mots.join(QLatin1Char(' ')) + QStringLiteral("...");
        if (mesure.horizontalAdvance(essai) <= largeur)
            return essai;
    }
    return mesure.elidedText(texte, Qt::ElideRight, largeur);
}
} // namespace

TfrmDocs *frmDocs()
{
    // Data folder for the CSV, program folder plus the documentation subfolder for images and
    // files.
    return FormeALaDemande(g_docs, GetRepertoireDonnees(), GetRepertoireExe() + kDossierDocumentations);
}

TfrmDocs::TfrmDocs(const QString &dossierDonnees, const QString &dossierDocuments, QWidget *parent)
    : QDialog(parent)
    , ouvrir(&Platform::ouvrirDansShell)
    , m_dossierDonnees(dossierDonnees)
    , m_dossierDocuments(dossierDocuments)
{
    g_docs = this;
    setObjectName(QStringLiteral("frmDocs"));
    setWindowTitle(QStringLiteral("Documentations"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    // 810 by 610, wide enough for three 255-pixel tile columns plus margins.
    setFixedSize(810, 610);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 10, 16, 12);
    page->setSpacing(8);

    // Header.
    auto *entete = new QHBoxLayout();
    auto *produit = new QLabel(QStringLiteral("Tromalyxe"), this);
    produit->setObjectName(QStringLiteral("lbTitreProduit"));
    auto *titre = new QLabel(QStringLiteral("Documentations"), this);
    titre->setObjectName(QStringLiteral("lbTitreDocumentations"));
    QFont grand = font();
    grand.setBold(true);
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    produit->setFont(grand);
    titre->setFont(grand);
    produit->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kRouge)));
    titre->setStyleSheet(QStringLiteral("color: rgb(110, 110, 110);"));
    entete->addWidget(produit);
    entete->addStretch();
    entete->addWidget(titre);
    page->addLayout(entete);

    // Pictogram bar.
    auto *barre = new QHBoxLayout();
    barre->setSpacing(10);
    // A 90 by 90 frame with an image and a wrapped caption; both are clickable and send the tag to
    // SelectionPictoClick, and the frame starts unhighlighted.
    const auto pictogramme = [&](const char *nomCadre, const QString &libelle, int tag, const QPixmap &image) {
        auto *cadre = new QFrame(this);
        cadre->setObjectName(QLatin1String(nomCadre));
        cadre->setFixedSize(90, 90);
        marque(cadre, tag);
        auto *colonne = new QVBoxLayout(cadre);
        colonne->setContentsMargins(2, 6, 2, 3);
        colonne->setSpacing(2);
        auto *img = new Platform::LabelCliquable(cadre);
        img->setObjectName(QStringLiteral("imgPicto%1").arg(tag));
        img->setPixmap(image);
        img->setAlignment(Qt::AlignCenter);
        marque(img, tag);
        auto *texte = new Platform::LabelCliquable(cadre);
        texte->setObjectName(QStringLiteral("lbPicto%1").arg(tag));
        texte->setText(libelle);
        texte->setWordWrap(true);
        texte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont petit = texte->font();
        petit.setPointSizeF(petit.pointSizeF() * 0.8);
        texte->setFont(petit);
        marque(texte, tag);
        colonne->addWidget(img, 0, Qt::AlignHCenter);
        colonne->addWidget(texte, 1);
        for (Platform::LabelCliquable *l : {img, texte})
            connect(l, &Platform::LabelCliquable::clicked, this, [this, tag] { SelectionPictoClick(tag); });
        metCadre(cadre, false);
        barre->addWidget(cadre);
        return cadre;
    };
    const qreal ratio = devicePixelRatioF();
    // Filled in table order so that m_cadres[tag] is the frame of pictogram tag; images come from
    // the documentation folder.
    for (std::size_t i = 0; i < std::size(kPictogrammes); ++i) {
        const TPictogramme &p = kPictogrammes[i];
        m_cadres[i] = pictogramme(p.cadre, QString::fromUtf8(p.libelle), p.tag,
                                  ImageFichier(QDir(m_dossierDocuments).filePath(QLatin1String(p.image)), ratio));
    }
    barre->addStretch();
    // The information pictogram is not kept in m_cadres, so no highlight loop touches it; the
    // stretch before it pushes it to the right end.
    pictogramme("rectInfos", QStringLiteral("Informations Tromalyxe"), 999,
                ImageInterface(QStringLiteral("InfosTromalyxe.png"), ratio));
    m_cbTypesDocs = new QComboBox(this);
    m_cbTypesDocs->setObjectName(QStringLiteral("cbTypesDocs"));
    // Never shown: it holds the current kind filter, which the pictograms drive.
    m_cbTypesDocs->hide();
    connect(m_cbTypesDocs, &QComboBox::activated, this, [this] { AppliquerFiltre(); });
    page->addLayout(barre);

    // Tile box.
    m_sbListeDocs = new QScrollArea(this);
    m_sbListeDocs->setObjectName(QStringLiteral("sbListeDocs"));
    m_sbListeDocs->setFrameShape(QFrame::NoFrame);
    m_sbListeDocs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel is not resized by the scroll area; AfficherDocs sets its height from the number of
    // tiles.
    m_sbListeDocs->setWidgetResizable(false);
    m_sbListeDocs->setFocusPolicy(Qt::StrongFocus);
    // Wheel events on the viewport are taken over by eventFilter.
    m_sbListeDocs->viewport()->installEventFilter(this);
    m_pnListeDocs = new QWidget();
    m_pnListeDocs->setObjectName(QStringLiteral("pnListeDocs"));
    m_pnListeDocs->setAutoFillBackground(true);
    m_pnListeDocs->setPalette(fond);
    m_grilleTuiles = new QGridLayout(m_pnListeDocs);
    m_grilleTuiles->setContentsMargins(5, 5, 5, 5);
    m_grilleTuiles->setSpacing(10);
    m_grilleTuiles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Width of three 255-pixel columns (245 tile plus 10 spacing); height stays 0 until tiles are
    // laid out.
    m_pnListeDocs->setFixedSize(3 * 255, 0);
    m_sbListeDocs->setWidget(m_pnListeDocs);
    page->addWidget(m_sbListeDocs, 1);

    // Footer.
    auto *pied = new QHBoxLayout();
    pied->addStretch();
    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("btFermer"));
    fermer->setCursor(Qt::PointingHandCursor);
    fermer->setMinimumSize(120, 34);
    fermer->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold; border: none; "
                                         "border-radius: 4px; padding: 6px 22px; }"
                                         "QPushButton:hover { background: rgb(200, 28, 52); }")
                              .arg(QLatin1String(kRouge)));
    connect(fermer, &QPushButton::clicked, this, [this] { FermerFenetre(); });
    pied->addWidget(fermer);
    page->addLayout(pied);

    ChargerDocs();
}

TfrmDocs::~TfrmDocs()
{
    // Tiles are deleted before the list they index is freed.
    LibererDocs();
    if (g_docs == this)
        g_docs = nullptr;
}

void TfrmDocs::ChargerDocs()
{
    // Replaces any earlier list; only the constructor calls it.
    FDocs = std::make_unique<TDocs>();
    FDocs->LoadFromCsvDocs(QDir(m_dossierDonnees).filePath(kFichierDocs));
}

void TfrmDocs::LibererDocs()
{
    ViderDocs();
    FDocs.reset();
}

QFrame *TfrmDocs::cadreType(const QString &typeDoc) const
{
    // Returns nullptr for an empty or unknown kind, which metCadre ignores.
    for (std::size_t i = 0; i < std::size(kPictogrammes); ++i)
        if (*kPictogrammes[i].type == typeDoc)
            return m_cadres[i];
    return nullptr;
}

void TfrmDocs::metCadre(QFrame *cadre, bool surligne)
{
    if (!cadre)
        return;
    cadre->setProperty("surligne", surligne);
    // The selector is scoped by object name so the border is not inherited by the labels inside: 2
    // px red when highlighted, 1 px silver otherwise.
    cadre->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2px solid %3; border-radius: 6px; background: white; }")
                             .arg(cadre->objectName())
                             .arg(surligne ? 2 : 1)
                             .arg(surligne ? QLatin1String(kRouge) : QLatin1String("silver")));
}

void TfrmDocs::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore; only shows the program
    // requests reset the filter and tiles.
    if (!event->spontaneous())
        Initialiser();
}

void TfrmDocs::Initialiser()
{
    ViderDocs();
    RemplirTypesDocs();
    // The filter must be set before the loop below, which highlights the pictogram of FFiltre's
    // kind.
    AppliquerFiltre();
    // The highlighted pictogram is that of the kind shown.
    for (QFrame *cadre : m_cadres)
        metCadre(cadre, cadre == cadreType(FFiltre));
}

void TfrmDocs::RemplirTypesDocs()
{
    FFiltre.clear();
    m_cbTypesDocs->clear();
    if (FDocs) {
        for (const auto &doc : FDocs->ListeDocs) {
            // One entry per distinct kind of active documents with a non-empty label, in
            // first-seen order.
            if (!doc->Actif || LibelleTypeDoc(doc->TypeDoc).isEmpty() || m_cbTypesDocs->findData(doc->TypeDoc) >= 0)
                continue;
            m_cbTypesDocs->addItem(LibelleTypeDoc(doc->TypeDoc), doc->TypeDoc);
        }
    }
    // With no entry, the index is -1, so AppliquerFiltre sets an empty filter and every active
    // document shows.
    m_cbTypesDocs->setCurrentIndex(m_cbTypesDocs->count() > 0 ? 0 : -1);
}

void TfrmDocs::AppliquerFiltre()
{
    FFiltre = m_cbTypesDocs->currentIndex() >= 0 ? m_cbTypesDocs->currentData().toString() : QString();
    ViderDocs();
    AfficherDocs();
}

void TfrmDocs::ViderDocs()
{
    m_pnListeDocs->hide();
    Platform::CurseurAttente curseur;
    // Only direct children, the tiles, are deleted; each tile owns its inner widgets, and deleting
    // it also removes it from the grid, bringing the grid's count back to 0.
    const QList<QWidget *> tuiles = m_pnListeDocs->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = tuiles.rbegin(); it != tuiles.rend(); ++it)
        delete *it;
    m_pnListeDocs->show();
}

void TfrmDocs::AfficherDocs()
{
    m_pnListeDocs->hide();
    {
        Platform::CurseurAttente curseur;
        if (FDocs)
            for (std::size_t i = 0; i < FDocs->ListeDocs.size(); ++i)
                if (FDocs->ListeDocs[i]->Actif)
                    AjouterTuileDoc(*FDocs->ListeDocs[i], static_cast<int>(i));
        const int nombre = m_grilleTuiles->count();
        // Height follows the number of tiles actually added.
        m_pnListeDocs->setFixedSize(3 * 255, HauteurTuilesDocs(nombre));
    }
    m_pnListeDocs->show();
}

void TfrmDocs::AjouterTuileDoc(const TDoc &doc, int numero)
{
    // An empty filter lets every document through.
    if (!FFiltre.isEmpty() && FFiltre != doc.TypeDoc)
        return;
    // The grid count before adding gives the slot: the fifth tile, at position 4, goes to row 1,
    // column 1.
    const int position = m_grilleTuiles->count();
    auto *tuile = new QWidget(m_pnListeDocs);
    tuile->setObjectName(QStringLiteral("pnFondDoc%1").arg(numero));
    tuile->setFixedSize(245, 100);
    // The name may be cut in the tile: hovering any part of the tile shows
    // it whole.
    tuile->setToolTip(doc.Nom);
    marque(tuile, numero);
    auto *disposition = new QVBoxLayout(tuile);
    disposition->setContentsMargins(0, 0, 0, 0);

    auto *forme = new QFrame(tuile);
    forme->setObjectName(QStringLiteral("pnShapeDoc%1").arg(numero));
    marque(forme, numero);
    forme->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid silver; background: white; }").arg(forme->objectName()));
    // Entering the tile's frame highlights it through eventFilter.
    forme->installEventFilter(this);
    disposition->addWidget(forme);
    auto *ligne = new QHBoxLayout(forme);
    ligne->setContentsMargins(10, 10, 5, 5);
    ligne->setSpacing(5);

    auto *image = new Platform::LabelCliquable(forme);
    image->setObjectName(QStringLiteral("imgTypeDoc%1").arg(numero));
    image->setFixedSize(50, 50);
    image->setAlignment(Qt::AlignCenter);
    marque(image, numero);
    const QString fichierImage = ImageTuileDoc(doc, m_dossierDocuments);
    if (!fichierImage.isEmpty()) {
        QPixmap p = ImageFichier(fichierImage, devicePixelRatioF());
        const QSizeF taille = p.deviceIndependentSize();
        // Only images larger than 50 on either side are scaled down, keeping their aspect; the
        // size is multiplied by the pixel ratio to keep them sharp on high-density screens.
        if (!p.isNull() && (taille.width() > 50 || taille.height() > 50))
            p = p.scaled(QSize(50, 50) * p.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image->setPixmap(p);
    }
    ligne->addWidget(image, 0, Qt::AlignTop);

    auto *texte = new QWidget(forme);
    texte->setObjectName(QStringLiteral("pnTextDoc%1").arg(numero));
    marque(texte, numero);
    auto *colonne = new QVBoxLayout(texte);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(1);
    // Each label is bold, scaled, coloured, tagged and filtered for hover, and a click opens the
    // tile's document.
    const auto libelle = [&](const QString &nom, const QString &contenu, qreal echelle, const char *couleur) {
        auto *l = new Platform::LabelCliquable(texte);
        l->setObjectName(nom.arg(numero));
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * echelle);
        l->setFont(f);
        l->setText(contenu);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
        marque(l, numero);
        l->installEventFilter(this);
        connect(l, &Platform::LabelCliquable::clicked, this, [this, numero] { DocClick(numero); });
        colonne->addWidget(l);
        return l;
    };
    libelle(QStringLiteral("lbTitreNomDoc%1"), QStringLiteral("Nom du document :"), 0.8, "rgb(128, 128, 128)");
    auto *nom = libelle(QStringLiteral("lbNomDoc%1"), QString(), 1.05, "rgb(30, 30, 30)");
    // 172 pixels are available: 245 less the 10 left margin, the 50 image, the 5 spacing and 8
    // more.
    nom->setText(coupeAuMot(doc.Nom, nom->fontMetrics(), 245 - 10 - 50 - 5 - 8));
    auto *description = libelle(QStringLiteral("lbDescDoc%1"), doc.Description, 0.8, "rgb(128, 128, 128)");
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description takes the tile's remaining height.
    colonne->addWidget(description, 1);
    ligne->addWidget(texte, 1);

    image->installEventFilter(this);
    connect(image, &Platform::LabelCliquable::clicked, this, [this, numero] { DocClick(numero); });
    // Tiles are added row by row, three per row.
    m_grilleTuiles->addWidget(tuile, position / 3, position % 3);
    tuile->show();
}

void TfrmDocs::SurlignerDoc(int tag)
{
    for (QFrame *forme : m_pnListeDocs->findChildren<QFrame *>()) {
        // Only tile frames are considered; tags are unique document indices, so just the hovered
        // frame turns red and the others go back to silver.
        if (!forme->objectName().startsWith(QLatin1String("pnShapeDoc")))
            continue;
        const bool surligne = forme->property(kPropriete).toInt() == tag;
        forme->setProperty("surligne", surligne);
        forme->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2px solid %3; background: white; }")
                                 .arg(forme->objectName())
                                 .arg(surligne ? 2 : 1)
                                 .arg(surligne ? QLatin1String(kRouge) : QLatin1String("silver")));
    }
}

void TfrmDocs::DocMouseEnter(int tag)
{
    // Focus moves to the scroll area so keyboard scrolling acts on the list under the mouse.
    m_sbListeDocs->setFocus();
    SurlignerDoc(tag);
}

bool TfrmDocs::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() == QEvent::Enter && objet->property(kPropriete).isValid()) {
        // Not consumed: the event still reaches the base handler.
        DocMouseEnter(objet->property(kPropriete).toInt());
    } else if (event->type() == QEvent::Wheel && objet == m_sbListeDocs->viewport()) {
        // Eight pixels per notch of the wheel.
        const auto *roue = static_cast<QWheelEvent *>(event);
        QScrollBar *barre = m_sbListeDocs->verticalScrollBar();
        // One notch down (y = -120) moves the bar 8 pixels down; the integer division drops deltas
        // under 120, and returning true stops the default scroll.
        barre->setValue(barre->value() - roue->angleDelta().y() / 120 * 8);
        return true;
    }
    return QDialog::eventFilter(objet, event);
}

void TfrmDocs::ouvre(const TCibleDocument &cible)
{
    if (!cible.valide()) {
        Platform::afficherErreur(cible.erreur);
        return;
    }
    // The web address is preferred; the file path is used only when the address is empty.
    const QString texte = cible.adresse.isEmpty() ? cible.chemin : cible.adresse.toString();
    if (!ouvrir(texte))
        Platform::afficherErreur(MessageNonOuvert(texte));
}

void TfrmDocs::DocClick(int tag)
{
    // Tags outside the current list are ignored.
    if (!FDocs || tag < 0 || static_cast<std::size_t>(tag) >= FDocs->ListeDocs.size())
        return;
    ouvre(CibleDoc(*FDocs->ListeDocs[static_cast<std::size_t>(tag)], m_dossierDocuments));
}

void TfrmDocs::SelectionPictoClick(int tag)
{
    // Every kind frame is reset first, so at most one stays highlighted.
    for (QFrame *cadre : m_cadres)
        metCadre(cadre, false);
    if (tag == 999) {
        // The benefits document opens without changing the filter or tiles.
        ouvre(FichierDocumentation(m_dossierDocuments, kDocumentBenefice));
        return;
    }
    if (tag < 0 || tag >= static_cast<int>(std::size(kPictogrammes)))
        return;
    metCadre(m_cadres[static_cast<std::size_t>(tag)], true);
    const int index = m_cbTypesDocs->findData(*kPictogrammes[tag].type);
    // A kind with no active document keeps its frame highlighted, and the tiles stay as they were.
    if (index < 0)
        return;
    m_cbTypesDocs->setCurrentIndex(index);
    AppliquerFiltre();
}
