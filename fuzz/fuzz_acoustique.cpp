// Fuzzing of the acoustic model's outside inputs: the silencer service's
// reply (read, then the proposal chosen and copied into a silencer) and the
// server's JSON form of an acoustic project (read, written back and
// computed). The first byte chooses the reader.
#include "VentilationModels/Engine/Acoustique/Etrazu.h"
#include "VentilationModels/Engine/Acoustique/MarshallingKrymo.h"
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace {

// A service that answers the fuzzer's bytes.
class ServiceEcho : public TServiceSilencieux
{
public:
    ServiceEcho(QByteArray reponse, int statut) : m_reponse(std::move(reponse)), m_statut(statut) {}
    TReponseServiceSilencieux Envoyer(const QByteArray &) override
    {
        TReponseServiceSilencieux r;
        r.recue = true;
        r.statutHttp = m_statut;
        r.corps = m_reponse;
        return r;
    }

private:
    QByteArray m_reponse;
    int m_statut;
};

void reponse(const QByteArray &octets, int statut)
{
    TListeEtrazuOutput liste;
    LireReponseSilencieux(octets, liste);
    ServiceEcho service(octets, statut);
    TPiegeASonKrymo piege;
    piege.setDonnees(2000, 0, 0.5, 0.25);
    piege.fNbBaffles = 2;
    CalculerSilencieuxServiceDistant(piege, {}, service);
    piege.service = &service;
    piege.setAttenuationEtRegeneration(piege.lw);
    piege.setPdc(1);
}

void projet(const QByteArray &octets)
{
    const QJsonDocument document = QJsonDocument::fromJson(octets);
    const auto p = ProjetKrymoDepuisJson(document.object());
    if (!p)
        return;
    VersJsonWs(*p);
    ServiceEcho service(QByteArrayLiteral("{\"results\":[]}"), 200);
    p->setServiceSilencieux(&service);
    // The components as read, then rebuilt from the input records.
    for (int passe = 0; passe < 2; ++passe) {
        p->getLwReseauAmont(true);
        p->getLwReseauAmontJusquAuComposant(1);
        p->getPdcReseauAmont(1);
        p->getPdcReseauAval(2);
        for (const auto &c : p->reseauAval.composants)
            c->setAttenuationEtRegeneration(p->ventilateur.lw);
        const auto &a = p->ventilateur.dimensionsReseauAmont;
        p->reseauAmont.assignInterfaceToReseau(a.diametre, a.largeur, a.hauteur);
        p->reseauAval.assignInterfaceToReseau(a.diametre, a.largeur, a.hauteur);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray octets(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0: reponse(octets, 200); break;
    case 1: reponse(octets, 500); break;
    default: projet(octets); break;
    }
    return 0;
}
