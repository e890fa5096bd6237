// The shipped sample data across the files of different areas: every key that
// one file gives another resolves. The fan catalogue, its companions, the
// axial tables and the motor data are read by the start-up loader; the product
// catalogue, the shutter and grille catalogues, the characteristic table, the
// outlet free-area table and the sample study by their own loaders.
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "common/TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

QString ressource(const QString &nom = QString()) { return TestSupport::sourcePath(QStringLiteral("Ressource/") + nom); }
QString donnees() { return TestSupport::sourcePath(QStringLiteral("Donnees/")); }

// The data sheet looks a Gurbix F400 fan's article up under the product code
// its own code stands for; these are the codes of the sample's F400 fans.
int codeFicheTechnique(int code)
{
    static const std::map<int, int> carte = {
        {11021357, 11021197}, {11021358, 11021197}, {11021380, 11021197}, {11021381, 11021197},
        {11021359, 11021198}, {11021360, 11021198}, {11021382, 11021198}, {11021383, 11021198},
        {11021361, 11021199}, {11021362, 11021199}, {11021384, 11021199}, {11021385, 11021199},
    };
    const auto i = carte.find(code);
    return i == carte.end() ? code : i->second;
}

// The fan's article as the fan data sheet finds it: by abbreviation and code,
// else by code alone.
const TClumberaNewArticle *articleDuVentilateur(const TClumberaNew &c, const TBaseVentilateur &v)
{
    const QString texte = v.CodeArticleFert.isEmpty() ? v.CodeArticle1 : v.CodeArticleFert;
    int code = evalueEntier(texte);
    QString abrege = v.Abrege;
    if (v.isGurbixF400()) {
        abrege = TClumberaNew::getNouvelAbregeFromGurbix400(v);
        code = codeFicheTechnique(code);
    }
    const TClumberaNewArticle *a = c.GetArticleByAbregeAndCodeArticle(abrege, code);
    return a ? a : c.GetArticleByCodeArticle(code);
}

// The first fields of the data lines of a file (after its header lines).
QStringList premiersChamps(const QString &chemin, int lignesEntete, int champ = 0)
{
    QStringList lignes;
    QStringList cles;
    if (!LitLignesFichier(chemin, lignes))
        return {QStringLiteral("<fichier illisible>")};
    for (qsizetype i = lignesEntete; i < lignes.size(); ++i) {
        const QStringList champs = decoupeLigneCsv(lignes.at(i));
        if (champs.size() > champ && !champs.at(champ).isEmpty())
            cles << champs.at(champ);
    }
    return cles;
}

// The picture's file name in the product export, with the ".jpg" extension
// the printed pictures have.
QString nomImprimable(const QString &nomImageFull)
{
    const qsizetype dossier =
        std::max({nomImageFull.lastIndexOf(QLatin1Char('\\')), nomImageFull.lastIndexOf(QLatin1Char('/')),
                  nomImageFull.lastIndexOf(QLatin1Char(':'))});
    QString nom = nomImageFull.mid(dossier + 1);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point >= 0)
        nom.truncate(point);
    return nom + QStringLiteral(".jpg");
}

// Article code of an exterior grille of the catalogue for a height and width
// (the last match, as the material list reads it); empty when none.
QString codeGrille(const TLstGrilles &grilles, const QString &designation, uint32_t hauteur, uint32_t largeur)
{
    QString code;
    for (const TGrilleExterieure &g : grilles) {
        if (g.Designation != designation)
            continue;
        for (const TDimensionsGrille &d : g.Dimensions) {
            if (d.Hauteur != hauteur)
                continue;
            for (size_t k = 0; k < d.Largeur.size() && static_cast<qsizetype>(k) < d.CodeArticle.size(); ++k)
                if (d.Largeur[k] == largeur)
                    code = d.CodeArticle.at(static_cast<qsizetype>(k));
        }
    }
    return code;
}

