#pragma once
// What the conduit set-up dialog, the expert parameters and the floor
// creation need of the column page: copying the dialogs' inputs into a floor,
// loading the fan-accessory defaults into the fan row, a few of its fields,
// and clearing its result grids. The column page registers its
// implementation when it is created; until then nothing is forwarded and new
// floors keep the defaults of their record.
#include <QString>

#include <cstdint>

class TOptionsInitCol;

class TPartColonneInitCol {
public:
    virtual ~TPartColonneInitCol() = default;

    // Copies the inputs of the column page and of the set-up dialog's store
    // `saisies` (the dialog asking) into every floor of the current conduit
    // with that number; 255 designates the conduit's default row.
    virtual void GetDonneesEtage(uint8_t pIndiceEtage, TOptionsInitCol &saisies) = 0;
    // The same for a floor of a new conduit, from the wizard's inputs
    // `saisies` alone: the column page's inputs are taken as a new conduit
    // of its type starts them (their designed state, the fan pages' start
    // values, the flow and velocity of `saisies`). The page's own inputs,
    // which may still hold the conduit shown before, are neither read nor
    // changed.
    virtual void GetDonneesEtageNouveauConduit(uint8_t pIndiceEtage, TOptionsInitCol &saisies) = 0;
    // Loads the saved fan-accessory options into the current conduit's fan row.
    virtual void LecturePreferenceUtilisateur() = 0;

    // ed_debit_onglet (flow text) and ed_vitesse_onglet (velocity spin).
    virtual void DefinitDebitOnglet(const QString &texte) = 0;
    virtual void DefinitVitesseOnglet(int valeur) = 0;
    virtual void DefinitVitesseMaxiOnglet(int maximum) = 0;

    // True while the result pager "adv_liste_dim_1V_2V" is shown.
    virtual bool ResultatsAffiches() const = 0;
    // Empties the grids adv_liste_dim_1V, adv_liste_dim_2V, sgKrabel1V, sgKrabel2V.
    virtual void ViderGrillesResultats() = 0;
};

// The registered column page; nullptr before it registers. Registering
// nullptr withdraws it (the page being destroyed, or a test ending).
void EnregistrePartColonne(TPartColonneInitCol *part);
TPartColonneInitCol *PartColonne();

// When the column page shows results, empties the shutter dimension table
// and its four result grids, so that results computed for older inputs
// disappear as soon as an input changes.
void ViderGrillesResultatsColonne();
