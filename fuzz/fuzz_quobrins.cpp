// Fuzzes the axial smoke-fan table files and the selection that reads them.
// The first byte picks which of the fifteen files the rest of the input
// replaces; the other fourteen are the shipped sample tables, so a fuzzed
// catalogue line meets real motors and a fuzzed motor table meets real
// curves. Every input then runs a few selections.
#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList &nomsDesFichiers()
{
    static const QStringList noms = TTablesQuobrins::nomsDesFichiers();
    return noms;
}

// A scratch resource folder holding a copy of the shipped tables.
QString dossierDeTravail()
{
    static QTemporaryDir dossier;
    static bool pret = false;
    if (!pret) {
        const QString source = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../Ressource/quobrins/");
        QDir().mkpath(dossier.path() + QStringLiteral("/quobrins"));
        for (const QString &nom : nomsDesFichiers())
            QFile::copy(source + nom, dossier.path() + QStringLiteral("/quobrins/") + nom);
        pret = true;
    }
    return dossier.path();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString dossier = dossierDeTravail();
    const QString chemin = dossier + QStringLiteral("/quobrins/") + nomsDesFichiers().at(data[0] % nomsDesFichiers().size());
    QFile original(chemin);
    const QByteArray sauvegarde = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    original.close();
    ecrire(chemin, QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1)));

    TTablesQuobrins tables;
    tables.chargementDesDonnees(dossier);
    for (const char *type : {"A", "F200", "F400"}) {
        for (bool deux : {false, true}) {
            THypothesesQuobrins h;
            h.typeQuobrin = type;
            h.deuxVitesses = deux;
            h.setDiametre(0);
            h.debit = 9000;
            h.debitPetiteVitesse = 3000;
            h.pression = 300;
            h.tolerance = 20;
            h.grilleCoteHelice = true;
            h.typeVirole = deux ? 2 : 1;
            const auto r = tables.CatalogueQuobrins.getValidationQuobrins(h, deux, tables);
            for (const TQuobrin &n : r->quobrins()) {
                (void)n.bandesPetiteVitesse();
                (void)n.puissanceEnLigne();
            }
        }
    }

    ecrire(chemin, sauvegarde);
    return 0;
}
