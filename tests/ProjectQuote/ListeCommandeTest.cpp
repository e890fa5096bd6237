// What the order gets from the material list: comment rows whose numbers are
// never cut, a list that never writes into the study, and a designation on
// every article the shipped catalogues can put in it.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "Platform/VersionInfo.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <functional>

using namespace ListeSupport;

namespace {

// Every run of digits of the texts.
QStringList Nombres(const QStringList &textes)
{
    QStringList nombres;
    // Compiled once and shared by every call. "\\d+" takes each maximal run of digits, so
    // "VH1-R+12" gives "1" and "12". A number split over two rows comes back as two shorter runs,
    // which the callers' contains checks then fail to find.
    static const QRegularExpression chiffres(QStringLiteral("\\d+"));
    for (const QString &t : textes)
        for (auto it = chiffres.globalMatch(t); it.hasNext();)
            nombres << it.next().captured();
    return nombres;
}

// A name of n characters whose number ends it, so that a row of 35
// characters would cut the number in two.
QString NomAvecNombre(const QString &nombre)
{
    // The prefix is 30 characters, so a seven-digit number makes 37: a row cut at 35 would keep
    // only "12345" of "1234567", while "31" makes 32 characters and fits whole.
    return QStringLiteral("Désenfumage escalier bâtiment ") + nombre;
}

// As the cases below use it, nature 0 is a straight duct, 1 an elbow and 2 a transformation.
// Family 0 takes width and height, family 1 a diameter. carac holds the length for straight ducts,
// the genre for elbows, and is empty for transformations.
void Piece(TReseau &reseau, int32_t nature, int32_t famille, uint32_t d, uint32_t h, uint32_t l, const QString &carac)
{
    TComposant *c = reseau.AjouteComposant(nature, famille, carac);
    c->Diametre = d;
    c->Hauteur = h;
    c->Largeur = l;
}

// A box fan of the Morbuli range with nothing but its connection network.
TEtage &Caisson(TColonne &c)
{
    // Format 17 is the one FormatDuType gives to MORBULI. The three option ticks and the
    // connection network are emptied so that a case's network rows come only from the pieces it
    // adds.
    TEtage &v = AjouteEtage(c, 0, NatureTourelle);
    v.FormatVentil = 17;
    v.CodeArticle = QStringLiteral("11057603");
    v.SetLibelle(QStringLiteral("Morbuli 6500"));
    v.CbMorbuliDesenfumage = v.CbMorbuliFace = v.CbMorbuliRaccordement = false;
    v.ReseauRaccordement.Liste.Clear();
    return v;
}

} // namespace

