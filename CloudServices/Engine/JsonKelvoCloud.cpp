/*
 * Writes the quote project, its edition settings, the customer record and the software record as
 * ordered JSON instances tagged with a unit and a class name, and reads each of them back into
 * newly built objects. Each class has one table pairing JSON member names with member pointers.
 * The same table drives EcritChampsOrdonnes on the way out and LitChamps on the way in, so
 * renaming an entry changes both directions. Nested lists (articles with their options, groups,
 * discount families) are not in the tables: Liste writes them after the table members and LitListe
 * reads them back. One id counter, passed by reference, runs through every instance written in a
 * single call.
 */
#include "CloudServices/Engine/JsonKelvoCloud.h"

#include <QJsonArray>

using ChampsJsonWs::Champ;
using ChampsJsonWs::EcritChampsOrdonnes;
using ChampsJsonWs::InstanceOrdonnee;
using ChampsJsonWs::LitChamps;

namespace {

// Each written instance carries one of these unit names: the project-side classes use the first,
// TClient and TLogiciel the second.
const char *const kUniteProjet = "u_globalWs";
const char *const kUniteClient = "u_clientLogiciel";

using P = TProjetWsKelvoCloud;
// Holds only the plain members of a project. Its three lists are inserted and read by name in
// VersJsonWs and ProjetWsKelvoCloudDepuisJson.
const auto kProjet = std::to_array<Champ<P>>({
    {"FIndexProjet", &P::FIndexProjet},         {"FIndexLogiciel", &P::FIndexLogiciel},
    {"FReference", &P::FReference},             {"FReferenceProjet", &P::FReferenceProjet},
    {"FNom", &P::FNom},                         {"FDateCreation", &P::FDateCreation},
    {"FDateModification", &P::FDateModification}, {"FVersion", &P::FVersion},
    {"FSocieteExp", &P::FSocieteExp},           {"FEmailExp", &P::FEmailExp},
    {"FTelephoneExp", &P::FTelephoneExp},       {"FNomExp", &P::FNomExp},
    {"FSocieteDest", &P::FSocieteDest},         {"FNomDest", &P::FNomDest},
    {"FEmailDest", &P::FEmailDest},             {"FVilleDest", &P::FVilleDest},
    {"FAdresseDest", &P::FAdresseDest},         {"FCodePostalDest", &P::FCodePostalDest},
    {"FTelephoneDest", &P::FTelephoneDest},     {"FPaysDest", &P::FPaysDest},
    {"FMarche", &P::FMarche},                   {"FPays", &P::FPays},
    {"FLangue", &P::FLangue},                   {"FDevise", &P::FDevise},
    {"FTotal", &P::FTotal},                     {"FCommentaires", &P::FCommentaires},
    {"MsgErreurHtml", &P::MsgErreurHtml},
});

using A = TArticleWsKelvoCloud;
// Constant tables: other units build theirs from them during start-up.
constexpr auto kArticle = std::to_array<Champ<A>>({
    {"FCode", &A::FCode},                 {"FPrixUnitaire", &A::FPrixUnitaire},
    {"FDesignation", &A::FDesignation},   {"FDesignation240", &A::FDesignation240},
    {"FQuantite", &A::FQuantite},         {"FIndexGroupe", &A::FIndexGroupe},
    {"FRemiseArticle", &A::FRemiseArticle}, {"FFamilleRemise", &A::FFamilleRemise},
    {"FLabelleRemise", &A::FLabelleRemise}, {"FVisuel", &A::FVisuel},
    {"FCommentaire", &A::FCommentaire},   {"FRepereClient", &A::FRepereClient},
});

using O = TOptionWsKelvoCloud;
// Applied to each element of an article's ListeOptionsWsKelvoCloud, both when writing and when
// reading.
constexpr auto kOption = std::to_array<Champ<O>>({
    {"FNomCarac", &O::FNomCarac}, {"FDesCarac", &O::FDesCarac}, {"FValCarac", &O::FValCarac},
    {"FDesValCarac", &O::FDesValCarac}, {"FPrix", &O::FPrix}, {"FUnite", &O::FUnite},
});

using G = TGroupeWsKelvoCloud;
// A group is written with two members only, its index and its total.
constexpr auto kGroupe = std::to_array<Champ<G>>({{"FIndexGroupe", &G::FIndexGroupe}, {"FTotalGroupe", &G::FTotalGroupe}});

using F = TFamilleRemiseWsKelvoCloud;
constexpr auto kFamille = std::to_array<Champ<F>>({
    {"FIdFamille", &F::FIdFamille}, {"FLabelleFamille", &F::FLabelleFamille},
    {"FRemiseFamille", &F::FRemiseFamille}, {"FTotalPrixTarif", &F::FTotalPrixTarif},
});

using E = TParametresEditionWsKelvoCloud;
// Used on its own by the settings overload of VersJsonWs and by ParametresEditionDepuisJson, never
// nested inside the project.
const auto kEdition = std::to_array<Champ<E>>({
    {"TypeEdition", &E::TypeEdition},       {"isColonneNoLigne", &E::isColonneNoLigne},
    {"isColonnePhoto", &E::isColonnePhoto}, {"isColonneCode", &E::isColonneCode},
    {"isColonneDesignation", &E::isColonneDesignation}, {"isColonneQuantite", &E::isColonneQuantite},
    {"isColonnePUTarif", &E::isColonnePUTarif}, {"isColonneRemise", &E::isColonneRemise},
    {"isColonnePtotNet", &E::isColonnePtotNet}, {"isMessageIngredient", &E::isMessageIngredient},
});

using C = TClient;
// Covers all eighteen TClient fields under their own names, including Mail, Siren and the other
// fields that estCeQueCEstLeMemeClient leaves out of its comparison.
const auto kClient = std::to_array<Champ<C>>({
    {"Civilite", &C::Civilite}, {"Nom", &C::Nom},           {"Prenom", &C::Prenom},
    {"Societe", &C::Societe},   {"Siren", &C::Siren},       {"Adresse", &C::Adresse},
    {"CodePostal", &C::CodePostal}, {"Ville", &C::Ville},   {"Mail", &C::Mail},
    {"Agence", &C::Agence},     {"Pays", &C::Pays},         {"Province", &C::Province},
    {"Activite", &C::Activite}, {"Telephone", &C::Telephone}, {"Fonction", &C::Fonction},
    {"Metier", &C::Metier},     {"Correspondant", &C::Correspondant}, {"SiteWeb", &C::SiteWeb},
});

using L = TLogiciel;
// Five text members and eight counters, each under its field name. The one table holds both kinds
// of member pointer.
const auto kLogiciel = std::to_array<Champ<L>>({
    {"Nom", &L::Nom},
    {"Version", &L::Version},
    {"DateInstal", &L::DateInstal},
    {"Repertoire", &L::Repertoire},
    {"Compilation", &L::Compilation},
    {"NbNouveauProjet", &L::NbNouveauProjet},
    {"NbPasInteresseParNews", &L::NbPasInteresseParNews},
    {"NbInteresseParNews", &L::NbInteresseParNews},
    {"NbCollectif", &L::NbCollectif},
    {"NbTertiaire", &L::NbTertiaire},
    {"NbIndividuel", &L::NbIndividuel},
    {"NbHybride", &L::NbHybride},
    {"NbHotel", &L::NbHotel},
});

// A plain class: its table alone.
template <class T, std::size_t N>
TJsonOrdonne Simple(const char *unite, const char *classe, const T &objet, const std::array<Champ<T>, N> &table,
                    int &id)
{
    // id is forwarded by reference, so a plain instance takes its place in the caller's numbering,
    // nested or not.
    return InstanceOrdonnee(unite, classe, id, [&](TJsonOrdonne &champs) { EcritChampsOrdonnes(objet, table, champs); });
}

// A list of owned instances, each written by `ecrit(const T &, int &id)`.
template <class T, class Ecrit>
TJsonOrdonne Liste(const std::vector<std::unique_ptr<T>> &liste, Ecrit &&ecrit)
{
    // An empty list still gives an empty array, so the list member is always present in the
    // written instance.
    TJsonOrdonne tableau = TJsonOrdonne::Tableau();
    for (const auto &element : liste)
        tableau.append(ecrit(*element));
    return tableau;
}

TJsonOrdonne ArticleVersJson(const A &article, int &id)
{
    // The article's own members come first, then its options. Each option is written with the same
    // id counter while the article's instance is still being built.
    return InstanceOrdonnee(kUniteProjet, "TArticleWsKelvoCloud", id, [&](TJsonOrdonne &champs) {
        EcritChampsOrdonnes(article, kArticle, champs);
        champs.insert(QLatin1String("ListeOptionsWsKelvoCloud"),
                      Liste(article.ListeOptionsWsKelvoCloud, [&](const O &o) {
                          return Simple(kUniteProjet, "TOptionWsKelvoCloud", o, kOption, id);
                      }));
    });
}

// Each instance of a JSON array read by `lit(const QJsonValue &)` into the
// list; anything but an instance is skipped.
template <class T, class Lit>
void LitListe(const QJsonValue &tableau, std::vector<std::unique_ptr<T>> &liste, Lit &&lit)
{
    // toArray gives an empty array for a missing or non-array value, so such a list reads as empty
    // rather than failing.
    for (const QJsonValue &v : tableau.toArray())
        if (auto element = lit(v))
            liste.push_back(std::move(element));
}

// The reading counterpart of Simple, for a class with no nested lists. Nouveau builds the object
// and LitChamps fills it from the table.
template <class T, std::size_t N>
std::unique_ptr<T> SimpleDepuisJson(const QJsonValue &json, const std::array<Champ<T>, N> &table)
{
    return ChampsJsonWs::Nouveau<T>(json, [&](T &objet, const QJsonObject &champs) { LitChamps(objet, table, champs); });
}

// Options are appended to the new article's list, each read through kOption, after the article's
// own members.
std::unique_ptr<A> ArticleDepuisJson(const QJsonValue &json)
{
    return ChampsJsonWs::Nouveau<A>(json, [](A &article, const QJsonObject &champs) {
        LitChamps(article, kArticle, champs);
        LitListe(champs.value(QLatin1String("ListeOptionsWsKelvoCloud")), article.ListeOptionsWsKelvoCloud,
                 [](const QJsonValue &v) { return SimpleDepuisJson(v, kOption); });
    });
}

} // namespace

