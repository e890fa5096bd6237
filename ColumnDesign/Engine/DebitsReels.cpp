#include "ColumnDesign/Engine/DebitsReels.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/EssaisParDebit.h"
#include "ColumnDesign/Engine/ParametresVolet.h"
#include "ColumnDesign/Engine/PorteeVentilateur.h"
#include "ColumnDesign/Engine/RechercheDebitReel.h"
#include "ColumnDesign/Engine/StockageEtage.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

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
    const bool refoulement = RefoulementDesDebitsReels(c);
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

// The floors of a conduit by their number, as TrouveEtage finds them (the
// first floor of that number, the fan and defaults rows left out), and its
// fan row: a search over many trials looks them up once.
class TEtagesParNumero {
public:
    explicit TEtagesParNumero(const TColonne &colonne) : FTourelle(TrouveTourelle(colonne))
    {
        for (TEtage *e : colonne) {
            if (!EstEtageDeColonne(*e) || e->NumEtage < 1)
                continue;
            const auto n = static_cast<std::size_t>(e->NumEtage);
            if (n >= FEtages.size())
                FEtages.resize(n + 1, nullptr);
            if (!FEtages[n])
                FEtages[n] = e;
        }
    }
    TEtage *Etage(int numero) const
    {
        return numero >= 1 && static_cast<std::size_t>(numero) < FEtages.size() ? FEtages[static_cast<std::size_t>(numero)]
                                                                               : nullptr;
    }
    const TEtage *Tourelle() const { return FTourelle; }

private:
    std::vector<TEtage *> FEtages;
    const TEtage *FTourelle;
};

// The open shutter of the fire floor: its catalogue parameters, found once
// for the scenario.
struct TVoletFeu {
    const TEtage *Etage = nullptr;
    TParametresVolet Parametres;
};

