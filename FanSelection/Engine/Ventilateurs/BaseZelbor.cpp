/*
 * Owns a list of fans through unique pointers, finds them by name, abbreviation, catalogue index
 * or article code, and returns raw pointers that stay valid until Clear. It also collects distinct
 * option, bay-element and filter texts across the list. Sorts reorder the owning pointers by a
 * key, in the order given by OrdreTriEchanges. Validation runs one fan against a duty: the duty's
 * per-side input is filled, DoCalculs is run, and the output is copied into the fan's fields
 * through per-side tables of member pointers. Validation overwrites the duty's Input and Output.
 */
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"

#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/OrdreTriEchanges.h"

#include <utility>

// Gives null for any out-of-range index, including -1, so lookup results can be passed straight
// in.
TBaseVentilateur *TBaseZelbor::Item(int i) const
{
    return i >= 0 && i < Count() ? ventilateurs[i].get() : nullptr;
}

// Takes ownership. The returned pointer lives until Clear.
TBaseVentilateur *TBaseZelbor::Add(std::unique_ptr<TBaseVentilateur> ventilateur)
{
    ventilateurs.push_back(std::move(ventilateur));
    return ventilateurs.back().get();
}

// Lookups ------------------------------------------------------------------------

namespace {
// Index of the first fan passing the test, or -1. Every entry is dereferenced, so none may be
// null.
template <typename Test>
int premierIndice(const std::vector<std::unique_ptr<TBaseVentilateur>> &liste, Test test)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (test(*liste[i]))
            return static_cast<int>(i);
    return -1;
}
} // namespace

// With duplicate abbreviations the first fan in the list is returned.
TBaseVentilateur *TBaseZelbor::GetVentilateurByAbrege(const QString &abrege) const
{
    return Item(GetIndiceVentiloByAbrege(abrege));
}

TBaseVentilateur *TBaseZelbor::GetVentilateurByNom(const QString &nom) const
{
    return Item(GetIndiceVentilo(nom));
}

// Matches the fan's IndexVentilo field, not its position in the list.
TBaseVentilateur *TBaseZelbor::GetVentilateurByIndex(int index) const
{
    return Item(premierIndice(ventilateurs, [&](const TBaseVentilateur &v) { return v.IndexVentilo == index; }));
}

int TBaseZelbor::GetIndiceVentilo(const QString &nomVentilo) const
{
    return premierIndice(ventilateurs, [&](const TBaseVentilateur &v) { return v.Nom == nomVentilo; });
}

int TBaseZelbor::GetIndiceVentiloByAbrege(const QString &abregeVentilo) const
{
    return premierIndice(ventilateurs, [&](const TBaseVentilateur &v) { return v.Abrege == abregeVentilo; });
}

// Matches either article code by locale-aware equality, and returns the first fan found.
TBaseVentilateur *TBaseZelbor::GetVentilateurByCodeArticle(const QString &code) const
{
    return Item(premierIndice(ventilateurs, [&](const TBaseVentilateur &v) {
        return QString::localeAwareCompare(v.CodeArticle1, code) == 0
            || QString::localeAwareCompare(v.CodeArticleFert, code) == 0;
    }));
}

// Keeps the first fan for each abbreviation, agreeing with GetVentilateurByAbrege.
QHash<QString, TBaseVentilateur *> TBaseZelbor::premiersParAbrege() const
{
    QHash<QString, TBaseVentilateur *> index;
    index.reserve(Count());
    for (const auto &v : ventilateurs)
        if (!index.contains(v->Abrege))
            index.insert(v->Abrege, v.get());
    return index;
}

// Each insert replaces the earlier one, so the last fan with an abbreviation wins.
QHash<QString, TBaseVentilateur *> TBaseZelbor::derniersParAbrege() const
{
    QHash<QString, TBaseVentilateur *> index;
    index.reserve(Count());
    for (const auto &v : ventilateurs)
        index.insert(v->Abrege, v.get());
    return index;
}

