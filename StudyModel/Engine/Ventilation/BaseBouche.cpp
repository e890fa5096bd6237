/*
 * Builds, from a terminal catalogue, a table of flow records keyed by terminal name, and keeps one
 * such table for the run. LoadFromBaseTech turns each eligible simple terminal into a TBouche
 * through boucheDuTerminal, which copies the first size line's flow range and runs the flow
 * routines of the terminal's kinds. The getters look records up by name and give 0 for an unknown
 * name. ChargeBaseBouche reads the catalogue file into a new table; ObtientBaseBouche stores it as
 * the run's instance on the first call, BaseBouche only reads that instance, and LibereBaseBouche
 * drops it.
 */
#include "StudyModel/Engine/Ventilation/BaseBouche.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/CatalogueTerminaux.h"
#include "StudyModel/Engine/Ventilation/DebitsBouches.h"
#include "StudyModel/Engine/Ventilation/InstanceProgramme.h"
#include "StudyModel/Engine/Ventilation/PremierOuNul.h"

#include <algorithm>

namespace {

std::unique_ptr<TBouche> boucheDuTerminal(const TBaseTerminalSimple &t)
{
    auto b = std::make_unique<TBouche>();
    b->nom = t.modele;
    b->isHygro = t.IsHygro;
    b->isTemporise = t.IsTemporise;
    b->isGaz = t.IsGaz;
    b->PourHRMin = t.PourHRMin;
    b->PourHRMax = t.PourHRMax;
    // A terminal without size lines takes a zero-valued line, so its flows stay 0.
    const TBaseTerminalLigne ligne = t.lignes.empty() ? TBaseTerminalLigne{} : *t.lignes.front();
    // Command codes 6 and 7 are PUSH and INTERRUPTEUR in CodeCommandeTerminal. The range must be
    // wider than 1 m3/h, so a fixed-flow terminal never counts as self-regulating.
    b->isAutoCommandeElec = !t.IsHygro && ligne.Qmax > ligne.Qmin + 1 && (t.commande == 6 || t.commande == 7);
    b->isAutoDoubleFlux = false;
    b->HasHr = !EstQuasiNul(t.PourHRMin) && !EstQuasiNul(t.PourHRMax);
    // All three start at the catalogue flows; the routines below overwrite the ones they compute.
    b->Qmin = b->QminMi = b->QFoisonneMin = ligne.Qmin;
    b->Qmax = b->QmaxMi = b->QFoisonneMax = ligne.Qmax;
    b->QMaxTempo = b->QTempoMi = t.QmaxTempo;

    // Each kind the terminal has applies its routines, in this order: a timed
    // WC terminal with an electric control gets its single-house flows from
    // the WC routine and its diversity range from the electric control.
    const double Qmin = b->Qmin, Qmax = b->Qmax, Qt = b->QMaxTempo, hMin = b->PourHRMin, hMax = b->PourHRMax;
    if (b->IsBoucheHygroTemporisee()) {
        DebitsFBoucheHygroTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminF, b->QmaxF, b->QFoisonneMin);
        DebitsMiBoucheHygroTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminMi, b->QmaxMi, b->QTempoMi,
                                      b->QminPourRejetMi, b->QmaxPourRejetMi);
        // do_calcule tells GetQFoisonneMax to blend QminF and QmaxF instead of returning the
        // stored QFoisonneMax.
        b->do_calcule = true;
    }
    if (b->IsBoucheWCTemporisee()) {
        DebitsFBoucheWCTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminF, b->QmaxF);
        DebitsMiBoucheWCTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminMi, b->QmaxMi, b->QTempoMi,
                                   b->QminPourRejetMi, b->QmaxPourRejetMi);
        b->do_calcule = true;
    }
    if (b->IsBoucheHygroNonTemporisee()) {
        DebitsFBoucheHygroNonTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminF, b->QmaxF, b->QFoisonneMin);
        DebitsMiBoucheHygroNonTemporisee(Qmin, Qmax, Qt, hMin, hMax, b->QminMi, b->QmaxMi, b->QTempoMi,
                                         b->QminPourRejetMi, b->QmaxPourRejetMi);
        b->do_calcule = true;
    }
    if (b->isAutoCommandeElec || b->isAutoDoubleFlux) {
        DebitsFBoucheAutoCommande(Qmin, Qmax, Qt, hMin, hMax, b->QminF, b->QmaxF);
        b->do_calcule = true;
    }
    return b;
}

} // namespace

