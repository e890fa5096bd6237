/*
 * Converts the web-service classes of several product lines to and from the instance JSON of
 * ChampsJsonWs. Each class has one description rather than its own conversion code. Each Desc
 * specialization gives the unit and class name its instances are tagged with, and a table of plain
 * fields that EcritChamps and LitChamps walk. It may also give enfants and litEnfants for nested
 * objects, lists, enumerations and count arrays. versJson and depuisJson apply these recursively.
 * Writing passes one id counter by reference through the whole object tree, and reading builds
 * each object with cree before filling it. Only VersJsonWs and DepuisJsonWs leave the file, and
 * only for the classes instantiated at its end.
 */
#include "CloudServices/Engine/Ws/MarshallingAutresWs.h"

#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "CloudServices/Engine/Ws/ArticlesFendrakolSh.h"
#include "CloudServices/Engine/Ws/ArticlesZelborWs.h"
#include "CloudServices/Engine/Ws/AssistantGrumaletWs.h"
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"
#include "CloudServices/Engine/Ws/ConditionsClientWs.h"
#include "CloudServices/Engine/Ws/CvcFendrakolSh.h"
#include "CloudServices/Engine/Ws/DevisIT.h"
#include "CloudServices/Engine/Ws/LogementsEspagneWs.h"
#include "CloudServices/Engine/Ws/ProjetsClientWs.h"
#include "CloudServices/Engine/Ws/ProjetsZelborEs.h"
#include "CloudServices/Engine/Ws/RemisesClientWs.h"
#include "CloudServices/Engine/Ws/SystemesIT.h"
#include "CloudServices/Engine/Ws/VentilationFendrakolSh.h"
#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QJsonArray>

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace {

using ChampsJsonWs::Champ;

// What the generic writer and reader need of a class: its unit, its name
// and its plain fields; `enfants` writes and `litEnfants` reads what the
// table cannot hold (nested objects, lists, enumerations, arrays of counts).
template <class T>
struct Desc;

// A class counts as having children only when its Desc has both operations. A Desc with enfants
// but no litEnfants, or the reverse, fails the concept, and then neither function is called, when
// writing or when reading.
template <class T>
concept AvecEnfants = requires(const T &o, T &m, QJsonObject &c, const QJsonObject &l, int &id) {
    Desc<T>::enfants(o, c, id);
    Desc<T>::litEnfants(m, l);
};

// Builds the empty object that a read fills. A Desc that defines cree wins, as the article and
// article-list descriptions below do, constructing with (0, 0). Any other class must be
// default-constructible, or make_unique does not compile.
template <class T>
std::unique_ptr<T> cree()
{
    if constexpr (requires { Desc<T>::cree(); })
        return Desc<T>::cree();
    else
        return std::make_unique<T>();
}

// Writes one instance: the table fields first, then the children, into the same object.
// QJsonObject::insert replaces an existing key, so a child key equal to a field name would keep
// the child's value. The counter is the same reference in every nested call, so one counter serves
// the whole tree.
template <class T>
QJsonObject versJson(const T &o, int &id)
{
    return ChampsJsonWs::Instance(Desc<T>::unite, Desc<T>::classe, id, [&](QJsonObject &champs) {
        // The span takes the table whatever holds it: a std::array, the std::vector built by
        // champsEtendus, or a span over a table returned elsewhere.
        ChampsJsonWs::EcritChamps(o, std::span<const Champ<T>>(Desc<T>::champs), champs);
        if constexpr (AvecEnfants<T>)
            Desc<T>::enfants(o, champs, id);
    });
}

// Fills an object that already exists, in the same order as versJson writes it: table fields
// first, then the children, both from one flat object.
template <class T>
void litDans(T &o, const QJsonObject &champs)
{
    ChampsJsonWs::LitChamps(o, std::span<const Champ<T>>(Desc<T>::champs), champs);
    if constexpr (AvecEnfants<T>)
        Desc<T>::litEnfants(o, champs);
}

// Reads a fresh object, never an existing one. The result is nullptr when ChampsDe reports that
// the value is not an instance, and then nothing is created. Callers treat nullptr as "no object",
// as listeDepuisJson and objetDepuisJson below do.
template <class T>
std::unique_ptr<T> depuisJson(const QJsonValue &v)
{
    bool ok = false;
    const QJsonObject champs = ChampsJsonWs::ChampsDe(v, ok);
    if (!ok)
        return nullptr;
    auto o = cree<T>();
    litDans(*o, champs);
    return o;
}

// Lists: an array of instances; a member that is not an array, or an element
// that is not an instance, adds nothing.
template <class T>
QJsonArray listeVersJson(const std::vector<std::unique_ptr<T>> &liste, int &id)
{
    QJsonArray a;
    // Every entry is dereferenced, so the list must hold no null pointer when written. Elements go
    // out in list order, and the reader appends them back in that order.
    for (const auto &e : liste)
        a.append(versJson(*e, id));
    return a;
}

template <class T>
void listeDepuisJson(std::vector<std::unique_ptr<T>> &liste, const QJsonValue &v)
{
    // Clearing first makes a read replace the list rather than add to it. A value that is not an
    // array converts to an empty array, so the list ends empty. Example: reading [instance, 5,
    // instance] into a list of 3 leaves 2 elements.
    liste.clear();
    for (const QJsonValue &e : v.toArray())
        if (auto o = depuisJson<T>(e))
            liste.push_back(std::move(o));
}

// An owned nested object: replaced by the one read, kept when the member
// holds none.
template <class T>
void objetDepuisJson(std::unique_ptr<T> &objet, const QJsonValue &v)
{
    // Example: a dwelling's bouchesEtEA starts as a default object from its member initializer.
    // Reading null or a missing key keeps that object, so the writer's dereference of it still
    // finds one.
    if (auto o = depuisJson<T>(v))
        objet = std::move(o);
}

// A shared reference: null when there is none.
template <class T>
QJsonValue partageVersJson(const std::shared_ptr<T> &objet, int &id)
{
    // Each shared member is written in full, even when two members point to the same object. An
    // empty pointer becomes Null, which the reader turns back into an empty pointer.
    return objet ? QJsonValue(versJson(*objet, id)) : QJsonValue(QJsonValue::Null);
}

template <class T>
void partageDepuisJson(std::shared_ptr<T> &objet, const QJsonValue &v)
{
    // Unlike objetDepuisJson, any value that is not an instance resets the pointer to empty. Each
    // read makes a new object, so members such as fModeleUe and fModeleUeSousDimensionne that
    // shared one object before writing come back as two separate objects.
    objet = depuisJson<T>(v);
}

// Enumerations by ordinal; an ordinal outside the enumeration keeps the value.
template <class E>
void enumDepuisJson(E &valeur, const QJsonValue &v, int nombre)
{
    // -1 is the default handed to Entier, so a default result fails n >= 0. Example with nombre 9:
    // 8 is stored, while 9 or -1 leave valeur unchanged.
    const int n = ChampsJsonWs::Entier(v, -1);
    if (n >= 0 && n < nombre)
        valeur = static_cast<E>(n);
}

template <std::size_t N>
QJsonArray comptesVersJson(const std::array<int, N> &comptes)
{
    QJsonArray a;
    // All N counts are written in array order, so the array length on the wire is always N.
    for (const int n : comptes)
        a.append(n);
    return a;
}

template <std::size_t N>
void comptesDepuisJson(std::array<int, N> &comptes, const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    // The loop stops at N entries or at the array's end, whichever comes first. Example with N = 4
    // and [2, 7]: slots 0 and 1 become 2 and 7, and slots 2 and 3 keep their values. With [1, 2,
    // 3, 4, 5] the fifth entry is ignored, and a non-array changes nothing.
    for (qsizetype i = 0; i < a.size() && i < qsizetype(N); ++i)
        comptes[std::size_t(i)] = ChampsJsonWs::Entier(a.at(i), comptes[std::size_t(i)]);
}

// Unit name shared by the global service classes. The Italian, house-ventilation, air-conditioning
// and Spanish-project descriptions give unit names of their own.
const char kGlobalWs[] = "u_globalWs";

// Fan-line pricing answer ------------------------------------------------------

template <>
struct Desc<TArticleWsZelbor> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TArticleWsZelbor";
    using C = TArticleWsZelbor;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FCode", &C::FCode}, {"FPrixUnitaire", &C::FPrixUnitaire}, {"FDesignation", &C::FDesignation},
        {"FQuantite", &C::FQuantite},
    });
    // FFamille travels as its ordinal under its own key. On read only ordinals 0 to 8 are stored;
    // any other value keeps the current family.
    static void enfants(const C &o, QJsonObject &c, int &) { c.insert("FFamille", int(o.FFamille)); }
    static void litEnfants(C &o, const QJsonObject &c) { enumDepuisJson(o.FFamille, c.value("FFamille"), 9); }
};