double akGrille(const TGrilleExterieure &g, uint32_t hauteur, uint32_t largeur)
{
    for (const TDimensionsGrille &d : g.Dimensions)
        for (size_t k = 0; d.Hauteur == hauteur && k < d.Largeur.size() && k < d.AK.size(); ++k)
            if (d.Largeur[k] == largeur)
                return d.AK[k];
    return 0;
}

bool codeNumerique(const QString &code)
{
    return code.size() == 8 && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); });
}

class DonneesLivrees : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        catalogue = new TBaseZelbor;
        ChargeCatalogueVentilateurs(*catalogue, ressource(), ressource(QStringLiteral("CourbesExternes/")), false, 1,
                                    ressource(QStringLiteral("EfficaciteExterneEN131417/")));
        produits = new TClumberaNew;
        produits->LoadFromCsv(1, ressource(), ressource(QStringLiteral("Catalogue_Zelbor/")));
        volets = new TLstVolets;
        grilles = new TLstGrilles;
        listes = new TListesTaillesSorties;
        voletsCharges = Charge_Structure_Volet(*volets, donnees());
        grillesChargees = Charge_Structure_Grilles_Exterieures(*grilles, donnees(), listes);
        caracs = new TRechCaracValeur;
        caracs->LoadFromCsv(donnees());
        ChargeTableAk(donnees());
        for (const char *nom : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
            TResultatLectureEtude lu = LitFichierEtude(
                TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(nom)), QStringLiteral("2.6.2.0"));
            etudes.push_back(lu.etude.release());
        }
        etude = etudes.front();
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        delete produits;
        delete volets;
        delete grilles;
        delete listes;
        delete caracs;
        for (TBatimentTmx *e : etudes)
            delete e;
        etudes.clear();
        etude = nullptr;
        TableAk.clear();
        libererTablesQuobrins();
        libererDonneesElectriques();
    }
    static const TBaseVentilateur *ventilateurDeLaLigne(const TEtage &e)
    {
        const TBaseVentilateur *v = catalogue->GetVentilateurByNom(e.Libelle());
        return v ? v : catalogue->GetVentilateurByCodeArticle(e.CodeArticle);
    }

    static inline TBaseZelbor *catalogue = nullptr;
    static inline TClumberaNew *produits = nullptr;
    static inline TLstVolets *volets = nullptr;
    static inline TLstGrilles *grilles = nullptr;
    static inline TListesTaillesSorties *listes = nullptr;
    static inline TRechCaracValeur *caracs = nullptr;
    static inline std::vector<TBatimentTmx *> etudes;   // the shipped sample studies
    static inline TBatimentTmx *etude = nullptr;        // the first of them
    static inline bool voletsCharges = false;
    static inline bool grillesChargees = false;
};

} // namespace

// Fans and product catalogue: a fan with a product id finds its article by
// abbreviation and code as the data sheet does, at the row it names; a fan
// without one has no article; every article named after a fan is that fan's.
TEST_F(DonneesLivrees, VentilateursEtCatalogueProduits)
{
    ASSERT_GT(catalogue->Count(), 40);
    ASSERT_FALSE(produits->articles.empty());
    QSet<QString> codes;
    QSet<int> produitsDesVentilateurs;
    for (const auto &p : catalogue->ventilateurs) {
        const TBaseVentilateur &v = *p;
        const std::string nom = v.Abrege.toStdString();
        EXPECT_TRUE(codeNumerique(v.CodeArticle1) && codeNumerique(v.CodeArticleFert)) << nom;
        EXPECT_FALSE(codes.contains(v.CodeArticleFert)) << nom;
        codes.insert(v.CodeArticleFert);
        // The fans whose options carry the connection choice are the Wistorelag R ones.
        const int code = v.CodeArticleFert.toInt();
        EXPECT_EQ(code >= 11039270 && code <= 11039279, v.isWistorelagR() || v.isWistorelagREL()) << nom;
        const TClumberaNewArticle *a = articleDuVentilateur(*produits, v);
        if (v.ProductIdClumbera1 <= 0) {
            EXPECT_EQ(a, nullptr) << nom;
            EXPECT_EQ(v.RowIdClumbera, -1) << nom;
            continue;
        }
        ASSERT_NE(a, nullptr) << nom;
        const QString abrege = v.isGurbixF400() ? TClumberaNew::getNouvelAbregeFromGurbix400(v) : v.Abrege;
        EXPECT_EQ(a->Abrege, abrege) << nom;
        EXPECT_EQ(a->PID, v.ProductIdClumbera1) << nom;
        EXPECT_NE(produits->GetProduitByProductId(a->PID), nullptr) << nom;
        ASSERT_GE(v.RowIdClumbera, 0) << nom;
        ASSERT_LT(v.RowIdClumbera, static_cast<int>(produits->articles.size())) << nom;
        EXPECT_EQ(&produits->articles[static_cast<size_t>(v.RowIdClumbera)], a) << nom;
        produitsDesVentilateurs.insert(a->PID);
    }
    for (const TClumberaNewArticle &a : produits->articles) {
        const TBaseVentilateur *v = catalogue->GetVentilateurByAbrege(a.Abrege);
        if (v) {
            EXPECT_EQ(v->CodeArticleFert.toInt(), a.codeArticle) << a.Abrege.toStdString();
        }
    }
    for (const TClumberaNewProduit &p : produits->produits)
        EXPECT_TRUE(produitsDesVentilateurs.contains(p.PID)) << p.Pname.toStdString();
}

