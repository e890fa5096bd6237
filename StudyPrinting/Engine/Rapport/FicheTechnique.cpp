/*
 * Builds a fan's technical sheet from catalogue data. TrouveArticleFiche finds the catalogue
 * article and product for the fan, and ParcourtFicheTechnique then sends the sheet's parts in a
 * fixed order to an ISortieFiche, skipping sections that have no content. Section tables come from
 * TableauDonneesElectriques, which reads either the motor data (section 42) or the catalogue
 * fields whose layout belongs to the section. Accessory and certification tables are built by
 * separate public functions. All tables get the Arial, navy style set by tableauFiche, and each
 * section reaches the output as TitreSection, then its content calls, then FinSection.
 */
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"

#include <QFileInfo>
#include <QHash>

namespace {

constexpr uint32_t kNavy = 0xFF000080u;

// Interface texts of the sheet.
enum : int {
    // Indices into TextesInterface(); section titles read through them are upper-cased by
    // majuscules before they reach the output.
    kTexteOui = 106, kTexteNon = 107, kTexteNom = 128, kTexteCode = 129, kTexteCertification = 130,
    kTexteCertifie = 131, kTextePrecisions = 132, kTexteDescription = 225, kTexteDomaine = 226,
    kTexteMiseEnOeuvre = 227, kTexteCaracteristiques = 228, kTexteElectriques = 229, kTexteAcoustique = 230,
    kTexteAeraulique = 231, kTexteGenerales = 232, kTexteHydraulique = 233, kTexteThermiques = 234,
    kTextePlus = 236, kTexteConformites = 237, kTexteEncombrement = 241,
};

// Column heads the interface table leaves empty get a plain French word.
QString texteOu(int index, const QString &defaut)
{
    // An empty interface text falls back to defaut; a non-empty one is returned unchanged.
    const QString &t = TextesInterface()[index];
    return t.isEmpty() ? defaut : t;
}

QString majuscules(const QString &texte) { return texte.toUpper(); }

// Several motor variants of one range share the sheet of one article.
const QHash<QString, QString> &tableCodes()
{
    // A function-local static initialised once on the first call; every later call returns the
    // same hash.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        struct Groupe {
            const char *cible;
            // Groups with fewer than five codes leave the remaining entries null through aggregate
            // initialisation, which is why the loop below tests each code.
            const char *codes[5];
        };
        const Groupe groupes[] = {
            {"11021191", {"11021340", "11021390"}},
            {"11021192", {"11021371", "11021341", "11021342", "11021391"}},
            {"11021193", {"11021373", "11021344", "11021345", "11021392"}},
            {"11021194", {"11021374", "11021375", "11021347", "11021348", "11021393"}},
            {"11021195", {"11021376", "11021377", "11021350", "11021351", "11021394"}},
            {"11021197", {"11021381", "11021380", "11021357", "11021358"}},
            {"11021196", {"11021378", "11021379", "11021353", "11021354", "11021355"}},
            {"11021198", {"11021383", "11021382", "11021359", "11021360"}},
            {"11021199", {"11021385", "11021384", "11021361", "11021362"}},
            {"11021200", {"11021363", "11021364", "11021386"}},
        };
        // Each variant code maps to its group's target. A code listed in two groups would keep the
        // later target, because QHash::insert replaces an existing value.
        for (const Groupe &g : groupes)
            for (const char *code : g.codes)
                if (code)
                    t.insert(QString::fromLatin1(code), QString::fromLatin1(g.cible));
        return t;
    }();
    return table;
}

std::unique_ptr<TTableau> tableauFiche(double wcaseMaxCm)
{
    auto t = std::make_unique<TTableau>();
    t->fontName = QStringLiteral("Arial");
    // 12 screen pixels: 9 points on paper, the smallest size a sheet's
    // figures are read at without effort (8 would print them at 6 points).
    t->fontSize = 12;
    t->fontColor = kNavy;
    t->wcaseMaxCm = wcaseMaxCm;
    return t;
}

