/*
 * Builds the acoustic network's component objects from their interface records and runs
 * pressure-drop and sound-power sums over them. assignInterfaceToReseau turns each interface entry
 * into a concrete component through CreeComposant, passing the current duct section along through
 * reductions and transformations so each gets the section that reaches it. Sound power starts from
 * the fan's lw and passes component by component, each one's lw becoming the next one's input; the
 * upstream result is then combined with the terminal's spectrum and end reflection. Pressure drops
 * add each component's setPdc for a code chosen by network and direction, and copies rebuild
 * components through Clone or the project copy constructor.
 */
#include "VentilationModels/Engine/Acoustique/ProjetKrymo.h"

#include <cmath>

namespace {

// An unknown famille yields nullptr, which assignInterfaceToReseau skips.
std::unique_ptr<TComposantKrymo> CreeComposant(const TInterfaceComposantKrymo &e)
{
    switch (e.famille) {
    case kFamilleLineaire: return std::make_unique<TLineaireKrymo>(e.typeLineaire, e.longueur, e.nombreDeCoudes);
    case kFamilleCoude: return std::make_unique<TCoudeKrymo>(e.angleCoude, e.aubes);
    case kFamilleDerivation:
        return std::make_unique<TDerivationKrymo>(e.typeDerivation, e.angleDerivation, e.nature, e.diametreBranche,
                                                  e.largeurBranche, e.hauteurBranche, e.debitTotalBranche,
                                                  e.debitTotalBranche2);
    case kFamilleReduction:
        return std::make_unique<TReductionKrymo>(e.typeReduction, e.nouveauDiametreReduction,
                                                 e.nouvelleLargeurReduction, e.nouvelleHauteurReduction,
                                                 e.angleTransitionReduction);
    case kFamilleTransformation:
        return std::make_unique<TTransformationKrymo>(e.nouveauDiametreTransformation, e.nouvelleLargeurTransformation,
                                                      e.nouvelleHauteurTransformation,
                                                      e.angleTransitionTransformation);
    case kFamilleRegistre: return std::make_unique<TRegistreKrymo>(e.angleFermeture);
    case kFamilleCompartimentage: return std::make_unique<TCompartimentageKrymo>(e.typeCompartimentage);
    case kFamilleAutre: return std::make_unique<TAutreKrymo>(e.libelle, e.isoNr);
    case kFamilleGrille: return std::make_unique<TGrilleKrymo>(e.ak);
    // A sound trap is built empty and then filled field by field from the interface entry.
    case kFamillePiegeASon: {
        auto p = std::make_unique<TPiegeASonKrymo>();
        p->fUbraAuto = e.ubraAuto;
        p->fProfondeur = e.profondeur;
        p->fEpaisseur = e.epaisseur;
        p->fEpaisseurRives = e.epaisseurRives;
        p->fNbBaffles = e.nbBaffles;
        p->fEcartement = e.ecartement;
        p->fPuissanceSouhaitee = e.puissanceSouhaitee;
        p->fPressionSouhaitee = e.pressionSouhaitee;
        p->fDistance = e.distance;
        return p;
    }
    default: return nullptr;
    }
}

// End reflection of the room terminal of equivalent area ak (m2):
// 10 log10(3 ak^-0.7 (63 / f)^1.6), at least 0; none without an area.
TBandeDeFrequencesKrymo ReflexionTerminal(double ak)
{
    // The band starts zeroed and is returned as is when ak is zero, negative or NaN, since !(ak >
    // 0) catches all three.
    TBandeDeFrequencesKrymo x{};
    if (!(ak > 0))
        return x;
    for (std::size_t i = 0; i < 8; ++i) {
        // With ak = 1, the 63 band gives 10 log10(3), about 4.8. At 125, the factor (63/125)^1.6
        // of about 0.33 brings it to about 0, and higher bands are clamped to 0.
        const double valeur = 10.0 * std::log10(3.0 * std::pow(ak, -0.7) * std::pow(63.0 / kFrequencesBandes[i], 1.6));
        x[i] = valeur > 0 ? valeur : 0.0;
    }
    return x;
}

// Calls setPdc on each component in order with the same code and adds up the values it returns.
long double SommePdc(const TReseauKrymo &reseau, int code)
{
    long double somme = 0.0L;
    for (const auto &c : reseau.composants)
        somme += c->setPdc(code);
    return somme;
}

} // namespace

