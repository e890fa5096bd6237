#pragma once
// What the selection entry and its web-service form share: the default codes
// of a new entry, the system and flow-type tests, the flows raised by the
// leakage rate, and the default pressures. The entry class provides the
// fields of the same names.
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

#include <QString>

template <class Saisie>
class TSaisieCommune
{
public:
    bool IsSystemeAuto() const { return moi().Systeme == 1 || moi().Systeme == 4; }
    bool IsSystemeHygroA() const { return moi().Systeme == 2; }
    bool IsSystemeHygroB() const { return moi().Systeme == 3; }
    bool IsSystemeHygroGaz() const { return moi().Systeme == 5; }
    bool IsSystemeHygro() const { return IsSystemeHygroA() || IsSystemeHygroB() || IsSystemeHygroGaz(); }
    bool IsSystemeGaz() const { return moi().Systeme == 4 || moi().Systeme == 5; }
    bool isWuxen() const { return moi().ECS == 1; }
    bool isSimpleFlux() const { return moi().Typologie == 1; }
    bool isDoubleFlux() const { return moi().Typologie == 2; }
    bool isSoufflage() const { return moi().TypeVentilation == 3 || moi().TypeVentilation == 5; }
    bool isExtraction() const { return moi().TypeVentilation == 2 || moi().TypeVentilation == 5; }

    // Duty flows raised by the leakage rate TauxFuite (percent).
    double QmaxExtFuite() const { return fuite(moi().QmaxExt); }
    double QminExtFuite() const { return fuite(moi().QminExt); }
    double QmaxSoufFuite() const { return fuite(moi().QmaxSouf); }
    double QminSoufFuite() const { return fuite(moi().QminSouf); }
    double QConsoMinSoufFuite() const { return fuite(moi().QConsoMinSouf); }
    // The minimum-consumption extraction flow with leakage, then corrected
    // for the heat pump under the dwelling-rule set noAT (Sys.noAT).
    double QConsoMinExtFuite(int noAT) const
    {
        return DebitCorrige(moi().TypeHulvo, IsSystemeHygroB(), noAT, fuite(moi().QConsoMinExt));
    }
    // The same under the rule set of the settings object (AT2018, the rule
    // set of a new settings object, before it exists).
    double QConsoMinExtFuite() const { return QConsoMinExtFuite(Sys() ? Sys()->noAT : 1); }

    void InitFiltre() { moi().Filtre.clear(); }
    // False when the trade, hot water and system are those for which the
    // pressures were last initialised.
    bool MustInitPression() const
    {
        return !(moi().Metier == moi().Metier_From_Interface && moi().ECS == moi().Ecs_From_Interface
                 && moi().Systeme == moi().Systeme_From_Interface);
    }
    void InitPressions(int pays, int noAT)
    {
        Saisie &s = moi();
        InitPressionsParDefaut(pays, noAT, s.Metier, s.ECS, IsSystemeHygro(), s.PMinExt, s.PMaxExt, s.PMinSouf,
                               s.PMaxSouf);
    }
    void SetTriVentilateur(int pays) { moi().TriVentilateur = pays == 1 ? 1 : 2; }
    // The Zifa variant of the water heater: one- and two-room dwellings, and
    // three-room ones when UseWuxenZifaForT3 is set.
    template <class Logement>
    bool MustPutZifa(const Logement &logement) const
    {
        return logement.isT1() || logement.isT2() || (logement.isT3() && moi().UseWuxenZifaForT3);
    }

protected:
    // The codes and flags of a new entry.
    void InitCodesParDefaut()
    {
        Saisie &s = moi();
        s.Ecran = 2;
        s.Metier = -1;
        s.Typologie = -1;
        s.TypeVentilation = -1;
        s.Systeme = -1;
        s.ModeleExt = -1;
        s.ModeleSouf = -1;
        s.ECS = -1;
        s.TypeLocalExt = 5;
        s.TypeLocalSouf = 5;
        s.Filtre.clear();
        s.Categorie = 1;
        s.Position = -1;
        s.TypeApplication = -1;
        s.TypeEfficacite = -1;
        s.TypeConfiguration = -1;
        s.IsAssistantActif = false;
        s.TestDebitMax = true;
        s.IsZelborEngine = false;
        s.IsAcoustique = true;
        s.TypeHulvo = 1;
        s.UseWuxenZifaForT3 = false;
        s.TailleBoitier = -1;
        s.TypeEntrainement = -1;
        s.TypeVitesse = -1;
    }
    // The six acoustic choices unset, the project and contact texts empty.
    void InitAcoustiqueEtContacts()
    {
        Saisie &s = moi();
        s.AnneauPhonique = false;
        s.TypeDeReseau = s.AttenuationAcoustiqueEa = s.TypeBoucheCuisineEtWc = -1;
        s.PositionCaisson = s.Arrangement = s.TypePiegeSon = -1;
        s.Metier_From_Interface = s.Ecs_From_Interface = s.Systeme_From_Interface = -1;
        for (QString *t : {&s.NomProjet, &s.SocieteExp, &s.NomExp, &s.EmailExp, &s.SocieteDest, &s.NomDest,
                           &s.EmailDest})
            t->clear();
    }

private:
    const Saisie &moi() const { return static_cast<const Saisie &>(*this); }
    Saisie &moi() { return static_cast<Saisie &>(*this); }
    double fuite(double q) const { return DebitAvecFuite(q, double(moi().TauxFuite)); }
};