template <>
struct Desc<TDevisWsZelbor> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TDevisWsZelbor";
    using C = TDevisWsZelbor;
    static inline const auto champs = std::to_array<Champ<C>>({{"MsgErreurHtml", &C::MsgErreurHtml}});
    // The article list is the only child, written after MsgErreurHtml. Reading replaces every
    // article.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("ListeArticlesWs", listeVersJson(o.ListeArticlesWs, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.ListeArticlesWs, c.value("ListeArticlesWs")); }
};

// A customer's projects ------------------------------------------------------

template <>
struct Desc<TProjetWsFendrakolMh> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TProjetWsFendrakolMh";
    using C = TProjetWsFendrakolMh;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FIndexProjet", &C::FIndexProjet}, {"FNom", &C::FNom}, {"FNombreLogements", &C::FNombreLogements},
        {"FTechnique", &C::FTechnique}, {"FEstimatif", &C::FEstimatif}, {"FDateCreation", &C::FDateCreation},
        {"FCommentaires", &C::FCommentaires},
    });
};

template <>
struct Desc<TProjetsWsZelbor> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TProjetsWsZelbor";
    using C = TProjetsWsZelbor;
    // An empty table: EcritChamps and LitChamps get a zero-length span, and the list written by
    // enfants is the instance's whole content.
    static inline const std::array<Champ<C>, 0> champs{};
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("ListeProjetsWs", listeVersJson(o.ListeProjetsWs, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.ListeProjetsWs, c.value("ListeProjetsWs")); }
};

template <>
struct Desc<TProjetSimpleGrumalet> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TProjetSimpleGrumalet";
    using C = TProjetSimpleGrumalet;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fIndexProjet", &C::fIndexProjet}, {"fIndexLogiciel", &C::fIndexLogiciel}, {"fReference", &C::fReference},
        {"fNom", &C::fNom}, {"fDateModification", &C::fDateModification}, {"fNomDest", &C::fNomDest},
        {"fTotal", &C::fTotal}, {"fDevise", &C::fDevise}, {"fNbPartage", &C::fNbPartage},
    });
};

template <>
struct Desc<TProjetsSimplesGrumalet> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TProjetsSimplesGrumalet";
    using C = TProjetsSimplesGrumalet;
    static inline const std::array<Champ<C>, 0> champs{};
    // The projects' instances are nested under one key. A missing or non-array key empties the
    // list on read.
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("listeProjetsSimpleGrumalet", listeVersJson(o.listeProjetsSimpleGrumalet, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.listeProjetsSimpleGrumalet, c.value("listeProjetsSimpleGrumalet"));
    }
};

// Conditions and discounts ------------------------------------------------------

template <>
struct Desc<TConditionWsKelvoCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TConditionWsKelvoCloud";
    using C = TConditionWsKelvoCloud;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"FActif", &C::FActif}, {"FTag", &C::FTag}, {"FValue", &C::FValue}});
};

template <>
struct Desc<TDonneesConditionsClientWsKelvoCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TDonneesConditionsClientWsKelvoCloud";
    using C = TDonneesConditionsClientWsKelvoCloud;
    static inline const std::array<Champ<C>, 0> champs{};
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("FListeConditions", listeVersJson(o.FListeConditions, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.FListeConditions, c.value("FListeConditions")); }
};

template <>
struct Desc<TRemiseParFamilles_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TRemiseParFamilles_WsCloud";
    using C = TRemiseParFamilles_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>(
        {{"fIdRemises", &C::fIdRemises}, {"fLabelleRemise", &C::fLabelleRemise}, {"fRemise", &C::fRemise}});
};

template <>
struct Desc<TRemiseParArticles_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TRemiseParArticles_WsCloud";
    using C = TRemiseParArticles_WsCloud;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"fCode", &C::fCode}, {"fDesignation", &C::fDesignation}, {"fRemise", &C::fRemise}});
};

template <>
struct Desc<TRemisesKelvo_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TRemisesKelvo_WsCloud";
    using C = TRemisesKelvo_WsCloud;
    static inline const std::array<Champ<C>, 0> champs{};
    // Both discount lists go into the same object under separate keys. Each is cleared on read, so
    // a missing key empties only its own list.
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("listeRemisesParFamilles", listeVersJson(o.listeRemisesParFamilles, id));
        c.insert("listeRemisesParArticles", listeVersJson(o.listeRemisesParArticles, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.listeRemisesParFamilles, c.value("listeRemisesParFamilles"));
        listeDepuisJson(o.listeRemisesParArticles, c.value("listeRemisesParArticles"));
    }
};

template <>
struct Desc<TResultatRechercheClient_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TResultatRechercheClient_WsCloud";
    using C = TResultatRechercheClient_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fIdClient", &C::fIdClient}, {"fEmail", &C::fEmail}, {"fSociete", &C::fSociete}, {"fSiren", &C::fSiren},
        {"fBloque", &C::fBloque},
    });
    // remisesKelvo is dereferenced, so it must hold an object when written. The reader replaces it
    // only with an instance read, and otherwise keeps the object it already held.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("remisesKelvo", versJson(*o.remisesKelvo, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { objetDepuisJson(o.remisesKelvo, c.value("remisesKelvo")); }
};

template <>
struct Desc<TResultatsRechercheClient_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TResultatsRechercheClient_WsCloud";
    using C = TResultatsRechercheClient_WsCloud;
    static inline const std::array<Champ<C>, 0> champs{};
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("listeResultatsRechercheClient", listeVersJson(o.listeResultatsRechercheClient, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.listeResultatsRechercheClient, c.value("listeResultatsRechercheClient"));
    }
};

// Spanish dwelling service ---------------------------------------------------

