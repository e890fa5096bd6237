#pragma once
// Duty flows of a collective-housing selection from the dwellings of its
// assistant: each dwelling type is matched to its configuration of the rule
// set, its flows are computed for its number of dwellings, and the entry's
// extraction flows, Smea and reference flows are their sums. Serves the
// selection entry and its web-service form alike.
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"
#include "VentilationModels/Engine/RT2005.h"

#include <algorithm>
#include <climits>

class TSaisie;

namespace DebitsCollectif {

// Hot-water indicators of a humidity-controlled dwelling: at the
// configuration's own reference flow, then at the fan-specific reference
// flows of a standard, Zv and Zv-plus fan (corrected for the heat pump when
// asked).
template <class Saisie, class Logement, class Indicateurs>
void indicateurs(const Saisie &s, const Logement &l, const TRT2005ConfigHygro &c, bool zifa, bool corrige, int noAT,
                 Indicateurs &i)
{
    i.COP = c.GetCopCollectif(c.QvarepspecPourCdep1, zifa);
    i.Pabs = c.GetPabsCollectif(c.QvarepspecPourCdep1, zifa);
    i.UA_S = c.GetUasCollectif(c.QvarepspecPourCdep1, zifa);
    const auto q = [&](int categorie) {
        const double qv = l.GetQvRepSpecifiqueVentilateur(categorie, 0, s.isWuxen());
        return corrige ? DebitCorrige(s.TypeHulvo, s.IsSystemeHygroB(), noAT, qv) : qv;
    };
    const double q4 = q(4), q2 = q(2), q3 = q(3);
    i.COPSTD = c.GetCopCollectif(q4, zifa);
    i.PabsSTD = c.GetPabsCollectif(q4, zifa);
    i.UA_SSTD = c.GetUasCollectif(q4, zifa);
    i.COPZV = c.GetCopCollectif(q2, zifa);
    i.PabsZV = c.GetPabsCollectif(q2, zifa);
    i.UA_SZV = c.GetUasCollectif(q2, zifa);
    i.COPZVPLUS = c.GetCopCollectif(q3, zifa);
    i.PabsZVPLUS = c.GetPabsCollectif(q3, zifa);
    i.UA_SZVPLUS = c.GetUasCollectif(q3, zifa);
}

template <class Saisie, class Logement>
const TRT2005ConfigHygro *configHygro(const Saisie &s, const TRT2005 &rt, const Logement &l, bool &probleme)
{
    return rt.GetConfigLogementHygro(s.Marche, s.Typologie, s.Systeme, s.ECS, s.Position, l.TypeLogement, l.NbBain,
                                     l.NbWC, l.NbBainWC, l.NbSde, s.AssistantCol.noPresence, probleme);
}

// True when a dwelling with a shared room could only be matched to a
// configuration needing presence detection although the dwellings have none.
// corrigeDebitsVentilateur: the fan-specific reference flows of the
// indicators are corrected for the heat pump (selection entry) or not
// (web-service form).
template <class Saisie>
bool Calcule(Saisie &s, const TRT2005 &rt, const TBaseBouche &base, int noAT, bool corrigeDebitsVentilateur)
{
    s.InitDebits();
    double somme = 0.0, sommeStd = 0.0, sommeZv = 0.0, sommeZvPlus = 0.0;
    bool probleme = false;
    const bool hygro = TRT2005::IsSystemeHygro(s.Systeme);

    // Connected humidity-controlled terminals of the whole building.
    long long n = 0;
    if (hygro)
        for (const auto &l : s.AssistantCol.Logements) {
            bool p = false;
            if (const TRT2005ConfigHygro *c = configHygro(s, rt, *l, p))
                n += static_cast<long long>(c->GetNbBoucheHygroConnectees(base)) * l->Nombre;
        }
    const int N = int(std::clamp<long long>(n, INT_MIN, INT_MAX));

    for (const auto &pl : s.AssistantCol.Logements) {
        auto &l = *pl;
        l.InitDebits();
        l.IsValide = false;
        if (hygro) {
            bool p = false;
            const TRT2005ConfigHygro *c = configHygro(s, rt, l, p);
            probleme = probleme || p;
            if (c) {
                l.IsValide = true;
                l.Qmin = l.Nombre * c->GetQmin(base);
                l.Qmax = l.Nombre * c->GetQmax(base, N);
                l.QExtConsoMin = l.QSoufConsoMin = c->GetQvRep() * l.Nombre;
                l.QvRep = c->Qvrep;
                l.QvRepStd = c->QvrepSTD;
                l.QvRepZv = c->QvrepZv;
                l.QvRepZvPlus = c->QvrepZvPlus;
                l.QConsoMax = l.Qmax;
                l.Smea = l.Nombre * c->Smea;
                indicateurs(s, l, *c, false, corrigeDebitsVentilateur, noAT, l.IndicateursECS);
                indicateurs(s, l, *c, true, corrigeDebitsVentilateur, noAT, l.IndicateursECSZifa);
                somme += l.Nombre * l.QvRep;
                sommeStd += l.Nombre * l.QvRepStd;
                sommeZv += l.Nombre * l.QvRepZv;
                sommeZvPlus += l.Nombre * l.QvRepZvPlus;
            }
        } else if (const TRT2005ConfigAuto *c =
                       rt.GetConfigLogementAuto(s.Marche, s.Typologie, s.Systeme, s.ECS, s.Position, l.TypeLogement,
                                                l.NbBain, l.NbWC, l.NbBainWC, l.NbSde, s.AssistantCol.noPresence)) {
            l.IsValide = true;
            l.Qmin = double(l.Nombre) * c->Qmin;
            l.Qmax = double(l.Nombre) * c->Qmax;
            l.QExtConsoMin = l.QSoufConsoMin = l.Qmin;
            l.QConsoMax = l.Qmax;
            l.Smea = l.Nombre * c->Smea;
        }
        s.QminExt += l.Qmin;
        s.QmaxExt += l.Qmax;
        s.QConsoMinExt += l.QExtConsoMin;
        s.QConsoMinSouf += l.QSoufConsoMin;
        s.SmeaExt += l.Smea;
        s.QvRep = somme;
        s.QvRepStd = sommeStd;
        s.QvRepZv = sommeZv;
        s.QvRepZvPlus = sommeZvPlus;
    }
    return probleme;
}

// The same with the objects of the run: the dwelling configurations
// RT2005(), the terminal flow table (built from the resource folder when
// nothing built it yet) and the settings' rule set. Without configurations or
// settings every dwelling is left unmatched with zero flows.
template <class Saisie>
bool CalculeAvecLeProgramme(Saisie &s, bool corrigeDebitsVentilateur)
{
    if (!RT2005() || !Sys())
        return Calcule(s, TRT2005(), TBaseBouche(), 1, corrigeDebitsVentilateur);
    const TBaseBouche &base = ObtientBaseBouche(Sys()->PathRessource, Sys()->CurrentCountry);
    return Calcule(s, *RT2005(), base, Sys()->noAT, corrigeDebitsVentilateur);
}

} // namespace DebitsCollectif

// The collective duty flows of a selection entry (its UpdateDebitsCollectif)
// with the given configurations, terminal flow table and rule set; the
// fan-specific reference flows of the hot-water indicators are corrected for
// the heat pump. True on a presence problem.
bool UpdateDebitsCollectif(TSaisie &saisie, const TRT2005 &rt2005, const TBaseBouche &baseBouche, int noAT);
// The same with the objects of the run (DebitsCollectif::CalculeAvecLeProgramme).
bool UpdateDebitsCollectif(TSaisie &saisie);
