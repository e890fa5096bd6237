// The quote objects of the application server: their rules and their JSON
// form on the wire.
#include "CloudServices/Engine/JsonKelvoCloud.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads a reference file from the test data folder "devis-serveur". A missing or unreadable file
// gives an empty array, so the comparison fails instead of the test stopping.
QByteArray LitDonnee(const QString &nom)
{
    QFile f(TestSupport::dataPath(QStringLiteral("devis-serveur/") + nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds an article with the given code, quantity and client mark. The designation holds
// guillemets and an accented letter, so writing and reading back must keep non-ASCII text
// unchanged.
std::unique_ptr<TArticleWsKelvoCloud> Article(const QString &code, double quantite, const QString &repere)
{
    auto a = std::make_unique<TArticleWsKelvoCloud>();
    a->FCode = code;
    a->FDesignation = QStringLiteral("Volet Dujamir « 600 x 400 » é");
    a->FQuantite = quantite;
    a->FRepereClient = repere;
    return a;
}

// Builds an option with only a characteristic name and value set. Every other field keeps the
// type's default.
std::unique_ptr<TOptionWsKelvoCloud> Option(const QString &carac, const QString &valeur)
{
    auto o = std::make_unique<TOptionWsKelvoCloud>();
    o->FNomCarac = carac;
    o->FValCarac = valeur;
    return o;
}

} // namespace

// A default project must be written byte for byte as the stored reference text. Any change of
// field order, default value or spacing in the writer shows up here.
TEST(DevisDonnees, NouveauProjetEgalAuTexteDeReference)
{
    const TProjetWsKelvoCloud projet;
    EXPECT_EQ(MessageJsonWs(projet).Texte(), LitDonnee(QStringLiteral("projet_nouveau.json")));
}

TEST(DevisDonnees, NouvelArticleEtOptionsEcritsDansLOrdreDeclare)
{
    TProjetWsKelvoCloud projet;
    // The article is passed by unique pointer, so the project owns it. The option is then added
    // through the project's own list entry.
    projet.ajouterArticle(Article(QStringLiteral("11057425"), 2, QStringLiteral("VH1 - Etage 1")));
    projet.ListeArticlesWsKelvoCloud[0]->ajouterOption(Option(QStringLiteral("DIM3"), QStringLiteral("600")));
    const QByteArray texte = MessageJsonWs(projet).Texte();
    // A new article's discount is -1, not 0; the ids follow the writing order.
    EXPECT_TRUE(texte.contains(R"("id":2,"fields":{"FCode":"11057425","FPrixUnitaire":0,"FDesignation":)"));
    // A quantity of 2.0 is written as 2, with no decimal part.
    EXPECT_TRUE(texte.contains(R"("FQuantite":2,"FIndexGroupe":"","FRemiseArticle":-1,)"));
    // The option is written after its article and takes id 3: the project holds id 1 and the
    // article id 2.
    EXPECT_TRUE(texte.contains(R"({"type":"u_globalWs.TOptionWsKelvoCloud","id":3,"fields":{"FNomCarac":"DIM3",)"));
    // Fields follow declaration order, so the client mark comes before the article's option list.
    EXPECT_LT(texte.indexOf("FRepereClient"), texte.indexOf("ListeOptionsWsKelvoCloud"));
}

TEST(DevisDonnees, ArticlesOptionsGroupesEtRemisesFontLAllerRetour)
{
    TProjetWsKelvoCloud projet;
    projet.FIndexProjet = 1042;
    projet.FReference = QStringLiteral("DEV-1042");
    projet.FNom = QStringLiteral("Résidence « Les Tilleuls »");
    projet.FMarche = 4;
    projet.FDevise = QStringLiteral("EUR");
    projet.FTotal = 1234.56;
    projet.ajouterArticle(Article(QStringLiteral("11057425"), 3, QStringLiteral("VH1 - RDC")));
    projet.ajouterArticle(Article(QStringLiteral("11039341"), 1, QStringLiteral("VH1 - Etage 1")));
    projet.ListeArticlesWsKelvoCloud[0]->ajouterOption(Option(QStringLiteral("DIM3"), QStringLiteral("600")));
    projet.ListeArticlesWsKelvoCloud[0]->ajouterOption(Option(QStringLiteral("F1"), QStringLiteral("FIXATW")));
    auto groupe = std::make_unique<TGroupeWsKelvoCloud>();
    groupe->FIndexGroupe = QStringLiteral("1");
    groupe->FTotalGroupe = 99.5;
    projet.ListeGroupesWsKelvoCloud.push_back(std::move(groupe));
    auto famille = std::make_unique<TFamilleRemiseWsKelvoCloud>();
    famille->FIdFamille = QStringLiteral("VOL");
    famille->FRemiseFamille = 12.5;
    projet.ListeFamillesRemiseWsKelvoCloud.push_back(std::move(famille));

    // The written text is parsed back into a JSON object and rebuilt into a new project. A null
    // result would mean the reader refused the writer's own output.
    const QJsonValue json = QJsonDocument::fromJson(MessageJsonWs(projet).Texte()).object();
    const auto relu = ProjetWsKelvoCloudDepuisJson(json);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->FIndexProjet, 1042);
    EXPECT_EQ(relu->FReference, QStringLiteral("DEV-1042"));
    EXPECT_EQ(relu->FNom, projet.FNom);
    EXPECT_EQ(relu->FMarche, 4);
    EXPECT_DOUBLE_EQ(relu->FTotal, 1234.56);
    // Both articles keep their order and their options. The second article's empty option list
    // must stay empty when read back.
    ASSERT_EQ(relu->ListeArticlesWsKelvoCloud.size(), 2u);
    const TArticleWsKelvoCloud &a = *relu->ListeArticlesWsKelvoCloud[0];
    EXPECT_EQ(a.FCode, QStringLiteral("11057425"));
    EXPECT_EQ(a.FDesignation, projet.ListeArticlesWsKelvoCloud[0]->FDesignation);
    EXPECT_DOUBLE_EQ(a.FQuantite, 3);
    // The discount was never set, so -1 here checks that the written default comes back unchanged.
    EXPECT_DOUBLE_EQ(a.FRemiseArticle, -1);
    EXPECT_EQ(a.FRepereClient, QStringLiteral("VH1 - RDC"));
    ASSERT_EQ(a.ListeOptionsWsKelvoCloud.size(), 2u);
    EXPECT_EQ(a.ListeOptionsWsKelvoCloud[1]->FNomCarac, QStringLiteral("F1"));
    EXPECT_EQ(a.ListeOptionsWsKelvoCloud[1]->FValCarac, QStringLiteral("FIXATW"));
    EXPECT_TRUE(relu->ListeArticlesWsKelvoCloud[1]->ListeOptionsWsKelvoCloud.empty());
    ASSERT_EQ(relu->ListeGroupesWsKelvoCloud.size(), 1u);
    EXPECT_DOUBLE_EQ(relu->ListeGroupesWsKelvoCloud[0]->FTotalGroupe, 99.5);
    ASSERT_EQ(relu->ListeFamillesRemiseWsKelvoCloud.size(), 1u);
    EXPECT_EQ(relu->ListeFamillesRemiseWsKelvoCloud[0]->FIdFamille, QStringLiteral("VOL"));
    // Written again, the same text.
    EXPECT_EQ(MessageJsonWs(*relu).Texte(), MessageJsonWs(projet).Texte());
}

TEST(DevisDonnees, LectureIgnoreLesInconnusEtGardeLesDefautsSurUnMauvaisType)
{
    // The input mixes wrong types, unknown keys and list entries that are not objects: a string
    // where an integer goes, a number where a string goes, a fraction for an integer, a boolean
    // for a quantity and a string for a list.
    const QByteArray json = R"({"type":"u_globalWs.TProjetWsKelvoCloud","id":1,"fields":{
        "FIndexProjet":"12", "FReference":7, "FNom":"Tour A", "FTotal":"cher", "FPays":2.5, "FLangue":1,
        "Inconnu":{"x":1}, "ListeGroupesWsKelvoCloud":"rien",
        "ListeArticlesWsKelvoCloud":[3, null, {"fields":{"FCode":"11039341","FQuantite":true,
            "ListeOptionsWsKelvoCloud":[{"fields":{"FNomCarac":"DIM3","FPrix":"1"}}, "x"]}}]}})";
    const auto projet = ProjetWsKelvoCloudDepuisJson(QJsonDocument::fromJson(json).object());
    ASSERT_NE(projet, nullptr);
    // "12" is a string, not a number, so it is not converted and the field stays 0.
    EXPECT_EQ(projet->FIndexProjet, 0);
    EXPECT_EQ(projet->FReference, QString());
    EXPECT_EQ(projet->FNom, QStringLiteral("Tour A"));
    EXPECT_DOUBLE_EQ(projet->FTotal, 0);
    EXPECT_EQ(projet->FPays, 0);   // not a whole number
    EXPECT_EQ(projet->FLangue, 1);
    // A list field given as a string leaves the list empty.
    EXPECT_TRUE(projet->ListeGroupesWsKelvoCloud.empty());
    // Of the entries 3, null and the object, only the object becomes an article. Its option list
    // likewise keeps one of its two entries.
    ASSERT_EQ(projet->ListeArticlesWsKelvoCloud.size(), 1u);
    const TArticleWsKelvoCloud &a = *projet->ListeArticlesWsKelvoCloud[0];
    EXPECT_EQ(a.FCode, QStringLiteral("11039341"));
    // The boolean quantity is refused and leaves 0. The absent discount stays at -1.
    EXPECT_DOUBLE_EQ(a.FQuantite, 0);
    EXPECT_DOUBLE_EQ(a.FRemiseArticle, -1);
    ASSERT_EQ(a.ListeOptionsWsKelvoCloud.size(), 1u);
    EXPECT_DOUBLE_EQ(a.ListeOptionsWsKelvoCloud[0]->FPrix, 0);

    // Each case is wrapped in brackets and taken back out of the parsed array, so that null and a
    // bare string reach the reader as plain values. An object with a type but no fields must also
    // give null.
    for (const char *pasUnProjet : {"null", "[]", "{\"type\":\"u_globalWs.TProjetWsKelvoCloud\"}", "\"texte\""})
        EXPECT_EQ(ProjetWsKelvoCloudDepuisJson(QJsonDocument::fromJson(QByteArray("[") + pasUnProjet + "]")
                                                   .array()
                                                   .at(0)),
                  nullptr)
            << pasUnProjet;
}