template <>
struct Desc<TDebitPression_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TDebitPression_WsCloud";
    using C = TDebitPression_WsCloud;
    // fIndexLogement starts at -1 in the header, so a dwelling index the JSON does not set stays
    // at -1 if LitChamps leaves missing fields untouched.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fRefLogement", &C::fRefLogement}, {"FRefPortal", &C::FRefPortal}, {"fDebitDim", &C::fDebitDim},
        {"fDebitConso", &C::fDebitConso}, {"fPression", &C::fPression}, {"fIndexLogement", &C::fIndexLogement},
    });
};

template <>
struct Desc<TDebitsPressions_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TDebitsPressions_WsCloud";
    using C = TDebitsPressions_WsCloud;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"fSysteme", &C::fSysteme}, {"fTypeVentilo", &C::fTypeVentilo}});
    // The system and fan type are table fields. The flows and pressures of the dwellings follow as
    // a list under listeDebitsPressions.
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("listeDebitsPressions", listeVersJson(o.listeDebitsPressions, id));
    }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeDebitsPressions, c.value("listeDebitsPressions")); }
};

template <>
struct Desc<TVentilateur_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TVentilateur_Espagne_WsCloud";
    using C = TVentilateur_Espagne_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fNom", &C::fNom}, {"fConso", &C::fConso}, {"fEfficacite", &C::fEfficacite}, {"fCode", &C::fCode},
        {"fRefLogement", &C::fRefLogement}, {"FRefPortal", &C::FRefPortal},
    });
};

template <>
struct Desc<TResultatsVentilateurs_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TResultatsVentilateurs_Espagne_WsCloud";
    using C = TResultatsVentilateurs_Espagne_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>({{"MessageErreur", &C::MessageErreur}});
    // The error message and the proposed fans travel together, and a read replaces the whole fan
    // list.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("listeVentilateurs", listeVersJson(o.listeVentilateurs, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeVentilateurs, c.value("listeVentilateurs")); }
};

template <>
struct Desc<TCode_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TCode_Espagne_WsCloud";
    using C = TCode_Espagne_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>({{"fCode", &C::fCode}, {"fQuantite", &C::fQuantite}});
};

template <>
struct Desc<TBouchesEtEA_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TBouchesEtEA_Espagne_WsCloud";
    using C = TBouchesEtEA_Espagne_WsCloud;
    static inline const auto champs = std::to_array<Champ<C>>(
        {{"fNbBouchesExtraction", &C::fNbBouchesExtraction}, {"fNbBouchesSoufflage", &C::fNbBouchesSoufflage}});
    // The two terminal counts are table fields. The article codes with their quantities come as a
    // nested list.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("listeCodes", listeVersJson(o.listeCodes, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeCodes, c.value("listeCodes")); }
};

template <>
struct Desc<TLogement_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TLogement_Espagne_WsCloud";
    using C = TLogement_Espagne_WsCloud;
    // The room totals for extraction and supply are not written: the header computes them from
    // these counts. For example, 1 kitchen, 2 bathrooms and 1 utility room give an extraction
    // total of 4.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fReference", &C::fReference},
        {"fNombre", &C::fNombre},
        {"fConsignePression", &C::fConsignePression},
        {"fNombreDeSejours", &C::fNombreDeSejours},
        {"fNombreDeChambres", &C::fNombreDeChambres},
        {"fNombreDeCuisines", &C::fNombreDeCuisines},
        {"fNombreDeBains", &C::fNombreDeBains},
        {"fTypeDeCelier", &C::fTypeDeCelier},
        {"fNombreDeCelier", &C::fNombreDeCelier},
        {"fPortal", &C::fPortal},
        {"fDebitUnitaire", &C::fDebitUnitaire},
        {"fDebitUnitaireDim", &C::fDebitUnitaireDim},
        {"fDebitUnitaireSansRed", &C::fDebitUnitaireSansRed},
        {"fReduction", &C::fReduction},
    });
    // bouchesEtEA is dereferenced when written. Its default object from the header, kept by
    // objetDepuisJson when the JSON has none, meets this need.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("bouchesEtEA", versJson(*o.bouchesEtEA, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { objetDepuisJson(o.bouchesEtEA, c.value("bouchesEtEA")); }
};

template <>
struct Desc<TLogements_Espagne_WsCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TLogements_Espagne_WsCloud";
    using C = TLogements_Espagne_WsCloud;
    static inline const std::array<Champ<C>, 0> champs{};
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("listeLogements", listeVersJson(o.listeLogements, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeLogements, c.value("listeLogements")); }
};

// The quoting tool's assistant -----------------------------------------------

template <>
struct Desc<TVentilateurAssistantGrumalet> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TVentilateurAssistantGrumalet";
    using C = TVentilateurAssistantGrumalet;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"fCode", &C::fCode}, {"fNom", &C::fNom}, {"fVisuel", &C::fVisuel}});
};

template <>
struct Desc<TVentilateursAssistantGrumalet> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TVentilateursAssistantGrumalet";
    using C = TVentilateursAssistantGrumalet;
    static inline const std::array<Champ<C>, 0> champs{};
    // Assistant fans are written as a list of instances of TVentilateurAssistantGrumalet, each
    // with code, name and visual.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("listeVentilateurs", listeVersJson(o.listeVentilateurs, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeVentilateurs, c.value("listeVentilateurs")); }
};

// Italian quote and systems ----------------------------------------------------

template <>
struct Desc<TArticleIT> {
    // TArticleIT has no explicit instantiation: it travels only inside the Articles list of
    // TDevisIT.
    static constexpr const char *unite = "U_Devis_It";
    static constexpr const char *classe = "TArticleIT";
    using C = TArticleIT;
    // Unlike TArticleIT::Assign, which leaves the error text out, the wire form carries FErreur.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FCode", &C::FCode}, {"FQuantite", &C::FQuantite}, {"FDescription", &C::FDescription},
        {"FPrixTarif", &C::FPrixTarif}, {"FErreur", &C::FErreur},
    });
};

template <>
struct Desc<TDevisIT> {
    static constexpr const char *unite = "U_Devis_It";
    static constexpr const char *classe = "TDevisIT";
    using C = TDevisIT;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"FRemise1", &C::FRemise1}, {"FRemise2", &C::FRemise2}, {"FError", &C::FError}});
    // Reading replaces the whole article list, one object per instance. It does not merge
    // quantities the way ajouteArticle does, so two articles with the same code stay two.
    static void enfants(const C &o, QJsonObject &c, int &id) { c.insert("Articles", listeVersJson(o.Articles, id)); }
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.Articles, c.value("Articles")); }
};

template <>
struct Desc<TSystemeVmcMonoIT> {
    static constexpr const char *unite = "U_Vmc_Mono_It";
    static constexpr const char *classe = "TSystemeVmcMonoIT";
    using C = TSystemeVmcMonoIT;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FNombreDeBains", &C::FNombreDeBains}, {"FCuisine", &C::FCuisine},
        {"FNombreDeChambres", &C::FNombreDeChambres}, {"FSejourSup35m2", &C::FSejourSup35m2},
        {"FMontageSoufflageCadre", &C::FMontageSoufflageCadre}, {"FMontageSoufflageBoite", &C::FMontageSoufflageBoite},
        {"FMontageSoufflageMural", &C::FMontageSoufflageMural},
    });
    // The extraction and supply counts travel as plain JSON arrays of their full lengths. Reading
    // fills at most as many slots as each array holds.
    static void enfants(const C &o, QJsonObject &c, int &)
    {
        c.insert("FDonneesExtraction", comptesVersJson(o.FDonneesExtraction));
        c.insert("FDonneesSoufflage", comptesVersJson(o.FDonneesSoufflage));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        comptesDepuisJson(o.FDonneesExtraction, c.value("FDonneesExtraction"));
        comptesDepuisJson(o.FDonneesSoufflage, c.value("FDonneesSoufflage"));
    }
};

