/*
 * Walks one branch's element table from row 1 to its last row, sends each row to the law of its
 * section shape, writes back its pressure drop, velocity, shape names and label, and sums the
 * drops into the branch total. A carried diameter and the shape of the next differing section pass
 * from row to row, so the rows are computed in table order. The parameterless CalculPdcColonne
 * runs the same walk on the program-wide context and column state, both function-local statics
 * alive for the whole run.
 */
#include "PressureDrop/Engine/MoteurColonne.h"

#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/ElementsCirculaires.h"
#include "PressureDrop/Engine/ElementsGaineType3.h"
#include "PressureDrop/Engine/ElementsOblongs.h"
#include "PressureDrop/Engine/ElementsRectangulaires.h"
#include "PressureDrop/Engine/LibellesComposants.h"

#include <cmath>
#include <numbers>

namespace {

double Div(double a, double b) { return static_cast<double>(CalculGarde::Div(a, b)); }

bool EstTransitionCirculaire(int code)
{
    return code == 10 || code == 11 || code == 15 || code == 38 || code == 40 || code == 63 || code == 90;
}

} // namespace

QString NomForme(uint8_t forme)
{
    switch (forme) {
    case 1:
        return QStringLiteral("Circulaire");
    case 2:
        return QStringLiteral("Oblong");
    case 3:
        return QStringLiteral("Brovend");
    case 4:
        return QStringLiteral("Brovend Alu");
    case 5:
        return QStringLiteral("Rectangulaire");
    case 6:
        return QStringLiteral("Circ. non Kelvo");
    default:
        return QString();
    }
}

double VitesseAirElement(uint8_t forme, double Q, double a, double b)
{
    switch (forme) {
    case 1:
    case 6:
        // 2827.43 is 3600 × π/4, so this is Q/3600 over the disc area of diameter a: 1000 m3/h in
        // a 200 mm duct gives 1000 / (2827.43 × 0.04) ≈ 8.84 m/s.
        return a == 0.0 ? 0.0 : Div(Q, 2827.43 * (a / 1000.0) * (a / 1000.0));
    case 2: {
        if (b == 0.0)
            return 0.0;
        // Oblong section in m2: a rectangle b by (a − b) plus two half-discs of diameter b.
        const double S = (b / 1000.0) * (a / 1000.0 - b / 1000.0) + std::numbers::pi * (b / 1000.0) * (b / 1000.0) / 4.0;
        return Div(Q / 3600.0, S);
    }
    case 3:
    case 4:
    case 5:
        return (a == 0.0 || b == 0.0) ? 0.0 : Div(Q / 3600.0, (a / 1000.0) * (b / 1000.0));
    default:
        return 0.0;
    }
}

void CalculPdcElement(TEnr_Element_Colonne &ligne, int32_t &DiametreReporte, int32_t &debit, int32_t &cote1,
                      int32_t &cote2, uint8_t formeSuivante, int32_t taux, const TContexteMoteurColonne &contexte)
{
    const int code = ligne.CodeElement;
    debit = ligne.DebitCumule;
    cote1 = ligne.Cote1;
    cote2 = ligne.Cote2;
    // Skipped rows keep their Pdc, but debit, cote1 and cote2 are already set from the row, so the
    // caller still gets a velocity from the row's own sizes.
    if (code == 0 || code == 140 || (code == 25 && ligne.Cote1 == 0))
        return;
    switch (ligne.Forme) {
    case 1:
    case 6: {
        // Engineering decision: a circular branch carries its diameter from
        // element to element. An element whose Cote1 is its own diameter
        // (non-zero) sets it; the elements whose Cote1 is a second size (a
        // branch, the diameter after a change) take the carried one. After a
        // change of diameter or a transition the carried diameter becomes the
        // section after it (Cote1). The velocity of a circular row is that of
        // its element diameter.
        const int32_t D = (!Cote1EstSecondeTaille(code) && ligne.Cote1 != 0) ? ligne.Cote1 : DiametreReporte;
        // Trace: with 250 carried, a row whose own Cote1 is 315 computes at D = 315 and, not being
        // a transition, carries 315 on, so a next row with Cote1 0 also uses 315; std::trunc drops
        // the fraction toward zero.
        ligne.Pdc = std::trunc(CalculPdcElementCirculaire(ligne, D, formeSuivante, ligne.DebitCumule, taux, contexte));
        DiametreReporte = (EstTransitionCirculaire(code) && ligne.Cote1 != 0) ? ligne.Cote1 : D;
        cote1 = D;
        cote2 = 0;
        break;
    }
    case 2:
        ligne.Pdc = CalculPdcElementOblong(ligne, taux, DiametreReporte, ligne.DebitCumule, ligne.Cote1, ligne.Cote2,
                                           contexte);
        // After these oblong codes the carried diameter is cleared, so a later circular row
        // without its own diameter starts from 0.
        if (code == 40 || code == 42 || code == 43 || code == 90 || code == 91 || code == 115 || code == 116
            || code == 121)
            DiametreReporte = 0;
        break;
    case 3:
    case 4:
        ligne.Pdc = CalculPdcElementGaineType3(ligne, taux, DiametreReporte, ligne.DebitCumule, ligne.Cote1,
                                               ligne.Cote2, contexte);
        break;
    case 5:
        ligne.Pdc = CalculPdcElementRectangulaire(ligne, taux, DiametreReporte, ligne.DebitCumule, ligne.Cote1,
                                                  ligne.Cote2, contexte);
        // Any rectangular row clears the carried diameter; shapes 3 and 4 leave it as this switch
        // found it.
        DiametreReporte = 0;
        break;
    default:
        break;
    }
}