TEST(DevisDonnees, SymboleDeLaDevise)
{
    // Codes are matched exactly: lower-case "eur", the empty code and an unlisted code give an
    // empty symbol, while MAD gives its own code back.
    const std::pair<const char *, QString> cas[] = {{"EUR", QStringLiteral("€")}, {"PLN", QStringLiteral("zł")},
                                                    {"CZK", QStringLiteral("Kč")}, {"MAD", QStringLiteral("MAD")},
                                                    {"eur", QString()},            {"", QString()},
                                                    {"USD", QString()}};
    for (const auto &[code, symbole] : cas) {
        TProjetWsKelvoCloud p;
        // Latin-1 is enough because every code in the table is ASCII.
        p.FDevise = QString::fromLatin1(code);
        EXPECT_EQ(p.GetDevise(), symbole) << code;
    }
}

TEST(DevisDonnees, ColonnesDesParametresDEdition)
{
    struct Cas {
        int type;
        int colonnes;
        bool code, photo;
    };
    // Kinds 1 and 2 give six columns, with either the code column or the photo column. Kind 3
    // gives none. The discount and ingredient flags stay false for all three.
    for (const Cas c : {Cas{1, 6, true, false}, Cas{2, 6, false, true}, Cas{3, 0, false, false}}) {
        TParametresEditionWsKelvoCloud p;
        p.InitForTromalyxe(c.type);
        EXPECT_EQ(p.TypeEdition, c.type);
        EXPECT_EQ(p.GetNbColonne(), c.colonnes) << c.type;
        EXPECT_EQ(p.isColonneCode, c.code);
        EXPECT_EQ(p.isColonnePhoto, c.photo);
        EXPECT_FALSE(p.isColonneRemise);
        EXPECT_FALSE(p.isMessageIngredient);
    }
    // Another kind after kind 1 changes the kind only.
    TParametresEditionWsKelvoCloud p;
    p.InitForTrobanikQuote(1);
    // Coming after InitForTrobanikQuote(1), this call changes only TypeEdition. The count stays at
    // 6, not the 0 that a fresh kind 3 gives.
    p.InitForTromalyxe(3);
    EXPECT_EQ(p.TypeEdition, 3);
    EXPECT_EQ(p.GetNbColonne(), 6);
    // A default object writes TypeEdition 0 and every flag false, in declaration order.
    EXPECT_EQ(MessageJsonWs(TParametresEditionWsKelvoCloud{}).Texte(),
              QByteArray(R"({"type":"u_globalWs.TParametresEditionWsKelvoCloud","id":1,"fields":{"TypeEdition":0,)"
                         R"("isColonneNoLigne":false,"isColonnePhoto":false,"isColonneCode":false,)"
                         R"("isColonneDesignation":false,"isColonneQuantite":false,"isColonnePUTarif":false,)"
                         R"("isColonneRemise":false,"isColonnePtotNet":false,"isMessageIngredient":false}})"));
}

