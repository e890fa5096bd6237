// Fuzzing of the smoke-fan table "ventilateur desenfumage.csv": the input is
// the file; it is loaded into the 500-row table and every row is looked up by
// its designation and its polynomials evaluated over its range.
#include "DesignDialogs/Engine/TableVentilateursChargement.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 0;
    const QString chemin = dossier.filePath(kFichierTableVentilateurs);
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    auto table = std::make_unique<TTableVentilateurs>();
    QString message;
    ChargementDonneesVentilo(chemin, *table, message);
    for (const TEnr_Vent_Selec &v : *table) {
        if (v.FDesignation.isEmpty())
            continue;
        TrouveIndiceTableauGeneral(*table, v.FDesignation);
        for (uint32_t q : {v.deb_min, v.deb_max})
            ValeurPolynome5(v.a0, v.a1, v.a2, v.a3, v.a4, v.a5, q);
    }
    return 0;
}
