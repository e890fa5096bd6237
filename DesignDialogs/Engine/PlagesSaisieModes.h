#pragma once
// The ranges of the number fields of the expert parameters, the shutter
// selection mode, the fan mode and the fan module, by their designed names.
// A quantity these screens share with the set-up dialog and the column page
// (a flow, a conduit size, a wall, an offset, a leak rate, a pressure drop)
// has the same bounds there and here (PlagesSaisie).
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TOptionsInitCol;
struct TEntreeModuleVentilateur;
struct TSaisiesModeVolet;

// A field whose text is not a value of its range: its designed name and the
// message that names it and its range. No name when every field holds a
// value.
struct TChampRefuse {
    QString Nom;
    QString Message;
    bool Aucun() const { return Nom.isEmpty(); }
};

// The first of the fields (designed name, text) whose text is not a value of
// the range `plage` gives for its name.
TChampRefuse PremierChampRefuse(const std::vector<std::pair<QString, QString>> &champs,
                                const std::function<TPlageSaisie(const QString &)> &plage);

// "Mode Expert": ed_taux_fuite, Edit3, edVitesseMaxi.
TPlageSaisie PlageModeExpert(const QString &nomChamp);

// The shutter selection mode: its site data, flows, walls, offsets and
// tunnel inputs from its record; the openings' site and reservation inputs
// from its option store (the set-up dialog's fields, an opening being always
// a supply opening there). The walls follow the shutter thickness of the
// store's expert parameters, the lateral thickness the duct width, an
// offset its caption (plinth or cornice).
TPlageSaisie PlageModeVolet(const QString &nomChamp, const TSaisiesModeVolet &s, const TOptionsInitCol &options);

// The fan mode "Mode Ventilateur": ed_deb_tourelle, edPdcReseau,
// ed_P_tourelle, edRefoulement.
TPlageSaisie PlageModeTourelle(const QString &nomChamp);
// The first of its fields the search reads (the discharge's only when it
// counts) whose text is not a value; then a total pressure of 0, said under
// the network's field.
TChampRefuse SaisieRefuseeTourelle(const QString &debit, const QString &pdcReseau, const QString &pdcSupp,
                                   const QString &pdcRefoulement, bool refoulementCompte);

// The fan module's first page: edDebitMax, edPdcReseau, edPdcSupp,
// edRefoulement, edDebitMin (no more than the maximum flow typed),
// edPressionMin, edTauxDeFuite.
TPlageSaisie PlageModuleVentilateur(const QString &nomChamp, const TEntreeModuleVentilateur &e);
