/*
 * Converts the ventilation study objects exchanged with the server to and from JSON. Each class
 * has a table mapping member names to fields. Writers wrap the table fields in an instance through
 * Instance, then add the nested objects (assistant, dwellings, indicators, entry) by hand. One id
 * counter is passed by reference through every writer, so all instances of a message draw from it.
 * Readers unwrap each instance with ChampsDe, read its table fields with LitChamps and descend
 * into the same nested members, skipping anything that is not an instance.
 */
#include "VentilationModels/Engine/MarshallingWs.h"

#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QJsonArray>

#include <array>

namespace {

using ChampsJsonWs::Champ;
using ChampsJsonWs::ChampsDe;
using ChampsJsonWs::EcritChamps;
using ChampsJsonWs::Instance;
using ChampsJsonWs::LitChamps;

// Unit name given with each class name when an instance is written.
constexpr const char *kUnite = "u_globalWs";

using I = TIndicateursECSWsKelvoCloud;
// Twelve indicator fields; this one table serves both writing and reading, so renaming an entry
// changes both directions at once.
const auto kIndicateurs = std::to_array<Champ<I>>({
    {"COP", &I::COP},         {"UA_S", &I::UA_S},         {"Pabs", &I::Pabs},
    {"COPSTD", &I::COPSTD},   {"COPZV", &I::COPZV},       {"COPZVPLUS", &I::COPZVPLUS},
    {"UA_SSTD", &I::UA_SSTD}, {"UA_SZV", &I::UA_SZV},     {"UA_SZVPLUS", &I::UA_SZVPLUS},
    {"PabsSTD", &I::PabsSTD}, {"PabsZV", &I::PabsZV},     {"PabsZVPLUS", &I::PabsZVPLUS},
});

using L = TLogementWsKelvoCloud;
// Plain fields of a dwelling only; its two indicator objects are nested instances handled by
// logementVersJson and assistantDepuisJson.
const auto kLogement = std::to_array<Champ<L>>({
    {"TypeLogement", &L::TypeLogement}, {"Nombre", &L::Nombre},     {"NbBain", &L::NbBain},
    {"NbWC", &L::NbWC},                 {"NbBainWC", &L::NbBainWC}, {"NbSde", &L::NbSde},
    {"Qmin", &L::Qmin},                 {"Qmax", &L::Qmax},         {"QExtConsoMin", &L::QExtConsoMin},
    {"QSoufConsoMin", &L::QSoufConsoMin}, {"QConsoMax", &L::QConsoMax}, {"Smea", &L::Smea},
    {"QvRep", &L::QvRep},               {"QvRepStd", &L::QvRepStd}, {"QvRepZv", &L::QvRepZv},
    {"QvRepZvPlus", &L::QvRepZvPlus},   {"IsValide", &L::IsValide},
});

using A = TAssistantCollectifWsKelvoCloud;
// Only the assistant's flags; its Logements list is written and read as an array of instances
// outside the table.
const auto kAssistant = std::to_array<Champ<A>>({
    {"isDTU683", &A::isDTU683}, {"noPresence", &A::noPresence}, {"systeme", &A::systeme},
});

using S = TSaisieWsKelvoCloud;
// Plain fields of a selection entry; AssistantCol is nested separately. Every field listed here is
// both sent and restored, and a member absent from the table is neither.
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
// Plain project fields; FSaisie, an owned pointer, is nested by VersJsonWs and
// ProjetCompletWsDepuisJson.
const auto kProjet = std::to_array<Champ<P>>({
    {"FIndexProjet", &P::FIndexProjet},   {"FNom", &P::FNom},
    {"FNombreLogements", &P::FNombreLogements}, {"FTechnique", &P::FTechnique},
    {"FEstimatif", &P::FEstimatif},       {"FDateCreation", &P::FDateCreation},
    {"FCommentaires", &P::FCommentaires},
});

// Writes one indicator object as an instance of its own, consuming an id from the caller's
// counter.
QJsonObject indicateursVersJson(const I &i, int &id)
{
    return Instance(kUnite, "TIndicateursECSWsKelvoCloud", id,
                    [&](QJsonObject &champs) { EcritChamps(i, kIndicateurs, champs); });
}

QJsonObject logementVersJson(const L &l, int &id)
{
    return Instance(kUnite, "TLogementWsKelvoCloud", id, [&](QJsonObject &champs) {
        EcritChamps(l, kLogement, champs);
        // Standard indicators are written before the Zifa ones, so they draw their ids in that
        // order.
        champs.insert(QLatin1String("IndicateursECS"), indicateursVersJson(l.IndicateursECS, id));
        champs.insert(QLatin1String("IndicateursECSZifa"), indicateursVersJson(l.IndicateursECSZifa, id));
    });
}

QJsonObject assistantVersJson(const A &a, int &id)
{
    return Instance(kUnite, "TAssistantCollectifWsKelvoCloud", id, [&](QJsonObject &champs) {
        EcritChamps(a, kAssistant, champs);
        // Dwellings keep their list order in the array. Each dwelling uses three ids: its own and
        // one for each of its two indicator objects.
        QJsonArray logements;
        for (const auto &l : a.Logements)
            logements.append(logementVersJson(*l, id));
        champs.insert(QLatin1String("Logements"), logements);
    });
}

// A value that is not an instance leaves the indicators as they were rather than resetting them.
void indicateursDepuisJson(I &i, const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = ChampsDe(v, ok);
    if (ok)
        LitChamps(i, kIndicateurs, champs);
}

void assistantDepuisJson(A &a, const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = ChampsDe(v, ok);
    // Without an instance the assistant keeps its current flags and dwellings.
    if (!ok)
        return;
    LitChamps(a, kAssistant, champs);
    // A missing or non-array Logements converts to an empty array, so no dwelling is added; read
    // dwellings are appended after any already held.
    for (const QJsonValue &lv : champs.value(QLatin1String("Logements")).toArray()) {
        const QJsonObject lc = ChampsDe(lv, ok);
        // An element that is not an instance is skipped, so the list can come back shorter than
        // the array.
        if (!ok)
            continue;
        auto l = std::make_unique<L>();
        LitChamps(*l, kLogement, lc);
        indicateursDepuisJson(l->IndicateursECS, lc.value(QLatin1String("IndicateursECS")));
        indicateursDepuisJson(l->IndicateursECSZifa, lc.value(QLatin1String("IndicateursECSZifa")));
        a.Logements.push_back(std::move(l));
    }
}

} // namespace