template <>
struct Desc<TSystemeSempliceFlussoIT> {
    static constexpr const char *unite = "U_Semplice_Flusso_It";
    static constexpr const char *classe = "TSystemeSempliceFlussoIT";
    using C = TSystemeSempliceFlussoIT;
    // FDonneesConduit is a table field. Only the extraction and supply counts need enfants.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FSurface", &C::FSurface},
        {"FPremium", &C::FPremium},
        {"FNombreDeBainsFenetres", &C::FNombreDeBainsFenetres},
        {"FCuisineOuBainsSansFenetres", &C::FCuisineOuBainsSansFenetres},
        {"FNombreDeChambres", &C::FNombreDeChambres},
        {"FSejourSup35m2", &C::FSejourSup35m2},
        {"FMontageSoufflageCadre", &C::FMontageSoufflageCadre},
        {"FMontageSoufflageBoite", &C::FMontageSoufflageBoite},
        {"FMontageSoufflageMural", &C::FMontageSoufflageMural},
        {"FTypeDistrib", &C::FTypeDistrib},
        {"FTypeConduit", &C::FTypeConduit},
        {"FTypeExpulsion", &C::FTypeExpulsion},
        {"FDonneesConduit", &C::FDonneesConduit},
    });
    static void enfants(const C &o, QJsonObject &c, int &)
    {
        c.insert("FDonneesExtraction", comptesVersJson(o.FDonneesExtraction));
        c.insert("FDonneesSoufflage", comptesVersJson(o.FDonneesSoufflage));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        comptesDepuisJson(o.FDonneesExtraction, c.value("FDonneesExtraction"));
        comptesDepuisJson(o.FDonneesSoufflage, c.value("FDonneesSoufflage"));
    }
};

template <>
struct Desc<TSystemeDoppioFlussoIT> {
    // The double-flow system has its own unit name. Its two count arrays are handled as in the
    // other Italian systems.
    static constexpr const char *unite = "U_Doppio_Flusso";
    static constexpr const char *classe = "TSystemeDoppioFlussoIT";
    using C = TSystemeDoppioFlussoIT;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FSurface", &C::FSurface},
        {"FInstallation", &C::FInstallation},
        {"FPremium", &C::FPremium},
        {"FNombreDeBainsFenetres", &C::FNombreDeBainsFenetres},
        {"FCuisine", &C::FCuisine},
        {"FNombreDeBainsSansFenetres", &C::FNombreDeBainsSansFenetres},
        {"FNombreDeChambres", &C::FNombreDeChambres},
        {"FNombreDeChambresParentales", &C::FNombreDeChambresParentales},
        {"FSejourSup35m2", &C::FSejourSup35m2},
        {"FTypeDistrib", &C::FTypeDistrib},
        {"FTypeConduit", &C::FTypeConduit},
        {"FTypeExpulsion", &C::FTypeExpulsion},
        {"FTypeAirNeuf", &C::FTypeAirNeuf},
        {"FTypeBoucheExtraction", &C::FTypeBoucheExtraction},
        {"FTypeBoucheSoufflage", &C::FTypeBoucheSoufflage},
        {"FTypeEchangeur", &C::FTypeEchangeur},
        {"FDonneesConduit", &C::FDonneesConduit},
    });
    static void enfants(const C &o, QJsonObject &c, int &)
    {
        c.insert("FDonneesExtraction", comptesVersJson(o.FDonneesExtraction));
        c.insert("FDonneesSoufflage", comptesVersJson(o.FDonneesSoufflage));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        comptesDepuisJson(o.FDonneesExtraction, c.value("FDonneesExtraction"));
        comptesDepuisJson(o.FDonneesSoufflage, c.value("FDonneesSoufflage"));
    }
};

template <>
struct Desc<TSystemeZifaIT> {
    static constexpr const char *unite = "u_zifa";
    static constexpr const char *classe = "TSystemeZifaIT";
    using C = TSystemeZifaIT;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"FNombreDeChambres", &C::FNombreDeChambres}, {"FSejour", &C::FSejour}});
    // The Zifa system carries only supply counts. No extraction array is written or read.
    static void enfants(const C &o, QJsonObject &c, int &) { c.insert("FDonneesSoufflage", comptesVersJson(o.FDonneesSoufflage)); }
    static void litEnfants(C &o, const QJsonObject &c) { comptesDepuisJson(o.FDonneesSoufflage, c.value("FDonneesSoufflage")); }
};

// Quick-quote article lists -----------------------------------------------------

// The families of an article, by ordinal.
template <class A>
struct FamillesArticle {
    // Both ordinals are written. On read each is checked against kNombreFamillesFendrakolSh,
    // including the sub-family, so an out-of-range ordinal leaves that member as it was.
    static void enfants(const A &o, QJsonObject &c, int &)
    {
        c.insert("FFamille", int(o.FFamille));
        c.insert("FSousFamille", int(o.FSousFamille));
    }
    static void litEnfants(A &o, const QJsonObject &c)
    {
        enumDepuisJson(o.FFamille, c.value("FFamille"), kNombreFamillesFendrakolSh);
        enumDepuisJson(o.FSousFamille, c.value("FSousFamille"), kNombreFamillesFendrakolSh);
    }
    // Objects are built with (0, 0) rather than by default construction, and the read then
    // overwrites their fields.
    static std::unique_ptr<A> cree() { return std::make_unique<A>(0, 0); }
};

// Inherits enfants, litEnfants and cree from FamillesArticle. Desc<T>:: lookups in the generic
// code find these inherited statics, so the specialization adds only the unit, the name and the
// table.
template <>
struct Desc<TArticleFendrakolSh> : FamillesArticle<TArticleFendrakolSh> {
    static constexpr const char *unite = "u_devisFendrakolSh";
    static constexpr const char *classe = "TArticleFendrakolSh";
    using C = TArticleFendrakolSh;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FCodeArticle", &C::FCodeArticle}, {"FPrixUnite", &C::FPrixUnite}, {"FLibelle", &C::FLibelle},
        {"FQuantite", &C::FQuantite}, {"FPays", &C::FPays}, {"FLangue", &C::FLangue},
        {"FPresentFabDis", &C::FPresentFabDis},
    });
};

template <>
struct Desc<TArticleFendrakolShBe> : FamillesArticle<TArticleFendrakolShBe> {
    static constexpr const char *unite = "u_devisFendrakolShBe";
    static constexpr const char *classe = "TArticleFendrakolShBe";
    using C = TArticleFendrakolShBe;
    // The table has no FPresentFabDis, so this member is neither written nor read for this class.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"FCodeArticle", &C::FCodeArticle}, {"FPrixUnite", &C::FPrixUnite}, {"FLibelle", &C::FLibelle},
        {"FQuantite", &C::FQuantite}, {"FPays", &C::FPays}, {"FLangue", &C::FLangue},
    });
};

