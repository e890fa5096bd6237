// The shipped sample studies (Exemples/): each is exactly what the program
// writes for it, its conduits follow the floor layout that the scenarios,
// headings, material list and prints walk (fan row 0 first, floors 1..n from
// the top, the defaults row -1 last), its conduits sit in one of the project
// page's two lists, and its duct networks are what the network editor makes.
// The products they name are checked against the catalogues with the rest of
// the shipped data (DonneesLivrees.EtudesExemples).
#include <gtest/gtest.h>

#include "ColumnDesign/Engine/CaracTourelles.h"
#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/ReglagesPage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "Platform/VersionInfo.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"
#include "common/TestSupport.h"

#include <QFile>

#include <algorithm>
#include <set>
#include <vector>

namespace {

const char *const kExemples[] = {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"};

QString chemin(const char *nom) { return TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(nom)); }

QByteArray lit(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString version() { return QString::fromLatin1(Platform::kVersionText); }

std::unique_ptr<TBatimentTmx> ouvre(const char *nom)
{
    TResultatLectureEtude lu = LitFichierEtude(chemin(nom), version());
    EXPECT_TRUE(lu.Reussi()) << nom << ": " << lu.message.toStdString();
    return std::move(lu.etude);
}

QString texte(const TComposant &c)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6").arg(c.Nature).arg(c.Famille).arg(c.Diametre).arg(c.Hauteur).arg(c.Largeur).arg(c.Caracteristique);
}

// What the editor allows in the network it is opened for: the departure's
// section family carried by every straight duct, elbow and special component,
// transformations that keep the family (none in a shutter's two networks),
// outlets only on a fan's discharge.
void verifieReseau(const TReseau &r, const std::string &ou, bool transformations, bool sorties)
{
    TReseau edite;
    edite.Assign(&r);
    VerificationTransformation(edite);
    int famille = r.Depart.Famille;
    for (int i = 0; i < r.Liste.Count(); ++i) {
        const TComposant &c = *r.Liste.GetItem(i);
        const std::string composant = ou + " component " + std::to_string(i) + " " + texte(c).toStdString();
        EXPECT_EQ(texte(c), texte(*edite.Liste.GetItem(i))) << composant;
        EXPECT_TRUE(c.Famille == 0 || c.Famille == 1) << composant;
        // A component carries the size of its family; the other family's
        // size may stay from a fan chosen before (a fan's discharge start
        // takes both its outlet sizes), as the editor leaves it.
        if (c.Famille == 0) {
            EXPECT_TRUE(c.Hauteur > 0 && c.Largeur > 0) << composant;
        } else if (c.Famille == 1) {
            EXPECT_TRUE(c.Diametre > 0) << composant;
        }
        switch (c.Nature) {
        case 0:
            EXPECT_GT(c.Caracteristique.toInt(), 0) << composant;
            break;
        case 1:
            EXPECT_TRUE(c.Caracteristique == "00" || c.Caracteristique == "01" || c.Caracteristique == "1") << composant;
            break;
        case 2:
            EXPECT_TRUE(transformations) << composant;
            EXPECT_EQ(c.Famille, famille) << composant;
            EXPECT_EQ(c.Caracteristique, c.Famille == 1 ? "0" : "1") << composant;
            break;
        case 3:
            EXPECT_FALSE(c.Caracteristique.isEmpty()) << composant;
            break;
        case 4:
            EXPECT_TRUE(sorties) << composant;
            EXPECT_EQ(c.Famille, c.Caracteristique.toInt() <= 1 ? 0 : 1) << composant;
            break;
        default:
            ADD_FAILURE() << composant;
        }
        famille = c.Famille;
    }
}

bool pose(const TEtage &e) { return e.ComposantPose; }

// The fan status of the project page: 2 when a fitted shutter's real flow
// failed, 1 when every one is computed, 0 otherwise (outlets and facades).
int etatVentilateurs(const TColonne &c)
{
    bool ventilateur = false;
    for (const TEtage *e : c)
        ventilateur = ventilateur || (e->Nature == NatureTourelle && pose(*e) && (e->FormatVentil < 1 || e->FormatVentil > 3));
    if (!ventilateur)
        return 0;
    bool calcules = true, probleme = false;
    for (const TEtage *e : c)
        if ((e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) && pose(*e)) {
            calcules = calcules && e->DebitOptimise != 0;
            probleme = probleme || e->ErreurDebitOptimise < 0;
        }
    return probleme ? 2 : calcules ? 1 : 0;
}

// The withdrawn products the project page refuses to save or quote: tunnel
// shutters, LT/LH 514 outlets, Brodimexa openings; the conduits holding one.
QStringList conduitsRetires(const TBatimentTmx &etude)
{
    QStringList noms;
    for (const TColonne *c : etude)
        for (const TEtage *e : *c) {
            const bool retire = pose(*e)
                                && ((c->TypeColonne == 0 && e->Nature == NatureZobu)
                                    || (c->TypeColonne == 1 && e->Nature == NatureTourelle
                                        && (e->Libelle().contains("LH 514") || e->Libelle().contains("LT 514")))
                                    || (c->TypeColonne == 1 && e->Nature == NatureOuvrant && e->FormatVentil == 5));
            if (retire && !noms.contains(c->NomColonne))
                noms << c->NomColonne;
        }
    return noms;
}

const TColonne *conduit(const TBatimentTmx &etude, const char *nom)
{
    for (const TColonne *c : etude)
        if (c->NomColonne == QLatin1String(nom))
            return c;
    return nullptr;
}

} // namespace

