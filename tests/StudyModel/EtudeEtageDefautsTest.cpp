// Floor record: creation defaults of every nature and conduit type, the
// reset operation, and the consistency of the floor's field table.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <limits>
#include <map>
#include <type_traits>

namespace {

// Creation defaults of the floor record, nature by nature (0 to 5), for a
// floor of an extraction conduit. Every field not listed is 0, False or empty
// in every nature. Values are the texts of ValeurChampEnTexte.
const char *const kDefautsExtraction = R"(
FamilleUnique                    | -1   | -1  | -1   | -1   | -1   | -1
Debit                            | 3600 | 0   | 3600 | 3600 | 3600 | 3600
FamilleVolet                     | 1    | -1  | 1    | -1   | -1   | -1
IndiceVolet                      | -1   | 0   | -1   | -1   | -1   | -1
NombreVantail                    | 1    | 0   | 1    | 3    | 0    | 5
TauxDeFuite                      | 5    | 0   | 5    | 5    | 0    | 5
ErreurDebitOptimise              | -2   | 0   | -2   | -2   | 0    | -2
ErreurDebitOptimisePetiteVitesse | -2   | 0   | -2   | -2   | 0    | -2
HauteurSousPlafond               | 2700 | 0   | 2700 | 2700 | 0    | 2700
LargeurConduit                   | 1000 | 0   | 1000 | 1000 | 0    | 1000
ProfondeurConduit                | 1000 | 0   | 1000 | 1000 | 0    | 1000
Vitesse                          | 8    | 0   | 8    | 8    | 0    | 8
TypeMontage                      | 0    | 0   | 0    | 4    | 0    | 4
EpaisseurConduit                 | 30   | 0   | 30   | 30   | 0    | 30
EpaisseurVolet                   | 110  | 0   | 110  | 0    | 0    | 0
DegreCoupeFeu                    | 0    | 0   | 0    | 2    | 0    | 2
Mecanisme                        | 1    | 0   | 1    | 0    | 0    | 0
CBDeclancheur                    | 1    | 0   | 1    | 0    | 0    | 0
CBDCU                            | 1    | 0   | 1    | 0    | 0    | 0
CBFCU                            | 1    | 0   | 1    | 0    | 0    | 0
CBQWAModeDeFixation              | 1    | 0   | 1    | 0    | 0    | 0
HauteurFauxPlafond               | 0    | 0   | 500  | 500  | 0    | 500
CBVentEmission                   | 0    | 0   | 1    | 1    | 0    | 0
CBHovimatContac                  | 0    | 0   | 1    | 0    | 0    | 1
GrilleExterieure                 | 0    | 0   | 0    | 0    | 5    | 0
CBDeclencheurBrodimexa           | 0    | 0   | 1    | 0    | 1    | 0
IIDeclencheurBrodimexa           | 0    | 0   | 3    | 0    | 3    | 0
CBFCUBrodimexa                   | 0    | 0   | 1    | 0    | 1    | 0
CBDCUBrodimexa                   | 0    | 0   | 1    | 0    | 1    | 0
HauteurDispoBrodimexa            | 0    | 0   | 1200 | 0    | 1200 | 0
LargeurDispoBrodimexa            | 0    | 0   | 1500 | 0    | 1500 | 0
CBFenlurkDeclencheur             | 0    | 0   | 1    | 0    | 1    | 0
CBFenlurkPanneauDeclencheur      | 0    | 0   | 1    | 0    | 1    | 0
cbFenlurkPRemplissage            | 0    | 0   | 1    | 0    | 1    | 0
CBDeclancheurKrabel              | 1    | 0   | 1    | 0    | 0    | 0
CBFCU1Krabel                     | 0    | 0   | 1    | 0    | 0    | 0
CBDCU1Krabel                     | 0    | 0   | 1    | 0    | 0    | 0
FormatVentil                     | 0    | 0   | 0    | 0    | 6    | 0
PDCSup                           | 0    | 80  | 0    | 0    | 0    | 0
IndiceTableauGeneral             | 0    | -1  | 0    | 0    | 0    | 0
EditSoucheToiture                |      | 0   |      |      |      |
CBSensRefoulement                | 0    | 1   | 0    | 0    | 0    | 0
CBToutEnUnZumerak                | 0    | 1   | 0    | 0    | 0    | 0
CBManchSouple                    | 0    | 1   | 0    | 0    | 0    | 0
CBZudFaceAcces                   | 0    | 1   | 0    | 0    | 0    | 0
CBNorbaxiToutEnUn                | 0    | 1   | 0    | 0    | 0    | 0
CBNorbaxiManchette               | 0    | 1   | 0    | 0    | 0    | 0
CBMafruAxeMoteur                 | 0    | 1   | 0    | 0    | 0    | 0
IIMafruAxeMoteur                 | 0    | 1   | 0    | 0    | 0    | 0
CBMafruPlenumAspi                | 0    | 1   | 0    | 0    | 0    | 0
CbWistorelagRInter               | 0    | 1   | 0    | 0    | 0    | 0
CbWistorelagRTRANSFORECTCIRCASPI | 0    | 1   | 0    | 0    | 0    | 0
CbMorbuliDesenfumage             | 0    | 1   | 0    | 0    | 0    | 0
SMorbuliDesenfumage              |      | PRESSOSTAT REGLABLE | | |   |
CbMorbuliFace                    | 0    | 1   | 0    | 0    | 0    | 0
SMorbuliFace                     |      | GAUCHE |   |      |      |
CbMorbuliRaccordement            | 0    | 1   | 0    | 0    | 0    | 0
SMorbuliRaccordement             |      | RECTANGULAIRE | |  |      |
wistorelagTATR_sensDeRefoulement | 0    | 1   | 0    | 0    | 0    | 0
wistorelagTATR_faceDAcces        | 0    | 1   | 0    | 0    | 0    | 0
CbWistorelagTRaccordementAspi    | 0    | 1   | 0    | 0    | 0    | 0
CbWistorelagTRaccordementRefoul  | 0    | 1   | 0    | 0    | 0    | 0
typeVentilation                  | -1   | -1  | -1   | -1   | -1   | -1
)";