template <class L>
struct ListeArticles {
    // The base supplies the table as well, so each list description below adds only the unit and
    // the class name.
    static inline const auto champs = std::to_array<Champ<L>>({{"FPays", &L::FPays}, {"FLangue", &L::FLangue}});
    static void enfants(const L &o, QJsonObject &c, int &id) { c.insert("Articles", listeVersJson(o.Articles, id)); }
    static void litEnfants(L &o, const QJsonObject &c) { listeDepuisJson(o.Articles, c.value("Articles")); }
    // List objects are built with (0, 0). The read then sets FPays and FLangue and replaces the
    // article list.
    static std::unique_ptr<L> cree() { return std::make_unique<L>(0, 0); }
};

template <>
struct Desc<TListeArticlesFendrakolSh> : ListeArticles<TListeArticlesFendrakolSh> {
    static constexpr const char *unite = "u_devisFendrakolSh";
    static constexpr const char *classe = "TListeArticlesFendrakolSh";
};

template <>
struct Desc<TListeArticlesFendrakolShBe> : ListeArticles<TListeArticlesFendrakolShBe> {
    static constexpr const char *unite = "u_devisFendrakolShBe";
    static constexpr const char *classe = "TListeArticlesFendrakolShBe";
};

// House ventilation -----------------------------------------------------------

// The fields both variants hold, as a table of either class.
template <class C>
constexpr auto champsVentilation()
{
    // One list of key names for both variants. Instantiating it for a class gives member pointers
    // of that class, so the keys stay identical while the members differ. The list holds 35
    // entries.
    return std::to_array<Champ<C>>({
        {"FTypeVentil", &C::FTypeVentil},
        {"FTechnique", &C::FTechnique},
        {"FPosition", &C::FPosition},
        {"FFavoriserAcoustique", &C::FFavoriserAcoustique},
        {"FSurface", &C::FSurface},
        {"FTypeConduit", &C::FTypeConduit},
        {"FRepartiteurExtraction", &C::FRepartiteurExtraction},
        {"FNombreDeNiveaux", &C::FNombreDeNiveaux},
        {"FNombreDeChambres", &C::FNombreDeChambres},
        {"FNombreDeSdbWc", &C::FNombreDeSdbWc},
        {"FNombreDeWCSepares", &C::FNombreDeWCSepares},
        {"FNombreDeSdb", &C::FNombreDeSdb},
        {"FNombreDeCelliers", &C::FNombreDeCelliers},
        {"FLongueurBoucheMoteur_m", &C::FLongueurBoucheMoteur_m},
        {"FLongueurBoucheRepartiteurExtraction_m", &C::FLongueurBoucheRepartiteurExtraction_m},
        {"FLongueurBoucheRepartiteurSoufflage_m", &C::FLongueurBoucheRepartiteurSoufflage_m},
        {"FLongueurRepartiteurEchangeur_m", &C::FLongueurRepartiteurEchangeur_m},
        {"FLongueurEchangeurMoteur_m", &C::FLongueurEchangeurMoteur_m},
        {"FLongueurMoteurExterieur_m", &C::FLongueurMoteurExterieur_m},
        {"FTypeAmenee", &C::FTypeAmenee},
        {"FTypeRejet", &C::FTypeRejet},
        {"FTypeDEntreesDAir", &C::FTypeDEntreesDAir},
        {"FBypass", &C::FBypass},
        {"FEncombrement", &C::FEncombrement},
        {"FNombreDeCuisines", &C::FNombreDeCuisines},
        {"FSallonPresent", &C::FSallonPresent},
        {"FDetectionCO2", &C::FDetectionCO2},
        {"FPays", &C::FPays},
        {"FGrandeMaison", &C::FGrandeMaison},
        {"FBasseConsommation", &C::FBasseConsommation},
        {"FConnecte", &C::FConnecte},
        {"FPolluants", &C::FPolluants},
        {"FMiseEnOeuvreEA", &C::FMiseEnOeuvreEA},
        {"FTypeEchangeur", &C::FTypeEchangeur},
        {"fTypeBouche", &C::fTypeBouche},
    });
}

template <>
struct Desc<TVentilationFendrakolSh> {
    static constexpr const char *unite = "u_ventilationFendrakolSh";
    static constexpr const char *classe = "TVentilationFendrakolSh";
    // This description has no children, so the whole instance is these 35 table fields.
    static inline const auto champs = champsVentilation<TVentilationFendrakolSh>();
};

template <>
struct Desc<TVentilationFendrakolShBe> {
    static constexpr const char *unite = "u_ventilationFendrakolShBe";
    static constexpr const char *classe = "TVentilationFendrakolShBe";
    using C = TVentilationFendrakolShBe;
    // Appends the Belgian-only fields after the shared ones. With 35 shared entries t holds 37,
    // with FIhm at index 35 and fSysteme at 36. t{} needs Champ<C> to be default-constructible
    // before each slot is overwritten.
    static inline const auto champs = [] {
        const auto communs = champsVentilation<C>();
        std::array<Champ<C>, communs.size() + 2> t{};
        std::copy(communs.begin(), communs.end(), t.begin());
        t[communs.size()] = {"FIhm", &C::FIhm};
        t[communs.size() + 1] = {"fSysteme", &C::fSysteme};
        return t;
    }();
};

template <>
struct Desc<TCvcFendrakolSh> {
    static constexpr const char *unite = "u_cvcFendrakolSh";
    static constexpr const char *classe = "TCvcFendrakolSh";
    using C = TCvcFendrakolSh;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fNbPrisesSurCloison", &C::fNbPrisesSurCloison},
        {"fTypePriseCloison", &C::fTypePriseCloison},
        {"fNbPrisesClassiques", &C::fNbPrisesClassiques},
        {"fTypePriseClassique", &C::fTypePriseClassique},
        {"fNbPrisesAvecFlexible", &C::fNbPrisesAvecFlexible},
        {"fTypePriseFlexible", &C::fTypePriseFlexible},
        {"fNbRamasseMiettes", &C::fNbRamasseMiettes},
        {"fTypeRamasseMiettes", &C::fTypeRamasseMiettes},
        {"fNbPriseDeService", &C::fNbPriseDeService},
        {"fNbPriseDeSol", &C::fNbPriseDeSol},
        {"fDdistanceMaxi", &C::fDdistanceMaxi},
        {"fNbCoudesMaxi", &C::fNbCoudesMaxi},
        {"fTypeConnexion", &C::fTypeConnexion},
        {"fTypeConduit", &C::fTypeConduit},
        {"fOptionSac", &C::fOptionSac},
        {"fTypeRefoulement", &C::fTypeRefoulement},
        {"fSystemeChoisi", &C::fSystemeChoisi},
        {"fImgCentrale", &C::fImgCentrale},
        {"fImgConduit", &C::fImgConduit},
        {"fImgPrise", &C::fImgPrise},
    });
};

// Air conditioning -------------------------------------------------------------

