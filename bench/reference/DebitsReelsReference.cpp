// The real-flow pass as it stood: see DebitsReelsReference.h. A copy, kept
// as it was; only its names moved into a namespace of their own.
#include "bench/reference/DebitsReelsReference.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/PorteeVentilateur.h"
#include "ColumnDesign/Engine/RechercheDebitReel.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ReferenceDebitsReels {

int32_t CalculerPdcScenarioAuDebit(const TContexteColonne &c, int numFeu, bool pv, double Q);

namespace {

// The stepped walk as it was.
TResultatRechercheDebit Marche(double debut, double pas, const std::function<TEssaiDebitReel(double Q)> &essai)
{
    TResultatRechercheDebit r;
    if (!(pas >= 1.0))
        pas = 1.0; // a walk that does not move would never end
    auto lance = [&](double Q) {
        ++r.Essais;
        return essai(Q);
    };
    auto depasse = [](const TEssaiDebitReel &e) { return e.Besoin > e.PressionVentilateur; };

    double Q = debut;
    TEssaiDebitReel e = lance(Q);
    uint32_t precedent = 0; // the flow of the trial before, 0 before the first
    if (depasse(e) && Q > 0.0) {
        // The fan does not carry even the first trial: down to the first it
        // carries, then on up from there as usual.
        do {
            Q -= pas;
            if (Q <= 0.0) {
                r.Fin = TFinRechercheDebit::AucunDebit;
                return r;
            }
            e = lance(Q);
        } while (depasse(e));
    }
    while (!depasse(e)) {
        precedent = e.Debit;
        Q += pas;
        if (Q > kDebitMaxRechercheReel) {
            r.Fin = TFinRechercheDebit::Plafond;
            r.Debit = precedent;
            return r;
        }
        e = lance(Q);
    }
    r.Debit = DebitReseau(Arrondi(2, (static_cast<double>(e.Debit) + precedent) / 2.0));
    return r;
}


constexpr int8_t kErreurDebit = -1; // the byte 255: the fan does not carry the flow

bool EstVolet(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat;
}

bool EstVoletPose(const TEtage &e) { return EstVolet(e) && e.ComposantPose; }

// Trial leak of a floor for the pass.
double &FuiteEssai(TEtage &e, bool petiteVitesse)
{
    return petiteVitesse ? e.DebitDeFuitePetiteVitesseTemp : e.DebitDeFuiteTemp;
}
double FuiteEssai(const TEtage &e, bool petiteVitesse)
{
    return petiteVitesse ? e.DebitDeFuitePetiteVitesseTemp : e.DebitDeFuiteTemp;
}

// Outlet term of a Wistorelag TA/TR with its discharge flange: none when an
// outlet area is missing.
double TermeSortie(const TEnr_Vent_Selec &v, double Q)
{
    if (v.SurfaceSortie <= 0.0 || v.SurfaceSortieAvecBride <= 0.0)
        return 0.0;
    const double Va = Q / 3600.0 / v.SurfaceSortie;
    const double Vb = Q / 3600.0 / v.SurfaceSortieAvecBride;
    return (Va * Va - Vb * Vb) * 0.6;
}

bool EstTypeWistorelag(const TEnr_Vent_Selec &v)
{
    return v.FType == QLatin1String("WistoreLAGR") || v.FType == QLatin1String("WistoreLAGEL")
        || v.FType == QLatin1String("WistoreLAGTATR");
}

// The fan's pressure at flow Q on the curve of the pass. False when the
// low-speed curve cannot be formed (a speed ratio with a zero divisor).
bool PressionVentilateur(const TContexteColonne &c, const TEnr_Vent_Selec &G, bool petiteVitesse, double Q,
                         double &Pf)
{
    const bool refoulement = c.TypeColonne() == 0 && c.Reglages.Page == PageVentilateur::Caisson
        && c.Reglages.Refoulement;
    const bool tatr = G.FType == QLatin1String("WistoreLAGTATR");
    const double a2Refoulement = G.a2 - G.d2 + G.e2;
    if (!petiteVitesse) {
        if (refoulement && !tatr)
            Pf = ValeurPolynome5(G.a0, G.a1, a2Refoulement, G.a3, G.a4, G.a5, Q);
        else
            Pf = ValeurPolynome5(G.a0, G.a1, G.a2, G.a3, G.a4, G.a5, Q);
        if (refoulement && tatr)
            Pf += TermeSortie(G, Q);
        return true;
    }
    if (EstTypeWistorelag(G)) {
        // Low speed of these fans: their high-speed curve by the fan laws,
        // b0 / b1 being the ratio of the two motor speeds.
        if (G.b1 == 0.0)
            return false;
        const double r = G.b0 / G.b1;
        if (!std::isfinite(r) || r == 0.0)
            return false;
        const double a2 = (refoulement && !tatr) ? a2Refoulement : G.a2;
        Pf = ValeurPolynome5(G.a0, G.a1, a2, G.a3, G.a4, G.a5, Q / r) * r * r;
        if (refoulement && tatr)
            Pf += TermeSortie(G, Q);
        return true;
    }
    Pf = ValeurPolynome5(G.b0, G.b1, refoulement ? G.b2 - G.d2 + G.e2 : G.b2, G.b3, G.b4, G.b5, Q);
    return true;
}

// One pass (high or low speed) over the scenarios of the summary.
class TPasseDebits {
public:
    TPasseDebits(TContexteColonne &c, const TEnr_Vent_Selec &G, bool petiteVitesse)
        : c(c), G(G), pv(petiteVitesse), colonne(*c.Colonne)
    {
        const bool extraction = colonne.TypeColonne == 0;
        U = extraction ? c.Reglages.PdcTourelle : 0.0;
        T = c.Reglages.Page == PageVentilateur::Caisson ? static_cast<double>(G.PDCRaccordement) : 0.0;
        Dc = c.Resume->DebitTotalAffiche();
        // Each closed shutter's path to the fan, at the design flow: its
        // scenario's pressure drop less the fan's extra and its own shutter.
        for (TEtage *v : colonne) {
            if (!EstVoletPose(*v))
                continue;
            const TLigneRecapScenario *ligneV = c.Resume->LigneDeEtage(v->NumEtage);
            const double D = (ligneV && !ligneV->Echec) ? ligneV->Pdc - U - v->Pdc : 0.0;
            Fermes.push_back({v, CoefficientCheminVoletFerme(T, D, Dc)});
        }
    }