void TBaseBouche::LoadFromBaseTech(const TBaseTech &pBaseTech)
{
    for (const auto &terminal : pBaseTech.terminals) {
        // Only simple terminals carry the flow and humidity data of a record.
        const auto *t = dynamic_cast<const TBaseTerminalSimple *>(terminal.get());
        // A name already in the table is skipped, so the first catalogue terminal of a name wins
        // and reloading adds no duplicates.
        if (!t || !t->connectable || !t->isactive || GetBoucheByNom(t->modele))
            continue;
        bouches.push_back(boucheDuTerminal(*t));
    }
}

const TBouche *TBaseBouche::GetBoucheByNom(const QString &pNomBouche) const
{
    // Callers treat a null result as an unknown name.
    return PremierOuNul(bouches, [&](const TBouche &b) { return b.nom == pNomBouche; });
}

// The pointer to member lets every getter below share one lookup, with 0 when the name is not
// held.
double TBaseBouche::champ(const QString &nom, double TBouche::*membre) const
{
    const TBouche *b = GetBoucheByNom(nom);
    return b ? b->*membre : 0.0;
}

double TBaseBouche::GetQminMi(const QString &n) const { return champ(n, &TBouche::QminMi); }
double TBaseBouche::GetQmaxMi(const QString &n) const { return champ(n, &TBouche::QmaxMi); }
double TBaseBouche::GetQmaxTempoMi(const QString &n) const { return champ(n, &TBouche::QTempoMi); }
double TBaseBouche::GetQminPourRejetMi(const QString &n) const { return champ(n, &TBouche::QminPourRejetMi); }
double TBaseBouche::GetQmaxPourRejetMi(const QString &n) const { return champ(n, &TBouche::QmaxPourRejetMi); }
double TBaseBouche::GetQFoisonneMin(const QString &n) const { return champ(n, &TBouche::QFoisonneMin); }

double TBaseBouche::GetQFoisonneMax(const QString &pNomBouche, int N) const
{
    const TBouche *b = GetBoucheByNom(pNomBouche);
    if (!b)
        return 0.0;
    if (!b->do_calcule)
        return b->QFoisonneMax;
    // Example: QminF 15 and QmaxF 45. N = 20 gives k = 0.5 and 30; N = 5 gives 2, clamped to 1,
    // and so 45; N = 0 gives 45 too.
    const double k = N >= 1 ? std::clamp(10.0 / N, 0.5, 1.0) : 1.0;
    return k * b->QmaxF + (1.0 - k) * b->QminF;
}

int TBaseBouche::NbBoucheHygroPourFoisonnement(const QString &pNomBouche) const
{
    const TBouche *b = GetBoucheByNom(pNomBouche);
    // Gas terminals give 0 even when they are also humidity-controlled or timed.
    return b && !b->isGaz && (b->isHygro || b->isTemporise || b->isAutoCommandeElec || b->isAutoDoubleFlux) ? 1 : 0;
}

std::unique_ptr<TBaseBouche> ChargeBaseBouche(const QString &pathRessource, int pays)
{
    // The catalogue is local and is destroyed on return; the table keeps only the copied values.
    TBaseTech catalogue;
    catalogue.LoadTerminauxSimplesFromCsv(pathRessource + kFichierTerminauxSimples, 1, pays);
    auto base = std::make_unique<TBaseBouche>();
    base->LoadFromBaseTech(catalogue);
    return base;
}

// nullptr until ObtientBaseBouche has run, and again after LibereBaseBouche.
TBaseBouche *BaseBouche() { return InstanceProgramme<TBaseBouche>().get(); }

TBaseBouche &ObtientBaseBouche(const QString &pathRessource, int pays)
{
    // The table is built only once, so later calls ignore pathRessource and pays.
    if (!InstanceProgramme<TBaseBouche>())
        InstanceProgramme<TBaseBouche>() = ChargeBaseBouche(pathRessource, pays);
    return *InstanceProgramme<TBaseBouche>();
}

// Freeing the table lets the next ObtientBaseBouche rebuild it, possibly for another country.
void LibereBaseBouche() { InstanceProgramme<TBaseBouche>().reset(); }
