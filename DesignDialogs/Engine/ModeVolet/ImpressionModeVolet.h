#pragma once
// Hand-over of the shutter selection mode to the detailed per-floor print:
// the sheet of the chosen size (one page, filled from a copy of the mode's
// floor and the texts the floor cannot give) and the interface the print
// forms implement. The mode's button "Imprimer la sélection":
//   1. OptionsImpressionFiche(): the print-options dialog prepared for a
//      detailed sheet (only "Imprimer la surface de passage d'air de la
//      grille" shown, ticked as the print's current setting) and shown
//      modally; nothing more happens unless it is validated;
//   2. the sheet is built (TModeVolet::FicheImpression) with the dialog's
//      check box in ImprimerPassageLibreGrille;
//   3. ApercuFiche(): the print form stores the two flags into its print
//      settings (the grille free area, the natural extraction), copies the
//      floor and the texts into its sheet (mode 2: one sheet filled before
//      printing) and shows its modal preview at 96 pixels per inch.
// Until a print form registers itself the mode's button stays disabled.
#include "StudyModel/Engine/Etude/Etage.h"

#include <QString>

#include <cstdint>
#include <memory>

struct TFicheVoletModeVolet {
    std::shared_ptr<const TEtage> etage; // copy of the working floor (CopieEtage)
    QString vRefClient;                  // "Références :"
    QString vChantier;                   // "Chantier :"
    QString vConduit;                    // always empty: no conduit in this mode
    // Texts of the chosen variants, by the floor's nature and kind; empty
    // when the product has none.
    QString vDeclencheur;
    QString vDeclencheur2;
    QString vDeclencheurKrabel;
    QString vDebutCourse;
    QString vFinCourse;
    QString vModeFixation;
    QString vFenlurkPRemplissage;
    uint32_t vHSPOuvrant = 0;            // ceiling height of an opening, else 0
    // Print settings: the grille's free area is printed (the dialog's check
    // box), the product is for natural smoke extraction (its page's
    // "Type de désenfumage" on "Naturel"; tunnel and ceiling shutters never).
    bool ImprimerPassageLibreGrille = true;
    bool DesenfumageNaturel = false;
};

class IImpressionFicheVolet {
public:
    virtual ~IImpressionFicheVolet() = default;
    // Shows the print options of a detailed sheet; false when not validated,
    // else `passageLibreGrille` holds its check box.
    virtual bool OptionsImpressionFiche(bool &passageLibreGrille) = 0;
    // Preview of the one sheet.
    virtual void ApercuFiche(const TFicheVoletModeVolet &fiche) = 0;
};

// The print forms register themselves at their creation (nullptr to
// withdraw); null until then.
void DefinitImpressionFicheVolet(IImpressionFicheVolet *impression);
IImpressionFicheVolet *ImpressionFicheVolet();