// Field -> its six values.
std::map<QString, QStringList> LitTableDefauts()
{
    // Reads kDefautsExtraction into a map from field name to its six value texts.
    std::map<QString, QStringList> table;
    for (const QString &ligne : QString::fromLatin1(kDefautsExtraction).split(QLatin1Char('\n'))) {
        QStringList cellules = ligne.split(QLatin1Char('|'));
        // Only rows with a name and six cells are kept, so the blank first and last lines drop out
        // here. A row ending in "|", like the SMorbuli rows, has an empty last cell, which counts
        // as nature 5's value.
        if (cellules.size() != 7)
            continue;
        for (QString &c : cellules)
            c = c.trimmed();
        // takeFirst removes the name, which leaves the values indexed by nature, 0 to 5.
        table[cellules.takeFirst()] = cellules;
    }
    return table;
}

// The expected text of a field missing from the table: empty for a QString member and "0" for any
// other type.
QString Zero(const TDescripteurChamp &champ)
{
    return std::holds_alternative<QString TEtage::*>(champ.membre) ? QString() : QStringLiteral("0");
}

// Fields set from the constructor's arguments or checked on their own.
bool HorsTable(const char *nom)
{
    // These six fields depend on the constructor's arguments or are checked on their own in the
    // test, so the table loop skips them.
    static const QSet<QString> noms = {"NumEtage", "Nature", "TypeEtage", "FImage", "FSmallImage", "Decalage"};
    return noms.contains(QLatin1String(nom));
}

