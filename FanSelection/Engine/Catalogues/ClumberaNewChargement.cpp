// Reading of the product catalogue's export files. Every target column is
// named by its key in the descriptor tables below; a data line is read field
// by field against the keys of line 0.
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"

#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"
#include "StudyModel/Engine/DecoupageCsv.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// One export file: keys, titles and the data lines (views into the file's
// text, which the object keeps), each cut into fields when it is read. Columns are found by their
// key once per file; a field is copied only when it is kept.
class TExport {
public:
    bool charge(const QString &chemin)
    {
        QByteArray octets;
        if (LitOctetsFichier(chemin, octets, false) != EtatLecture::Lu)
            return false;
        m_texte = QString::fromUtf8(octets);
        if (m_texte.startsWith(QChar(0xFEFF)))
            m_texte.remove(0, 1);
        int numero = 0;
        ParcourtLignes(m_texte, [&](QStringView ligne) {
            if (numero == 0)
                cles = DecoupeLigneCsvHtml(ligne);
            else if (numero == 1)
                titres = DecoupeLigneCsvHtml(ligne);
            else
                lignes.push_back(ligne);
            ++numero;
        });
        if (numero < 3) {
            lignes.clear();
            return false;
        }
        for (qsizetype i = 0; i < cles.size(); ++i)
            indices.insert(cles.at(i), static_cast<int>(i)); // a repeated key: the last column counts
        return true;
    }

    // Column of the key; -1 when the file lacks it.
    int colonne(const QString &cle) const { return indices.value(cle, -1); }
    int colonne(const char *cle) const { return colonne(QString::fromLatin1(cle)); }
    // The field of that column in the line; empty when the line is shorter.
    static QString valeur(const TLigneCsv &champs, int colonne) { return champs.texte(colonne); }
    static int entier(const TLigneCsv &champs, int colonne)
    {
        // Nearly every integer of the exports (ids, article codes) is a plain
        // run of digits, read here directly; up to nine digits it fits an
        // int, as the number reader would give it. Anything else goes to
        // that reader.
        const QStringView texte = champs.vue(colonne);
        if (texte.isEmpty() || texte.size() > 9)
            return evalueEntier(texte);
        int n = 0;
        for (const QChar c : texte) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return evalueEntier(texte);
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    }
    static bool aColonne(const TLigneCsv &champs, int colonne) { return colonne >= 0 && colonne < champs.taille(); }
    QString titre(int colonne) const { return colonne >= 0 && colonne < titres.size() ? titres.at(colonne) : QString(); }

    QStringList cles;
    QStringList titres;
    QHash<QString, int> indices;
    // The data lines, cut into fields one at a time as they are read.
    std::vector<QStringView> lignes;

private:
    QString m_texte;
};

// Every field of every article holds its column key: tens of thousands of
// copies of a few dozen texts per load. Copying a QString that owns its text
// changes an atomic reference count, the dearest step of keeping a field;
// copying one made by QString::fromRawData changes none. Column keys are
// therefore kept once for the whole run, in a table never emptied (the
// distinct column keys of the exports: a few hundred short texts), and
// fields hold raw views of them, valid for as long as the program runs.
QString clePermanente(const QString &cle)
{
    static QMutex verrou;
    static auto *cles = new QSet<QString>; // never freed: fields view its texts
    const QMutexLocker garde(&verrou);
    auto it = cles->constFind(cle);
    if (it == cles->cend())
        it = cles->insert(QString(cle.constData(), cle.size())); // a text of its own, not a view
    return QString::fromRawData(it->constData(), it->size());
}

QString cheminDans(const QString &dossier, const QString &nom)
{
    QString chemin;
    CheminDansDossier(dossier, nom, chemin);
    return chemin;
}

QString legende(const char *dico) { return QStringLiteral("DicoID_Legend_") + QLatin1String(dico + 7); }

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

// Exports name the same pictures again and again (the accessories' above
// all): each gets its local name once per load, once the mapping is read.
class TClumberaNew::TNomsImages {
public:
    explicit TNomsImages(const TClumberaNew &catalogue)
        : m_catalogue(catalogue)
    {
    }
    QString nomLocal(const QString &nom)
    {
        // Most accessory columns are empty.
        if (nom.isEmpty()) {
            if (!m_videConnu) {
                m_vide = m_catalogue.NomImageLocale(nom);
                m_videConnu = true;
            }
            return m_vide;
        }
        auto it = m_noms.constFind(nom);
        if (it == m_noms.cend())
            it = m_noms.insert(nom, m_catalogue.NomImageLocale(nom));
        return *it;
    }
    // Appends a picture unless its name is empty.
    void ajoute(std::vector<TClumberaNewVisuel> &liste, const QString &nom, const QString &legendeTexte)
    {
        if (!nom.isEmpty())
            liste.push_back({nom, nomLocal(nom), legendeTexte});
    }

private:
    const TClumberaNew &m_catalogue;
    QHash<QString, QString> m_noms;
    QString m_vide; // the local name of an empty name, once m_videConnu
    bool m_videConnu = false;
};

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

