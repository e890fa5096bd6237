// Fan catalogue and fan selection: loading the shipped sample catalogue and a
// generated one twenty times larger (bytes per second against a plain read of
// the same files), and a full selection of a smoke duty over 5000 fans made
// from the sample fans by the affinity laws.
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const QString kFichiers[] = {QStringLiteral("Ventilateurs.csv"), QStringLiteral("VentilateursSimpleFlux.csv"),
                             QStringLiteral("VentilateursDoubleFlux.csv"), QStringLiteral("VentilateursComposants.csv"),
                             QStringLiteral("VentilateursAcoustique.csv"),
                             QStringLiteral("VentilateursAcoustiqueDetail.csv"), QStringLiteral("VentilateursFiltre.csv")};

QString ressourceSource() { return QStringLiteral(TMX_SOURCE_DIR "/Ressource/"); }

// The catalogue as start-up loads it from a resource folder.
void chargeCatalogue(TBaseZelbor &c, const QString &dossier)
{
    c.LoadVentilateursFromCsv(dossier + kFichiers[0], dossier + QStringLiteral("CourbesExternes/"),
                              dossier + QStringLiteral("EfficaciteExterneEN131417/"), 0, false);
    c.LoadVentilateursSimpleFluxFromCsv(dossier + kFichiers[1], 0);
    c.LoadVentilateursDoubleFluxFromCsv(dossier + kFichiers[2], dossier + kFichiers[3], 0);
    c.LoadAcoustiqueFromCsv(dossier + kFichiers[4], dossier + kFichiers[5]);
    c.LoadFiltreFromCsv(dossier + kFichiers[6]);
}

int64_t tailleFichiers(const QString &dossier)
{
    int64_t total = 0;
    for (const QString &f : kFichiers)
        total += QFileInfo(dossier + f).size();
    return total;
}

