// Acoustic duct network recomputed: components rebuilt from their input
// records, the sound power carried to the room and the pressure drops of
// both networks. On the shipped sample project and on a generated network
// of 50 components of every family (the target is well under 1 ms).
#include "VentilationModels/Engine/Acoustique/MarshallingKrymo.h"
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"

#include <QFile>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

// The silencer service answering at once with one proposal.
class ServiceImmediat : public TServiceSilencieux
{
public:
    TReponseServiceSilencieux Envoyer(const QByteArray &) override
    {
        TReponseServiceSilencieux r;
        r.recue = true;
        r.statutHttp = 200;
        r.corps = R"({"results":[{"product":{"name":"TRAZU BR"},"dimensions":{"width":"600","height":"250"},
            "chargeLoss":"38","attenuations":{"f63":"4","f125":"7","f250":"13","f500":"22","f1000":"31","f2000":"33",
            "f4000":"26","f8000":"18"}}]})";
        return r;
    }
};

TInterfaceComposantKrymo Entree(int famille, int debit, double d, double l = 0, double h = 0)
{
    TInterfaceComposantKrymo e;
    e.famille = famille;
    e.debit = debit;
    e.diametre = d;
    e.largeur = l;
    e.hauteur = h;
    return e;
}

// A network of `nombre` components cycling through the families: ducts,
// elbows, branches, size and shape changes, dampers, fire pieces, other
// elements, grilles and round silencers, round and rectangular sections.
void GenereReseau(TReseauKrymo &r, int nombre)
{
    r.interfaceComposants.clear();
    const double diametres[] = {0.5, 0.4, 0.315, 0.25};
    for (int i = 0; i < nombre; ++i) {
        const double d = diametres[(i / 10) % 4];
        const int debit = 4000 - 50 * i;
        const bool rect = (i / 5) % 2 == 1;
        TInterfaceComposantKrymo e = rect ? Entree(1 + i % 10, debit, 0, 0.6, 0.3) : Entree(1 + i % 10, debit, d);
        e.typeLineaire = 1 + i % 5;
        e.longueur = 1 + i % 4;
        e.nombreDeCoudes = i % 3;
        e.angleCoude = i % 2 ? 90 : 45;
        e.aubes = 1 + i % 2;
        e.typeDerivation = 1 + i % 3;
        e.angleDerivation = i % 2 ? 90 : 45;
        e.nature = 1 + i % 2;
        e.diametreBranche = 0.2;
        e.largeurBranche = 0.3;
        e.hauteurBranche = 0.2;
        e.debitTotalBranche = 300;
        e.debitTotalBranche2 = 200;
        e.typeReduction = i % 2 ? 1 : 3;
        e.nouveauDiametreReduction = d;
        e.nouvelleLargeurReduction = 0.6;
        e.nouvelleHauteurReduction = 0.3;
        e.angleTransitionReduction = 30;
        e.nouveauDiametreTransformation = d;
        e.nouvelleLargeurTransformation = 0.6;
        e.nouvelleHauteurTransformation = 0.3;
        e.angleTransitionTransformation = 30;
        e.angleFermeture = 10 * (i % 5);
        e.typeCompartimentage = 1 + i % 3;
        e.isoNr = 20 + i % 30;
        e.ak = 0.1;
        e.nbBaffles = i % 2 ? 2 : 0;
        if (e.famille == kFamillePiegeASon && rect)
            e.ubraAuto = i % 3 == 0;
        r.interfaceComposants.push_back(e);
    }
}

void Recalcule(TProjetKrymo &p, benchmark::State &state)
{
    const auto &a = p.ventilateur.dimensionsReseauAmont;
    const auto &v = p.ventilateur.dimensionsReseauAval;
    for (auto _ : state) {
        p.reseauAmont.assignInterfaceToReseau(a.diametre, a.largeur, a.hauteur);
        p.reseauAval.assignInterfaceToReseau(v.diametre, v.largeur, v.hauteur);
        benchmark::DoNotOptimize(p.getLwReseauAmont(true));
        benchmark::DoNotOptimize(p.getPdcReseauAmont(1));
        benchmark::DoNotOptimize(p.getPdcReseauAval(1));
    }
}

void BM_AcoustiqueReseau50Composants(benchmark::State &state)
{
    TProjetKrymo p;
    ServiceImmediat service;
    p.setServiceSilencieux(&service);
    p.ventilateur.lw = {82, 84, 86, 85, 83, 80, 76, 71};
    p.ventilateur.dimensionsReseauAmont = {0.5, 0, 0};
    p.local.fAkTerminal = 0.12;
    GenereReseau(p.reseauAmont, 50);
    Recalcule(p, state);
}
BENCHMARK(BM_AcoustiqueReseau50Composants)->Unit(benchmark::kMicrosecond);

void BM_AcoustiqueProjetExemple(benchmark::State &state)
{
    QFile f(QStringLiteral(TMX_SOURCE_DIR "/Exemples/Acoustique_Salle_Conference_Belvedere.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("projet exemple introuvable");
        return;
    }
    auto p = ProjetKrymoDepuisJson(QJsonDocument::fromJson(f.readAll()).object());
    if (!p) {
        state.SkipWithError("projet exemple illisible");
        return;
    }
    ServiceImmediat service;
    p->setServiceSilencieux(&service);
    Recalcule(*p, state);
}
BENCHMARK(BM_AcoustiqueProjetExemple)->Unit(benchmark::kMicrosecond);

} // namespace