// Each kind of comment row with the longest value it can take: a text longer
// than a row is put in shorter words or over two rows, never with a number
// cut. The network pieces take the network editor's largest sizes (5000 mm,
// 100 m a duct) and the largest the study file can hold.
TEST(ListeCommande, UnCommentaireNeCoupeJamaisUnNombre)
{
    // The largest uint32_t, the biggest size or flow the study's 32-bit fields hold. grand - 1 and
    // grand - 2 give distinct numbers that cannot be mistaken for it.
    const uint32_t grand = 4294967295u;
    const struct {
        const char *cas;
        std::function<void(TBatimentTmx &)> etude;
        QStringList nombres;   // each must stand whole in a row
    } cas[] = {
        {"nom du conduit",
         [](TBatimentTmx &e) { AjouteColonne(e, NomAvecNombre(QStringLiteral("1234567"))); },
         {"1234567"}},
        {"dénomination de l'étage",
         [](TBatimentTmx &e) {
             TColonne &c = AjouteColonne(e, QStringLiteral("VH1"));
             AjouteEtage(c, 0, NatureTourelle, false);
             TEtage &v = AjouteEtage(c, 1, NatureZobu);
             v.Denomination = NomAvecNombre(QStringLiteral("7654321"));
         },
         {"7654321"}},
        {"repère du volet",
         [](TBatimentTmx &e) {
             TColonne &c = AjouteColonne(e, QStringLiteral("VH1"));
             AjouteEtage(c, 0, NatureTourelle, false);
             AjouteEtage(c, 1, NatureZobu).RepereVolet = NomAvecNombre(QStringLiteral("24681357"));
         },
         {"24681357"}},
        {"repère fait du nom du conduit et du niveau",
         [](TBatimentTmx &e) {
             // "31" ends a 32-character name, and level -11 makes the reference computed from the
             // name and the level run past a row, so both numbers must survive the split.
             TColonne &c = AjouteColonne(e, NomAvecNombre(QStringLiteral("31")));
             AjouteEtage(c, 0, NatureTourelle, false);
             AjouteEtage(c, -11, NatureZobu).Denomination = QStringLiteral("Palier");
         },
         {"31", "11"}},
        {"débit nominal",
         [grand](TBatimentTmx &e) {
             TColonne &c = AjouteColonne(e, QStringLiteral("VH1"));
             AjouteEtage(c, 0, NatureTourelle, false);
             AjouteEtage(c, 1, NatureZobu).Debit = grand;
         },
         {"4294967295"}},
        {"conduits droits aux tailles de l'éditeur",
         [](TBatimentTmx &e) {
             TReseau &r = Caisson(AjouteColonne(e, QStringLiteral("VH1"))).ReseauRaccordement;
             // Nine straight rectangular ducts of 100000 each add up to the 900000 expected, so
             // the row holding their total must show it whole. The round duct of diameter 4998
             // with 99999 stands apart.
             for (int i = 0; i < 9; ++i)
                 Piece(r, 0, 0, 0, 4999, 5000, QStringLiteral("100000"));
             Piece(r, 0, 1, 4998, 0, 0, QStringLiteral("99999"));
         },
         {"5000", "4999", "900000", "4998", "99999"}},
        {"conduits droits aux tailles du fichier",
         [grand](TBatimentTmx &e) {
             TReseau &r = Caisson(AjouteColonne(e, QStringLiteral("VH1"))).ReseauRaccordement;
             // The length is the largest signed 64-bit value, so a length wider than any 32-bit
             // field must still appear whole.
             Piece(r, 0, 0, 0, grand - 1, grand, QStringLiteral("9223372036854775807"));
         },
         {"4294967295", "4294967294", "9223372036854775807"}},
        {"coudes de chaque genre",
         [](TBatimentTmx &e) {
             TReseau &r = Caisson(AjouteColonne(e, QStringLiteral("VH1"))).ReseauRaccordement;
             // Each elbow genre gets its own count (121, 122, 123), so every genre's row shows a
             // distinct quantity. The round elbow added after supplies the diameter 4995.
             int n = 121;
             for (const char *genre : {"01", "00", "1"}) {
                 for (int i = 0; i < n; ++i)
                     Piece(r, 1, 0, 0, 4997, 4996, QString::fromLatin1(genre));
                 ++n;
             }
             Piece(r, 1, 1, 4995, 0, 0, QStringLiteral("01"));
         },
         {"4996", "4997", "121", "122", "123", "4995", "90", "45"}},
        {"transformations",
         [grand](TBatimentTmx &e) {
             TEtage &v = Caisson(AjouteColonne(e, QStringLiteral("VH1")));
             TReseau &r = v.ReseauRaccordement;
             // The start section 4994 x 4993 matches the ducts, and 45
             // straight-plus-transformation pairs give the count 45. The cleared discharge network
             // starts at diameter grand and narrows to grand - 2, giving the two largest round
             // sizes.
             r.Depart.Famille = 0;
             r.Depart.Largeur = 4994;
             r.Depart.Hauteur = 4993;
             for (int i = 0; i < 45; ++i) {
                 Piece(r, 0, 0, 0, 4993, 4994, QStringLiteral("1"));
                 Piece(r, 2, 0, 0, 4991, 4992, QString());
             }
             v.CBRefoulement = true;
             v.ReseauRefoulement.Liste.Clear();
             v.ReseauRefoulement.Depart.Diametre = grand;
             Piece(v.ReseauRefoulement, 2, 1, grand - 2, 0, 0, QString());
         },
         {"4994", "4993", "4992", "4991", "45", "4294967295", "4294967293"}},
    };
    // Each case runs twice, per line and grouped, each time on a fresh study, since the case
    // builders only add to the study they are given.
    for (const auto &c : cas)
        for (const bool regroupee : {false, true}) {
            TBatimentTmx etude(1);
            c.etude(etude);
            TTableLignesMateriel table;
            std::vector<TEtageStock> familles;
            const TResultatListeMateriel r =
                regroupee ? CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles)
                          : CreationListeMateriel(etude, SourcesLivrees().sources(), table);
            // Only comment rows are searched. The skip below keeps the grouped run to the cases
            // whose grouped list writes a "Reseau Terrasse" heading.
            const QStringList lignes = Commentaires(table, r.Lignes);
            // The grouped list names no conduit and no floor.
            if (regroupee && !lignes.contains(QStringLiteral("Reseau Terrasse")))
                continue;
            const QStringList nombres = Nombres(lignes);
            for (const QString &n : c.nombres)
                EXPECT_TRUE(nombres.contains(n)) << c.cas << (regroupee ? " (regroupée)" : "") << " : " << n.toStdString()
                                                 << " absent de " << lignes.join(QLatin1Char('|')).toStdString();
        }
}

