/*
 * Builds display models of the shutter result grids from search results, and turns a clicked row
 * into the floor's chosen shutter. RemplitModeleGrille rounds, formats, marks and sorts the rows.
 * ChoixGrilleVolet maps the active tab to the catalogue row found by the last search, and
 * SetVoletChoisi then copies that catalogue row's data into the floor. The grid's marking must be
 * set before filling, since the fill reads it.
 */
#include "DesignDialogs/Engine/ModeVolet/GrillesModeVolet.h"

#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <array>

QStringList EntetesGrilleVolet(bool lh)
{
    return {lh ? QStringLiteral("L") : QStringLiteral("X"), lh ? QStringLiteral("H") : QStringLiteral("Y"),
            QStringLiteral("Pass. lib"), QStringLiteral("PDC."), QStringLiteral("Vitesse")};
}

void VideModeleGrille(TModeleGrilleVolet &grille, bool lh)
{
    grille.entetes = EntetesGrilleVolet(lh);
    grille.lignes.clear();
    grille.message.clear();
    grille.ligneChoisie = -1;
}

void RemplitModeleGrille(TModeleGrilleVolet &grille, const ListeResultatsVolets &liste, const QString &motif)
{
    grille.lignes.clear();
    // The selection and message are reset on every fill, so an earlier choice never points into
    // the new rows.
    grille.ligneChoisie = -1;
    grille.message.clear();
    if (liste.EstVide()) {
        grille.message = motif.isEmpty() ? QStringLiteral("Pas de résultats")
                                         : QStringLiteral("Pas de résultats : ") + motif;
        return;
    }
    for (const TResultats_Volets_1V &r : liste.Lignes()) {
        TLigneGrilleVolet l;
        // The numeric fields hold the rounded values, so the sort and the red-size checks use the
        // same numbers the cells show.
        l.largeur = static_cast<int>(Arrondi(0, r.Largeur));
        l.hauteur = static_cast<int>(Arrondi(0, r.Hauteur));
        l.section = Arrondi(2, r.Section);
        l.pdc = Arrondi(0, r.PDC);
        l.vitesse = Arrondi(1, r.Vitesse);
        // Each column keeps its number of decimals, trailing zeros included.
        const TFormatNombre &format = FormatNombre();
        l.textes = {format.fixe(0, l.largeur), format.fixe(0, l.hauteur), format.fixe(2, l.section),
                    format.fixe(0, l.pdc), format.fixe(1, l.vitesse)};
        switch (grille.marquage) {
        case TMarquageGrille::Brodimexa: l.rouge = DimensionSignaleeBrodimexa(l.largeur, l.hauteur); break;
        case TMarquageGrille::Sepluk: l.rouge = DimensionSignaleeSepluk(l.largeur, l.hauteur); break;
        default: break;
        }
        grille.lignes.push_back(l);
    }
    // stable_sort keeps the search's order among rows of equal width and height.
    std::stable_sort(grille.lignes.begin(), grille.lignes.end(), [](const auto &a, const auto &b) {
        return a.largeur != b.largeur ? a.largeur < b.largeur : a.hauteur < b.hauteur;
    });
    if (grille.marquage == TMarquageGrille::Bandes) {
        // Rows of one width share a colour; each new width takes the next.
        QString reference = grille.lignes.front().textes.at(0);
        int groupe = 0;
        for (TLigneGrilleVolet &l : grille.lignes) {
            if (l.textes.at(0) != reference) {
                ++groupe;
                reference = l.textes.at(0);
            }
            l.bande = groupe;
        }
    }
}