void TClumberaNew::chargeArticles(const QString &chemin, TNomsImages &noms)
{
    EnteteArticle.fields.clear();
    articles.clear();
    TExport ex;
    if (!ex.charge(chemin))
        return;
    for (qsizetype i = 0; i < ex.cles.size(); ++i)
        EnteteArticle.fields.push_back({ex.cles.at(i), ex.titres.value(i)});

    const int pid = ex.colonne("PID");
    const int abrege = ex.colonne("DicoID_1919");
    const int code = ex.colonne("DicoID_140");
    const int libelle = ex.colonne("DicoID_1845");
    struct Visuel {
        int image, legende;
    };
    std::vector<Visuel> visuels;
    for (const TVisuelArticle &v : kVisuelsArticle)
        visuels.push_back({ex.colonne(v.cle), ex.colonne(legende(v.cle))});
    struct Accessoire {
        int rid, code, libelle, visuel;
    };
    std::vector<Accessoire> accessoires;
    for (int k = 1; k <= 10; ++k) {
        const QString suffixe = QStringLiteral(" Accessoires %1").arg(k);
        accessoires.push_back({ex.colonne(QStringLiteral("RID") + suffixe), ex.colonne(QStringLiteral("DicoID_140") + suffixe),
                               ex.colonne(QStringLiteral("DicoID_1845") + suffixe),
                               ex.colonne(QStringLiteral("DicoID_225") + suffixe)});
    }

    QStringList cles;
    for (const QString &cle : std::as_const(ex.cles))
        cles.append(clePermanente(cle));
    articles.reserve(ex.lignes.size());
    for (const QStringView ligne : ex.lignes) {
        const TLigneCsv champs(ligne, TLigneCsv::Decodage::Html, true);
        TClumberaNewArticle &a = articles.emplace_back();
        // Fields beyond the last key have no column and are not kept.
        const int nb = std::min(champs.taille(), static_cast<int>(ex.cles.size()));
        a.fields.reserve(static_cast<size_t>(nb));
        for (int i = 0; i < nb; ++i)
            a.fields.push_back({cles.at(i), champs.texte(i)});
        // A kept field's text is shared, not copied again.
        auto valeur = [&](int colonne) {
            return colonne >= 0 && colonne < nb ? a.fields[static_cast<size_t>(colonne)].Texte
                                                : TExport::valeur(champs, colonne);
        };
        a.PID = TExport::entier(champs, pid);
        a.Abrege = valeur(abrege);
        a.codeArticle = TExport::entier(champs, code);
        a.libellePrint = valeur(libelle);
        for (size_t k = 0; k < visuels.size(); ++k)
            noms.ajoute(a.*(kVisuelsArticle[k].liste), valeur(visuels[k].image), valeur(visuels[k].legende));
        a.Accessoires.reserve(accessoires.size());
        for (const Accessoire &c : accessoires) {
            TClumberaNewArticleAccessoire &acc = a.Accessoires.emplace_back();
            acc.RID = valeur(c.rid);
            acc.CodeArticle = TExport::entier(champs, c.code);
            acc.LibellePrint = valeur(c.libelle);
            acc.VisuelPrincipalReferenceLong = valeur(c.visuel);
            acc.VisuelPrincipalReferenceShort = noms.nomLocal(acc.VisuelPrincipalReferenceLong);
        }
    }
}

