// The detailed order sheet and the per-line material list, each by its own
// rules: where the rules say alike, they order the same articles in the same
// sizes for the same floor, and every device the sheet names among its
// options is one the list orders; where the rules differ, the differences are
// exactly the rows those rules give, written here from them. For every placed
// product of the shipped samples and for each family's option variants.
#include <gtest/gtest.h>

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "ListeMaterielSupport.h"
#include "Platform/VersionInfo.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"
#include "common/TestSupport.h"

#include <QRegularExpression>

#include <algorithm>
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

// A signalled Brodimexa size, on either conduit type: the list and the sheet
// order the same six codes, each under its own reading of the maker's table.
// The list: the counter-frame (6) with the opening's size, the QWA 007 grille
// (5), the QWPP grille (3) and its counter-frame (2) without; the sheet: the
// counter-frame 11045368, the QWA 007 grille, the QWPP grille and its
// counter-frame as its table names them, all with the opening's size.
TEST(FicheEtListeAccord, BrodimexaDeTailleSignaleeChacunSelonSaTable)
{
    for (uint8_t type : {uint8_t{0}, uint8_t{1}}) {
        const TFicheEtListe r = FicheEtListe(NatureOuvrant, type, [](TEtage &e) {
            OuvrantBrodimexa(e, 600, 620);
            e.ContreCadre = 0;
            e.Grille = 0;
            e.GrilleExterieure = 5;
        });
        const struct {
            const char *designation, *code;
        } liste[] = {{"Brodimexa", "11044010"},
                     {"Contre cadre", "11045378"},
                     {"QWA 007", "11045358"},
                     {"QWPP BRODIMEXA", "11045343"},
                     {"CC/QWPP BRODIMEXA", "11045368"}},
          fiche[] = {{"BRODIMEXA", "11044010"},
                     {"Contre-cadre BRODIMEXA", "11045368"},
                     {"Grille QWA 007", "11045343"},
                     {"Grille QWPP", "11045358"},
                     {"Contre-cadre Grille QWPP", "11045378"}};
        for (const auto &a : liste)
            EXPECT_EQ(CodeListe(r.liste, QString::fromUtf8(a.designation)), QString::fromLatin1(a.code))
                << a.designation << " type " << int(type);
        for (const auto &a : fiche)
            EXPECT_EQ(CodeFiche(r.commande, QString::fromUtf8(a.designation)), QString::fromLatin1(a.code))
                << a.designation << " type " << int(type);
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

// The QWE grille of a Krabel shutter 600 x 400, for every model: the same
// article and width on the sheet and in the list; a visible-frame grille (and
// its F4 counter-frame) is ordered 15 mm above the shutter's height by the
// list and 120 mm above by the sheet, an edged one 110 mm above by both.
TEST(FicheEtListeAccord, GrilleQweKrabel)
{
    const struct {
        int32_t modele;
        const char *liste;
        const char *code;
        int largeur, hauteurListe, hauteurFiche;
        bool contreCadre;
    } cas[] = {{0, "QWE - cadre apparent", "11045590", 680, 415, 520, false},
               {1, "QWE 007 - cadre apparent", "11045336", 680, 415, 520, false},
               {2, "QWE - cadre apparent", "11045590", 680, 415, 520, true},
               {3, "QWE 007 - cadre apparent", "11045336", 680, 415, 520, true},
               {4, "QWE - Liseré", "11045591", 710, 510, 510, false},
               {5, "QWE 007 - Liseré", "11045337", 710, 510, 510, false}};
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
        EXPECT_EQ(OptionApres(r.liste, designation, 2), QString::number(c.hauteurListe)) << c.modele;
        EXPECT_EQ(CodeListe(r.liste, QStringLiteral("Contre-cadre F4")), c.contreCadre ? QStringLiteral("11003001") : QString());
        if (c.contreCadre) {
            EXPECT_EQ(OptionApres(r.liste, QStringLiteral("Contre-cadre F4"), 2), QString::number(c.hauteurListe));
        }
        const QString taille =
            QStringLiteral("%1 - L = %2 mm, H = %3 mm").arg(QString::fromLatin1(c.code)).arg(c.largeur).arg(c.hauteurFiche);
        const QStringList grille = r.commande.filter(taille);
        ASSERT_EQ(grille.size(), 1) << c.modele << " " << r.commande.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(grille[0].contains(QStringLiteral("Contre-cadre F4 11003001")), c.contreCadre) << c.modele;
    }
}

namespace {

// An article as ordered: its code and, where the order gives it, its size.
struct TCommande {
    QString code;
    qint64 x = -1, y = -1;   // -1: the order gives no size
    QString texte() const
    {
        return x < 0 ? code : QStringLiteral("%1 %2 x %3").arg(code).arg(x).arg(y);
    }
};

// The list's articles, each with the size of the size options that follow it.
std::vector<TCommande> CommandesListe(const TTableLignesMateriel &table, int n, QStringList &options)
{
    std::vector<TCommande> commandes;
    for (int i = 1; i <= n; ++i) {
        const TEnr_Ligne_Materiel &l = *table.Ligne(i);
        const QString code = l.CodeLigne.Texte();
        if (code == QLatin1String("COMM"))
            continue;
        if (code == QLatin1String("OPTION")) {
            const QString carac = l.NomCaracLigne.Texte();
            options << l.DesignationLigne.Texte();
            if (!commandes.empty() && (carac == QLatin1String("DIM1") || carac == QLatin1String("DIM3")))
                commandes.back().x = l.DesignationLigne.Texte().toLongLong();
            else if (!commandes.empty() && (carac == QLatin1String("DIM2") || carac == QLatin1String("DIM4")))
                commandes.back().y = l.DesignationLigne.Texte().toLongLong();
            continue;
        }
        commandes.push_back({code});
    }
    return commandes;
}

// The sheet's order lines: every 8-digit code of a line, with the line's size
// ("X = .. mm, Y = .. mm", "L = .. mm, H = .. mm" or "405 x 695"). A line
// whose code is left to define orders nothing.
std::vector<TCommande> CommandesFiche(const std::vector<QString> &lignes)
{
    static const QRegularExpression code(QStringLiteral("\\b(\\d{8})\\b"));
    static const QRegularExpression taille(QStringLiteral("(?:[XL] = (\\d+) mm, [YH] = (\\d+) mm)|(?:(\\d+) x (\\d+))"));
    std::vector<TCommande> commandes;
    for (const QString &ligne : lignes) {
        const QRegularExpressionMatch t = taille.match(ligne);
        const qint64 x = t.hasMatch() ? (t.captured(1).isEmpty() ? t.captured(3) : t.captured(1)).toLongLong() : -1;
        const qint64 y = t.hasMatch() ? (t.captured(2).isEmpty() ? t.captured(4) : t.captured(2)).toLongLong() : -1;
        for (auto it = code.globalMatch(ligne); it.hasNext();)
            commandes.push_back({it.next().captured(1), x, y});
    }
    return commandes;
}

// What one side orders that the other does not: each list article matches a
// sheet line of its code, and of its size when the list gives one.
QStringList Ecarts(std::vector<TCommande> liste, std::vector<TCommande> fiche)
{
    QStringList ecarts;
    for (const TCommande &l : liste) {
        const auto trouve = std::find_if(fiche.begin(), fiche.end(), [&l](const TCommande &f) {
            return f.code == l.code && (l.x < 0 || (f.x == l.x && f.y == l.y));
        });
        if (trouve == fiche.end())
            ecarts << QStringLiteral("liste seule : ") + l.texte();
        else
            fiche.erase(trouve);
    }
    for (const TCommande &f : fiche)
        ecarts << QStringLiteral("fiche seule : ") + f.texte();
    return ecarts;
}

// The texts by which the list may write a device: the text itself, or the
// value code the characteristic table gives it.
bool ListeEcrit(const QStringList &options, const QString &texte)
{
    if (options.contains(texte))
        return true;
    const TRechCaracValeur &carac = SourcesLivrees().carac;
    for (int i = 0; i < carac.Count(); ++i)
        if (carac.GetItem(i)->DesigVALEUR == texte && options.contains(carac.GetItem(i)->VALEUR))
            return true;
    return false;
}

// The rows by which the sheet and the per-line list differ for that floor,
// as their rules give them ("liste seule : <code> [<x> x <y>]", "fiche seule
// : <code> <x> x <y>", "option de la fiche seule : <device>"), sorted. Where
// the rules say alike, nothing. The sheet is taken as it orders what its own
// rules leave without a code: a Dujamir shutter and its counter-frame under
// the floor's codes (the F4 frame with a QZH grille), the grille codes of a
// panel or Sepluk opening and the signalled Brodimexa codes on either conduit.
QStringList EcartsDesRegles(const TEtage &e, const TTextesFiche &textes)
{
    QStringList ecarts;
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    const auto taille = [](qint64 x, qint64 y) { return QStringLiteral(" %1 x %2").arg(x).arg(y); };
    // An article without a code is ordered by neither.
    const auto listeSeule = [&ecarts](const QString &code, const QString &t = {}) {
        if (!code.isEmpty())
            ecarts << QStringLiteral("liste seule : ") + code + t;
    };
    const auto ficheSeule = [&ecarts](const QString &code, const QString &t) {
        if (!code.isEmpty())
            ecarts << QStringLiteral("fiche seule : ") + code + t;
    };
    const bool avecContreCadre = e.ContreCadre == 0;

    if (e.Nature == NatureVolet && e.FamilleVolet == 1) {
        if (X == 275 && Y == 575) {
            // The list orders the special size as its ready-made articles for
            // both ranges; the sheet only a Dujamir shutter, a Krabel one as
            // any other Krabel shutter, with its options.
            listeSeule(e.DegreCoupeFeu == 3 ? QStringLiteral("11044273") : QStringLiteral("11044219"));
            if (avecContreCadre)
                listeSeule(QStringLiteral("11045398"));
            if (e.Grille != 255)
                listeSeule(QStringLiteral("11045349"));
            ficheSeule(e.CodeArticle, taille(X, Y));
            if (avecContreCadre)
                ficheSeule(e.CodeArticleCC, taille(X, Y));
            if (e.Grille == 0 || e.Grille == 2)
                ficheSeule(e.CodeArticleQWA, taille(X, Y));
            if ((e.Grille == 3 || e.Grille == 4) && e.IIModeleGrilleQweKrabel >= 0 && e.IIModeleGrilleQweKrabel <= 5) {
                static const char *const codes[] = {"11045590", "11045336", "11045590", "11045336", "11045591",
                                                    "11045337"};
                const bool liseree = e.IIModeleGrilleQweKrabel >= 4;
                const QString t = liseree ? taille(X + 110, Y + 110) : taille(X + 80, Y + 120);
                ficheSeule(QLatin1String(codes[e.IIModeleGrilleQweKrabel]), t);
                if (e.IIModeleGrilleQweKrabel == 2 || e.IIModeleGrilleQweKrabel == 3)
                    ficheSeule(QStringLiteral("11003001"), t);
            }
            if (e.CBDeclancheurKrabel && !textes.vDeclencheurKrabel.isEmpty())
                ecarts << QStringLiteral("option de la fiche seule : ") + textes.vDeclencheurKrabel;
        } else {
            // The list orders the counter-frame with every Krabel shutter, the
            // sheet only with one fitted.
            if (!avecContreCadre)
                listeSeule(e.CodeArticleCC, taille(X, Y));
            // A visible-frame QWE grille: 15 mm above the shutter in the list,
            // 120 mm on the sheet; its F4 counter-frame likewise.
            const int32_t modele = e.IIModeleGrilleQweKrabel;
            if ((e.Grille == 3 || e.Grille == 4) && modele >= 0 && modele <= 3) {
                const QString code = modele == 1 || modele == 3 ? QStringLiteral("11045336") : QStringLiteral("11045590");
                for (const QString &c : modele >= 2 ? QStringList{code, QStringLiteral("11003001")} : QStringList{code}) {
                    listeSeule(c, taille(X + 80, Y + 15));
                    ficheSeule(c, taille(X + 80, Y + 120));
                }
            }
        }
    }

    const bool brodimexa = e.Nature == NatureOuvrant && e.FormatVentil != 6 && e.FormatVentil != 10
                           && e.FormatVentil != 13;
    if (brodimexa) {
        // A signalled size's three sized codes a, c, d that the two read
        // otherwise (the QWA Alu one they read alike). The list reads a as the
        // QWPP grille, c as the QWA 007 grille and d as the counter-frame, its
        // QWPP counter-frame being 11045368; the sheet reads a as the QWA 007
        // grille, c as the QWPP grille and d as the QWPP counter-frame, its
        // counter-frame being 11045368. The variants meet one signalled size,
        // the samples none; another of the nine would need its codes here.
        static const struct {
            qint64 x, y;
            const char *a, *c, *d;
        } signalees[] = {{600, 620, "11045343", "11045358", "11045378"}};
        const auto *t = std::find_if(std::begin(signalees), std::end(signalees),
                                     [&](const auto &l) { return l.x == X && l.y == Y; });
        static const std::pair<qint64, qint64> neufTailles[] = {{500, 520}, {600, 420}, {550, 520}, {600, 620}, {750, 520},
                                                                {650, 620}, {700, 720}, {800, 620}, {750, 720}};
        if (t == std::end(signalees)
            && std::find(std::begin(neufTailles), std::end(neufTailles), std::pair{X, Y}) != std::end(neufTailles))
            ADD_FAILURE() << "codes of the signalled size " << X << " x " << Y << " to add to the rules' table";
        const uint8_t ext = e.GrilleExterieure;
        if (t != std::end(signalees)) {
            // Each code, where the list orders it (with the opening's size or
            // none) and where the sheet does (always with it).
            const struct {
                QString code;
                bool liste, listeTaille, fiche;
            } codes[] = {
                {QStringLiteral("11045368"), ext == 5, false, avecContreCadre},
                {QLatin1String(t->a), ext == 5, false, e.Grille == 0},
                {QLatin1String(t->c), e.Grille == 0, false, ext == 5 || ext == 6},
                {QLatin1String(t->d), avecContreCadre, true, ext == 5},
            };
            for (const auto &c : codes) {
                if (c.liste && !c.fiche)
                    listeSeule(c.code, c.listeTaille ? taille(X, Y) : QString());
                if (c.fiche && !c.liste)
                    ficheSeule(c.code, taille(X, Y));
            }
        } else {
            // The list's aluminium grille is the range's, the sheet's the
            // opening's own code.
            if (e.Grille == 1 && e.CodeArticleQWA != QLatin1String("11045330")) {
                listeSeule(QStringLiteral("11045330"), taille(X, Y));
                ficheSeule(e.CodeArticleQWA, taille(X, Y));
            }
            if (ext == 6)
                ficheSeule(QStringLiteral("11045385"), taille(X, Y));
        }
        // The exterior grille 6: a QW grille in the list, a QWPP one on the sheet.
        if (ext == 6)
            listeSeule(QStringLiteral("11045420"), taille(X, Y));
    }
    ecarts.sort();
    return ecarts;
}

// The floor alone in a conduit of its type, as the study holds it: its sheet
// and its per-line list, compared (the differences found, sorted) and the
// differences their rules give.
struct TComparaison {
    QStringList ecarts;
    QStringList attendus;
};

TComparaison Compare(const TBatimentTmx &source, const TColonne &colonne, const TEtage &etage)
{
    TBatimentTmx etude(1);
    etude.NomEtude = source.NomEtude;
    TColonne &c = AjouteColonne(etude, colonne.NomColonne, colonne.TypeColonne);
    c.HauteurSousPlafond = colonne.HauteurSousPlafond;
    AjouteEtage(c, 0, NatureTourelle, false);
    TEtage &e = AjouteEtage(c, 1, etage.Nature);
    CopieEtage(etage, e);
    AjouteEtage(c, -1, NatureDefaut, false);

    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    QStringList options;
    std::vector<TCommande> liste = CommandesListe(table, r.Lignes, options);
    // The intumescent joint's kits are counted for the whole list, not ordered
    // by a floor.
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [](const TCommande &c) { return c.code == QLatin1String("11045394"); }),
                liste.end());
    // The options of an article the list reports instead of ordering (a code
    // left to define) are reported with it, as the sheet leaves its code to
    // define.
    for (const TAnomalieListeMateriel &a : r.Anomalies)
        for (const QString &option : a.Options)
            options << option.section(QStringLiteral(" = "), 1);

    TParametresFiche parametres;
    parametres.volets = &SourcesLivrees().volets;
    TFeuilleImpression feuille;
    const TOptionsInitCol dialogue;
    const TTextesFiche textes = TextesFicheEtage(etude, c, e, dialogue);
    ChargementDesDonneesPourImpression(feuille, e, textes, parametres);
    TComparaison comparaison;
    comparaison.ecarts = Ecarts(liste, CommandesFiche(feuille.TextesFamille(QStringLiteral("QRlbCommande"))));

    // The devices of a ceiling shutter are not compared: the sheet's rules
    // fill them from other lists than the ones its list rows read.
    const QString optionsFiche = feuille.TexteImprime(QStringLiteral("QRlbOptions2")) + QLatin1Char('|')
                                 + feuille.TexteImprime(QStringLiteral("QRlbOptionsGrille2"));
    if (e.Nature != NatureHovimat)
        for (const QString &appareil : {textes.vDeclencheur, textes.vDeclencheur2, textes.vDeclencheurKrabel,
                                         textes.vDebutCourse, textes.vFinCourse, textes.vModeFixation,
                                         textes.vFenlurkPRemplissage})
            if (!appareil.isEmpty() && optionsFiche.contains(appareil) && !ListeEcrit(options, appareil))
                comparaison.ecarts << QStringLiteral("option de la fiche seule : ") + appareil;
    comparaison.ecarts.sort();
    comparaison.attendus = EcartsDesRegles(e, textes);
    return comparaison;
}

