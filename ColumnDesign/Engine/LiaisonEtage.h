#pragma once
// The binding between the floor records of the conduit being designed and
// the inputs that edit them: the column page's own controls (its flow and
// velocity, its fan pages, its outlet page), the conduit set-up dialog's
// option store (which doubles as the options of one floor or of the whole
// conduit), the expert shutter thickness and the floor dialog's offset box.
//
// GetDonneesEtage copies the inputs into every floor of a number (255: the
// conduit's defaults row), GetDonneesEtageSpecial copies into one floor only
// what differs from the defaults row, SetDonneesEtage shows a floor on the
// inputs (the page then draws its row).
#include "ColumnDesign/Engine/ControlesColonne.h"

#include <QString>

#include <cstdint>
#include <vector>

class TColonne;
class TDefinitionEtage;
class TEtage;
class TOptionsInitCol;
class TParametresExpert;

inline constexpr uint8_t kEtageDefauts = 255;

struct TLiaisonEtage {
    TColonne *Colonne = nullptr;            // the current conduit (none: nothing happens)
    TOptionsInitCol *InitCol = nullptr;     // the set-up dialog's controls
    TControlesColonne *Page = nullptr;      // the column page's controls
    TParametresExpert *Expert = nullptr;    // "Epaisseur volet :"
    TDefinitionEtage *DefEtage = nullptr;   // "Présence de dévoiement"
    bool AffichageEnCours = false;          // the page is being filled

    uint8_t TypeColonne() const;
};

// The program's binding on the current conduit, with the set-up options of
// `saisies` (the column page's own, or the dialog's that asks).
TLiaisonEtage LiaisonEtageEnCours(bool affichageEnCours, TOptionsInitCol *saisies);

void GetDonneesEtage(const TLiaisonEtage &l, uint8_t pIndiceEtage);
// A floor of a conduit the set-up wizard creates (255: its defaults row),
// from the wizard's inputs l.InitCol alone: in place of l.Page, the page's
// inputs as a new conduit of its type starts them (their designed state,
// the fan pages' start values, the wizard's flow and velocity). l.Page,
// which may still hold the conduit shown before, is neither read nor
// changed.
void GetDonneesEtageNouveauConduit(TLiaisonEtage l, uint8_t pIndiceEtage);
// For a conduit without a defaults row nothing is propagated. `ouverture`:
// the conduit options dialog as it was shown; a value the user left as the
// dialog showed it is then not propagated either.
void GetDonneesEtageSpecial(const TLiaisonEtage &l, uint8_t pIndiceEtage, const TOptionsInitCol *ouverture = nullptr);
void SetDonneesEtage(const TLiaisonEtage &l, uint8_t pIndiceEtage);

// Only the given page controls (an option changed and those its rules
// changed) into the conduit's fan row(s): its accessories, discharge, extra
// pressure drop and tolerable leak; whatever else the page shows is left
// out, so that a stale or foreign value on the page never reaches the row.
void GetDonneesControlesTourelle(const TLiaisonEtage &l, const std::vector<TControleColonne> &controles);

// A fan just stored in the fan row (its format set): the row takes the
// settings the fan was searched with (duty flow, extra pressure drop,
// tolerable leak, discharge, two speeds) and, for a roof fan, the roof-fan
// accessories as its fan offers them (a box it does not offer unticked,
// each list it offers on the entry shown); the accessories of every other
// range, which the page shows from the row or not at all, are not read.
void GetDonneesChoixTourelle(const TLiaisonEtage &l);

// One accessory group of the fan row shown on the page as the row stores
// it: a list shows the item text the row keeps (added to its items when the
// catalogue's list lacks it, as the order uses the stored text), a label the
// article code it keeps.
void AfficheOptionsTourelle(TControlesColonne &page, const TEtage &tourelle, TControleColonne cadre);

// The fan pages' start values on a conduit of that type: a tolerable leak
// of 20 %, an extra pressure drop of 80 Pa (0 on the box-fan page of a
// supply conduit), no discharge; the page's velocity within 1 m/s and the
// type's maximum (`vitesseMaxi`, the expert maximum, in extraction; 5 m/s in
// supply air).
void ValeursDeDepartPagesVentilateur(TControlesColonne &page, uint8_t typeColonne, int vitesseMaxi);

// The fan row's inputs ("Tourelles 2 vitesses" and the pole wiring of the
// fan): the second pressure switches enabled with two speeds, the single
// ones without, the two-speed all-in-one lists shown for the BI or DAH fans.
void AppliqueDeuxVitesses(TControlesColonne &page, bool deuxVitesses, const QString &pole2V);

// A fan row's outlet sizes on the outlet page's lists: the item of that
// value is chosen; a value missing from a list is added to it (kept and
// shown as it is stored).
void ChoisitDimensionSouche(TControlesColonne &page, TControleColonne controle, uint32_t valeur);
