// The project's fan reports: which fan rows get a report, the conduits the
// user must validate again, the parts numbered and merged into one file, and
// what is kept or said when a report or the merge fails. The report writer is
// replaced by a one-page PDF naming the fan, so the merge is real.
#include "GestionProjetFixtures.h"

#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace GestionProjetFixtures;

namespace {

const TBaseZelbor &Catalogue()
{
    static const TBaseZelbor *catalogue = [] {
        auto *c = new TBaseZelbor;
        const QString ressource = TestSupport::sourcePath(QStringLiteral("Ressource/"));
        ChargeCatalogueVentilateurs(*c, ressource, ressource + QStringLiteral("CourbesExternes/"), false, 1,
                                    ressource + QStringLiteral("EfficaciteExterneEN131417/"));
        return c;
    }();
    return *catalogue;
}

// A placed fan row of the shipped sample's Zumerak on its duty.
TEtage &RangeeVentilateur(TColonne &c, uint8_t format = 4)
{
    TEtage &e = AjouteEtage(c, NatureTourelle);
    e.FormatVentil = format;
    e.abrege = QStringLiteral("ZUMERAK_F400_315");
    if (c.TypeColonne == 0) {
        e.typeVentilation = 1;
        e.qExtMax = e.qExtMin = 6480;
        e.pressionExtMax = e.pressionExtMin = 385.5;
    } else {
        e.typeVentilation = 2;
        e.qSoufMax = e.qSoufMin = 6480;
        e.pressionSoufMax = e.pressionSoufMin = 385.5;
    }
    return e;
}

class RapportsVentilateurs : public ::testing::Test {
protected:
    void SetUp() override
    {
        etude = std::make_unique<TBatimentTmx>(1);
        p.dossier = dossier.path() + QLatin1Char('/');
        p.catalogue = &Catalogue();
        p.ecrireRapport = [this](const TBaseZelbor &v, const TSaisie &, const QString &fichier, bool) -> QString {
            if (echecs.contains(ecrits.size()))
                return QStringLiteral("catalogue illisible");
            QPdfWriter pdf(fichier);
            QPainter peintre(&pdf);
            peintre.drawText(200, 200, v.Item(0)->Abrege);
            ecrits << fichier;
            return QString();
        };
        // The catalogue's validation of a duty is the fan engine's; here every
        // fan found is taken, but the duty handed to it is checked.
        p.valider = [this](TBaseVentilateur &, THypotheses &h) {
            debits << h.QExtMax + h.QsoufMax;
            return true;
        };
        p.ouvrir = [this](const QString &f) { ouverts << f; };
        p.maintenant = [] { return QDateTime(QDate(2024, 3, 14), QTime(10, 20, 30)); };
        p.etatColonne = [this](const TColonne &c) { return etats.value(c.NomColonne, 1); };
    }
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dossier;
    std::unique_ptr<TBatimentTmx> etude;
    TParametresRapportsVentilateurs p;
    QStringList ecrits, ouverts;
    QList<int> echecs;
    QList<double> debits;
    QHash<QString, int> etats;
};

} // namespace

TEST_F(RapportsVentilateurs, RangeesRetenuesEtCompletes)
{
    TColonne &c = AjouteConduit(*etude, 0, QStringLiteral("VH1"));
    struct Cas {
        uint8_t nature, format;
        bool pose, retenue;
    };
    for (const Cas &cas : {Cas{NatureTourelle, 0, true, true}, Cas{NatureTourelle, 4, true, true},
                           Cas{NatureTourelle, 17, true, true}, Cas{NatureTourelle, 12, true, false},
                           Cas{NatureTourelle, 1, true, false}, Cas{NatureTourelle, 4, false, false},
                           Cas{NatureVolet, 0, true, false}}) {
        TEtage &e = AjouteEtage(c, cas.nature, cas.pose);
        e.FormatVentil = cas.format;
        EXPECT_EQ(RangeeRapportVentilateur(e), cas.retenue) << int(cas.nature) << " " << int(cas.format);
    }
    TEtage &e = RangeeVentilateur(c);
    EXPECT_TRUE(RangeeVentilateurComplete(e, 0));
    EXPECT_FALSE(RangeeVentilateurComplete(e, 1)); // the supply side has no duty
    e.pressionExtMin = 0;
    EXPECT_FALSE(RangeeVentilateurComplete(e, 0));
    e.pressionExtMin = 10;
    e.typeVentilation = -1;
    EXPECT_FALSE(RangeeVentilateurComplete(e, 0));
}