// A result list of thousands of fans is freed in one walk over memory long
// out of the cache: each fan, and the storage of its working curves, are asked
// for some fans ahead (the storage once the fan's own line, which points to
// it, has had time to arrive), so that their memory latencies overlap.
void TBaseZelbor::Clear()
{
    constexpr std::size_t kAvanceFan = 8, kAvanceStockages = 4;
    const std::size_t n = ventilateurs.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAvanceFan < n && ventilateurs[i + kAvanceFan])
            ventilateurs[i + kAvanceFan]->prechargeEnCache();
        if (i + kAvanceStockages < n && ventilateurs[i + kAvanceStockages])
            ventilateurs[i + kAvanceStockages]->prechargeStockages();
        ventilateurs[i].reset();
    }
    ventilateurs.clear();
}

// Prefetches the fan two places after i for a caller walking the list forward. Indices out of
// range are ignored.
void TBaseZelbor::prechargeApres(int i) const
{
    constexpr int kAvance = 2;
    if (i >= 0 && i + kAvance < Count())
        if (const TBaseVentilateur *v = ventilateurs[i + kAvance].get()) {
            v->prechargeEnCache();
            v->prechargeStockages();
        }
}

// noBaie counts from 1. Gives null for an unknown section name or an out-of-range number. v.Hrv is
// dereferenced, so callers pass only fans whose IsHrv is set.
const TBaseHrvBaie *TBaseZelbor::GetHrvBaieFromNomBaie(const TBaseVentilateur &v, int noBaie, const QString &nomBaie)
{
    const TListeBaies *baies = nullptr;
    if (nomBaie == QLatin1String("SOUFFLAGE.FILTRE"))
        baies = &v.Hrv->Soufflage.BaieFiltres;
    else if (nomBaie == QLatin1String("SOUFFLAGE.BATTERIE"))
        baies = &v.Hrv->Soufflage.BaieBatteries;
    else if (nomBaie == QLatin1String("EXTRACTION.FILTRE"))
        baies = &v.Hrv->Extraction.BaieFiltres;
    else if (nomBaie == QLatin1String("EXTRACTION.BATTERIE"))
        baies = &v.Hrv->Extraction.BaieBatteries;
    else if (nomBaie == QLatin1String("ECHANGEUR"))
        baies = &v.Hrv->BaieEchangeurPressions;
    if (!baies || noBaie < 1 || noBaie > static_cast<int>(baies->size()))
        return nullptr;
    return &(*baies)[noBaie - 1];
}

namespace {
void ajouteDistinct(QStringList &liste, const QString &texte)
{
    if (!liste.contains(texte))
        liste.append(texte);
}
} // namespace

// Names come back in first-seen order, each once, over all HRV fans that have this bay.
QStringList TBaseZelbor::GetListeElementsBaieHRV(int noBaie, const QString &nomBaie) const
{
    QStringList noms;
    for (const auto &v : ventilateurs)
        if (v->IsHrv)
            if (const TBaseHrvBaie *baie = GetHrvBaieFromNomBaie(*v, noBaie, nomBaie))
                for (const TBaseHrvBaieElement &e : baie->Elements)
                    ajouteDistinct(noms, e.Nom);
    return noms;
}

namespace {
// Distinct translated option texts of one family over the units that have
// option blocks of that kind.
template <typename Blocs>
QStringList textesOptions(const std::vector<std::unique_ptr<TBaseVentilateur>> &ventilateurs, int idCarac,
                          Blocs blocs)
{
    // blocs returns null for fans without that kind of option block, and those fans are skipped.
    QStringList textes;
    for (const auto &v : ventilateurs)
        if (const TBaseVentilateurPludo *pludo = blocs(*v))
            for (const TBasePludoBlocOption &b : pludo->BlocOptions)
                if (b.famille == idCarac)
                    ajouteDistinct(textes, b.DesValCaracTranslated);
    return textes;
}
} // namespace

