#pragma once
// Start-up and shut-down work of the main window: the program-wide
// singletons built when the window is created (in the order the rest of the
// program relies on), the catalogues loaded when it is first shown, and
// their release when it is destroyed.
class TfrmPrincipale;

void FormCreatePrincipale(TfrmPrincipale &principale);
void FormShowPrincipale(TfrmPrincipale &principale);
void FormDestroyPrincipale(TfrmPrincipale &principale);

// The scenario form's creation: the smoke-fan table from the data folder; a
// missing file or one of more fans than the table holds is told once, when
// the main window is on screen.
void ChargeTableVentilateursScenarios(TfrmPrincipale &principale);

struct TListesTaillesSorties;
// Outlet sizes of the exterior-grille catalogue, filled at the first showing
// of the main window; the column page fills its outlet lists from them.
TListesTaillesSorties &ListesTaillesSorties();
