#pragma once
// An acoustic project: one fan, the duct network upstream of it and the one
// downstream, the room it serves and the silencer requirement. It carries
// the fan's sound power through the upstream network to the room and sums
// the pressure drops of each network. Field names are the JSON form the
// application server exchanges (MarshallingKrymo.h).
#include "VentilationModels/Engine/Acoustique/ComposantsKrymo.h"

#include <memory>
#include <vector>

struct TDimensionsKrymo {
    double diametre = 0.0;
    double largeur = 0.0;
    double hauteur = 0.0;
    bool operator==(const TDimensionsKrymo &) const = default;
};

struct TXYZKrymo {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool operator==(const TXYZKrymo &) const = default;
};

// The flat input form of one component (what a form or a saved project
// gives); every field is read by assignInterfaceToReseau for its family.
class TInterfaceComposantKrymo
{
public:
    int famille = 0;
    int debit = 0;
    double diametre = 0.0;
    double largeur = 0.0;
    double hauteur = 0.0;
    TBandeDeFrequencesKrymo attenuation{};
    TBandeDeFrequencesKrymo regeneration{};
    TBandeDeFrequencesKrymo lw{};
    int typeLineaire = 0;
    double longueur = 0.0;
    int nombreDeCoudes = 0;
    int angleCoude = 0;
    int aubes = 0;
    int typeDerivation = 0;
    int angleDerivation = 0;
    int nature = 0;
    double diametreBranche = 0.0;
    double largeurBranche = 0.0;
    double hauteurBranche = 0.0;
    int debitTotalBranche = 0;
    int debitTotalBranche2 = 0;
    int typeReduction = 0;
    double nouveauDiametreReduction = 0.0;
    double nouvelleLargeurReduction = 0.0;
    double nouvelleHauteurReduction = 0.0;
    int angleTransitionReduction = 0;
    double nouveauDiametreTransformation = 0.0;
    double nouvelleLargeurTransformation = 0.0;
    double nouvelleHauteurTransformation = 0.0;
    int angleTransitionTransformation = 0;
    int angleFermeture = 0;
    int typeCompartimentage = 0;
    QString libelle;
    int isoNr = 0;
    double ak = 0.0;
    bool ubraAuto = false;
    double profondeur = 0.0;
    int epaisseur = 0;
    int epaisseurRives = 0;
    int nbBaffles = 0;
    int ecartement = 0;
    int puissanceSouhaitee = 0;
    int pressionSouhaitee = 0;
    int distance = 8;
};

using TListeComposantsKrymo = std::vector<std::unique_ptr<TComposantKrymo>>;
using TListeInterfaceComposantsKrymo = std::vector<TInterfaceComposantKrymo>;

class TReseauKrymo
{
public:
    explicit TReseauKrymo(int pTypeReseau = 0) : fTypeReseau(pTypeReseau) {}
    // Copies make their own components.
    TReseauKrymo(const TReseauKrymo &autre) { *this = autre; }
    TReseauKrymo &operator=(const TReseauKrymo &autre);

    // Rebuilds `composants` from `interfaceComposants` (earlier components
    // and their results are dropped), the running section starting at the
    // given one: size and shape changes take the running section and move it
    // on; a nature-2 branch takes it as its branch section; the other
    // components take their own. Records of an unknown family are skipped.
    void assignInterfaceToReseau(double pDiametre, double pLargeur, double pHauteur);
    // Gives the silencers of the network (present and rebuilt) this sizing
    // service (not owned; nullptr: the service of the program's settings).
    void setServiceSilencieux(TServiceSilencieux *service);

    int fTypeReseau = 0;   // 1 upstream, 2 downstream of the fan
    TListeComposantsKrymo composants;
    TListeInterfaceComposantsKrymo interfaceComposants;

private:
    TServiceSilencieux *m_service = nullptr;
};

class TVentilateurKrymo
{
public:
    QString fNom;
    int fDebit = 0;
    int fTypeVitesse = 1;
    TBandeDeFrequencesKrymo lw{};   // the fan's sound power
    TDimensionsKrymo dimensionsReseauAmont;
    TDimensionsKrymo dimensionsReseauAval;
};

class TLocalKrymo
{
public:
    bool fNePasIntegrerLocalDansCalcul = false;
    double fSabine = 0.0;
    QString fNomTerminal;
    int fDebitTerminal = 0;
    double fDistance = 0.0;
    int fDirectivite = 0;
    double fDistanceBruit = 0.0;
    int fDirectiviteBruit = 0;
    double fAkTerminal = 0.0;
    TXYZKrymo dimension;
    TBandeDeFrequencesKrymo lwTerminal{};
    TBandeDeFrequencesKrymo lwComplementaire{};
};

class TInfoPiegeASonKrymo
{
public:
    int fExigence = 0;
    int fExigence_Lw = 0;
    int fExigence_Lp = 0;
    int fDistance_m = 8;
};

class TProjetKrymo
{
public:
    // Copies are deep: the copy owns its own networks and components.
    void Assign(const TProjetKrymo &source) { *this = source; }

    // Sound power reaching the room: the fan's power through the upstream
    // components in order (silencers skipped without pAvecPiegeASon), then
    // the room terminal (its end reflection as attenuation, its own noise).
    TBandeDeFrequencesKrymo getLwReseauAmont(bool pAvecPiegeASon);
    // Sound power entering upstream component `pIndexComposant` (through the
    // ones before it, silencers included); -1 for all of them.
    TBandeDeFrequencesKrymo getLwReseauAmontJusquAuComposant(int pIndexComposant);
    // Sum of the pressure drops of a network; pSens 1 or 2, any other value 0.
    long double getPdcReseauAmont(int pSens);
    long double getPdcReseauAval(int pSens);

    // The silencer-sizing service of both networks (not owned).
    void setServiceSilencieux(TServiceSilencieux *service);

    int fIndexProjet = -1;
    QString fNom;
    QString fDateCreation;
    int fMarche = -1;
    int fSens = -1;
    QString fSocieteExp;
    QString fNomExp;
    QString fSocieteDest;
    QString fNomDest;
    QString fEmailDest;
    QString fCommentaires;
    TVentilateurKrymo ventilateur;
    TReseauKrymo reseauAmont{1};
    TReseauKrymo reseauAval{2};
    TLocalKrymo local;
    TInfoPiegeASonKrymo infoPiegeASon;
};

class TProjetsKrymoWs
{
public:
    // Copies the list with a copy of each project.
    void Assign(const TProjetsKrymoWs &source);

    std::vector<std::unique_ptr<TProjetKrymo>> ListeProjetsKrymoWs;
};

// Result of a server-side calculation.
class TResultatAcoustiqueEtPdc
{
public:
    TBandeDeFrequencesKrymo dB{};      // dB_63Hz ... dB_8000Hz
    TBandeDeFrequencesKrymo dBA{};     // dBA_63Hz ... dBA_8000Hz
    double global_dBA = 0.0;
    long double pdcAmont = 0.0L;
    long double pdcAval = 0.0L;
    TBandeDeFrequencesKrymo Lp_dB{};   // Lp_dB_63Hz ...
    TBandeDeFrequencesKrymo Lp_dBA{};  // Lp_dBA_63Hz ...
    double lp_Global_dBA = 0.0;
    double chrono = 0.0;
    int iterations = 0;
};
