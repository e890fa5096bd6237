/*
 * Writes the technical-data page of a fan as an HTML file in an "Edition" folder under the user
 * folder. It creates the folder, copies the style sheet, then builds the page as a list of lines:
 * the selection table, the type lines and the opening table. Next it walks the technical sheet
 * through TFicheHtml, whose callbacks append HTML fragments and copy every picture they name into
 * the edition folder. Texts taken from the data are escaped, and picture tags get numeric sizes
 * read from the copied files, so each picture must be copied before its tag is built. Finally the
 * lines are joined with CRLF and saved through QSaveFile.
 */
#include "StudyPrinting/Engine/Rapport/DonneesTechniquesHtml.h"

#include "Platform/Core/ErreursFichier.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"
#include "StudyPrinting/Engine/Rapport/PointsFonctionnement.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// QString::toHtmlEscaped replaces <, >, & and double quotes with entities.
QString echappe(const QString &texte) { return texte.toHtmlEscaped(); }

// Backslashes are turned into slashes first, so a name written with either separator gives its
// last component.
QString nomFichier(const QString &nom) { return QFileInfo(QString(nom).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName(); }

// An image tag of the given height whose width keeps the picture's
// proportions. Both sizes are plain numbers: a viewer that does not lay out
// CSS sizes ("300px", "100%") would otherwise show the picture at its own
// size, and over what follows it.
QString baliseImage(const QString &fichier, const QString &nom, int hauteur)
{
    // Only the picture's header is read. A missing or unreadable file gives an invalid size, and
    // then the width equals the height. Example: a 400 x 200 picture at height 100 gets width 200.
    const QSize taille = QImageReader(fichier).size();
    const int largeur = taille.isValid() && taille.height() > 0
                            ? qMax(1, qRound(double(hauteur) * taille.width() / taille.height()))
                            : hauteur;
    // The src is the bare file name, relative to the page, because the pictures are copied next to
    // it.
    return QStringLiteral("<img width=\"%1\" height=\"%2\" src=\"%3\">").arg(largeur).arg(hauteur).arg(echappe(nom));
}

// Height of the pictures shown side by side under the catch line.
constexpr int kHauteurGrille = 200;

// The text lines of a cell separated by line breaks.
QString texteCellule(const TTableauCase &c)
{
    // Each line is escaped on its own, so the <br/> tags joining them stay markup.
    QStringList lignes;
    for (const QString &l : c.texte)
        lignes << echappe(l);
    return lignes.join(QStringLiteral("<br/>"));
}

// The sheet written as HTML fragments.
class TFicheHtml : public ISortieFiche {
public:
    // Holds references to the caller's line list and context, which must outlive it. Texts take
    // their pictures from ressource, while picture lists and tables take theirs from catalogue.
    TFicheHtml(QStringList &lignes, const QString &ressource, const QString &catalogue, const QString &edition,
               const TContexteFiche &contexte)
        : l(lignes), ressource(ressource), catalogue(catalogue), edition(edition), contexte(contexte)
    {
    }
    void TitreProduit(const QString &titre) override { AjouterTitreH1Html(l, titre); }
    void Accroche(const QString &texte) override
    {
        AjouterTexteCatalogueHtml(l, ressource, edition, texte);
        AjouterSautLigneHtml(l);
    }
    void ImagesEnLigne(const std::vector<const TClumberaNewVisuel *> &visuels) override
    {
        AjouterGrilleImagesHtml(l, catalogue, edition, visuels);
    }
    void TitreSection(const QString &titre) override { AjouterTitreH2Html(l, titre); }
    // A complementary text gets a break before it, to set it apart from what comes before.
    void TexteCatalogue(const QString &texte, bool complement) override
    {
        if (complement)
            AjouterSautLigneHtml(l);
        AjouterTexteCatalogueHtml(l, ressource, edition, texte);
    }
    void ListeTexte(const QStringList &lignes, bool complement) override
    {
        if (complement)
            AjouterSautLigneHtml(l);
        AjouterListeTexteHtml(l, lignes);
    }
    void FinSection(bool saut) override
    {
        if (saut)
            AjouterSautLigneHtml(l);
    }
    void ImagesEmpilees(const std::vector<const TClumberaNewVisuel *> &visuels) override
    {
        AjouterImagesHtml(l, catalogue, edition, visuels);
        AjouterSautLigneHtml(l);
    }
    void TableauEncombrement(const TTableau &tableau) override
    {
        AjouterTableauHtml(l, catalogue, edition, false, tableau);
    }
    void TableauSection(const QString &titre, const TTableau &tableau) override
    {
        AjouterTitreH2Html(l, titre);
        AjouterTableauHtml(l, catalogue, edition, false, tableau);
        // The raw HTML tables held by the table follow its rendered form.
        NettoyerTableauxBrutes(l, tableau);
    }
    void Accessoires(const TClumberaNewArticle &article) override
    {
        const auto t = TableauAccessoires(catalogue, article.Accessoires, true);
        // A section whose table has no lines is skipped entirely, title included.
        if (t->GetNbLig() == 0)
            return;
        AjouterTitreH2Html(l, TextesInterface()[238].toUpper());
        AjouterTableauHtml(l, catalogue, edition, false, *t);
        AjouterSautLigneHtml(l);
    }
    void Certifications(const TClumberaNewProduit &produit) override
    {
        // contexte.catalogue is dereferenced, so it must be set; EcrireDonneesTechniquesHtml
        // always sets it.
        const auto t = TableauCertifications(catalogue, produit, 11, true, *contexte.catalogue);
        if (t->GetNbLig() == 0)
            return;
        AjouterTitreH2Html(l, TextesInterface()[239].toUpper());
        AjouterTableauHtml(l, catalogue, edition, false, *t);
        AjouterSautLigneHtml(l);
    }

private:
    QStringList &l;
    QString ressource, catalogue, edition;
    const TContexteFiche &contexte;
};

} // namespace