TEST(EtudeEtage, DefautsDeCreationParNature)
{
    const auto table = LitTableDefauts();
    // LitTableDefauts silently skips a row with the wrong number of "|", so the count of 63
    // catches a lost row.
    ASSERT_EQ(table.size(), 63u);
    for (const auto &[nom, valeurs] : table)
        ASSERT_NE(DescripteurEtage(nom), nullptr) << nom.toStdString();

    for (uint8_t nature = 0; nature <= 5; ++nature) {
        // Floor number 7 and type 0 for each nature; the three arguments come back as NumEtage,
        // Nature and TypeEtage.
        const TEtage etage(7, nature, 0);
        EXPECT_EQ(etage.NumEtage, 7);
        EXPECT_EQ(etage.Nature, nature);
        EXPECT_EQ(etage.TypeEtage, 0);
        EXPECT_EQ(etage.Decalage, 0u);
        // A NatureTourelle floor gets no images; every other nature gets the two column images
        // from the images directory.
        const QString image = nature == NatureTourelle ? QString() : GetRepertoireImages() + "Colonne_seule.jpg";
        const QString petite = nature == NatureTourelle ? QString() : GetRepertoireImages() + "Small_Colonne_seule.jpg";
        EXPECT_EQ(etage.FImage, image);
        EXPECT_EQ(etage.FSmallImage, petite);
        for (const TDescripteurChamp &champ : DescripteursEtage()) {
            if (HorsTable(champ.nom))
                continue;
            const auto it = table.find(QLatin1String(champ.nom));
            // A listed field takes its value for this nature; a field not listed must read as
            // Zero.
            const QString attendu = it != table.end() ? it->second.at(nature) : Zero(champ);
            EXPECT_EQ(ValeurChampEnTexte(etage, champ), attendu) << champ.nom << " nature " << int(nature);
        }
    }
}

// In an air-supply conduit only the velocity of natures 0 and 2, the fan
// row's extra pressure drop and the offset differ.
TEST(EtudeEtage, DefautsSelonLeTypeDeConduit)
{
    // Each case gives a nature, a conduit type, then the expected velocity, extra pressure drop
    // and offset. For nature 0, type 0 keeps the table's 8 and offset 0, type 1 gives 5 and 100,
    // and type 2 gives velocity 0.
    struct Cas { uint8_t nature; uint8_t type; uint32_t vitesse; uint32_t pdcSup; uint32_t decalage; };
    const Cas cas[] = {
        {0, 0, 8, 0, 0}, {0, 1, 5, 0, 100}, {0, 2, 0, 0, 0}, {2, 1, 5, 0, 100}, {3, 1, 8, 0, 100},
        {5, 2, 8, 0, 0}, {1, 0, 0, 80, 0}, {1, 1, 0, 0, 100}, {1, 2, 0, 0, 0}, {4, 1, 0, 0, 100},
    };
    // Nature 1 keeps PDCSup 80 only with type 0; with type 1 or 2 it is 0. Natures 1 and 4 have
    // velocity 0 whatever the type.
    for (const Cas &c : cas) {
        const TEtage e(1, c.nature, c.type);
        EXPECT_EQ(e.Vitesse, c.vitesse) << int(c.nature) << "/" << int(c.type);
        EXPECT_EQ(e.PDCSup, c.pdcSup) << int(c.nature) << "/" << int(c.type);
        EXPECT_EQ(e.Decalage, c.decalage) << int(c.nature) << "/" << int(c.type);
    }
}

TEST(EtudeEtage, NatureHorsDesSixNaturesNaQueLesValeursCommunes)
{
    // Nature 7 lies outside 0 to 5 and type 1 is used. Besides the three arguments, only the three
    // -1 fields and the offset of 100 differ from Zero.
    const TEtage e(3, 7, 1);
    for (const TDescripteurChamp &champ : DescripteursEtage()) {
        const QString nom = QLatin1String(champ.nom);
        QString attendu = Zero(champ);
        if (nom == "FamilleUnique" || nom == "FamilleVolet" || nom == "typeVentilation")
            attendu = QStringLiteral("-1");
        else if (nom == "Decalage")
            attendu = QStringLiteral("100");
        else if (nom == "NumEtage")
            attendu = QStringLiteral("3");
        else if (nom == "Nature")
            attendu = QStringLiteral("7");
        else if (nom == "TypeEtage")
            attendu = QStringLiteral("1");
        EXPECT_EQ(ValeurChampEnTexte(e, champ), attendu) << champ.nom;
    }
}