bool AUneFiche(const TEtage &e)
{
    return e.ComposantPose
           && (e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureOuvrant || e.Nature == NatureHovimat);
}

} // namespace

// Every placed product of both shipped samples, as it stands in the sample.
TEST(FicheEtListeAccord, ChaqueProduitPoseDesExemples)
{
    for (const char *nom : {"Residence_Les_Tilleuls", "Centre_Affaires_Le_Belvedere"}) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/%1.etx").arg(QLatin1String(nom))),
            QString::fromLatin1(Platform::kVersionText));
        ASSERT_TRUE(lu.etude) << nom;
        int produits = 0;
        for (const TColonne *c : *lu.etude)
            for (const TEtage *e : *c)
                if (AUneFiche(*e)) {
                    ++produits;
                    const TComparaison r = Compare(*lu.etude, *c, *e);
                    EXPECT_EQ(r.ecarts, r.attendus)
                        << nom << " " << c->NomColonne.toStdString() << " " << e->NumEtage << " "
                        << e->Libelle().toStdString();
                }
        EXPECT_GT(produits, 20) << nom;
    }
}

// Each family's option variants that change what is ordered, on either
// conduit type: grilles, frames, counter-frames, leaves, mechanisms and
// motors, exterior grilles, sizes inside and outside the signalled ones,
// reservations, and the devices chosen with their ticks on and off.
TEST(FicheEtListeAccord, VariantesDeChaqueFamille)
{
    const TLstVolets &volets = SourcesLivrees().volets;
    // The first catalogue row of that designation.
    const auto rangee = [&volets](const char *designation) {
        for (std::size_t i = 0; i < volets.size(); ++i)
            if (volets[i].Designation == QString::fromUtf8(designation))
                return static_cast<int32_t>(i);
        ADD_FAILURE() << designation;
        return int32_t{0};
    };
    // The catalogue's product in that size (0: the catalogue's first size),
    // with that grille and counter-frame choice.
    const auto produit = [&volets, &rangee](TEtage &e, const char *modele, uint32_t X, uint32_t Y, int32_t grille,
                                            int32_t cc) {
        const int32_t indice = rangee(modele);
        const TVolet &v = volets[static_cast<std::size_t>(indice)];
        e.IndiceVolet = indice;
        e.FamilleVolet = v.FamilleVolet;
        e.SetLibelle(v.Designation);
        e.CodeArticle = v.Code_Article;
        e.CodeArticleCC = v.Code_Article_CC;
        e.CodeArticleQWA = v.Code_Article_QWA;
        e.NombreVantail = v.Nombre_Vantail;
        e.DimensionX = X;
        e.DimensionY = Y;
        if (X == 0 && !v.Passage_Libre.empty()) {
            const TPassage_Libre &pl = v.Passage_Libre.front();
            e.DimensionX = pl.Largeur.front();
            e.DimensionY = pl.Hauteur;
            if (!pl.CodeArticle.isEmpty())
                e.CodeArticle = pl.CodeArticle.front();
        }
        e.Grille = grille;
        e.ContreCadre = cc;
    };
    struct TVariante {
        QString nom;
        uint8_t nature;
        std::function<void(TEtage &)> regle;
    };
    std::vector<TVariante> variantes;
    const auto ajoute = [&variantes](const QString &nom, uint8_t nature, std::function<void(TEtage &)> regle) {
        variantes.push_back({nom, nature, std::move(regle)});
    };

    // Dujamir: grilles, counter-frame, leaves, motors and mechanisms, and the special size.
    for (const char *modele : {"Dujamir D 1V EI60 Manuel", "Dujamir D 2V EI90 Motorisé", "Dujamir A 1V EI120 Motorisable"})
        for (int32_t grille : {0, 1, 2, 255})
            for (int32_t cc : {0, 1})
                for (int32_t motorisation : {0, 1, 2})
                    for (int32_t mecanisme : {0, 1})
                        ajoute(QStringLiteral("%1 grille %2 cc %3 moteur %4 méca %5")
                                   .arg(QLatin1String(modele)).arg(grille).arg(cc).arg(motorisation).arg(mecanisme),
                               NatureVolet, [=](TEtage &e) {
                                   produit(e, modele, 600, 500, grille, cc);
                                   e.Motorisation = motorisation;
                                   e.Mecanisme = mecanisme;
                                   e.DegreCoupeFeu = 2;
                                   e.CBDeclancheur = true;
                                   e.IIDeclancheur = 1;
                                   e.CBQWAModeDeFixation = true;
                                   e.IIQWAModeDeFixation = 0;
                               });
    // Krabel: every grille and QWE model, with and without counter-frame.
    for (const char *modele : {"Krabel D 1V EI90", "Krabel A 2V EI60 Acier"})
        for (int32_t grille : {0, 1, 2, 3, 4, 255})
            for (int32_t qwe = 0; qwe <= (grille >= 3 ? 6 : 0); ++qwe)
                for (int32_t cc : {0, 1})
                    ajoute(QStringLiteral("%1 grille %2 QWE %3 cc %4").arg(QLatin1String(modele)).arg(grille).arg(qwe).arg(cc),
                           NatureVolet, [=](TEtage &e) {
                               produit(e, modele, 600, 400, grille, cc);
                               e.IIModeleGrilleQweKrabel = qwe;
                               e.CBDeclancheurKrabel = true;
                               e.IIDeclancheurKrabel = 2;
                           });
    // The special size of both ranges, with and without counter-frame and grille.
    for (const char *modele : {"Dujamir D 1V EI60 Manuel", "Krabel D 1V EI90"})
        for (int32_t degre : {1, 3})
            for (int32_t cc : {0, 1})
                for (int32_t grille : {0, 255})
                    ajoute(QStringLiteral("%1 275 x 575 degré %2 cc %3 grille %4")
                               .arg(QLatin1String(modele)).arg(degre).arg(cc).arg(grille),
                           NatureVolet, [=](TEtage &e) {
                               produit(e, modele, 275, 575, grille, cc);
                               e.DegreCoupeFeu = degre;
                               e.CBDeclancheurKrabel = true;
                               e.IIDeclancheurKrabel = 2;
                           });
    // Tunnel and ceiling shutters: exterior grilles, devices ticked or not.
    for (const char *modele : {"Zobu DES EI90", "Hovimat El 90 S", "Hovimat El 120 S"})
        for (uint8_t kn : {0, 1, 2})
            for (bool coche : {true, false})
                ajoute(QStringLiteral("%1 KN %2 options %3").arg(QLatin1String(modele)).arg(kn).arg(coche),
                       QLatin1String(modele).startsWith(QLatin1String("Zobu")) ? NatureZobu : NatureHovimat,
                       [=](TEtage &e) {
                           produit(e, modele, 0, 0, 0, 1);
                           e.GrilleKN = kn;
                           e.CBVentEmission = e.CBVentRupture = e.CBDebutCourse = e.CBFinCourse = coche;
                           e.IIVentEmission = e.IIVentRupture = e.IIDebutCourse = e.IIFinCourse = 1;
                           e.CBHovimatContac = e.CBHovimatFcu2 = coche;
                           e.IIHovimatContac = 3;
                           e.IIHovimatFcu2 = 0;
                       });
    // Brodimexa: a signalled size and another, every grille, exterior grille and frame.
    for (uint32_t hauteur : {620u, 621u})
        for (int32_t grille : {0, 1, 2})
            for (uint8_t exterieure : {4, 5, 6, 7, 8})
                for (int32_t cc : {0, 1})
                    ajoute(QStringLiteral("Brodimexa 600 x %1 grille %2 ext %3 cc %4").arg(hauteur).arg(grille).arg(exterieure).arg(cc),
                           NatureOuvrant, [=](TEtage &e) {
                               produit(e, "Brodimexa", 600, hauteur, grille, cc);
                               e.FormatVentil = 5;
                               e.GrilleExterieure = exterieure;
                               e.CBDeclencheurBrodimexa = true;
                               e.IIDeclencheurBrodimexa = 5;
                           });
    // Fenlurk blades (insulation), panels (width, finish, infill) and Sepluk
    // (reservation): grilles and counter-frames.
    for (int32_t grille : {0, 1, 2})
        for (int32_t cc : {0, 1})
            for (bool choix : {true, false}) {
                ajoute(QStringLiteral("Fenlurk lames grille %1 cc %2 isolé %3").arg(grille).arg(cc).arg(choix), NatureOuvrant,
                       [=](TEtage &e) {
                           produit(e, "Fenlurk Lames 2013", 700, 750, grille, cc);
                           e.FormatVentil = 6;
                           e.CBFenlurkIsolation = choix;
                           e.CBFenlurkDeclencheur = true;
                           e.IIFenlurkDeclencheur = 2;
                       });
                ajoute(QStringLiteral("Fenlurk panneau grille %1 cc %2 large %3").arg(grille).arg(cc).arg(choix), NatureOuvrant,
                       [=](TEtage &e) {
                           produit(e, "Fenlurk Panneau 2012", choix ? 1250 : 1200, 900, grille, cc);
                           e.FormatVentil = 10;
                           e.CBUtiliserReservation = choix;
                           e.FenlurkPanneauLargeurReservation = 1300;
                           e.FenlurkPanneauHauteurReservation = 950;
                           e.CBFenlurkPanneauDeclencheur = e.CBFenlurkPanneauFinition = e.cbFenlurkPRemplissage = true;
                           e.IIFenlurkPanneauDeclencheur = e.IIFenlurkPanneauFinition = e.IIFenlurkPRemplissage = 1;
                       });
                ajoute(QStringLiteral("Sepluk grille %1 cc %2 réservation %3").arg(grille).arg(cc).arg(choix), NatureOuvrant,
                       [=](TEtage &e) {
                           produit(e, "Sepluk", 600, 725, grille, cc);
                           e.FormatVentil = 13;
                           e.CBUtiliserReservation = choix;
                           e.FenlurkPanneauLargeurReservation = 650;
                           e.FenlurkPanneauHauteurReservation = 800;
                       });
            }

    int essais = 0, differentes = 0;
    for (const TVariante &v : variantes)
        for (uint8_t type : {uint8_t{0}, uint8_t{1}}) {
            TBatimentTmx etude(1);
            TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"), type);
            TEtage e(1, v.nature, type);
            e.ComposantPose = true;
            v.regle(e);
            const TComparaison r = Compare(etude, c, e);
            EXPECT_EQ(r.ecarts, r.attendus) << v.nom.toStdString() << " conduit " << int(type);
            ++essais;
            differentes += r.attendus.isEmpty() ? 0 : 1;
        }
    EXPECT_GT(essais, 400);
    // The rules' own differences are met, not only agreement.
    EXPECT_GT(differentes, 0);
}
