#pragma once
// The ventilation study in the form the application server exchanges: the
// selection entry with its collective-housing assistant and dwellings, and a
// saved project holding such an entry. Their fields, under these names, are
// the JSON members on the wire (MarshallingWs.h); they carry the same
// collective flow calculation as the selection entry, so that a study
// received from the server can be recomputed.
#include "StudyModel/Engine/Ventilation/AssistantCollectifCommun.h"
#include "StudyModel/Engine/Ventilation/LogementCommun.h"
#include "StudyModel/Engine/Ventilation/SaisieCommune.h"

#include <QString>

#include <memory>
#include <vector>

class TBaseBouche;
class TRT2005;

// The hot-water indicators travel field for field as the dwelling holds them.
using TIndicateursECSWsKelvoCloud = TIndicateursECS;

class TLogementWsKelvoCloud : public TLogementCommun
{
};

class TAssistantCollectifWsKelvoCloud : public TAssistantCollectifCommun<TAssistantCollectifWsKelvoCloud>
{
public:
    bool isDTU683 = false;
    bool noPresence = true;   // the dwellings have no presence-detection terminal
    int systeme = -1;
    std::vector<std::unique_ptr<TLogementWsKelvoCloud>> Logements;
};

class TSaisieWsKelvoCloud : public TSaisieCommune
{
public:
    TSaisieWsKelvoCloud();
    TSaisieWsKelvoCloud(const TSaisieWsKelvoCloud &) = delete;
    TSaisieWsKelvoCloud &operator=(const TSaisieWsKelvoCloud &) = delete;

    // Zeroes the duty flows, Smea and specific reference flows; QvRep and
    // the pressures are kept.
    void InitDebits() { InitDebitsCommuns(); }
    // Collective duty flows from the dwellings (the fan-specific flows of the
    // hot-water indicators are not corrected for the heat pump here). True
    // on a presence problem.
    bool UpdateDebitsCollectif(const TRT2005 &rt2005, const TBaseBouche &baseBouche, int noAT);
    // The same with the objects of the run: RT2005(), the terminal flow table
    // (built from the resource folder when nothing built it yet) and the
    // settings' rule set. Without configurations or settings every dwelling
    // is left unmatched with zero flows.
    bool UpdateDebitsCollectif();
    void MemoriseDebitsAssistant() { MemoriseDebitsCommuns(); }
    // Leakage rate of this form by trade: 1 and 3 give 10, 2 gives 12, 5
    // gives -1; other trades keep it. The rule set is not used.
    void InitTauxFuite(int noAT);

    TAssistantCollectifWsKelvoCloud AssistantCol;
    bool isOptionPiedsIsolants = true;
};

// A saved fan-selection project as the server returns it.
class TProjetCompletWs
{
public:
    int FIndexProjet = 0;
    QString FNom;
    int FNombreLogements = 0;
    QString FTechnique;
    double FEstimatif = 0.0;
    QString FDateCreation;
    QString FCommentaires;
    std::unique_ptr<TSaisieWsKelvoCloud> FSaisie = std::make_unique<TSaisieWsKelvoCloud>();
};
