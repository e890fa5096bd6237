#include "VentilationModels/Engine/MarshallingWs.h"

#include <QJsonArray>

#include <array>
#include <limits>
#include <variant>

namespace {

// One plain field of a class: its wire name and its member.
template <class C>
struct Champ
{
    const char *nom;
    std::variant<int C::*, double C::*, bool C::*, QString C::*> membre;
};

template <class C, std::size_t N>
QJsonObject ecritChamps(const C &objet, const std::array<Champ<C>, N> &champs)
{
    QJsonObject json;
    for (const Champ<C> &c : champs)
        std::visit([&](auto m) { json.insert(QLatin1String(c.nom), QJsonValue(objet.*m)); }, c.membre);
    return json;
}

int entier(const QJsonValue &v, int defaut)
{
    if (!v.isDouble())
        return defaut;
    const double d = v.toDouble();
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != double(int(d)))
        return defaut;
    return int(d);
}

template <class C, std::size_t N>
void litChamps(C &objet, const std::array<Champ<C>, N> &champs, const QJsonObject &json)
{
    for (const Champ<C> &c : champs) {
        const QJsonValue v = json.value(QLatin1String(c.nom));
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(objet.*m)>;
                if constexpr (std::is_same_v<T, int>)
                    objet.*m = entier(v, objet.*m);
                else if constexpr (std::is_same_v<T, double>)
                    objet.*m = v.isDouble() ? v.toDouble() : objet.*m;
                else if constexpr (std::is_same_v<T, bool>)
                    objet.*m = v.isBool() ? v.toBool() : objet.*m;
                else
                    objet.*m = v.isString() ? v.toString() : objet.*m;
            },
            c.membre);
    }
}

QJsonObject instance(const char *classe, int &prochainId, const QJsonObject &champs)
{
    QJsonObject o;
    o.insert(QLatin1String("type"), QLatin1String("u_globalWs.") + QLatin1String(classe));
    o.insert(QLatin1String("id"), prochainId++);
    o.insert(QLatin1String("fields"), champs);
    return o;
}

// The "fields" of an instance; empty (and ok false) when the value is not one.
QJsonObject champsDe(const QJsonValue &v, bool &ok)
{
    ok = v.isObject() && v.toObject().value(QLatin1String("fields")).isObject();
    return ok ? v.toObject().value(QLatin1String("fields")).toObject() : QJsonObject();
}

using I = TIndicateursECSWsKelvoCloud;
const auto kIndicateurs = std::to_array<Champ<I>>({
    {"COP", &I::COP},         {"UA_S", &I::UA_S},         {"Pabs", &I::Pabs},
    {"COPSTD", &I::COPSTD},   {"COPZV", &I::COPZV},       {"COPZVPLUS", &I::COPZVPLUS},
    {"UA_SSTD", &I::UA_SSTD}, {"UA_SZV", &I::UA_SZV},     {"UA_SZVPLUS", &I::UA_SZVPLUS},
    {"PabsSTD", &I::PabsSTD}, {"PabsZV", &I::PabsZV},     {"PabsZVPLUS", &I::PabsZVPLUS},
});

using L = TLogementWsKelvoCloud;
const auto kLogement = std::to_array<Champ<L>>({
    {"TypeLogement", &L::TypeLogement}, {"Nombre", &L::Nombre},     {"NbBain", &L::NbBain},
    {"NbWC", &L::NbWC},                 {"NbBainWC", &L::NbBainWC}, {"NbSde", &L::NbSde},
    {"Qmin", &L::Qmin},                 {"Qmax", &L::Qmax},         {"QExtConsoMin", &L::QExtConsoMin},
    {"QSoufConsoMin", &L::QSoufConsoMin}, {"QConsoMax", &L::QConsoMax}, {"Smea", &L::Smea},
    {"QvRep", &L::QvRep},               {"QvRepStd", &L::QvRepStd}, {"QvRepZv", &L::QvRepZv},
    {"QvRepZvPlus", &L::QvRepZvPlus},   {"IsValide", &L::IsValide},
});

using A = TAssistantCollectifWsKelvoCloud;
const auto kAssistant = std::to_array<Champ<A>>({
    {"isDTU683", &A::isDTU683}, {"noPresence", &A::noPresence}, {"systeme", &A::systeme},
});