TEST(EtudeEtage, ReseauxInitiaux)
{
    // On a new floor the deviation and conduit networks are empty, and ZobuGrille holds one
    // component.
    const TEtage e(1, NatureTourelle, 0);
    EXPECT_EQ(e.ReseauDevoiement.Liste.Count(), 0);
    EXPECT_EQ(e.ReseauConduitZobu.Liste.Count(), 0);
    ASSERT_EQ(e.ReseauZobuGrille.Liste.Count(), 1);
    EXPECT_EQ(e.ReseauZobuGrille.Liste.GetItem(0)->Nature, 1);
    EXPECT_EQ(e.ReseauZobuGrille.Liste.GetItem(0)->Famille, 0);
    EXPECT_EQ(e.ReseauZobuGrille.Liste.GetItem(0)->Caracteristique, "00");
    // Raccordement and Refoulement share start family 1, end family -1 and one component of nature
    // 0 and family -1. Only that component's Caracteristique differs.
    for (const TReseau *r : {&e.ReseauRaccordement, &e.ReseauRefoulement}) {
        EXPECT_EQ(r->Depart.Famille, 1);
        EXPECT_EQ(r->Arrivee.Famille, -1);
        ASSERT_EQ(r->Liste.Count(), 1);
        EXPECT_EQ(r->Liste.GetItem(0)->Nature, 0);
        EXPECT_EQ(r->Liste.GetItem(0)->Famille, -1);
    }
    EXPECT_EQ(e.ReseauRaccordement.Liste.GetItem(0)->Caracteristique, "1500");
    EXPECT_EQ(e.ReseauRefoulement.Liste.GetItem(0)->Caracteristique, "1000");
}

TEST(EtudeEtage, InitStructure)
{
    // State set before the reset shows what InitStructure clears and what it keeps.
    TEtage e(4, NatureTourelle, 1);
    e.ReseauDevoiement.Depart.Diametre = 250;
    e.ReseauDevoiement.AjouteComposant(2, 1, QStringLiteral("90"));
    e.DimensionX = 600;
    e.SMorbuliFace = QStringLiteral("DROITE");
    e.InitStructure();

    // InitStructure keeps the floor number but sets Nature and TypeEtage to 0. Its values are not
    // the creation defaults: ErreurDebitOptimise becomes -1 where creation gives -2, and
    // CBHovimatContac is set where nature 0 creation leaves it 0.
    EXPECT_EQ(e.NumEtage, 4);
    EXPECT_EQ(e.Nature, 0);
    EXPECT_EQ(e.TypeEtage, 0);
    EXPECT_EQ(e.DimensionX, 0u);
    EXPECT_EQ(e.ErreurDebitOptimise, -1);
    EXPECT_EQ(e.IIAdaptateur, -1);
    EXPECT_EQ(e.IIMafruAxeMoteur, -1);
    EXPECT_EQ(e.IIModeleGrilleQweKrabel, 0);
    EXPECT_EQ(e.IIHovimatContac, 0);
    EXPECT_TRUE(e.CBHovimatContac);
    EXPECT_TRUE(e.CbWistorelagRInter);
    // EditSoucheToiture becomes "0" where creation leaves it empty for nature 0, and the "DROITE"
    // set above goes back to "GAUCHE".
    EXPECT_EQ(e.EditSoucheToiture, "0");
    EXPECT_EQ(e.SMorbuliFace, "GAUCHE");
    EXPECT_EQ(e.SMorbuliDesenfumage, "PRESSOSTAT REGLABLE");
    EXPECT_EQ(e.wistorelagTATR_faceDAcces, 1);
    EXPECT_EQ(e.FamilleUnique, -1);
    // The image path is emptied, although creation sets it for every nature but NatureTourelle.
    EXPECT_TRUE(e.FImage.isEmpty());
    // Every network's component list is emptied, including the component added above.
    for (const TReseau *r : {&e.ReseauDevoiement, &e.ReseauConduitZobu, &e.ReseauZobuGrille,
                             &e.ReseauRaccordement, &e.ReseauRefoulement})
        EXPECT_EQ(r->Liste.Count(), 0);
    // A network's start data survive the reset: the diameter set above stays 250, and
    // Raccordement's start family stays 1.
    EXPECT_EQ(e.ReseauDevoiement.Depart.Diametre, 250u);
    EXPECT_EQ(e.ReseauRaccordement.Depart.Famille, 1);
}