// Every smoke fan the program can print has its data sheet: an article and
// a product in the product catalogue, whose stated maximum flow reaches the
// end of the fan's curves and whose weight is at least the fan's (an article
// shared by several fans states the largest).
TEST_F(DonneesLivrees, ChaqueVentilateurDeDesenfumageASaFiche)
{
    int fiches = 0;
    for (const auto &p : catalogue->ventilateurs) {
        const TBaseVentilateur &v = *p;
        const bool desenfumage = v.SFMethodeDeCalcul == kQuobrin
                                 || std::any_of(v.Countries.begin(), v.Countries.end(), [](const TCountry &c) {
                                        return c.CanDesenfumageExtraction || c.CanDesenfumageSoufflage;
                                    });
        if (!desenfumage)
            continue;
        const std::string nom = v.Abrege.toStdString();
        const TClumberaNewArticle *a = articleDuVentilateur(*produits, v);
        ASSERT_NE(a, nullptr) << nom;
        EXPECT_NE(produits->GetProduitByProductId(a->PID), nullptr) << nom;
        EXPECT_GT(v.ProductIdClumbera1, 0) << nom;
        ++fiches;
        auto valeur = [&](const char *dico) {
            const TClumberaNewField *f = a->GetFieldByDicoId(QLatin1String(dico));
            return f ? evalueNombre(QString(f->Texte).replace(QStringLiteral("##COMMA##"), QStringLiteral(","))) : 0.0;
        };
        if (!v.Courbes.empty()) {
            EXPECT_GE(valeur("DicoID_500"), std::floor(v.GetDebitMax())) << nom;
            EXPECT_GT(valeur("DicoID_501"), 0.0) << nom;
        }
        if (v.Poids > 0) {
            EXPECT_GE(valeur("DicoID_542"), double(v.Poids)) << nom;
        }
    }
    EXPECT_GT(fiches, 50);
}

// Motor data: one row for every fan but the axial entries (whose motor comes
// from the axial tables), each row named after a catalogue fan.
TEST_F(DonneesLivrees, MoteursDesVentilateurs)
{
    ASSERT_NE(DonneesElectriques(), nullptr);
    ASSERT_FALSE(DonneesElectriques()->fListeDonneesElectriques.empty());
    for (const TDonneeElectriques &d : DonneesElectriques()->fListeDonneesElectriques)
        EXPECT_NE(catalogue->GetVentilateurByAbrege(d.fAbrege), nullptr) << d.fAbrege.toStdString();
    for (const auto &v : catalogue->ventilateurs) {
        const TDonneeElectriques *d = DonneesElectriques()->getDonneesElectriquesFromAbrege(v->Abrege);
        if (v->SFMethodeDeCalcul == kQuobrin) {
            EXPECT_EQ(d, nullptr) << v->Abrege.toStdString();
            continue;
        }
        ASSERT_NE(d, nullptr) << v->Abrege.toStdString();
        EXPECT_EQ(d->fNombreDePoles.contains(QLatin1Char('/')), v->isMoteurDesenfumage2V()) << v->Abrege.toStdString();
    }
}