QString CreerDossierEdition(const QString &dossier)
{
    const QString chemin = QDir(dossier).filePath(QStringLiteral("Edition"));
    // QDir::rmdir removes only an empty folder, and mkpath succeeds on a folder that already
    // exists. The result ends with '/' for concatenation, or is empty on failure.
    QDir().rmdir(chemin); // only when empty
    if (!QDir().mkpath(chemin))
        return QString();
    return chemin + QLatin1Char('/');
}

void CopierFeuilleStyle(const QString &source, const QString &cible)
{
    // The page links "screen.css" by a relative path, so the copy must sit next to it.
    CopieFichier(QDir(source).filePath(QStringLiteral("screen.css")), QDir(cible).filePath(QStringLiteral("screen.css")));
}

bool CopierImageDuDossier(const QString &dossierSource, const QString &nom, const QString &dossierCible)
{
    if (nom.isEmpty() || dossierSource.isEmpty())
        return false;
    // canonicalFilePath is empty for a path that does not exist, so a missing source also returns
    // false. Example: "..\\x.jpg" becomes "../x.jpg", whose canonical path is outside base, so
    // nothing is copied.
    const QString base = QFileInfo(dossierSource).canonicalFilePath();
    const QString source = QFileInfo(QDir(dossierSource).filePath(QString(nom).replace(QLatin1Char('\\'), QLatin1Char('/'))))
                               .canonicalFilePath();
    // A name that leads out of the folder (an absolute path, "..", a link)
    // copies nothing.
    if (base.isEmpty() || source.isEmpty() || !source.startsWith(base + QLatin1Char('/')) || !QFileInfo(source).isFile())
        return false;
    // Only the last name component is kept, so pictures from subfolders land flat in the target
    // folder, and two of them with the same file name go to the same target.
    CopieFichier(source, QDir(dossierCible).filePath(nomFichier(nom)));
    return true;
}

void AjouterTitreH1Html(QStringList &lignes, const QString &texte)
{
    // The title text is followed by a break inside the heading.
    lignes << QStringLiteral("<h1>") << echappe(texte) << QStringLiteral("<br/>") << QStringLiteral("</h1>");
}