// Writes the entry instance. The assistant follows its plain fields and draws its ids from the
// same counter.
QJsonObject VersJsonWs(const TSaisieWsKelvoCloud &saisie, int &prochainId)
{
    return Instance(kUnite, "TSaisieWsKelvoCloud", prochainId, [&](QJsonObject &champs) {
        EcritChamps(saisie, kSaisie, champs);
        champs.insert(QLatin1String("AssistantCol"), assistantVersJson(saisie.AssistantCol, prochainId));
    });
}

QJsonObject VersJsonWs(const TProjetCompletWs &projet, int &prochainId)
{
    return Instance(kUnite, "TProjetCompletWs", prochainId, [&](QJsonObject &champs) {
        EcritChamps(projet, kProjet, champs);
        // A project without an entry writes FSaisie as JSON null rather than leaving the member
        // out.
        champs.insert(QLatin1String("FSaisie"),
                      projet.FSaisie ? QJsonValue(VersJsonWs(*projet.FSaisie, prochainId)) : QJsonValue());
    });
}

std::unique_ptr<TSaisieWsKelvoCloud> SaisieWsDepuisJson(const QJsonValue &json)
{
    // Nouveau hands the lambda the instance's fields. Plain fields are read first, then the nested
    // assistant.
    return ChampsJsonWs::Nouveau<TSaisieWsKelvoCloud>(json, [](S &s, const QJsonObject &champs) {
        LitChamps(s, kSaisie, champs);
        assistantDepuisJson(s.AssistantCol, champs.value(QLatin1String("AssistantCol")));
    });
}

std::unique_ptr<TProjetCompletWs> ProjetCompletWsDepuisJson(const QJsonValue &json)
{
    return ChampsJsonWs::Nouveau<TProjetCompletWs>(json, [](P &p, const QJsonObject &champs) {
        LitChamps(p, kProjet, champs);
        // A saved project without its entry keeps an empty one.
        if (auto s = SaisieWsDepuisJson(champs.value(QLatin1String("FSaisie"))))
            p.FSaisie = std::move(s);
    });
}
