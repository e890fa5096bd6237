// The detailed order sheet and the material list order the same articles, in
// the same sizes, for the same floor.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"

#include <QRegularExpression>

#include <functional>

using namespace ListeSupport;

namespace {

// One conduit of the given type holding one fitted floor set up by the test;
// its per-line material list ("designation|code" rows) and its sheet's order
// lines.
struct TFicheEtListe {
    QStringList liste;
    QStringList commande;
};

TFicheEtListe FicheEtListe(uint8_t nature, uint8_t typeConduit, const std::function<void(TEtage &)> &regle)
{
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"), typeConduit);
    AjouteEtage(c, 0, NatureTourelle, false);
    TEtage &e = AjouteEtage(c, 1, nature);
    e.TypeEtage = typeConduit;
    regle(e);
    AjouteEtage(c, -1, NatureDefaut, false);

    TFicheEtListe r;
    TTableLignesMateriel table;
    const TResultatListeMateriel resultat = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    r.liste = Designations(table, resultat.Lignes);

    TParametresFiche parametres;
    parametres.volets = &SourcesLivrees().volets;
    TFeuilleImpression feuille;
    ChargementDesDonneesPourImpression(feuille, e, TTextesFiche{}, parametres);
    for (const QString &ligne : feuille.TextesFamille(QStringLiteral("QRlbCommande")))
        r.commande << ligne;
    return r;
}

// The code of the list's article of that designation; empty when absent.
QString CodeListe(const QStringList &liste, const QString &designation)
{
    for (const QString &l : liste)
        if (l.section(QLatin1Char('|'), 0, 0) == designation)
            return l.section(QLatin1Char('|'), 1);
    return {};
}

// The size option that follows the list's article of that designation.
QString OptionApres(const QStringList &liste, const QString &designation, int rang)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].section(QLatin1Char('|'), 0, 0) == designation && i + rang < liste.size())
            return liste[i + rang].section(QLatin1Char('|'), 0, 0);
    return {};
}

// The code of the sheet's order line beginning with that name.
QString CodeFiche(const QStringList &commande, const QString &nom)
{
    const QRegularExpression code(QStringLiteral(" - Code : (.+?) - "));
    for (const QString &l : commande)
        if (l.startsWith(nom + QStringLiteral(" - Code")))
            return code.match(l).captured(1);
    return {};
}

} // namespace

// The ready-made frame articles of a signalled Brodimexa size, on either
// conduit type: the counter-frame common to the nine sizes is the shutter's
// (ordered with the size), the grilles and the QWPP frame are sized articles.
TEST(FicheEtListeAccord, BrodimexaDeTailleSignalee)
{
    for (uint8_t type : {uint8_t{0}, uint8_t{1}}) {
        const TFicheEtListe r = FicheEtListe(NatureOuvrant, type, [](TEtage &e) {
            e.FormatVentil = 5;
            e.SetLibelle(QStringLiteral("Brodimexa"));
            e.CodeArticle = QStringLiteral("11046201");
            e.CodeArticleCC = QStringLiteral("11048301");
            e.CodeArticleQWA = QStringLiteral("11049301");
            e.DimensionX = 600;
            e.DimensionY = 620;
            e.ContreCadre = 0;
            e.Grille = 0;
            e.GrilleExterieure = 5;
        });
        const struct {
            const char *liste, *fiche, *code;
        } articles[] = {{"Brodimexa", "BRODIMEXA", "11044010"},
                        {"Contre cadre", "Contre-cadre BRODIMEXA", "11045368"},
                        {"QWA 007", "Grille QWA 007", "11045343"},
                        {"QWPP BRODIMEXA", "Grille QWPP", "11045358"},
                        {"CC/QWPP BRODIMEXA", "Contre-cadre Grille QWPP", "11045378"}};
        for (const auto &a : articles) {
            EXPECT_EQ(CodeListe(r.liste, QString::fromUtf8(a.liste)), QString::fromLatin1(a.code))
                << a.liste << " type " << int(type);
            EXPECT_EQ(CodeFiche(r.commande, QString::fromUtf8(a.fiche)), QString::fromLatin1(a.code))
                << a.fiche << " type " << int(type);
        }
        // The common counter-frame carries the size; the sized articles do not.
        EXPECT_EQ(OptionApres(r.liste, QStringLiteral("Contre cadre"), 1), QStringLiteral("600"));
        EXPECT_NE(OptionApres(r.liste, QStringLiteral("CC/QWPP BRODIMEXA"), 1), QStringLiteral("600"));
    }
}

