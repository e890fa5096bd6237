// The shipped sample acoustic project (Exemples/), in the server's JSON
// form: read and written back field for field, then computed with the
// scripted silencer service, its components and results pinned.
//
// TMX_ECRIT_EXEMPLES=1 writes the computed project back into the sample
// (after scripts/exemple_acoustique.py has changed its input records).
#include <gtest/gtest.h>

#include "VentilationModels/Engine/Acoustique/MarshallingKrymo.h"
#include "VentilationModels/SilencieuxFactice.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Bandes = TBandeDeFrequencesKrymo;

// Both the read and the optional write-back go through this one path, so writing back replaces the
// very file the tests read.
QString CheminExemple() { return TestSupport::sourcePath(QStringLiteral("Exemples/Acoustique_Salle_Conference_Belvedere.json")); }

// Returns an empty object when the file cannot be opened, and also when its text is not a JSON
// object, since a failed parse gives a null document. The tests' isEmpty check therefore catches
// both cases.
QJsonObject LitExemple()
{
    QFile f(CheminExemple());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Indented JSON with the arrays of numbers on one line, as the sample is kept.
void Ecrit(const QJsonValue &v, QByteArray &texte, int retrait)
{
    // Two spaces per level. At retrait 1 the closing bracket gets 2 spaces and the members inside
    // get 4.
    const QByteArray marge(retrait * 2, ' ');
    const QByteArray dedans((retrait + 1) * 2, ' ');
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        // An instance shows its class and id first.
        QStringList cles = o.keys();
        // QJsonObject keys come back sorted. "id" is moved to the front and then "type" in front
        // of it, so each instance starts with "type", then "id", then the remaining keys in
        // alphabetical order.
        for (const char *premier : {"id", "type"})
            if (cles.removeOne(QLatin1String(premier)))
                cles.prepend(QLatin1String(premier));
        texte += "{\n";
        for (qsizetype i = 0; i < cles.size(); ++i) {
            // The key is escaped by writing the one-member object {"key":0} in compact form.
            // Dropping the leading brace and the trailing ":0}" leaves the quoted key, e.g.
            // {"a":0} gives "a".
            texte += dedans + QJsonDocument(QJsonObject{{cles[i], 0}}).toJson(QJsonDocument::Compact).mid(1).chopped(3) + ": ";
            Ecrit(o.value(cles[i]), texte, retrait + 1);
            // Every member but the last is followed by a comma.
            texte += i + 1 == cles.size() ? "\n" : ",\n";
        }
        texte += marge + "}";
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        // An array holding only scalars is written on one line in compact form, with a space after
        // each comma, e.g. [1, 2, 3].
        const bool simple = std::all_of(a.begin(), a.end(), [](const QJsonValue &e) { return !e.isObject() && !e.isArray(); });
        if (simple) {
            texte += QJsonDocument(a).toJson(QJsonDocument::Compact).replace(",", ", ");
            return;
        }
        texte += "[\n";
        for (qsizetype i = 0; i < a.size(); ++i) {
            texte += dedans;
            Ecrit(a.at(i), texte, retrait + 1);
            texte += i + 1 == a.size() ? "\n" : ",\n";
        }
        texte += marge + "]";
    } else {
        // A QJsonDocument holds only an object or an array, so the scalar is wrapped in a
        // one-element array and the brackets are cut off: [3.5] becomes 3.5.
        texte += QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
}

// The first place where two JSON values differ (numbers within a relative
// 1e-12, the last digits of the transcendental functions); empty when none.
QString Ecart(const QJsonValue &a, const QJsonValue &b, const QString &chemin = QStringLiteral("$"))
{
    // Numbers are tested before the type check, so two doubles never count as a type mismatch. The
    // tolerance is relative to y, with a floor of 1: for y = 1000 the allowed gap is 1e-9, and for
    // y = 0.5 it is 1e-12.
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::fabs(x - y) <= 1e-12 * std::max(1.0, std::fabs(y)) ? QString() : chemin;
    }
    if (a.type() != b.type())
        return chemin;
    if (a.isObject()) {
        const QJsonObject oa = a.toObject(), ob = b.toObject();
        // Since keys() is sorted, comparing the lists compares the two sets of member names.
        if (oa.keys() != ob.keys())
            return chemin + QStringLiteral(" (membres)");
        // Recursion returns the first differing path, built like $.reseauAval.composants[3].lw.
        for (const QString &cle : oa.keys())
            if (const QString e = Ecart(oa.value(cle), ob.value(cle), chemin + QLatin1Char('.') + cle); !e.isEmpty())
                return e;
        return QString();
    }
    if (a.isArray()) {
        const QJsonArray ta = a.toArray(), tb = b.toArray();
        if (ta.size() != tb.size())
            return chemin + QStringLiteral(" (taille)");
        for (qsizetype i = 0; i < ta.size(); ++i)
            if (const QString e = Ecart(ta.at(i), tb.at(i), chemin + QStringLiteral("[%1]").arg(i)); !e.isEmpty())
                return e;
        return QString();
    }
    // Strings, booleans and null must match exactly.
    return a == b ? QString() : chemin;
}