// Opening and saving again gives the file byte for byte. With
// TMX_REECRIRE_EXEMPLES set, the samples are rewritten through the writer
// instead (after a deliberate change of the file format or the version).
TEST(ExemplesEtudes, EnregistresTelsQueLeProgrammeLesEcrit)
{
    for (const char *nom : kExemples) {
        const QByteArray fichier = lit(chemin(nom));
        ASSERT_FALSE(fichier.isEmpty()) << nom;
        TResultatLectureEtude lu = LitFichierEtude(chemin(nom), version());
        ASSERT_TRUE(lu.Reussi()) << nom << ": " << lu.message.toStdString();
        EXPECT_FALSE(lu.repare) << nom;
        // A quote folder names a place on the machine that saved the study:
        // a sample keeps none, so that the quote is written where the user
        // chooses.
        EXPECT_TRUE(lu.etude->RepSauvegardeDevis.isEmpty()) << nom;
        ASSERT_TRUE(lu.optionKrabelsUniquement.has_value()) << nom;
        const QByteArray ecrit = EcritEtude(*lu.etude, version(), *lu.optionKrabelsUniquement);
        if (qEnvironmentVariableIsSet("TMX_REECRIRE_EXEMPLES")) {
            QString erreur;
            EXPECT_TRUE(EnregistreEtude(*lu.etude, chemin(nom), version(), *lu.optionKrabelsUniquement, &erreur))
                << erreur.toStdString();
            continue;
        }
        EXPECT_TRUE(ecrit == fichier) << nom << " is not what the program writes: rerun with TMX_REECRIRE_EXEMPLES=1";
    }
}

