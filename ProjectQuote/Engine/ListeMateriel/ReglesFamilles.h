#pragma once
// The article rules of each product family, shared by the per-line and the
// grouped material lists. Each writes the rows of one floor (whose component
// is placed) into the list being built, after the floor's comment rows.
#include <QString>

#include <cstdint>
#include <initializer_list>

class TEtage;
class TListeEnCours;

// The rows of one floor by its nature and product range; nothing for a
// floor whose component is not placed.
void ListeEtage(TListeEnCours &liste, const TEtage &etage);

// Fan row (nature 1): the fan, the roof outlet or the box fan with its
// options and accessories, then the roof network listing of the box fans.
// Where a box fan's discharge network decides its discharge piece (sleeve or
// transformation), the rules take that piece in place of the floor's tick,
// for this list only: the floor is never written.
void ListeVentilateur(TListeEnCours &liste, const TEtage &etage);
// The fan families, after the fan's article row.
void ListeGurbix(TListeEnCours &liste, const TEtage &etage);
void ListeZumerak(TListeEnCours &liste, const TEtage &etage);
void ListeWistorelag(TListeEnCours &liste, const TEtage &etage);
void ListeWistorelagT(TListeEnCours &liste, const TEtage &etage);
void ListeMorbuli(TListeEnCours &liste, const TEtage &etage);
void ListeMafru(TListeEnCours &liste, const TEtage &etage);
void ListeZud(TListeEnCours &liste, const TEtage &etage);
void ListeNorbaxi(TListeEnCours &liste, const TEtage &etage);
// The outlets of a fan's discharge network, when it has one.
void SortiesRefoulement(TListeEnCours &liste, const TEtage &etage);
// The duct elements of the fan's connection network and, with a discharge
// network, of that one too, as comment rows.
void ListeReseauTerrasse(TListeEnCours &liste, const TEtage &etage);

// Tunnel shutter (nature 3) and ceiling shutter (nature 5).
void ListeZobuHovimat(TListeEnCours &liste, const TEtage &etage);
// Facade opening (nature 4).
void ListeOuvrant(TListeEnCours &liste, const TEtage &etage);
// Shutter (nature 0) of the Dujamir and Krabel ranges, with the special
// size both share.
void ListeVolet(TListeEnCours &liste, const TEtage &etage);
void ListeDujamir(TListeEnCours &liste, const TEtage &etage);
void ListeKrabel(TListeEnCours &liste, const TEtage &etage);
// The intumescent joint of one shutter (mm): the perimeter of its frame for
// a placed Dujamir shutter of the highest fire rating, 0 otherwise. A shutter
// missing from the catalogue is an anomaly and counts 0.
uint64_t PerimetreJoint(TListeEnCours &liste, const TEtage &etage);
// The joint kits of the whole list (20 m each), when there is a joint.
void ListeKitsJoint(TListeEnCours &liste);

// Whether the label holds one of the numbers as a number of its own: a word
// made only of digits and decimal points, not part of a word such as "F400"
// or "2500". The first number of the list found decides; -1 when none.
int NombreDuLibelle(const QString &libelle, std::initializer_list<const char *> nombres);