TTableauLigne &nouvelleLigne(TTableau &t)
{
    // The table owns the line through unique_ptr. The returned reference stays valid while more
    // lines are pushed, because a reallocation moves only the pointers; TableauDonneesElectriques
    // relies on this to hold three lines at once.
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    return *t.lignes.back();
}

// The pictures of a list that the sheet shows.
std::vector<const TClumberaNewVisuel *> visuelsComptes(const std::vector<TClumberaNewVisuel> &liste,
                                                       const QString &dossier)
{
    // The pointers point into liste, so they are valid only while the caller's vector lives.
    std::vector<const TClumberaNewVisuel *> retenus;
    for (const TClumberaNewVisuel &v : liste)
        if (VisuelCompte(v, dossier))
            retenus.push_back(&v);
    return retenus;
}

} // namespace

QStringList LignesTexteCatalogue(const QString &texte)
{
    QString t = texte;
    // The replacements run in a fixed order. "##COMMA##" is restored only after
    // DecoupeLigneCsvHtml has split the text, so the split never sees those commas.
    t.replace(QStringLiteral("##NewLine##"), QStringLiteral(";"), Qt::CaseInsensitive);
    t = DecodeEntitesHtml(t);
    QStringList lignes = DecoupeLigneCsvHtml(t);
    for (QString &ligne : lignes)
        ligne.replace(QStringLiteral("##COMMA##"), QStringLiteral(","), Qt::CaseInsensitive);
    return lignes;
}

// value(code, code) returns the code itself when it is not a mapped variant.
QString CodeArticleFicheTechnique(const QString &code) { return tableCodes().value(code, code); }

TArticleFiche TrouveArticleFiche(const TClumberaNew &catalogue, const TBaseVentilateur &v)
{
    // A non-empty CodeArticleFert takes precedence over CodeArticle1.
    const QString code = v.CodeArticleFert.isEmpty() ? v.CodeArticle1 : v.CodeArticleFert;
    TArticleFiche fiche;
    QString abrege = v.Abrege;
    int n = StrToIntSansErreur(code);
    // For a Gurbix F400, both the short name and the code are remapped. The code goes through
    // tableCodes, so a variant code becomes its group's target before the lookup.
    if (v.isGurbixF400()) {
        abrege = TClumberaNew::getNouvelAbregeFromGurbix400(v);
        n = StrToIntSansErreur(CodeArticleFicheTechnique(code));
    }
    // The lookup tries short name plus code first, then the code alone.
    fiche.article = catalogue.GetArticleByAbregeAndCodeArticle(abrege, n);
    if (!fiche.article)
        fiche.article = catalogue.GetArticleByCodeArticle(n);
    // The product is looked up only when an article was found; operator bool needs both.
    if (fiche.article)
        fiche.produit = catalogue.GetProduitByProductId(fiche.article->PID);
    return fiche;
}