// The table behind the record: every element's children are numbered 1..N
// without gap or repeat, names are unique within an element, and every
// default and reset value fits its field.
TEST(EtudeEtage, TableDesChampsCoherente)
{
    const auto &table = DescripteursEtage();
    // 324 field descriptors in all.
    EXPECT_EQ(table.size(), 324u);
    // Element -> (number of value children, first value position).
    const std::pair<int, int> tailles[NbElementsEtageXml] = {{9, 1}, {84, 1}, {86, 1}, {48, 1}, {31, 3}, {171, 3}, {40, 3}};
    for (int el = 0; el < NbElementsEtageXml; ++el) {
        QSet<int> rangs;
        QSet<QString> noms;
        for (const TDescripteurChamp &c : table) {
            // Each descriptor carries one position per XML element.
            const TPosXml pos = c.xml[static_cast<std::size_t>(el)];
            // An Absent field plays no part in that element.
            if (pos.mode == TModeXml::Absent)
                continue;
            // Names are checked before the LuSeulement skip, so those fields count for name
            // uniqueness but carry no rank.
            EXPECT_FALSE(noms.contains(QLatin1String(c.nomXml))) << c.nomXml;
            noms.insert(QLatin1String(c.nomXml));
            if (pos.mode == TModeXml::LuSeulement)
                continue;
            EXPECT_FALSE(rangs.contains(pos.rang)) << "element " << el << " rang " << pos.rang;
            rangs.insert(pos.rang);
        }
        // With no repeats, N distinct ranks that include all of F to F+N-1 can hold nothing else.
        // The range is therefore filled with no gap and nothing beyond it; element 4, for example,
        // uses ranks 3 to 33.
        EXPECT_EQ(rangs.size(), tailles[el].first) << "element " << el;
        for (int r = tailles[el].second; r < tailles[el].second + tailles[el].first; ++r)
            EXPECT_TRUE(rangs.contains(r)) << "element " << el << " rang " << r;
    }

    for (const TDescripteurChamp &c : table) {
        // The values checked are the six natures' defaults, autre, and the reset value from init.
        std::vector<TValeurChamp> valeurs(c.defauts.parNature.begin(), c.defauts.parNature.end());
        valeurs.push_back(c.defauts.autre);
        valeurs.push_back(c.init.valeur);
        // membre is a variant of pointers to TEtage members of different types; std::visit gives T
        // as the pointed member's type.
        std::visit(
            [&](auto membre) {
                using T = std::decay_t<decltype(std::declval<TEtage>().*membre)>;
                for (const TValeurChamp &v : valeurs) {
                    if constexpr (std::is_same_v<T, QString>) {
                        // A QString field must carry entier 0, since its value is held as text.
                        EXPECT_EQ(v.entier, 0) << c.nom;
                    } else {
                        // A numeric field must carry no text.
                        EXPECT_EQ(v.texte, nullptr) << c.nom;
                        // Both entier and entierAmenee must lie within T's range; -1 in an
                        // unsigned field, for example, fails here.
                        for (int x : {v.entier, v.entierAmenee}) {
                            // Compared as long doubles, which hold every value of
                            // every field type (a double's range does not fit a long long).
                            EXPECT_GE(static_cast<long double>(x),
                                      static_cast<long double>(std::numeric_limits<T>::lowest())) << c.nom;
                            EXPECT_LE(static_cast<long double>(x),
                                      static_cast<long double>(std::numeric_limits<T>::max())) << c.nom;
                        }
                    }
                }
            },
            c.membre);
    }
}

} // namespace
