// Reading of the product catalogue's export files. Every target column is
// named by its key in the descriptor tables below; a data line is read field
// by field against the keys of line 0.
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"

#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QHash>

namespace {

// One export file: keys, titles and the data lines split into fields.
class TExport {
public:
    bool charge(const QString &chemin)
    {
        QByteArray octets;
        if (LitOctetsFichier(chemin, octets, false) != EtatLecture::Lu)
            return false;
        QString texte = QString::fromUtf8(octets);
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        const QStringList lignes = DecoupeLignes(texte);
        if (lignes.size() < 3)
            return false;
        cles = DecoupeLigneCsvHtml(lignes.at(0));
        titres = DecoupeLigneCsvHtml(lignes.at(1));
        for (qsizetype i = 0; i < cles.size(); ++i)
            indices.insert(cles.at(i), static_cast<int>(i)); // a repeated key: the last column counts
        for (qsizetype i = 2; i < lignes.size(); ++i)
            donnees.push_back(DecoupeLigneCsvGuillemets(lignes.at(i)));
        return true;
    }

    // Index of the key's column in the line; -1 when the file or the line lacks it.
    int colonne(const QStringList &champs, const QString &cle) const
    {
        const int i = indices.value(cle, -1);
        return i >= 0 && i < champs.size() ? i : -1;
    }
    QString valeur(const QStringList &champs, const QString &cle) const
    {
        const int i = colonne(champs, cle);
        return i >= 0 ? champs.at(i) : QString();
    }
    int entier(const QStringList &champs, const QString &cle) const { return evalueEntier(valeur(champs, cle)); }
    QString titre(const QString &cle) const
    {
        const int i = indices.value(cle, -1);
        return i >= 0 && i < titres.size() ? titres.at(i) : QString();
    }

