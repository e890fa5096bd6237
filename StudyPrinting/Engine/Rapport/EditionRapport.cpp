// Document, fans and results page of the fan-selection report.
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include "Platform/Core/ErreursFichier.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"
#include "StudyPrinting/Engine/Rapport/PointsFonctionnement.h"
#include "StudyPrinting/Engine/Rapport/TitrePdf.h"

#include <QSaveFile>

namespace {
// Margin of 0.3 cm, converted to page units at each use, between the body background's edges and
// the text and after each block of the results page.
constexpr double kMargeCm = 0.3;
// Height given to the pressure curve on the results page; the same height is added a second time
// below it, so the curve takes 16 cm of the page in all.
constexpr double kHauteurCourbeCm = 8.0;
const QString kMessageFichierOuvert =
    QStringLiteral("Impossible de créer le fichier de sortie car il est peut être déjà ouvert dans une application");
} // namespace

// Gathers what the technical sheet reads: the report's catalogue and electrical data when set,
// otherwise the run's ClumberaNew() and DonneesElectriques(). The catalogue folder is
// pathCatalogueZelbor.
TContexteFiche TEditionRapport::contexte() const
{
    TContexteFiche c;
    c.catalogue = Catalogue ? Catalogue : &ClumberaNew();
    c.electriques = Electriques ? Electriques : DonneesElectriques();
    c.dossierCatalogue = pathCatalogueZelbor;
    return c;
}

