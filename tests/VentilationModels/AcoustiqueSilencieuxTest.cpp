// Sizing of a rectangular silencer by the outside service, against a local
// HTTPS stand-in: the exact request bodies, the token header, the choice
// among the proposals, the service's errors, and the calls that fail.
#include <gtest/gtest.h>

#include "Platform/Core/CoffresSimples.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "VentilationModels/Engine/Acoustique/ComposantsKrymo.h"
#include "VentilationModels/Engine/Acoustique/Etrazu.h"
#include "VentilationModels/Engine/Acoustique/ProjetKrymo.h"
#include "VentilationModels/SilencieuxFactice.h"

#include <QRandomGenerator>

#include <mutex>

namespace {

using Bandes = TBandeDeFrequencesKrymo;

// Every message Qt or the program logs during the suite.
std::mutex gVerrouJournal;
QStringList gJournal;
void Capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard<std::mutex> verrou(gVerrouJournal);
    gJournal.append(message);
}

// Builds a random 35-character lowercase hex token for each run, so finding it in a log, an error
// message or a failure line can only come from this run's own requests.
QByteArray NouveauJeton()
{
    QByteArray j;
    for (int i = 0; i < 35; ++i)
        j.append("0123456789abcdef"[QRandomGenerator::global()->bounded(16)]);
    return j;
}

class AcoustiqueSilencieux : public ::testing::Test
{
protected:
    // The server starts with the token before the message handler goes in; if it cannot start,
    // ASSERT_TRUE returns early and Capture is never installed for the suite.
    static void SetUpTestSuite()
    {
        s_jeton = NouveauJeton();
        s_serveur = std::make_unique<ServeurSilencieuxLocal>(s_jeton);
        ASSERT_TRUE(s_serveur->Demarre());
        s_precedent = qInstallMessageHandler(Capture);
    }
    // The previous handler is put back first, so gJournal stops growing before the scan below
    // reads it. The server is released only after the scan.
    static void TearDownTestSuite()
    {
        qInstallMessageHandler(s_precedent);
        // The token reached no log, whatever happened.
        for (const QString &m : gJournal)
            EXPECT_FALSE(m.contains(QString::fromLatin1(s_jeton))) << "un message du journal contient le jeton";
        s_serveur.reset();
    }

    // Baseline silencer with marker values: product "AVANT", attenuation 1 and regeneration 2 in
    // every band. A test can then tell whether a sizing overwrote the product or its spectra.
    // setDonnees takes flow, diameter, width and height in metres, so this one is sent as 2500
    // with 600 by 300 mm.
    static TPiegeASonKrymo Rectangulaire()
    {
        TPiegeASonKrymo p;
        p.setDonnees(2500, 0, 0.6, 0.3);
        p.fRefProduit = QStringLiteral("AVANT");
        p.attenuation.fill(1);
        p.regeneration.fill(2);
        return p;
    }

    // One sizing through the local server with the reply `r`.
    bool Dimensionne(TPiegeASonKrymo &p, ServeurSilencieuxLocal::Reponse r, const Bandes &cible = {})
    {
        // The reply is queued on the shared server before a fresh service object is built from its
        // settings. Each sizing therefore consumes exactly one programmed reply.
        s_serveur->Programme(std::move(r));
        TServiceSilencieuxHttps service(s_serveur->Reglages());
        const bool ok = CalculerSilencieuxServiceDistant(p, cible, service);
        // Every sizing, successful or not, checks that the error text left on the silencer never
        // carries the token.
        EXPECT_FALSE(p.fMessageErreur.contains(QString::fromLatin1(s_jeton)));
        return ok;
    }

    // Shared by all the tests of the suite; `s_precedent` keeps the handler that was in place
    // before Capture, to restore it at teardown.
    static inline QByteArray s_jeton;
    static inline std::unique_ptr<ServeurSilencieuxLocal> s_serveur;
    static inline QtMessageHandler s_precedent = nullptr;
};