TEST(ExemplesEtudes, DispositionDesEtagesListesEtReseaux)
{
    for (const char *nom : kExemples) {
        const auto etude = ouvre(nom);
        ASSERT_TRUE(etude) << nom;
        ASSERT_GT(etude->Count(), 0) << nom;
        std::vector<uint16_t> index, ordres;
        for (const TColonne *c : *etude) {
            const std::string ou = std::string(nom) + " " + c->NomColonne.toStdString();
            ASSERT_GE(c->Count(), 3) << ou;
            // Fan row first, the floors from the top, the defaults row last.
            const TEtage &tourelle = *c->GetItem(0);
            EXPECT_EQ(tourelle.Nature, NatureTourelle) << ou;
            EXPECT_EQ(tourelle.NumEtage, 0) << ou;
            const TEtage &defaut = *c->GetItem(c->Count() - 1);
            EXPECT_EQ(defaut.Nature, NatureDefaut) << ou;
            EXPECT_EQ(defaut.NumEtage, -1) << ou;
            const int n = c->Count() - 2;
            EXPECT_EQ(c->NombreEtage, n) << ou;
            bool facade = false, volets = false;
            for (int i = 1; i <= n; ++i) {
                const TEtage &e = *c->GetItem(i);
                EXPECT_EQ(e.NumEtage, i) << ou;
                EXPECT_TRUE(e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureOuvrant
                            || e.Nature == NatureHovimat)
                    << ou << " floor " << i;
                EXPECT_EQ(e.TypeEtage, c->TypeColonne) << ou << " floor " << i;
                facade = facade || e.Nature == NatureOuvrant;
                volets = volets || e.Nature != NatureOuvrant;
            }
            // A facade conduit is openings only, under a fan row that takes no product.
            if (facade) {
                EXPECT_FALSE(volets) << ou;
                EXPECT_EQ(c->TypeColonne, 1) << ou;
                EXPECT_EQ(tourelle.FormatVentil, 7) << ou;
                EXPECT_FALSE(tourelle.ComposantPose) << ou;
            } else {
                const std::set<int> formats = c->TypeColonne == 0 ? std::set<int>{0, 4, 11, 12, 14, 15, 16, 17}
                                                                  : std::set<int>{1, 2, 3, 8, 9, 14, 15, 16, 17};
                EXPECT_EQ(formats.count(tourelle.FormatVentil), 1u) << ou << " format " << int(tourelle.FormatVentil);
            }
            // One of the two lists of the project page.
            EXPECT_NE(c->IndexConduit == 0, c->OrdreConduit == 0) << ou;
            (c->IndexConduit != 0 ? index : ordres).push_back(c->IndexConduit + c->OrdreConduit);

            for (const TEtage *e : *c) {
                const std::string etage = ou + " floor " + std::to_string(e->NumEtage);
                verifieReseau(e->ReseauDevoiement, etage + " offset", true, false);
                if (e->Nature == NatureZobu || e->Nature == NatureHovimat) {
                    verifieReseau(e->ReseauConduitZobu, etage + " conduit-shutter", false, false);
                    verifieReseau(e->ReseauZobuGrille, etage + " shutter-grille", false, false);
                }
                if (e->Nature == NatureTourelle) {
                    verifieReseau(e->ReseauRaccordement, etage + " connection", true, false);
                    verifieReseau(e->ReseauRefoulement, etage + " discharge", true, true);
                }
            }
        }
        // Each numbering runs 1, 2, 3 ... without gaps.
        for (std::vector<uint16_t> *liste : {&index, &ordres}) {
            std::sort(liste->begin(), liste->end());
            for (size_t k = 0; k < liste->size(); ++k)
                EXPECT_EQ((*liste)[k], k + 1) << nom;
        }
    }
}

// A floor without a product has no real flow: its shutter's real flows,
// leaks and fan flags go with the product (as the page takes them away), so
// no report builds a fire scenario on it. Belvédère VH7's tunnel floor at
// the foot of the conduit, left without its product, once kept the figures
// of a shutter and showed as a scenario the fan cannot reach.
TEST(ExemplesEtudes, EtageSansProduitSansDebitReel)
{
    int sansProduit = 0;
    for (const char *nom : kExemples) {
        const auto etude = ouvre(nom);
        ASSERT_TRUE(etude) << nom;
        for (const TColonne *c : *etude)
            for (const TEtage *e : *c) {
                if (e->Nature == NatureTourelle || e->Nature == NatureDefaut || e->ComposantPose)
                    continue;
                ++sansProduit;
                const std::string ou = std::string(nom) + " " + c->NomColonne.toStdString() + " floor "
                    + std::to_string(e->NumEtage);
                EXPECT_EQ(e->DebitOptimise, 0u) << ou;
                EXPECT_EQ(e->DebitOptimisePetiteVitesse, 0u) << ou;
                EXPECT_EQ(e->DebitDeFuite, 0.0) << ou;
                EXPECT_EQ(e->DebitDeFuitePetiteVitesse, 0.0) << ou;
            }
    }
    EXPECT_GE(sansProduit, 1);
}