TEST_F(RapportsVentilateurs, DeuxConduitsFusionnesEnUnFichier)
{
    ASSERT_NE(Catalogue().GetVentilateurByAbrege(QStringLiteral("ZUMERAK_F400_315")), nullptr);
    etude->NomEtude = QStringLiteral("Résidence Les Tilleuls");
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH1")));
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH2")));
    RangeeVentilateur(AjouteConduit(*etude, 1, QStringLiteral("AM1")));

    const TResultatRapportsVentilateurs r = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Extractions, p);
    ASSERT_EQ(r.parties.size(), 2) << (r.messages.empty() ? std::string() : r.messages[0].texte.toStdString());
    EXPECT_TRUE(r.parties[0].endsWith(QStringLiteral("/Tromalyxe_1_2024_03_14_10_20_30.pdf")));
    EXPECT_TRUE(r.parties[1].endsWith(QStringLiteral("/Tromalyxe_2_2024_03_14_10_20_30.pdf")));
    EXPECT_EQ(ouverts, QStringList{r.fusion});
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("Tromalyxe_2024_03_14_10_20_30.pdf")});
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(debits, (QList<double>{6480, 6480}));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {r.fusion});
    ASSERT_TRUE(info.waitForFinished());
    const QString lu = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(lu.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    // The merged document is titled after the study, as each report is.
    EXPECT_TRUE(lu.contains(QRegularExpression(QStringLiteral("Title:\\s+Rapport – Résidence Les Tilleuls\n"))))
        << lu.toStdString();

    // "Tous" takes the supply conduit too.
    const auto tous = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Tous, p);
    EXPECT_EQ(tous.parties.size(), 3);

    // The catalogue's own validation takes the sample's fan on its
    // extraction duty (its copy carries the source curves).
    p.valider = ParametresRapportsVentilateursProgramme().valider;
    const auto valides = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Extractions, p);
    EXPECT_EQ(valides.parties.size(), 2);
}

TEST_F(RapportsVentilateurs, ConduitsAValiderOuLaissesNommes)
{
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH1")));
    TEtage &incomplete = RangeeVentilateur(AjouteConduit(*etude, 1, QStringLiteral("AM1")));
    incomplete.abrege.clear();

    // The supply-air conduit alone is listed, nothing is printed.
    auto r = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Tous, p);
    EXPECT_EQ(r.colonnesAValider, QStringList{QStringLiteral("AM1")});
    EXPECT_TRUE(r.parties.isEmpty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].texte, QStringLiteral("Pour ce type d'impression, il est nécessaire de \"valider\" à nouveau "
                                                  "la(les) colonne(s) suivante(s) :\n\r\n\r- AM1"));
    EXPECT_TRUE(Fichiers().isEmpty());

    // A conduit whose flows are to be validated again is passed over, and named.
    etats[QStringLiteral("AM1")] = 2;
    r = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Tous, p);
    EXPECT_TRUE(r.colonnesAValider.isEmpty());
    EXPECT_EQ(r.parties.size(), 1);
    ASSERT_EQ(r.laisses.size(), 1);
    EXPECT_TRUE(r.laisses[0].contains(QStringLiteral("« AM1 »"))) << r.laisses[0].toStdString();
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_FALSE(r.messages[0].erreur);
    EXPECT_TRUE(r.messages[0].texte.contains(r.laisses[0]));

    // Every fan left out is named with its reason; a command with no fan to
    // print says so instead of doing nothing.
    auto autre = std::make_unique<TBatimentTmx>(1);
    RangeeVentilateur(AjouteConduit(*autre, 1, QStringLiteral("AM3")));
    RangeeVentilateur(AjouteConduit(*autre, 0, QStringLiteral("VH9")), 12);
    RangeeVentilateur(AjouteConduit(*autre, 1, QStringLiteral("AM2"))).abrege = QStringLiteral("INCONNU");
    AjouteEtage(AjouteConduit(*autre, 1, QStringLiteral("AM4")), NatureTourelle, false);
    ouverts.clear();
    r = ImprimeRapportsVentilateursProjet(*autre, FiltreRapportsVentilateurs::Extractions, p);
    EXPECT_FALSE(r.rangeeVentilateur);
    EXPECT_TRUE(ouverts.isEmpty());
    ASSERT_EQ(r.laisses.size(), 1);
    EXPECT_TRUE(r.laisses[0].contains(QStringLiteral("« VH9 »")));
    EXPECT_TRUE(r.laisses[0].contains(QStringLiteral("pas de rapport de sélection")));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].texte.startsWith(
        QStringLiteral("Aucun conduit d'extraction de l'étude n'a de ventilateur à imprimer.")));

    r = ImprimeRapportsVentilateursProjet(*autre, FiltreRapportsVentilateurs::AmeneeDAir, p);
    EXPECT_EQ(r.parties.size(), 1); // AM3 only
    ASSERT_EQ(r.laisses.size(), 2);
    EXPECT_EQ(r.laisses[0], QStringLiteral("Le conduit « AM4 » n'a pas de ventilateur posé."));
    EXPECT_TRUE(r.laisses[1].contains(QStringLiteral("« INCONNU » du conduit « AM2 »")));
    EXPECT_TRUE(r.laisses[1].contains(QStringLiteral("catalogue")));

    // Facade openings with no fan are a natural supply, so named; an
    // extraction conduit with no fan is not, whatever its floors.
    auto ouvrants = std::make_unique<TBatimentTmx>(1);
    for (const uint8_t type : {1, 0}) {
        TColonne &c = AjouteConduit(*ouvrants, type, type == 1 ? QStringLiteral("AM5") : QStringLiteral("VH5"));
        AjouteEtage(c, NatureTourelle, false);
        AjouteEtage(c, NatureOuvrant);
    }
    r = ImprimeRapportsVentilateursProjet(*ouvrants, FiltreRapportsVentilateurs::Tous, p);
    EXPECT_EQ(r.laisses, QStringList({QStringLiteral("Le conduit « AM5 » n'est pas imprimé : c'est une amenée d'air "
                                                     "naturelle, par des ouvrants de désenfumage en façade, sans "
                                                     "ventilateur."),
                                      QStringLiteral("Le conduit « VH5 » n'a pas de ventilateur posé.")}));

    // A study without any supply-air fan.
    auto sansAmenee = std::make_unique<TBatimentTmx>(1);
    RangeeVentilateur(AjouteConduit(*sansAmenee, 0, QStringLiteral("VH1")));
    r = ImprimeRapportsVentilateursProjet(*sansAmenee, FiltreRapportsVentilateurs::AmeneeDAir, p);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].texte, QStringLiteral("Aucun conduit d'amenée d'air de l'étude n'a de ventilateur à imprimer."));
}

