#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"

#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

namespace {

const QString kFichierGrilles = QStringLiteral("Grilles Exterieures.csv");
const QString kKH514 = QStringLiteral("KH 514");
const QString kKT514 = QStringLiteral("KT 514");

void ajouteSansDoublon(QStringList &liste, const QString &texte)
{
    if (!liste.contains(texte))
        liste.append(texte);
}

// Codes of line r go to the (r-1)-th height: every cell from column 1 to the
// grid's last column.
void chargeCodes(TGrilleExterieure &grille, const TGrilleCsv &fichier, QStringList TDimensionsGrille::*codes)
{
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

void ChargerDimensionsGrille(TGrilleExterieure &grille, const TGrilleCsv &fichier, TListesTaillesSorties *listes)
{
    const bool kh = listes && grille.Designation == kKH514;
    const bool kt = listes && grille.Designation == kKT514;
    // Widths are the header's fields; a row shorter than the header reads an
    // Ak of 0 for its missing cells.
    const int nbColonnes = fichier.nbChamps(0);
    for (int r = 1; r < fichier.nbLignes(); ++r) {
        TDimensionsGrille dimensions;
        dimensions.Hauteur = static_cast<uint32_t>(fichier.entier(0, r));
        if (kh)
            listes->cbHauteurSG.append(fichier.cellule(0, r));
        if (kt)
            listes->cbHauteurSP.append(fichier.cellule(0, r));
        for (int c = 1; c < nbColonnes; ++c) {
            dimensions.Largeur.push_back(static_cast<uint32_t>(fichier.entier(c, 0)));
            if (kh)
                ajouteSansDoublon(listes->cbLargeurSG, fichier.cellule(c, 0));
            if (kt) {
                ajouteSansDoublon(listes->cbLargeurSP, fichier.cellule(c, 0));
                ajouteSansDoublon(listes->cbProfondeurSP, fichier.cellule(c, 0));
            }
            dimensions.AK.push_back(fichier.nombre(c, r));
        }
        grille.Dimensions.push_back(std::move(dimensions));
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
    grilles.clear();
    if (listes)
        *listes = TListesTaillesSorties();
    TGrilleCsv catalogue;
    if (!catalogue.chargeDansDossier(dossierDonnees, kFichierGrilles, erreurs))
        return false;

    bool complet = true;
    TGrilleCsv fichier;
    for (int r = 1; r < catalogue.nbLignes(); ++r) {
        TGrilleExterieure &grille = grilles.emplace_back();
        grille.Designation = TexteCourt(catalogue.cellule(0, r), 40);
        grille.FichierAK = catalogue.cellule(1, r);
        grille.FichierCodeArticle = catalogue.cellule(2, r);
        grille.FichierContreCadre = catalogue.cellule(3, r);

        if (!grille.FichierAK.isEmpty()) {
            if (fichier.chargeDansDossier(dossierDonnees, grille.FichierAK, erreurs))
                ChargerDimensionsGrille(grille, fichier, listes);
            else
                complet = false;
        }
        if (!grille.FichierCodeArticle.isEmpty()) {
            if (fichier.chargeDansDossier(dossierDonnees, grille.FichierCodeArticle, erreurs))
                ChargerCodesArticleGrille(grille, fichier);
            else
                complet = false;
        }
        if (!grille.FichierContreCadre.isEmpty()) {
            if (fichier.chargeDansDossier(dossierDonnees, grille.FichierContreCadre, erreurs))
                ChargerCodesContreCadreGrille(grille, fichier);
            else
                complet = false;
        }
    }
    return complet;
}

bool Charge_Structure_Grilles_Exterieures(const QString &dossierDonnees, TListesTaillesSorties *listes,
                                          QStringList *erreurs)
{
    return Charge_Structure_Grilles_Exterieures(Lst_Grilles(), dossierDonnees, listes, erreurs);
}
