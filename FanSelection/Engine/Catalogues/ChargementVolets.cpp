#include "FanSelection/Engine/Catalogues/ChargementVolets.h"

#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/GrilleCsv.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString kFichierVolets = QStringLiteral("Volets.csv");
const QString kFichierCoefKHovimat = QStringLiteral("HovimatCoefK.csv");
const QString kFenlurkLames = QStringLiteral("Fenlurk Lames 2013");
const QString kHovimat90 = QStringLiteral("Hovimat El 90 S");
const QString kHovimat120 = QStringLiteral("Hovimat El 120 S");
const QString kCodeZobu = QStringLiteral("Zobu");
constexpr int kNbColonnesVolet = 41;

void signale(QStringList *erreurs, const QString &message)
{
    if (erreurs)
        erreurs->append(message);
}

bool estDesignationASectionLue(const QString &designation)
{
    static const QStringList designations = {
        QStringLiteral("Brodimexa"), kFenlurkLames, QStringLiteral("Fenlurk Panneau 2012"),
        QStringLiteral("Sepluk"), kHovimat90, kHovimat120,
    };
    return designations.contains(designation);
}

// Free area (dm2) of a size of the row by its range's rule, v being the
// cell; lue: the row's product takes the area as the file gives it.
double sectionVolet(const TVolet &volet, bool lue, uint32_t largeur, uint32_t hauteur, double v)
{
    if (lue)
        return v;
    const double l = static_cast<double>(largeur);
    const double h = static_cast<double>(hauteur);
    if (volet.FamilleVolet == 1) {
        if (volet.Nombre_Vantail == 1)
            return ((l - 57.0) * (h - 57.0) - 14147.0) / 10000.0;
        if (volet.Nombre_Vantail == 2)
            return ((l - 76.5) * (h - 57.0) - 14147.0) / 10000.0;
        return 0.0;
    }
    // Each corrected side fits an int64_t, but their product may not (sides
    // and corrections near 2^31 give some 2^64): it is taken in double, exact
    // for every real size.
    const int64_t x = static_cast<int64_t>(largeur) + volet.XReel;
    const int64_t y = static_cast<int64_t>(hauteur) + volet.YReel;
    return static_cast<double>(x) * static_cast<double>(y) / 10000.0;
}

QString texteEntierTronque(double v)
{
    const double t = std::trunc(v);
    if (t >= -9.2e18 && t <= 9.2e18)
        return QString::number(static_cast<qint64>(t));
    return QString::number(t, 'f', 0);
}

void remplitVolet(TVolet &v, const TGrilleCsv &g, int r, QStringList *erreurs)
{
    auto octet = [&](int c) { return static_cast<uint8_t>(static_cast<uint32_t>(g.entier(c, r)) & 0xFFu); };
    auto entier = [&](int c) { return static_cast<int32_t>(g.entier(c, r)); };
    // Dimensions kept unsigned: a negative one is refused and reads 0.
    auto naturel = [&](int c) {
        uint32_t valeur = 0;
        if (!g.dimension(c, r, valeur) && erreurs)
            erreurs->append(MessageDimensionNegative(kFichierVolets, r + 1, QStringLiteral("cote de la colonne %1").arg(c + 1),
                                                     g.cellule(c, r)));
        return valeur;
    };
    auto reel = [&](int c) { return g.nombre(c, r); };
    auto texte = [&](int c, int capacite) { return TexteCourt(g.vue(c, r), capacite); };

    v.Type_Trappe = octet(0);
    v.Tenue_Feu = octet(1);
    v.Motorisation = octet(2);
    v.FamilleVolet = entier(3);
    v.GrilleInclue = entier(4);
    v.Code_Article = texte(5, 8);
    v.Designation = texte(6, 30);
    v.Nombre_Vantail = octet(7);
    v.Code_Article_CC = texte(8, 8);
    v.Code_Article_QWA = texte(9, 8);
    v.XReel = entier(10);
    v.YReel = entier(11);
    v.Cote_A_X = naturel(12);
    v.Cote_A_Y = entier(13);
    v.Cote_B_X = naturel(14);
    v.Cote_B_Y = entier(15);
    v.Cote_C_X = entier(16);
    v.Cote_C_Y = entier(17);
    v.Cote_E_X = naturel(18);
    v.Cote_E_Y = entier(19);
    v.Cote_F_X = naturel(20);
    v.Cote_F_Y = entier(21);
    v.Cote_G_X = entier(22);
    v.Cote_G_Y = entier(23);
    v.Const_Y_Haut = entier(24);
    v.Const_Y_Bas = entier(25);
    v.Const_X = entier(26);
    v.QWA_Haute = reel(27);
    v.QWA_Basse = reel(28);
    v.QWA_007_Haute = reel(29);
    v.QWA_007_Basse = reel(30);
    v.QZH_Haute = reel(31);
    v.QZH_Basse = reel(32);
    v.QWE_CadreApparent_DebordVoletHaut = reel(33);
    v.QWE_CadreApparent_DebordVoletBas = reel(34);
    v.QWE_Lisere_DebordVoletHaut = reel(35);
    v.QWE_Lisere_DebordVoletBas = reel(36);
    v.HVH_Bas = naturel(37);
    v.Photo_1 = texte(38, 255);
    v.Photo_2 = texte(39, 255);
    v.Fichier_Passage_Libre = texte(40, 255);
}