// Companion files of the fan catalogue and the axial tables.
TEST_F(DonneesLivrees, FichiersCompagnonsEtTablesAxiales)
{
    struct Fichier {
        const char *nom;
        int entete;
    } const fichiers[] = {{"VentilateursAcoustique.csv", 1},
                          {"VentilateursFiltre.csv", 1},
                          {"VentilateursSimpleFlux.csv", 3},
                          {"VentilateursDoubleFlux.csv", 3}};
    for (const Fichier &f : fichiers) {
        const QStringList cles = premiersChamps(ressource(QLatin1String(f.nom)), f.entete);
        EXPECT_FALSE(cles.isEmpty()) << f.nom;
        for (const QString &abrege : cles)
            EXPECT_NE(catalogue->GetVentilateurByAbrege(abrege), nullptr) << f.nom << " " << abrege.toStdString();
    }
    const QStringList details = premiersChamps(ressource(QStringLiteral("VentilateursAcoustiqueDetail.csv")), 1);
    for (const QString &cle : premiersChamps(ressource(QStringLiteral("VentilateursAcoustique.csv")), 1, 2))
        EXPECT_TRUE(details.contains(cle)) << cle.toStdString();

    ASSERT_NE(CatalogueQuobrins(), nullptr);
    int axiaux = 0;
    for (const auto &v : catalogue->ventilateurs) {
        if (v->SFMethodeDeCalcul != kQuobrin)
            continue;
        ++axiaux;
        const QString classe = v->Abrege.section(QLatin1Char('_'), 1, 1); // QUOBRIN_<class>_<diameter>
        const auto &q = CatalogueQuobrins()->quobrins();
        EXPECT_TRUE(std::any_of(q.begin(), q.end(), [&](const TQuobrin &c) {
            return c.UnitSize == v->D_reprise_mm && c.TypeAD == classe;
        })) << v->Abrege.toStdString();
    }
    EXPECT_GT(axiaux, 0);
}

// The KT 514 outlet: every size the column page offers (heights and widths of
// the grille catalogue's KT 514, depths from its widths) has a free area, the
// outlet's four louvred faces being KT 514 grilles of the catalogue, and the
// size search finds an outlet for supply-air flows from the sample's up to
// large ones.
TEST_F(DonneesLivrees, SortieDeToitKT514)
{
    ASSERT_TRUE(grillesChargees);
    const int kt = IndiceGrilleExterieure(*grilles, QStringLiteral("KT 514"));
    ASSERT_GE(kt, 0);
    const TGrilleExterieure &grille = (*grilles)[static_cast<size_t>(kt)];
    ASSERT_FALSE(listes->cbHauteurSP.isEmpty());
    ASSERT_FALSE(listes->cbProfondeurSP.isEmpty());
    for (const QString &p : listes->cbProfondeurSP)
        for (const QString &l : listes->cbLargeurSP)
            for (const QString &h : listes->cbHauteurSP) {
                const double ak = GetAkParDimensions(h.toInt(), l.toInt(), p.toInt());
                const double faces = 2 * (akGrille(grille, h.toUInt(), l.toUInt()) + akGrille(grille, h.toUInt(), p.toUInt()));
                EXPECT_GT(ak, 0.0) << qPrintable(h + "x" + l + "x" + p);
                EXPECT_NEAR(ak, faces, 1e-9) << qPrintable(h + "x" + l + "x" + p);
                EXPECT_TRUE(codeNumerique(codeGrille(*grilles, grille.Designation, h.toUInt(), l.toUInt())))
                    << qPrintable(h + "x" + l);
            }

    QList<double> debits = {2000, 8000, 12000, 18000};
    ASSERT_NE(etude, nullptr);
    for (const TColonne *c : *etude)
        if (c->TypeColonne == 1)
            for (const TEtage *e : *c)
                if (e->Nature != NatureTourelle)
                    debits << e->Debit;
    ASSERT_GT(debits.size(), 4);
    for (double q : debits) {
        bool trouve = false;
        for (const QString &p : listes->cbProfondeurSP)
            for (const QString &l : listes->cbLargeurSP)
                for (const QString &h : listes->cbHauteurSP) {
                    const double ak = GetAkParDimensions(h.toInt(), l.toInt(), p.toInt());
                    trouve = trouve || (ak > 0 && q / ak / 3600 <= 5);
                }
        EXPECT_TRUE(trouve) << q << " m3/h";
    }
}