void TClumberaNew::chargeProduits(const QString &chemin, TNomsImages &noms)
{
    produits.clear();
    TExport ex;
    if (!ex.charge(chemin))
        return;
    auto colonnes = [&](const auto &descripteurs, auto cle) {
        std::vector<int> c;
        for (const auto &d : descripteurs)
            c.push_back(ex.colonne(cle(d)));
        return c;
    };
    const std::vector<int> textes = colonnes(kTextesProduit, [](const TTexteProduit &d) { return d.cle; });
    const std::vector<int> entiers = colonnes(kEntiersProduit, [](const TEntierProduit &d) { return d.cle; });
    const std::vector<int> listes = colonnes(kListesProduit, [](const TListeProduit &d) { return d.cle; });
    const std::vector<int> visuels = colonnes(kVisuelsProduit, [](const TVisuelProduit &d) { return d.cle; });
    const std::vector<int> legendes =
        colonnes(kVisuelsProduit, [](const TVisuelProduit &d) { return legende(d.cle); });
    struct Erp {
        int certifie, classe, texte, picto, legende;
    };
    std::vector<Erp> erps;
    for (const TErpProduit &d : kErpProduit)
        erps.push_back({ex.colonne(d.certifie), ex.colonne(d.classe), ex.colonne(d.texte), ex.colonne(d.picto),
                        ex.colonne(legende(d.picto))});
    std::vector<std::array<int, 3>> prescriptions;
    for (const auto &cles : kPrescriptions)
        prescriptions.push_back({ex.colonne(cles[0]), ex.colonne(cles[1]), ex.colonne(cles[2])});

    // Sets a catalogue-wide heading from the column's title when the line has the column.
    auto titre = [&](const TLigneCsv &champs, int colonne, QString TClumberaNewTitre::*cible) {
        if (cible && TExport::aColonne(champs, colonne))
            Titre.*cible = ex.titre(colonne);
    };

    produits.reserve(ex.lignes.size());
    for (const QStringView ligne : ex.lignes) {
        const TLigneCsv champs(ligne, TLigneCsv::Decodage::Html, true);
        TClumberaNewProduit &p = produits.emplace_back();
        for (size_t k = 0; k < std::size(kTextesProduit); ++k) {
            p.*(kTextesProduit[k].champ) = TExport::valeur(champs, textes[k]);
            titre(champs, textes[k], kTextesProduit[k].titre);
        }
        for (size_t k = 0; k < std::size(kEntiersProduit); ++k)
            p.*(kEntiersProduit[k].champ) = TExport::entier(champs, entiers[k]);
        for (size_t k = 0; k < std::size(kListesProduit); ++k) {
            GetEnum(TExport::valeur(champs, listes[k]), p.*(kListesProduit[k].champ));
            titre(champs, listes[k], kListesProduit[k].titre);
        }
        for (size_t k = 0; k < std::size(kVisuelsProduit); ++k)
            noms.ajoute(p.*(kVisuelsProduit[k].liste), TExport::valeur(champs, visuels[k]),
                         TExport::valeur(champs, legendes[k]));
        for (size_t k = 0; k < std::size(kErpProduit); ++k) {
            const TErpProduit &d = kErpProduit[k];
            TClumberaNewERP &erp = p.*(d.erp);
            erp.IsCertifie = TExport::valeur(champs, erps[k].certifie);
            erp.ClasseEnergetique = TExport::valeur(champs, erps[k].classe);
            GetEnum(TExport::valeur(champs, erps[k].texte), erp.Texte);
            noms.ajoute(erp.Pictos, TExport::valeur(champs, erps[k].picto), TExport::valeur(champs, erps[k].legende));
            titre(champs, erps[k].certifie, d.titre);
        }
        p.Prescriptions.reserve(prescriptions.size());
        for (const auto &c : prescriptions) {
            TClumberaNewProduitPrescription &pr = p.Prescriptions.emplace_back();
            pr.TypePrescription = TExport::valeur(champs, c[0]);
            pr.IdDoc = TExport::valeur(champs, c[1]);
            pr.DesignationDoc = TExport::valeur(champs, c[2]);
        }
    }
}

namespace {
QString codeLangueExport(int CurrentLanguage)
{
    if (CurrentLanguage == 1 || CurrentLanguage == 8)
        return QStringLiteral("fr");
    if (CurrentLanguage == 3)
        return QStringLiteral("de");
    if (CurrentLanguage == 5)
        return QStringLiteral("es");
    return QStringLiteral("en");
}
} // namespace

QString TClumberaNew::FichierArticles(int CurrentLanguage)
{
    return QStringLiteral("export_abr_g_%1_.csv").arg(codeLangueExport(CurrentLanguage));
}

QString TClumberaNew::FichierProduits(int CurrentLanguage)
{
    return QStringLiteral("export_produit_%1_.csv").arg(codeLangueExport(CurrentLanguage));
}

void TClumberaNew::LoadFromCsv(int CurrentLanguage, const QString &pathRessource, const QString &pathCatalogueZelbor)
{
    Titre = TClumberaNewTitre();
    chargeMapping(pathCatalogueZelbor);
    chargeLayouts(pathRessource);
    TNomsImages noms(*this);
    chargeArticles(cheminDans(pathRessource, FichierArticles(CurrentLanguage)), noms);
    chargeProduits(cheminDans(pathRessource, FichierProduits(CurrentLanguage)), noms);
}