// Generating either list leaves the study as it was, byte for byte, whatever
// the box fans' discharge ticks say; the list takes the piece that the
// discharge network's section calls for.
TEST(ListeCommande, LaListeNEcritJamaisDansLEtude)
{
    TBatimentTmx etude(1);
    // Each fan sits alone on floor 0 of its own conduit with discharge ticked. Its discharge
    // network holds one straight piece of length 1000 whose family matches the start section, so
    // family 1 gives the round section these fans are checked on.
    const auto caisson = [&etude](const char *nom, uint8_t format, const char *code, const char *libelle,
                                  int32_t familleRefoulement) -> TEtage & {
        TColonne &c = AjouteColonne(etude, QString::fromLatin1(nom));
        TEtage &v = AjouteEtage(c, 0, NatureTourelle);
        v.FormatVentil = format;
        v.CodeArticle = QString::fromLatin1(code);
        v.SetLibelle(QString::fromLatin1(libelle));
        v.CBRefoulement = true;
        v.ReseauRefoulement.Depart.Famille = familleRefoulement;
        v.ReseauRefoulement.AjouteComposant(0, familleRefoulement, QStringLiteral("1000"));
        return v;
    };
    // Round discharge, the transformation unticked and the sleeve ticked.
    TEtage &zumerak = caisson("ZUM", 4, "11039010", "Zumerak F400 280", 1);
    zumerak.CBTransRefoul = false;
    zumerak.CBManchRefoul = true;
    TEtage &mafru = caisson("MAF", 11, "11057410", "Mafru 3.9", 1);
    mafru.CBMafruTransfoRefoulement = false;
    TEtage &zud = caisson("ZUD", 8, "11058001", "Zud 5000", 1);
    zud.CBZudManchette = false;
    // Round discharge, the transformation ticked.
    TEtage &norbaxi = caisson("NOR", 9, "11058401", "Norbaxi 6.2", 1);
    norbaxi.CBNorbaxiTransfoRefoul = true;

    // Both writes use the same version text, so byte equality compares only the study's content.
    const QString version = QString::fromLatin1(Platform::kVersionText);
    // Snapshot taken before any list; both lists below are compared with it.
    const QByteArray avant = EcritEtude(etude, version, false);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    EXPECT_EQ(EcritEtude(etude, version, false), avant);
    const QStringList lignes = Designations(table, r.Lignes);
    // The Zumerak's discharge transformation is listed though its tick is off, and its ticked
    // sleeve is not: the round section chooses the piece.
    EXPECT_TRUE(lignes.contains(QStringLiteral("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F4|11039341")))
        << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lignes.contains(QStringLiteral("MANCH.SOUPL.REFOUL.280 ZUMERAK F400|11039333")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("TRANSFO. REFOULEMENT MAFRU|11057386")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("KIT MANCH.ASP.M0 -D500|11025068")));
    // Only one row across all four fans carries 11039341, so the Norbaxi with its transformation
    // ticked adds no second row with that code.
    EXPECT_TRUE(lignes.filter(QStringLiteral("|11039341")).size() == 1) << "the Norbaxi's round discharge";
    // Beyond the bytes, each tick in memory is checked one by one: none was turned to match what
    // was listed.
    EXPECT_FALSE(zumerak.CBTransRefoul);
    EXPECT_TRUE(zumerak.CBManchRefoul);
    EXPECT_FALSE(mafru.CBMafruTransfoRefoulement);
    EXPECT_FALSE(zud.CBZudManchette);
    EXPECT_TRUE(norbaxi.CBNorbaxiTransfoRefoul);

    std::vector<TEtageStock> familles;
    CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    EXPECT_EQ(EcritEtude(etude, version, false), avant);

    // The shipped example studies, read from the source tree, go through both lists as well. Each
    // one's bytes before must equal its bytes after.
    for (const char *exemple : {"Residence_Les_Tilleuls", "Centre_Affaires_Le_Belvedere"}) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/%1.etx").arg(QLatin1String(exemple))), version);
        // A study that cannot be read stops the test here rather than dereferencing an empty
        // result.
        ASSERT_TRUE(lu.etude) << exemple;
        const QByteArray octets = EcritEtude(*lu.etude, version, false);
        CreationListeMateriel(*lu.etude, SourcesLivrees().sources(), table);
        CreationListeMaterielOption2(*lu.etude, SourcesLivrees().sources(), table, familles);
        EXPECT_EQ(EcritEtude(*lu.etude, version, false), octets) << exemple;
    }
}

