// Fuzzing of the ventilation data readers: the tertiary flow and room-type
// files, the terminal catalogue, the dwelling configuration files (written
// from the input, then looked up and computed), and the server's JSON form of
// a ventilation study. The first byte chooses the reader.
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/CatalogueTerminaux.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "VentilationModels/Engine/MarshallingWs.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QFile>
#include <QJsonDocument>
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

// The payload is written as all seven files, so every loader below reads the same bytes.
void fichiers(const QByteArray &octets)
{
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return;
    const QString d = dossier.path() + QLatin1Char('/');
    for (const char *nom : {"Debits_Tertiaire.csv", "Type_Local.csv", "Terminaux_Simples.csv",
                            "AT2018_HygroBCollectif.csv", "AT2018_HygroBMi.csv", "RT2005_AutoCollectif.csv",
                            "RT2005_AutoSfMI.csv"})
        ecrit(d + QLatin1String(nom), octets);

    const auto tertiaire = ChargeBaseDebitTertiaireFR(d);
    for (const auto &l : tertiaire->lignes) {
        // Each line is fed back into the lookups with values taken from itself: the first
        // character of its Index as a number (toInt gives 0 when it is not a digit, so "3B" gives
        // 3 and "B3" gives 0) and its first two characters as a destination.
        tertiaire->GetLigne(l->Index.left(1).toInt(), 1, l->Local);
        tertiaire->GetCoefModulation(l->TypeLocal, 3);
        tertiaire->CanDestinationDoSoufflage(l->Index.left(2), 2);
    }

    // The terminal base is loaded with 5, and each terminal is then asked for its maximum with 0
    // and with 1000 as the second argument.
    const auto base = ChargeBaseBouche(d, 5);
    for (const auto &b : base->bouches) {
        base->GetQFoisonneMax(b->nom, 0);
        base->GetQFoisonneMax(b->nom, 1000);
    }

    TRT2005 rt;
    rt.LoadAllConfigs(d, 1);
    // Each collective hygro configuration loaded is looked up again by its own dwelling type and
    // room counts, then its flows are computed against the terminal base.
    for (const auto &c : rt.HygroBCol) {
        bool probleme = false;
        rt.GetConfigLogementHygro(3, 1, 3, 2, -1, c->TypeDeLogement, c->SDB, c->WC, c->SdbWcCommun, c->SDE, true,
                                  probleme);
        // The count of connected hygro terminals, computed from the same base, is passed straight
        // to GetQmax.
        c->GetQmax(*base, c->GetNbBoucheHygroConnectees(*base));
        c->GetQmaxPourRejetMi(*base, 1);
        c->GetQMaxTempoMi(*base);
    }
    // GetListeNombreBain runs for systems 1 and 3, all its other arguments fixed.
    for (int systeme : {1, 3})
        rt.GetListeNombreBain(3, 1, systeme, 2, -1, 4);
}

void json(const QByteArray &octets)
{
    // Bytes that are not JSON give an empty object, so both readers below still run on it.
    const QJsonDocument document = QJsonDocument::fromJson(octets);
    if (const auto projet = ProjetCompletWsDepuisJson(document.object()))
        VersJsonWs(*projet);
    // A read entry is updated against a newly constructed TRT2005 and TBaseBouche, not the loaded
    // files, and then written back.
    if (const auto saisie = SaisieWsDepuisJson(document.object())) {
        TRT2005 rt;
        TBaseBouche base;
        saisie->UpdateDebitsCollectif(rt, base, 1);
        VersJsonWs(*saisie);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray octets(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    // The parity of the first byte chooses the file readers or the JSON readers.
    if (data[0] % 2 == 0)
        fichiers(octets);
    else
        json(octets);
    return 0;
}