TEST(DevisDonnees, ClientMemeClientEtInitiales)
{
    TClient a;
    a.Nom = QStringLiteral("Dupont");
    a.Prenom = QStringLiteral("Jeanne");
    a.Societe = QStringLiteral("Aéraulique du Nord");
    a.Mail = QStringLiteral("j.dupont@exemple.fr");
    TClient b;
    // b takes a's fields. Changing its mail and web site afterwards still leaves the two counted
    // as the same client.
    b.assign(a);
    b.Mail = QStringLiteral("autre@exemple.fr");
    b.SiteWeb = QStringLiteral("www.exemple.fr");
    EXPECT_TRUE(a.estCeQueCEstLeMemeClient(b));
    // Only the case of the company's first letter differs, yet the match fails, so the company
    // comparison is case-sensitive.
    b.Societe = QStringLiteral("aéraulique du Nord");
    EXPECT_FALSE(a.estCeQueCEstLeMemeClient(b));

    // Each name gives its first character after trimming, followed by a dot, and the case is kept.
    // An empty name gives nothing, but a name of spaces only still gives a lone dot, as in ".D.".
    const std::tuple<const char *, const char *, const char *> initiales[] = {
        {"Jeanne", "Dupont", "J.D."}, {"", "Dupont", "D."}, {"  jeanne ", "", "j."}, {"   ", "Dupont", ".D."}};
    for (const auto &[prenom, nom, attendu] : initiales) {
        TClient c;
        c.Prenom = QString::fromUtf8(prenom);
        c.Nom = QString::fromUtf8(nom);
        EXPECT_EQ(c.GetInitiales(), QString::fromUtf8(attendu)) << prenom << "/" << nom;
    }

    // Through the twin with accessors and back, every field.
    TInterfaceClient i;
    // The copy goes out to TInterfaceClient and back into a TClient. Equal JSON text then shows
    // that no field was lost either way.
    i.assign(a);
    TClient c;
    c.assign(i);
    EXPECT_EQ(MessageJsonWs(c).Texte(), MessageJsonWs(a).Texte());
    // Reading the client back from its own JSON must succeed and keep the mail.
    const auto relu = ClientDepuisJson(QJsonDocument::fromJson(MessageJsonWs(a).Texte()).object());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->Mail, a.Mail);
    // A client is written under its own type tag with id 1, and its fields start with Civilite.
    EXPECT_TRUE(MessageJsonWs(a).Texte().startsWith(R"({"type":"u_clientLogiciel.TClient","id":1,"fields":{"Civilite":"",)"));
}
