#pragma once
// Sizing of a rectangular silencer by the outside silencer-sizing service:
// the request it takes, the silencers it proposes, and the choice copied
// into the network's silencer component.
#include "VentilationModels/Engine/Acoustique/BandesKrymo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

class TPiegeASonKrymo;
class TServiceSilencieux;

// The request. The access token is not part of it: it belongs to the
// service's settings (ServiceSilencieux.h).
class TEtrazuInput
{
public:
    QString code = QStringLiteral("C-KLV3");            // the caller's client code (not sent)
    QString applicationName = QStringLiteral("Tertiaire");   // not sent
    int typeCalcul = 0;
    int largeur = 0;       // mm
    int hauteur = 0;       // mm
    int diametre = 0;      // mm
    int debit = 0;         // m3/h
    int profondeur = 0;
    int pcMax = 0;         // maximum pressure drop, Pa
    int nbBaffles = 0;
    int epaisseur = 0;
    int epaisseurRivesSelect = 0;
    QString produit_name;
    TBandeDeFrequencesKrymo att{};   // wanted attenuation, att63 ... att8000
    // Carried, not sent.
    QString spectreUnite = QStringLiteral("db");
    TBandeDeFrequencesKrymo spectre{};
    TBandeDeFrequencesKrymo crb{};
    int distance = 0;
    int directivite = 0;
};

// One proposed silencer (Init: every field and list empty).
class TEtrazuOutput
{
public:
    void Init() { *this = TEtrazuOutput(); }

    QString error_message;
    QString RefProduit;
    int poidsEstimatif = 0;
    int largeur = 0;
    int hauteur = 0;
    int diametre = 0;
    double profondeur = 0.0;
    int epaisseur = 0;
    int epaisseurRives = 0;
    int nbBaffles = 0;
    int ecartement = 0;
    double vAirInterne = 0.0;
    double vAirFrontale = 0.0;
    int pdc = 0;
    QStringList orderList;
    std::vector<double> attList;
    std::vector<double> regList;
    std::vector<double> resLpList;
};

using TListeEtrazuOutput = std::vector<TEtrazuOutput>;

// Sizes the silencer through the service with the wanted attenuation
// `cible` (used for the maker's standard silencer) and copies the chosen
// proposal into it: the single one, or the one marked "closest". False when
// nothing was copied or a proposal carried an error; the reason (French, or
// the service's own text) is then in the silencer's fMessageErreur. When no
// proposal came back its spectra are set to 0.
bool CalculerSilencieuxServiceDistant(TPiegeASonKrymo &piege, const TBandeDeFrequencesKrymo &cible,
                                      TServiceSilencieux &service);

// The JSON body of the request; numbers travel as strings, decimals with '.'.
QByteArray ConstruireCorpsRequeteSilencieux(const TEtrazuInput &entree, bool avecAttenuation);

// Reads the service's reply into `liste` (emptied first). False when the
// reply holds no JSON. An "errors" object gives one proposal carrying its
// message; otherwise each element of "results" gives one proposal.
bool LireReponseSilencieux(const QByteArray &reponse, TListeEtrazuOutput &liste);
// One element of "results"; members missing leave their fields as they are.
void LireResultatSilencieux(const QJsonObject &json, TEtrazuOutput &resultat);

// `texte` followed by "," and `item`, or `item` alone when `texte` is empty.
QString AjouterAvecVirgule(const QString &texte, const QString &item);
