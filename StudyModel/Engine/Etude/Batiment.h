#pragma once
// The study: a building made of conduits (extraction and air-supply conduits
// mixed, in creation order) with its header data.
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ListePossedante.h"

#include <QString>

#include <cstdint>

class TBatimentTmx : public TListePossedante<TColonne> {
public:
    // The defaults of a new study; Date is today in the system's short format.
    explicit TBatimentTmx(int8_t pNumBatiment);

    int8_t NumBatiment = 1;
    QString NomEtude;                  // "Nouvelle Etude" for a new study
    QString Commentaire;
    QString Date;
    QString Emetteur;
    QString Destinataire;
    QString NomSauvegarde;             // file name under which the study was saved
    QString RepSauvegarde;             // folder of the study file
    QString RepSauvegardeDevis;        // folder of the quote files
    uint8_t TauxDeFuite = 5;           // leakage rate of the study
    bool DevisCreePourLeProjet = false;
    bool TransfoPlenum = true;
    uint32_t IndexProjetQuote = 0;     // index in the online quote service
    QString IndexReferenceQuote;       // reference in the online quote service
    QString telephoneExp;
    QString societeDest;
    QString adresseDest;
    QString codePostalDest;
    QString villeDest;
    QString paysDest;
    QString emailDest;
    QString telephoneDest;
};
