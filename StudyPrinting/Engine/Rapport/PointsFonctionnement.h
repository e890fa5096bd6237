#pragma once
// What the results page of a fan shows, for the PDF report and the HTML
// page alike: the duty asked of the fan, the duty it gives (with its damper
// setting), and its type lines.
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TBaseVentilateur;
class TSaisie;
class TTableau;

// Asked duty: four two-line headers (flows in m³/h, pressures in Pa) over the
// minimum and maximum duty points of the fan's current side; the minimum
// point only for a two-speed smoke motor ("-" otherwise).
std::unique_ptr<TTableau> TableauPointsDeFonctionnement(const TBaseVentilateur &ventilateur, const TSaisie &saisie);
// Real duty: the asked flows raised by the leakage and the fan's pressures
// on its curves; with a damper setting, the opening ("Non" when not set) and
// the pressure at that opening.
std::unique_ptr<TTableau> TableauPointsDeFonctionnementOuverture(const TBaseVentilateur &ventilateur,
                                                                 const TSaisie &saisie);
// The type lines as (label, value); a line without label is a plain value:
// "Type de ventilateur" (Tourelle or Caisson), "Type de ventilation"
// (Extraction or Soufflage), "Refoulement connecté", and the speed count.
std::vector<std::pair<QString, QString>> LignesTypeVentilateur(const TBaseVentilateur &ventilateur,
                                                               bool refoulementConnecte);
// Text in capitals without accents ("Description de la sélection" gives
// "DESCRIPTION DE LA SELECTION").
QString TitreMajusculeSansAccents(const QString &texte);