using S = TSaisieWsKelvoCloud;
const auto kSaisie = std::to_array<Champ<S>>({
    {"Ecran", &S::Ecran},
    {"Metier", &S::Metier},
    {"Marche", &S::Marche},
    {"Typologie", &S::Typologie},
    {"TypeVentilation", &S::TypeVentilation},
    {"Systeme", &S::Systeme},
    {"C4", &S::C4},
    {"Erp", &S::Erp},
    {"ModeleExt", &S::ModeleExt},
    {"ModeleSouf", &S::ModeleSouf},
    {"ECS", &S::ECS},
    {"TypeLocalExt", &S::TypeLocalExt},
    {"TypeLocalSouf", &S::TypeLocalSouf},
    {"Filtre", &S::Filtre},
    {"Categorie", &S::Categorie},
    {"Position", &S::Position},
    {"TypeApplication", &S::TypeApplication},
    {"TypeEfficacite", &S::TypeEfficacite},
    {"TypeConfiguration", &S::TypeConfiguration},
    {"TriVentilateur", &S::TriVentilateur},
    {"IsAssistantActif", &S::IsAssistantActif},
    {"TestDebitMax", &S::TestDebitMax},
    {"IsZelborEngine", &S::IsZelborEngine},
    {"IsAcoustique", &S::IsAcoustique},
    {"TypeHulvo", &S::TypeHulvo},
    {"UseWuxenZifaForT3", &S::UseWuxenZifaForT3},
    {"TailleBoitier", &S::TailleBoitier},
    {"TypeEntrainement", &S::TypeEntrainement},
    {"TypeVitesse", &S::TypeVitesse},
    {"CurrentTypeVentilation", &S::CurrentTypeVentilation},
    {"CurrentCategorieVentilateur", &S::CurrentCategorieVentilateur},
    {"CurrentTypeCdepVentilateur", &S::CurrentTypeCdepVentilateur},
    {"CurrentNoAT", &S::CurrentNoAT},
    {"QmaxExt", &S::QmaxExt},
    {"PMaxExt", &S::PMaxExt},
    {"QminExt", &S::QminExt},
    {"QConsoMinExt", &S::QConsoMinExt},
    {"PMinExt", &S::PMinExt},
    {"SmeaExt", &S::SmeaExt},
    {"QmaxSouf", &S::QmaxSouf},
    {"PMaxSouf", &S::PMaxSouf},
    {"QminSouf", &S::QminSouf},
    {"QConsoMinSouf", &S::QConsoMinSouf},
    {"PMinSouf", &S::PMinSouf},
    {"SmeaSouf", &S::SmeaSouf},
    {"QvRep", &S::QvRep},
    {"QvRepStd", &S::QvRepStd},
    {"QvRepZv", &S::QvRepZv},
    {"QvRepZvPlus", &S::QvRepZvPlus},
    {"QmaxExt_From_Assistant", &S::QmaxExt_From_Assistant},
    {"QminExt_From_Assistant", &S::QminExt_From_Assistant},
    {"QConsoMinExt_From_Assistant", &S::QConsoMinExt_From_Assistant},
    {"QmaxSouf_From_Assistant", &S::QmaxSouf_From_Assistant},
    {"QminSouf_From_Assistant", &S::QminSouf_From_Assistant},
    {"QConsoMinSouf_From_Assistant", &S::QConsoMinSouf_From_Assistant},
    {"Metier_From_Interface", &S::Metier_From_Interface},
    {"Ecs_From_Interface", &S::Ecs_From_Interface},
    {"Systeme_From_Interface", &S::Systeme_From_Interface},
    {"QmaxExt_DTU683", &S::QmaxExt_DTU683},
    {"QminExt_DTU683", &S::QminExt_DTU683},
    {"TauxFuite", &S::TauxFuite},
    {"AnneauPhonique", &S::AnneauPhonique},
    {"TypeDeReseau", &S::TypeDeReseau},
    {"AttenuationAcoustiqueEa", &S::AttenuationAcoustiqueEa},
    {"TypeBoucheCuisineEtWc", &S::TypeBoucheCuisineEtWc},
    {"PositionCaisson", &S::PositionCaisson},
    {"Arrangement", &S::Arrangement},
    {"TypePiegeSon", &S::TypePiegeSon},
    {"TypeDeMiseEnOeuvre", &S::TypeDeMiseEnOeuvre},
    {"isOptionElectrofiltre", &S::isOptionElectrofiltre},
    {"isOptionPiedsIsolants", &S::isOptionPiedsIsolants},
    {"NomProjet", &S::NomProjet},
    {"SocieteExp", &S::SocieteExp},
    {"NomExp", &S::NomExp},
    {"EmailExp", &S::EmailExp},
    {"SocieteDest", &S::SocieteDest},
    {"NomDest", &S::NomDest},
    {"EmailDest", &S::EmailDest},
});

