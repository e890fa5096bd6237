// Fuzzing of the fan catalogue files: the input is cut at lines "=====" into
// the main file, its companion files (single flow, double flow, components,
// acoustics and their details, filters), an external curve file and an
// efficiency file; the catalogue is loaded as at start-up and every fan it
// gives is validated against a smoke duty.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 0;
    const QString d = dossier.path() + QLatin1Char('/');
    const QList<QByteArray> parties =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('=');
    // Runs of '=' separate the files; the external curve and efficiency files
    // take the names the fuzzed rows are most likely to give (a fan "X").
    const char *const noms[] = {"Ventilateurs.csv",           "VentilateursSimpleFlux.csv",
                                "VentilateursDoubleFlux.csv", "VentilateursComposants.csv",
                                "VentilateursAcoustique.csv", "VentilateursAcoustiqueDetail.csv",
                                "VentilateursFiltre.csv",     "X.csv"};
    int n = 0;
    for (const QByteArray &partie : parties) {
        if (partie.isEmpty())
            continue;
        if (n >= 8)
            break;
        ecrit(d + QLatin1String(noms[n]), partie);
        if (n == 7)
            ecrit(d + QStringLiteral("E.csv"), partie);
        ++n;
    }
    TBaseZelbor catalogue;
    catalogue.LoadVentilateursFromCsv(d + QLatin1String(noms[0]), d, d, 0, false);
    catalogue.LoadVentilateursSimpleFluxFromCsv(d + QLatin1String(noms[1]), 0);
    catalogue.LoadVentilateursDoubleFluxFromCsv(d + QLatin1String(noms[2]), d + QLatin1String(noms[3]), 0);
    catalogue.LoadAcoustiqueFromCsv(d + QLatin1String(noms[4]), d + QLatin1String(noms[5]));
    catalogue.LoadFiltreFromCsv(d + QLatin1String(noms[6]));
    for (int i = 0; i < catalogue.Count() && i < 20; ++i) {
        for (int type : {1, 2, 3}) {
            THypotheses h;
            h.Init();
            h.TypeVentilation = type;
            h.QExtMax = h.QExtMin = h.QExtConsoMin = h.QsoufMax = h.QSoufMin = h.QSoufConsoMin = 3000;
            h.PressionExtMax = h.PressionExtMin = h.PressionSoufMax = h.PressionSoufMin = 200;
            h.PressionExtMinImposee = 150;
            h.isRefoulementRaccorde = true;
            h.TestDebitMax = false;
            h.Filtre = QStringLiteral("G4");
            int niveau = 0;
            TBaseZelbor::GetValidationVentilo(*catalogue.Item(i), h, niveau);
        }
        catalogue.SortVentilateursByPrixCroissant();
    }
    return 0;
}