bool VisuelCompte(const TClumberaNewVisuel &visuel, const QString &dossierCatalogue)
{
    // Backslashes become slashes so that fileName() takes the last component of a
    // backslash-separated path. The extension is then replaced by ".jpg" before the printability
    // check.
    QString nom = QFileInfo(QString(visuel.NomImageFull).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    nom = SupprimeExtension(nom) + QStringLiteral(".jpg");
    // All three conditions must hold. The file is tested as dossierCatalogue + short name, so the
    // folder must end with a separator.
    return IsVisuelImprimable(nom) && !visuel.NomImageShort.isEmpty()
           && QFileInfo(dossierCatalogue + visuel.NomImageShort).isFile();
}

std::unique_ptr<TTableau> TableauDonneesElectriques(int idSection, const TBaseVentilateur &v,
                                                    const TClumberaNewArticle &article, double wcaseMaxCm,
                                                    bool uniteDansEntete, const TContexteFiche &contexte)
{
    auto t = tableauFiche(wcaseMaxCm);
    // Motor data applies only to section 42, and only when an electrical source is set and returns
    // a record for v.Abrege; otherwise the catalogue fields are used.
    const TDonneeElectriques *moteur =
        idSection == 42 && contexte.electriques ? contexte.electriques->getDonneesElectriquesFromAbrege(v.Abrege)
                                                : nullptr;
    // The motor table is two lines of six fixed columns, titles then values; uniteDansEntete and
    // the catalogue layouts play no part.
    if (moteur) {
        TTableauLigne &titres = nouvelleLigne(*t);
        for (const char *titre : {"ld/ln", "Intensite Max (A)", "Intensite Nominale (A)", "Tension (V)",
                                  "Nombre de pôles", "Type de moteur"})
            titres.CreateCaseSimple(QString::fromUtf8(titre), true, true);
        TTableauLigne &valeurs = nouvelleLigne(*t);
        for (const QString *valeur : {&moteur->fLdLn, &moteur->fIntensiteMax_A, &moteur->fIntensiteNominale_A,
                                      &moteur->fTension_V, &moteur->fNombreDePoles, &moteur->fTypeDeMoteur})
            valeurs.CreateCaseSimple(*valeur, false, true);
        return t;
    }
    // Without a catalogue the table is returned with no lines, and sectionTableau then emits
    // nothing.
    if (!contexte.catalogue)
        return t;
    TTableauLigne &titres = nouvelleLigne(*t);
    // When units are not in the titles, a unit line is created between the titles and the values.
    // All lines are created before the loop, so their order is titles, units, values.
    TTableauLigne *unites = uniteDansEntete ? nullptr : &nouvelleLigne(*t);
    TTableauLigne &valeurs = nouvelleLigne(*t);
    // Columns follow the order of the catalogue's layouts; only layouts of this section with a
    // non-empty field text become columns.
    for (const TClumberaNewLayoutDonneeDimensionnelle &layout : contexte.catalogue->layouts) {
        if (layout.sectionId != idSection)
            continue;
        const TClumberaNewField *champ = article.GetFieldByDicoId(layout.DicoId);
        if (!champ || champ->Texte.isEmpty())
            continue;
        // A field holding an HTML table goes into TableauxBrutes and gets no column.
        if (champ->Texte.contains(QStringLiteral("<table"), Qt::CaseInsensitive)) {
            t->TableauxBrutes << champ->Texte;
            continue;
        }
        const QString titre = contexte.catalogue->EnteteArticle.GetTitreByDicoId(layout.DicoId);
        // For example, unit "W" gives "(W)", and an empty unit stays empty. With units in the
        // titles, "Puissance" then reads "Puissance (W)", and trimmed() drops the trailing space
        // when there is no unit.
        const QString unite = layout.unite.isEmpty() ? QString() : QStringLiteral("(") + layout.unite + QStringLiteral(")");
        QString valeur = champ->Texte;
        valeur.replace(QStringLiteral("##COMMA##"), QStringLiteral(","), Qt::CaseInsensitive);
        if (unites) {
            titres.CreateCaseSimple(titre, true, true);
            unites->CreateCaseSimple(unite, true, true);
            valeurs.CreateCaseSimple(valeur, false, true);
        } else {
            titres.CreateCaseSimple((titre + QLatin1Char(' ') + unite).trimmed(), true, true);
            valeurs.CreateCaseSimple(valeur, false, false);
        }
    }
    // When no field made a column, the empty title, unit and value lines are all dropped. Raw
    // tables may still remain, which is why sectionTableau tests both.
    if (valeurs.cases.empty())
        t->lignes.clear();
    return t;
}

QStringList ListeFichiersVisuels(const QString &dossierCatalogue, const std::vector<TClumberaNewVisuel> &visuels,
                                 bool imagesParNom)
{
    QStringList noms;
    // Entries with an empty short name are skipped, so the result can be shorter than visuels.
    for (const TClumberaNewVisuel &v : visuels)
        if (!v.NomImageShort.isEmpty())
            noms << (imagesParNom ? v.NomImageShort : dossierCatalogue + v.NomImageShort);
    return noms;
}

std::unique_ptr<TTableau> TableauAccessoires(const QString &dossierCatalogue,
                                             const std::vector<TClumberaNewArticleAccessoire> &accessoires,
                                             bool imagesParNom)
{
    auto t = tableauFiche(-1);
    for (const TClumberaNewArticleAccessoire &a : accessoires) {
        // Accessories with a code of zero or below are skipped. The header is created lazily with
        // the first accessory kept, so when none is kept the table has no lines.
        if (a.CodeArticle <= 0)
            continue;
        if (t->lignes.empty()) {
            TTableauLigne &entete = nouvelleLigne(*t);
            entete.CreateCaseSimple(QString(), true, true);
            entete.CreateCaseSimple(texteOu(kTexteCode, QStringLiteral("Code")), true, true);
            entete.CreateCaseSimple(texteOu(kTexteNom, QStringLiteral("Nom")), true, true);
        }
        TTableauLigne &ligne = nouvelleLigne(*t);
        // An empty reference stays empty even in path mode, rather than becoming the folder alone.
        const QString image = a.VisuelPrincipalReferenceShort.isEmpty() || imagesParNom
                                  ? a.VisuelPrincipalReferenceShort
                                  : dossierCatalogue + a.VisuelPrincipalReferenceShort;
        if (imagesParNom)
            ligne.CreateCaseImage(image, 50, 50);
        else
            ligne.CreateCaseImage(image, 1, 1);
        ligne.CreateCaseSimple(QString::number(a.CodeArticle), false, true);
        ligne.CreateCaseSimple(a.LibellePrint, false, true);
    }
    return t;
}

void AjouterLigneCertification(TTableau &tableau, const QStringList &pictos, const QString &titre,
                               const QString &texte1, const QString &texte2)
{
    // When both texts are empty no line is added, whatever the pictograms and title.
    if (texte1.isEmpty() && texte2.isEmpty())
        return;
    TTableauLigne &ligne = nouvelleLigne(tableau);
    // The picture mode is inferred from the first pictogram. Path mode prefixes dossierCatalogue,
    // which ends with '/', so a name without '/' means bare names. An empty list falls to path
    // mode.
    const bool parNom = !pictos.isEmpty() && !pictos.front().contains(QLatin1Char('/'));
    if (parNom)
        ligne.CreateCaseImages(pictos, 50, 50);
    else
        ligne.CreateCaseImages(pictos, 1, 1);
    ligne.CreateCaseSimple(titre, false, true);
    ligne.CreateCaseSimple(texte1, false, true);
    ligne.CreateCaseSimple(texte2, false, true);
}

std::unique_ptr<TTableau> TableauCertifications(const QString &dossierCatalogue, const TClumberaNewProduit &p,
                                                double wcaseMaxCm, bool imagesParNom, const TClumberaNew &catalogue)
{
    auto t = tableauFiche(wcaseMaxCm);
    TTableauLigne &entete = nouvelleLigne(*t);
    entete.CreateCaseSimple(QString(), true, true);
    entete.CreateCaseSimple(texteOu(kTexteCertification, QStringLiteral("Certification")), true, true);
    entete.CreateCaseSimple(texteOu(kTexteCertifie, QStringLiteral("Certifié")), true, true);
    entete.CreateCaseSimple(texteOu(kTextePrecisions, QStringLiteral("Précisions")), true, true);
    const TClumberaNewTitre &titres = catalogue.Titre;
    // For each ErP entry, IsCertifie fills the first text and the Texte list joined with ", "
    // fills the second.
    auto erp = [&](const TClumberaNewERP &e, const QString &titre) {
        AjouterLigneCertification(*t, ListeFichiersVisuels(dossierCatalogue, e.Pictos, imagesParNom), titre,
                                  e.IsCertifie, e.Texte.join(QStringLiteral(", ")));
    };
    erp(p.ErpVentilation, titres.ERPVentilation);
    erp(p.ErpECS, titres.ERPECS);
    erp(p.ErpRafraichissement, titres.ERPRafraichissement);
    // The NF line only for a product that has an NF text.
    if (!p.CertifieNF.isEmpty())
        AjouterLigneCertification(*t, ListeFichiersVisuels(dossierCatalogue, p.PictoCertifieNF, imagesParNom),
                                  titres.CertifieNF, TextesInterface()[kTexteOui], p.CertifieNF);
    // The Passivhaus line is dropped by AjouterLigneCertification when both institute texts are
    // empty.
    AjouterLigneCertification(*t, ListeFichiersVisuels(dossierCatalogue, p.PictoCertifiePassivHaus, imagesParNom),
                              titres.CertifiePassivhaus, p.CertifiePassivhausInstitut,
                              p.NoCertificationPassivHausInstitut);
    // When only the header is left, the whole table is cleared, so a table with no lines means no
    // certification.
    if (t->lignes.size() == 1)
        t->lignes.clear();
    return t;
}

namespace {

// An empty lignes emits nothing, even when complement has lines. The call order is title, main
// list, complement list, then FinSection(false).
void section(ISortieFiche &s, int titre, const QStringList &lignes, const QStringList &complement = {})
{
    if (lignes.isEmpty())
        return;
    s.TitreSection(majuscules(TextesInterface()[titre]));
    s.ListeTexte(lignes, false);
    if (!complement.isEmpty())
        s.ListeTexte(complement, true);
    s.FinSection(false);
}

// Unlike section, the title here is a catalogue title passed as text rather than an interface
// index.
void sectionTexte(ISortieFiche &s, const QString &titre, const QString &texte, bool saut)
{
    if (texte.isEmpty())
        return;
    s.TitreSection(majuscules(titre));
    s.TexteCatalogue(texte, false);
    s.FinSection(saut);
}

void sectionTableau(ISortieFiche &s, int id, int titre, double wmax, bool uniteDansEntete,
                    const TBaseVentilateur &v, const TClumberaNewArticle &a, const TContexteFiche &c)
{
    const auto t = TableauDonneesElectriques(id, v, a, wmax, uniteDansEntete, c);
    // The table is emitted when it has lines or raw HTML tables; a section with neither gets no
    // title.
    if (t->GetNbLig() > 0 || !t->TableauxBrutes.isEmpty())
        s.TableauSection(majuscules(TextesInterface()[titre]), *t);
}

// Called from exactly one of two places in ParcourtFicheTechnique, chosen by isQuobrin. The
// section-42 electrical table always follows the dimensions block.
void encombrement(ISortieFiche &s, const TBaseVentilateur &v, const TArticleFiche &f, const TContexteFiche &c)
{
    // The article's dimension pictures are preferred, and the product's are used only when the
    // article has none. Both pointers are dereferenced here, which relies on the early return in
    // ParcourtFicheTechnique.
    const auto &images = f.article->visuelPrincipalEncombrements.empty() ? f.produit->photovisuelEncombrements
                                                                         : f.article->visuelPrincipalEncombrements;
    const auto visuels = visuelsComptes(images, c.dossierCatalogue);
    // The section-41 table is built with its units on a line of their own.
    const auto t41 = TableauDonneesElectriques(41, v, *f.article, 0, false, c);
    const QString &explicatif = f.produit->ExplicatifEncombrement;
    // The block appears when any one of pictures, table lines or explanation exists;
    // ImagesEmpilees and TableauEncombrement are then called even if their own part is empty.
    if (!visuels.empty() || t41->GetNbLig() > 0 || !explicatif.isEmpty()) {
        s.TitreSection(majuscules(TextesInterface()[kTexteEncombrement]));
        s.ImagesEmpilees(visuels);
        s.TableauEncombrement(*t41);
        if (!explicatif.isEmpty())
            s.TexteCatalogue(explicatif, false);
        s.FinSection(true);
    }
    sectionTableau(s, 42, kTexteElectriques, 0, true, v, *f.article, c);
}

} // namespace

void ParcourtFicheTechnique(const TBaseVentilateur &v, const TArticleFiche &f, bool isQuobrin,
                            const TContexteFiche &c, ISortieFiche &s)
{
    // Nothing is emitted unless both the article and the product were found.
    if (!f)
        return;
    const TClumberaNewArticle &a = *f.article;
    const TClumberaNewProduit &p = *f.produit;
    // For example, Nom "abc" with code 123 gives the title "ABC (123)".
    s.TitreProduit(v.Nom.toUpper() + QStringLiteral(" (") + QString::number(a.codeArticle) + QStringLiteral(")"));
    if (!p.accroche.isEmpty())
        s.Accroche(p.accroche);
    // The article's product pictures are preferred over the product's main pictures. The product's
    // situation pictures are appended after them, and every picture is filtered through
    // VisuelCompte.
    auto visuels = visuelsComptes(a.visuelPrincipalProduits.empty() ? p.photovisuelPrincipals : a.visuelPrincipalProduits,
                                  c.dossierCatalogue);
    for (const TClumberaNewVisuel *situation : visuelsComptes(p.photovisuelEnSituations, c.dossierCatalogue))
        visuels.push_back(situation);
    if (!visuels.empty())
        s.ImagesEnLigne(visuels);
    if (isQuobrin)
        encombrement(s, v, f, c);

    if (!p.ConformiteCE.isEmpty()) {
        s.TitreSection(majuscules(TextesInterface()[kTexteConformites]));
        s.TexteCatalogue(p.ConformiteCE, false);
        s.FinSection(false);
    }
    if (!p.DescriptionProduit.isEmpty()) {
        s.TitreSection(majuscules(TextesInterface()[kTexteDescription]));
        s.ListeTexte(p.DescriptionProduit, false);
        if (!p.DescriptionDifferenciante.isEmpty())
            s.TexteCatalogue(p.DescriptionDifferenciante, true);
        s.FinSection(false);
    }
    section(s, kTexteDomaine, p.DomaineApplication);
    section(s, kTextePlus, p.plusProduit, p.PlusProduitComplementaire);
    section(s, kTexteMiseEnOeuvre, p.miseEnOeuvre);
    section(s, kTexteCaracteristiques, p.CaracteristiquesPrincipales, p.caracteristiquesCOmplementaires);
    // c.catalogue must be set here, since the titles of the following sections are read from its
    // Titre.
    const TClumberaNewTitre &titres = c.catalogue->Titre;
    sectionTexte(s, titres.PrincipeFonctionnement, p.PrincipeFonctionnement, true);
    if (!p.servicesAssocies.isEmpty()) {
        s.TitreSection(majuscules(titres.ServicesAssocies));
        s.ListeTexte(p.servicesAssocies, false);
        s.FinSection(true);
    }
    sectionTexte(s, titres.Conception, p.Conception, true);
    sectionTexte(s, titres.Fabrication, p.Fabrication, true);
    if (!isQuobrin)
        encombrement(s, v, f, c);

    // Tables follow in the fixed order 39, 40, 43, 44, 46; sections 41 and 42 belong to the
    // dimensions block.
    sectionTableau(s, 39, kTexteAcoustique, 4, false, v, a, c);
    sectionTableau(s, 40, kTexteAeraulique, 0, true, v, a, c);
    sectionTableau(s, 43, kTexteGenerales, 15, true, v, a, c);
    sectionTableau(s, 44, kTexteHydraulique, 0, false, v, a, c);
    sectionTableau(s, 46, kTexteThermiques, 0, false, v, a, c);

    // Accessories are emitted only when the article has some. Certifications are always passed,
    // and the output decides what to show.
    if (a.HasAccessoires())
        s.Accessoires(a);
    s.Certifications(p);
}