    QStringList cles;
    QStringList titres;
    QHash<QString, int> indices;
    std::vector<QStringList> donnees;
};

QString cheminDans(const QString &dossier, const QString &nom)
{
    QString chemin;
    CheminDansDossier(dossier, nom, chemin);
    return chemin;
}

QString legende(const QString &dico) { return QStringLiteral("DicoID_Legend_") + dico.mid(7); }

// Picture lists of an article, in the order they are appended.
struct TVisuelArticle {
    const char *cle;
    std::vector<TClumberaNewVisuel> TClumberaNewArticle::*liste;
};
const TVisuelArticle kVisuelsArticle[] = {
    {"DicoID_132", &TClumberaNewArticle::visuelPrincipalProduits},
    {"DicoID_1799", &TClumberaNewArticle::visuelPrincipalProduits},
    {"DicoID_225", &TClumberaNewArticle::visuelPrincipalReferences},
    {"DicoID_1802", &TClumberaNewArticle::visuelPrincipalReferences},
    {"DicoID_110", &TClumberaNewArticle::visuelPrincipalEncombrements},
    {"DicoID_1183", &TClumberaNewArticle::visuelPrincipalEncombrements},
    {"DicoID_1803", &TClumberaNewArticle::visuelPrincipalEncombrements},
    {"DicoID_1804", &TClumberaNewArticle::visuelPrincipalEncombrements},
};

// Text columns of a product; titre names the catalogue-wide heading the
// column's title sets, when it sets one.
struct TTexteProduit {
    const char *cle;
    QString TClumberaNewProduit::*champ;
    QString TClumberaNewTitre::*titre;
};
const TTexteProduit kTextesProduit[] = {
    {"CodeLang", &TClumberaNewProduit::CodeLang, nullptr},
    {"Fname N1", &TClumberaNewProduit::FMName1, nullptr},
    {"Fname N2", &TClumberaNewProduit::FMName2, nullptr},
    {"Fname N3", &TClumberaNewProduit::FMName3, nullptr},
    {"Fname N4", &TClumberaNewProduit::FMName4, nullptr},
    {"PName", &TClumberaNewProduit::Pname, nullptr},
    {"DicoID_83", &TClumberaNewProduit::gamme, nullptr},
    {"DicoID_106", &TClumberaNewProduit::accroche, nullptr},
    {"DicoID_102", &TClumberaNewProduit::PrincipeFonctionnement, &TClumberaNewTitre::PrincipeFonctionnement},
    {"DicoID_2119", &TClumberaNewProduit::DescriptionDifferenciante, nullptr},
    {"DicoID_1923", &TClumberaNewProduit::Conception, &TClumberaNewTitre::Conception},
    {"DicoID_1924", &TClumberaNewProduit::Fabrication, &TClumberaNewTitre::Fabrication},
    {"DicoID_2501", &TClumberaNewProduit::nomvisuelPrincipal, nullptr},
    {"DicoID_1889", &TClumberaNewProduit::kelvoCadLibrary, nullptr},
    {"DicoID_1805", &TClumberaNewProduit::ExplicatifEncombrement, nullptr},
    {"DicoID_1236", &TClumberaNewProduit::CertifieNF, &TClumberaNewTitre::CertifieNF},
    {"DicoID_1238", &TClumberaNewProduit::NumeroPVCE, nullptr},
    {"DicoID_1240", &TClumberaNewProduit::NoCertificationEurovent, nullptr},
    {"DicoID_1241", &TClumberaNewProduit::CertifieVDI, nullptr},
    {"DicoID_1242", &TClumberaNewProduit::CertifieQB, nullptr},
    {"DicoID_1243", &TClumberaNewProduit::NoIdentificationQB37, nullptr},
    {"DicoID_1244", &TClumberaNewProduit::CertifiePassivhausInstitut, &TClumberaNewTitre::CertifiePassivhaus},
    {"DicoID_1245", &TClumberaNewProduit::NoCertificationPassivHausInstitut, nullptr},
    {"DicoID_1891", &TClumberaNewProduit::ConformiteCE, nullptr},
    {"DicoID_1892", &TClumberaNewProduit::CertifieEurovent, nullptr},
};

struct TEntierProduit {
    const char *cle;
    int TClumberaNewProduit::*champ;
};
const TEntierProduit kEntiersProduit[] = {
    {"FID N1", &TClumberaNewProduit::FMID1}, {"FID N2", &TClumberaNewProduit::FMID2},
    {"FID N3", &TClumberaNewProduit::FMID3}, {"FID N4", &TClumberaNewProduit::FMID4},
    {"PID", &TClumberaNewProduit::PID},
};

struct TListeProduit {
    const char *cle;
    QStringList TClumberaNewProduit::*champ;
    QString TClumberaNewTitre::*titre;
};
const TListeProduit kListesProduit[] = {
    {"DicoID_72", &TClumberaNewProduit::DomaineApplication, nullptr},
    {"DicoID_71", &TClumberaNewProduit::DescriptionProduit, nullptr},
    {"DicoID_66", &TClumberaNewProduit::CaracteristiquesPrincipales, nullptr},
    {"DicoID_67", &TClumberaNewProduit::caracteristiquesCOmplementaires, nullptr},
    {"DicoID_101", &TClumberaNewProduit::plusProduit, nullptr},
    {"DicoID_1884", &TClumberaNewProduit::PlusProduitComplementaire, nullptr},
    {"DicoID_89", &TClumberaNewProduit::miseEnOeuvre, nullptr},
    {"DicoID_111", &TClumberaNewProduit::servicesAssocies, &TClumberaNewTitre::ServicesAssocies},
};

struct TVisuelProduit {
    const char *cle;
    std::vector<TClumberaNewVisuel> TClumberaNewProduit::*liste;
};
const TVisuelProduit kVisuelsProduit[] = {
    {"DicoID_1800", &TClumberaNewProduit::photovisuelEnSituations},
    {"DicoID_225", &TClumberaNewProduit::photovisuelPrincipals},
    {"DicoID_1802", &TClumberaNewProduit::photovisuelPrincipals},
    {"DicoID_110", &TClumberaNewProduit::photovisuelEncombrements},
    {"DicoID_1183", &TClumberaNewProduit::photovisuelEncombrements},
    {"DicoID_1803", &TClumberaNewProduit::photovisuelEncombrements},
    {"DicoID_1804", &TClumberaNewProduit::photovisuelEncombrements},
    {"DicoID_1903", &TClumberaNewProduit::PictoCertifieNF},
    {"DicoID_1908", &TClumberaNewProduit::PictoCertifiePassivHaus},
    {"DicoID_1904", &TClumberaNewProduit::PictoConformiteCE},
    {"DicoID_1906", &TClumberaNewProduit::PictoCertifieEurovent},
    {"DicoID_1907", &TClumberaNewProduit::PictoCertifieVDI},
    {"DicoID_1912", &TClumberaNewProduit::PictoCertifieQB},
};

// Energy-label blocks: certified, class, text list, pictogram, heading.
struct TErpProduit {
    TClumberaNewERP TClumberaNewProduit::*erp;
    const char *certifie;
    const char *classe;
    const char *texte;
    const char *picto;
    QString TClumberaNewTitre::*titre;
};
const TErpProduit kErpProduit[] = {
    {&TClumberaNewProduit::ErpVentilation, "DicoID_1248", "DicoID_1893", "DicoID_1913", "DicoID_1911",
     &TClumberaNewTitre::ERPVentilation},
    {&TClumberaNewProduit::ErpECS, "DicoID_1249", "DicoID_1894", "DicoID_1914", "DicoID_1917",
     &TClumberaNewTitre::ERPECS},
    {&TClumberaNewProduit::ErpRafraichissement, "DicoID_1250", "DicoID_1895", "DicoID_1915", "DicoID_1918",
     &TClumberaNewTitre::ERPRafraichissement},
};

// Prescriptions 1 to 4: type, document id, document designation.
const char *const kPrescriptions[4][3] = {
    {"DicoID_3268", "DicoID_3069", "DicoID_3267"},
    {"DicoID_3270", "DicoID_3070", "DicoID_3269"},
    {"DicoID_3272", "DicoID_3071", "DicoID_3271"},
    {"DicoID_3252", "DicoID_3061", "DicoID_3251"},
};

} // namespace

