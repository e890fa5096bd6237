#pragma once
// The current study and the current conduit, and the operations on the
// study's conduits. Each operation exists in two forms: one on a study given
// as parameter (for the engine and the tests) and one on the current study
// BatimentEnCours (for the pages).
#include "StudyModel/Engine/Etude/Batiment.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The current study; nullptr when there is none. Owned by the model: set it
// with DefinitBatimentEnCours, free it with LibereBatiment.
extern TBatimentTmx *BatimentEnCours;
// The conduit the pages work on: its number and its type (0 extraction,
// 1 air supply), set by the project page.
extern uint8_t NumColonneEnCours;
extern uint8_t TypeColonneEnCours;
// The floor the column page works on (its NumEtage), set when it selects a
// floor; read by the floor dialogs.
extern int8_t NumEtageEnCours;
// Mounting of the shutter being set up: 1 offset sleeve, 2 penetrating or
// intermediate, 3 trailing run; written by the mounting choices of the
// set-up dialog and of the column page.
extern int32_t TypeMontageEnCours;
// Study file named on the command line, opened by the project page at its
// first showing and then cleared.
extern QString FichierEtudeLigneDeCommande;
// Use only the newer shutter range: True at start and in every new study,
// saved and read with the study.
extern bool OptionKrabelsUniquement;
// Internal-version switch; always False in this program.
extern bool VersionInterne;

// One floor of the list handed to the detailed per-shutter print.
struct TEtageStock {
    int32_t FColonne = 0;      // index of the conduit in the current study
    uint16_t FEtage = 0;       // index of the floor in that conduit
    uint32_t FQuantite = 0;    // identical shutters this entry stands for
    int32_t FNumFamille = 0;   // shutter family used to group the print
};
extern std::vector<TEtageStock> ListeEtagesStock;
// Read position in ListeEtagesStock of the detailed print.
extern int32_t PositionEtageStock;

// Replaces the current study (the previous one is destroyed).
void DefinitBatimentEnCours(std::unique_ptr<TBatimentTmx> etude);
// Destroys the current study and sets BatimentEnCours to nullptr; nothing
// when there is none.
void LibereBatiment();
// A number that changes each time the current study is replaced or freed:
// work started on one study (a server's answer) tells by it whether that
// study is still the current one.
uint64_t NumeroBatimentEnCours();
// The folder of the current study: that of the file it was read from or last
// saved to, else its save folder (RepSauvegarde) when that folder exists on
// this machine; empty without a study or either folder. The project page
// names the file when it opens or saves the study; replacing or freeing the
// study forgets it. The save dialogs of the prints open there.
void DefinitFichierBatimentEnCours(const QString &chemin);
QString DossierBatimentEnCours();

// Index of the conduit with that number and type (the last one when two
// match); 255 when there is no study or no such conduit.
uint8_t IndiceColonne(const TBatimentTmx *etude, int8_t numColonne, uint8_t typeColonne);
uint8_t IndiceColonne(int8_t numColonne, uint8_t typeColonne);

// The largest IndexConduit of the study plus 1; 1 without conduits.
uint16_t ProchainIndexConduit(const TBatimentTmx &etude);
uint16_t ProchainIndexConduit();

// Closes the gap a removed conduit leaves in the numbering it was in: when
// the removed index is not 0, every IndexConduit above it is lowered by 1;
// when the removed order is not 0, every OrdreConduit above it. A 0 means the
// conduit was not in that list, which then stays as it is.
void RenumeroteConduits(TBatimentTmx &etude, uint16_t indexSupprime, uint16_t ordreSupprime);
void RenumeroteConduits(uint16_t indexSupprime, uint16_t ordreSupprime);

// Removes the conduit of that number and type (the last one when two match)
// and renumbers the others of its type and the index and order lists. When
// no conduit matches, nothing changes and the result is false.
bool SupprimeColonne(TBatimentTmx &etude, int8_t numColonne, uint8_t typeColonne);
bool SupprimeColonne(int8_t numColonne, uint8_t typeColonne);

// Fills a conduit the caller has just created from another one: name
// "Copie de " + the source's, its dimensions and deep copies of its floors.
// The copy keeps its own number, type, index, order, reverse flag and
// tolerable leakage.
void CopieColonne(const TColonne &source, TColonne &copie);

// Releases the model's globals at the end of the run (not the current study:
// the main window's destruction calls LibereBatiment).
void FinalisationStructureEtude();
