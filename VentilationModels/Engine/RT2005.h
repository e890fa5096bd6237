#pragma once
// Dwelling configurations of one residential ventilation rule set (RT2005 or
// AT2018), in thirteen lists by system, market and hot-water production,
// with the look-up of a dwelling's configuration and the choice lists of the
// collective-housing assistant. Codes: market 2 single house, 3 collective
// housing; typology 1 single flow, 2 double flow; system 1 self-regulating,
// 2 humidity-controlled A, 3 humidity-controlled B, 4 self-regulating gas,
// 5 humidity-controlled gas; hot water 1 the Wuxen water heater, 2 other.
// The position is accepted everywhere and not used.
#include "VentilationModels/Engine/ConfigsLogement.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

using TListeConfigsHygro = std::vector<std::unique_ptr<TRT2005ConfigHygro>>;
using TListeConfigsAuto = std::vector<std::unique_ptr<TRT2005ConfigAuto>>;

class TRT2005
{
public:
    // Empties the lists and loads the rule set pnoAT (0 RT2005, 1 AT2018;
    // any other loads nothing) from the files of the resource folder (ending
    // with '/'). A missing file leaves its list empty, without delay.
    void LoadAllConfigs(const QString &PathRessource, int pnoAT);
    // Append the rows of one file (header line skipped; rows of fewer than
    // 30, resp. 8, cells skipped) with the given market.
    bool LoadHygroFromCsv(const QString &pFileName, TListeConfigsHygro &configs, int pMarche);
    bool LoadAutoFromCsv(const QString &pFileName, TListeConfigsAuto &configs, int pMarche);
    void ClearAllconfigs();
    // The files of rule set pnoAT whose lists hold no configuration after a
    // load (each named once, without its folder).
    QStringList FichiersSansConfiguration(int pnoAT) const;

    // Systems 2, 3 and 5.
    static bool IsSystemeHygro(int pSysteme);

    // The list of that choice; nullptr when the choice has none.
    const TListeConfigsHygro *GetConfigsHygroFromSysteme(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                         int pPosition) const;
    const TListeConfigsAuto *GetConfigsAutoFromSysteme(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                       int pPosition) const;

    // The first row of the same type (exact) and room counts. With NoPresence
    // and a shared room, a row needing presence detection is passed over and
    // isproblemePresence raised (it stays raised). nullptr when none.
    const TRT2005ConfigHygro *GetConfigLogementHygro(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                     int pPosition, const QString &pTypeLogement, int NbBain,
                                                     int NbWC, int NbBainWC, int NbSde, bool NoPresence,
                                                     bool &isproblemePresence) const;
    // The first row of the same type; with the four counts equal when the
    // list details shared rooms, else with the same WCs and the bathrooms,
    // shared rooms and shower rooms together as bathrooms. nullptr when none.
    const TRT2005ConfigAuto *GetConfigLogementAuto(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                   int pPosition, const QString &pTypeLogement, int NbBain,
                                                   int NbWC, int NbBainWC, int NbSde, bool NoPresence) const;
    bool IsLogementValide(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                          const QString &pTypeLogement, int NbBain, int NbWC, int NbBainWC, int NbSde,
                          bool NoPresence) const;

    // Choices of the assistant's lists (the current country decides the
    // fixed French lists of humidity-controlled single houses).
    QStringList GetListeTypeLogement(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                     int pays = PaysCourant()) const;
    QStringList GetListeNombreBain(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                   int pays = PaysCourant()) const;
    QStringList GetListeNombreWC(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                 int pays = PaysCourant()) const;
    QStringList GetListeNombreBainWC(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                     int pays = PaysCourant()) const;
    QStringList GetListeNombreSde(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                  int pays = PaysCourant()) const;

    // CurrentCountry of the settings object; -1 before it exists.
    static int PaysCourant();

    TListeConfigsHygro HygroACol;
    TListeConfigsHygro HygroBCol;
    TListeConfigsHygro HygroGazCol;
    TListeConfigsAuto AutoCol;
    TListeConfigsAuto AutoGazCol;
    TListeConfigsHygro HygroAMi;
    TListeConfigsHygro HygroBMi;
    TListeConfigsHygro HygroDfMi;
    TListeConfigsHygro HygroAWuxenMi;
    TListeConfigsHygro HygroBWuxenMi;
    TListeConfigsAuto AutoSfMi;
    TListeConfigsAuto AutoWuxenMi;
    TListeConfigsAuto AutoDfMi;

private:
    enum class Colonne { Bain, WC, BainWC, Sde };
    QStringList listeNombres(Colonne colonne, int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                             int pays) const;
};

// The dwelling configurations of the run; nullptr before CreeRT2005 and
// after LibereRT2005.
TRT2005 *RT2005();
// Creates and loads the configurations of the run (replacing any previous
// ones) from the resource folder and the rule set of the settings object
// (Sys()->PathRessource, Sys()->noAT at start-up).
TRT2005 &CreeRT2005(const QString &pathRessource, int noAT);
void LibereRT2005();