// What the later work on the first sample relies on: VH1 and VH2 designed
// with their fans and real flows, VH2 with a tunnel shutter, a facade VB1
// and a supply conduit VB2 under two KH 514 outlets.
// Each sample is a design at the flows its designer asked for: every floor
// keeps its design flow, the sizes, conduits and fans being what the page
// offers for it.
TEST(ExemplesEtudes, DebitsDeConceptionDesEtages)
{
    struct Conduit {
        const char *nom;
        std::vector<uint32_t> debits;   // floors 1..n, m3/h
    };
    const std::vector<Conduit> tilleuls = {{"VH1", std::vector<uint32_t>(8, 5400)},
                                           {"VH2", {7600, 7600, 7600, 7600, 7600, 7600, 7600, 7600, 7600, 7600, 7600, 8200}},
                                           {"VB1", std::vector<uint32_t>(6, 4800)},
                                           {"VB2", std::vector<uint32_t>(6, 4800)}};
    const std::vector<Conduit> belvedere = {
        {"VH1", std::vector<uint32_t>(4, 4200)}, {"VH2", std::vector<uint32_t>(4, 6300)},
        {"VH3", std::vector<uint32_t>(4, 5000)}, {"VH4", std::vector<uint32_t>(4, 7200)},
        {"VH5", std::vector<uint32_t>(4, 4500)}, {"VH6", std::vector<uint32_t>(4, 6000)},
        {"VH7", std::vector<uint32_t>(5, 3800)}, {"VB1", std::vector<uint32_t>(4, 5500)},
        {"VB2", std::vector<uint32_t>(4, 8000)}, {"VB3", std::vector<uint32_t>(4, 6500)},
        {"VB4", std::vector<uint32_t>(4, 4000)}, {"VB5", std::vector<uint32_t>(4, 3600)}};
    for (const auto &[exemple, conduits] : {std::pair{kExemples[0], tilleuls}, std::pair{kExemples[1], belvedere}}) {
        auto etude = ouvre(exemple);
        ASSERT_TRUE(etude);
        ASSERT_EQ(etude->Count(), static_cast<int>(conduits.size())) << exemple;
        for (const Conduit &attendu : conduits) {
            const TColonne *c = nullptr;
            for (const TColonne *x : *etude)
                if (x->NomColonne == QLatin1String(attendu.nom))
                    c = x;
            ASSERT_NE(c, nullptr) << exemple << " " << attendu.nom;
            std::vector<uint32_t> debits(attendu.debits.size(), 0);
            for (const TEtage *e : *c)
                if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && e->NumEtage >= 1
                    && e->NumEtage <= static_cast<int>(debits.size()))
                    debits[static_cast<std::size_t>(e->NumEtage - 1)] = e->Debit;
            EXPECT_EQ(debits, attendu.debits) << exemple << " " << attendu.nom;
        }
    }
}

TEST(ExemplesEtudes, ResidenceLesTilleuls)
{
    const auto etude = ouvre(kExemples[0]);
    ASSERT_TRUE(etude);
    ASSERT_EQ(etude->Count(), 4);
    const TColonne *vh1 = conduit(*etude, "VH1");
    const TColonne *vh2 = conduit(*etude, "VH2");
    const TColonne *vb1 = conduit(*etude, "VB1");
    const TColonne *vb2 = conduit(*etude, "VB2");
    ASSERT_TRUE(vh1 && vh2 && vb1 && vb2);
    EXPECT_EQ(vh1->NombreEtage, 8);
    EXPECT_EQ(vh1->GetItem(0)->Libelle(), "Zumerak F400 315 1V");
    EXPECT_EQ(vh1->GetItem(0)->Debit, 6480u);
    EXPECT_EQ(etatVentilateurs(*vh1), 1);
    EXPECT_EQ(vh2->GetItem(0)->Libelle(), "Mafru 3");
    EXPECT_EQ(vh2->GetItem(0)->Debit, 9430u);
    // A fire on its lowest floor makes the Mafru 3 move 12030 m3/h, past the
    // end of its curve (12000): that scenario is flagged.
    EXPECT_EQ(etatVentilateurs(*vh2), 2);
    EXPECT_EQ(vb1->TypeColonne, 1);
    EXPECT_EQ(vb1->GetItem(1)->Nature, NatureOuvrant);
    EXPECT_EQ(vb2->TypeColonne, 1);
    EXPECT_EQ(vb2->GetItem(0)->FormatVentil, 2);
    EXPECT_TRUE(vb2->GetItem(0)->Libelle().startsWith("2 * KH 514"));
    EXPECT_EQ(vb2->GetItem(1)->Nature, NatureVolet);
    // The save check lists the tunnel shutter's conduit and the Brodimexa facade.
    EXPECT_EQ(conduitsRetires(*etude), QStringList({"VH2", "VB1"}));
}