TEST_F(RapportsVentilateurs, EchecsNommesEtPartiesGardees)
{
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH1")));
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH2")));
    RangeeVentilateur(AjouteConduit(*etude, 0, QStringLiteral("VH3")));

    // The second report fails: it names its conduit, the first is still merged.
    echecs = {1};
    auto r = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Extractions, p);
    EXPECT_EQ(r.parties.size(), 1);
    EXPECT_FALSE(r.fusion.isEmpty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].erreur);
    EXPECT_TRUE(r.messages[0].texte.contains(QStringLiteral("« VH2 »")));
    EXPECT_TRUE(r.messages[0].texte.contains(QStringLiteral("catalogue illisible")));
    QFile::remove(r.fusion);

    // The first part's name is taken (a folder: it cannot be written): the
    // message, nothing written, nothing merged.
    {
        QTemporaryDir autre;
        TParametresRapportsVentilateurs q = p;
        q.dossier = autre.path() + QLatin1Char('/');
        QDir().mkpath(q.dossier + QStringLiteral("Tromalyxe_1_2024_03_14_10_20_30.pdf"));
        const auto bloque = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Extractions, q);
        EXPECT_TRUE(bloque.parties.isEmpty());
        EXPECT_TRUE(bloque.fusion.isEmpty());
        ASSERT_EQ(bloque.messages.size(), 1u);
        EXPECT_EQ(bloque.messages[0].texte, kMessageFichierVerrouille);
    }

    // The merge cannot be written: it says why and the parts stay.
    echecs.clear();
    ecrits.clear();
    p.dossier = dossier.path() + QStringLiteral("/absent/");
    QDir().mkpath(p.dossier);
    QString partiesDossier = p.dossier;
    p.ecrireRapport = [this, partiesDossier](const TBaseZelbor &, const TSaisie &, const QString &fichier, bool) {
        QPdfWriter pdf(fichier);
        QPainter peintre(&pdf);
        peintre.drawText(100, 100, QStringLiteral("x"));
        ecrits << fichier;
        return QString();
    };
    // The merged file's name is taken by a folder: it cannot be written.
    QDir().mkpath(p.dossier + QStringLiteral("Tromalyxe_2024_03_14_10_20_30.pdf"));
    ouverts.clear();
    r = ImprimeRapportsVentilateursProjet(*etude, FiltreRapportsVentilateurs::Extractions, p);
    EXPECT_EQ(r.parties.size(), 3);
    EXPECT_TRUE(r.fusion.isEmpty());
    EXPECT_TRUE(ouverts.isEmpty());
    ASSERT_FALSE(r.messages.empty());
    EXPECT_TRUE(r.messages.back().erreur);
    for (const QString &partie : r.parties)
        EXPECT_TRUE(QFile::exists(partie)) << partie.toStdString();
}

