#pragma once
// The technical sheet of a fan as the product catalogue describes it: how
// the catalogue article is found from the fan, the order of the sheet's
// sections, and the tables it holds (dimensional and technical sections,
// motor electrical data, accessories, certifications). The PDF report and the
// HTML technical-data page walk the same sheet through ISortieFiche.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TBaseVentilateur;
class TClumberaNew;
class TDonneesElectriques;
class TTableau;
struct TClumberaNewArticle;
struct TClumberaNewArticleAccessoire;
struct TClumberaNewProduit;
struct TClumberaNewVisuel;

// Article code under which the catalogue describes a fan of the mapped
// range (several motor variants share one sheet); any other code unchanged.
QString CodeArticleFicheTechnique(const QString &code);

struct TArticleFiche {
    const TClumberaNewArticle *article = nullptr;
    const TClumberaNewProduit *produit = nullptr;
    explicit operator bool() const { return article && produit; }
};
// The fan's catalogue article (by its short name and code, else by code) and
// its product; empty when the catalogue has either not.
TArticleFiche TrouveArticleFiche(const TClumberaNew &catalogue, const TBaseVentilateur &ventilateur);

// Where the sheet reads its data.
struct TContexteFiche {
    const TClumberaNew *catalogue = nullptr;
    const TDonneesElectriques *electriques = nullptr; // none: section 42 from the catalogue only
    QString dossierCatalogue;                        // pictures of the catalogue, ends with '/'
};

// A picture of the catalogue that the sheet shows: printable name, short
// name given and file present in the folder.
bool VisuelCompte(const TClumberaNewVisuel &visuel, const QString &dossierCatalogue);

// Table of a section of the article's data (font Arial 8): its columns in
// the catalogue's layout order, units in the title cells or in a line of
// their own; field texts holding an HTML table go to the table's raw tables
// instead. Section 42 with motor data for the fan is the motor's table. No
// lines when no field has a text.
std::unique_ptr<TTableau> TableauDonneesElectriques(int idSection, const TBaseVentilateur &ventilateur,
                                                    const TClumberaNewArticle &article, double wcaseMaxCm,
                                                    bool uniteDansEntete, const TContexteFiche &contexte);
// Accessories with a code: picture, code, label. Pictures as file paths of
// the catalogue folder at 1 x 1 units, or as bare names at 50 x 50 pixels.
std::unique_ptr<TTableau> TableauAccessoires(const QString &dossierCatalogue,
                                             const std::vector<TClumberaNewArticleAccessoire> &accessoires,
                                             bool imagesParNom);
// Certification lines (ErP ventilation, hot water, cooling, NF, Passivhaus)
// with their pictograms; no lines when the product has no certification text.
std::unique_ptr<TTableau> TableauCertifications(const QString &dossierCatalogue, const TClumberaNewProduit &produit,
                                                double wcaseMaxCm, bool imagesParNom, const TClumberaNew &catalogue);
// Appends a certification line unless both texts are empty.
void AjouterLigneCertification(TTableau &tableau, const QStringList &pictos, const QString &titre,
                               const QString &texte1, const QString &texte2);
// Picture names of a list: the catalogue folder + short name, or the bare
// short names.
QStringList ListeFichiersVisuels(const QString &dossierCatalogue, const std::vector<TClumberaNewVisuel> &visuels,
                                 bool imagesParNom);

// A catalogue text as lines: "##NewLine##" (any case) breaks lines, double
// quotes go, entities are decoded, "##COMMA##" is a comma.
QStringList LignesTexteCatalogue(const QString &texte);

// Receiver of the sheet's parts, in order.
class ISortieFiche {
public:
    virtual ~ISortieFiche() = default;
    virtual void TitreProduit(const QString &titre) = 0;
    virtual void Accroche(const QString &texte) = 0;
    virtual void ImagesEnLigne(const std::vector<const TClumberaNewVisuel *> &visuels) = 0;
    virtual void TitreSection(const QString &titre) = 0;
    // A catalogue text ("##NewLine##" breaks lines); a complement follows
    // the section's first block.
    virtual void TexteCatalogue(const QString &texte, bool complement) = 0;
    virtual void ListeTexte(const QStringList &lignes, bool complement) = 0;
    // End of a section; saut for the sections that end with a blank line.
    virtual void FinSection(bool saut) = 0;
    // Dimensions block: pictures, the section-41 table (plain), explanation.
    virtual void ImagesEmpilees(const std::vector<const TClumberaNewVisuel *> &visuels) = 0;
    virtual void TableauEncombrement(const TTableau &tableau) = 0;
    // A titled section table (title upper-cased by the caller).
    virtual void TableauSection(const QString &titre, const TTableau &tableau) = 0;
    virtual void Accessoires(const TClumberaNewArticle &article) = 0;
    virtual void Certifications(const TClumberaNewProduit &produit) = 0;
};

// Walks the sheet of the fan's article: title, catch line, pictures, the
// dimensions block (right after the pictures for an axial smoke-fan entry,
// after the manufacture section otherwise), the descriptive sections, the
// section tables, accessories and certifications. Sections without content
// get no title.
void ParcourtFicheTechnique(const TBaseVentilateur &ventilateur, const TArticleFiche &fiche, bool isQuobrin,
                            const TContexteFiche &contexte, ISortieFiche &sortie);