// A free-area file as read: each height with its existing sizes (width and
// cell value of 1 or more). Rows that share a file read it once per load.
struct TTailleLue {
    uint32_t largeur;
    double v;
};
struct THauteurLue {
    uint32_t hauteur;
    std::vector<TTailleLue> tailles;
};
using TTableTailles = std::vector<THauteurLue>;

// A negative height keeps its row (the coefficient rows pair with the
// heights by position) with no size; a negative width offers no size in its
// column. Both are reported, naming the file and the line.
TTableTailles lisTailles(const TGrilleCsv &grille, const QString &nomFichier, QStringList *erreurs)
{
    auto refuse = [&](int c, int r, const char *quoi) {
        if (erreurs)
            erreurs->append(MessageDimensionNegative(nomFichier, r + 1, QLatin1String(quoi), grille.cellule(c, r)));
    };
    // Widths from column 1 of the header row: a column beyond the header's
    // last field has no width and is not read.
    std::vector<uint32_t> largeurs;
    std::vector<bool> largeurValide;
    for (int c = 1; c < grille.nbChamps(0); ++c) {
        uint32_t largeur = 0;
        largeurValide.push_back(grille.dimension(c, 0, largeur));
        if (!largeurValide.back())
            refuse(c, 0, "largeur");
        largeurs.push_back(largeur);
    }
    TTableTailles table;
    table.reserve(static_cast<size_t>(std::max(0, grille.nbLignes() - 1)));
    for (int r = 1; r < grille.nbLignes(); ++r) {
        THauteurLue &ligne = table.emplace_back();
        if (!grille.dimension(0, r, ligne.hauteur)) {
            refuse(0, r, "hauteur");
            continue;
        }
        const int nbColonnes = std::min(grille.nbChamps(r), static_cast<int>(largeurs.size()) + 1);
        for (int c = 1; c < nbColonnes; ++c) {
            if (!largeurValide[static_cast<size_t>(c - 1)])
                continue;
            const double v = grille.nombre(c, r);
            if (v >= 1.0) // below 1 (empty, zero, not a number): no such size
                ligne.tailles.push_back({largeurs[static_cast<size_t>(c - 1)], v});
        }
    }
    return table;
}

// The files of one load of the catalogue, each read (and its sizes taken)
// once however many rows name it.
class TFichiersVolets {
public:
    TFichiersVolets(const QString &dossier, QStringList *erreurs)
        : m_grilles(dossier, erreurs)
        , m_erreurs(erreurs)
    {
    }
    const TGrilleCsv *grille(const QString &nom) { return m_grilles.grille(nom); }
    const TTableTailles *tailles(const QString &nom)
    {
        auto it = m_tailles.find(nom);
        if (it == m_tailles.end()) {
            const TGrilleCsv *g = m_grilles.grille(nom);
            it = m_tailles.emplace(nom, g ? std::optional<TTableTailles>(lisTailles(*g, nom, m_erreurs)) : std::nullopt)
                     .first;
        }
        return it->second ? &*it->second : nullptr;
    }

private:
    TFichiersGrilles m_grilles;
    QStringList *m_erreurs;
    std::map<QString, std::optional<TTableTailles>> m_tailles;
};

// One height per data row; fn(passage, largeur, v) decides what a size adds.
template <class Fn>
void parcourtTailles(std::vector<TPassage_Libre> &table, const TTableTailles &lue, Fn ajoute)
{
    table.reserve(table.size() + lue.size());
    for (const THauteurLue &ligne : lue) {
        TPassage_Libre &passage = table.emplace_back();
        passage.Hauteur = ligne.hauteur;
        passage.Largeur.reserve(ligne.tailles.size());
        passage.Section.reserve(ligne.tailles.size());
        for (const TTailleLue &t : ligne.tailles)
            ajoute(passage, t.largeur, t.v);
    }
}

void remplitPassageLibre(TVolet &volet, const TTableTailles &lue)
{
    const bool zobu = volet.Code_Article == kCodeZobu;
    const bool lueTelle = estDesignationASectionLue(volet.Designation);
    parcourtTailles(volet.Passage_Libre, lue, [&](TPassage_Libre &p, uint32_t largeur, double v) {
        p.Largeur.push_back(largeur);
        p.Section.push_back(sectionVolet(volet, lueTelle, largeur, p.Hauteur, v));
        if (zobu)
            p.CodeArticle.append(texteEntierTronque(v));
    });
}

bool indiceValide(const TLstVolets &volets, int indice)
{
    return indice >= 0 && static_cast<size_t>(indice) < volets.size();
}

QString nomFenlurk(bool isole, bool motorise)
{
    if (isole && motorise)
        return QStringLiteral("FENLURK-ISOLE-MOTOR.csv");
    if (motorise)
        return QStringLiteral("FENLURK-MOTOR.csv");
    if (isole)
        return QStringLiteral("FENLURK-ISOLE.csv");
    return QStringLiteral("FENLURK.csv");
}

