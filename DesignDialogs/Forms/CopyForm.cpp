/*
 * Runs the single export dialog for a displayed curve and carries out the chosen export. The
 * constructor registers the dialog as g_forme, and AfficherCopyForm notes the caller's window and
 * runs the dialog modally. Each showing refills the list from RegistreGraphes and enables only the
 * choices the selected graph allows. OK closes the dialog, asks for a file name when one is needed
 * and starts a 100 ms single-shot timer whose timeout runs ExporterCourbe. File-scope variables
 * keep the chosen graph, the list position and the last file names from one showing to the next.
 */
#include "DesignDialogs/Forms/CopyForm.h"

#include "DesignDialogs/Engine/CopieCourbe.h"
#include "DesignDialogs/Forms/OutilsFormesVentilateur.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"
#include "Platform/Core/Dossiers.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/DialogueEnregistrement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>


namespace {
// The latest dialog built; the destructor clears it only when it still points to that dialog.
TCopyForm *g_forme = nullptr;

// State kept for the whole run.
QString g_dernierBmp;
// The last PDF name, proposed at the next PDF export and kept apart from the image name above.
QString g_dernierPdf;
QString g_formeAppelante;
// Registry index of the graph to export, used only while g_bufferDepuisListe is true; otherwise
// index 0 is exported.
int g_bufferChoisi = 0;
// List position kept across showings; it falls back to 0 when the list becomes shorter.
int g_positionMemorisee = 0;
bool g_bufferDepuisListe = false;
QString g_nomAExporter;

QString demandeParDefaut(const QString &titre, const QString &nom, const QString &extension)
{
    // Any extension other than .bmp gets the PDF filter; mid(1) passes the extension without its
    // dot, e.g. pdf.
    const QString filtre = extension == QLatin1String(".bmp") ? QStringLiteral("Image bitmap (*.bmp)")
                                                              : QStringLiteral("Document PDF (*.pdf)");
    return Platform::demanderFichierAEnregistrer(QApplication::activeWindow(), titre, nom, filtre, extension.mid(1));
}
} // namespace

TCopyForm *CopyForm() { return g_forme; }

void AfficherCopyForm(QWidget *appelant)
{
    // The caller is noted even when no dialog exists, and nothing is shown in that case.
    g_formeAppelante = appelant ? appelant->window()->objectName() : QString();
    if (!g_forme)
        return;
    g_forme->exec();
}

QString TCopyForm::TitreChoix(int choix)
{
    static const char *const kTitres[kNombreChoixExport] = {
        "Copie presse-papier",        "Impression basse resolution",       "Impression haute resolution",
        "Fichier image (.bmp)",       "Fichier PDF vectoriel, taille x1",  "Fichier PDF vectoriel, taille x2",
        "Fichier PDF vectoriel, taille x4",
    };
    return choix >= 0 && choix < kNombreChoixExport ? QString::fromUtf8(kTitres[choix]) : QString();
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar without its system buttons;
// m_demande starts on demandeParDefaut.
TCopyForm::TCopyForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_demande(&demandeParDefaut)
{
    g_forme = this;
    setObjectName(QStringLiteral("CopyForm"));
    setWindowTitle(QStringLiteral("Impression et copie"));
    auto *forme = new QVBoxLayout(this);
    auto *groupe = new QGroupBox(QStringLiteral("Exporter la courbe :"), this);
    groupe->setObjectName(QStringLiteral("RadioGroup1"));
    auto *choix = new QVBoxLayout(groupe);
    RadioGroup1 = new QButtonGroup(this);
    for (int i = 0; i < kNombreChoixExport; ++i) {
        auto *b = new QRadioButton(TitreChoix(i), groupe);
        b->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // Each button's id is its index, so checkedId in Choix gives the choice number, or -1 when
        // none is checked.
        RadioGroup1->addButton(b, i);
        choix->addWidget(b);
    }
    forme->addWidget(groupe);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    connect(ComboBox1, &QComboBox::activated, this, [this](int position) { ComboBox1Change(position); });
    forme->addWidget(ComboBox1);
    auto *boutons = new QHBoxLayout();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto *config = new QPushButton(QStringLiteral("Config Imprimante"), this);
    config->setObjectName(QStringLiteral("BitBtn2"));
    auto *annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("BitBtn3"));
    boutons->addWidget(ok);
    boutons->addWidget(config);
    boutons->addWidget(annuler);
    forme->addLayout(boutons);
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(config, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { OutilsFormesVentilateur::sansEchappement([this] { ExporterCourbe(); }); });

    RadioGroup1->button(kCopiePressePapier)->setChecked(true);
    // Each new dialog forgets the list position kept by an earlier one.
    g_positionMemorisee = 0;
}