// Pictures of the product catalogue that the data sheet prints are in the
// printable picture list.
TEST_F(DonneesLivrees, ImagesImprimablesDuCatalogueProduits)
{
    int images = 0;
    auto verifie = [&](const std::vector<TClumberaNewVisuel> &visuels, const std::string &ou) {
        for (const TClumberaNewVisuel &v : visuels) {
            EXPECT_TRUE(IsVisuelImprimable(nomImprimable(v.NomImageFull))) << ou << " " << v.NomImageFull.toStdString();
            ++images;
        }
    };
    for (const TClumberaNewArticle &a : produits->articles) {
        const std::string ou = a.Abrege.toStdString();
        verifie(a.visuelPrincipalProduits, ou);
        verifie(a.visuelPrincipalReferences, ou);
        verifie(a.visuelPrincipalEncombrements, ou);
    }
    for (const TClumberaNewProduit &p : produits->produits) {
        const std::string ou = p.Pname.toStdString();
        verifie(p.photovisuelPrincipals, ou);
        verifie(p.photovisuelEnSituations, ou);
        verifie(p.photovisuelEncombrements, ou);
    }
    EXPECT_GT(images, 40);
}

// The sample studies: each product row is a row of the catalogues, with its
// designation as label, its counter-frame and grille codes, a size of its
// free-area table and that size's section; each fan is a catalogue fan of the
// row's range that meets the row's duty, with its article when it has a
// product page; each outlet is a grille of the catalogue with its code.
TEST_F(DonneesLivrees, EtudesExemples)
{
    ASSERT_EQ(etudes.size(), 2u);
    ASSERT_TRUE(voletsCharges);
    struct Attendu {
        int produits, ventilateurs;
    } const attendus[] = {{33, 2}, {49, 10}};
    for (size_t i = 0; i < etudes.size(); ++i) {
        ASSERT_NE(etudes[i], nullptr) << i;
        int produitsVerifies = 0;
        int ventilateurs = 0;
        for (const TColonne *c : *etudes[i])
            for (const TEtage *e : *c) {
                if (!e->ComposantPose || e->Nature == NatureDefaut)
                    continue;
                const std::string ou =
                    std::to_string(i) + " " + c->NomColonne.toStdString() + " " + std::to_string(e->NumEtage);
                if (e->Nature != NatureTourelle) {
                    ASSERT_GE(e->IndiceVolet, 0) << ou;
                    ASSERT_LT(e->IndiceVolet, static_cast<int>(volets->size())) << ou;
                    const TVolet &v = (*volets)[static_cast<size_t>(e->IndiceVolet)];
                    EXPECT_EQ(e->Libelle(), v.Designation) << ou;
                    if (e->Nature == NatureVolet || e->Nature == NatureOuvrant) {
                        EXPECT_EQ(e->CodeArticle, v.Code_Article) << ou;
                        EXPECT_EQ(e->CodeArticleCC, v.Code_Article_CC) << ou;
                        EXPECT_EQ(e->CodeArticleQWA, v.Code_Article_QWA) << ou;
                    }
                    bool taille = false;
                    for (const TPassage_Libre &pl : v.Passage_Libre)
                        for (size_t k = 0; pl.Hauteur == e->DimensionY && k < pl.Largeur.size(); ++k)
                            if (pl.Largeur[k] == e->DimensionX) {
                                taille = true;
                                EXPECT_NEAR(e->Section, pl.Section[k], 0.005) << ou;
                                if (e->Nature == NatureZobu && static_cast<qsizetype>(k) < pl.CodeArticle.size()) {
                                    EXPECT_EQ(e->CodeArticle, pl.CodeArticle.at(static_cast<qsizetype>(k))) << ou;
                                }
                            }
                    EXPECT_TRUE(taille) << ou << " " << e->DimensionX << "x" << e->DimensionY;
                    ++produitsVerifies;
                    continue;
                }
                if (e->FormatVentil >= 1 && e->FormatVentil <= 3) {
                    const QString designation = e->FormatVentil == 1 ? QStringLiteral("KT 514") : QStringLiteral("KH 514");
                    EXPECT_TRUE(e->Libelle().contains(designation)) << ou;
                    // A KT 514 keeps its depth in DimensionY and its height in Hauteur.
                    const auto hauteur = e->FormatVentil == 1 ? e->Hauteur : e->DimensionY;
                    EXPECT_EQ(e->CodeArticle, codeGrille(*grilles, designation, hauteur, e->DimensionX)) << ou;
                    EXPECT_TRUE(codeNumerique(e->CodeArticle)) << ou;
                    ++produitsVerifies;
                    continue;
                }
                const TBaseVentilateur *v = ventilateurDeLaLigne(*e);
                ASSERT_NE(v, nullptr) << ou << " " << e->Libelle().toStdString();
                EXPECT_EQ(v->Nom, e->Libelle()) << ou;
                EXPECT_EQ(v->CodeArticleFert, e->CodeArticle) << ou;
                EXPECT_EQ(v->Abrege, e->abrege) << ou;
                if (v->ProductIdClumbera1 > 0) {
                    EXPECT_NE(articleDuVentilateur(*produits, *v), nullptr) << ou;
                }
                // The fan's range is the one of the row's format.
                const std::map<int, bool> formats = {{0, v->isGurbix()},
                                                     {4, v->Abrege.startsWith("ZUMERAK_")},
                                                     {8, v->Abrege.startsWith("ZUD_")},
                                                     {9, v->Abrege.startsWith("NORBAXI_")},
                                                     {11, v->Abrege.startsWith("MAFRU_")},
                                                     {12, v->Abrege.startsWith("MAFRU_")},
                                                     {14, v->isWistorelagR() && !v->isWistorelagREL()},
                                                     {15, v->isWistorelagREL()},
                                                     {16, v->isWistorelagT()},
                                                     {17, v->isMorbuliStandard()}};
                ASSERT_EQ(formats.count(e->FormatVentil), 1u) << ou;
                EXPECT_TRUE(formats.at(e->FormatVentil)) << ou;
                EXPECT_TRUE(c->TypeColonne == 0 ? v->IsExtraction : v->IsSoufflage) << ou;
                // Its curve meets the row's duty.
                ASSERT_FALSE(v->Courbes.empty()) << ou;
                const TCourbe &courbe = v->Courbes[0].CourbeDebitPression;
                const double q = c->TypeColonne == 0 ? e->qExtMax : e->qSoufMax;
                const double p = c->TypeColonne == 0 ? e->pressionExtMax : e->pressionSoufMax;
                EXPECT_GT(q, 0) << ou;
                EXPECT_GE(q, courbe.DebitMin) << ou;
                EXPECT_LE(q, courbe.DebitMax) << ou;
                EXPECT_GE(v->GetPression(0, v->Courbes[0].TRMN, q, false), p) << ou;
                ++ventilateurs;
            }
        EXPECT_EQ(produitsVerifies, attendus[i].produits) << i;
        EXPECT_EQ(ventilateurs, attendus[i].ventilateurs) << i;
    }
}

