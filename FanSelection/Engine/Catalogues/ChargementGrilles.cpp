/*
 * Loads exterior grilles from "Grilles Exterieures.csv". Each data row names a grille and up to
 * three files: free areas per height and width, article codes, and counter-frame codes. These are
 * read through TFichiersGrilles. ChargerDimensionsGrille makes one TDimensionsGrille per height
 * row, with the header's widths and that row's Ak values, and the two code loaders then fill those
 * heights by position. For KH 514 and KT 514, it also gathers the sizes offered in the column
 * page's lists.
 */
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"

#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include <algorithm>

namespace {

const QString kFichierGrilles = QStringLiteral("Grilles Exterieures.csv");
// KH 514 sizes feed the SG height and width lists. KT 514 sizes feed the SP lists, with its widths
// going to both width and depth.
const QString kKH514 = QStringLiteral("KH 514");
const QString kKT514 = QStringLiteral("KT 514");

// The lists keep first-seen order, and a width repeated across height rows is added once.
void ajouteSansDoublon(QStringList &liste, const QString &texte)
{
    if (!liste.contains(texte))
        liste.append(texte);
}

// Codes of line r go to the (r-1)-th height: every cell from column 1 to the
// grid's last column.
void chargeCodes(TGrilleExterieure &grille, const TGrilleCsv &fichier, QStringList TDimensionsGrille::*codes)
{
    // Row 0 is the header and is skipped. A codes file with more rows than heights stops at the
    // last height; one with fewer leaves the remaining heights' codes as they were.
    for (int r = 1; r < fichier.nbLignes(); ++r) {
        const size_t k = static_cast<size_t>(r - 1);
        if (k >= grille.Dimensions.size())
            break; // no height left to pair with
        QStringList &liste = grille.Dimensions[k].*codes;
        liste.clear();
        for (int c = 1; c < fichier.nbColonnes(); ++c)
            liste.append(fichier.cellule(c, r));
    }
}

} // namespace

void ChargerDimensionsGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier, TListesTaillesSorties *listes,
                             const QString &nomFichier, QStringList *erreurs)
{
    // The lists are filled only when they are given and the designation matches exactly.
    const bool kh = listes && grille.Designation == kKH514;
    const bool kt = listes && grille.Designation == kKT514;
    auto refuse = [&](int c, int r, const char *quoi) {
        if (erreurs)
            erreurs->append(MessageDimensionNegative(nomFichier, r + 1, QLatin1String(quoi), fichier.cellule(c, r)));
    };
    // Widths are the header's fields; a row shorter than the header reads an
    // Ak of 0 for its missing cells. A negative size is refused: it reads 0
    // (never offered) and keeps its place, so that the codes, which pair by
    // position, stay with their sizes.
    const int nbColonnes = fichier.nbChamps(0);
    // One width per header field after the first; std::max keeps an empty header from giving a
    // negative size.
    std::vector<uint32_t> largeurs(static_cast<size_t>(std::max(0, nbColonnes - 1)));
    std::vector<bool> largeurValide(largeurs.size());
    for (int c = 1; c < nbColonnes; ++c) {
        largeurValide[static_cast<size_t>(c - 1)] = fichier.dimension(c, 0, largeurs[static_cast<size_t>(c - 1)]);
        if (!largeurValide[static_cast<size_t>(c - 1)])
            refuse(c, 0, "largeur");
    }
    // Heights are appended, not replaced; the reserve covers the rows about to be added.
    grille.Dimensions.reserve(grille.Dimensions.size() + static_cast<size_t>(std::max(0, fichier.nbLignes() - 1)));
    for (int r = 1; r < fichier.nbLignes(); ++r) {
        TDimensionsGrille &dimensions = grille.Dimensions.emplace_back();
        const bool hauteurValide = fichier.dimension(0, r, dimensions.Hauteur);
        if (!hauteurValide)
            refuse(0, r, "hauteur");
        // Only valid heights reach the lists, taken as the cell's text; a repeated height is
        // appended again.
        if (kh && hauteurValide)
            listes->cbHauteurSG.append(fichier.cellule(0, r));
        if (kt && hauteurValide)
            listes->cbHauteurSP.append(fichier.cellule(0, r));
        dimensions.Largeur = largeurs;
        dimensions.AK.reserve(largeurs.size());
        // An Ak is read for every column, even under a refused width, so AK stays aligned with
        // Largeur.
        for (int c = 1; c < nbColonnes; ++c) {
            if (largeurValide[static_cast<size_t>(c - 1)]) {
                if (kh)
                    ajouteSansDoublon(listes->cbLargeurSG, fichier.cellule(c, 0));
                if (kt) {
                    ajouteSansDoublon(listes->cbLargeurSP, fichier.cellule(c, 0));
                    ajouteSansDoublon(listes->cbProfondeurSP, fichier.cellule(c, 0));
                }
            }
            dimensions.AK.push_back(fichier.nombre(c, r));
        }
    }
}

void ChargerCodesArticleGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier)
{
    chargeCodes(grille, fichier, &TDimensionsGrille::CodeArticle);
}

void ChargerCodesContreCadreGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier)
{
    chargeCodes(grille, fichier, &TDimensionsGrille::CodeContreCadre);
}

bool Charge_Structure_Grilles_Exterieures(TLstGrilles &grilles, const QString &dossierDonnees,
                                          TListesTaillesSorties *listes, QStringList *erreurs)
{
    // The catalogue and lists are reset first, so a main file that cannot be read returns false
    // with both empty.
    grilles.clear();
    if (listes)
        *listes = TListesTaillesSorties();
    TGrilleCsv catalogue;
    if (!catalogue.chargeDansDossier(dossierDonnees, kFichierGrilles, erreurs))
        return false;

    bool complet = true;
    // Grilles often share their files: each is read once per load. A file
    // that cannot be read is reported once and costs every grille naming it.
    TFichiersGrilles fichiers(dossierDonnees, erreurs);
    // Every data row yields a grille even when its files fail, so a grille's index follows its
    // data line.
    for (int r = 1; r < catalogue.nbLignes(); ++r) {
        TGrilleExterieure &grille = grilles.emplace_back();
        grille.Designation = TexteCourt(catalogue.vue(0, r), 40);
        grille.FichierAK = catalogue.cellule(1, r);
        grille.FichierCodeArticle = catalogue.cellule(2, r);
        grille.FichierContreCadre = catalogue.cellule(3, r);

        // An empty file name means no such data and is not a failure. A file that cannot be read
        // clears complet, but the loop goes on.
        if (!grille.FichierAK.isEmpty()) {
            if (const TGrilleCsv *f = fichiers.grille(grille.FichierAK))
                ChargerDimensionsGrille(grille, *f, listes, grille.FichierAK, erreurs);
            else
                complet = false;
        }
        if (!grille.FichierCodeArticle.isEmpty()) {
            if (const TGrilleCsv *f = fichiers.grille(grille.FichierCodeArticle))
                ChargerCodesArticleGrille(grille, *f);
            else
                complet = false;
        }
        if (!grille.FichierContreCadre.isEmpty()) {
            if (const TGrilleCsv *f = fichiers.grille(grille.FichierContreCadre))
                ChargerCodesContreCadreGrille(grille, *f);
            else
                complet = false;
        }
    }
    // True only when the main file and every named file were read; refused negative sizes go to
    // erreurs without making it false.
    return complet;
}

bool Charge_Structure_Grilles_Exterieures(const QString &dossierDonnees, TListesTaillesSorties *listes,
                                          QStringList *erreurs)
{
    return Charge_Structure_Grilles_Exterieures(Lst_Grilles(), dossierDonnees, listes, erreurs);
}