TCopyForm::~TCopyForm()
{
    if (g_forme == this)
        g_forme = nullptr;
}

int TCopyForm::Choix() const { return RadioGroup1->checkedId(); }

void TCopyForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on every showing, after the base class, so the list and the choices follow the
    // graphs displayed now.
    FormShow();
}

void TCopyForm::FormShow()
{
    const TRegistreGraphes &registre = RegistreGraphes();
    const int n = registre.Count();
    ComboBox1->clear();
    // With one graph or none, the list is disabled and buffer 0 is exported; with none, every
    // choice is disabled when Item(0) gives nullptr.
    if (n <= 1) {
        if (n == 1)
            ComboBox1->addItem(TexteBufferCourbe(0, *registre.Item(0), g_formeAppelante));
        ComboBox1->setCurrentIndex(n == 1 ? 0 : -1);
        ComboBox1->setEnabled(false);
        ComboBox1->setToolTip(n == 1 ? QStringLiteral("Une seule courbe peut être exportée.")
                                     : QStringLiteral("Aucune courbe n'est affichée."));
        g_bufferDepuisListe = false;
        g_bufferChoisi = 0;
        ActiverChoixExportCourbe(0);
        g_positionMemorisee = 0;
        return;
    }
    // With several graphs, entries start at registry index 1 and position p stands for buffer p +
    // 1; with 3 graphs, position 1 is buffer 2.
    for (int i = 1; i < n; ++i)
        ComboBox1->addItem(TexteBufferCourbe(i, *registre.Item(i), g_formeAppelante));
    if (g_positionMemorisee >= ComboBox1->count())
        g_positionMemorisee = 0;
    ComboBox1->setCurrentIndex(g_positionMemorisee);
    ComboBox1->setEnabled(true);
    ComboBox1->setToolTip(QString());
    g_bufferDepuisListe = true;
    // The export follows the line shown.
    g_bufferChoisi = g_positionMemorisee + 1;
    ActiverChoixExportCourbe(g_bufferChoisi);
}

void TCopyForm::ComboBox1Change(int position)
{
    g_bufferChoisi = position + 1;
    ActiverChoixExportCourbe(g_bufferChoisi);
    g_positionMemorisee = position;
}

void TCopyForm::ActiverChoixExportCourbe(int buffer)
{
    const TGrapheExportable *graphe = RegistreGraphes().Item(buffer);
    if (!graphe) {
        for (int i = 0; i < kNombreChoixExport; ++i)
            RadioGroup1->button(i)->setEnabled(false);
        return;
    }
    // A choice the graph cannot produce is disabled, with a tooltip saying why.
    const auto actifs = ChoixExportActifs(*graphe);
    for (int i = 0; i < kNombreChoixExport; ++i) {
        QAbstractButton *b = RadioGroup1->button(i);
        b->setEnabled(actifs[static_cast<size_t>(i)]);
        b->setToolTip(actifs[static_cast<size_t>(i)] ? QString()
                                                     : QStringLiteral("Cette courbe ne peut pas être redessinée."));
    }
    const int choix = Choix();
    // When the current choice is not available, ChoixExportPourGraphe may return another; checking
    // it in the exclusive group unchecks the old one.
    const int deplace = ChoixExportPourGraphe(choix, *graphe);
    if (deplace != choix)
        RadioGroup1->button(deplace)->setChecked(true);
}

void TCopyForm::BitBtn1Click()
{
    // exec ends before the file dialogs, so they open without this dialog; a cancelled name leaves
    // nothing exported.
    accept();
    hide();
    const int choix = Choix();
    if (choix == kFichierBmp && !DemanderNomFichierBmp())
        return;
    // A positive magnification marks the PDF choices, which need a PDF file name.
    if (GrossissementExport(choix) > 0 && !DemanderNomFichierWmf())
        return;
    // The export runs once the dialog is off the screen.
    Timer1->start();
}

QPrinter &TCopyForm::Imprimante()
{
    // Made on first use at high resolution and kept with the dialog, so settings chosen through
    // Config Imprimante apply to later prints.
    if (!m_imprimante)
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_imprimante;
}

void TCopyForm::BitBtn2Click()
{
    QPrintDialog dialogue(&Imprimante(), this);
    dialogue.setWindowTitle(QStringLiteral("Configuration de l'imprimante"));
    dialogue.exec();
}

