/*
 * Evaluates single pieces of a smoke path at a flow W. Networks are copied and prepared through
 * PdcReseauCopie before the PressureDrop engine sees them, so floors and the fan row keep their
 * own. The shutter overloads without parameters look them up on each call with
 * ParametresVoletSpecial, while the others let a search over many flows reuse one lookup. A
 * missing shutter or fan-table row gives zero sizes or a zero drop instead of an error.
 */
#include "ColumnDesign/Engine/CalculsEtage.h"

#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/ParametresVolet.h"
#include "PressureDrop/Engine/CalculVolets.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Etage.h"

#include <algorithm>
#include <cmath>

// Truncates, so 1234.9 gives 1234. NaN, infinities and values at or below 0 give 0, and values at
// or above the uint32 maximum are clamped to that maximum.
uint32_t DebitReseau(double debit)
{
    if (!std::isfinite(debit) || debit <= 0.0)
        return 0;
    return debit >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(std::trunc(debit));
}

// With no preparation, the copy keeps the source's end sizes and only gets flow W.
long double PdcReseauCopie(const TReseau &source, double W, const TContexteReseau &contexte,
                           LstXMLSousComposant &details)
{
    return PdcReseauCopie(source, W, contexte, details, [](TReseau &) {});
}

double PdcVoletOuvert(const TContexteColonne &c, const TEtage &e, double W)
{
    return PdcVoletOuvert(c, e, ParametresVoletSpecial(e, c.TypeColonne(), *c.Volets), W);
}

double PdcVoletOuvert(const TContexteColonne &c, const TEtage &e, const TParametresVolet &p, double W)
{
    const uint8_t type = c.TypeColonne();
    // When no shutter matches the parameters, its real sizes and side dimensions go to the
    // calculation as 0.
    const TVolet *v = p.Volet(*c.Volets);
    return CalculPDCVolet(p.CodeType, p.CodeMontage, v ? v->XReel : 0, e.DimensionX, e.DimensionY, W,
                          v ? v->YReel : 0, v ? v->Cote_A_X : 0, v ? v->Cote_G_X : 0, p.CodeGrille,
                          e.ProfondeurConduit, e.LargeurConduit, e.EpaisseurConduit, e.EpaisseurVolet,
                          e.EpaisseurManchon, type, p.ExtraX, p.ExtraY, e.FamilleVolet == 1, e.CBMoteurKrabel);
}

double PdcVoletZobuOuvert(const TContexteColonne &c, const TEtage &e, double W, LstXMLSousComposant &details)
{
    return PdcVoletZobuOuvert(c, e, ParametresVoletSpecial(e, c.TypeColonne(), *c.Volets), W, details);
}

double PdcVoletZobuOuvert(const TContexteColonne &c, const TEtage &e, const TParametresVolet &p, double W,
                          LstXMLSousComposant &details)
{
    const TVolet *v = p.Volet(*c.Volets);
    const int32_t XReel = v ? v->XReel : 0, YReel = v ? v->YReel : 0;
    // The free section adds the shutter's real size to the floor's dimensions on each side:
    // (400+100)×(300+0)/10000 gives 15 dm2.
    const double section = (XReel + static_cast<double>(e.DimensionX)) * (YReel + static_cast<double>(e.DimensionY))
        / 10000.0; // dm2
    const double vitesse = VitesseSectionLibre(W, section);
    // Both networks at the flow through the shutter, rectangular at their start.
    TReseau grille, conduit;
    grille.Assign(&e.ReseauZobuGrille);
    conduit.Assign(&e.ReseauConduitZobu);
    grille.Debit = conduit.Debit = DebitReseau(W);
    grille.Depart.Famille = conduit.Depart.Famille = 0;
    const TContexteReseau reseaux{c.TypeColonne(), c.Grilles};
    // A tunnel shutter is computed without a TVolet. A ceiling shutter needs one, and without it
    // the drop is 0.
    if (e.Nature == NatureZobu)
        return CalculPDCVoletTunnel(XReel, YReel, p.CodeMontage, details, e.PositionTrainasse, true, grille, conduit,
                                    e.ProfondeurConduit, e.LargeurConduit, p.CodeGrille, vitesse, W, e.DimensionY,
                                    e.DimensionX, reseaux);
    if (!v)
        return 0.0;
    return CalculPDCVoletPlafond(*v, XReel, YReel, p.CodeMontage, details, e.PositionTrainasse, true, grille,
                                 conduit, e.ProfondeurConduit, e.LargeurConduit, p.CodeGrille, vitesse, W,
                                 e.DimensionY, e.DimensionX, reseaux);
}

