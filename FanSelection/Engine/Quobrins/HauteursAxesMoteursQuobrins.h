#pragma once
// Motors of the axial smoke-fan range: shaft height (frame size), electrical
// data and the fire-resistance type each serves ("ezno_hauteurAxeMoteur.csv").
#include <QString>
#include <QStringList>

#include <vector>

class TLigneCsv;

struct THauteurAxeMoteurQuobrin {
    static constexpr int kNbColonnes = 20;
    static THauteurAxeMoteurQuobrin depuisChamps(const TLigneCsv &champs);

    double upto = 0.0;
    double kW = 0.0;
    QString nomType;          // motor-type letter
    int pole = 0;             // pole digits, "2/4" written 24
    int hz = 0;
    int voltage = 0;
    int frameSize = 0;        // shaft height, mm
    int shaftSize = 0;
    double code = 0.0;
    int rpm = 0;
    double kW2 = 0.0;
    int rpm2 = 0;
    QString sousGammeCorrespondante;  // "A", "F200", "F400"
    QString classeMoteur;
    double rendementPleineCharge = 0.0;
    double intensiteNominaleMoteur_gv = 0.0, intensiteNominaleMoteur_pv = 0.0;
    double intensiteDeDemarrageOuIdIn_gv = 0.0, intensiteDeDemarrageOuIdIn_pv = 0.0;
};

class THauteursAxesMoteursQuobrins
{
public:
    static const QString kNomFichier;

    void chargementDesDonnees(const QString &dossierRessource);
    void ajouterUneHauteurAxeMoteur(const THauteurAxeMoteurQuobrin &ligne) { m_liste.push_back(ligne); }
    const std::vector<THauteurAxeMoteurQuobrin> &listeHauteurAxeMoteurQuobrin() const { return m_liste; }

    // Motor-type letter of a fire-resistance type and speed count: one speed
    // "A" S, "F200" Y, "F400" O; two speeds "A" Z, "F200" X, "F400" P; empty
    // for any other type.
    static QString lettreTypeMoteur(const QString &typeAD, bool deuxVitesses);

    // Last row (file order) of this type, motor power, motor letter and pole
    // number; null when none.
    const THauteurAxeMoteurQuobrin *getHauteurAxeMoteurDeLQuobrin(const QString &typeAD, const QString &pole,
                                                                  bool deuxVitesses, double puissanceMoteur) const;

private:
    std::vector<THauteurAxeMoteurQuobrin> m_liste;
};
