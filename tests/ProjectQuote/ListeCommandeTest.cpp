// What the order gets from the material list: comment rows whose numbers are
// never cut, a list that never writes into the study, and a designation on
// every article the shipped catalogues can put in it.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "Platform/VersionInfo.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <QRegularExpression>

#include <functional>

using namespace ListeSupport;

namespace {

// Every run of digits of the texts.
QStringList Nombres(const QStringList &textes)
{
    QStringList nombres;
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
    return QStringLiteral("Désenfumage escalier bâtiment ") + nombre;
}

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
             for (int i = 0; i < 9; ++i)
                 Piece(r, 0, 0, 0, 4999, 5000, QStringLiteral("100000"));
             Piece(r, 0, 1, 4998, 0, 0, QStringLiteral("99999"));
         },
         {"5000", "4999", "900000", "4998", "99999"}},
        {"conduits droits aux tailles du fichier",
         [grand](TBatimentTmx &e) {
             TReseau &r = Caisson(AjouteColonne(e, QStringLiteral("VH1"))).ReseauRaccordement;
             Piece(r, 0, 0, 0, grand - 1, grand, QStringLiteral("9223372036854775807"));
         },
         {"4294967295", "4294967294", "9223372036854775807"}},
        {"coudes de chaque genre",
         [](TBatimentTmx &e) {
             TReseau &r = Caisson(AjouteColonne(e, QStringLiteral("VH1"))).ReseauRaccordement;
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
    for (const auto &c : cas)
        for (const bool regroupee : {false, true}) {
            TBatimentTmx etude(1);
            c.etude(etude);
            TTableLignesMateriel table;
            std::vector<TEtageStock> familles;
            const TResultatListeMateriel r =
                regroupee ? CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles)
                          : CreationListeMateriel(etude, SourcesLivrees().sources(), table);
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

    const QString version = QString::fromLatin1(Platform::kVersionText);
    const QByteArray avant = EcritEtude(etude, version, false);
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    EXPECT_EQ(EcritEtude(etude, version, false), avant);
    const QStringList lignes = Designations(table, r.Lignes);
    EXPECT_TRUE(lignes.contains(QStringLiteral("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F4|11039341")))
        << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lignes.contains(QStringLiteral("MANCH.SOUPL.REFOUL.280 ZUMERAK F400|11039333")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("TRANSFO. REFOULEMENT MAFRU|11057386")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("KIT MANCH.ASP.M0 -D500|11025068")));
    EXPECT_TRUE(lignes.filter(QStringLiteral("|11039341")).size() == 1) << "the Norbaxi's round discharge";
    EXPECT_FALSE(zumerak.CBTransRefoul);
    EXPECT_TRUE(zumerak.CBManchRefoul);
    EXPECT_FALSE(mafru.CBMafruTransfoRefoulement);
    EXPECT_FALSE(zud.CBZudManchette);
    EXPECT_TRUE(norbaxi.CBNorbaxiTransfoRefoul);

    std::vector<TEtageStock> familles;
    CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles);
    EXPECT_EQ(EcritEtude(etude, version, false), avant);

    for (const char *exemple : {"Residence_Les_Tilleuls", "Centre_Affaires_Le_Belvedere"}) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/%1.etx").arg(QLatin1String(exemple))), version);
        ASSERT_TRUE(lu.etude) << exemple;
        const QByteArray octets = EcritEtude(*lu.etude, version, false);
        CreationListeMateriel(*lu.etude, SourcesLivrees().sources(), table);
        CreationListeMaterielOption2(*lu.etude, SourcesLivrees().sources(), table, familles);
        EXPECT_EQ(EcritEtude(*lu.etude, version, false), octets) << exemple;
    }
}