namespace {

// Every option of the floor ticked, every list index at `indice`.
template <typename T>
void Coche(T &champ, const char *nom, int32_t indice)
{
    // Chosen at compile time by the field's type. Every bool is set, an int32_t only when its name
    // starts with "II", and any other type is left as it was.
    if constexpr (std::is_same_v<T, bool>)
        champ = true;
    else if constexpr (std::is_same_v<T, int32_t>)
        if (QLatin1String(nom).startsWith(QLatin1String("II")))
            champ = indice;
}

void ToutCoche(TEtage &e, int32_t indice)
{
// TableChampsEtage.h expands TMX_CHAMP once per floor field, so this line becomes one Coche call
// per field with the field's name as a string. The #undef keeps the macro from reaching code past
// this function.
#define TMX_CHAMP(type, nom, ...) Coche(e.nom, #nom, indice);
#include "StudyModel/Engine/Etude/TableChampsEtage.h"
#undef TMX_CHAMP
}

// The rows of the list that are articles and carry no designation.
QStringList ArticlesSansDesignation(const TBatimentTmx &etude)
{
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    QStringList sans;
    // Rows are numbered from 1 up to the count the list reports. COMM and OPTION rows are skipped,
    // and a designation made only of spaces counts as missing, its code being collected.
    for (int i = 1; i <= r.Lignes; ++i) {
        const TEnr_Ligne_Materiel &l = *table.Ligne(i);
        const QString code = l.CodeLigne.Texte();
        if (code != QLatin1String("COMM") && code != QLatin1String("OPTION") && l.DesignationLigne.Texte().trimmed().isEmpty())
            sans << code;
    }
    return sans;
}

// The fan kinds of the fan table, by the column page's fan format.
int FormatDuType(const QString &type)
{
    static const QHash<QString, int> formats = {{"Gurbix", 0},         {"Zumerak", 4},        {"ZUD", 8},
                                                {"NORBAXI", 9},        {"MAFRU", 11},         {"WistoreLAGR", 14},
                                                {"WistoreLAGEL", 15},  {"WistoreLAGTATR", 16}, {"MORBULI", 17}};
    // Any kind not in the table gives -1, which the CSV loop uses to skip the row.
    return formats.value(type, -1);
}

} // namespace

