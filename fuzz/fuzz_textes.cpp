// libFuzzer target over the text readers of the shell: the INI reader and
// writer of the preferences file, the motor data loader, the line splitters,
// the tolerant number reader, entity decoding and version comparison. Any
// input must read without a fault; a key written into any file must read back.
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
void ecrit(const QString &chemin, const uint8_t *data, size_t size)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dossier;
    static const bool pret = QDir(dossier.path()).mkpath(QStringLiteral("DonneesElec"));
    if (!pret)
        return 0;
    const QString ini = dossier.filePath(QStringLiteral("p.dat"));
    ecrit(ini, data, size);
    {
        TFichierIni fichier(ini);
        const QStringList cles = fichier.ReadSection(QStringLiteral("MajTx"));
        for (const QString &cle : cles)
            (void)fichier.ReadInteger(QStringLiteral("MajTx"), cle, 0);
        if (!fichier.WriteString(QStringLiteral("MajTx"), QStringLiteral("MajAuto"), QStringLiteral("1")))
            std::abort();
        if (TFichierIni(ini).ReadString(QStringLiteral("majtx"), QStringLiteral("MAJAUTO"), QString()) != QLatin1String("1"))
            std::abort();
    }

    ecrit(dossier.filePath(QStringLiteral("DonneesElec/donneesElec.csv")), data, size);
    TDonneesElectriques table;
    table.chargementDesDonnees(dossier.path() + QLatin1Char('/'));
    for (const TDonneeElectriques &d : table.fListeDonneesElectriques)
        if (table.getDonneesElectriquesFromAbrege(d.fAbrege) == nullptr)
            std::abort();

    const QString texte = DecodeTexteFichier(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    for (const QString &ligne : DecoupeLignes(texte)) {
        (void)decoupeLigneCsv(ligne);
        (void)DecoupeLigneCsvGuillemets(ligne);
        (void)TexteEnListe(ligne);
        (void)evalueNombre(ligne);
        (void)StrToIntSansErreur(ligne);
        (void)StrToFloatSansErreur(ligne);
        (void)FormateNombre(2, evalueNombre(ligne));
        (void)VersionPlusRecente(ligne, QStringLiteral("1.0.0.1"));
    }
    return 0;
}