bool TEditionRapport::ImprimerDocumentTMS(const TSaisie &saisie, bool pRefoulementConnecte)
{
    // Cleared first so that a success leaves Erreur empty, as the header promises.
    Erreur.clear();
    // The lock is tested before anything is built, so a held file costs no PDF construction.
    if (!FichierNonVerrouille(OutputFileName)) {
        Erreur = kMessageFichierOuvert;
        return false;
    }
    QByteArray octets;
    try {
        TDocumentPdf pdf;
        QStringList noms;
        if (listeVentilateurs) {
            // Counts the flagged fans; it decides below whether flags or IndiceVignette choose
            // what is printed.
            int marques = 0;
            for (const auto &v : listeVentilateurs->ventilateurs)
                marques += v->IsSelected;
            int position = 0;
            for (const auto &v : listeVentilateurs->ventilateurs) {
                ++position;
                // With at least one flag, every flagged fan is printed in list order. Otherwise
                // only the fan at the 1-based position IndiceVignette is printed: with
                // IndiceVignette 2 it is the second fan, and with 0 none is, which leads to the
                // error below.
                if (marques > 0 ? v->IsSelected : position == IndiceVignette) {
                    EditerVentilateurTMS(pdf, *v, saisie, pRefoulementConnecte);
                    noms << v->Nom;
                }
            }
        }
        // No page means no fan was printed, whether listeVentilateurs is null, empty, or
        // IndiceVignette matches no position.
        if (pdf.NombrePages() == 0) {
            Erreur = QStringLiteral("Aucun ventilateur à imprimer : choisissez un ventilateur de la liste.");
            return false;
        }
        // The document is finished in memory and its title is set from the printed fans' names
        // before any byte reaches the disk.
        octets = AvecTitrePdf(pdf.Termine(), TitreDocument(noms));
    } catch (const std::exception &e) {
        Erreur = QStringLiteral("Le rapport n'a pas pu être construit : %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    // An empty result is treated as a failed document rather than written as an empty file.
    if (octets.isEmpty()) {
        Erreur = QStringLiteral("Le document PDF n'a pas pu être terminé.");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. An open
    // failure, a short write or a failed commit therefore leaves any earlier file as it was.
    QSaveFile fichier(OutputFileName);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        Erreur = Platform::messageEchecFichier(OutputFileName, Platform::OperationFichier::Enregistrement, fichier.error());
        return false;
    }
    return true;
}

// Joins only the non-empty parts with an en dash. For example, an empty TitreImpression, fans
// {"A", "B"} and project "P" give "A, B – P".
QString TEditionRapport::TitreDocument(const QStringList &ventilateurs) const
{
    QStringList parties;
    if (!TitreImpression.isEmpty())
        parties << TitreImpression;
    if (!ventilateurs.isEmpty())
        parties << ventilateurs.join(QStringLiteral(", "));
    if (!NomProjet.isEmpty())
        parties << NomProjet;
    return parties.join(QStringLiteral(" – "));
}

void TEditionRapport::EditerVentilateurTMS(TDocumentPdf &pdf, const TBaseVentilateur &ventilateur,
                                           const TSaisie &saisie, bool pRefoulementConnecte)
{
    // Set by the page header to the first free height under it, then overwritten by the results
    // page.
    double y = 0;
    NouvellePageA4(pdf, Orientation);
    NouvellePageAvecEntete(pdf, pathImage, NumPage, NomProjet, Technique, VersionLogiciel, y, DateEdition);
    EditerPageDonneesResultatsTMS(pdf, ventilateur, saisie, pRefoulementConnecte, y);
    EditerPageFicheTechniqueNewTMS(pdf, saisie, ventilateur);
}

// Draws the whole results page from the top of the body background. Ydeb ends below the curve
// zone, or below the second table when no curve is drawn.
void TEditionRapport::EditerPageDonneesResultatsTMS(TDocumentPdf &pdf, const TBaseVentilateur &v,
                                                    const TSaisie &saisie, bool pRefoulementConnecte, double &Ydeb)
{
    // The type is used only for the label drawn when Metier is 3.
    const int type = GetTypeVentilationCourant(v);
    // The body's grey background, down to the foot of the page; its bottom
    // is the page limit.
    double gauche, haut, droite, bas;
    // Fills the body's four edges. bas is used as the lower bound of every text drawn on this
    // page.
    DessinerFondCorpsPage(pdf, gauche, haut, droite, bas);
    const double marge = ConvertirCmHauteur(pdf, kMargeCm);
    const double gaucheTexte = gauche + marge;
    const double droiteTexte = droite - marge;
    // Replaces the height the header gave. Text starts one margin below the background's top.
    Ydeb = haut + marge;

    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 11);
    // Ydeb is not advanced here, so the type label shares its line with the title drawn next: it
    // sits on the right, the title on the left.
    if (saisie.Metier == 3)
        DessinerTexte(pdf, GetLibelleTypeVentilation(type), kAligneDroite, gaucheTexte, Ydeb, droiteTexte, bas,
                      Qt::black);

    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 14);
    QRectF r = DessinerTexte(pdf, TitreMajusculeSansAccents(QStringLiteral("Description de la sélection")),
                             kAligneGauche, gaucheTexte, Ydeb, droiteTexte, bas, Qt::black);
    Ydeb += r.height() + marge;
    // The tables on this page are drawn with no page-break check.
    AddTableauTMS(pdf, *TableauPointsDeFonctionnement(v, saisie), gaucheTexte, Ydeb, false);
    Ydeb += 2 * marge;

    SetPoliceNormale(pdf, QStringLiteral("Arial"), 8);
    for (const auto &[libelle, valeur] : LignesTypeVentilateur(v, pRefoulementConnecte)) {
        // A type line with an empty label is printed as its value alone, without " : ".
        const QString ligne = libelle.isEmpty() ? valeur : libelle + QStringLiteral(" : ") + valeur;
        r = DessinerTexte(pdf, ligne, kAligneGauche, gaucheTexte, Ydeb, droiteTexte, bas, Qt::black);
        Ydeb += r.height();
    }
    Ydeb += marge;

    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 14);
    r = DessinerTexte(pdf, TitreMajusculeSansAccents(TextesInterface()[243]), kAligneGauche, gaucheTexte, Ydeb,
                      droiteTexte, bas, Qt::black);
    Ydeb += r.height() + marge;
    AddTableauTMS(pdf, *TableauPointsDeFonctionnementOuverture(v, saisie), gaucheTexte, Ydeb, false);
    Ydeb += 2 * marge;

    // The pressure curve is drawn only when Metier is 2, 3 or 5; other entries end the page after
    // the second table.
    if (saisie.Metier != 2 && saisie.Metier != 3 && saisie.Metier != 5)
        return;
    // The curve is inset by 15 % of the page width on each side, beyond the 0.5 cm edge and the
    // margin.
    const double m = 0.15 * ConvertirCmLargeur(pdf, LargeurPageCm(pdf));
    const double gaucheCourbe = ConvertirCmLargeur(pdf, 0.5 + kMargeCm) + m;
    const double droiteCourbe = ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5 - kMargeCm) - m;
    const double hauteurCourbe = ConvertirCmHauteur(pdf, kHauteurCourbeCm);
    // A curve that does not fit goes to the next page, on its background.
    AddSautPageEventuelTms(pdf, hauteurCourbe, Ydeb, bas, true);
    // The graph is painted at a 2500 × 1600 logical size, then fitted into the rectangle measured
    // above.
    DessinerDessin(
        pdf, 2500, 1600,
        [&](QPainter &p) { GraphePressionVentilateur(p, v, saisie, true, 1.0, 2500, 1600, 2); }, gaucheCourbe, Ydeb,
        droiteCourbe, Ydeb + hauteurCourbe, 0.0);
    Ydeb += hauteurCourbe + marge;
    // The 0 % curve of a fan with a smoke damper is its damper fully closed.
    if (v.isVoletReglageDesenfumage)
        DessinerTexte(pdf, QStringLiteral("0% : Obturation maxi du Wistorelag Adapt"), kAligneGauche,
                      ConvertirCmLargeur(pdf, 0.5 + kMargeCm), Ydeb, ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5),
                      bas, Qt::black);
    // The zone under the curve is kept free.
    Ydeb += hauteurCourbe;
}

QString TEditionRapport::GetDescription(const TSaisie &saisie)
{
    // Only Metier 2 (collective housing) has a description; any other entry gets an empty string.
    if (saisie.Metier != 2)
        return QString();
    const TTextesInterface &t = TextesInterface();
    const QString espaces = QStringLiteral("     ");
    // The number of dwellings, then the minimum and maximum duty flows, each written with
    // FormateNombre(0, …). Labels come from the interface texts, and parts are separated by five
    // spaces.
    return t[71] + QStringLiteral(" : ") + QString::number(saisie.AssistantCol.GetNbLogements()) + espaces + t[70]
           + QStringLiteral(" (") + t[75] + QStringLiteral(") : ") + FormateNombre(0, saisie.QminExt) + espaces + t[69]
           + QStringLiteral(" (") + t[75] + QStringLiteral(") : ") + FormateNombre(0, saisie.QmaxExt);
}