template <>
struct Desc<TModeleNorvalen> {
    static constexpr const char *unite = "u_climFendrakolSh";
    static constexpr const char *classe = "TModeleNorvalen";
    using C = TModeleNorvalen;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fTypeUi", &C::fTypeUi}, {"fModele", &C::fModele}, {"fLbModele", &C::fLbModele}, {"fImgModele", &C::fImgModele},
        {"fDesc1", &C::fDesc1}, {"fDesc2", &C::fDesc2}, {"fDesc3", &C::fDesc3},
    });
};

template <>
struct Desc<TModeleNorvalenUiUe> {
    static constexpr const char *unite = "u_climFendrakolSh";
    static constexpr const char *classe = "TModeleNorvalenUiUe";
    using C = TModeleNorvalenUiUe;
    // A pairing of indoor and outdoor unit codes and pages, flat fields only, read and written
    // through the table.
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fModele", &C::fModele},
        {"fTaille_KW", &C::fTaille_KW},
        {"fCodeKelvoUI", &C::fCodeKelvoUI},
        {"fCodeNorvalenUI", &C::fCodeNorvalenUI},
        {"fCodeKelvoUE", &C::fCodeKelvoUE},
        {"fCodeNorvalenUE", &C::fCodeNorvalenUE},
        {"fPageCatalogue", &C::fPageCatalogue},
        {"fPageTechnique", &C::fPageTechnique},
        {"fPagePub", &C::fPagePub},
        {"fPageCatalogueUE", &C::fPageCatalogueUE},
        {"fPageTechniqueUE", &C::fPageTechniqueUE},
        {"fCodeMiseEnService", &C::fCodeMiseEnService},
        {"fQuantite", &C::fQuantite},
        {"fPuissanceFroid", &C::fPuissanceFroid},
        {"fPuissanceChaud", &C::fPuissanceChaud},
    });
};

// One mode of an outdoor unit under its wire names ("Froid" or "Chaud").
void modeVersJson(const TModeNorvalenUe &m, const QString &mode, QJsonObject &c)
{
    // The keys put the mode between a prefix and an index. With mode "Froid", P[0] becomes
    // "fPFroid1" and P[1] "fPFroid2", and the other keys follow the same pattern, such as
    // "fNOMFroid_powerInput". The infix lets both modes share one flat object without colliding.
    for (std::size_t i = 0; i < m.P.size(); ++i)
        c.insert(QStringLiteral("fP%1%2").arg(mode).arg(i + 1), m.P[i]);
    c.insert("fNOM" + mode, m.NOM);
    c.insert("fMIN" + mode, m.MIN);
    c.insert("fMAX" + mode, m.MAX);
    c.insert("fNOM" + mode + "_powerInput", m.NOM_powerInput);
    c.insert("fMIN" + mode + "_powerInput", m.MIN_powerInput);
    c.insert("fMAX" + mode + "_powerInput", m.MAX_powerInput);
    c.insert("fInt" + mode + "_A", m.Int_A);
    c.insert("fEER" + mode + "_WW", m.EER_WW);
    c.insert("fPdc" + mode + "_W", m.Pdc_W);
    c.insert("fSEER" + mode, m.SEER);
    c.insert("fClasse" + mode, m.Classe);
    c.insert("fQce" + mode, m.Qce);
}

void modeDepuisJson(TModeNorvalenUe &m, const QString &mode, const QJsonObject &c)
{
    // Each helper reads one key with the member's current value as Entier's or Nombre's default,
    // so a missing key leaves the member as it was.
    const auto entier = [&](const QString &nom, int &v) { v = ChampsJsonWs::Entier(c.value(nom), v); };
    const auto nombre = [&](const QString &nom, double &v) { v = ChampsJsonWs::Nombre(c.value(nom), v); };
    // The P entries are read as integers, like NOM, MIN, MAX, the power inputs, Pdc_W and Qce,
    // while Int_A, EER_WW and SEER are read as numbers.
    for (std::size_t i = 0; i < m.P.size(); ++i)
        entier(QStringLiteral("fP%1%2").arg(mode).arg(i + 1), m.P[i]);
    entier("fNOM" + mode, m.NOM);
    entier("fMIN" + mode, m.MIN);
    entier("fMAX" + mode, m.MAX);
    entier("fNOM" + mode + "_powerInput", m.NOM_powerInput);
    entier("fMIN" + mode + "_powerInput", m.MIN_powerInput);
    entier("fMAX" + mode + "_powerInput", m.MAX_powerInput);
    nombre("fInt" + mode + "_A", m.Int_A);
    nombre("fEER" + mode + "_WW", m.EER_WW);
    entier("fPdc" + mode + "_W", m.Pdc_W);
    nombre("fSEER" + mode, m.SEER);
    // Classe changes only for a string value; any other value, or a missing key, keeps it.
    if (const QJsonValue v = c.value("fClasse" + mode); v.isString())
        m.Classe = v.toString();
    entier("fQce" + mode, m.Qce);
}

template <>
struct Desc<TModeleNorvalenUe> {
    static constexpr const char *unite = "u_climFendrakolSh";
    static constexpr const char *classe = "TModeleNorvalenUe";
    using C = TModeleNorvalenUe;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fCodeNorvalen", &C::fCodeNorvalen}, {"fCodeKelvo", &C::fCodeKelvo}, {"fNbRacc", &C::fNbRacc},
        {"fPWMax", &C::fPWMax}, {"fPagePub", &C::fPagePub}, {"fPageCatalogueUE", &C::fPageCatalogueUE},
        {"fPageTechniqueUE", &C::fPageTechniqueUE}, {"fCodeMiseEnService", &C::fCodeMiseEnService},
    });
    static void enfants(const C &o, QJsonObject &c, int &)
    {
        // The positions become flat keys fPos1, fPos2 and so on, up to the array's size, after the
        // table fields. They are read back as numbers with the current value as default.
        for (std::size_t i = 0; i < o.fPos.size(); ++i)
            c.insert(QStringLiteral("fPos%1").arg(i + 1), o.fPos[i]);
        // Cooling and heating are written into the same object as the table fields, told apart
        // only by their infix.
        modeVersJson(o.froid, QStringLiteral("Froid"), c);
        modeVersJson(o.chaud, QStringLiteral("Chaud"), c);
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        for (std::size_t i = 0; i < o.fPos.size(); ++i)
            o.fPos[i] = ChampsJsonWs::Nombre(c.value(QStringLiteral("fPos%1").arg(i + 1)), o.fPos[i]);
        modeDepuisJson(o.froid, QStringLiteral("Froid"), c);
        modeDepuisJson(o.chaud, QStringLiteral("Chaud"), c);
    }
};