bool CalculPdcColonne(TTableElementsColonne &table, const TContexteMoteurColonne &contexte,
                      const TEtatColonne &etat, int32_t &DiametreReporte, int32_t &debitColonne, int32_t &cote1,
                      int32_t &cote2, double &total)
{
    // All outputs are reset first; the three column values come straight from the column state and
    // are not changed afterwards.
    DiametreReporte = 0;
    debitColonne = etat.Debit;
    cote1 = etat.Cote1;
    cote2 = etat.Cote2;
    total = 0.0;
    double cumul = 0.0;
    // Starts at 0 and is replaced only when the immediately next row has a non-zero shape
    // differing from the current one, so otherwise, and when there is no next row, it keeps its
    // earlier value.
    uint8_t formeSuivante = 0;
    const int32_t taux = table.Entete.TauxFuiteBranche;
    for (int i = 1; i <= TTableElementsColonne::NombreLignes; ++i) {
        TEnr_Element_Colonne &ligne = *table.Ligne(i);
        if (ligne.CodeElement == 0)
            continue;
        // The shape of the next different section, looked for within the table only.
        if (const TEnr_Element_Colonne *suivante = table.Ligne(i + 1);
            suivante && suivante->Forme != 0 && suivante->Forme != ligne.Forme)
            formeSuivante = suivante->Forme;
        int32_t debit = 0, a = 0, b = 0;
        CalculPdcElement(ligne, DiametreReporte, debit, a, b, formeSuivante, taux, contexte);
        // A code 140 row receives the sum of the drops before it and is left out of the sum: rows
        // of 12 and 30, then a 140, then 8 give the 140 row 42 and a total of 50.
        if (ligne.CodeElement == 140)
            ligne.Pdc = cumul;
        else
            cumul += ligne.Pdc;
        ligne.Vitesse = VitesseAirElement(ligne.Forme, debit, a, b);
        if (const QString nom = NomForme(ligne.Forme); !nom.isEmpty())
            ligne.LibelleForme = nom;
        if (const QString nom = NomForme(ligne.Forme2); !nom.isEmpty())
            ligne.LibelleForme2 = nom;
        // With no label list in the context an empty list is handed to LibelleElement.
        ligne.Libelle = LibelleElement(contexte.Libelles ? *contexte.Libelles : QStringList(), ligne.CodeElement);
    }
    total = cumul;
    return true;
}

TContexteMoteurColonne &ContexteMoteurEnCours()
{
    // Built once on first call; Libelles then points at the list ListeLibellesComposants returns,
    // and the rest of the context keeps its defaults until a caller sets it.
    static TContexteMoteurColonne contexte = [] {
        TContexteMoteurColonne c;
        c.Libelles = &ListeLibellesComposants();
        return c;
    }();
    return contexte;
}

TEtatColonne &EtatColonneEnCours()
{
    static TEtatColonne etat;
    return etat;
}

bool CalculPdcColonne(int32_t &DiametreReporte, int32_t &debitColonne, int32_t &cote1, int32_t &cote2,
                      double &total)
{
    TContexteMoteurColonne &contexte = ContexteMoteurEnCours();
    // The current column is copied into the shared context on each call, before the walk reads it.
    contexte.Colonne = ColonneEnCours();
    return CalculPdcColonne(ElementsColonne(), contexte, EtatColonneEnCours(), DiametreReporte, debitColonne, cote1,
                            cote2, total);
}