// The second sample holds nothing withdrawn, a floor of every kind, a floor
// of every shutter and opening range, a fan of every format the page keeps, and each fan meets the duty
// stored in its row as the project's fan reports check it.
TEST(ExemplesEtudes, CentreAffairesToutesLesGammes)
{
    const auto etude = ouvre(kExemples[1]);
    ASSERT_TRUE(etude);
    EXPECT_EQ(conduitsRetires(*etude), QStringList());

    TBaseZelbor catalogue;
    ChargeCatalogueVentilateurs(catalogue, TestSupport::sourcePath("Ressource/"),
                                TestSupport::sourcePath("Ressource/CourbesExternes/"), false, 1,
                                TestSupport::sourcePath("Ressource/EfficaciteExterneEN131417/"));
    std::set<QString> gammes;
    std::set<int> formats;
    std::set<int> natures; // every floor kind, a tunnel floor included (left without product)
    for (const TColonne *c : *etude)
        for (const TEtage *e : *c)
            natures.insert(e->Nature);
    EXPECT_EQ(natures, (std::set<int>{NatureVolet, NatureTourelle, NatureDefaut, NatureZobu, NatureOuvrant,
                                      NatureHovimat}));
    for (const TColonne *c : *etude)
        for (const TEtage *e : *c) {
            if (!pose(*e) || e->Nature == NatureDefaut)
                continue;
            if (e->Nature == NatureVolet)
                gammes.insert(QStringLiteral("%1 %2V").arg(e->FamilleVolet == 1 ? "Krabel" : "Dujamir").arg(e->NombreVantail));
            else if (e->Nature == NatureHovimat)
                gammes.insert(QStringLiteral("Hovimat"));
            else if (e->Nature == NatureOuvrant)
                gammes.insert(QStringLiteral("Ouvrant %1").arg(e->FormatVentil));
            if (e->Nature != NatureTourelle)
                continue;
            formats.insert(e->FormatVentil);
            if (e->FormatVentil >= 1 && e->FormatVentil <= 3)
                continue;
            const std::string ou = c->NomColonne.toStdString() + " " + e->abrege.toStdString();
            const TBaseVentilateur *v = catalogue.GetVentilateurByAbrege(e->abrege);
            ASSERT_NE(v, nullptr) << ou;
            TBaseVentilateur copie;
            copie.Assign(v);
            copie.CourbeSources = v->CourbeSources;
            THypotheses h;
            h.Init();
            h.TypeVentilation = e->typeVentilation;
            h.QExtMax = h.QExtConsoMax = e->qExtMax;
            h.QExtMin = h.QExtConsoMin = e->qExtMin;
            h.PressionExtMax = e->pressionExtMax;
            h.PressionExtMin = e->pressionExtMin;
            h.QsoufMax = h.QSoufConsoMax = e->qSoufMax;
            h.QSoufMin = h.QSoufConsoMin = e->qSoufMin;
            h.PressionSoufMax = e->pressionSoufMax;
            h.PressionSoufMin = e->pressionSoufMin;
            h.isRefoulementRaccorde = e->isRefoulementRaccorde;
            h.Marche = 0;
            h.TestDebitMax = false;
            h.ModeleExt = 1;
            (c->TypeColonne == 0 ? h.IsDesenfumageExtraction : h.IsDesenfumageSoufflage) = true;
            EXPECT_EQ(e->typeVentilation, c->TypeColonne == 0 ? 1 : 2) << ou;
            int niveau = 0;
            EXPECT_TRUE(TBaseZelbor::GetValidationVentilo(copie, h, niveau)) << ou;
            EXPECT_TRUE(v->MessageFinDeVie.isEmpty()) << ou;
            // Every fan carries its conduit's real flows: none is flagged.
            EXPECT_EQ(etatVentilateurs(*c), 1) << ou;
        }
    EXPECT_EQ(gammes, (std::set<QString>{"Dujamir 1V", "Dujamir 2V", "Krabel 1V", "Krabel 2V", "Hovimat", "Ouvrant 6",
                                         "Ouvrant 10", "Ouvrant 13"}));
    // Every fan format the column page stores or keeps; the box fan of
    // format 11 is on the first sample (the roof version, format 12, is no
    // longer found by the roof-fan search of any conduit), and the supply
    // box fans of formats 8 and 9 are never stored on a supply conduit,
    // which takes 14 to 17 only.
    EXPECT_EQ(formats, (std::set<int>{0, 1, 4, 14, 15, 16, 17}));
}