// The blade-shutter table: every size of 1 or more, its area as read.
bool remplitFenlurk(TVolet &volet, const TTableTailles *tailles)
{
    volet.Passage_Libre.clear();
    if (!tailles)
        return false;
    parcourtTailles(volet.Passage_Libre, *tailles, [](TPassage_Libre &p, uint32_t largeur, double v) {
        p.Largeur.push_back(largeur);
        p.Section.push_back(v);
    });
    return true;
}

// Coefficient line k goes to the k-th height of the row; lines beyond the
// heights pair with nothing.
bool remplitCoefK(TVolet &volet, const TGrilleCsv *grille)
{
    if (!grille)
        return false;
    std::vector<TPassage_Libre> &table = volet.Passage_Libre;
    for (int r = 1; r < grille->nbLignes(); ++r) {
        const size_t k = static_cast<size_t>(r - 1);
        if (k >= table.size())
            break; // no height left to pair with
        TPassage_Libre &passage = table[k];
        passage.CoefK.clear();
        for (int c = 1; c < grille->nbChamps(r); ++c)
            passage.CoefK.push_back(grille->nombre(c, r));
    }
    return true;
}

} // namespace

void ChargementPassageLibre(TVolet &volet, const TGrilleCsv &grille, const QString &nomFichier, QStringList *erreurs)
{
    remplitPassageLibre(volet, lisTailles(grille, nomFichier, erreurs));
}

bool ChargementPassageLibreFenlurksLames2012(TLstVolets &volets, int pIndiceVolet, bool pOptionIsole,
                                             bool pOptionMotorise, const QString &dossierDonnees,
                                             QStringList *erreurs)
{
    if (!indiceValide(volets, pIndiceVolet))
        return false;
    TFichiersVolets fichiers(dossierDonnees, erreurs);
    return remplitFenlurk(volets[static_cast<size_t>(pIndiceVolet)],
                          fichiers.tailles(nomFenlurk(pOptionIsole, pOptionMotorise)));
}

bool ChargementPassageLibreFenlurksLames2012(int pIndiceVolet, bool pOptionIsole, bool pOptionMotorise)
{
    return ChargementPassageLibreFenlurksLames2012(Lst_Volets(), pIndiceVolet, pOptionIsole, pOptionMotorise,
                                                   GetRepertoireDonnees());
}

bool ChargementCoefKHovimat(TLstVolets &volets, int pIndiceVolet, const QString &dossierDonnees,
                            QStringList *erreurs)
{
    if (!indiceValide(volets, pIndiceVolet))
        return false;
    TFichiersGrilles fichiers(dossierDonnees, erreurs);
    return remplitCoefK(volets[static_cast<size_t>(pIndiceVolet)], fichiers.grille(kFichierCoefKHovimat));
}

bool Charge_Structure_Volet(TLstVolets &volets, const QString &dossierDonnees, QStringList *erreurs)
{
    volets.clear();
    TGrilleCsv catalogue;
    if (!catalogue.chargeDansDossier(dossierDonnees, kFichierVolets, erreurs))
        return false;

    bool complet = true;
    // Rows often share a size file: each file is read once per load, and one
    // that cannot be read is reported once.
    TFichiersVolets fichiers(dossierDonnees, erreurs);
    volets.reserve(static_cast<size_t>(std::max(0, catalogue.nbLignes() - 1)));
    for (int r = 1; r < catalogue.nbLignes(); ++r) {
        TVolet &volet = volets.emplace_back();
        if (catalogue.nbChamps(r) < kNbColonnesVolet)
            signale(erreurs, QStringLiteral("« %1 », ligne %2 : %3 colonnes au lieu de %4 (colonnes manquantes lues vides).")
                                 .arg(kFichierVolets).arg(r + 1).arg(catalogue.nbChamps(r)).arg(kNbColonnesVolet));
        remplitVolet(volet, catalogue, r, erreurs);
        if (volet.Fichier_Passage_Libre.isEmpty())
            continue;
        if (volet.Designation == kFenlurkLames) {
            complet &= remplitFenlurk(volet, fichiers.tailles(nomFenlurk(false, false)));
            continue;
        }
        const TTableTailles *tailles = fichiers.tailles(volet.Fichier_Passage_Libre);
        if (!tailles) {
            complet = false; // this row keeps no sizes, the others load
            continue;
        }
        remplitPassageLibre(volet, *tailles);
        if (volet.Designation == kHovimat90 || volet.Designation == kHovimat120)
            complet &= remplitCoefK(volet, fichiers.grille(kFichierCoefKHovimat));
    }
    return complet;
}



bool Charge_Structure_Volet(const QString &dossierDonnees, QStringList *erreurs)
{
    return Charge_Structure_Volet(Lst_Volets(), dossierDonnees, erreurs);
}

void FinalisationStructureCatalogue()
{
    TLstVolets().swap(Lst_Volets());
    TLstGrilles().swap(Lst_Grilles());
}
