/*
 * Loads the roof-fan characteristics table from a CSV grid into a vector holding one
 * TCaracTourelle per grid row, and answers lookups by designation or by article code with a linear
 * scan. Charge must run before the lookups. The pointers the lookups return point into the vector,
 * so they hold only until the next Charge clears it.
 */
#include "ColumnDesign/Engine/CaracTourelles.h"

#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include <QFileInfo>

bool TCaracTourelles::Charge(const QString &chemin, QString &erreur)
{
    // Cleared before reading, so a failed load leaves the table empty and a reload never keeps
    // rows of an earlier file.
    FLignes.clear();
    erreur.clear();
    TGrilleCsv g;
    if (!g.charge(chemin)) {
        erreur = QStringLiteral("Le fichier « %1 » des caractéristiques des tourelles est introuvable ou illisible : "
                                "les options des tourelles ne seront pas proposées.")
                     .arg(QFileInfo(chemin).fileName());
        return false;
    }
    // Every grid row becomes an entry, the first row too, since nothing skips it. Columns 0 to 2,
    // 4, 5 and 11 are not read.
    for (int r = 0; r < g.nbLignes(); ++r) {
        TCaracTourelle t;
        t.Designation = g.cellule(3, r);
        t.CodeArticle = g.cellule(6, r);
        t.ToutEnUn = g.cellule(7, r);
        t.Interrupteur = g.cellule(8, r);
        t.Pressostat = g.cellule(9, r);
        t.SecondPressostat = g.cellule(10, r);
        t.KitVertical = g.cellule(12, r);
        t.CadreASceller = g.cellule(13, r);
        t.AxePivot = g.cellule(14, r);
        t.ClapetAntiRetour = g.cellule(15, r);
        t.CadreSurConduit = g.cellule(16, r);
        t.SoucheTerrasse = g.cellule(17, r);
        t.SoucheToiture = g.cellule(18, r);
        t.KitParePluie = g.cellule(19, r);
        FLignes.push_back(t);
    }
    return true;
}

const TCaracTourelle *TCaracTourelles::ParDesignation(const QString &designation) const
{
    // The first match wins, so a later duplicate designation or code is never returned.
    for (const TCaracTourelle &t : FLignes)
        if (t.Designation == designation)
            return &t;
    return nullptr;
}

const TCaracTourelle *TCaracTourelles::ParCodeArticle(const QString &code) const
{
    for (const TCaracTourelle &t : FLignes)
        if (t.CodeArticle == code)
            return &t;
    return nullptr;
}
