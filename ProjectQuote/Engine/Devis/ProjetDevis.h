#pragma once
// The quote line table read as a quote project for the application server:
// one article per article row with the options that follow it, each article
// marked with the last one or two comments met above it ("conduit - floor").
#include "CloudServices/Engine/ProjetWsKelvoCloud.h"
#include "PressureDrop/Engine/ListeMateriel.h"

#include <memory>

class TBatimentTmx;
struct TResultatListeMateriel;

// Walks rows 1 to 15000 with a current article and the last two comments:
// an empty code ends the current article; "COMM" remembers its text (the
// oldest of three is dropped); "OPTION" adds (characteristic, value) to the
// current article, or is dropped without one; any other code makes a new
// article (code, designation, quantity read as a whole number, 0 when it is
// not one, and the remembered comments joined by " - ") that becomes current.
std::unique_ptr<TProjetWsKelvoCloud> ProjetDepuisLignesMateriel(const TTableLignesMateriel &table);

// The project's identity and link from the study: country 1, language 1,
// "EUR", market 4, the study's name, its server index and reference; with
// adresses, also the sender (Emetteur as company, telephone) and the
// addressee fields of the study header.
void RenseigneProjetDepuisEtude(TProjetWsKelvoCloud &projet, const TBatimentTmx &etude, bool adresses);

// The quote refused because its material list would order the study wrong:
// nothing was quoted, what the list left out (or that it was cut short), and
// what to do. Empty for a list that may be quoted.
QString MessageDevisListeIncomplete(const TResultatListeMateriel &liste);

// The question asked before a list with remarks is sent or written as a
// quote: what the remarks are about, the remarks (conduit, floor, row), and
// what each answer does. Empty for a list without remarks.
QString QuestionDevisAvecRemarques(const TResultatListeMateriel &liste);
