#pragma once
// A column page that records what the set-up dialogs ask of it; registered
// for the life of the object.
#include "DesignDialogs/Engine/InitCol/PartColonne.h"

#include <QString>
#include <QStringList>

#include <vector>

class TFauxPageColonne : public TPartColonneInitCol {
public:
    TFauxPageColonne() { EnregistrePartColonne(this); }
    ~TFauxPageColonne() override { EnregistrePartColonne(nullptr); }

    std::vector<int> etagesCopies;          // GetDonneesEtage, in call order
    std::vector<int> etagesNouveauConduit;  // GetDonneesEtageNouveauConduit, in call order
    int lecturesPreferences = 0;
    QString debit;
    int vitesse = -1, vitesseMaxi = -1;
    bool resultatsAffiches = false;
    int grillesVidees = 0;

    void GetDonneesEtage(uint8_t pIndiceEtage, TOptionsInitCol &) override { etagesCopies.push_back(pIndiceEtage); }
    void GetDonneesEtageNouveauConduit(uint8_t pIndiceEtage, TOptionsInitCol &) override
    {
        etagesNouveauConduit.push_back(pIndiceEtage);
    }
    void LecturePreferenceUtilisateur() override { ++lecturesPreferences; }
    void DefinitDebitOnglet(const QString &texte) override { debit = texte; }
    void DefinitVitesseOnglet(int valeur) override { vitesse = valeur; }
    void DefinitVitesseMaxiOnglet(int maximum) override { vitesseMaxi = maximum; }
    bool ResultatsAffiches() const override { return resultatsAffiches; }
    void ViderGrillesResultats() override { ++grillesVidees; }
};