// Every list choice kept with its text holds a state the program itself
// stores: on a fan row, the text is the item of the page's list for that fan
// at the stored index (the roof fan's electrical lists are its catalogue
// row's), as the file keeps it, and a chosen option whose box is ticked
// keeps its text; on an opening floor, the trigger and finish texts are the
// set-up dialog's items at their indexes. The order uses the text: a row
// whose text and index disagree orders what its screen does not show.
TEST(ExemplesEtudes, OptionsDesVentilateursCommeLaPageLesEnregistre)
{
    using IC = TControleInitCol;
    struct Paire {
        int32_t TEtage::*indice;
        QString TEtage::*texte;
        IC liste;
        const char *nom;
    };
    const Paire paires[] = {
        {&TEtage::IIFenlurkPanneauDeclencheur, &TEtage::SFenlurkPanneauDeclencheur, IC::ComboFenlurkPDeclencheur,
         "IIFenlurkPanneauDeclencheur"},
        {&TEtage::IIFenlurkPanneauFinition, &TEtage::SFenlurkPanneauFinition, IC::ComboFenlurkPFinition,
         "IIFenlurkPanneauFinition"},
        {&TEtage::IISeplukDeclencheur, &TEtage::SSeplukDeclencheur, IC::comboDeclencheurSepluk, "IISeplukDeclencheur"},
    };
    TCaracTourelles carac;
    QString erreur;
    ASSERT_TRUE(carac.Charge(TestSupport::sourcePath(QStringLiteral("Donnees/")) + kFichierCaracTourelles, erreur))
        << erreur.toStdString();
    const auto groupe = [](uint8_t format) {
        switch (format) {
        case 0: return TControleColonne::gbOptionsGurbix;
        case 4: return TControleColonne::gbOptionsZumerak;
        case 8: return TControleColonne::gbOptionsZUD;
        case 9: return TControleColonne::GBOptionsNorbaxi;
        case 11: return TControleColonne::gbOptionsMafru;
        case 12: return TControleColonne::gbOptionsMafruT;
        case 14:
        case 15: return TControleColonne::gbOptionsWistorelagCaisson;
        case 17: return TControleColonne::gbOptionsMorbuli;
        default: return TControleColonne::Nombre_;
        }
    };
    int textes = 0;
    for (const char *nom : kExemples) {
        const auto etude = ouvre(nom);
        ASSERT_TRUE(etude);
        for (const TColonne *c : *etude)
            for (const TEtage *e : *c) {
                for (const Paire &p : paires) {
                    const QString &texte = e->*p.texte;
                    if (texte.isEmpty())
                        continue;
                    ++textes;
                    const QStringList &items = VocabulaireInitCol().Etat(p.liste).items;
                    const int64_t indice = e->*p.indice;
                    EXPECT_TRUE(indice >= 0 && indice < items.size() && items.at(static_cast<int>(indice)) == texte)
                        << nom << " " << c->NomColonne.toStdString() << " floor " << int(e->NumEtage) << " " << p.nom
                        << " = " << indice << " \"" << texte.toStdString() << "\"";
                }
                if (e->Nature != NatureTourelle || !e->ComposantPose || groupe(e->FormatVentil) == TControleColonne::Nombre_)
                    continue;
                TControlesColonne page;
                if (e->FormatVentil == 0)
                    ChargerOptionsElectriquesTourelle(page, carac.ParCodeArticle(e->CodeArticle));
                const std::vector<TControleColonne> controles = ControlesDuCadre(groupe(e->FormatVentil));
                // The box of a list's option ("IIPressostat": "CBPressostat"), ticked.
                const auto cochee = [&](const QString &champ) {
                    for (TControleColonne id : controles) {
                        const TDescripteurControleColonne &b = DescripteurColonne(id);
                        if (b.genre == TGenreControleColonne::Case && b.champ.mid(2) == champ.mid(2)
                            && b.champ.startsWith(QLatin1String("CB"), Qt::CaseInsensitive))
                            return LitChampEntier(*e, b.champ) != 0;
                    }
                    return false;
                };
                for (TControleColonne id : controles) {
                    const TDescripteurControleColonne &d = DescripteurColonne(id);
                    if (d.genre != TGenreControleColonne::Liste || d.champ.isEmpty() || d.champTexte.isEmpty()
                        || !page.Visible(id))
                        continue;
                    const int64_t indice = LitChampEntier(*e, d.champ);
                    const QString texte = LitChampTexte(*e, d.champTexte);
                    const std::string ou = std::string(nom) + " " + c->NomColonne.toStdString() + " "
                                           + d.champ.toStdString() + " = " + std::to_string(indice) + " \""
                                           + texte.toStdString() + "\"";
                    if (texte.isEmpty()) {
                        EXPECT_FALSE(indice >= 0 && cochee(d.champ)) << ou << ": a ticked option without its text";
                        continue;
                    }
                    ++textes;
                    const QStringList &items = page.Etat(id).items;
                    if (indice < 0 || indice >= items.size())
                        ADD_FAILURE() << ou << ": no such item in a list of " << items.size();
                    else
                        EXPECT_EQ(texte, TexteCommeRelu(items.at(static_cast<int>(indice)))) << ou;
                }
            }
    }
    EXPECT_GT(textes, 5);
}
