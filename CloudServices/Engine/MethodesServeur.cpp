/*
 * Builds the catalogue of server methods once, on first use, from the kMethodes table. Each row's
 * ';'-separated parameter text becomes TParametreMethode entries in table order, with the result
 * appended last. Each row marked cache also yields a "<Nom>_Cache" description in which object
 * in-out parameters and object results travel as strings. The catalogue never changes after that,
 * so the references and pointers handed out by CatalogueMethodesServeur and MethodeServeur stay
 * valid. TexteCommande and Chemin turn a description into the command text and the path of a call,
 * and RequeteSelonParametres and CacheSelonParametres work out the request and cache flag from the
 * parameters alone.
 */
#include "CloudServices/Engine/MethodesServeur.h"

#include <QStringList>

#include <algorithm>

namespace {

// One method as the server lists it: its parameters as "name type" pairs
// separated by ';' ("io" before an in-out parameter), types "integer",
// "double", "Boolean", "string", "WideString" or a class name; the result
// type; the request and the cached variant as marked.
struct Ligne {
    // Plain C strings keep the whole table a constant array; Methode converts every one of them
    // with fromLatin1, so they must stay Latin-1.
    const char *nom;
    // Copied as is into TMethodeServeur::Requete; nothing in the catalogue building derives it
    // from the parameters.
    const char *requete;
    // Each entry is "name type", or "io name type" for in-out; "io vProjet TProjetWsKelvoCloud;
    // pClient TClient" gives two parameters, the first one in-out.
    const char *parametres;
    const char *resultat;
    // When true, LeCatalogue also builds the "_Cache" variant of the row with VarianteCache.
    bool cache;
};

// clang-format off
const Ligne kMethodes[] = {
    // Core quote and customer methods.
    {"EchoString", "GET", "Value string", "string", false},
    {"GetChiffrageKelvoCloud", "POST", "io vProjet TProjetWsKelvoCloud; pClient TClient; pLogiciel TLogiciel; pSauvegardeCloud Boolean; pCalculAvecRemise Boolean", "Boolean", true},
    {"getKelvoConsumers", "GET", "io vRefresh integer", "string", false},
    {"GetConditionsFromClient", "POST", "pPays integer; pLangue integer; pClient TClient; pLogiciel TLogiciel", "TDonneesConditionsClientWsKelvoCloud", true},
    {"SetConditionsFromClient", "POST", "pPays integer; pLangue integer; pClient TClient; pLogiciel TLogiciel; pConditions TDonneesConditionsClientWsKelvoCloud", "Boolean", false},
    {"ImprimerDevisKelvoCloud", "POST", "io vProjet TProjetWsKelvoCloud; pExpediteur TClient; pLogiciel TLogiciel; pLangue integer; pParametresEdition TParametresEditionWsKelvoCloud", "string", true},
    {"ImprimerDevisKelvoCloudEtEnvoyerParMail", "POST", "io vProjet TProjetWsKelvoCloud; pExpediteur TClient; pLogiciel TLogiciel; pLangue integer; pParametresEdition TParametresEditionWsKelvoCloud; pDestinataires string", "Boolean", true},
    {"envoyerUnMailAuCorrespondant", "POST", "pCorrespondant string; pProjet TProjetWsKelvoCloud; pClient TClient; pLogiciel TLogiciel; pLangue integer", "Boolean", false},
    {"checkStatusEnCoursPourLeProjet", "GET", "pIdProjet integer", "Boolean", false},
    // Fan-selection quotes and projects.
    {"GetChiffrageZelbor", "POST", "pPays integer; pLangue integer; pNoAT integer; pSaisie TSaisieWsKelvoCloud; pVentiloAbrege string; pHypotheses THypotheses; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer; pCommentaires string", "TDevisWsZelbor", true},
    {"GetChiffrageZelborEtEnvoyerParMail", "POST", "pPays integer; pLangue integer; pNoAT integer; pSaisie TSaisieWsKelvoCloud; pVentiloAbrege string; pHypotheses THypotheses; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer; pCommentaires string", "Boolean", false},
    {"GetListeProjetsDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel", "TProjetsWsZelbor", true},
    {"OuvrirLeProjetDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "TProjetCompletWs", true},
    {"SupprimerLeProjetDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"SauvegarderLeProjetDuClient", "POST", "pPays integer; pLangue integer; pNoAT integer; pSaisie TSaisieWsKelvoCloud; pVentiloAbrege string; pHypotheses THypotheses; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer; pCommentaires string", "integer", false},
    // Italian quotes.
    {"GetDevisVmcMono", "POST", "pSystemVmcMono TSystemeVmcMonoIT; pRemise1 double; pRemise2 double; pClient TClient; pInfoLogiciel TLogiciel", "TDevisIT", true},
    {"GetDevisSempliceFlusso", "POST", "pSystemSempliceFlusso TSystemeSempliceFlussoIT; pRemise1 double; pRemise2 double; pClient TClient; pInfoLogiciel TLogiciel", "TDevisIT", true},
    {"GetDevisDoppioFlusso", "POST", "pSystemDoppioFlusso TSystemeDoppioFlussoIT; pRemise1 double; pRemise2 double; pClient TClient; pInfoLogiciel TLogiciel", "TDevisIT", true},
    {"GetDevisZifa", "POST", "pSystemZifa TSystemeZifaIT; pRemise1 double; pRemise2 double; pClient TClient; pInfoLogiciel TLogiciel", "TDevisIT", true},
    {"EnvoyerDevisParMail", "POST", "pParametres TParametres; pAdresse string; pClient TClient; pInfoLogiciel TLogiciel", "Boolean", false},
    {"EnvoyerDevisParMailPourContact", "POST", "pParametres TParametres; pNom string; pPrenom string; pAdresse string; pSociete string; pMemo string; pClient TClient; pInfoLogiciel TLogiciel", "Boolean", false},
    // Acoustic projects.
    {"calculAcoustiqueProjet", "POST", "io vProjet TProjetKrymo; pAvecPiegeASon Boolean", "TResultatAcoustiqueEtPdc", true},
    {"GetListeProjetsKrymoDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel", "TProjetsKrymoWs", true},
    {"SupprimerLeProjetKrymoDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"OuvrirLeProjetKrymoDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "string", false},
    {"SauvegarderLeProjetKrymoDuClient", "POST", "pPays integer; pLangue integer; vProjet TProjetKrymo; pClient TClient; pInfoLogiciel TLogiciel; pJsonProjet string", "integer", false},
    {"CopierLeProjetKrymoDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"ImprimerLeProjetKrymo", "POST", "pPays integer; pLangue integer; vProjet TProjetKrymo; pInfoLogiciel TLogiciel", "string", false},
    {"ImprimerLeProjetKrymoEtEnvoyerParMail", "POST", "pPays integer; pLangue integer; vProjet TProjetKrymo; pDestinataire string; pClient TClient; pInfoLogiciel TLogiciel", "Boolean", false},
    {"partagerLeProjetKrymoAvecUnAutreAutilisateur", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer; pEmailUtilisateurCible string", "string", false},
    {"calculSilencieuAuNiveauDePuissanceSouhaite", "POST", "vProjet TProjetKrymo; pIndexComposant integer; pPuissanceSouhaitee integer; pPressionSouhaitee integer; pDistance integer", "TPiegeASonKrymo", true},
    {"calculSilencieu", "POST", "vProjet TProjetKrymo; pIndexComposant integer; io pPAS TPiegeASonKrymo", "TResultatAcoustiqueEtPdc", true},
    // Desktop-quote projects, exports and discounts.
    {"GetListeProjetsGrumaletDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pAffichage integer", "TProjetsSimplesGrumalet", true},
    {"SupprimerLeProjetGrumaletDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"OuvrirLeProjetGrumaletDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "string", false},
    {"SauvegarderLeProjetGrumaletDuClient", "POST", "pProjet TProjetWsKelvoCloud; pClient TClient; pInfoLogiciel TLogiciel; pJsonProjet string", "integer", false},
    {"genererXmlVorpaskel", "POST", "pProjet TProjetWsKelvoCloud; pClient TClient; pInfoLogiciel TLogiciel", "string", false},
    {"gerenerFichierExcel", "POST", "pProjet TProjetWsKelvoCloud; pClient TClient; pInfoLogiciel TLogiciel; pLangue integer", "string", false},
    {"getRemisesFamillesEtArticlesPourLeClient", "POST", "pClient TClient; pPays integer; pLangue integer", "TRemisesKelvo_WsCloud", true},
    {"rechercherClientsPourExtractionRemises", "GET", "pRecherche string; pChamp integer", "TResultatsRechercheClient_WsCloud", true},
    {"updateRemisesFamillesEtArticlesPourLeClient", "POST", "pDonneesClient TResultatRechercheClient_WsCloud", "Boolean", false},
    {"partagerLeProjetGrumaletAvecUnAutreAutilisateur", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer; pEmailUtilisateurCible string", "string", false},
    {"getVentilateursFromAssistantGrumalet", "GET", "pPays integer; pLangue integer; pCategorie integer; pType integer; pDebit double; pPression double; pC4 Boolean", "TVentilateursAssistantGrumalet", true},
    {"blockUserGrumalet", "POST", "pDonneesClient TResultatRechercheClient_WsCloud; pNouveauStatus Boolean", "Boolean", false},
    {"genererCsvZod4Ada", "POST", "pProjet TProjetWsKelvoCloud", "string", false},
    // Spanish fan quotes.
    {"getVentilateursFromDebitsPressions_Espagne", "POST", "pDebitsPressions TDebitsPressions_WsCloud", "TResultatsVentilateurs_Espagne_WsCloud", true},
    {"SauvegarderLeProjetZelborESDuClient", "POST", "pPays integer; vProjet TProjetZelborEs; pClient TClient; pInfoLogiciel TLogiciel; pJsonLogements string", "integer", false},
    {"GetListeProjetsZelborESDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel", "TProjetsZelborEs", true},
    {"OuvrirLeProjetZelborESDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "string", false},
    {"SupprimerLeProjetZelborESDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"CopierLeProjetZelborESDuClient", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel; pIndexProjet integer", "Boolean", false},
    {"getReferenceProjetZelborEs", "POST", "pPays integer; pClient TClient; pInfoLogiciel TLogiciel", "string", false},
    {"ImprimerLeProjetZelborES", "POST", "pPays integer; pLangue integer; vProjet TProjetZelborEs; vDebitsPressions TDebitsPressions_WsCloud; vLogements TLogements_Espagne_WsCloud; pClient TClient; pInfoLogiciel TLogiciel", "string", false},
    {"getEstimationFendrakolES", "POST", "pPays integer; pLangue integer; pProjet TProjetZelborEs; pDebitsPressions TDebitsPressions_WsCloud; pLogements TLogements_Espagne_WsCloud; pClient TClient; pInfoLogiciel TLogiciel; io vResultatsVentilo TResultatsVentilateurs_Espagne_WsCloud", "TDevisZelborEs", true},
    {"uploadCsvFromClientFendrakolEs", "POST", "pIdProjet integer; pReference string; pClient TClient; pInfoLogiciel TLogiciel; pBase64Csv WideString; io vJsonLogements string", "TProjetZelborEs", true},
    {"downloadCsvFromClientFendrakolEs", "POST", "pIdProjet integer; pProjet TProjetZelborEs; pClient TClient; pInfoLogiciel TLogiciel", "string", false},
    {"ImprimerLeProjetZelborESFaconTrobanikQuote", "POST", "pPays integer; pLangue integer; pProjet TProjetZelborEs; pDebitsPressions TDebitsPressions_WsCloud; pLogements TLogements_Espagne_WsCloud; pClient TClient; pInfoLogiciel TLogiciel; pTypeImpression integer", "string", false},
    // French and Belgian quick quotes.
    {"GetDevisFendrakolFrSh", "POST", "pPays integer; pLangue integer; pVentilation TVentilationFendrakolSh", "TListeArticlesFendrakolSh", true},
    {"GetEmailFendrakolFrSh", "POST", "pPays integer; pLangue integer; pVentilation TVentilationFendrakolSh; pDestinataire string; pAfficheMES Boolean", "Boolean", false},
    {"GetDevisCvcFendrakolFrSh", "POST", "pVentilation TCvcFendrakolSh", "TListeArticlesFendrakolSh", true},
    {"GetEmailCvcFendrakolFrSh", "POST", "pVentilation TCvcFendrakolSh; pDestinataire string; pAfficheMES Boolean", "Boolean", false},
    {"GetDevisClimFendrakolFrSh", "POST", "io pVentilation TClimFendrakolSh", "TListeArticlesFendrakolSh", true},
    {"GetPdfClimFendrakolFrSh", "POST", "pVentilation TClimFendrakolSh; pModePimbor Boolean; pAfficheMES Boolean", "string", false},
    {"GetPdfMignatureClimFendrakolFrSh", "POST", "pVentilation TClimFendrakolSh; pAfficheMES Boolean; io nbPagesPdf integer", "string", false},
    {"GetEmailClimFendrakolFrSh", "POST", "pVentilation TClimFendrakolSh; pDestinataire string; pAfficheMES Boolean", "Boolean", false},
    {"GetDevisFendrakolBeSh", "POST", "pPays integer; pLangue integer; pVentilation TVentilationFendrakolShBe", "TListeArticlesFendrakolShBe", true},
    {"GetEmailFendrakolBeSh", "POST", "pPays integer; pLangue integer; pVentilation TVentilationFendrakolShBe; pDestinataire string; pAfficheMES Boolean", "Boolean", false},
};
// clang-format on

TParametreMethode Parametre(const QString &nom, TDirectionParametre direction, const QString &type)
{
    // Only these four spellings are recognised, case-sensitively; the integer, double and Boolean
    // codes get a capitalised type name ("integer" becomes "Integer"), while both string spellings
    // keep their own.
    if (type == QLatin1String("integer"))
        return {nom, direction, TypeWs::Entier, QStringLiteral("Integer")};
    if (type == QLatin1String("double"))
        return {nom, direction, TypeWs::Double, QStringLiteral("Double")};
    if (type == QLatin1String("Boolean"))
        return {nom, direction, TypeWs::Booleen, QStringLiteral("Boolean")};
    if (type == QLatin1String("string") || type == QLatin1String("WideString"))
        return {nom, direction, TypeWs::Chaine, type};
    // Any other word is taken as a class name: type code Objet, with the word itself as TypeName,
    // e.g. "TClient".
    return {nom, direction, TypeWs::Objet, type};
}

// Parameter entries are split on ';' with empty pieces dropped, so a trailing ';' or an empty
// parameter text adds nothing; each piece has its whitespace collapsed to single spaces before
// being split into words.
TMethodeServeur Methode(const Ligne &ligne)
{
    TMethodeServeur m;
    m.Nom = QString::fromLatin1(ligne.nom);
    m.Requete = QString::fromLatin1(ligne.requete);
    m.Cache = ligne.cache;
    const QStringList parametres = QString::fromLatin1(ligne.parametres).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &p : parametres) {
        QStringList mots = p.simplified().split(QLatin1Char(' '));
        TDirectionParametre direction = TDirectionParametre::Entree;
        // The "io" prefix counts only when the entry has exactly three words; "io vRefresh
        // integer" gives name vRefresh, type integer and direction EntreeSortie.
        if (mots.size() == 3 && mots.first() == QLatin1String("io")) {
            direction = TDirectionParametre::EntreeSortie;
            mots.removeFirst();
        }
        // value() returns an empty string rather than failing when a piece has fewer words than
        // expected.
        m.Parametres.push_back(Parametre(mots.value(0), direction, mots.value(1)));
    }
    // The result goes last with an empty name, which is what TMethodeServeur::Resultat relies on
    // to find it.
    m.Parametres.push_back(Parametre(QString(), TDirectionParametre::Resultat, QString::fromLatin1(ligne.resultat)));
    return m;
}

// The cached variant's description: an in-out object is an out cache
// reference, an object result a cache reference.
TMethodeServeur VarianteCache(const TMethodeServeur &plain)
{
    // Starting from a full copy keeps the request and every non-object parameter identical to the
    // plain method.
    TMethodeServeur m = plain;
    // The six-character suffix added here is what TexteCommande removes with chopped(6).
    m.Nom = plain.Nom + QStringLiteral("_Cache");
    // A variant has no variant of its own.
    m.Cache = false;
    m.EstVarianteCache = true;
    // Only object parameters change: an in-out object becomes an out string, so EstEnvoye is false
    // for it and it is no longer sent; an object result becomes a string result; in-only objects
    // stay objects. For GetChiffrageKelvoCloud, vProjet turns into an out String while pClient and
    // pLogiciel remain objects.
    for (TParametreMethode &p : m.Parametres) {
        if (!p.EstObjet())
            continue;
        if (p.Direction == TDirectionParametre::EntreeSortie)
            p = {p.Name, TDirectionParametre::Sortie, TypeWs::Chaine, QStringLiteral("String")};
        else if (p.Direction == TDirectionParametre::Resultat)
            p = {p.Name, TDirectionParametre::Resultat, TypeWs::Chaine, QStringLiteral("String")};
    }
    return m;
}

// methodes holds one entry per table row in table order; variantes holds the cached variants in
// the same relative order, one per row whose cache flag is set.
struct Catalogue {
    std::vector<TMethodeServeur> methodes;
    std::vector<TMethodeServeur> variantes;
};

const Catalogue &LeCatalogue()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; every later call returns the same object.
    static const Catalogue catalogue = [] {
        Catalogue c;
        for (const Ligne &l : kMethodes) {
            c.methodes.push_back(Methode(l));
            // VarianteCache copies back() before the next push_back can reallocate methodes, so
            // the reference it reads is still valid.
            if (l.cache)
                c.variantes.push_back(VarianteCache(c.methodes.back()));
        }
        return c;
    }();
    return catalogue;
}

} // namespace

// "GetChiffrageKelvoCloud_Cache" first loses its six-character suffix. With GET the text is
// TServerMethods1.EchoString; with any other request the name is quoted, as in
// TServerMethods1."GetChiffrageKelvoCloud".
QString TMethodeServeur::TexteCommande() const
{
    // A cached variant sends the command of its method.
    const QString nom = EstVarianteCache ? Nom.chopped(6) : Nom;
    if (Requete == QLatin1String("GET"))
        return QStringLiteral("TServerMethods1.") + nom;
    return QStringLiteral("TServerMethods1.\"") + nom + QLatin1Char('"');
}

// Built on TexteCommande, so a cached variant's path uses the plain method's command.
QString TMethodeServeur::Chemin(const QString &cheminConnexion) const
{
    QString commande = TexteCommande();
    commande.replace(QLatin1Char('.'), QLatin1Char('/'));
    commande.replace(QLatin1Char('"'), QStringLiteral("%22"));
    // Leading and trailing slashes are stripped so exactly one separates each part: "/app/" and
    // "app" both give "app", and GetChiffrageKelvoCloud then yields
    // "/app/datasnap/rest/TServerMethods1/%22GetChiffrageKelvoCloud%22/".
    QString base = cheminConnexion;
    while (base.startsWith(QLatin1Char('/')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QLatin1Char('/') + base + QStringLiteral("/datasnap/rest/") + commande + QLatin1Char('/');
}

// Every description built by Methode or VarianteCache ends with the result; an empty list, or one
// whose last parameter is not Resultat, gives nullptr.
const TParametreMethode *TMethodeServeur::Resultat() const
{
    if (Parametres.empty() || Parametres.back().Direction != TDirectionParametre::Resultat)
        return nullptr;
    return &Parametres.back();
}

// Plain methods only; the cached variants are reachable by name through MethodeServeur.
const std::vector<TMethodeServeur> &CatalogueMethodesServeur() { return LeCatalogue().methodes; }

// Linear search through the plain methods first, then the variants. A name such as
// "GetChiffrageKelvoCloud_Cache" is found among the variants, while the "_Cache" name of a row
// whose cache flag is false gives nullptr.
const TMethodeServeur *MethodeServeur(const QString &nom)
{
    for (const auto *liste : {&LeCatalogue().methodes, &LeCatalogue().variantes}) {
        const auto it =
            std::find_if(liste->begin(), liste->end(), [&nom](const TMethodeServeur &m) { return m.Nom == nom; });
        if (it != liste->end())
            return &*it;
    }
    return nullptr;
}

// POST as soon as one object is sent as in or in-out; objects that are only read back, like an
// object result, leave GET. EchoString has no object, so GET; GetChiffrageKelvoCloud sends
// vProjet, an in-out object, so POST.
QString RequeteSelonParametres(const TMethodeServeur &methode)
{
    const bool objetEnvoye = std::any_of(methode.Parametres.begin(), methode.Parametres.end(),
                                         [](const TParametreMethode &p) { return p.EstObjet() && p.EstEnvoye(); });
    return objetEnvoye ? QStringLiteral("POST") : QStringLiteral("GET");
}

// Only an object coming back, as the result or in-out, counts; an in-only object does not. For a
// variant this is false, since VarianteCache turned exactly those parameters into strings.
bool CacheSelonParametres(const TMethodeServeur &methode)
{
    return std::any_of(methode.Parametres.begin(), methode.Parametres.end(), [](const TParametreMethode &p) {
        return p.EstObjet()
               && (p.Direction == TDirectionParametre::Resultat || p.Direction == TDirectionParametre::EntreeSortie);
    });
}
