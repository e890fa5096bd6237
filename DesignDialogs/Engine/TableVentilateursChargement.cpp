#include "DesignDialogs/Engine/TableVentilateursChargement.h"

#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include <QFileInfo>

namespace {

// Negative counts and sizes become 0 instead of wrapping: -5 cast straight to uint32_t would give
// 4294967291.
uint32_t NonNegatif(int v) { return v < 0 ? 0u : static_cast<uint32_t>(v); }

void LitLigne(const TGrilleCsv &g, int r, TEnr_Vent_Selec &v)
{
    // Starts from a default record, so any field not set below keeps its default rather than an
    // earlier content of the row.
    v = TEnr_Vent_Selec{};
    v.FType = g.cellule(0, r);
    v.FAlim = g.cellule(1, r);
    v.FModele = g.cellule(2, r);
    v.FDesignation = g.cellule(3, r);
    v.FAbrege = g.cellule(4, r);
    v.deb_min = NonNegatif(g.entier(5, r));
    v.deb_max = NonNegatif(g.entier(6, r));
    // Pointer arrays let one loop fill the numbered coefficients: coefficient i of a comes from
    // column 7 + i, so a5 comes from column 12 and b0 from column 13.
    double *const a[] = {&v.a0, &v.a1, &v.a2, &v.a3, &v.a4, &v.a5};
    double *const b[] = {&v.b0, &v.b1, &v.b2, &v.b3, &v.b4, &v.b5};
    double *const d[] = {&v.d0, &v.d1, &v.d2, &v.d3};
    double *const e[] = {&v.e0, &v.e1, &v.e2, &v.e3};
    double *const minA[] = {&v.minA0, &v.minA1, &v.minA2, &v.minA3, &v.minA4, &v.minA5};
    double *const moyA[] = {&v.moyA0, &v.moyA1, &v.moyA2, &v.moyA3, &v.moyA4, &v.moyA5};
    for (int i = 0; i < 6; ++i) {
        *a[i] = g.nombre(7 + i, r);
        *b[i] = g.nombre(13 + i, r);
        *minA[i] = g.nombre(37 + i, r);
        *moyA[i] = g.nombre(43 + i, r);
    }
    for (int i = 0; i < 4; ++i) {
        *d[i] = g.nombre(19 + i, r);
        *e[i] = g.nombre(23 + i, r);
    }
    v.DiametreEntree = NonNegatif(g.entier(34, r));
    v.DiametreSortie = NonNegatif(g.entier(35, r));
    v.DiametrePlenum = NonNegatif(g.entier(36, r));
    v.PTaille = g.entier(49, r);
    v.L_Rflt = g.entier(50, r);
    v.H_Rflt = g.entier(51, r);
    v.L_Aspi = g.entier(52, r);
    v.H_Aspi = g.entier(53, r);
    v.Pole2V = g.cellule(54, r);
    v.SurfaceSortie = g.nombre(55, r);
    v.SurfaceSortieAvecBride = g.nombre(56, r);
}

// Upper case of a to z only.
QString MajusculesAZ(const QString &texte)
{
    QString t = texte;
    for (QChar &c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

} // namespace

bool ChargementDonneesVentilo(const QString &chemin, TTableVentilateurs &table, QString &avertissement)
{
    avertissement.clear();
    table.Vide();
    const QString nom = QFileInfo(chemin).fileName();
    TGrilleCsv grille;
    if (!grille.charge(chemin)) {
        avertissement = QStringLiteral("Le fichier « %1 » des ventilateurs de désenfumage est introuvable ou "
                                       "illisible : aucun ventilateur ne pourra être proposé pour les conduits. "
                                       "Réinstallez les données du programme.")
                            .arg(nom);
        return false;
    }
    const int nbVentilateurs = grille.nbLignes() - 1;
    // The loop stops as soon as Valide refuses r, so lines past the table are never read.
    for (int r = 1; r < grille.nbLignes() && TTableVentilateurs::Valide(r); ++r)
        LitLigne(grille, r, table.at(r));
    if (nbVentilateurs > TTableVentilateurs::Dernier)
        avertissement = QStringLiteral("Le fichier « %1 » décrit %2 ventilateurs de désenfumage : seuls les %3 "
                                       "premiers sont chargés.")
                            .arg(nom)
                            .arg(nbVentilateurs)
                            .arg(TTableVentilateurs::Dernier);
    return true;
}

int TrouveIndiceTableauGeneral(const TTableVentilateurs &table, const QString &pDesignation)
{
    const QString cherche = MajusculesAZ(pDesignation);
    int trouve = -1;
    for (int i = TTableVentilateurs::Premier; i <= TTableVentilateurs::Dernier; ++i) {
        const QString &designation = table.at(i).FDesignation;
        // There is no break, so a later match replaces an earlier one. An empty pDesignation is
        // contained in every non-empty designation, so it yields the last non-empty row.
        if (!designation.isEmpty() && MajusculesAZ(designation).contains(cherche))
            trouve = i;
    }
    return trouve;
}