void TClumberaNew::ajouteVisuel(std::vector<TClumberaNewVisuel> &liste, const QString &nom,
                                const QString &legendeTexte) const
{
    if (nom.isEmpty())
        return;
    liste.push_back({nom, NomImageLocale(nom), legendeTexte});
}

void TClumberaNew::chargeMapping(const QString &pathCatalogueZelbor)
{
    MappingTable.items.clear();
    const auto lignes = ChargeFichierSiNonVide(cheminDans(pathCatalogueZelbor, QStringLiteral("MappingTable.csv")));
    if (!lignes)
        return;
    for (const QString &ligne : *lignes) {
        const QStringList champs = DecoupeLigneCsvHtml(ligne);
        if (champs.size() < 2)
            continue; // a line without its folder maps nothing
        MappingTable.items.push_back({champs.at(0), champs.at(1)});
    }
}

void TClumberaNew::chargeLayouts(const QString &pathRessource)
{
    layouts.clear();
    const auto lignes =
        ChargeFichierSiNonVide(cheminDans(pathRessource, QStringLiteral("VentilateursDonneeDimensionnelleUnit.csv")));
    if (!lignes)
        return;
    for (qsizetype i = 1; i < lignes->size(); ++i) {
        const QStringList champs = DecoupeLigneCsvHtml(lignes->at(i));
        if (champs.isEmpty())
            continue;
        TClumberaNewLayoutDonneeDimensionnelle layout;
        layout.DicoId = QStringLiteral("DicoID_") + champs.at(0);
        layout.sectionId = champs.size() > 1 ? evalueEntier(champs.at(1)) : 0;
        layout.unite = champs.value(2);
        layouts.push_back(layout);
    }
}

void TClumberaNew::chargeArticles(const QString &chemin)
{
    EnteteArticle.fields.clear();
    articles.clear();
    TExport ex;
    if (!ex.charge(chemin))
        return;
    for (qsizetype i = 0; i < ex.cles.size(); ++i)
        EnteteArticle.fields.push_back({ex.cles.at(i), ex.titres.value(i)});

    for (const QStringList &champs : ex.donnees) {
        TClumberaNewArticle &a = articles.emplace_back();
        // Fields beyond the last key have no column and are not kept.
        for (qsizetype i = 0; i < champs.size() && i < ex.cles.size(); ++i)
            a.fields.push_back({ex.cles.at(i), champs.at(i)});
        a.PID = ex.entier(champs, QStringLiteral("PID"));
        a.Abrege = ex.valeur(champs, QStringLiteral("DicoID_1919"));
        a.codeArticle = ex.entier(champs, QStringLiteral("DicoID_140"));
        a.libellePrint = ex.valeur(champs, QStringLiteral("DicoID_1845"));
        for (const TVisuelArticle &v : kVisuelsArticle) {
            const QString cle = QString::fromLatin1(v.cle);
            ajouteVisuel(a.*(v.liste), ex.valeur(champs, cle), ex.valeur(champs, legende(cle)));
        }
        for (int k = 1; k <= 10; ++k) {
            const QString suffixe = QStringLiteral(" Accessoires %1").arg(k);
            TClumberaNewArticleAccessoire &acc = a.Accessoires.emplace_back();
            acc.RID = ex.valeur(champs, QStringLiteral("RID") + suffixe);
            acc.CodeArticle = ex.entier(champs, QStringLiteral("DicoID_140") + suffixe);
            acc.LibellePrint = ex.valeur(champs, QStringLiteral("DicoID_1845") + suffixe);
            acc.VisuelPrincipalReferenceLong = ex.valeur(champs, QStringLiteral("DicoID_225") + suffixe);
            acc.VisuelPrincipalReferenceShort = NomImageLocale(acc.VisuelPrincipalReferenceLong);
        }
    }
}

