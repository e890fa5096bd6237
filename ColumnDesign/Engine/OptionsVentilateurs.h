#pragma once
// The accessories ordered with a conduit's fan: the rules that keep
// incompatible options of a fan range apart, the ten coded lists of the
// Wistorelag TA/TR fan, the section shapes that the options give the fan's
// connection and discharge networks, when the option pages may be opened,
// and the user's default options kept in the preferences file (one section
// per fan range of "PreferenceUtilisateur.dat").
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"

#include <QString>

#include <cstdint>

class TColonne;
class TEtage;

// The ten coded lists of a Wistorelag TA/TR fan row (format 16), refilled
// from the fan row: the choices that exclude each other are emptied to their
// blank item and the fan row's value forced to match. Other formats: nothing.
void RemplirOptionsVentilateur(TControlesColonne &page, TEtage &tourelle);

// The accessory groups shown, in the order of TGroupeOptions; the others hidden.
void MontreGroupesOptions(TControlesColonne &page, const std::array<bool, kNombreGroupesOptions> &groupes);

// Roof-fan options (Gurbix group): a switch or pressure switch ticked
// unticks the all-in-one box, the all-in-one ticked unticks the other three.
void cb_interClick(TControlesColonne &page, TControleColonne clique);

// The other option groups, by the control clicked or changed. Message: an
// information to show (empty when none).
QString cbZumeRefoulClick(TControlesColonne &page, TControleColonne clique);

// Section shapes of the fan row's networks from its stored options (0
// rectangular, 1 circular), by format.
void FormesReseauxTourelle(TEtage &tourelle);
// Only the discharge side ("Refoulement" clicked).
void FormesRefoulementTourelle(TEtage &tourelle);

// "Refoulement" clicked on the box-fan page for that fan row: a Zumerak
// with its rain cover refuses it (message), a Mafru box fan's discharge
// transformation follows it. Empty when accepted.
QString cbRefoulementClick(TControlesColonne &page, const TEtage &tourelle);

// Whether the option page of the roof-fan or box-fan page may be opened.
bool OptionsTourelleAccessibles(const TEtage *tourelle);
bool OptionsCaissonAccessibles(const TEtage *tourelle, uint8_t typeColonne);
// Entering the box-fan options of an extraction conduit: the variable
// pulley and the connections offered by the fan.
void PrepareOptionsCaisson(TControlesColonne &page, const TEtage &tourelle);
// The fans whose article codes offer the connection option.
bool OptionConnexionsPageColonne(const QString &codeArticle);

// Preferences ---------------------------------------------------------------
// Acting on every fan row (number 0, nature 1) of the conduit.
void PreferenceParDefaut(TColonne &colonne);
// A missing file is first written with the built-in defaults. False when
// that writing failed (the built-in defaults still apply).
bool LecturePreferenceUtilisateur(TColonne &colonne, const QString &chemin);
// Every key, section by section, in one save. False when the file cannot be
// written (it is then left as it was).
bool EcriturePreferenceUtilisateur(const TColonne &colonne, const QString &chemin);
QString MessageEchecPreferencesVentilateurs(const QString &chemin);