// One complete proposal that mixes strings with comma decimals ("3,9", "5,5"), a bare number
// (height 300) and the order "closest". Traced in PropositionRetenueEtCopiee, width "600" mm
// becomes 0.6 m and spacing "66.6" becomes fEcartement 67.
const QByteArray kProposition = R"({"product":{"name":"TRAZU BR 600"},
    "dimensions":{"width":"600","height":300,"diameter":"0","length":"9"},
    "depth":"1200","frontalSpeed":"3,9","internalSpeed":"7.8","chargeLoss":"46","nbBaffles":"3",
    "bafflesThickness":"100","rivesThickness":"50","spacing":"66.6","weight":"85","order":["closest"],
    "attenuations":{"global":"22","f63":"3","f125":"5,5","f250":"9","f500":"16","f1000":"24","f2000":"27","f4000":"21","f8000":"14"},
    "regenerations":{"f63":"40","f125":"38","f250":"36","f500":"33","f1000":"30","f2000":"26","f4000":"21","f8000":"12.5","global":"44"}})";

// Wraps the given proposals in {"results":[...]}, with a comma before each one but the first.
QByteArray Resultats(std::initializer_list<QByteArray> propositions)
{
    QByteArray json = "{\"results\":[";
    bool premier = true;
    for (const QByteArray &p : propositions) {
        json += (premier ? "" : ",") + p;
        premier = false;
    }
    return json + "]}";
}

