#pragma once
// The ranges of the number fields of the conduit set-up dialog (wizard,
// conduit options, floor options) and of the floor definition dialog. Each
// bound comes from the design where it gives one, else from the catalogues
// and the physics of the searches; the constants below say which.
//
// A range may follow other inputs (the wall no thicker than the shutter,
// the sleeve within the bounds its mounting gives, an offset within what the
// conduit type leaves for a shutter): the functions read them from the store
// at the moment they are asked.
#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QString>

#include <vector>

class TOptionsInitCol;

namespace PlagesSaisie {

// Levels of a conduit: floor numbers are signed bytes (the defaults row is
// -1), so 127 floors at most; a conduit has at least one.
inline constexpr int kNiveauxMini = 1;
inline constexpr int kNiveauxMaxi = 127;
// Ceiling height: the study keeps it in 16 bits; 0 would leave the floor
// without its conduit run.
inline constexpr int kHauteurSousPlafondMini = 1;
inline constexpr int kHauteurSousPlafondMaxi = 65535;
// Conduit width: the narrowest catalogue shutter (200 mm) with its frame
// beside it (50 mm) is the least a conduit must hold. Depth: that shutter's
// leaf (200 mm, 20 mm of hinge) opens into the depth, helped by the default
// wall (30 mm) and sleeve (80 mm) less the 10 mm the search keeps. The
// largest: the facade conduit the wizard makes (1500 x 1500 mm), which also
// holds the widest catalogue shutter with its counter-frame (1320 mm).
inline constexpr int kLargeurConduitMini = 250;
inline constexpr int kProfondeurConduitMini = 120;
inline constexpr int kConduitMaxi = 1500;
// A shutter's flow: at least 1 m3/h; at most what the largest free area of
// the catalogues (95.78 dm2, a Sepluk opening) passes at the highest
// selection velocity (20 m/s): 68 962 m3/h, rounded up.
inline constexpr int kDebitMini = 1;
inline constexpr int kDebitMaxi = 70000;
// Offset under the shutter: above 1800 mm of cornice no extraction shutter
// height is left; a supply shutter's height is 1000 mm less its plinth.
inline constexpr int kDecalageExtractionMaxi = 1800;
inline constexpr int kDecalageAmeneeMaxi = 1000;
// Room of a tunnel or ceiling shutter: the lowest of them (200 mm) with its
// frame (60 mm); at most the 16 bits the study keeps.
inline constexpr int kHorsToutMini = 260;
inline constexpr int kHorsToutMaxi = 65535;
// Room of a facade opening: the smallest opening (300 x 300 mm) with its
// frame (150 mm beside, 80 mm above); at most the facade conduit's 1500 mm.
inline constexpr int kLargeurOuvrantMini = 450;
inline constexpr int kHauteurOuvrantMini = 380;
inline constexpr int kOuvrantMaxi = 1500;
// Leak rates, in percent of a flow: a closed shutter's (expert parameters)
// and a conduit's tolerable leak (column page, fan module).
inline constexpr int kTauxFuiteMaxi = 100;
// Shutter body thickness: at least 1 mm; no body thicker than the deepest
// conduit it may be set in, whose depth it would otherwise fill.
inline constexpr int kEpaisseurVoletMini = 1;
inline constexpr int kEpaisseurVoletMaxi = kConduitMaxi;
// Selection velocity at a shutter: the velocity spins' designed bounds; the
// highest is also the velocity the largest flow is drawn at (kDebitMaxi).
inline constexpr int kVitesseMini = 1;
inline constexpr int kVitesseMaxi = 20;
// Extra pressure drop of the air supply network: 80 Pa at most (the column
// page's own help on "Pdc supp"), 0 for a mechanical supply.
inline constexpr int kPdcSuppMaxi = 80;
// A pressure asked of a fan (a network's or a discharge's pressure drop):
// no catalogue smoke fan gives more than 1 120 Pa, even at no flow; rounded
// up.
inline constexpr int kPdcVentilateurMaxi = 1200;

} // namespace PlagesSaisie

// The range of a number field of the set-up dialog, its caption as the
// dialog shows it; an invalid range (TPlageSaisie::Valide false) for a
// control that is not a number field. The wall thickness reads the shutter
// thickness of the store's expert settings.
TPlageSaisie PlageInitCol(TControleInitCol id, const TOptionsInitCol &o);

// A shutter's flow (m3/h), a conduit's width or depth (mm): the same fields
// on the column page.
TPlageSaisie PlageDebit();
TPlageSaisie PlageConduit(bool largeur);
// The same quantities under another caption (the shutter mode's, the fan
// screens'), with the same bounds.
TPlageSaisie PlageDebit(const QString &champ, const QString &unite);
TPlageSaisie PlageConduit(bool largeur, const QString &champ);
// The conduit's wall: no thicker than the shutter body (the sleeve would be
// negative).
TPlageSaisie PlageParoi(int epaisseurVolet);
// The offset under a shutter: a supply shutter's plinth, an extraction
// shutter's cornice.
TPlageSaisie PlageDecalage(bool amenee);
// Each side of the shutter: both together leave the narrowest shutter with
// its frame in a conduit of that width (the widest when the text is not a
// usable width).
TPlageSaisie PlageEpaisseurLaterale(const QString &largeurConduit);
// A spin's range: the bounds its rules gave it, else its designed ones.
struct TEtatControle;
TPlageSaisie PlageSpin(const TEtatControle &etat, int miniTable, int maxiTable, const QString &champ,
                       const QString &unite);

// The floor definition dialog's sizes by their designed names ("ed_larg",
// "ed_prof", "ed_haut"); invalid for another name.
TPlageSaisie PlageDefinitionEtage(const QString &nomChamp);

// The message of the first of those fields whose text fails its range;
// empty when every one holds a value.
QString VerifieChampsInitCol(const std::vector<TControleInitCol> &champs, const TOptionsInitCol &o);
// The number fields of a product page's "Données" sub-page (TPageInitCol)
// that the dialog shows: visible, enabled, in a visible frame.
std::vector<TControleInitCol> ChampsNumeriquesPage(int page, const TOptionsInitCol &o);