QStringList TBaseZelbor::GetListeBlocOptionHRV(int idCarac) const
{
    return textesOptions(ventilateurs, idCarac, [](const TBaseVentilateur &v) -> const TBaseVentilateurPludo * {
        return v.IsHrv ? &*v.Hrv : nullptr;
    });
}

QStringList TBaseZelbor::GetListeBlocOptionPludoSf(int idCarac) const
{
    return textesOptions(ventilateurs, idCarac, [](const TBaseVentilateur &v) -> const TBaseVentilateurPludo * {
        return v.isPludoSf ? &v.PludoSf : nullptr;
    });
}

QStringList TBaseZelbor::GetListeFiltres() const
{
    QStringList filtres;
    for (const auto &v : ventilateurs)
        for (const TBaseVentilateurFiltre &f : v->Filtres)
            ajouteDistinct(filtres, f.AbregeFiltre);
    return filtres;
}

// Sorts -------------------------------------------------------------------------------

// The order of the exchange procedure (for each i and each later j,
// exchange when the key at j is strictly smaller), equal keys included,
// computed without its n^2 comparisons.
template <typename Cle>
void TBaseZelbor::trie(Cle cle)
{
    using TypeCle = std::decay_t<decltype(cle(std::declval<const TBaseVentilateur &>()))>;
    std::vector<TypeCle> cles;
    cles.reserve(ventilateurs.size());
    for (const auto &v : ventilateurs)
        cles.push_back(cle(*v));
    // Keys are computed once per fan before any move. ordre lists the source indices in their new
    // order, and each owning pointer is moved from there.
    const std::vector<std::size_t> ordre = OrdreTriEchanges::Ordre(cles);
    std::vector<std::unique_ptr<TBaseVentilateur>> tries;
    tries.reserve(ventilateurs.size());
    for (std::size_t i : ordre)
        tries.push_back(std::move(ventilateurs[i]));
    ventilateurs = std::move(tries);
}

void TBaseZelbor::SortVentilateursByPrixCroissant()
{
    trie([](const TBaseVentilateur &v) { return v.Prix; });
}

void TBaseZelbor::SortVentilateursByPuissanceCroissante()
{
    trie([](const TBaseVentilateur &v) { return v.PuissanceMoyenne; });
}

void TBaseZelbor::SortVentilateursByDiametre()
{
    trie([](const TBaseVentilateur &v) { return v.D_reprise_mm; });
}

void TBaseZelbor::SortVentilateursByPuissanceMoteurNominale()
{
    trie([](const TBaseVentilateur &v) { return v.PuissanceMoteurNominale; });
}

void TBaseZelbor::SortVentilateursByAcoustiqueLw()
{
    trie([](const TBaseVentilateur &v) { return v.niveauGlobalGv; });
}

// The key is what appliquePuissanceMinimale returns for the fan's abbreviation and mean power, so
// the order depends on liste.
void TBaseZelbor::SortVentilateursByPuissanceFinaleCroissante(const TListePuissancesMinimales *liste)
{
    trie([liste](const TBaseVentilateur &v) {
        return appliquePuissanceMinimale(liste, v.Abrege, v.PuissanceMoyenne);
    });
}

// Validation ---------------------------------------------------------------------------