template <>
struct Desc<TClimPieceFendrakolSh> {
    static constexpr const char *unite = "u_climFendrakolSh";
    static constexpr const char *classe = "TClimPieceFendrakolSh";
    using C = TClimPieceFendrakolSh;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fTitre", &C::fTitre},
        {"fTypePiece", &C::fTypePiece},
        {"fNbPersonnes", &C::fNbPersonnes},
        {"fLongueur_m", &C::fLongueur_m},
        {"fLargeur_m", &C::fLargeur_m},
        {"fHsp_m", &C::fHsp_m},
        {"fTypeUnite", &C::fTypeUnite},
        {"fModeleUnite", &C::fModeleUnite},
        {"fNbFenetres_Zone1", &C::fNbFenetres_Zone1},
        {"fExpositionFenetres_Zone1", &C::fExpositionFenetres_Zone1},
        {"fNbFenetres_Zone2", &C::fNbFenetres_Zone2},
        {"fExpositionFenetres_Zone2", &C::fExpositionFenetres_Zone2},
        {"fNbPorteFenetres_Zone1", &C::fNbPorteFenetres_Zone1},
        {"fExpositionPorteFenetres_Zone1", &C::fExpositionPorteFenetres_Zone1},
        {"fNbPorteFenetres_Zone2", &C::fNbPorteFenetres_Zone2},
        {"fExpositionPorteFenetres_Zone2", &C::fExpositionPorteFenetres_Zone2},
        {"fDeperditionsHiver", &C::fDeperditionsHiver},
        {"fDeperditionsEte", &C::fDeperditionsEte},
        {"fPuissanceHiver", &C::fPuissanceHiver},
        {"fPuissanceEte", &C::fPuissanceEte},
        {"fIndexGroupe", &C::fIndexGroupe},
    });
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        // An empty shared model is written as null. The list of indoor and outdoor pairs sits
        // between the two shared members, and each is read back independently.
        c.insert("fModeleNorvalen", partageVersJson(o.fModeleNorvalen, id));
        c.insert("fModelesNorvalenUiUe", listeVersJson(o.fModelesNorvalenUiUe, id));
        c.insert("fModeleUeMono", partageVersJson(o.fModeleUeMono, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        partageDepuisJson(o.fModeleNorvalen, c.value("fModeleNorvalen"));
        listeDepuisJson(o.fModelesNorvalenUiUe, c.value("fModelesNorvalenUiUe"));
        partageDepuisJson(o.fModeleUeMono, c.value("fModeleUeMono"));
    }
};

template <>
struct Desc<TClimFendrakolSh> {
    static constexpr const char *unite = "u_climFendrakolSh";
    static constexpr const char *classe = "TClimFendrakolSh";
    using C = TClimFendrakolSh;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fNomDuProjet", &C::fNomDuProjet},
        {"fNomDuClient", &C::fNomDuClient},
        {"fTypeIsolation", &C::fTypeIsolation},
        {"fModele", &C::fModele},
        {"fDimensionnement", &C::fDimensionnement},
        {"fDepartement", &C::fDepartement},
        {"fTempExtMiniHiver", &C::fTempExtMiniHiver},
        {"fTempExtMaxiEte", &C::fTempExtMaxiEte},
        {"fTempIntMiniHiver", &C::fTempIntMiniHiver},
        {"fTempIntMaxiEte", &C::fTempIntMaxiEte},
        {"fCodeErreur", &C::fCodeErreur},
    });
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        // The rooms form a list, each with its own shared models. The two outdoor models are
        // shared members, so either may be null on the wire.
        c.insert("fPieces", listeVersJson(o.fPieces, id));
        c.insert("fModeleUe", partageVersJson(o.fModeleUe, id));
        c.insert("fModeleUeSousDimensionne", partageVersJson(o.fModeleUeSousDimensionne, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.fPieces, c.value("fPieces"));
        partageDepuisJson(o.fModeleUe, c.value("fModeleUe"));
        partageDepuisJson(o.fModeleUeSousDimensionne, c.value("fModeleUeSousDimensionne"));
    }
};

// Spanish fan-line projects --------------------------------------------------------

template <>
struct Desc<TProjetZelborEs> {
    // The Spanish project classes use their own unit name rather than kGlobalWs.
    static constexpr const char *unite = "u_globalZelborEs";
    static constexpr const char *classe = "TProjetZelborEs";
    using C = TProjetZelborEs;
    static inline const auto champs = std::to_array<Champ<C>>({
        {"fIdProjet", &C::fIdProjet},
        {"fReference", &C::fReference},
        {"fIndiceProjet", &C::fIndiceProjet},
        {"fNomProjet", &C::fNomProjet},
        {"fCodePostal", &C::fCodePostal},
        {"fVille", &C::fVille},
        {"fProvince", &C::fProvince},
        {"fAdresse_01", &C::fAdresse_01},
        {"fAdresse_02", &C::fAdresse_02},
        {"fAltitude", &C::fAltitude},
        {"fZoneClimatic", &C::fZoneClimatic},
        {"fNombreDEtage", &C::fNombreDEtage},
        {"fPresence", &C::fPresence},
        {"fSysteme", &C::fSysteme},
        {"fTauxDeFuite", &C::fTauxDeFuite},
        {"fTypeDeBouche", &C::fTypeDeBouche},
        {"fTypeDeVentilateur", &C::fTypeDeVentilateur},
        {"fTypeDeConduit", &C::fTypeDeConduit},
        {"fTypeDeConduitVertical", &C::fTypeDeConduitVertical},
        {"fAcoustique", &C::fAcoustique},
        {"fRejet", &C::fRejet},
        {"fAmmenee", &C::fAmmenee},
        {"fTypeEntreeDAir", &C::fTypeEntreeDAir},
        {"fTotalDeLogements", &C::fTotalDeLogements},
        {"fTotalDesDebits_l_s", &C::fTotalDesDebits_l_s},
        {"fTotalDesDebits_m3_h", &C::fTotalDesDebits_m3_h},
        {"fTotalDeConso", &C::fTotalDeConso},
        {"fDateDeCreation", &C::fDateDeCreation},
        {"fDateDeModification", &C::fDateDeModification},
        {"fNomExp", &C::fNomExp},
        {"fEmailExp", &C::fEmailExp},
        {"fNomDest", &C::fNomDest},
        {"fEmailDest", &C::fEmailDest},
        {"fCodePostalDest", &C::fCodePostalDest},
        {"fVilleDest", &C::fVilleDest},
        {"fProvinceDest", &C::fProvinceDest},
        {"fAdresse_01Dest", &C::fAdresse_01Dest},
        {"fAdresse_02Dest", &C::fAdresse_02Dest},
        {"fTelephoneExp", &C::fTelephoneExp},
        {"fTelephoneDest", &C::fTelephoneDest},
        {"fSocieteDest", &C::fSocieteDest},
        {"fPaysDest", &C::fPaysDest},
    });
};

template <>
struct Desc<TProjetsZelborEs> {
    static constexpr const char *unite = "u_globalZelborEs";
    static constexpr const char *classe = "TProjetsZelborEs";
    using C = TProjetsZelborEs;
    static inline const std::array<Champ<C>, 0> champs{};
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("listeProjetsZelborEs", listeVersJson(o.listeProjetsZelborEs, id));
    }
    // Reading clears the project list first, so a missing key yields no projects.
    static void litEnfants(C &o, const QJsonObject &c) { listeDepuisJson(o.listeProjetsZelborEs, c.value("listeProjetsZelborEs")); }
};

// The fields of a base class's table as fields of the derived class D,
// followed by D's own.
template <class M, class B>
M typeMembre(M B::*);

// Each base entry's member pointer, held in the variant c.membre, is cast from T B::* to T D::*.
// The cast is allowed because B is a base of D, which the static_assert checks. Champ<D> must
// accept T D::* for every member type the base table uses. typeMembre is only declared, since
// decltype never calls it.
template <class D, class B>
std::vector<Champ<D>> champsEtendus(std::span<const Champ<B>> base, std::initializer_list<Champ<D>> propres)
{
    static_assert(std::is_base_of_v<B, D>);
    std::vector<Champ<D>> table;
    // Example: a base table of n entries and two own fields give n + 2 entries, with the base ones
    // first in their own order.
    table.reserve(base.size() + propres.size());
    for (const Champ<B> &c : base)
        std::visit(
            [&](auto m) {
                using T = decltype(typeMembre(m));
                table.push_back({c.nom, static_cast<T D::*>(m)});
            },
            c.membre);
    // The own fields go last, after every base field, in the order given.
    table.insert(table.end(), propres);
    return table;
}

