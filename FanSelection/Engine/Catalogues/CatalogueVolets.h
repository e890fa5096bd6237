#pragma once
// The shutter catalogue: one TVolet per shutter model of "Volets.csv", each
// with its table of sizes (heights, widths, free areas, and for some products
// article codes or pressure-loss coefficients). The pressure-drop formulas and
// the shutter searches take these rows as parameters; the process-wide
// catalogue is reached through Lst_Volets().
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One height of a shutter model and the widths offered at that height.
struct TPassage_Libre {
    uint32_t Hauteur = 0;               // mm
    std::vector<uint32_t> Largeur;      // mm, the widths available at this height
    std::vector<double> Section;        // dm2, free area of each width (aligned with Largeur)
    QStringList CodeArticle;            // article code of each width (tunnel shutter row only)
    std::vector<double> CoefK;          // pressure-loss coefficients (ceiling shutter rows only)
};

// One shutter model: one data line of "Volets.csv" (41 columns, in this
// order) and its size table read from the file named in the last column.
struct TVolet {
    uint8_t Type_Trappe = 0;     // 0 extraction, 1 supply air, 3 tunnel, 4 opening panel, 5 ceiling
    uint8_t Tenue_Feu = 0;       // fire-resistance code (opening panels: 4)
    uint8_t Motorisation = 0;    // motor code; product code of an opening panel
    int32_t FamilleVolet = 0;    // 0 standard range, 1 Krabel range, -1 other products
    int32_t GrilleInclue = 0;    // grille kind, compared for family 1 only
    QString Code_Article;        // 8 characters at most
    QString Designation;         // 30 characters at most
    uint8_t Nombre_Vantail = 0;  // number of leaves, 1 or 2
    QString Code_Article_CC;     // counter-frame article code, 8 characters at most
    QString Code_Article_QWA;    // QWA grille article code, 8 characters at most
    int32_t XReel = 0;           // mm, added to a nominal width to give the real free width
    int32_t YReel = 0;           // mm, added to a nominal height
    uint32_t Cote_A_X = 0;
    int32_t Cote_A_Y = 0;
    uint32_t Cote_B_X = 0;
    int32_t Cote_B_Y = 0;
    int32_t Cote_C_X = 0;
    int32_t Cote_C_Y = 0;
    uint32_t Cote_E_X = 0;
    int32_t Cote_E_Y = 0;
    uint32_t Cote_F_X = 0;
    int32_t Cote_F_Y = 0;
    int32_t Cote_G_X = 0;
    int32_t Cote_G_Y = 0;
    int32_t Const_Y_Haut = 0;    // mm, frame constant above the passage
    int32_t Const_Y_Bas = 0;     // mm, below
    int32_t Const_X = 0;         // mm, beside
    double QWA_Haute = 0;        // mm, overhang of each interior-grille kind above/below
    double QWA_Basse = 0;
    double QWA_007_Haute = 0;
    double QWA_007_Basse = 0;
    double QZH_Haute = 0;
    double QZH_Basse = 0;
    double QWE_CadreApparent_DebordVoletHaut = 0;
    double QWE_CadreApparent_DebordVoletBas = 0;
    double QWE_Lisere_DebordVoletHaut = 0;
    double QWE_Lisere_DebordVoletBas = 0;
    uint32_t HVH_Bas = 0;        // mm, installation height of the detailed print
    QString Photo_1;             // 255 characters at most
    QString Photo_2;
    QString Fichier_Passage_Libre; // free-area file in the data folder; empty when none
    std::vector<TPassage_Libre> Passage_Libre;
};

using TLstVolets = std::vector<TVolet>;

// The process-wide shutter catalogue, empty until loaded. A row's index is its
// data line in "Volets.csv" minus 1; indexes stay valid until the next load.
TLstVolets &Lst_Volets();

// Index of the first row, in catalogue order, with 1 (respectively 2) leaves
// whose kind, fire code, motor code and family equal the arguments and, only
// when pFamilleVolet is 1, whose GrilleInclue equals pTypeGrille; -1 when none.
int Get_Code_Article_1V(const TLstVolets &volets, int pType_Trappe, int pTenu_Feu, int pMotorisation,
                        int pFamilleVolet, int pTypeGrille);
int Get_Code_Article_2V(const TLstVolets &volets, int pType_Trappe, int pTenu_Feu, int pMotorisation,
                        int pFamilleVolet, int pTypeGrille);
// The same on the process-wide catalogue.
int Get_Code_Article_1V(int pType_Trappe, int pTenu_Feu, int pMotorisation, int pFamilleVolet, int pTypeGrille);
int Get_Code_Article_2V(int pType_Trappe, int pTenu_Feu, int pMotorisation, int pFamilleVolet, int pTypeGrille);