namespace {
// The pass of one air side, taken from the duty.
THypothesesInput entreeExtraction(const THypotheses &h)
{
    // The two sides fill THypothesesInput in the same field order, so both must follow that
    // struct.
    return {h.PressionExtMin, h.PressionExtMax, h.QExtMin, h.QExtMax, h.QExtConsoMin, h.PressionExtMinImposee};
}

THypothesesInput entreeSoufflage(const THypotheses &h)
{
    return {h.PressionSoufMin, h.PressionSoufMax, h.QSoufMin, h.QsoufMax, h.QSoufConsoMin, h.PressionSoufMinImposee};
}

// Result fields of one air side of a fan.
struct ChampsResultat {
    // Member pointers let one function write either air side's result fields.
    int TBaseVentilateur::*indiceSup, TBaseVentilateur::*indiceInf;
    double TBaseVentilateur::*pressionMin, TBaseVentilateur::*pressionConso, TBaseVentilateur::*pressionMax;
    double TBaseVentilateur::*consoMin, TBaseVentilateur::*consoConso, TBaseVentilateur::*consoMax;
    int TBaseVentilateur::*rpmMin, TBaseVentilateur::*rpmConso, TBaseVentilateur::*rpmMax;
    double TBaseVentilateur::*ratio;
};

using V = TBaseVentilateur;
// Entries follow ChampsResultat's order. For example, the pressure at the consumption flow lands
// in PointPressionExt_A_QconsoMin.
constexpr ChampsResultat kExtraction{&V::IndiceCourbeSupPourConsoExt, &V::IndiceCourbeInfPourConsoExt,
                                     &V::PointPressionMinExt, &V::PointPressionExt_A_QconsoMin,
                                     &V::PointPressionMaxExt, &V::PointConsoMinExt_A_Qmin, &V::PointConsoMinExt,
                                     &V::PointConsoMaxExt, &V::RPMExt_A_Qmin, &V::RPMExt_A_QConsomin,
                                     &V::RPMExt_A_Qmax, &V::RatioExt};
constexpr ChampsResultat kSoufflage{&V::IndiceCourbeSupPourConsoSouf, &V::IndiceCourbeInfPourConsoSouf,
                                    &V::PointPressionMinSouf, &V::PointPressionSouf_A_QconsoMin,
                                    &V::PointPressionMaxSouf, &V::PointConsoMinSouf_A_Qmin, &V::PointConsoMinSouf,
                                    &V::PointConsoMaxSouf, &V::RPMSouf_A_Qmin, &V::RPMSouf_A_QConsomin,
                                    &V::RPMSouf_A_Qmax, &V::RatioSouf};

void prendResultats(TBaseVentilateur &v, const THypothesesOuput &o, const ChampsResultat &c)
{
    v.*c.indiceSup = o.noCourbeSup;
    v.*c.indiceInf = o.noCourbeInf;
    v.*c.pressionMin = o.Pmin;
    v.*c.pressionConso = o.PAQconso;
    v.*c.pressionMax = o.Pmax;
    v.*c.consoMin = o.consoAQmin;
    v.*c.consoConso = o.ConsoAQconso;
    v.*c.consoMax = o.ConsoAQmax;
    v.*c.rpmMin = o.RPMaQmin;
    v.*c.rpmConso = o.RPMaQConso;
    v.*c.rpmMax = o.RPMaQmax;
    v.*c.ratio = o.Ratio;
}

// Only the single-side ventilation types copy these points; the two-side type does not.
void pointsDesenfumage(TBaseVentilateur &v, const THypothesesOuput &o)
{
    v.PointPressionSurCourbePv_AQmin = o.PointPressionSurCourbePv_AQmin;
    v.PointPressionSurCourbeGv_AQmax = o.PointPressionSurCourbeGv_AQmax;
    v.PointPressionUser_AQmin = o.PointPressionUser_AQmin;
    v.PointPressionUser_AQmax = o.PointPressionUser_AQmax;
}
// Fire classes 0 to 2 pick a type name, and any other value leaves typeQuobrin as constructed.
// deuxVitesses is set only for motor type 4. Flows without leakage, and the maximum pressure, are
// truncated to integers.
THypothesesQuobrins hypothesesQuobrins(const TBaseVentilateur &v, const THypotheses &h)
{
    THypothesesQuobrins q;
    q.deuxVitesses = h.TypeMoteurDesenfumage == 4;
    static const char *const kClasses[] = {"A", "F200", "F400"};
    if (h.classementFeu >= 0 && h.classementFeu <= 2)
        q.typeQuobrin = QLatin1String(kClasses[h.classementFeu]);
    q.setDiametre(v.D_reprise_mm);
    q.debit = TronqueEntier(h.QExtMaxWithoutFuite);
    q.debitPetiteVitesse = TronqueEntier(h.QExtMinWithoutFuite);
    q.pression = TronqueEntier(h.PressionExtMax);
    q.grilleCoteHelice = h.isCoteHelice;
    q.grilleCoteMoteur = h.isCoteMoteur;
    q.pavillonDAspiration = h.isPavillon;
    q.clapetAntiRetour = h.isClapetAntiRetour;
    q.tolerance = h.tolerance;
    q.typeVirole = h.TailleBoitier;
    q.nbPoles = h.nombreDePoles;
    return q;
}
} // namespace