    bool Avertissement = false;

    void Execute()
    {
        for (int i = 1; i <= c.Resume->NombreLignes(); ++i) {
            const TLigneRecapScenario ligne = c.Resume->Ligne(i);
            if (ligne.NumScenario == 0)
                break;
            if (ligne.Echec)
                continue;
            TEtage *feu = TrouveEtage(colonne, ligne.NumEtage);
            if (!feu || !EstVoletPose(*feu))
                continue;
            const double Ps = ligne.Pdc;
            const double E = c.Reglages.PdcTourelle;
            if (Ps == E && Ps != -1.0 && E != -1.0)
                continue;
            if (Ps - U + T == 0.0)
                continue;
            const double F = ligne.DebitNominal;
            if (F <= 0.0)
                continue; // no design flow: nothing to find
            Scenario(*feu, F);
        }
        // The fan's reach, by the rule the pass follows today: the scenario's
        // whole flow at the fan past the end of its curve.
        for (TEtage *e : colonne)
            if (EstVoletPose(*e) && Debit(*e) != 0
                && HorsDePorteeDuVentilateur(DebitTotalScenario(colonne, *e, pv), G.deb_max))
                Signale(*e);
    }

private:
    uint32_t &Debit(TEtage &e) const { return pv ? e.DebitOptimisePetiteVitesse : e.DebitOptimise; }
    int8_t &Erreur(TEtage &e) const { return pv ? e.ErreurDebitOptimisePetiteVitesse : e.ErreurDebitOptimise; }
    double &FuiteMax(TEtage &e) const { return pv ? e.DebitDeFuitePetiteVitesse : e.DebitDeFuite; }

    void Signale(TEtage &feu)
    {
        Erreur(feu) = kErreurDebit;
        Avertissement = true;
    }

    // The leaks of the closed shutters at trial flow Q under the fan
    // pressure Pf; returns their sum as the flows are counted.
    double Fuites(const TEtage &feu, double Q, double Pf)
    {
        double O = 0.0;
        for (const TFerme &f : Fermes) {
            if (f.etage == &feu)
                continue;
            double &essai = FuiteEssai(*f.etage, pv);
            essai = FuiteVoletFermeAuDebit(*f.etage, colonne.TypeColonne, Pf, Q, f.Kv, essai);
            O += std::trunc(Arrondi(2, essai));
        }
        return O;
    }

