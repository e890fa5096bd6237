#pragma once
// The fan-selection report: for each printed fan a results page (the duty
// asked, the duty given, the fan's type lines and its pressure curve), then
// the fan's technical sheet from the product catalogue. One report object per
// print: the caller fills the fields, calls ImprimerDocumentTMS and opens the
// file only when it answers true. The document is built in memory and
// written whole through QSaveFile, so a failed report leaves no file (and an
// earlier file of the same name untouched).
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TBaseVentilateur;
class TBaseZelbor;
class TClumberaNew;
class TDocumentPdf;
class TDonneesElectriques;
class TSaisie;
class TTableau;
struct TClumberaNewArticle;
struct TClumberaNewVisuel;
struct TContexteFiche;

class TEditionRapport {
public:
    QString TitreImpression;           // "Rapport"; the title block draws its own word
    QString NomProjet;                 // page foot
    QString Technique;                 // page foot
    int NumPage = 0;                   // number of the next page
    QString OutputFileName;            // full path of the PDF
    int Orientation = 0;               // 2 landscape, else portrait
    const TBaseZelbor *listeVentilateurs = nullptr; // not owned
    int IndiceVignette = 0;            // 1-based fan printed when none is flagged; 0 for none
    QString pathImage;                 // title picture and logo
    QString PathRessource;
    QString pathCatalogueZelbor;       // catalogue pictures
    QString VersionLogiciel;           // page foot

    // What the technical sheet reads; none: the run's product catalogue and
    // motor electrical data.
    const TClumberaNew *Catalogue = nullptr;
    const TDonneesElectriques *Electriques = nullptr;
    QDate DateEdition = QDate::currentDate(); // "Edité le" of the page foot
    // Why the last ImprimerDocumentTMS failed (French), empty after a success.
    QString Erreur;

    // Writes the report of the flagged fans of listeVentilateurs (every one,
    // in list order), or of the fan at IndiceVignette when none is flagged.
    // False (with Erreur, and no file written) when there is no fan to print,
    // when the file is held by another program, when the report cannot be
    // built or the file cannot be written.
    bool ImprimerDocumentTMS(const TSaisie &saisie, bool pRefoulementConnecte);

    // The document's title: the print's title, the printed fans and the
    // project ("Rapport – Gurbix 400 1V – Résidence Les Tilleuls").
    QString TitreDocument(const QStringList &ventilateurs) const;

    // The pages of one fan: results page, then its technical sheet.
    void EditerVentilateurTMS(TDocumentPdf &pdf, const TBaseVentilateur &ventilateur, const TSaisie &saisie,
                              bool pRefoulementConnecte);
    void EditerPageDonneesResultatsTMS(TDocumentPdf &pdf, const TBaseVentilateur &ventilateur, const TSaisie &saisie,
                                       bool pRefoulementConnecte, double &Ydeb);
    // The technical sheet on pages of its own; nothing when the catalogue
    // does not know the fan.
    void EditerPageFicheTechniqueNewTMS(TDocumentPdf &pdf, const TSaisie &saisie, const TBaseVentilateur &ventilateur);
    // A titled section table of the sheet; its raw HTML tables are drawn as
    // real tables with their spans (one that cannot be read is left out).
    void AddTableauDonneeDimensionnelleTMS(TDocumentPdf &pdf, const QString &titre, const TTableau &tableau,
                                           double Xdeb, double &Ydeb, double Xfin, double Yfin);
    void AddDescriptionVisuelTableauNew(TDocumentPdf &pdf, const std::vector<const TClumberaNewVisuel *> &visuels,
                                        double &Ydeb);
    void AddDescriptionVisuelNew(TDocumentPdf &pdf, const std::vector<const TClumberaNewVisuel *> &visuels,
                                 double &Ydeb);

    // Page breaks: a new decorated page when the item would cross the limit
    // (an item ending exactly on it stays).
    void AddSautPageEventuelTexteTMS(TDocumentPdf &pdf, const QString &texte, double &Ydeb, double YfinCadre);
    void AddSautPageEventuelTexteMultilineTMS(TDocumentPdf &pdf, const QString &texte, double X1, double X2,
                                              double &Ydeb, double YfinCadre);
    void AddSautPageEventuelTableauSimpleTMS(TDocumentPdf &pdf, const TTableau &tableau, double &Ydeb,
                                             double YfinCadre, bool isFond, bool spans = false);
    void AddSautPageEventuelTableauDoubleTMS(TDocumentPdf &pdf, const TTableau &tableau1, const TTableau &tableau2,
                                             double &Ydeb, double YfinCadre);
    void AddSautPageEventuelTms(TDocumentPdf &pdf, double Hzone, double &Ydeb, double YfinCadre, bool isFond);
    void AddSautPageEventuelImageTMS(TDocumentPdf &pdf, double Himage_cm, double &Ydeb, double YfinCadre);

    // Text blocks.
    void SetPoliceTexteNormal(TDocumentPdf &pdf);
    void SetPoliceTexteH2(TDocumentPdf &pdf);
    void addTitreH2(TDocumentPdf &pdf, const QString &pTitre, double Xdeb, double &Ydeb, double Xfin, double Yfin);
    void AddTexteWithNewLine(TDocumentPdf &pdf, double XDeb, double &Ydeb, double Xfin, double Yfin,
                             const QString &chaine, const QColor &pColor);
    void AddStringList(TDocumentPdf &pdf, const QStringList &pStringList, double Xdeb, double &Ydeb, double Xfin,
                       double Yfin);
    void AddSautLigne(TDocumentPdf &pdf, double &Ydeb);
    void AddBlocTms(TDocumentPdf &pdf, const QString &Titre, const QString &ParagrapheClumbera, double xdeb,
                    double &ydeb, double xfin, double yfin);

    void GetCoordonneesFondTMS(TDocumentPdf &pdf, double &Xdeb, double &Ydeb, double &Xfin, double &Yfin);
    // For a collective-housing entry: dwellings and duty flows in one line.
    static QString GetDescription(const TSaisie &saisie);

    // Tables (span rules on for tables read from the catalogue's HTML).
    void AddTableauTMS(TDocumentPdf &pdf, const TTableau &tableau, double Xdeb, double &Ydeb, bool AIsHtmlTable);
    double GetHeightTableauTms(TDocumentPdf &pdf, const TTableau &tableau, bool AIsHtmlTable = false);

private:
    // A new decorated page; y at the body's top.
    void nouvellePage(TDocumentPdf &pdf, double &Ydeb);
    TContexteFiche contexte() const;
};