// The three lists are inserted in a fixed order after the table members: articles (each with its
// options), then groups, then discount families. All of them draw on the one id counter in that
// order.
TJsonOrdonne VersJsonWs(const TProjetWsKelvoCloud &projet, int &id)
{
    return InstanceOrdonnee(kUniteProjet, "TProjetWsKelvoCloud", id, [&](TJsonOrdonne &champs) {
        EcritChampsOrdonnes(projet, kProjet, champs);
        champs.insert(QLatin1String("ListeArticlesWsKelvoCloud"),
                      Liste(projet.ListeArticlesWsKelvoCloud, [&](const A &a) { return ArticleVersJson(a, id); }));
        champs.insert(QLatin1String("ListeGroupesWsKelvoCloud"), Liste(projet.ListeGroupesWsKelvoCloud, [&](const G &g) {
                          return Simple(kUniteProjet, "TGroupeWsKelvoCloud", g, kGroupe, id);
                      }));
        champs.insert(QLatin1String("ListeFamillesRemiseWsKelvoCloud"),
                      Liste(projet.ListeFamillesRemiseWsKelvoCloud, [&](const F &f) {
                          return Simple(kUniteProjet, "TFamilleRemiseWsKelvoCloud", f, kFamille, id);
                      }));
    });
}

// The settings form an instance of their own under the project unit, numbered from the same kind
// of counter.
TJsonOrdonne VersJsonWs(const TParametresEditionWsKelvoCloud &parametres, int &id)
{
    return Simple(kUniteProjet, "TParametresEditionWsKelvoCloud", parametres, kEdition, id);
}