    // One trial: the fan's pressure at Q, the leaks it drives through the
    // closed shutters, and what the path needs to carry the rest through
    // the fire shutter.
    TEssaiDebitReel Essai(const TEtage &feu, double Q)
    {
        TEssaiDebitReel essai;
        PressionVentilateur(c, G, pv, Q, essai.PressionVentilateur);
        const double O = Fuites(feu, Q, essai.PressionVentilateur);
        if (Q - O > 0.0) {
            essai.Debit = DebitReseau(std::nearbyint(Q - O));
            essai.Besoin = ReferenceDebitsReels::CalculerPdcScenarioAuDebit(c, feu.NumEtage, pv, Q - O);
        } else {
            essai.Besoin = ReferenceDebitsReels::CalculerPdcScenarioAuDebit(c, feu.NumEtage, pv, 0.0);
        }
        return essai;
    }

    void Scenario(TEtage &feu, double F)
    {
        double Pf = 0.0;
        if (!PressionVentilateur(c, G, pv, 0.0, Pf)) {
            Signale(feu);
            return;
        }
        const TDebutRechercheDebit debut = DebutRechercheDebit(F, pv);
        const TResultatRechercheDebit r
            = Marche(debut.Debut, debut.Pas, [&](double Q) { return Essai(feu, Q); });
        Debit(feu) = r.Debit;
        if (r.Fin != TFinRechercheDebit::Equilibre) {
            // No balance below the search's limit, or none above no flow at
            // all: the flow shown is not one the fan really gives.
            Signale(feu);
            return;
        }
        for (TEtage *v : colonne)
            if (EstVoletPose(*v) && FuiteEssai(*v, pv) >= FuiteMax(*v))
                FuiteMax(*v) = FuiteEssai(*v, pv);
    }

    TContexteColonne &c;
    const TEnr_Vent_Selec &G;
    const bool pv;
    TColonne &colonne;
    double U = 0.0, T = 0.0, Dc = 0.0;
    // The fitted shutters with the coefficient of their path: the pressure
    // across a closed one is the fan's less Kv Q^2.
    struct TFerme {
        TEtage *etage;
        double Kv;
    };
    std::vector<TFerme> Fermes;
};

} // namespace

int32_t CalculerPdcScenarioAuDebit(const TContexteColonne &c, int numFeu, bool pv, double Q)
{
    if (Q <= 0.0 || !c.Colonne)
        return 0;
    const TColonne &colonne = *c.Colonne;
    const uint8_t type = colonne.TypeColonne;
    const bool extraction = type == 0;
    const TContexteReseau reseaux{type, c.Grilles};
    long double P = 0.0L;
    double W = Q;
    LstXMLSousComposant brouillon; // the detail lines are not kept here
    // Only fitted shutters leak (the rule the pass follows today, so that
    // both still give the same results).
    double fuitesDessous = 0.0;
    for (const TEtage *e : colonne)
        if (EstVoletPose(*e) && e->NumEtage > numFeu)
            fuitesDessous += FuiteEssai(*e, pv);

    for (int f = numFeu; f >= 1; --f) {
        const TEtage *etage = TrouveEtage(colonne, f);
        if (!etage)
            continue;
        const TEtage &e = *etage;
        const bool feu = f == numFeu;
        if (e.ComposantPose) {
            if (e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1)) {
                if (feu) {
                    P += PdcVoletOuvert(c, e, W);
                    W += fuitesDessous;
                } else {
                    const double fuite = FuiteEssai(e, pv);
                    P += PDCObstructionVolet(e.TypeMontage, e.EpaisseurVolet, e.EpaisseurConduit, e.EpaisseurManchon,
                                             e.DimensionX, e.LargeurConduit, e.ProfondeurConduit,
                                             static_cast<int32_t>(std::trunc(std::min(W, 2147483647.0))));
                    P += extraction ? PDCConfluenceBranche(W, e.LargeurConduit, e.ProfondeurConduit, fuite,
                                                           e.DimensionY, e.DimensionX)
                                    : PDCConfluencePassage(W, e.LargeurConduit, e.ProfondeurConduit, fuite,
                                                           e.DimensionY, e.DimensionX);
                    W += fuite;
                }
            } else if (e.Nature == NatureZobu || e.Nature == NatureHovimat) {
                if (feu) {
                    P += PdcVoletZobuOuvert(c, e, W, brouillon);
                    W += fuitesDessous;
                } else if (extraction) {
                    const double fuite = FuiteEssai(e, pv);
                    P += PDCConfluenceBranche(W, e.LargeurConduit, e.ProfondeurConduit, fuite, e.DimensionY,
                                              e.DimensionX);
                    W += fuite;
                }
            }
        }
        if (e.Devoiement)
            P += PdcReseauCopie(e.ReseauDevoiement, W, reseaux, brouillon);
        const bool piedDeColonne = (e.Nature == NatureZobu || e.Nature == NatureHovimat) && e.TypeMontage == 4;
        if (!piedDeColonne)
            P += PDCLineaireRectangulaire(W, e.LargeurConduit, e.ProfondeurConduit, e.HauteurSousPlafond);
    }

    const TEtage *tourelle = TrouveTourelle(colonne);
    if (!tourelle)
        return static_cast<int32_t>(std::trunc(Arrondi(0, P)));
    if (EstCaissonAvecReseaux(tourelle->FormatVentil)) {
        const TPdcRaccordementTourelle r = PdcRaccordementTourelle(c, *tourelle, W, brouillon, brouillon);
        P += r.Entree + r.Raccordement + r.Refoulement;
    }
    const double total = std::trunc(Arrondi(0, P)) + tourelle->PDCSup;
    return total > 2147483647.0 ? 2147483647 : static_cast<int32_t>(total);
}