// A roof fan blows into the open air: a roof-fan row is reported on its duty
// without a ducted discharge, also when its study, saved by an earlier
// version, holds the discharge of the box-fan page (the catalogue's check of
// any casing refuses a roof fan on a ducted discharge). A box fan keeps the
// discharge its row holds, for its check and its report.
TEST_F(RapportsVentilateurs, RefoulementRaccordeSelonLeVentilateur)
{
    struct Cas {
        uint8_t format;
        const char *abrege;
        double debit, pression;
        bool stocke, raccorde;
    };
    const Cas cas[] = {
        {0, "GURBIX_710_1V", 10000, 400, true, false},
        {0, "GURBIX_710_1V", 10000, 400, false, false},
        {4, "ZUMERAK_F400_315", 6480, 385.5, true, true},
        {4, "ZUMERAK_F400_315", 6480, 385.5, false, false},
    };
    const auto programme = ParametresRapportsVentilateursProgramme().valider;
    QList<bool> verifies, rapportes;
    p.valider = [&](TBaseVentilateur &v, THypotheses &h) {
        verifies << h.isRefoulementRaccorde;
        return programme(v, h);
    };
    p.ecrireRapport = [&](const TBaseZelbor &v, const TSaisie &, const QString &fichier, bool refoulement) {
        rapportes << refoulement;
        QPdfWriter pdf(fichier);
        QPainter peintre(&pdf);
        peintre.drawText(200, 200, v.Item(0)->Abrege);
        return QString();
    };
    for (const Cas &k : cas) {
        const std::string ou = std::string(k.abrege) + (k.stocke ? " stored ducted" : " stored free");
        verifies.clear();
        rapportes.clear();
        TBatimentTmx etude(1);
        TEtage &e = RangeeVentilateur(AjouteConduit(etude, 0, QStringLiteral("VH1")), k.format);
        e.abrege = QLatin1String(k.abrege);
        e.qExtMax = e.qExtMin = k.debit;
        e.pressionExtMax = e.pressionExtMin = k.pression;
        e.isRefoulementRaccorde = k.stocke;
        e.CBRefoulement = k.stocke;
        const auto r = ImprimeRapportsVentilateursProjet(etude, FiltreRapportsVentilateurs::Extractions, p);
        EXPECT_TRUE(r.laisses.isEmpty()) << ou << ": " << r.laisses.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.parties.size(), 1) << ou;
        EXPECT_EQ(verifies, QList<bool>{k.raccorde}) << ou;
        EXPECT_EQ(rapportes, QList<bool>{k.raccorde}) << ou;
        QFile::remove(r.fusion);
    }
}

namespace {

// The pressure of a drawn series at flow q, between its two nearest points;
// NaN outside its flows.
double PressionSerie(const TGrapheSerie &serie, double q)
{
    for (std::size_t i = 1; i < serie.points.size(); ++i) {
        const TGrapheSeriePoint &a = serie.points[i - 1], &b = serie.points[i];
        if (q >= std::min(a.X, b.X) && q <= std::max(a.X, b.X))
            return a.X == b.X ? a.Y : a.Y + (b.Y - a.Y) * (q - a.X) / (b.X - a.X);
    }
    return std::nan("");
}

} // namespace