// Every article that the shipped catalogues can put in a list carries a
// designation: each shutter and opening of the shutter catalogue with each of
// its grilles and frames, each fan of the fan table (with the codes of every
// accessory group of its range) with every option ticked, both speeds, both
// motor axes and a discharge network of either section, and the outlets of
// the exterior-grille catalogue.
TEST(ListeCommande, ToutArticleDesCataloguesADesignation)
{
    const TLstVolets &volets = SourcesLivrees().volets;
    // Guards against an empty or short catalogue, which would let the loop below pass without
    // checking anything.
    ASSERT_GT(volets.size(), 50u);
    for (std::size_t i = 0; i < volets.size(); ++i) {
        const TVolet &v = volets[i];
        // Type_Trappe 0 and 1 are listed as a shutter floor; any other value is taken as the
        // floor's nature itself.
        const uint8_t nature = v.Type_Trappe <= 1 ? uint8_t(NatureVolet) : v.Type_Trappe;
        // Six variants: the variant picks the grille from the table below and sets each other
        // choice by its remainder, so each choice takes several of its values across the six.
        for (int variante = 0; variante < 6; ++variante) {
            TBatimentTmx etude(1);
            TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"), variante % 2);
            AjouteEtage(c, 0, NatureTourelle, false);
            TEtage &e = AjouteEtage(c, 1, nature);
            // Everything is ticked first; the catalogue row's own values then overwrite the fields
            // they concern.
            ToutCoche(e, variante % 2);
            e.TypeEtage = c.TypeColonne;
            e.FamilleVolet = v.FamilleVolet;
            e.IndiceVolet = static_cast<int32_t>(i);
            e.SetLibelle(v.Designation);
            e.CodeArticle = v.Code_Article;
            e.CodeArticleCC = v.Code_Article_CC;
            e.CodeArticleQWA = v.Code_Article_QWA;
            e.NombreVantail = v.Nombre_Vantail;
            // The first free-passage size gives the floor's dimensions and, when it carries codes,
            // its own article code in place of the row's.
            if (!v.Passage_Libre.empty() && !v.Passage_Libre.front().Largeur.empty()) {
                e.DimensionX = v.Passage_Libre.front().Largeur.front();
                e.DimensionY = v.Passage_Libre.front().Hauteur;
                if (!v.Passage_Libre.front().CodeArticle.isEmpty())
                    e.CodeArticle = v.Passage_Libre.front().CodeArticle.front();
            }
            // The format is chosen by how the designation starts; any designation not matched
            // takes 5.
            e.FormatVentil = v.Designation.startsWith(QLatin1String("Fenlurk Lames"))     ? 6
                             : v.Designation.startsWith(QLatin1String("Fenlurk Panneau")) ? 10
                             : v.Designation.startsWith(QLatin1String("Sepluk"))          ? 13
                                                                                           : 5;
            static const int32_t grilles[] = {0, 1, 2, 3, 4, 255};
            e.Grille = grilles[variante];
            // Over the six variants the exterior grilles run 4, 5, 6, 7, 8, 4.
            e.GrilleExterieure = static_cast<uint8_t>(4 + variante % 5);
            e.GrilleKN = static_cast<uint8_t>(variante % 3);
            e.ContreCadre = variante % 2;
            e.IIModeleGrilleQweKrabel = variante;
            e.Motorisation = variante % 3;
            e.Mecanisme = variante % 2;
            e.DegreCoupeFeu = variante % 4;
            EXPECT_EQ(ArticlesSansDesignation(etude), QStringList()) << v.Designation.toStdString() << " " << variante;
        }
    }

    QFile table(TestSupport::sourcePath(QStringLiteral("Donnees/ventilateur desenfumage.csv")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    // The first line is a header and is dropped.
    table.readLine();
    int ventilateurs = 0;
    while (!table.atEnd()) {
        const QStringList colonnes = QString::fromUtf8(table.readLine()).split(QLatin1Char(';'));
        // Rows with fewer than four columns, or whose first column is not a known kind, are
        // skipped. Column 3 is the fan's label.
        const int format = colonnes.size() > 3 ? FormatDuType(colonnes[0]) : -1;
        if (format < 0)
            continue;
        ++ventilateurs;
        // The accessory groups of the range, by fan code.
        QStringList codes{QStringLiteral("11039270"), QStringLiteral("11039065"), QStringLiteral("11039070")};
        // Ranges other than formats 4 and 11 try the three default codes.
        if (format == 4)
            codes = {"11039000", "11039021", "11039034", "11039049", "11039100", "11039121",
                     "11039134", "11039149", "11039200", "11039221", "11039234", "11039249"};
        else if (format == 11)
            codes = {"11057400", "11057404", "11057405", "11057410", "11057417", "11057425", "11057433",
                     "11057440", "11057444"};
        for (const QString &code : codes)
            for (int variante = 0; variante < 4; ++variante) {
                TBatimentTmx etude(1);
                TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"), format == 17 ? 1 : 0);
                TEtage &f = AjouteEtage(c, 0, NatureTourelle);
                ToutCoche(f, variante % 2);
                f.FormatVentil = static_cast<uint8_t>(format == 11 && variante >= 2 ? 12 : format);
                f.CodeArticle = code;
                f.SetLibelle(colonnes[3]);
                f.CBVentilo2Vitesses = variante % 2 == 1;
                f.Pole2V = variante % 2 == 1 ? QStringLiteral("BI") : QString();
                // Format 16 takes size 400; the others cycle 1, 2, 3, 1.
                f.Taille = format == 16 ? 400 : 1 + variante % 3;
                for (QString *kit : {&f.SKitVertical, &f.SKitParePluie, &f.SCadreASceller, &f.SAxePivot,
                                     &f.SClapetAntiRetour, &f.SCadreSurConduit, &f.SSoucheTerrasse, &f.SSoucheToiture})
                    *kit = QStringLiteral("11021086");
                f.ReseauRefoulement.Depart.Famille = variante < 2 ? 1 : 0;
                // Six outlets, carac "0" to "5", each sized both round and rectangular, so
                // whichever family the network starts with finds its size.
                for (int sortie = 0; sortie <= 5; ++sortie) {
                    TComposant *s = f.ReseauRefoulement.AjouteComposant(4, 0, QString::number(sortie));
                    s->Diametre = 500;
                    s->Hauteur = 400;
                    s->Largeur = 600;
                }
                // A defaults row closes the conduit below the fan.
                AjouteEtage(c, -1, NatureDefaut, false);
                EXPECT_EQ(ArticlesSansDesignation(etude), QStringList())
                    << colonnes[3].toStdString() << " " << code.toStdString() << " " << variante;
            }
    }
    // Checks that the CSV gave enough fans for the loop to mean something.
    EXPECT_GT(ventilateurs, 40);
}
