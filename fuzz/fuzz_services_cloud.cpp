// Fuzzing of the readers of the update and documentation road (the update
// list, versions, the lines of "Docs.csv" and the documentation list with its
// groups) and of the server's JSON of the other services' objects. The first
// byte chooses the reader.
#include "CloudServices/Engine/Documentation/Docs.h"
#include "CloudServices/Engine/Documentation/ListeDocumentations.h"
#include "CloudServices/Engine/MiseAJour/ListeMaj.h"
#include "CloudServices/Engine/MiseAJour/VersionMaj.h"
#include "CloudServices/Engine/Ws/ArticlesFendrakolSh.h"
#include "CloudServices/Engine/Ws/ArticlesZelborWs.h"
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"
#include "CloudServices/Engine/Ws/LogementsEspagneWs.h"
#include "CloudServices/Engine/Ws/MarshallingAutresWs.h"
#include "CloudServices/Engine/Ws/SystemesIT.h"

#include <QJsonDocument>

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no selector byte; returning here keeps size - 1 below from wrapping.
    if (size == 0)
        return 0;
    const QByteArray octets(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    // The payload is read as UTF-8 text for the line-based cases and kept as bytes for the readers
    // that parse it themselves.
    const QString texte = QString::fromUtf8(octets);
    // Case 0 is the update list, 1 the version comparison, 2 the lines of Docs.csv, 3 the
    // services' JSON, and 4 the documentation groups.
    switch (data[0] % 5) {
    case 0:
        // The file name and version checks run only when the list reads; the version is compared
        // with a fixed current one.
        if (const auto e = LitListeMaj(octets, QStringLiteral("TROMALYXE"))) {
            (void)NomFichierNu(e->nomTelechargement);
            (void)VersionEstAJour(QStringLiteral("5.6.0.12"), e->version);
        }
        break;
    case 1: {
        // The first two lines are the two versions; value() gives an empty string for a missing
        // line, so one-line and empty inputs still compare.
        const QStringList parties = texte.split(QLatin1Char('\n'));
        (void)VersionEstAJour(parties.value(0), parties.value(1));
        break;
    }
    case 2:
        for (const QString &ligne : texte.split(QLatin1Char('\n'))) {
            // Each line gives a TDoc whose target is resolved under a folder path that does not
            // exist.
            const TDoc d = TDoc::DepuisLigne(ligne);
            (void)CibleDoc(d, QStringLiteral("/nonexistent/Documentations"));
        }
        break;
    case 3: {
        // Bytes that are not a JSON object give an empty object, so every reader below still runs.
        const QJsonValue json = QJsonDocument::fromJson(octets).object();
        (void)DepuisJsonWs<TDevisWsZelbor>(json);
        (void)DepuisJsonWs<TLogements_Espagne_WsCloud>(json);
        (void)DepuisJsonWs<TListeArticlesFendrakolSh>(json);
        (void)DepuisJsonWs<TSystemeDoppioFlussoIT>(json);
        // Only TClimFendrakolSh is written back, and only when it reads.
        if (const auto clim = DepuisJsonWs<TClimFendrakolSh>(json))
            (void)VersJsonWs(*clim);
        break;
    }
    default: {
        // Each line becomes one document whose fields are cut at ';'.
        QList<QStringList> documents;
        for (const QString &ligne : texte.split(QLatin1Char('\n')))
            documents << ligne.split(QLatin1Char(';'));
        (void)GroupeParCategorie(documents);
        break;
    }
    }
    return 0;
}