void AjouterTitreH2Html(QStringList &lignes, const QString &texte)
{
    lignes << QStringLiteral("<h2>") << echappe(texte) << QStringLiteral("<br/>") << QStringLiteral("</h2>");
}

void AjouterSautLigneHtml(QStringList &lignes) { lignes << QStringLiteral("<br/>"); }

void AjouterTexteCatalogueHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                               const QString &texte)
{
    lignes << QStringLiteral("<div class=\"texteClumbera\">");
    for (QString reste : LignesTexteCatalogue(texte)) {
        // Each picture the line names (a name ending in ".EPS" after the last
        // '>' before it) becomes the JPEG picture of the same name.
        QString html;
        // Example: "Schéma>FIG1.EPS suite" escapes "Schéma>", adds a tag for FIG1.jpg and keeps "
        // suite". With no '>' before the name, lastIndexOf gives -1, so the name starts at 0 and
        // takes the whole prefix. The match is case-insensitive, but the replacement is always
        // ".jpg".
        qsizetype fin;
        while ((fin = reste.indexOf(QStringLiteral(".EPS"), 0, Qt::CaseInsensitive)) >= 0) {
            reste.replace(fin, 4, QStringLiteral(".jpg"));
            const qsizetype debut = reste.lastIndexOf(QLatin1Char('>'), fin) + 1;
            const QString reference = reste.mid(debut, fin + 4 - debut);
            // The tag is written whether or not the copy succeeds. Without a copied file,
            // baliseImage gives the picture a square size.
            CopierImageDuDossier(dossierSource, reference, dossierCible);
            html += echappe(reste.left(debut))
                    + baliseImage(QDir(dossierCible).filePath(nomFichier(reference)), nomFichier(reference), 100);
            // Each handled name is cut off, so the loop ends once no ".EPS" is left.
            reste = reste.mid(fin + 4);
        }
        lignes << html + echappe(reste) << QStringLiteral("<br/>");
    }
    lignes << QStringLiteral("</div>");
}

void AjouterListeTexteHtml(QStringList &lignes, const QStringList &textes)
{
    lignes << QStringLiteral("<div class=\"texteClumbera\">");
    for (const QString &t : textes)
        lignes << echappe(t) << QStringLiteral("<br/>");
    lignes << QStringLiteral("</div>");
}

void AjouterGrilleImagesHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                             const std::vector<const TClumberaNewVisuel *> &visuels)
{
    // One row of a table: side by side in any viewer, floats or not.
    QStringList cellules;
    for (const TClumberaNewVisuel *v : visuels) {
        // Pictures that cannot be copied are left out, and when none is left, no table is written
        // at all.
        if (!CopierImageDuDossier(dossierSource, v->NomImageShort, dossierCible))
            continue;
        cellules << QStringLiteral("<td class=\"celluleQuobrin\">")
                 << baliseImage(QDir(dossierCible).filePath(nomFichier(v->NomImageShort)), nomFichier(v->NomImageShort),
                                kHauteurGrille)
                 << QStringLiteral("</td>");
    }
    if (cellules.isEmpty())
        return;
    lignes << QStringLiteral("<table id=\"containerQuobrin\" class=\"ligneImageQuobrin\" cellspacing=\"0\" "
                             "cellpadding=\"6\">")
           << QStringLiteral("<tr>") << cellules << QStringLiteral("</tr>") << QStringLiteral("</table>")
           << QStringLiteral("<br/>");
}

void AjouterImagesHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                       const std::vector<const TClumberaNewVisuel *> &visuels)
{
    for (const TClumberaNewVisuel *v : visuels) {
        if (!CopierImageDuDossier(dossierSource, v->NomImageShort, dossierCible))
            continue;
        int largeur = 0, hauteur = 0;
        // The size is read from the source folder. Pictures up to 900 high are shown 300 high, and
        // taller ones 500 high.
        GetDimensionsJpeg(QDir(dossierSource).filePath(v->NomImageShort), largeur, hauteur);
        // A drawing of its own paragraph, so the table after it starts below it.
        lignes << QStringLiteral("<br/>")
               << QStringLiteral("<p>")
                      + baliseImage(QDir(dossierCible).filePath(nomFichier(v->NomImageShort)), nomFichier(v->NomImageShort),
                                    hauteur <= 900 ? 300 : 500)
                      + QStringLiteral("</p>")
               << QStringLiteral("<br/>");
        // The caption goes on its own line, escaped, after the picture.
        if (!v->legende.isEmpty())
            lignes << echappe(v->legende) << QStringLiteral("<br/>");
    }
}

void AjouterTableauSimpleHtml(QStringList &lignes, const TTableau &tableau)
{
    // No alignment, pictures or copies here: an empty table still writes an empty table element.
    lignes << QStringLiteral("<table>");
    for (const auto &ligne : tableau.lignes) {
        lignes << QStringLiteral("<tr>");
        for (const auto &c : ligne->cases) {
            lignes << QStringLiteral("<td>");
            if (c->gras)
                lignes << QStringLiteral("<b>");
            lignes << texteCellule(*c);
            if (c->gras)
                lignes << QStringLiteral("</b>");
            lignes << QStringLiteral("</td>");
        }
        lignes << QStringLiteral("</tr>");
    }
    lignes << QStringLiteral("</table>");
}

void AjouterTableauHtml(QStringList &lignes, const QString &dossierSource, const QString &dossierCible,
                        bool deuxColonnes, const TTableau &tableau)
{
    // A table with no lines writes nothing. With deuxColonnes, the columns take 70% and 30% of the
    // width.
    if (tableau.lignes.empty())
        return;
    if (deuxColonnes)
        lignes << QStringLiteral("<table class=\"tableQuobrin\">") << QStringLiteral("<colgroup>")
               << QStringLiteral("<col style=\"width:70%\">") << QStringLiteral("<col style=\"width:30%\">")
               << QStringLiteral("</colgroup>");
    else
        lignes << QStringLiteral("<table>");
    for (const auto &ligne : tableau.lignes) {
        lignes << QStringLiteral("<tr>");
        for (const auto &c : ligne->cases) {
            lignes << QStringLiteral("<td>");
            // The bold tag opens before the alignment div and closes after it, so the two nest.
            if (c->gras)
                lignes << QStringLiteral("<b>");
            lignes << (c->centre ? QStringLiteral("<div style=\"text-align:center\">")
                                 : QStringLiteral("<div style=\"text-align:left\">"));
            if (c->isimage) {
                for (const QString &image : c->ListeImageShort) {
                    if (image.isEmpty())
                        continue;
                    CopierImageDuDossier(dossierSource, image, dossierCible);
                    // Each picture is copied before its tag is built, so baliseImage can read the
                    // copied file. The cell's imageheight is used directly as the tag's height.
                    lignes << baliseImage(QDir(dossierCible).filePath(nomFichier(image)), nomFichier(image),
                                          c->imageheight);
                }
            } else {
                lignes << texteCellule(*c);
            }
            lignes << QStringLiteral("</div>");
            if (c->gras)
                lignes << QStringLiteral("</b>");
            lignes << QStringLiteral("</td>");
        }
        lignes << QStringLiteral("</tr>");
    }
    lignes << QStringLiteral("</table>");
}