// On both samples, each fan report draws its fan's operating point on the
// curve it draws, at the pressure the fan row keeps for its fan (the one the
// conduit print shows), ducted discharge or not; the duty it is chosen for
// lies on or under that curve. The chart is the report's own model: the fan
// and the selection entry the report is handed, drawn as the report draws
// them.
TEST_F(RapportsVentilateurs, PointDeFonctionnementSurSaCourbeDansLesExemples)
{
    struct Point {
        QString abrege;
        double q = 0, pression = 0;
    };
    std::vector<Point> points;
    p.valider = ParametresRapportsVentilateursProgramme().valider;
    p.ecrireRapport = [&points](const TBaseZelbor &v, const TSaisie &saisie, const QString &, bool) -> QString {
        const TBaseVentilateur &f = *v.Item(0);
        const auto graphe = ModeleGraphePressionVentilateur(f, saisie, true, 1.0);
        const std::string nom = f.Abrege.toStdString();
        int marques = 0;
        for (const auto &m : graphe->Marks) {
            // The curves drawn (titled, on the pressure scale) at the mark's
            // flow: the closest one and the highest.
            double ecart = std::numeric_limits<double>::infinity(), haute = -ecart;
            for (const auto &serie : graphe->Series) {
                const double y = PressionSerie(*serie, m->X);
                if (serie->Titre.isEmpty() || serie->Echelle != 1 || std::isnan(y))
                    continue;
                ecart = std::min(ecart, std::abs(y - m->Y));
                haute = std::max(haute, y);
            }
            if (m->position == TGrapheMark::kEtiquetteDessus) {
                EXPECT_LE(ecart, 1.0) << nom << " at " << m->X << " m3/h";
                points.push_back({f.Abrege, m->X, m->Y});
                ++marques;
            } else {
                EXPECT_LE(m->Y, haute + 1.0) << nom << " duty at " << m->X << " m3/h";
            }
        }
        EXPECT_EQ(marques, 1) << nom;
        return QString();
    };
    int rangees = 0;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(fichier)), QStringLiteral("9.9.9.9"));
        ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
        points.clear();
        const auto r = ImprimeRapportsVentilateursProjet(*lu.etude, FiltreRapportsVentilateurs::Tous, p);
        for (const TColonne *c : *lu.etude)
            for (const TEtage *e : *c) {
                if (!RangeeRapportVentilateur(*e))
                    continue;
                ++rangees;
                const std::string ou = std::string(fichier) + " " + c->NomColonne.toStdString();
                const auto point = std::find_if(points.begin(), points.end(), [e](const Point &x) {
                    return x.abrege == e->abrege && std::abs(x.q - e->Debit) < 1;
                });
                ASSERT_NE(point, points.end()) << ou << " " << r.laisses.join(QLatin1Char('\n')).toStdString();
                EXPECT_NEAR(point->pression, e->Pdc, 1.0) << ou << " " << e->abrege.toStdString()
                                                           << (e->CBRefoulement ? " ducted" : "");
            }
        EXPECT_EQ(points.size(), r.parties.size()) << fichier;
    }
    EXPECT_EQ(rangees, 12);
}

// A conduit without a fan gets no report whatever the state of its flows,
// and is named for what it is: a natural supply through its roof outlet or
// through its facade openings, or a conduit whose fan row holds nothing.
// Validating it changes nothing.
TEST_F(RapportsVentilateurs, ConduitsSansVentilateurNommesPourCeQuIlsSontDansLesExemples)
{
    const struct {
        const char *fichier, *conduit, *raison;
    } cas[] = {
        {"Centre_Affaires_Le_Belvedere.etx", "VB5",
         "Le conduit « VB5 » n'est pas imprimé : c'est une amenée d'air naturelle, par la sortie en toiture "
         "« KT 514 (300x300x400) », sans ventilateur."},
        {"Centre_Affaires_Le_Belvedere.etx", "VB4",
         "Le conduit « VB4 » n'est pas imprimé : c'est une amenée d'air naturelle, par des ouvrants de désenfumage "
         "en façade, sans ventilateur."},
        {"Residence_Les_Tilleuls.etx", "VB2",
         "Le conduit « VB2 » n'est pas imprimé : c'est une amenée d'air naturelle, par la sortie en toiture "
         "« 2 * KH 514(1000x300) », sans ventilateur."},
        {"Residence_Les_Tilleuls.etx", "VB1",
         "Le conduit « VB1 » n'est pas imprimé : c'est une amenée d'air naturelle, par des ouvrants de désenfumage "
         "en façade, sans ventilateur."},
    };
    for (const auto &c : cas) {
        TResultatLectureEtude lu = LitFichierEtude(
            TestSupport::sourcePath(QStringLiteral("Exemples/") + QLatin1String(c.fichier)), QStringLiteral("9.9.9.9"));
        ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
        const QString nom = QString::fromUtf8(c.conduit);
        for (const int etat : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << c.fichier << " " << c.conduit << " state " << etat);
            p.etatColonne = [etat](const TColonne &) { return etat; };
            const auto r = ImprimeRapportsVentilateursProjet(*lu.etude, FiltreRapportsVentilateurs::Tous, p);
            const QStringList siens = r.laisses.filter(QStringLiteral("« %1 »").arg(nom));
            EXPECT_EQ(siens, QStringList{QString::fromUtf8(c.raison)}) << r.laisses.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(r.colonnesAValider.contains(nom));
        }
    }
}