const TEnr_Vent_Selec *LigneTableTourelle(const TContexteColonne &c, const TEtage &t)
{
    if (!c.TableVentilateurs)
        return nullptr;
    if (const TEnr_Vent_Selec *ligne = c.TableVentilateurs->Ligne(t.IndiceTableauGeneral))
        return ligne;
    // An empty short name is not searched, so it can never match rows whose FAbrege is empty.
    if (t.abrege.isEmpty())
        return nullptr;
    for (const TEnr_Vent_Selec &ligne : *c.TableVentilateurs)
        if (ligne.FAbrege == t.abrege)
            return &ligne;
    return nullptr;
}

bool EstCaissonAvecReseaux(uint8_t format)
{
    // Formats 4, 8, 9, 11 and 14 to 17 give true; every other format, 0 included, gives false.
    switch (format) {
    case 4: case 8: case 9: case 11: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

TPdcRaccordementTourelle PdcRaccordementTourelle(const TContexteColonne &c, const TEtage &t, double W,
                                                 LstXMLSousComposant &detailsRaccordement,
                                                 LstXMLSousComposant &detailsRefoulement, bool sortieRectangulaire)
{
    TPdcRaccordementTourelle r;
    const TEnr_Vent_Selec *ligne = LigneTableTourelle(c, t);
    // Without a fan-table row, a default-constructed row supplies every size below, so the rest of
    // the function needs no null checks.
    const TEnr_Vent_Selec vide;
    const TEnr_Vent_Selec &v = ligne ? *ligne : vide;
    // Format 11 with its suction plenum sizes the inlet by the plenum diameter; any other case
    // uses the fan's inlet diameter.
    const bool plenum = t.FormatVentil == 11 && t.CBMafruPlenumAspi;
    const uint32_t diametre = plenum ? v.DiametrePlenum : v.DiametreEntree;
    // Conduit section in m2 from the sizes divided by 1000: 600 by 400 gives 0.24.
    const double section = t.LargeurConduit / 1000.0 * (t.ProfondeurConduit / 1000.0);
    const TContexteReseau reseaux{c.TypeColonne(), c.Grilles};
    r.Entree = PDCEntreeVentilateur(c.TransfoPlenum(), W, section, diametre);
    r.Raccordement = PdcReseauCopie(t.ReseauRaccordement, W, reseaux, detailsRaccordement, [&](TReseau &res) {
        res.Depart.Diametre = res.Arrivee.Diametre = diametre;
        // Negative sizes from the row are clamped to 0 before the unsigned conversion.
        res.Depart.Hauteur = static_cast<uint32_t>(std::max(0, v.H_Aspi));
        res.Depart.Largeur = static_cast<uint32_t>(std::max(0, v.L_Aspi));
    });
    // Without a ducted discharge, Refoulement stays 0 and detailsRefoulement is not touched.
    r.AvecRefoulement = t.CBRefoulement;
    if (t.CBRefoulement)
        r.Refoulement = PdcReseauCopie(t.ReseauRefoulement, W, reseaux, detailsRefoulement, [&](TReseau &res) {
            if (sortieRectangulaire) {
                res.Depart.Hauteur = static_cast<uint32_t>(std::max(0, v.H_Rflt));
                res.Depart.Largeur = static_cast<uint32_t>(std::max(0, v.L_Rflt));
            } else {
                res.Depart.Hauteur = res.Depart.Largeur = v.DiametreSortie;
            }
            // Format 11 gives the discharge the outlet diameter, while other formats keep the
            // inlet diameter.
            res.Depart.Diametre = t.FormatVentil == 11 ? v.DiametreSortie : v.DiametreEntree;
        });
    return r;
}