// A Dujamir shutter is ordered under the article of its mechanism's position,
// on the sheet as in the list; a shutter without a bottom-mechanism article
// is left to define on the sheet and reported by the list.
TEST(FicheEtListeAccord, DujamirSelonLeMecanisme)
{
    const struct {
        const char *code;
        int32_t mecanisme;
        const char *commande;
    } cas[] = {{"11044205", 0, "11044205"}, {"11044205", 1, "11044207"}, {"11044260", 1, "11044263"},
               {"11044601", 1, ""}};
    for (const auto &c : cas) {
        const TFicheEtListe r = FicheEtListe(NatureVolet, 0, [&c](TEtage &e) {
            e.FamilleVolet = 0;
            e.IndiceVolet = 0;
            e.SetLibelle(QStringLiteral("Dujamir D 1V EI60 Manuel"));
            e.CodeArticle = QString::fromLatin1(c.code);
            e.Mecanisme = c.mecanisme;
            e.ContreCadre = 1;
            e.Grille = 255;
            e.DimensionX = 500;
            e.DimensionY = 600;
        });
        const QString attendu = QString::fromLatin1(c.commande);
        EXPECT_EQ(CodeListe(r.liste, QStringLiteral("Dujamir D 1V EI60 Manuel")), attendu) << c.code << " " << c.mecanisme;
        EXPECT_EQ(CodeFiche(r.commande, QStringLiteral("Dujamir D 1V EI60 Manuel")),
                  attendu.isEmpty() ? QStringLiteral("à définir") : attendu)
            << c.code << " " << c.mecanisme;
    }
}

// The QWE grille of a Krabel shutter 600 x 400: the same article and size on
// the sheet and in the list, for every model.
TEST(FicheEtListeAccord, GrilleQweKrabel)
{
    const struct {
        int32_t modele;
        const char *liste;
        const char *code;
        int largeur, hauteur;
        bool contreCadre;
    } cas[] = {{0, "QWE - cadre apparent", "11045590", 680, 520, false},
               {1, "QWE 007 - cadre apparent", "11045336", 680, 520, false},
               {2, "QWE - cadre apparent", "11045590", 680, 520, true},
               {3, "QWE 007 - cadre apparent", "11045336", 680, 520, true},
               {4, "QWE - Liseré", "11045591", 710, 510, false},
               {5, "QWE 007 - Liseré", "11045337", 710, 510, false}};
    for (const auto &c : cas) {
        const TFicheEtListe r = FicheEtListe(NatureVolet, 0, [&c](TEtage &e) {
            e.FamilleVolet = 1;
            e.SetLibelle(QStringLiteral("Krabel D 1V EI90"));
            e.CodeArticle = QStringLiteral("11044701");
            e.CodeArticleCC = QStringLiteral("11048210");
            e.NombreVantail = 1;
            e.DimensionX = 600;
            e.DimensionY = 400;
            e.Grille = 3;
            e.IIModeleGrilleQweKrabel = c.modele;
        });
        const QString designation = QString::fromUtf8(c.liste);
        EXPECT_EQ(CodeListe(r.liste, designation), QString::fromLatin1(c.code)) << c.modele;
        EXPECT_EQ(OptionApres(r.liste, designation, 1), QString::number(c.largeur)) << c.modele;
        EXPECT_EQ(OptionApres(r.liste, designation, 2), QString::number(c.hauteur)) << c.modele;
        EXPECT_EQ(CodeListe(r.liste, QStringLiteral("Contre-cadre F4")), c.contreCadre ? QStringLiteral("11003001") : QString());
        const QString taille = QStringLiteral("%1 - L = %2 mm, H = %3 mm").arg(QString::fromLatin1(c.code)).arg(c.largeur).arg(c.hauteur);
        const QStringList grille = r.commande.filter(taille);
        ASSERT_EQ(grille.size(), 1) << c.modele << " " << r.commande.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(grille[0].contains(QStringLiteral("Contre-cadre F4 11003001")), c.contreCadre) << c.modele;
    }
}