// TClient and TLogiciel are written under the client unit with their class names as they stand.
TJsonOrdonne VersJsonWs(const TClient &client, int &id) { return Simple(kUniteClient, "TClient", client, kClient, id); }

TJsonOrdonne VersJsonWs(const TLogiciel &logiciel, int &id)
{
    return Simple(kUniteClient, "TLogiciel", logiciel, kLogiciel, id);
}

// A list member absent from the JSON leaves its list empty. An element that is not an instance is
// skipped while its neighbours are kept.
std::unique_ptr<TProjetWsKelvoCloud> ProjetWsKelvoCloudDepuisJson(const QJsonValue &json)
{
    return ChampsJsonWs::Nouveau<P>(json, [](P &projet, const QJsonObject &champs) {
        LitChamps(projet, kProjet, champs);
        LitListe(champs.value(QLatin1String("ListeArticlesWsKelvoCloud")), projet.ListeArticlesWsKelvoCloud,
                 [](const QJsonValue &v) { return ArticleDepuisJson(v); });
        LitListe(champs.value(QLatin1String("ListeGroupesWsKelvoCloud")), projet.ListeGroupesWsKelvoCloud,
                 [](const QJsonValue &v) { return SimpleDepuisJson(v, kGroupe); });
        LitListe(champs.value(QLatin1String("ListeFamillesRemiseWsKelvoCloud")), projet.ListeFamillesRemiseWsKelvoCloud,
                 [](const QJsonValue &v) { return SimpleDepuisJson(v, kFamille); });
    });
}

std::unique_ptr<TParametresEditionWsKelvoCloud> ParametresEditionDepuisJson(const QJsonValue &json)
{
    return SimpleDepuisJson(json, kEdition);
}

// Only the table members are read. The result is a new record and leaves ClientCourant untouched.
std::unique_ptr<TClient> ClientDepuisJson(const QJsonValue &json) { return SimpleDepuisJson(json, kClient); }

std::unique_ptr<TLogiciel> LogicielDepuisJson(const QJsonValue &json) { return SimpleDepuisJson(json, kLogiciel); }

// The spans view tables at namespace scope, so they stay valid for the whole run. These four are
// the constexpr tables.
std::span<const Champ<A>> ChampsArticleWsKelvoCloud() { return kArticle; }
std::span<const Champ<O>> ChampsOptionWsKelvoCloud() { return kOption; }
std::span<const Champ<G>> ChampsGroupeWsKelvoCloud() { return kGroupe; }
std::span<const Champ<F>> ChampsFamilleRemiseWsKelvoCloud() { return kFamille; }
