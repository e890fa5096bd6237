#pragma once
// Calculation-detail records: per fire scenario, each element crossed by the
// air with its flow and pressure drop, and each element's parts, already
// formatted as text for the HTML calculation report.
#include <QString>

#include <cstdint>
#include <vector>

struct TXMLSousComposant {
    QString Titre;
    QString PDC;
    int8_t Famille = -1;   // section family of the part (-1: none)
    QString Diametre;
    QString Largeur;
    QString Hauteur;
};
using LstXMLSousComposant = std::vector<TXMLSousComposant>;

struct TXMLComposant {
    QString Titre;
    QString Debit;
    QString PDC;
    QString DebitEnCours;
    QString PDCEnCours;
    QString DebitPetiteVitesse;
    // The flow (at low speed) is a real flow the fan does not give: the
    // real-flow calculation flagged it on reaching the fan's largest flow.
    bool ProblemeVentilateur = false;
    bool ProblemeVentilateurPetiteVitesse = false;
    LstXMLSousComposant XMLSousComposants;
};
using LstXMLComposant = std::vector<TXMLComposant>;

struct TXMLScenario {
    QString Titre;
    QString DebitTotal;
    QString PDCReseau;
    QString PDCSupp;
    QString PDCTotale;
    // The fire floor's real flow is flagged (the fan does not give it): the
    // total flow and the duty point carry the warning.
    bool ProblemeVentilateur = false;
    LstXMLComposant XMLComposants;
};
using LstXMLScenario = std::vector<TXMLScenario>;

struct TXMLScenariiProjet {
    QString Titre;
    int32_t FIndiceConduit = 0;
    int32_t FIndiceEtage = 0;
    std::vector<TXMLScenario> XMLScenarii;
};
using LstXMLScenariiProjet = std::vector<TXMLScenariiProjet>;

// Filled by the column design page's calculation details (emptied first).
extern LstXMLScenario ListeXMLScenarios;
// Filled by the project page's scenario report (emptied first).
extern LstXMLScenariiProjet ListeXMLScenariiProjet;

// Sets the title and the five number texts of an element; its parts stay.
// Flows: rounded to a whole number (halves to even), raised to the next
// multiple of 10; the low-speed flow raised to the next multiple of 10
// without rounding first (1230.9 gives 1240); pressure drops rounded to
// whole pascals.
void RemplitXMLComposant(TXMLComposant &composant, const QString &titre, long double debit, long double pdc,
                         long double debitEnCours, long double pdcEnCours, long double debitPetiteVitesse);
// Appends a part line without dimensions (family -1, empty dimension texts).
void AjouteXMLSousComposant(LstXMLSousComposant &liste, const QString &titre, long double pdc);
// Appends a part line with its family and dimension texts.
void AjouteXMLSousComposantDimensions(LstXMLSousComposant &liste, const QString &titre, int8_t famille,
                                      long double pdc, const QString &diametre, const QString &largeur,
                                      const QString &hauteur);