// The service's proposals for the rectangular silencer above the room.
const QByteArray kReponseService = R"({"results":[
  {"product":{"name":"TRAZU BR 600x250 L900"},"dimensions":{"width":"600","height":"250"},"depth":"900",
   "frontalSpeed":"5,6","internalSpeed":"11,1","chargeLoss":"52","nbBaffles":"3","bafflesThickness":"100",
   "rivesThickness":"50","spacing":"100","weight":"74","order":["cheapest"],
   "attenuations":{"global":"19","f63":"3","f125":"5","f250":"10","f500":"17","f1000":"25","f2000":"27","f4000":"20","f8000":"13"},
   "regenerations":{"global":"42","f63":"43","f125":"41","f250":"39","f500":"36","f1000":"33","f2000":"30","f4000":"26","f8000":"19"}},
  {"product":{"name":"TRAZU BR 600x250 L1200"},"dimensions":{"width":"600","height":"250"},"depth":"1200",
   "frontalSpeed":"5,6","internalSpeed":"11,1","chargeLoss":"38","nbBaffles":"3","bafflesThickness":"100",
   "rivesThickness":"50","spacing":"100","weight":"96","order":["closest","quietest"],
   "attenuations":{"global":"24","f63":"4","f125":"7","f250":"13","f500":"22","f1000":"31","f2000":"33","f4000":"26","f8000":"18"},
   "regenerations":{"global":"40","f63":"41","f125":"39","f250":"37","f500":"34","f1000":"31","f2000":"28","f4000":"24","f8000":"17"}}]})";

// auLocal holds the bands reaching the room and aLaSortie the bands after the last discharge
// component. Each pressure-drop array is indexed by direction code minus one.
struct Resultats {
    Bandes auLocal{};
    Bandes aLaSortie{};
    long double pdcAmont[2]{}, pdcAval[2]{};
};

// The calculation of the sample: components rebuilt from the input records
// at the fan's sections, the power to the room, the discharge network's
// components one after the other from the fan, the pressure drops.
Resultats Calcule(TProjetKrymo &p, SilencieuxFactice &service)
{
    // The silencer service is attached before anything is computed; the second test then checks
    // that exactly one request reached it during this function.
    p.setServiceSilencieux(&service);
    const auto &a = p.ventilateur.dimensionsReseauAmont;
    const auto &v = p.ventilateur.dimensionsReseauAval;
    // Each network's components are rebuilt from its input records at the fan's section on that
    // side.
    p.reseauAmont.assignInterfaceToReseau(a.diametre, a.largeur, a.hauteur);
    p.reseauAval.assignInterfaceToReseau(v.diametre, v.largeur, v.hauteur);
    Resultats r;
    r.auLocal = p.getLwReseauAmont(true);
    r.aLaSortie = p.ventilateur.lw;
    // The order matters. Each discharge component takes the previous level as input, starting from
    // the fan's power, and its lw feeds the next one.
    for (const auto &c : p.reseauAval.composants) {
        c->setAttenuationEtRegeneration(r.aLaSortie);
        r.aLaSortie = c->lw;
    }
    // Direction codes 1 and 2 go to indexes 0 and 1.
    for (int sens : {1, 2}) {
        r.pdcAmont[sens - 1] = p.getPdcReseauAmont(sens);
        r.pdcAval[sens - 1] = p.getPdcReseauAval(sens);
    }
    return r;
}