// Pressure the smoke path needs (see CalculerPdcScenarioAuDebit), the floors
// reached through their index and, when given, the fire floor's shutter
// parameters already found.
int32_t PdcScenarioAuDebit(const TContexteColonne &c, const TEtagesParNumero &etages, int numFeu, bool pv, double Q,
                           const TVoletFeu *voletFeu)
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
    // The leaks of the closed shutters below the fire floor join it there.
    // Only a fitted shutter leaks: a floor whose shutter was taken away may
    // still hold the trial leak of a run when it had one (in memory only,
    // its file record does not keep it), which is not a leak of this design.
    double fuitesDessous = 0.0;
    for (const TEtage *e : colonne)
        if (EstVoletPose(*e) && e->NumEtage > numFeu)
            fuitesDessous += FuiteEssai(*e, pv);

    for (int f = numFeu; f >= 1; --f) {
        const TEtage *etage = etages.Etage(f);
        if (!etage)
            continue;
        const TEtage &e = *etage;
        const bool feu = f == numFeu;
        const TParametresVolet *parametres = feu && voletFeu && voletFeu->Etage == etage ? &voletFeu->Parametres : nullptr;
        if (e.ComposantPose) {
            if (e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1)) {
                if (feu) {
                    P += parametres ? PdcVoletOuvert(c, e, *parametres, W) : PdcVoletOuvert(c, e, W);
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
                    P += parametres ? PdcVoletZobuOuvert(c, e, *parametres, W, brouillon)
                                    : PdcVoletZobuOuvert(c, e, W, brouillon);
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

    const TEtage *tourelle = etages.Tourelle();
    if (!tourelle)
        return static_cast<int32_t>(std::trunc(Arrondi(0, P)));
    if (EstCaissonAvecReseaux(tourelle->FormatVentil)) {
        const TPdcRaccordementTourelle r = PdcRaccordementTourelle(c, *tourelle, W, brouillon, brouillon);
        P += r.Entree + r.Raccordement + r.Refoulement;
    }
    const double total = std::trunc(Arrondi(0, P)) + tourelle->PDCSup;
    return total > 2147483647.0 ? 2147483647 : static_cast<int32_t>(total);
}

// Whether the leak of a closed shutter follows a law of its kind
// (DebitDeFuiteVoletFerme); a shutter of another family keeps its value.
bool FuiteSelonUneLoi(const TEtage &e)
{
    return (e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1)) || e.Nature == NatureZobu
        || e.Nature == NatureHovimat;
}

// One pass (high or low speed) over the scenarios of the summary.
class TPasseDebits {
public:
    TPasseDebits(TContexteColonne &c, const TEnr_Vent_Selec &G, bool petiteVitesse)
        : c(c), G(G), pv(petiteVitesse), colonne(*c.Colonne), Etages(colonne)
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
            Fermes.push_back({v, CoefficientCheminVoletFerme(T, D, Dc), FuiteSelonUneLoi(*v)});
        }
        Essais = std::make_unique<TEssaisParDebit>(Fermes.size());
    }

    bool Avertissement = false;

    // Once every scenario has its real flow and the closed shutters their
    // largest leaks: a scenario whose flow at the fan (the real flow with
    // the leaks joining it, as its total is reported) lies past the end of
    // the fan's curve is one the fan does not reach. The fan moves that
    // whole flow, not the open shutter's share alone.
    void SignaleHorsDePortee()
    {
        for (TEtage *e : colonne)
            if (EstVoletPose(*e) && Debit(*e) != 0
                && HorsDePorteeDuVentilateur(DebitTotalScenario(colonne, *e, pv), G.deb_max))
                Signale(*e);
    }

    void Execute()
    {
        for (int i = 1; i <= c.Resume->NombreLignes(); ++i) {
            const TLigneRecapScenario ligne = c.Resume->Ligne(i);
            if (ligne.NumScenario == 0)
                break;
            if (ligne.Echec)
                continue;
            TEtage *feu = Etages.Etage(ligne.NumEtage);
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
        SignaleHorsDePortee();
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

    // The fan's pressure at trial flow Q and the leaks it drives through the
    // closed shutters that follow a law.
    void CalculeEssai(double Q, double &Pf, double *fuites, double *comptees) const
    {
        Pf = 0.0;
        PressionVentilateur(c, G, pv, Q, Pf);
        for (std::size_t i = 0; i < Fermes.size(); ++i) {
            const TFerme &f = Fermes[i];
            if (!f.selonUneLoi)
                continue;
            fuites[i] = FuiteVoletFermeAuDebit(*f.etage, colonne.TypeColonne, Pf, Q, f.Kv, 0.0);
            comptees[i] = std::trunc(Arrondi(2, fuites[i]));
        }
    }

    // One trial: the fan's pressure at Q, the leaks it drives through the
    // closed shutters (each stored as the shutter's trial value), and what
    // the path needs to carry the rest through the fire shutter. The leaks
    // are summed in the conduit's order, the fire floor left out.
    TEssaiDebitReel Essai(const TVoletFeu &volet, double Q)
    {
        const double *essai = Essais->Essai(
            Q, [&](double &Pf, double *fuites, double *comptees) { CalculeEssai(Q, Pf, fuites, comptees); });
        const std::size_t n = Fermes.size();
        double O = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const TFerme &f = Fermes[i];
            if (f.etage == volet.Etage)
                continue;
            double &fuite = FuiteEssai(*f.etage, pv);
            if (f.selonUneLoi) {
                fuite = essai[1 + i];
                O += essai[1 + n + i];
            } else {
                fuite = FuiteVoletFermeAuDebit(*f.etage, colonne.TypeColonne, essai[0], Q, f.Kv, fuite);
                O += std::trunc(Arrondi(2, fuite));
            }
        }
        TEssaiDebitReel r;
        r.PressionVentilateur = essai[0];
        if (Q - O > 0.0) {
            r.Debit = DebitReseau(std::nearbyint(Q - O));
            r.Besoin = PdcScenarioAuDebit(c, Etages, volet.Etage->NumEtage, pv, Q - O, &volet);
        }
        return r;
    }

    void Scenario(TEtage &feu, double F)
    {
        double Pf = 0.0;
        if (!PressionVentilateur(c, G, pv, 0.0, Pf)) {
            Signale(feu);
            return;
        }
        const TVoletFeu volet{&feu, ParametresVoletSpecial(feu, colonne.TypeColonne, *c.Volets)};
        const TDebutRechercheDebit debut = DebutRechercheDebit(F, pv);
        const TResultatRechercheDebit r
            = RechercheDebitReel(debut.Debut, debut.Pas, [&](double Q) { return Essai(volet, Q); });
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
    const TEtagesParNumero Etages;
    double U = 0.0, T = 0.0, Dc = 0.0;
    // The fitted shutters with the coefficient of their path: the pressure
    // across a closed one is the fan's less Kv Q^2.
    struct TFerme {
        TEtage *etage;
        double Kv;
        bool selonUneLoi;
    };
    std::vector<TFerme> Fermes;
    std::unique_ptr<TEssaisParDebit> Essais;
};

} // namespace

bool RefoulementDesDebitsReels(const TContexteColonne &c)
{
    return c.TypeColonne() == 0 && c.Reglages.Page == PageVentilateur::Caisson && c.Reglages.Refoulement;
}