// Minimal proposal named `nom`: width 700, height 300, attenuation 1 in all eight bands and no
// regenerations. `ordre` is pasted raw into the order array, so "" gives an empty array.
QByteArray Autre(const char *nom, const char *ordre)
{
    return QByteArray(R"({"product":{"name":")") + nom + R"("},"dimensions":{"width":"700","height":"300"},"order":[)"
        + ordre + R"(],"attenuations":{"f63":"1","f125":"1","f250":"1","f500":"1","f1000":"1","f2000":"1","f4000":"1","f8000":"1"}})";
}

TEST_F(AcoustiqueSilencieux, CorpsExactsEtJeton)
{
    // A round duct sends only its diameter, even with width and height set;
    // no baffle data, no depth.
    TPiegeASonKrymo rond;
    // A diameter of 0.315 m is sent as "315". The width and height set here are absent from the
    // expected body.
    rond.setDonnees(3000, 0.315, 0.4, 0.2);
    // A rectangular one with its baffles; the maker's standard one with the
    // wanted attenuation (decimals with '.' whatever the display format).
    TPiegeASonKrymo baffles = Rectangulaire();
    baffles.fNbBaffles = 3;
    baffles.fEpaisseur = 100;
    baffles.fEpaisseurRives = 50;
    // Sent as "1200": the depth is rounded to a whole millimetre.
    baffles.fProfondeur = 1199.6;
    TPiegeASonKrymo standard = Rectangulaire();
    standard.setDonnees(1800, 0, 0.4, 0.2);
    standard.fUbraAuto = true;
    standard.fNbBaffles = 3;   // not sent for the standard one
    // With ',' as the display separator, the '.' in attInput below shows that the body does not
    // follow the display format.
    ASSERT_EQ(FormatNombre().separateurDecimal, QLatin1Char(','));

    // `corps` accumulates over the whole suite because the server is shared, so the three new
    // bodies are read from this offset.
    const int avant = static_cast<int>(s_serveur->corps.size());
    Dimensionne(rond, {200, Resultats({kProposition})});
    Dimensionne(baffles, {200, Resultats({kProposition})});
    // The target bands come back in attInput in band order, 63 Hz first. Note the ": " spacing
    // there, unlike the rest of the body.
    Dimensionne(standard, {200, Resultats({kProposition})}, Bandes{12.5, 15, 20, 25, 30, 28.75, 20, 0.1});
    ASSERT_EQ(s_serveur->corps.size(), avant + 3);
    EXPECT_EQ(s_serveur->corps[avant],
              R"({"processType":"1","debit":"3000","silencieux":"1","activityField":"1","dimensions":{"diameter":"315"}})");
    EXPECT_EQ(s_serveur->corps[avant + 1],
              R"({"processType":"1","debit":"2500","silencieux":"1","activityField":"1","dimensions":{"width":"600","height":"300"},)"
              R"("depth":"1200","nbBaffles":"3","bafflesThickness":"100","rivesThickness":"50"})");
    EXPECT_EQ(s_serveur->corps[avant + 2],
              R"({"processType":"1","debit":"1800","silencieux":"1","activityField":"1","dimensions":{"width":"400","height":"200"},)"
              R"("attInput":{"f63": "12.5","f125": "15","f250": "20","f500": "25","f1000": "30","f2000": "28.75","f4000": "20","f8000": "0.1"}})");
    // Using == inside EXPECT_TRUE keeps the token out of the failure output, which EXPECT_EQ would
    // print.
    for (int i = avant; i < avant + 3; ++i)
        EXPECT_TRUE(s_serveur->jetons[i] == s_jeton) << "le jeton n'est pas l'en-tête attendu";

    // The maximum pressure drop goes between the depth and the attenuation.
    TEtrazuInput e;
    e.largeur = 500;
    e.hauteur = 250;
    e.debit = 1000;
    e.profondeur = 900;
    e.pcMax = 80;
    e.att.fill(1.0);
    // pcMax 80 appears as maxChargeLoss, placed between depth and attInput.
    EXPECT_EQ(ConstruireCorpsRequeteSilencieux(e, true),
              R"({"processType":"1","debit":"1000","silencieux":"1","activityField":"1","dimensions":{"width":"500","height":"250"},)"
              R"("depth":"900","maxChargeLoss":"80","attInput":{"f63": "1","f125": "1","f250": "1","f500": "1","f1000": "1","f2000": "1","f4000": "1","f8000": "1"}})");
    // An empty start gives no leading comma.
    EXPECT_EQ(AjouterAvecVirgule(QString(), "a"), "a");
    EXPECT_EQ(AjouterAvecVirgule("a", "b"), "a,b");
}

TEST_F(AcoustiqueSilencieux, PropositionRetenueEtCopiee)
{
    TPiegeASonKrymo p = Rectangulaire();
    ASSERT_TRUE(Dimensionne(p, {200, Resultats({kProposition})}));
    EXPECT_EQ(p.fRefProduit, "TRAZU BR 600");
    EXPECT_EQ(p.fLargeur, 0.6);
    EXPECT_EQ(p.fHauteur, 0.3);
    EXPECT_EQ(p.fDiametre, 0.0);
    // The depth is copied as it is in millimetres, while width and height are turned into metres.
    EXPECT_EQ(p.fProfondeur, 1200);
    EXPECT_EQ(p.fEpaisseur, 100);
    EXPECT_EQ(p.fEpaisseurRives, 50);
    EXPECT_EQ(p.fNbBaffles, 3);
    // "66.6" is rounded to 67.
    EXPECT_EQ(p.fEcartement, 67);
    EXPECT_EQ(p.fPdc, 46);
    EXPECT_EQ(p.fVitesseEntreBaffles, 7.8);
    EXPECT_EQ(p.fPoidsEstimatif, 85);
    // Bands in band order, "global" left out, "5,5" and "12.5" both decimals.
    EXPECT_EQ(p.attenuation, (Bandes{3, 5.5, 9, 16, 24, 27, 21, 14}));
    EXPECT_EQ(p.regeneration, (Bandes{40, 38, 36, 33, 30, 26, 21, 12.5}));
    EXPECT_TRUE(p.fMessageErreur.isEmpty());

    // LireReponseSilencieux parses without any request. The comma-decimal frontal speed "3,9"
    // reads as 3.9.
    TListeEtrazuOutput liste;
    ASSERT_TRUE(LireReponseSilencieux(Resultats({kProposition}), liste));
    EXPECT_EQ(liste[0].vAirFrontale, 3.9);
    EXPECT_EQ(liste[0].orderList, QStringList{"closest"});

    // A single proposal is kept whatever its order; of two, the "closest".
    struct Cas { const char *quoi; QByteArray reponse; const char *retenu; };
    // The single-proposal cases are kept even without "closest". In the two-proposal cases
    // "closest" wins whether it comes first or second, and even alongside another order.
    const Cas cas[] = {
        {"seule, autre ordre", Resultats({Autre("SEULE", R"("cheapest")")}), "SEULE"},
        {"seule, sans ordre", Resultats({Autre("SANS", "")}), "SANS"},
        {"la plus proche en second", Resultats({Autre("A", R"("cheapest")"), Autre("B", R"("cheapest","closest")")}), "B"},
        {"la plus proche en premier", Resultats({Autre("C", R"("closest")"), Autre("D", R"("smallest")")}), "C"},
    };
    for (const Cas &c : cas) {
        TPiegeASonKrymo q = Rectangulaire();
        EXPECT_TRUE(Dimensionne(q, {200, c.reponse})) << c.quoi;
        EXPECT_EQ(q.fRefProduit, c.retenu) << c.quoi;
        EXPECT_EQ(q.fLargeur, 0.7) << c.quoi;
        EXPECT_EQ(q.attenuation, (Bandes{1, 1, 1, 1, 1, 1, 1, 1})) << c.quoi;
        EXPECT_EQ(q.regeneration, (Bandes{2, 2, 2, 2, 2, 2, 2, 2})) << c.quoi;   // no list: kept
    }
}

TEST_F(AcoustiqueSilencieux, RefusEtErreursDuService)
{
    // Nothing copied, the reason in the message, the answer false.
    struct Cas {
        const char *quoi;
        ServeurSilencieuxLocal::Reponse reponse;
        const char *message;
        bool spectresNuls;
    };
    // Only five attenuation bands, which leads to the "huit bandes" refusal.
    const QByteArray cinqBandes =
        R"({"results":[{"product":{"name":"COURT"},"dimensions":{"width":"900"},"attenuations":{"f63":"1","f125":"2","f250":"3","f500":"4","f1000":"5"}}]})";
    // spectresNuls marks the cases with no usable proposal (no JSON, an HTTP error without JSON,
    // empty results, a non-object). In those cases the attenuation ends zeroed instead of keeping
    // the baseline 1.
    const Cas cas[] = {
        {"plusieurs sans la plus proche", {200, Resultats({Autre("A", R"("cheapest")"), Autre("B", "")})},
         "sans désigner le plus proche", false},
        {"erreurs", {200, R"({"errors":{"section":"pour cette section.","debit":"Débit \"trop\" élevé "},"results":[{}]})"},
         "Débit trop élevé pour cette section.", false},
        {"erreurs avec HTTP 500", {500, R"({"errors":{"interne":"Erreur interne du calcul"}})"}, "Erreur interne du calcul", false},
        {"erreurs vides", {200, R"({"errors":{}})"}, "erreur sans la décrire", false},
        {"cinq bandes", {200, cinqBandes}, "n'a pas ses huit bandes", false},
        {"pas de JSON", {200, "<html>Passerelle</html>"}, "ne contient pas de données JSON", true},
        {"HTTP 503 sans JSON", {503, "Service indisponible"}, "code HTTP 503", true},
        {"aucune proposition", {200, R"({"results":[]})"}, "n'a proposé aucun silencieux", true},
        {"JSON qui n'est pas un objet", {200, "[1,2]"}, "n'a proposé aucun silencieux", true},
    };
    for (const Cas &c : cas) {
        TPiegeASonKrymo p = Rectangulaire();
        EXPECT_FALSE(Dimensionne(p, c.reponse)) << c.quoi;
        EXPECT_TRUE(p.fMessageErreur.contains(QString::fromUtf8(c.message))) << c.quoi << " : " << p.fMessageErreur.toStdString();
        // On every refusal the product name and width stay as they were before the call.
        EXPECT_EQ(p.fRefProduit, "AVANT") << c.quoi;
        EXPECT_EQ(p.fLargeur, 0.6) << c.quoi;
        const Bandes attendu = c.spectresNuls ? Bandes{} : Bandes{1, 1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(p.attenuation, attendu) << c.quoi;
    }

    TListeEtrazuOutput liste;
    // Empty and truncated JSON are both refused, and the list stays empty.
    EXPECT_FALSE(LireReponseSilencieux("", liste));
    EXPECT_FALSE(LireReponseSilencieux("{\"results\":", liste));
    EXPECT_TRUE(liste.empty());
}

