#pragma once
// Terminal flow table: for each active, connectable terminal of a catalogue,
// its flow range, humidity range and kind, its diversified flows and its
// single-house flows, looked up by terminal name.
#include "StudyModel/Engine/Ventilation/TypesBouche.h"

#include <QString>

#include <memory>
#include <vector>

class TBaseTech;

class TBouche : public TTypesBouche<TBouche>
{
public:
    QString nom;                    // the catalogue's modele
    double Qmin = 0.0;              // flow range of the first size line
    double Qmax = 0.0;
    double QMaxTempo = 0.0;
    bool isHygro = false;
    bool isTemporise = false;
    bool isGaz = false;
    double PourHRMin = 0.0;
    double PourHRMax = 0.0;
    bool isAutoCommandeElec = false;   // self-regulating with an electric control
    bool isAutoDoubleFlux = false;
    bool HasHr = false;                // both humidity bounds are non-zero
    double QFoisonneMin = 0.0;
    double QFoisonneMax = 0.0;
    double QminF = 0.0;                // flows for the diversified maximum
    double QmaxF = 0.0;
    double QminMi = 0.0;               // single-house flows
    double QmaxMi = 0.0;
    double QTempoMi = 0.0;
    double QminPourRejetMi = 0.0;
    double QmaxPourRejetMi = 0.0;
    bool do_calcule = false;           // diversified maximum from QminF and QmaxF
};

class TBaseBouche
{
public:
    // Appends one record per active, connectable simple terminal of the
    // catalogue whose name is not yet in the table, with the flows of its
    // kind. The table keeps no reference to the catalogue.
    void LoadFromBaseTech(const TBaseTech &pBaseTech);

    const TBouche *GetBoucheByNom(const QString &pNomBouche) const;
    // Fields of the named terminal; 0 for a name the table does not hold.
    double GetQminMi(const QString &pNomBouche) const;
    double GetQmaxMi(const QString &pNomBouche) const;
    double GetQmaxTempoMi(const QString &pNomBouche) const;
    double GetQminPourRejetMi(const QString &pNomBouche) const;
    double GetQmaxPourRejetMi(const QString &pNomBouche) const;
    double GetQFoisonneMin(const QString &pNomBouche) const;
    // Diversified maximum for N terminals: k QmaxF + (1 - k) QminF with
    // k = 10 / N kept within [0.5, 1] (1 for N below 1) when computed, else
    // the stored maximum; 0 for an unknown name.
    double GetQFoisonneMax(const QString &pNomBouche, int N) const;
    // 1 for a known terminal that is humidity-controlled, timed, electrically
    // controlled or double-flow, and not for gas; else 0.
    int NbBoucheHygroPourFoisonnement(const QString &pNomBouche) const;

    std::vector<std::unique_ptr<TBouche>> bouches;

private:
    double champ(const QString &nom, double TBouche::*membre) const;
};

// The terminal flow table built from the terminal catalogue of the resource
// folder (ending with '/'); empty when the catalogue file is missing.
std::unique_ptr<TBaseBouche> ChargeBaseBouche(const QString &pathRessource, int pays);

// The terminal flow table of the run. Start-up does not build it; the
// dwelling calculations that need it build it on first use
// (ObtientBaseBouche). nullptr until then and after LibereBaseBouche.
TBaseBouche *BaseBouche();
// The table of the run, built from the resource folder when it does not
// exist yet.
TBaseBouche &ObtientBaseBouche(const QString &pathRessource, int pays);
void LibereBaseBouche();