// Resets the error level and the fan's indicators. A fan that fails the general filter can still
// pass as an axial smoke fan. Otherwise type 1 validates extraction, type 2 supply, and type 3
// both sides in turn; any other type is invalid. A valid result can still fail on the
// nonzero-power requirement.
bool TBaseZelbor::GetValidationVentilo(TBaseVentilateur &v, THypotheses &h, int &niveauErreur)
{
    niveauErreur = 0;
    v.InitIndicateurs();
    v.Lc_EstPasseDansMoteur = true;
    bool valide = false;
    if (!v.PasseLeFiltreGeneral(h, niveauErreur)) {
        if (!v.PasseLeFiltreQuobrin(h, niveauErreur))
            return false;
        // An axial smoke-fan entry: its configurations are selected from the
        // axial tables, and the fan is valid when any meets the duty.
        const std::unique_ptr<TQuobrins> resultats =
            CatalogueQuobrins() ? CatalogueQuobrins()->getValidationQuobrins(hypothesesQuobrins(v, h), false)
                                : nullptr;
        v.ListeResultatQuobrin.Clear();
        if (resultats)
            v.ListeResultatQuobrin.assign(*resultats);
        return !v.ListeResultatQuobrin.isEmpty();
    }
    switch (h.TypeVentilation) {
    case 1:
        h.Input = entreeExtraction(h);
        if (v.DoCalculs(h)) {
            prendResultats(v, h.Output, kExtraction);
            pointsDesenfumage(v, h.Output);
            v.PuissanceMoyenne = h.Output.Puissance;
            valide = true;
        }
        break;
    case 2:
        h.Input = entreeSoufflage(h);
        if (v.DoCalculs(h)) {
            prendResultats(v, h.Output, kSoufflage);
            pointsDesenfumage(v, h.Output);
            v.PuissanceMoyenne = h.Output.Puissance;
            valide = true;
        }
        break;
    case 3: {
        // Type 3 needs v.Hrv, and each side's curves are installed before its DoCalculs.
        v.Hrv->UpdateAbregeFromHypotheses(h);
        h.Input = entreeExtraction(h);
        v.AssignCourbesDfToCourbesStd(h, 1);
        if (!v.DoCalculs(h))
            break;
        prendResultats(v, h.Output, kExtraction);
        // Extraction power is saved here because the supply run overwrites h.Output.
        const double puissanceExtraction = h.Output.Puissance;
        h.Input = entreeSoufflage(h);
        v.AssignCourbesDfToCourbesStd(h, 2);
        if (!v.DoCalculs(h))
            break;
        prendResultats(v, h.Output, kSoufflage);
        // With an integrated curve only extraction power counts; otherwise the two add. Worked
        // case: 300 + 250 = 550.
        v.PuissanceMoyenne = v.IsCourbeConsoIntegreExtEtSouf ? puissanceExtraction
                                                              : puissanceExtraction + h.Output.Puissance;
        valide = true;
        break;
    }
    default:
        break;
    }
    // Worked case: a mean power of 0.05 makes the fan invalid.
    if (valide && h.PuissanceMustBeDiff0)
        valide = v.PuissanceMoyenne > 0.1;
    return valide;
}