namespace {
bool demande(TCopyForm::DemandeNomFichier &f, const QString &titre, QString &dernier, const QString &extension)
{
    // The first time, the dialog opens in the study's folder.
    const QString propose = dernier.isEmpty() ? Platform::dossierEnregistrement() : dernier;
    const QString nom = NomFichierExport(f ? f(titre, propose, extension) : QString(), extension);
    if (nom.isEmpty())
        return false;
    // The name becomes both the next proposal and the target of the pending export.
    dernier = nom;
    g_nomAExporter = nom;
    return true;
}
} // namespace

bool TCopyForm::DemanderNomFichierBmp()
{
    return demande(m_demande, QStringLiteral("Enregistrer la courbe comme une image"), g_dernierBmp,
                   QStringLiteral(".bmp"));
}

bool TCopyForm::DemanderNomFichierWmf()
{
    return demande(m_demande, QStringLiteral("Enregistrer la courbe comme un fichier PDF vectoriel"), g_dernierPdf,
                   QStringLiteral(".pdf"));
}

const TGrapheExportable *TCopyForm::grapheChoisi() const
{
    // Registry index 0 is used whenever the list was not, as with a single graph.
    return RegistreGraphes().Item(g_bufferDepuisListe ? g_bufferChoisi : 0);
}

void TCopyForm::ExporterCourbe()
{
    Timer1->stop();
    const TGrapheExportable *graphe = grapheChoisi();
    // The graph may be gone by the time the timer fires.
    if (!graphe) {
        Platform::afficherErreur(QStringLiteral("Aucune courbe n'est affichée : rien à exporter."));
        return;
    }
    const int choix = Choix();
    QString erreur;
    switch (choix) {
    case kCopiePressePapier: {
        const QImage image = ImageGraphe(*graphe);
        QClipboard *pressePapier = QGuiApplication::clipboard();
        // A null image or no clipboard gives an error message, and nothing is copied.
        if (image.isNull() || !pressePapier) {
            Platform::afficherErreur(QStringLiteral("La courbe n'a pas pu être copiée dans le presse-papier."));
            return;
        }
        pressePapier->setImage(image);
        Platform::afficherInformation(QStringLiteral("Courbe copiée dans le presse-papier"));
        return;
    }
    case kImpressionBasseResolution:
    case kImpressionHauteResolution:
        imprime(*graphe, choix == kImpressionHauteResolution);
        return;
    case kFichierBmp:
        if (EnregistreGrapheBmp(*graphe, g_nomAExporter, erreur))
            Platform::afficherInformation(QStringLiteral("Courbe enregistrée dans « %1 ».").arg(g_nomAExporter));
        else
            Platform::afficherErreur(erreur);
        return;
    default:
        if (EnregistreGraphePdf(*graphe, g_nomAExporter, GrossissementExport(choix), erreur))
            Platform::afficherInformation(QStringLiteral("Courbe enregistrée dans « %1 ».").arg(g_nomAExporter));
        else
            Platform::afficherErreur(erreur);
        return;
    }
}

void TCopyForm::imprime(const TGrapheExportable &graphe, bool hauteResolution)
{
    QPrinter &imprimante = Imprimante();
    imprimante.setDocName(QStringLiteral("Courbe ") + graphe.type);
    QPainter peintre;
    // An invalid printer or a failed begin ends here with a message, and nothing is drawn.
    if (!imprimante.isValid() || !peintre.begin(&imprimante)) {
        Platform::afficherErreur(QStringLiteral("Impossible d'imprimer la courbe : aucune imprimante n'est disponible. "
                                                "Choisir une imprimante avec « Config Imprimante »."));
        return;
    }
    // The painter's origin is the printable area's corner, so the zone is that area's size placed
    // at 0,0.
    const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    const QRect zone(QPoint(0, 0), page.size());
    const QSize taille = graphe.taille.isEmpty() ? QSize(800, 600) : graphe.taille;
    // Scaled keeping proportions: 800 by 600 fitted into a 4800 by 6800 page gives 4800 by 3600.
    const QSize ajustee = taille.scaled(zone.size(), Qt::KeepAspectRatio);
    const QRect cible(QPoint(0, 0), ajustee);
    // Vector drawing is used only at high resolution for a redrawable graph; otherwise the graph's
    // raster image is stretched onto the same rectangle.
    if (hauteResolution && graphe.redessinable()) {
        graphe.dessine(peintre, cible);
    } else {
        const QImage image = ImageGraphe(graphe);
        peintre.drawImage(cible, image);
    }
    if (!peintre.end())
        Platform::afficherErreur(QStringLiteral("L'impression de la courbe a échoué."));
    else
        Platform::afficherInformation(QStringLiteral("Courbe envoyée à l'imprimante."));
}
