#pragma once
// The Spanish dwelling service: the flows and pressures of the dwellings
// sent for a fan search, the fans it proposes, and the dwellings with their
// terminals and air inlets.
#include <QString>

#include <memory>
#include <vector>

class TDebitPression_WsCloud {
public:
    QString fRefLogement;
    QString FRefPortal;
    double fDebitDim = 0;   // sizing flow
    double fDebitConso = 0; // consumption flow
    double fPression = 0;
    int fIndexLogement = -1;
};
using TListeDebitsPressions_WsCloud = std::vector<std::unique_ptr<TDebitPression_WsCloud>>;

class TDebitsPressions_WsCloud {
public:
    int fSysteme = -1;
    int fTypeVentilo = -1;
    TListeDebitsPressions_WsCloud listeDebitsPressions;
};

class TVentilateur_Espagne_WsCloud {
public:
    QString fNom;
    double fConso = 0;
    double fEfficacite = -1;
    QString fCode;
    QString fRefLogement;
    QString FRefPortal;
};
using TListeVentilateurs_Espagne_WsCloud = std::vector<std::unique_ptr<TVentilateur_Espagne_WsCloud>>;

class TResultatsVentilateurs_Espagne_WsCloud {
public:
    QString MessageErreur;
    TListeVentilateurs_Espagne_WsCloud listeVentilateurs;
};

class TCode_Espagne_WsCloud {
public:
    QString fCode;
    int fQuantite = 0;
};
using TListeCodes_Espagne_WsCloud = std::vector<std::unique_ptr<TCode_Espagne_WsCloud>>;

// The terminals and air inlets of a dwelling with their article codes.
class TBouchesEtEA_Espagne_WsCloud {
public:
    int fNbBouchesExtraction = 0;
    int fNbBouchesSoufflage = 0;
    TListeCodes_Espagne_WsCloud listeCodes;
};

class TLogement_Espagne_WsCloud {
public:
    QString fReference;
    int fNombre = 0;           // number of such dwellings
    int fConsignePression = 0; // pressure set point
    int fNombreDeSejours = 0;
    int fNombreDeChambres = 0;
    int fNombreDeCuisines = 0;
    int fNombreDeBains = 0;
    int fTypeDeCelier = 0;
    int fNombreDeCelier = 0;
    QString fPortal;
    double fDebitUnitaire = 0;
    double fDebitUnitaireDim = 0;
    double fDebitUnitaireSansRed = 0;
    double fReduction = 0;
    std::unique_ptr<TBouchesEtEA_Espagne_WsCloud> bouchesEtEA = std::make_unique<TBouchesEtEA_Espagne_WsCloud>();

    // Kitchens + bathrooms + utility rooms.
    int GettotalPiecesExtraction() const { return fNombreDeCuisines + fNombreDeBains + fNombreDeCelier; }
    // Living rooms + bedrooms.
    int GettotalPiecesSoufflage() const { return fNombreDeSejours + fNombreDeChambres; }
};
using TListeLogementss_Espagne_WsCloud = std::vector<std::unique_ptr<TLogement_Espagne_WsCloud>>;

class TLogements_Espagne_WsCloud {
public:
    TListeLogementss_Espagne_WsCloud listeLogements;
};
