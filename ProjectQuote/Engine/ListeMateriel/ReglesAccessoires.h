#pragma once
// The maker's fixed pairings that turn a fan's article code or a shutter's
// size into accessory articles of the material list: the proximity switch,
// the all-in-one control box and the relay box of a fan, the option articles
// of each Mafru size, the signalled Brodimexa sizes and their codes, the
// code of an exterior grille and the fans that accept the "CONNEXIONS"
// option. Codes are compared exactly: a code with a blank, or written another
// way, is in no group. The group tables are tried in order; the first group
// holding the code decides.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "PressureDrop/Engine/ArticlesCommandeVolets.h"

#include <QString>

#include <array>
#include <cstdint>

// A characteristic/value pair of the characteristic table: the designation of
// the characteristic and of its value. Both empty when no rule applies.
struct TPaireCarac {
    QString DesigCarac;
    QString DesigValeur;
    bool EstVide() const { return DesigCarac.isEmpty() && DesigValeur.isEmpty(); }
};

// An article: designation and code, both empty when no rule applies.
struct TArticleAccessoire {
    QString Designation;
    QString Code;
};

TPaireCarac ArticleInterProximite(const QString &codeVentilateur);
TPaireCarac ArticleToutEnUn(const QString &codeVentilateur);
TArticleAccessoire ArticleCoffretTibok(const QString &codeVentilateur);

// The thirteen texts of a Mafru size group, numbered from 1 as the rules name
// them: (1) insulation characteristic, (2) insulation value, (3) mounting
// plate with spigot, (4) discharge transformation, (5) suction plenum, (6)
// roof upstand, (7) frame to seal in, (8) damper, (9) feet for a vertical
// motor axis, (10) feet for a horizontal axis, (11) discharge cowl for a
// vertical axis, (12) for a horizontal axis, (13) motor cowl.
struct TOptionsMafru {
    std::array<QString, 13> textes;
    const QString &operator()(int numero) const { return textes[static_cast<std::size_t>(numero - 1)]; }
};
// The group of the code, or nothing (every text empty) when no group holds it.
TOptionsMafru ArticlesOptionsMafru(const QString &codeVentilateur);

bool DimensionSignaleeBrodimexa(int64_t X, int64_t Y);
bool DimensionSignaleeSepluk(int64_t X, int64_t Y);

// The six codes of a signalled Brodimexa size, numbered from 1 as the list's
// rules read them: (1) shutter, (2) counter-frame of the QWPP grille, (3) QWPP
// grille, (4) aluminium QWA grille, (5) QWA 007 grille, (6) counter-frame.
// They are the maker's table of the nine sizes in its own column order; the
// order sheet reads the same table under other names for some columns
// (ArticlesCommandeVolets.h), so each keeps its own reading. Every code empty
// and Signalee false for any other size.
struct TCodesCadreBrodimexa {
    bool Signalee = false;
    std::array<QString, 6> codes;
    const QString &operator()(int numero) const { return codes[static_cast<std::size_t>(numero - 1)]; }
};
TCodesCadreBrodimexa ArticlesCadreParDimensions(int64_t X, int64_t Y);

// The article code of the exterior grille of that designation (exact) and
// size in the catalogue; the last match in catalogue order wins; empty when
// none matches.
QString CodeArticleGrilleExterieure(const TLstGrilles &grilles, const QString &designation, int64_t hauteur,
                                    int64_t largeur);

bool OptionConnexionsPossible(const QString &codeVentilateur);