TEST_F(AcoustiqueSilencieux, AppelsQuiEchouent)
{
    // The service hangs: the call gives up after its time-out.
    ServeurMuet muet;
    ASSERT_TRUE(muet.Demarre());
    TReglagesServiceSilencieux reglages = s_serveur->Reglages(300);
    // Only the address changes; the token and the authorities are the main server's, so the
    // failure can come only from the silence.
    reglages.adresse = muet.Adresse();
    TServiceSilencieuxHttps lent(reglages);
    TPiegeASonKrymo p = Rectangulaire();
    EXPECT_FALSE(CalculerSilencieuxServiceDistant(p, {}, lent));
    EXPECT_TRUE(p.fMessageErreur.contains("n'a pas répondu dans le délai")) << p.fMessageErreur.toStdString();
    // A time-out zeroes the attenuation, as the no-JSON cases do.
    EXPECT_EQ(p.attenuation, Bandes{});

    // A redirect is not followed: the token never reaches the other address.
    const int ailleurs = s_serveur->appelsAilleurs;
    ServeurSilencieuxLocal::Reponse redirection;
    redirection.redirection = (s_serveur->Adresse() + QStringLiteral("/ailleurs")).toUtf8();
    p = Rectangulaire();
    EXPECT_FALSE(Dimensionne(p, redirection));
    EXPECT_TRUE(p.fMessageErreur.contains("code HTTP 302")) << p.fMessageErreur.toStdString();
    EXPECT_EQ(s_serveur->appelsAilleurs, ailleurs);

    // A server the client does not trust: refused, never unverified.
    TReglagesServiceSilencieux sansAutorite = s_serveur->Reglages();
    // With no authority the TLS handshake fails. The body count stays the same, so nothing was
    // sent.
    sansAutorite.autorites.clear();
    const int recus = static_cast<int>(s_serveur->corps.size());
    TServiceSilencieuxHttps mefiant(sansAutorite);
    p = Rectangulaire();
    EXPECT_FALSE(CalculerSilencieuxServiceDistant(p, {}, mefiant));
    EXPECT_TRUE(p.fMessageErreur.contains("certificat de confiance")) << p.fMessageErreur.toStdString();
    EXPECT_EQ(s_serveur->corps.size(), recus);

    // A wrong token: the service's own refusal.
    TReglagesServiceSilencieux mauvaisJeton = s_serveur->Reglages();
    mauvaisJeton.jeton = QStringLiteral("0000");
    TServiceSilencieuxHttps refuse(mauvaisJeton);
    p = Rectangulaire();
    EXPECT_FALSE(CalculerSilencieuxServiceDistant(p, {}, refuse));
    // The service's refusal text becomes the whole message, with nothing added.
    EXPECT_EQ(p.fMessageErreur, "Jeton d'accès refusé");

    // Not HTTPS, or not configured: no call at all.
    for (const QString &adresse : {QStringLiteral("http://127.0.0.1:1"), QStringLiteral("127.0.0.1"), QString()}) {
        TReglagesServiceSilencieux r = s_serveur->Reglages();
        r.adresse = adresse;
        TServiceSilencieuxHttps service(r);
        const TReponseServiceSilencieux reponse = service.Envoyer("{}");
        EXPECT_FALSE(reponse.recue) << adresse.toStdString();
        EXPECT_FALSE(reponse.erreur.isEmpty()) << adresse.toStdString();
    }
    // After `recus`, only the wrong-token call reached the server: the untrusted one and the three
    // rejected addresses did not.
    EXPECT_EQ(s_serveur->corps.size(), recus + 1);
}