// The characteristic pairs that the material list writes for the box-fan
// options of the samples are in the characteristic table, under both their
// designations.
TEST_F(DonneesLivrees, CaracteristiquesDesOptionsDesVentilateurs)
{
    ASSERT_GT(caracs->Count(), 0);
    struct Paire {
        QString carac, valeur;
    };
    QList<Paire> paires = {
        // Zumerak: the box options, the 1V proximity switch and all-in-one box,
        // the rain cowl of each size.
        {"CAISSON VISSE", "CAISSON ZUMERAK VISSE"},
        {"MOTEUR FACE OPPOS.ZUME.F400", "MOTEUR FACE OPPOSEE ZU.F400"},
        {"PRESSOSTAT ZUMERAK F400", "PRESSOSTAT 100-1000 Pa"},
        {"DEUXIEME PRESSOSTAT", "DEUXIEME PRESSOST.100-1000 Pa"},
        {"INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 6.5KW"},
        {"TOUT EN UN DES.1V ZUME. F400", "TOUT EN UN 1V DES.<8KW + IPDP"},
        // Mafru: pressure switches, the 1V proximity switch, the insulation of the size.
        {"PRESSOSTAT 20-200", "PRESSOSTAT 20-200 Pa raccordé"},
        {"PRESSOSTAT 200-1000", "PRESSOSTAT 200-1000  raccordé"},
        {"INTER DE PROXIMITE", "IP 1V MAX 4KW MONTE"},
        {"ISOL. DOUBLE PAROI MAFRU 1.6", "Double peau MAFRU 1.6"},
        // Zud and Norbaxi: the motor of each Zud size, the all-in-one boxes,
        // the access face and the pressure switches.
        {"MOTORISATION ZUD N1", "MOTORISATION ZUD 4000 1V"},
        {"MOTORISATION ZUD N1", "MOTORISATION ZUD 5000 1V"},
        {"MOTORISAT. ZUD N2", "MOTORISATION ZUD 7000 1V"},
        {"MOTORISAT. ZUD N2", "MOTORISATION ZUD 8500 1V"},
        {"MOTORISATION ZUD N3", "MOTORIS. ZUD 12000 1V 50 HZ"},
        {"TOUT EN UN 4.7A", "TOUT EN UN 4.7A"},
        {"TOUT EN UN 16.7A", "TOUT EN UN 16.7A"},
        {"FACE ACCES", "Face acces gauche"},
        {"PRESSOSTAT ZUD", "PRESSOST.100-1000PA MONT"},
        {"TOUT EN UN 1V TRI NORBAXI", "TOUT EN UN 4.7A + IPDP <1.8 KW"},
        {"TOUT EN UN 1V TRI NORBAXI", "TOUT EN UN 16.7A + IPDP > 2 KW"},
        {"TOUT EN UN 1V TRI NORBAXI", "TOUT EN UN 16.7A + IPDP"},
        {"PRESSOSTAT (GV)", "PRESSOSTAT.100 - 1000 pa"},
    };
    for (const char *taille : {"225", "250", "280", "315", "355", "400"}) {
        const QString cowl = QStringLiteral("PARE-PLUIE %1 ZUME.400").arg(QLatin1String(taille));
        paires.append({cowl, cowl});
    }
    for (const TBatimentTmx *exemple : etudes)
        for (const TColonne *c : *exemple)
            for (const TEtage *e : *c) {
                if (e->Nature == NatureTourelle && e->FormatVentil == 4 && e->CBSensRefoulement)
                    paires.append({"SENS REFOULT. ZUMERAK F400", e->SSensRefoulement});
                if (e->Nature == NatureTourelle && (e->FormatVentil == 11 || e->FormatVentil == 12) && e->CBMafruAxeMoteur)
                    paires.append({"AXE MOTEUR", e->SMafruAxeMoteur});
            }
    ASSERT_GT(paires.size(), 17);
    for (const Paire &p : paires) {
        EXPECT_NE(caracs->FindCarac(p.carac, p.valeur), p.carac) << qPrintable(p.carac + " / " + p.valeur);
        EXPECT_NE(caracs->FindValeur(p.valeur, p.carac), p.valeur) << qPrintable(p.carac + " / " + p.valeur);
    }
}
