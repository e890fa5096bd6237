#pragma once
// The fan module's result page without its widgets: the search of the
// catalogue fans that meet the duty, sorted by price; the two selection
// entries built from the duty (one for the chart, one for the technical
// sheet and the data sheet); the names and sizes of the result cards; the
// fan's photo and its position in the list.
#include <QString>

#include <memory>

class TBaseVentilateur;
class TBaseZelbor;
class THypotheses;
class TSaisie;

// Empties the result list, then appends a copy (results of the validation
// included) of every catalogue fan, in catalogue order, that meets the duty
// and is still on sale, its current pass set to the duty's side; sorts the
// list by increasing price. The catalogue fans keep the results of their
// validation.
void RechercheVentilateursModule(TBaseZelbor &catalogue, THypotheses &h, TBaseZelbor &resultats);

// The entry of the pressure chart: the side (2 extraction, 3 supply), its
// maximum pressure, minimum and maximum flows, trade 5.
std::unique_ptr<TSaisie> SaisieCourbe(const THypotheses &h);
// The entry of the technical sheet and data sheet: as the chart's, with the
// minimum pressure and without the minimum consumption flow.
std::unique_ptr<TSaisie> SaisieFicheTechnique(const THypotheses &h);

// Names of the parts of the card at list position i: the prefix and the
// position on two digits ("cardVentilo00", "lbVentilo11").
QString NomCarte(const QString &prefixe, int position);
// Card pitch and height of the card panel: 165 per card plus 5, but at least
// the scroll box's client height plus 1.
inline constexpr int kHauteurCarte = 160;
int HauteurListeCartes(int nombreCartes, int hauteurClientDefilement);

// The fan's photo in the photo folder; empty when it has none or the file
// does not exist.
QString CheminPhotoVentilateur(const QString &dossierPhotos, const TBaseVentilateur &ventilateur);

// 1-based position of the fan in the list; 0 when it is not there (or none).
int IndiceVignette(const TBaseZelbor &liste, const TBaseVentilateur *ventilateur);