TEST(AcoustiqueSilencieuxReseau, UnAppelQuiEchoueNArretePasLeReseau)
{
    // A rectangular silencer between two ducts; the service answers nonsense.
    TProjetKrymo p;
    // Fan power of 80 dB in every band, entering the upstream network.
    p.ventilateur.lw = {80, 80, 80, 80, 80, 80, 80, 80};
    TInterfaceComposantKrymo conduit;
    conduit.famille = kFamilleLineaire;
    conduit.typeLineaire = 1;
    conduit.debit = 2000;
    conduit.largeur = 0.6;
    conduit.hauteur = 0.3;
    conduit.longueur = 2;
    // The silencer copies the duct's flow and 0.6 by 0.3 section and differs only by family.
    TInterfaceComposantKrymo piege = conduit;
    piege.famille = kFamillePiegeASon;
    p.reseauAmont.interfaceComposants = {conduit, piege, conduit};
    SilencieuxFactice service;
    // Every call answers HTTP 502 with a non-JSON body.
    service.Repond("Erreur 502", 502);
    p.setServiceSilencieux(&service);
    // After this, composants[1] is the silencer, as the dynamic_cast below requires.
    p.reseauAmont.assignInterfaceToReseau(0, 0.6, 0.3);
    // Computing the upstream level makes the one service call; a second body would fail the
    // ASSERT.
    const Bandes local = p.getLwReseauAmont(true);
    ASSERT_EQ(service.corps.size(), 1);
    const auto &s = dynamic_cast<const TPiegeASonKrymo &>(*p.reseauAmont.composants[1]);
    EXPECT_TRUE(s.fMessageErreur.contains("code HTTP 502")) << s.fMessageErreur.toStdString();
    // The failed call leaves the silencer with zero attenuation.
    EXPECT_EQ(s.attenuation, Bandes{});
    // The duct after it still takes what left the silencer, and the room
    // what left the duct.
    const TComposantKrymo &dernier = *p.reseauAmont.composants[2];
    EXPECT_GT(dernier.attenuation[1], 0);
    Bandes attendu{};
    // The last duct combines its own attenuation and regeneration with what left the silencer.
    CombinerSpectres(dernier.attenuation, dernier.regeneration, s.lw, attendu);
    EXPECT_EQ(dernier.lw, attendu);
    // The room gets the last duct's level through zero attenuation and zero regeneration.
    CombinerSpectres({}, {}, dernier.lw, attendu);
    EXPECT_EQ(local, attendu);
    // The pressure drop of the network is still computed after the failed call.
    EXPECT_GT(p.getPdcReseauAmont(1), 0);
}