TEST(ExempleAcoustique, ReluEtReecritChampPourChamp)
{
    const QJsonObject fichier = LitExemple();
    ASSERT_FALSE(fichier.isEmpty());
    const auto p = ProjetKrymoDepuisJson(fichier);
    ASSERT_NE(p, nullptr);
    // The strict equality is backed by Ecart, which names the first differing path when the
    // equality fails.
    EXPECT_EQ(VersJsonWs(*p), fichier);
    EXPECT_EQ(Ecart(VersJsonWs(*p), fichier).toStdString(), "");

    // Every family in both networks, as inputs and as components.
    for (const TReseauKrymo *r : {&p->reseauAmont, &p->reseauAval}) {
        std::set<int> entrees, composants;
        for (const auto &e : r->interfaceComposants)
            entrees.insert(e.famille);
        for (const auto &c : r->composants)
            composants.insert(c->fFamille);
        // Each network must use ten distinct families, and each input record must give exactly one
        // component.
        EXPECT_EQ(entrees.size(), 10u) << r->fTypeReseau;
        EXPECT_EQ(composants, entrees) << r->fTypeReseau;
        EXPECT_EQ(r->composants.size(), r->interfaceComposants.size());
    }
    // The fan is the catalogue's, with its catalogued sound power at 4000 m3/h.
    EXPECT_EQ(p->ventilateur.fNom, "Gurbix 500 1V");
    QFile catalogue(TestSupport::sourcePath(QStringLiteral("Ressource/Ventilateurs.csv")));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    // These lines tie the sample's fan to rows that are really present in the shipped catalogue
    // files.
    EXPECT_TRUE(catalogue.readAll().contains("GURBIX_500_1V;Gurbix 500 1V;"));
    QFile acoustique(TestSupport::sourcePath(QStringLiteral("Ressource/VentilateursAcoustiqueDetail.csv")));
    ASSERT_TRUE(acoustique.open(QIODevice::ReadOnly));
    EXPECT_TRUE(acoustique.readAll().contains("AC_GURBIX_500;1450;0;4000;0;84,0;86,0;85,0;83,0;80,0;76,0;71,0"));
    EXPECT_EQ(p->ventilateur.lw, (Bandes{82, 84, 86, 85, 83, 80, 76, 71}));
    EXPECT_EQ(p->ventilateur.fDebit, 4000);
    EXPECT_EQ(p->local.fNomTerminal, "Bouche de soufflage BDS 600");
}

TEST(ExempleAcoustique, CalculeAvecLeServiceFactice)
{
    const QJsonObject fichier = LitExemple();
    auto p = ProjetKrymoDepuisJson(fichier);
    ASSERT_NE(p, nullptr);
    SilencieuxFactice service;
    service.Repond(kReponseService);
    const Resultats r = Calcule(*p, service);

    // The comparison below still uses the object read before this write, so a write-back run also
    // reports how the new sample differs from the old one. QSaveFile replaces the file only on
    // commit.
    if (qEnvironmentVariableIsSet("TMX_ECRIT_EXEMPLES")) {
        QByteArray texte;
        Ecrit(VersJsonWs(*p), texte, 0);
        QSaveFile f(CheminExemple());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte + "\n");
        ASSERT_TRUE(f.commit());
    }
    // The shipped components are what the calculation gives.
    EXPECT_EQ(Ecart(VersJsonWs(*p), fichier).toStdString(), "");

    // One call for the rectangular silencer; the closest proposal is copied.
    ASSERT_EQ(service.corps.size(), 1);
    // The body is expected with the service's values as strings, including the flow of 3000.
    EXPECT_EQ(service.corps[0],
              R"({"processType":"1","debit":"3000","silencieux":"1","activityField":"1","dimensions":{"width":"600","height":"250"},)"
              R"("depth":"1200","nbBaffles":"3","bafflesThickness":"100","rivesThickness":"50"})");
    // The tenth upstream component must be the silencer; a dynamic_cast to a reference throws
    // std::bad_cast if it is not.
    const auto &piege = dynamic_cast<const TPiegeASonKrymo &>(*p->reseauAmont.composants[9]);
    // The L1200 proposal, tagged closest, is chosen over the cheaper L900: its 38 Pa pressure drop
    // is copied, not the 52 of the L900.
    EXPECT_EQ(piege.fRefProduit, "TRAZU BR 600x250 L1200");
    EXPECT_EQ(piege.fPdc, 38);
    EXPECT_TRUE(piege.fMessageErreur.isEmpty());

    // Each band is checked to within 1e-4 dB.
    const Bandes auLocal{63.078825, 60.456187, 57.042666, 38.940751, 35.859929, 34.117016, 31.153953, 27.893276};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(r.auLocal[i], auLocal[i], 1e-4) << i;
    // A bare component is filled with the room's bands only so that its global dB and dBA sums can
    // be read.
    TComposantKrymo total;
    total.lw = r.auLocal;
    EXPECT_NEAR(total.lwGlobal_dB(), 65.640609, 1e-4);
    EXPECT_NEAR(total.lwGlobal_dBA(), 50.611988, 1e-4);
    const Bandes aLaSortie{79.197422, 79.775832, 72.222896, 61.649527, 57.792870, 61.405747, 63.133916, 58.661947};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(r.aLaSortie[i], aLaSortie[i], 1e-4) << i;
    // The long double results are narrowed for EXPECT_NEAR.
    EXPECT_NEAR(static_cast<double>(r.pdcAmont[0]), 133.701946, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.pdcAmont[1]), 127.914146, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.pdcAval[0]), 81.742745, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.pdcAval[1]), 74.970015, 1e-5);
}

} // namespace