TResultatDebitsReels CalculerDebitsAuxVolets(TContexteColonne &c)
{
    TResultatDebitsReels resultat;
    if (!c.Colonne)
        return resultat;
    TColonne &colonne = *c.Colonne;
    for (TEtage *e : colonne) {
        if (!EstVoletPose(*e))
            continue;
        e->DebitDeFuite = e->DebitDeFuitePetiteVitesse = 0.0;
        e->DebitDeFuiteTemp = e->DebitDeFuitePetiteVitesseTemp = 0.0;
        e->DebitOptimise = e->DebitOptimisePetiteVitesse = 0;
        e->ErreurDebitOptimise = e->ErreurDebitOptimisePetiteVitesse = 0;
    }
    for (TEtage *e : colonne) {
        if (e->Nature != NatureTourelle)
            continue;
        e->abrege.clear();
        e->typeVentilation = -1;
        e->qExtMax = e->qExtMin = e->qSoufMax = e->qSoufMin = 0.0;
        e->pressionExtMax = e->pressionExtMin = e->pressionSoufMax = e->pressionSoufMin = 0.0;
        e->isRefoulementRaccorde = false;
    }
    TEtage *tourelle = TrouveTourelle(colonne);
    if (!tourelle || !tourelle->ComposantPose || tourelle->AutoChange != 0 || tourelle->FormatVentil == 1
        || tourelle->FormatVentil == 2 || tourelle->FormatVentil == 3)
        return resultat;

    // The fan used: the chosen fan's row of the fan table with its duty. A
    // fan row whose fan the last search did not find again has none: no
    // real flow, and no other fan's name recorded under this row.
    const TEnr_Vent_Selec G = *c.VentilateurSelectionne;
    if (G.FAbrege.isEmpty())
        return resultat;
    const bool petiteVitesse = tourelle->CBVentilo2Vitesses;
    tourelle->abrege = G.FAbrege;
    if (const THypotheses *h = c.Hypotheses) {
        const double pdc = static_cast<double>(G.PDCRaccordement);
        tourelle->typeVentilation = h->TypeVentilation;
        tourelle->qExtMax = h->QExtMax;
        tourelle->qExtMin = h->QExtMin;
        tourelle->qSoufMax = h->QsoufMax;
        tourelle->qSoufMin = h->QSoufMin;
        tourelle->pressionExtMax = h->PressionExtMax + pdc;
        tourelle->pressionExtMin = h->PressionExtMin + pdc;
        tourelle->pressionSoufMax = h->PressionSoufMax + pdc;
        tourelle->pressionSoufMin = h->PressionSoufMin + pdc;
        tourelle->isRefoulementRaccorde = h->isRefoulementRaccorde;
    }
    resultat.Calcule = true;

    if (c.Resume->Ligne(1).NumScenario != 0) {
        TPasseDebits grandeVitesse(c, G, false);
        grandeVitesse.Execute();
        resultat.Avertissement = grandeVitesse.Avertissement;
    }
    if (petiteVitesse && !(G.b0 == 0.0 && G.b1 == 0.0)) {
        TPasseDebits petite(c, G, true);
        petite.Execute();
        resultat.Avertissement = resultat.Avertissement || petite.Avertissement;
    }
    return resultat;
}

} // namespace ReferenceDebitsReels