TEST_F(AcoustiqueSilencieux, ReglagesDansLeCoffreDeSecrets)
{
    // An in-memory vault replaces the platform's secret store for this test, and the one in place
    // before is put back at the end.
    auto precedent = Platform::installerCoffreSecrets(std::make_unique<Platform::CoffreMemoire>());
    // Nothing kept: the silencer says the service is not configured.
    TPiegeASonKrymo p = Rectangulaire();
    // With no service of its own and nothing stored, sizing stops at "not configured".
    p.setAttenuationEtRegeneration(Bandes{});
    EXPECT_TRUE(p.fMessageErreur.contains("n'est pas configuré")) << p.fMessageErreur.toStdString();

    // Stores the local server's address and the token, and reads them back unchanged.
    ASSERT_TRUE(EnregistrerReglagesServiceSilencieux(s_serveur->Adresse(), QString::fromLatin1(s_jeton)));
    const TReglagesServiceSilencieux lus = LireReglagesServiceSilencieux();
    EXPECT_EQ(lus.adresse, s_serveur->Adresse());
    EXPECT_TRUE(lus.jeton == QString::fromLatin1(s_jeton));
    // Without a service of its own the silencer calls the configured one
    // (which the system does not trust: the test authority is not installed).
    p = Rectangulaire();
    p.setAttenuationEtRegeneration(Bandes{});
    EXPECT_TRUE(p.fMessageErreur.contains("certificat de confiance")) << p.fMessageErreur.toStdString();

    // Saving empty values succeeds and clears the stored token.
    EXPECT_TRUE(EnregistrerReglagesServiceSilencieux(QString(), QString()));
    EXPECT_TRUE(LireReglagesServiceSilencieux().jeton.isEmpty());
    Platform::installerCoffreSecrets(std::move(precedent));
}

} // namespace