bool RefoulementDesDebitsReels(uint8_t typeColonne, const TEtage &tourelle)
{
    return typeColonne == 0 && tourelle.CBRefoulement && tourelle.FormatVentil != 0 && tourelle.FormatVentil != 12;
}

double DebitDeFuiteVoletFerme1000(const TEtage &etage, double dP)
{
    const double s = etage.Section / 100.0 * 200.0;
    const double v = std::sqrt(dP * s * s / 1000.0);
    return std::isfinite(v) ? v : 0.0;
}

double DebitDeFuiteVoletFerme1500(const TEtage &etage, double dP)
{
    const double s = etage.Section / 100.0 * 200.0;
    const double v = std::sqrt(dP * s * s / 1500.0);
    return std::isfinite(v) ? v : 0.0;
}

double DebitDeFuiteVoletFerme(const TEtage &e, uint8_t typeColonne, double Y, double inchange)
{
    const double X = e.DimensionX;
    const double Yd = e.DimensionY;
    double fuite = inchange;
    if (e.Nature == NatureVolet && e.FamilleVolet == 0) {
        if (typeColonne == 0)
            fuite = e.JointVisse ? (0.003 * X + 1.3) * std::pow(Y, 0.55) : (0.0032 * Yd + 4.1) * std::pow(Y, 0.65);
        else {
            const double base = (0.009 * X - 0.2) + 0.009 * Yd;
            fuite = e.JointVisse ? 0.3 * base * std::pow(Y, 0.55) : base * std::pow(Y, 0.55);
        }
    } else if (e.Nature == NatureVolet && e.FamilleVolet == 1) {
        fuite = DebitDeFuiteVoletFerme1000(e, Y);
    } else if (e.Nature == NatureZobu) {
        const double A = ((0.019 * X - 3) + 0.015 * Yd) * std::pow(Y, 0.55);
        const double Z = (0.0192 * Y + 34.655) / 100.0;
        fuite = e.JointVisse ? (A * Z + A) / 2.0 : A * Z + A;
    } else if (e.Nature == NatureHovimat) {
        fuite = DebitDeFuiteVoletFerme1500(e, Y);
    }
    return std::isfinite(fuite) ? fuite : 0.0;
}

int32_t CalculerPdcScenarioAuDebit(const TContexteColonne &c, int numFeu, bool pv, double Q)
{
    if (Q <= 0.0 || !c.Colonne)
        return 0;
    return PdcScenarioAuDebit(c, TEtagesParNumero(*c.Colonne), numFeu, pv, Q, nullptr);
}

QString TResultatDebitsReels::TexteAvertissement()
{
    return QStringLiteral("Certain des débits réels théoriques affichés ne sont pas supportés par le ventilateur "
                          "actuel.\nIl est nécessaire d'ajouter de la perte de charge ou bien de changer de "
                          "ventilateur.");
}

bool PorteVentilateur(const TEtage *tourelle)
{
    return tourelle && tourelle->ComposantPose && (tourelle->FormatVentil < 1 || tourelle->FormatVentil > 3);
}

TResultatDebitsReels CalculerDebitsAuxVolets(TContexteColonne &c)
{
    TResultatDebitsReels resultat;
    if (!c.Colonne)
        return resultat;
    TColonne &colonne = *c.Colonne;
    for (TEtage *e : colonne)
        if (EstVoletPose(*e))
            EffaceResultatsDebitsReels(*e);
    for (TEtage *e : colonne) {
        if (e->Nature != NatureTourelle)
            continue;
        e->abrege.clear();
        e->typeVentilation = -1;
        e->qExtMax = e->qExtMin = e->qSoufMax = e->qSoufMin = 0.0;
        e->pressionExtMax = e->pressionExtMin = e->pressionSoufMax = e->pressionSoufMin = 0.0;
        e->isRefoulementRaccorde = false;
    }
    // No fan to compute with: no floor keeps a real flow or a leak, whatever
    // an earlier state of the conduit left on it (a floor that lost its
    // shutter, a fan since gone).
    TEtage *tourelle = TrouveTourelle(colonne);
    if (!PorteVentilateur(tourelle) || tourelle->AutoChange != 0) {
        EffaceDebitsReels(colonne);
        return resultat;
    }

    // The fan used: the chosen fan's row of the fan table with its duty. A
    // fan row whose fan the last search did not find again has none: no
    // real flow, and no other fan's name recorded under this row.
    const TEnr_Vent_Selec G = *c.VentilateurSelectionne;
    if (G.FAbrege.isEmpty()) {
        EffaceDebitsReels(colonne);
        return resultat;
    }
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
