// Fuzzing of the catalogue readers: the shutter and grille size grids, the
// characteristic/value lines, and whole catalogue folders (shutters, grilles,
// product exports) written from the input. The first byte chooses the reader.
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/GrilleCsv.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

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

// The input is decoded and cut into lines once, loaded into one grid, and that same grid is then
// queried for twelve shutters and for one exterior grille.
void grilles(const QByteArray &octets)
{
    TGrilleCsv grille;
    grille.chargeLignes(DecoupeLignes(DecodeTexteFichier(octets)));
    const char *const designations[] = {"Dujamir", "Zobu", "Sepluk", "Hovimat El 90 S"};
    // Families -1 to 1 and leaf counts 0 to 3 give twelve shutters; the leaf count also indexes
    // designations, so it must stay within that array's four entries.
    for (int famille = -1; famille <= 1; ++famille)
        for (int vantaux = 0; vantaux <= 3; ++vantaux) {
            TVolet v;
            v.FamilleVolet = famille;
            v.Nombre_Vantail = static_cast<uint8_t>(vantaux);
            v.Designation = QString::fromLatin1(designations[vantaux]);
            // Only the one-leaf shutter gets an article code, so the passage lookup runs both with
            // and without one.
            v.Code_Article = vantaux == 1 ? QStringLiteral("Zobu") : QString();
            // XReel takes the smallest int32 value and YReel the largest, so any arithmetic on the
            // real sizes starts at the ends of the range; the minimum is written as -2147483647 -
            // 1 because the literal 2147483648 does not fit an int.
            v.XReel = -2147483647 - 1;
            v.YReel = 2147483647;
            ChargementPassageLibre(v, grille);
        }
    TGrilleExterieure g;
    g.Designation = QStringLiteral("KT 514");
    TListesTaillesSorties listes;
    // The dimension load, then the article code and counter-frame code lookups, all run on the
    // same grille g and grid.
    ChargerDimensionsGrille(g, grille, &listes);
    ChargerCodesArticleGrille(g, grille);
    ChargerCodesContreCadreGrille(g, grille);
}

void dossiers(const QByteArray &octets)
{
    QTemporaryDir dossier;
    // Without a scratch folder nothing can be written, so the input is dropped.
    if (!dossier.isValid())
        return;
    const QString d = dossier.path() + QLatin1Char('/');
    // The same bytes serve as every file, so names read from the catalogue
    // files often resolve to the fuzzed file itself.
    for (const char *nom : {"Volets.csv", "Grilles Exterieures.csv", "T.csv", "HovimatCoefK.csv", "FENLURK.csv",
                            "export_abr_g_fr_.csv", "export_produit_fr_.csv", "MappingTable.csv",
                            "VentilateursDonneeDimensionnelleUnit.csv", "Tmx.CaracsValeurs.csv"})
        ecrit(d + QString::fromLatin1(nom), octets);
    TLstVolets volets;
    QStringList erreurs;
    Charge_Structure_Volet(volets, d, &erreurs);
    // At most the first four shutters loaded go through the passage and coefficient loads; the
    // index is cast because those loaders take an int.
    for (size_t i = 0; i < volets.size() && i < 4; ++i) {
        ChargementPassageLibreFenlurksLames2012(volets, static_cast<int>(i), true, false, d, &erreurs);
        ChargementCoefKHovimat(volets, static_cast<int>(i), d, &erreurs);
    }
    TLstGrilles lst;
    TListesTaillesSorties listes;
    // The grille load adds its errors to the same erreurs list the shutter loads filled.
    Charge_Structure_Grilles_Exterieures(lst, d, &listes, &erreurs);
    TClumberaNew catalogue;
    // The product catalogue takes d for both of its folder arguments.
    catalogue.LoadFromCsv(1, d, d);
    TRechCaracValeur caracs(d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The payload starts after the selector byte; the size test above keeps size - 1 from
    // wrapping.
    const QByteArray octets(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        grilles(octets);
        break;
    case 1:
        // Each decoded line is split on its own and the result is discarded.
        for (const QString &ligne : DecoupeLignes(DecodeTexteFichier(octets)))
            TRechCaracValeur::DecoupeLigne(ligne);
        break;
    default:
        dossiers(octets);
        break;
    }
    return 0;
}
