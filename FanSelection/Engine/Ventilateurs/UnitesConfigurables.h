#pragma once
// Configurable units of the catalogue: the option blocks of single-flow and
// double-flow units, and the two air sides, exchanger, filters and coils of a
// double-flow (heat-recovery) unit with their pressure-loss components.
#include "FanSelection/Engine/Ventilateurs/Courbe.h"

#include <QString>
#include <QStringList>

#include <vector>

class THypotheses;

class TBasePludoBlocOption {
public:
    int famille = 0;
    QString NomCarac;
    QString lb_carac;
    QString ValCarac;
    QString lb_val_carac;
    QString DesCaracTranslated;
    QString DesValCaracTranslated;

    void assign(const TBasePludoBlocOption &source) { *this = source; }
};

class TBaseVentilateurPludo {
public:
    std::vector<TBasePludoBlocOption> BlocOptions;

    // Reads one block of four fields from field c (advancing c by 4); a block
    // whose first field is empty adds nothing. Missing fields read as empty.
    void ReadBlocOption(const QStringList &champs, int &c, int famille);
    // The last block of the family with that value; null when none.
    const TBasePludoBlocOption *GetBlocOptionByFamille(int famille, const QString &valCarac) const;
    const TBasePludoBlocOption *GetBlocOptionByLibValCarac(int famille, const QString &libValCarac) const;
    bool isBlocOptionDisponible(int famille) const;
};

// A single-flow configurable unit: option blocks only.
class TBaseVentilateurPludoSf : public TBaseVentilateurPludo {};

class TBaseHrvBaieElement {
public:
    QString abrege;
    QString Nomcarac;
    QString lb_carac;
    QString valcarac;
    QString Nom;
    QString lb_valcarac;
    double a0 = 0;
    double a1 = 0;
    double a2 = 0;

    // Pressure loss at a flow: a0 + a1·debit + a2·debit².
    double GetPdc(double debit) const { return a0 + a1 * debit + a2 * debit * debit; }
};

// A slot that takes one of several interchangeable components.
class TBaseHrvBaie {
public:
    std::vector<TBaseHrvBaieElement> Elements;

    void Assign(const TBaseHrvBaie &source) { *this = source; }
    const TBaseHrvBaieElement *GetElementByAbrege(const QString &abrege) const;
    const TBaseHrvBaieElement *GetElementByValCarac(const QString &valcarac) const;
    const TBaseHrvBaieElement *GetElementByNom(const QString &nom) const;
};

using TListeBaies = std::vector<TBaseHrvBaie>;

// One air side of a double-flow unit.
class TBaseHrvModule {
public:
    TCourbe CourbePressionEnv;
    TCourbe CourbeConsoEnv;
    TCourbe CorrectionCaisse;
    TListeBaies BaieFiltres;
    TListeBaies BaieBatteries;

    void Assign(const TBaseHrvModule &source) { *this = source; }
};

class TBaseVentilateurHrv : public TBaseVentilateurPludo {
public:
    int Qmin = 0;
    int Qmax = 0;
    TBaseHrvModule Extraction;
    TBaseHrvModule Soufflage;
    TListeBaies BaieEchangeurPressions;
    TListeBaies BaieEchangeurEfficacites;
    QString AbregeAuventRejet;
    QString AbregeAuventAirNeuf;

    void Assign(const TBaseVentilateurHrv &source) { *this = source; }
    // Abbreviation of the last element of the bay named pLibelle; empty when
    // none or without a bay.
    static QString GetAbregeFromLibelle(const QString &libelle, const TBaseHrvBaie *baie);
    QString GetAbregeFromLibelleEchangeur(const QString &libelle) const;
    QString GetAbregeFromLibelleFiltreExtraction(const QString &libelle) const;
    QString GetAbregeFromLibelleBatterieExtraction(const QString &libelle) const;
    QString GetAbregeFromLibelleFiltreSoufflage(const QString &libelle) const;
    QString GetAbregeFromLibelleBatterieSoufflage(const QString &libelle) const;
    // The five component short names of the duty from their labels.
    void UpdateAbregeFromHypotheses(THypotheses &hypotheses) const;
};

// First bay of a list; null for an empty list.
const TBaseHrvBaie *PremiereBaie(const TListeBaies &baies);