// Quote of a Spanish project ---------------------------------------------------------

template <>
struct Desc<TOptionWsKelvoCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TOptionWsKelvoCloud";
    // The span owns nothing: it views the table ChampsOptionWsKelvoCloud returns, so that table
    // has to stay alive for as long as this description is used.
    static inline const std::span<const Champ<TOptionWsKelvoCloud>> champs = ChampsOptionWsKelvoCloud();
};

template <>
struct Desc<TGroupeWsKelvoCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TGroupeWsKelvoCloud";
    static inline const std::span<const Champ<TGroupeWsKelvoCloud>> champs = ChampsGroupeWsKelvoCloud();
};

template <>
struct Desc<TFamilleRemiseWsKelvoCloud> {
    static constexpr const char *unite = kGlobalWs;
    static constexpr const char *classe = "TFamilleRemiseWsKelvoCloud";
    static inline const std::span<const Champ<TFamilleRemiseWsKelvoCloud>> champs =
        ChampsFamilleRemiseWsKelvoCloud();
};

template <>
struct Desc<TArticleWsKelvoCloudFendrakolEs> {
    static constexpr const char *unite = "u_globalZelborEs";
    static constexpr const char *classe = "TArticleWsKelvoCloudFendrakolEs";
    using C = TArticleWsKelvoCloudFendrakolEs;
    // The base article fields keep their key names, and FIndexLogement and FPortal follow them.
    static inline const std::vector<Champ<C>> champs = champsEtendus<C, TArticleWsKelvoCloud>(
        ChampsArticleWsKelvoCloud(), {{"FIndexLogement", &C::FIndexLogement}, {"FPortal", &C::FPortal}});
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        c.insert("ListeOptionsWsKelvoCloud", listeVersJson(o.ListeOptionsWsKelvoCloud, id));
        c.insert("FFamille", int(o.FFamille));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.ListeOptionsWsKelvoCloud, c.value("ListeOptionsWsKelvoCloud"));
        // The bound is familleMax + 1, so ordinals 0 to familleMax are stored and any other value
        // keeps the current family.
        enumDepuisJson(o.FFamille, c.value("FFamille"), int(TFamilles::familleMax) + 1);
    }
};

template <>
struct Desc<TDevisZelborEs> {
    static constexpr const char *unite = "u_globalZelborEs";
    static constexpr const char *classe = "TDevisZelborEs";
    using C = TDevisZelborEs;
    static inline const auto champs =
        std::to_array<Champ<C>>({{"fDateTarif", &C::fDateTarif}, {"MessageErreur", &C::MessageErreur}});
    static void enfants(const C &o, QJsonObject &c, int &id)
    {
        // The articles, groups and discount families are written as three sibling lists. Each is
        // cleared on read, so a missing key empties only that list.
        c.insert("ListeArticlesWsKelvoCloud", listeVersJson(o.ListeArticlesWsKelvoCloud, id));
        c.insert("ListeGroupesWsKelvoCloud", listeVersJson(o.ListeGroupesWsKelvoCloud, id));
        c.insert("ListeFamillesRemiseWsKelvoCloud", listeVersJson(o.ListeFamillesRemiseWsKelvoCloud, id));
    }
    static void litEnfants(C &o, const QJsonObject &c)
    {
        listeDepuisJson(o.ListeArticlesWsKelvoCloud, c.value("ListeArticlesWsKelvoCloud"));
        listeDepuisJson(o.ListeGroupesWsKelvoCloud, c.value("ListeGroupesWsKelvoCloud"));
        listeDepuisJson(o.ListeFamillesRemiseWsKelvoCloud, c.value("ListeFamillesRemiseWsKelvoCloud"));
    }
};

} // namespace

// A wrapper over the anonymous-namespace template. It is defined in this file, so this file
// provides it only for the types named by the explicit instantiations at its end.
template <class T>
QJsonObject VersJsonWs(const T &objet, int &prochainId)
{
    return versJson(objet, prochainId);
}

// Gives nullptr when json is not an instance; otherwise it gives a newly built object.
template <class T>
std::unique_ptr<T> DepuisJsonWs(const QJsonValue &json)
{
    return depuisJson<T>(json);
}

// The classes that travel as parameters and results of the server's methods.
#define TMX_JSON_WS(T)                                              \
    template QJsonObject VersJsonWs<T>(const T &, int &);           \
    template std::unique_ptr<T> DepuisJsonWs<T>(const QJsonValue &);
// Instantiates both functions for the top-level classes. Classes described above but not listed
// here, such as TArticleIT, TCode_Espagne_WsCloud or TModeleNorvalenUe, are converted only as
// parts of a listed class.
TMX_JSON_WS(TArticleWsZelbor)
TMX_JSON_WS(TDevisWsZelbor)
TMX_JSON_WS(TProjetWsFendrakolMh)
TMX_JSON_WS(TProjetsWsZelbor)
TMX_JSON_WS(TProjetSimpleGrumalet)
TMX_JSON_WS(TProjetsSimplesGrumalet)
TMX_JSON_WS(TConditionWsKelvoCloud)
TMX_JSON_WS(TDonneesConditionsClientWsKelvoCloud)
TMX_JSON_WS(TRemisesKelvo_WsCloud)
TMX_JSON_WS(TResultatRechercheClient_WsCloud)
TMX_JSON_WS(TResultatsRechercheClient_WsCloud)
TMX_JSON_WS(TDebitPression_WsCloud)
TMX_JSON_WS(TDebitsPressions_WsCloud)
TMX_JSON_WS(TVentilateur_Espagne_WsCloud)
TMX_JSON_WS(TResultatsVentilateurs_Espagne_WsCloud)
TMX_JSON_WS(TLogement_Espagne_WsCloud)
TMX_JSON_WS(TLogements_Espagne_WsCloud)
TMX_JSON_WS(TVentilateursAssistantGrumalet)
TMX_JSON_WS(TDevisIT)
TMX_JSON_WS(TSystemeVmcMonoIT)
TMX_JSON_WS(TSystemeSempliceFlussoIT)
TMX_JSON_WS(TSystemeDoppioFlussoIT)
TMX_JSON_WS(TSystemeZifaIT)
TMX_JSON_WS(TListeArticlesFendrakolSh)
TMX_JSON_WS(TListeArticlesFendrakolShBe)
TMX_JSON_WS(TVentilationFendrakolSh)
TMX_JSON_WS(TVentilationFendrakolShBe)
TMX_JSON_WS(TCvcFendrakolSh)
TMX_JSON_WS(TClimFendrakolSh)
TMX_JSON_WS(TProjetZelborEs)
TMX_JSON_WS(TProjetsZelborEs)
TMX_JSON_WS(TArticleWsKelvoCloudFendrakolEs)
TMX_JSON_WS(TDevisZelborEs)
#undef TMX_JSON_WS