QColor CouleurBande(int groupe)
{
    static constexpr std::array<std::array<int, 3>, kNombreCouleursBandes> kBleus{{
        {225, 241, 255}, {213, 235, 255}, {198, 227, 255}, {176, 216, 255}, {164, 209, 255},
        {138, 197, 255}, {119, 187, 255}, {102, 179, 255}, {85, 170, 255},  {70, 163, 255},
        {51, 153, 255},  {40, 148, 255},  {26, 140, 255},  {15, 135, 255},  {0, 125, 251},
    }};
    // Negative groups take the first colour, and groups past 14 take the last one.
    const auto &c = kBleus[static_cast<std::size_t>(std::clamp(groupe, 0, kNombreCouleursBandes - 1))];
    return QColor(c[0], c[1], c[2]);
}

QString TexteSectionAvecGrille(double k, double section)
{
    // Exact comparison: a k of 1.0 gives no hint. With k 0.5 and a section of 18.26, the hint
    // shows 9,13.
    if (k == 1.0)
        return {};
    return QStringLiteral("Section avec grille = %1 dm²").arg(FormatNombre().fixe(2, section * k));
}

TChoixGrilleVolet ChoixGrilleVolet(int onglet, const TIndicesModeVolet &ind, bool standard)
{
    switch (onglet) {
    // The fields are nature, catalogue row, family and genre. The 1V and 2V tabs take family 0 for
    // the standard list or 1 for Krabel; the other tabs have no family (-1) and their own nature
    // and genre.
    case Onglet1V: return standard ? TChoixGrilleVolet{0, ind.Ind_Volet_1V, 0, 1} : TChoixGrilleVolet{0, ind.IndKrabel1V, 1, 1};
    case Onglet2V: return standard ? TChoixGrilleVolet{0, ind.Ind_Volet_2V, 0, 2} : TChoixGrilleVolet{0, ind.IndKrabel2V, 1, 2};
    case OngletZobu: return {3, ind.Ind_Zobu, -1, 3};
    case OngletHovimat: return {5, ind.Ind_HOVIMAT, -1, 5};
    // Brodimexa shares genre 5 with Hovimat but takes nature 4, like the other openings.
    case OngletBrodimexa: return {4, ind.Ind_Brodimexa, -1, 5};
    case OngletFenlurk: return {4, ind.IndFenlurk, -1, 6};
    case OngletFenlurkPanneau: return {4, ind.IndFenlurkPanneau, -1, 10};
    case OngletSepluk: return {4, ind.IndSepluk, -1, 13};
    // Unknown tabs give row -1, which SetVoletChoisi rejects.
    default: return {};
    }
}

bool SetVoletChoisi(TEtage &etage, const TLstVolets &volets, uint8_t nature, int ligneCatalogue, int famille,
                    double section, double pdc, int X, int Y, uint8_t genre, uint32_t epaisseurVolet)
{
    // The bounds check comes before any write, so a refused row leaves the floor unchanged.
    if (ligneCatalogue < 0 || ligneCatalogue >= static_cast<int>(volets.size()))
        return false;
    const TVolet &v = volets[static_cast<std::size_t>(ligneCatalogue)];
    etage.Nature = nature;
    etage.FamilleVolet = famille;
    etage.CodeArticle = v.Code_Article;
    etage.SetLibelle(v.Designation);
    etage.ComposantPose = true;
    etage.IndiceVolet = ligneCatalogue;
    // The genre goes into both the leaf count and the ventilation format.
    etage.NombreVantail = genre;
    etage.FormatVentil = genre;
    etage.Pdc = pdc;
    etage.Section = section;
    etage.CodeArticleQWA = v.Code_Article_QWA;
    etage.CodeArticleCC = v.Code_Article_CC;
    // Negative sizes are stored as 0 rather than wrapping in the unsigned fields.
    etage.DimensionX = static_cast<uint32_t>(std::max(0, X));
    etage.DimensionY = static_cast<uint32_t>(std::max(0, Y));
    // The optimised and leak flows are reset to 0 with each new choice.
    etage.DebitOptimise = 0;
    etage.DebitDeFuite = 0;
    etage.EpaisseurVolet = epaisseurVolet;
    return true;
}
