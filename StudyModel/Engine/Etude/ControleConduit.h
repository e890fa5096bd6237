#pragma once
// The layout of a conduit as the calculations need it: one fan row of a known
// format, floors numbered 1, 2, ... from the fan down, each number once, and
// a duct section at every floor where a shutter is placed. A study read from
// a file can break these rules (a file edited by hand, a copy gone wrong);
// every calculation walks the floors by number, so a broken layout would be
// computed wrong or left out without a word. The check names the conduit and
// the floor; the study opening repairs what needs no guess and tells the
// rest, and each report refuses a conduit it cannot compute, saying why.
#include <QString>
#include <QStringList>

#include <cstdint>

class TBatimentTmx;
class TColonne;
class TEtage;

// A floor of the conduit's column: any row but the fan row and the defaults row.
bool EstEtageDeColonne(const TEtage &e);

// Fan formats a fan row may hold (0, a fan of the fan table, to 17).
bool FormatVentilateurConnu(uint8_t formatVentil);

// The first floor number, from `depuis` up to 1 (towards the fan), that no
// floor of the column carries; 0 when every one is there.
int EtageManquant(const TColonne &colonne, int depuis);
// "L'étage n° <manquant> manque entre l'étage n° <depuis> et le ventilateur"
QString MessageEtageManquant(int manquant, int depuis);

// What keeps the conduit from being computed, one French sentence per fault,
// each naming the conduit and the floor; empty when the layout is sound.
QStringList DefautsConduit(const TColonne &colonne);

// The sentence a report gives for a conduit it leaves out because of its
// layout: the conduit, then its faults.
QString MessageConduitNonCalcule(const TColonne &colonne, const QStringList &defauts);

// At the opening of a study: drops a row that repeats, field for field, the
// row of the same number before it (a fan row or a floor copied twice), then
// checks every conduit. The French text to show once: what was repaired and
// what the user must correct; empty when all is sound.
QString ControleEtudeOuverte(TBatimentTmx &etude);