void TClumberaNew::chargeProduits(const QString &chemin)
{
    produits.clear();
    TExport ex;
    if (!ex.charge(chemin))
        return;
    // Sets a catalogue-wide heading from the column's title when the line has the column.
    auto titre = [&](const QStringList &champs, const QString &cle, QString TClumberaNewTitre::*cible) {
        if (cible && ex.colonne(champs, cle) >= 0)
            Titre.*cible = ex.titre(cle);
    };

    for (const QStringList &champs : ex.donnees) {
        TClumberaNewProduit &p = produits.emplace_back();
        for (const TTexteProduit &d : kTextesProduit) {
            const QString cle = QString::fromLatin1(d.cle);
            p.*(d.champ) = ex.valeur(champs, cle);
            titre(champs, cle, d.titre);
        }
        for (const TEntierProduit &d : kEntiersProduit)
            p.*(d.champ) = ex.entier(champs, QString::fromLatin1(d.cle));
        for (const TListeProduit &d : kListesProduit) {
            const QString cle = QString::fromLatin1(d.cle);
            GetEnum(ex.valeur(champs, cle), p.*(d.champ));
            titre(champs, cle, d.titre);
        }
        for (const TVisuelProduit &d : kVisuelsProduit) {
            const QString cle = QString::fromLatin1(d.cle);
            ajouteVisuel(p.*(d.liste), ex.valeur(champs, cle), ex.valeur(champs, legende(cle)));
        }
        for (const TErpProduit &d : kErpProduit) {
            TClumberaNewERP &erp = p.*(d.erp);
            const QString cleCertifie = QString::fromLatin1(d.certifie);
            erp.IsCertifie = ex.valeur(champs, cleCertifie);
            erp.ClasseEnergetique = ex.valeur(champs, QString::fromLatin1(d.classe));
            GetEnum(ex.valeur(champs, QString::fromLatin1(d.texte)), erp.Texte);
            const QString clePicto = QString::fromLatin1(d.picto);
            ajouteVisuel(erp.Pictos, ex.valeur(champs, clePicto), ex.valeur(champs, legende(clePicto)));
            titre(champs, cleCertifie, d.titre);
        }
        for (const auto &cles : kPrescriptions) {
            TClumberaNewProduitPrescription &pr = p.Prescriptions.emplace_back();
            pr.TypePrescription = ex.valeur(champs, QString::fromLatin1(cles[0]));
            pr.IdDoc = ex.valeur(champs, QString::fromLatin1(cles[1]));
            pr.DesignationDoc = ex.valeur(champs, QString::fromLatin1(cles[2]));
        }
    }
}

void TClumberaNew::LoadFromCsv(int CurrentLanguage, const QString &pathRessource, const QString &pathCatalogueZelbor)
{
    Titre = TClumberaNewTitre();
    chargeMapping(pathCatalogueZelbor);
    chargeLayouts(pathRessource);
    QString langue = QStringLiteral("en");
    if (CurrentLanguage == 1 || CurrentLanguage == 8)
        langue = QStringLiteral("fr");
    else if (CurrentLanguage == 3)
        langue = QStringLiteral("de");
    else if (CurrentLanguage == 5)
        langue = QStringLiteral("es");
    chargeArticles(cheminDans(pathRessource, QStringLiteral("export_abr_g_%1_.csv").arg(langue)));
    chargeProduits(cheminDans(pathRessource, QStringLiteral("export_produit_%1_.csv").arg(langue)));
}
