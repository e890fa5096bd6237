/*
 * Defines the two report lists and fills the text of calculation-detail lines. Each flow is made a
 * whole 32-bit count and then raised to a multiple of 10. Pressure drops are rounded to whole
 * pascals.
 */
#include "StudyModel/Engine/Etude/DetailsCalcul.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>

LstXMLScenario ListeXMLScenarios;
LstXMLScenariiProjet ListeXMLScenariiProjet;

namespace {
// A whole flow as a 32-bit counter (its fraction dropped); 0 for a value
// outside 0..4294967295 or not a number.
uint32_t DebitEntier(long double debit)
{
    // A negative value, a NaN, an infinity or anything from 2^32 upward becomes 0 before the
    // rounding to a multiple of 10.
    if (!std::isfinite(debit) || debit < 0 || debit >= 4294967296.0L)
        return 0;
    // The cast truncates: 1234.9 gives 1234.
    return static_cast<uint32_t>(debit);
}

QString TexteDebit(long double debitEntier)
{
    return QString::number(ArrondiMultipleSup(DebitEntier(debitEntier), 10));
}
} // namespace

void RemplitXMLComposant(TXMLComposant &composant, const QString &titre, long double debit, long double pdc,
                         long double debitEnCours, long double pdcEnCours, long double debitPetiteVitesse)
{
    composant.Titre = titre;
    composant.Debit = TexteDebit(Arrondi(0, debit));
    composant.PDC = ArrondiEnTexte(0, pdc);
    composant.DebitEnCours = TexteDebit(Arrondi(0, debitEnCours));
    // Not rounded first: any fraction already counts toward the next multiple.
    composant.DebitPetiteVitesse = TexteDebit(std::ceil(debitPetiteVitesse));
    composant.PDCEnCours = ArrondiEnTexte(0, pdcEnCours);
}

void AjouteXMLSousComposant(LstXMLSousComposant &liste, const QString &titre, long double pdc)
{
    // Family -1 and empty dimension texts mark a part line that has no dimensions.
    AjouteXMLSousComposantDimensions(liste, titre, -1, pdc, QString(), QString(), QString());
}

void AjouteXMLSousComposantDimensions(LstXMLSousComposant &liste, const QString &titre, int8_t famille,
                                      long double pdc, const QString &diametre, const QString &largeur,
                                      const QString &hauteur)
{
    TXMLSousComposant ligne;
    ligne.Titre = titre;
    ligne.PDC = ArrondiEnTexte(0, pdc);
    ligne.Famille = famille;
    ligne.Diametre = diametre;
    ligne.Largeur = largeur;
    ligne.Hauteur = hauteur;
    liste.push_back(ligne);
}