// A resource folder whose catalogue files repeat the sample's data lines
// `fois` times, each copy under abbreviations of its own (suffix "_Gk"), so
// that every companion line still names its fan; the copies share the
// external curve and efficiency files of the sample.
class CatalogueAgrandi {
public:
    explicit CatalogueAgrandi(int fois)
    {
        const QString source = ressourceSource();
        const QString d = dossier();
        QDir().mkpath(d + QStringLiteral("CourbesExternes"));
        QDir().mkpath(d + QStringLiteral("EfficaciteExterneEN131417"));
        QFile::copy(source + QStringLiteral("CourbesExternes/VC_200_EXT.csv"),
                    d + QStringLiteral("CourbesExternes/VC_200_EXT.csv"));
        QFile::copy(source + QStringLiteral("EfficaciteExterneEN131417/EFF_GOBRADUNE_TOP_300.csv"),
                    d + QStringLiteral("EfficaciteExterneEN131417/EFF_GOBRADUNE_TOP_300.csv"));
        // Header lines of each file, and the columns of fan abbreviations and
        // acoustic keys that each copy renames.
        const struct {
            int entetes;
            std::initializer_list<int> colonnes;
        } kFormes[] = {{2, {0}}, {3, {0}}, {3, {0}}, {2, {}}, {1, {0, 2}}, {1, {0}}, {1, {0}}};
        for (int f = 0; f < 7; ++f) {
            QStringList lignes;
            LitLignesFichier(source + kFichiers[f], lignes);
            QStringList sortie = lignes.mid(0, kFormes[f].entetes);
            for (int k = 0; k < fois; ++k)
                for (qsizetype i = kFormes[f].entetes; i < lignes.size(); ++i) {
                    QStringList champs = lignes.at(i).split(QLatin1Char(';'));
                    for (int c : kFormes[f].colonnes)
                        if (k > 0 && c < champs.size())
                            champs[c] += QStringLiteral("_G%1").arg(k);
                    // The copies of the external-curve fan read the sample's file.
                    if (f == 0 && champs.size() > 156 && champs[155] == QLatin1String("1"))
                        champs[156] = QStringLiteral("VC_200_EXT");
                    sortie << champs.join(QLatin1Char(';'));
                }
            QFile out(d + kFichiers[f]);
            if (out.open(QIODevice::WriteOnly))
                out.write((sortie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        }
    }
    QString dossier() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
};

const CatalogueAgrandi &agrandi()
{
    static const CatalogueAgrandi c(20);
    return c;
}

void chargement(benchmark::State &state, const QString &dossier)
{
    int fans = 0;
    for (auto _ : state) {
        TBaseZelbor c;
        chargeCatalogue(c, dossier);
        fans = c.Count();
        benchmark::DoNotOptimize(fans);
    }
    state.counters["fans"] = fans;
    state.SetBytesProcessed(state.iterations() * tailleFichiers(dossier));
}

void lectureSimple(benchmark::State &state, const QString &dossier)
{
    for (auto _ : state) {
        qsizetype lignes = 0;
        for (const QString &f : kFichiers) {
            QStringList l;
            LitLignesFichier(dossier + f, l);
            lignes += l.size();
        }
        benchmark::DoNotOptimize(lignes);
    }
    state.SetBytesProcessed(state.iterations() * tailleFichiers(dossier));
}

void BM_Ventilateurs_ChargementEchantillon(benchmark::State &state) { chargement(state, ressourceSource()); }
void BM_Ventilateurs_LectureSimpleEchantillon(benchmark::State &state) { lectureSimple(state, ressourceSource()); }
void BM_Ventilateurs_ChargementAgrandi(benchmark::State &state) { chargement(state, agrandi().dossier()); }
void BM_Ventilateurs_LectureSimpleAgrandie(benchmark::State &state) { lectureSimple(state, agrandi().dossier()); }

BENCHMARK(BM_Ventilateurs_ChargementEchantillon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventilateurs_LectureSimpleEchantillon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventilateurs_ChargementAgrandi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventilateurs_LectureSimpleAgrandie)->Unit(benchmark::kMillisecond);

// The smoke duty of the column page's fan search, with the casing model.
void dutyFumees(THypotheses &h, int modele)
{
    h.Init();
    h.QExtMax = h.QExtMin = h.QExtConsoMax = h.QExtConsoMin = 12000;
    h.PressionExtMax = h.PressionExtMin = 300;
    h.Technique = 5;
    h.ModeleExt = modele;
    h.C4 = 1;
    h.IsDesenfumageExtraction = true;
    h.TypeMoteurDesenfumage = 1;
    h.Marche = 0;
    h.TestDebitMax = false;
}

// A fan made from a sample fan by the affinity laws: flows scaled by s and
// pressures by t (P'(Q) = t·P(Q/s)), powers by s·t; the i-th of a series.
std::unique_ptr<TBaseVentilateur> ventilateurAffine(const TBaseVentilateur &modele, int i)
{
    auto v = std::make_unique<TBaseVentilateur>();
    v->Assign(&modele);
    v->Abrege += QStringLiteral("_%1").arg(i);
    const double s = 0.6 + 0.8 * ((i * 37) % 101) / 100.0;
    const double t = 0.7 + 0.6 * ((i * 53) % 97) / 96.0;
    v->Prix = static_cast<int>(modele.Prix * s * t);
    for (TCourbeDebitPressionConso &courbe : v->Courbes) {
        for (TCourbe *k : {&courbe.CourbeDebitPression, &courbe.CourbeDebitConso}) {
            k->DebitMin = static_cast<int>(k->DebitMin * s);
            k->DebitMax = static_cast<int>(k->DebitMax * s);
            k->DebitMaxNominal = static_cast<int>(k->DebitMaxNominal * s);
            for (TCoefDroite &p : k->CoefsDroite)
                p.X *= s;
        }
        double *a = &courbe.CourbeDebitPression.CoefCourbe.a0;
        for (int d = 0; d < 6; ++d)
            a[d] *= t / std::pow(s, d);
        double *w = &courbe.CourbeDebitConso.CoefCourbe.a0;
        double *wmax = &courbe.CourbeDebitConso.CoefMaxCourbe.a0;
        for (int d = 0; d < 6; ++d) {
            w[d] *= s * t / std::pow(s, d);
            wmax[d] *= s * t / std::pow(s, d);
        }
    }
    v->AssignCourbeSourcesFromCourbes();
    return v;
}

// 5000 fans from the sample fans, in turn; with `modeleValide`, only those
// that the smoke duty of that casing model accepts, until 5000 are found.
TBaseZelbor *cinqMille(int modeleValide)
{
    TBaseZelbor echantillon;
    chargeCatalogue(echantillon, ressourceSource());
    auto *c = new TBaseZelbor;
    THypotheses h;
    for (int i = 0; c->Count() < 5000 && i < 1000000; ++i) {
        auto v = ventilateurAffine(*echantillon.Item(i % echantillon.Count()), i);
        if (modeleValide >= 0) {
            dutyFumees(h, modeleValide);
            int niveau = 0;
            if (!TBaseZelbor::GetValidationVentilo(*v, h, niveau) || !v->IsToujoursEnVente())
                continue;
        }
        c->Add(std::move(v));
    }
    return c;
}

TBaseZelbor &cinqMilleVentilateurs()
{
    static TBaseZelbor *catalogue = cinqMille(-1);
    return *catalogue;
}

TBaseZelbor &cinqMilleVentilateursValides()
{
    static TBaseZelbor *catalogue = cinqMille(2);
    return *catalogue;
}

// One full search, as the fan module makes it (the column page makes the same
// steps): reset the duty, validate every fan, copy the valid ones into the
// result list, sort it by price; the list is freed at the end.
void selection(benchmark::State &state, TBaseZelbor &catalogue, int modele)
{
    THypotheses h;
    int valides = 0;
    for (auto _ : state) {
        dutyFumees(h, modele);
        TBaseZelbor resultats;
        RechercheVentilateursModule(catalogue, h, resultats);
        valides = resultats.Count();
        benchmark::DoNotOptimize(valides);
    }
    state.counters["valid"] = valides;
    state.SetItemsProcessed(state.iterations() * catalogue.Count());
}

void BM_Ventilateurs_Selection5000(benchmark::State &state)
{
    selection(state, cinqMilleVentilateurs(), static_cast<int>(state.range(0)));
}

// The budget's case: all 5000 fans pass, so the copy and the sort work on 5000.
void BM_Ventilateurs_Selection5000Valides(benchmark::State &state)
{
    selection(state, cinqMilleVentilateursValides(), 2);
}

// The validation alone over the 5000 valid fans, without the copies the
// search makes of them: what the selection engine itself spends.
void BM_Ventilateurs_Validation5000Valides(benchmark::State &state)
{
    TBaseZelbor &catalogue = cinqMilleVentilateursValides();
    THypotheses h;
    int valides = 0;
    for (auto _ : state) {
        dutyFumees(h, 2);
        valides = 0;
        for (int i = 0; i < catalogue.Count(); ++i) {
            catalogue.prechargeApres(i);
            TBaseVentilateur &v = *catalogue.Item(i);
            int niveau = 0;
            valides += TBaseZelbor::GetValidationVentilo(v, h, niveau) && v.IsToujoursEnVente();
        }
        benchmark::DoNotOptimize(valides);
    }
    state.counters["valid"] = valides;
    state.SetItemsProcessed(state.iterations() * catalogue.Count());
}

BENCHMARK(BM_Ventilateurs_Selection5000)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventilateurs_Selection5000Valides)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ventilateurs_Validation5000Valides)->Unit(benchmark::kMillisecond);

// The ranking alone: the 5000 valid fans sorted by price from the order the
// validation gives them (prices of the series repeat: many ties).
void BM_Ventilateurs_TriPrix5000(benchmark::State &state)
{
    TBaseZelbor &catalogue = cinqMilleVentilateursValides();
    std::vector<TBaseVentilateur *> ordreInitial;
    for (const auto &v : catalogue.ventilateurs)
        ordreInitial.push_back(v.get());
    TBaseZelbor liste;
    for (auto _ : state) {
        state.PauseTiming();
        liste.ventilateurs.clear();
        for (TBaseVentilateur *v : ordreInitial)
            liste.ventilateurs.emplace_back(v); // borrowed: released below
        state.ResumeTiming();
        liste.SortVentilateursByPrixCroissant();
        benchmark::DoNotOptimize(liste.Item(0));
        state.PauseTiming();
        for (auto &v : liste.ventilateurs)
            (void)v.release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Ventilateurs_TriPrix5000)->Unit(benchmark::kMillisecond);

} // namespace
