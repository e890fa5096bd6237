/*
 * Keeps one shared column context, a function-local static refreshed on each
 * ContexteColonneEnCours call with the current conduit, study, catalogues and program-wide tables.
 * ReglagesDepuisTourelle and RaccordementsDepuisTourelle copy the fan row's flags and connection
 * choices into the context settings. OublieConduitPrecedent clears what a previously viewed
 * conduit left in the context, including the selection duty, the result list, the selection lines
 * and the chosen fan.
 */
#include "ColumnDesign/Engine/ContexteColonne.h"

#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "ColumnDesign/Engine/TablesColonne.h"
#include "PressureDrop/Engine/MoteurColonne.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

void ReglagesDepuisTourelle(const TEtage &t, TReglagesColonne &r)
{
    r.PdcTourelle = static_cast<int>(t.PDCSup);
    r.DeuxVitesses = t.CBVentilo2Vitesses;
    r.PasDeTestSurPDC = t.CBPasDeTestSurPDC;
    r.Refoulement = t.CBRefoulement;
    // The connection choices are copied through the same function used on its own, so both paths
    // set them identically.
    RaccordementsDepuisTourelle(t, r);
}

void RaccordementsDepuisTourelle(const TEtage &t, TReglagesColonne &r)
{
    r.TransfoRectCircAspi = t.CbWistorelagRTRANSFORECTCIRCASPI;
    r.Aspiration = t.CbWistorelagTRaccordementAspi;
    r.IndiceAspiration = t.IIWistorelagTRaccordementAspi;
    r.PlenumAspiration = t.CBMafruPlenumAspi;
    r.Raccordement = t.CbMorbuliRaccordement;
    r.IndiceRaccordement = t.IIMorbuliRaccordement;
}

void OublieConduitPrecedent(TContexteColonne &c)
{
    // The settings go back to their defaults before the rest of the reset.
    c.Reglages = TReglagesColonne{};
    // The selection duty of the conduit seen before: a page that sets none
    // would search, draw and print with it.
    if (c.Hypotheses)
        c.Hypotheses->Init();
    c.LigneVentilateur = 0;
    c.VentilateurEnCours = nullptr;
    if (c.ListeResultats)
        c.ListeResultats->Clear();
    if (c.Selection)
        for (TEnr_Vent_Selec &ligne : *c.Selection) {
            ligne = TEnr_Vent_Selec{};
            ligne.FIndiceTableauGeneral = -1;
        }
    if (c.VentilateurSelectionne) {
        InitVentilateurSelectionne(*c.VentilateurSelectionne);
        // The abbreviation is cleared explicitly after the reset.
        c.VentilateurSelectionne->FAbrege.clear();
    }
}

// With no study loaded, this answers true.
bool TContexteColonne::TransfoPlenum() const { return Etude ? Etude->TransfoPlenum : true; }

uint8_t TContexteColonne::TypeColonne() const { return Colonne ? Colonne->TypeColonne : 0; }

TContexteColonne &ContexteColonneEnCours()
{
    // Both statics are built once. ListeResultats is bound to the static result list only at
    // construction, and the fields below are overwritten on every call. Reglages, LigneVentilateur
    // and VentilateurEnCours carry over between calls until OublieConduitPrecedent resets them.
    static TBaseZelbor resultats;
    static TContexteColonne contexte = [] {
        TContexteColonne c;
        c.ListeResultats = &resultats;
        return c;
    }();
    // The catalogues are fetched again on each call, so callers always see the current ones.
    const TCataloguesColonne catalogues = CataloguesProgramme();
    contexte.Colonne = ColonneEnCours();
    contexte.Etude = BatimentEnCours;
    contexte.Volets = catalogues.Volets;
    contexte.Grilles = catalogues.Grilles;
    contexte.Catalogue = catalogues.Catalogue;
    contexte.TableVentilateurs = catalogues.TableVentilateurs;
    contexte.Hypotheses = Hypotheses().get();
    contexte.Elements = &ElementsColonne();
    contexte.Moteur = &ContexteMoteurEnCours();
    contexte.Scenarios = &TableScenarios();
    contexte.Resume = &ResumeScenarios();
    contexte.Selection = &VentilateursSelectionnes;
    contexte.VentilateurSelectionne = &VentilateurSelectionne;
    return contexte;
}