using P = TProjetCompletWs;
const auto kProjet = std::to_array<Champ<P>>({
    {"FIndexProjet", &P::FIndexProjet},   {"FNom", &P::FNom},
    {"FNombreLogements", &P::FNombreLogements}, {"FTechnique", &P::FTechnique},
    {"FEstimatif", &P::FEstimatif},       {"FDateCreation", &P::FDateCreation},
    {"FCommentaires", &P::FCommentaires},
});

QJsonObject indicateursVersJson(const I &i, int &id)
{
    return instance("TIndicateursECSWsKelvoCloud", id, ecritChamps(i, kIndicateurs));
}

QJsonObject logementVersJson(const L &l, int &id)
{
    QJsonObject o = instance("TLogementWsKelvoCloud", id, {});
    QJsonObject champs = ecritChamps(l, kLogement);
    champs.insert(QLatin1String("IndicateursECS"), indicateursVersJson(l.IndicateursECS, id));
    champs.insert(QLatin1String("IndicateursECSZifa"), indicateursVersJson(l.IndicateursECSZifa, id));
    o.insert(QLatin1String("fields"), champs);
    return o;
}

QJsonObject assistantVersJson(const A &a, int &id)
{
    QJsonObject o = instance("TAssistantCollectifWsKelvoCloud", id, {});
    QJsonObject champs = ecritChamps(a, kAssistant);
    QJsonArray logements;
    for (const auto &l : a.Logements)
        logements.append(logementVersJson(*l, id));
    champs.insert(QLatin1String("Logements"), logements);
    o.insert(QLatin1String("fields"), champs);
    return o;
}

void indicateursDepuisJson(I &i, const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = champsDe(v, ok);
    if (ok)
        litChamps(i, kIndicateurs, champs);
}

void assistantDepuisJson(A &a, const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = champsDe(v, ok);
    if (!ok)
        return;
    litChamps(a, kAssistant, champs);
    for (const QJsonValue &lv : champs.value(QLatin1String("Logements")).toArray()) {
        const QJsonObject lc = champsDe(lv, ok);
        if (!ok)
            continue;
        auto l = std::make_unique<L>();
        litChamps(*l, kLogement, lc);
        indicateursDepuisJson(l->IndicateursECS, lc.value(QLatin1String("IndicateursECS")));
        indicateursDepuisJson(l->IndicateursECSZifa, lc.value(QLatin1String("IndicateursECSZifa")));
        a.Logements.push_back(std::move(l));
    }
}

} // namespace

QJsonObject VersJsonWs(const TSaisieWsKelvoCloud &saisie, int &prochainId)
{
    QJsonObject o = instance("TSaisieWsKelvoCloud", prochainId, {});
    QJsonObject champs = ecritChamps(saisie, kSaisie);
    champs.insert(QLatin1String("AssistantCol"), assistantVersJson(saisie.AssistantCol, prochainId));
    o.insert(QLatin1String("fields"), champs);
    return o;
}

QJsonObject VersJsonWs(const TProjetCompletWs &projet, int &prochainId)
{
    QJsonObject o = instance("TProjetCompletWs", prochainId, {});
    QJsonObject champs = ecritChamps(projet, kProjet);
    champs.insert(QLatin1String("FSaisie"),
                  projet.FSaisie ? QJsonValue(VersJsonWs(*projet.FSaisie, prochainId)) : QJsonValue());
    o.insert(QLatin1String("fields"), champs);
    return o;
}

QJsonObject VersJsonWs(const TSaisieWsKelvoCloud &saisie)
{
    int id = 1;
    return VersJsonWs(saisie, id);
}

QJsonObject VersJsonWs(const TProjetCompletWs &projet)
{
    int id = 1;
    return VersJsonWs(projet, id);
}

std::unique_ptr<TSaisieWsKelvoCloud> SaisieWsDepuisJson(const QJsonValue &json)
{
    bool ok = false;
    const QJsonObject champs = champsDe(json, ok);
    if (!ok)
        return nullptr;
    auto s = std::make_unique<TSaisieWsKelvoCloud>();
    litChamps(*s, kSaisie, champs);
    assistantDepuisJson(s->AssistantCol, champs.value(QLatin1String("AssistantCol")));
    return s;
}

std::unique_ptr<TProjetCompletWs> ProjetCompletWsDepuisJson(const QJsonValue &json)
{
    bool ok = false;
    const QJsonObject champs = champsDe(json, ok);
    if (!ok)
        return nullptr;
    auto p = std::make_unique<TProjetCompletWs>();
    litChamps(*p, kProjet, champs);
    // A saved project without its entry keeps an empty one.
    if (auto s = SaisieWsDepuisJson(champs.value(QLatin1String("FSaisie"))))
        p->FSaisie = std::move(s);
    return p;
}