void TReseauKrymo::assignInterfaceToReseau(double pDiametre, double pLargeur, double pHauteur)
{
    // Rebuilt from scratch on each call. D, L and H carry the section currently in the duct,
    // starting from the arguments.
    composants.clear();
    double D = pDiametre, L = pLargeur, H = pHauteur;
    for (const TInterfaceComposantKrymo &e : interfaceComposants) {
        std::unique_ptr<TComposantKrymo> c = CreeComposant(e);
        if (!c)
            continue;
        // Reductions and transformations receive the incoming section; their new section then
        // becomes the current one for the components after them.
        if (auto *r = dynamic_cast<TReductionKrymo *>(c.get())) {
            c->setDonnees(e.debit, D, L, H);
            D = r->fNouveauDiametre;
            L = r->fNouvelleLargeur;
            H = r->fNouvelleHauteur;
        } else if (auto *t = dynamic_cast<TTransformationKrymo *>(c.get())) {
            c->setDonnees(e.debit, D, L, H);
            D = t->fNouveauDiametre;
            L = t->fNouvelleLargeur;
            H = t->fNouvelleHauteur;
        } else {
            // A nature-2 derivation takes its branch section from the current duct section before
            // its own data are set.
            if (auto *d = dynamic_cast<TDerivationKrymo *>(c.get()); d && d->fNature == 2) {
                d->fDiametreBranche = D;
                d->fLargeurBranche = L;
                d->fHauteurBranche = H;
            }
            // Other components use the section stored in their own interface entry and leave the
            // current section unchanged.
            c->setDonnees(e.debit, e.diametre, e.largeur, e.hauteur);
        }
        c->attenuation = e.attenuation;
        c->regeneration = e.regeneration;
        c->lw = e.lw;
        // Sound traps get the network's current service pointer.
        if (auto *p = dynamic_cast<TPiegeASonKrymo *>(c.get()))
            p->service = m_service;
        composants.push_back(std::move(c));
    }
}

TReseauKrymo &TReseauKrymo::operator=(const TReseauKrymo &autre)
{
    if (this == &autre)
        return *this;
    fTypeReseau = autre.fTypeReseau;
    interfaceComposants = autre.interfaceComposants;
    m_service = autre.m_service;
    // Components are cloned one by one, so the two networks never share component objects. The
    // service pointer is copied as is, so both networks refer to the same service.
    composants.clear();
    for (const auto &c : autre.composants)
        composants.push_back(c->Clone());
    return *this;
}

void TReseauKrymo::setServiceSilencieux(TServiceSilencieux *service)
{
    m_service = service;
    // Updates traps already built; traps built later get the service in assignInterfaceToReseau.
    for (const auto &c : composants)
        if (auto *p = dynamic_cast<TPiegeASonKrymo *>(c.get()))
            p->service = service;
}

TBandeDeFrequencesKrymo TProjetKrymo::getLwReseauAmont(bool pAvecPiegeASon)
{
    TBandeDeFrequencesKrymo courant = ventilateur.lw;
    for (const auto &c : reseauAmont.composants) {
        // With the flag off, traps are skipped and the spectrum passes through unchanged.
        if (!pAvecPiegeASon && c->fFamille == kFamillePiegeASon)
            continue;
        // Each component takes the incoming spectrum, and its lw, read after the call, feeds the
        // next one, so every call changes component state.
        c->setAttenuationEtRegeneration(courant);
        courant = c->lw;
    }
    TBandeDeFrequencesKrymo resultat{};
    // The end of the chain is combined with the terminal's reflection from fAkTerminal and with
    // its lwTerminal.
    CombinerSpectres(ReflexionTerminal(local.fAkTerminal), local.lwTerminal, courant, resultat);
    return resultat;
}

TBandeDeFrequencesKrymo TProjetKrymo::getLwReseauAmontJusquAuComposant(int pIndexComposant)
{
    const int nombre = static_cast<int>(reseauAmont.composants.size());
    int fin = pIndexComposant;
    // -1 or an index past the end runs the whole network. Index 2 runs components 0 and 1 only,
    // and any other negative index returns the fan's lw. No trap is skipped and no terminal is
    // added here.
    if (pIndexComposant == -1 || pIndexComposant > nombre)
        fin = nombre;
    TBandeDeFrequencesKrymo courant = ventilateur.lw;
    for (int i = 0; i < fin; ++i) {
        TComposantKrymo &c = *reseauAmont.composants[static_cast<std::size_t>(i)];
        c.setAttenuationEtRegeneration(courant);
        courant = c.lw;
    }
    return courant;
}

long double TProjetKrymo::getPdcReseauAmont(int pSens)
{
    if (pSens != 1 && pSens != 2)
        return 0.0L;
    // Direction 1 or 2 maps to codes 0 and 1 upstream, and to 3 and 2 downstream; any other
    // direction gives 0.
    return SommePdc(reseauAmont, pSens == 1 ? 0 : 1);
}

long double TProjetKrymo::getPdcReseauAval(int pSens)
{
    if (pSens != 1 && pSens != 2)
        return 0.0L;
    return SommePdc(reseauAval, pSens == 1 ? 3 : 2);
}

void TProjetKrymo::setServiceSilencieux(TServiceSilencieux *service)
{
    reseauAmont.setServiceSilencieux(service);
    reseauAval.setServiceSilencieux(service);
}

void TProjetsKrymoWs::Assign(const TProjetsKrymoWs &source)
{
    if (this == &source)
        return;
    ListeProjetsKrymoWs.clear();
    for (const auto &p : source.ListeProjetsKrymoWs)
        ListeProjetsKrymoWs.push_back(std::make_unique<TProjetKrymo>(*p));
}