void NettoyerTableauxBrutes(QStringList &lignes, const TTableau &tableau)
{
    // Compiled once. Only the first tetiere attribute of each raw table is turned into a bold
    // style, while every empty invisible cell is removed.
    static const QRegularExpression tetiere(QStringLiteral("tetiere=\"true\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression invisible(QStringLiteral("<td visible=\"false\"></td>"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Each raw table is copied by value, so the table's own data is left unchanged.
    for (QString brut : tableau.TableauxBrutes) {
        const QRegularExpressionMatch m = tetiere.match(brut);
        if (m.hasMatch())
            brut.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("style=\"font-weight: bold;\""));
        brut.remove(invisible);
        lignes << brut + QStringLiteral("<br/>");
    }
}

bool EcrireDonneesTechniquesHtml(const TBaseVentilateur &v, const TSaisie &saisie, bool refoulementConnecte,
                                 const QString &dossierRessource, const QString &dossierCatalogue,
                                 const QString &dossierUtilisateur, QString &dossierEdition, QString &fichierPage,
                                 QString &erreur, const TContexteFiche *contexte)
{
    // Cleared first, so it is empty on success.
    erreur.clear();
    dossierEdition = CreerDossierEdition(dossierUtilisateur);
    if (dossierEdition.isEmpty()) {
        erreur = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir(dossierUtilisateur).filePath(QStringLiteral("Edition")));
        return false;
    }
    // The shared edition path is set only when Sys() returns an object.
    if (Sys())
        Sys()->PathEdition = dossierEdition;
    CopierFeuilleStyle(dossierRessource, dossierEdition);

    QStringList l;
    l << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">")
      << QStringLiteral("<head>") << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")
      << QStringLiteral("<title>titre</title>")
      << QStringLiteral("<link href=\"screen.css\" rel=\"stylesheet\" media=\"all\" type=\"text/css\">")
      << QStringLiteral("</head>") << QStringLiteral("<body>");
    l << QStringLiteral("<h1>") << TitreMajusculeSansAccents(QStringLiteral("Description de la sélection"))
      << QStringLiteral("</h1>");
    AjouterTableauSimpleHtml(l, *TableauPointsDeFonctionnement(v, saisie));
    // The type lines in a block of their own, as every other text of the
    // page: a viewer that gives the body's margin to its blocks only would
    // otherwise set loose lines against the page's left edge.
    l << QStringLiteral("<div class=\"lignesType\">");
    // A line with an empty label shows its value alone. Otherwise the label is bold, followed by "
    // : " and the value.
    for (const auto &[libelle, valeur] : LignesTypeVentilateur(v, refoulementConnecte))
        l << (libelle.isEmpty() ? echappe(valeur)
                                : QStringLiteral("<b>") + echappe(libelle) + QStringLiteral("</b> : ") + echappe(valeur))
          << QStringLiteral("<br/>");
    l << QStringLiteral("</div>") << QStringLiteral("<br/>");
    l << QStringLiteral("<h1>") << echappe(TitreMajusculeSansAccents(TextesInterface()[243])) << QStringLiteral("</h1>")
      << QStringLiteral("<br/>");
    AjouterTableauSimpleHtml(l, *TableauPointsDeFonctionnementOuverture(v, saisie));

    TContexteFiche c;
    // The given context is copied. Without one, the catalogue and electrical data come from
    // ClumberaNew() and DonneesElectriques(). dossierCatalogue is always replaced by the argument.
    if (contexte)
        c = *contexte;
    else {
        c.catalogue = &ClumberaNew();
        c.electriques = DonneesElectriques();
    }
    c.dossierCatalogue = dossierCatalogue;
    const TArticleFiche fiche = TrouveArticleFiche(*c.catalogue, v);
    // sortie appends to l and refers to c; both are locals that outlive it.
    TFicheHtml sortie(l, dossierRessource, dossierCatalogue, dossierEdition, c);
    ParcourtFicheTechnique(v, fiche, saisie.isQuobrin(), c, sortie);
    l << QStringLiteral("</body>");

    // dossierEdition ends with '/', so the file lands inside the folder.
    fichierPage = dossierEdition + kFichierDonneesTechniques;
    QSaveFile fichier(fichierPage);
    // Every line, the last included, ends with CRLF. The bytes are UTF-8, matching the charset the
    // page declares.
    const QByteArray octets = (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier page in place and returns an error message.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        erreur = Platform::messageEchecFichier(fichierPage, Platform::OperationFichier::Enregistrement, fichier.error());
        return false;
    }
    return true;
}
