// Fan data sheet: one fan's results page and technical sheet written as a
// PDF file, on the shipped sample catalogues (a two-speed roof fan and a box
// fan). The screens print it on a click: it should take well under 0.3 s.
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Joins a sub-path to the source tree's Ressource folder. With the default empty argument, it
// returns the folder itself with its trailing slash.
QString ressource(const char *sous = "") { return QStringLiteral(TMX_SOURCE_DIR "/Ressource/") + QLatin1String(sous); }

// Fonts and pictures need the GUI layer; no screen.
void application()
{
    // The platform variable is set before the QGuiApplication is constructed, since the platform
    // is chosen at construction. argc and argv are static so they outlive the application held by
    // the static pointer.
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "tmx_bench";
        static char *argv[] = {nom, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

// The fan catalogue, the product sheets and the electrical data that the report reads.
struct Donnees {
    TBaseZelbor fans;
    TClumberaNew produits;
    TDonneesElectriques electriques;
};

Donnees &donnees()
{
    // Loaded once and never deleted, so both captured benchmarks share the same catalogues.
    static Donnees *d = [] {
        auto *n = new Donnees;
        ChargeCatalogueVentilateurs(n->fans, ressource(), ressource("CourbesExternes/"), false, 1,
                                    ressource("EfficaciteExterneEN131417/"));
        n->produits.LoadFromCsv(1, ressource(), ressource("Catalogue_Zelbor/"));
        n->electriques.chargementDesDonnees(ressource());
        // Interface texts written by number into TextesInterface before any report is printed. The
        // report reads its labels from there.
        const std::pair<int, const char *> textes[] = {
            {75, "m³/h"}, {106, "Oui"}, {107, "Non"}, {128, "Nom"}, {225, "Description"},
            {226, "Domaine d'application"}, {227, "Mise en oeuvre"}, {228, "CARACTÉRISTIQUES"},
            {229, "CARACTÉRISTIQUES ÉLECTRIQUES"}, {230, "CARACTÉRISTIQUES ACOUSTIQUE"},
            {231, "CARACTÉRISTIQUES AÉRAULIQUE"}, {232, "CARACTÉRISTIQUES GÉNÉRALES"}, {236, "Les plus produits"},
            {237, "Conformité(s)"}, {238, "Accessoires"}, {239, "CERTIFICATIONS"}, {241, "ENCOMBREMENT"},
            {243, "Données résultat de l'étude"}, {269, "Pa"}};
        for (const auto &[i, t] : textes)
            TextesInterface().Ecrit(i, QString::fromUtf8(t));
        return n;
    }();
    return *d;
}

void BM_FicheVentilateurPdf(benchmark::State &state, const char *abrege, double qmax, double pmax, double qmin)
{
    application();
    Donnees &d = donnees();
    // Looked up by abbreviation. A fan absent from the sample catalogue marks this benchmark as
    // failed instead of dereferencing null.
    TBaseVentilateur *v = d.fans.GetVentilateurByAbrege(QLatin1String(abrege));
    if (!v) {
        state.SkipWithError("fan missing from the sample catalogue");
        return;
    }
    TSaisie s;
    s.Metier = 5;
    s.TauxFuite = 20;
    s.QmaxExt = qmax;
    s.PMaxExt = pmax;
    s.QminExt = qmin;
    // With a low-speed flow, the minimum pressure is a quarter of the maximum. For example, pmax
    // 300 and qmin 3750 give 75; qmin 0 gives 0.
    s.PMinExt = qmin > 0 ? pmax / 4 : 0;
    v->CurrentTypeVentilateur = 1;
    THypotheses h;
    h.IsDesenfumageExtraction = true;
    // Places two duty points on the fan's curves: half the leak-adjusted maximum flow at a quarter
    // of pmax, and the full flow at pmax. The results are stored in the fan's own point fields.
    v->CalculePointsPressionPourDesenfumage(h, s.QmaxExtFuite() / 2, pmax / 4, s.QmaxExtFuite(), pmax,
                                            v->PointPressionUser_AQmin, v->PointPressionUser_AQmax,
                                            v->PointPressionSurCourbePv_AQmin, v->PointPressionSurCourbeGv_AQmax);
    // Exactly one fan in the catalogue is marked as selected: the one being printed.
    for (auto &f : d.fans.ventilateurs)
        f->IsSelected = f.get() == v;
    // Each iteration writes the same file in this folder, which is removed when the function
    // returns.
    QTemporaryDir dossier;
    for (auto _ : state) {
        // A fresh report object is set up inside the loop, so the timing includes filling in its
        // fields.
        TEditionRapport r;
        r.NumPage = 1;
        r.NomProjet = QStringLiteral("Projet Désenfumage");
        r.Technique = QStringLiteral("Désenfumage");
        r.OutputFileName = dossier.filePath(QStringLiteral("fiche.pdf"));
        r.listeVentilateurs = &d.fans;
        r.pathImage = ressource("Image/");
        r.PathRessource = ressource();
        r.pathCatalogueZelbor = ressource("Catalogue_Zelbor/");
        r.VersionLogiciel = QStringLiteral("1.0.0.1");
        r.Catalogue = &d.produits;
        r.Electriques = &d.electriques;
        if (!r.ImprimerDocumentTMS(s, false))
            state.SkipWithError("report failed");
    }
}

} // namespace

// Arguments are the abbreviation, the maximum flow, the maximum pressure and the low-speed flow.
// This two-speed case uses half the maximum flow.
BENCHMARK_CAPTURE(BM_FicheVentilateurPdf, Gurbix500DeuxVitesses, "GURBIX_500_2V", 7500.0, 300.0, 3750.0)
    ->Unit(benchmark::kMillisecond);
// A low-speed flow of 0 leaves PMinExt at 0.
BENCHMARK_CAPTURE(BM_FicheVentilateurPdf, ZumerakF400, "ZUMERAK_F400_280", 3500.0, 400.0, 0.0)
    ->Unit(benchmark::kMillisecond);
