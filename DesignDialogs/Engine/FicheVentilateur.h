#pragma once
// What the fan module asks of the fan data sheets, which are written by the
// study printing layer above this one: the HTML technical page of one fan and
// the PDF data sheet of a result list. The program registers the writer at
// start-up; until one is registered the module shows the sheet as
// unavailable. Tests register a fake that records what it is handed.
#include <QString>

#include <memory>

class TBaseVentilateur;
class TBaseZelbor;
class TSaisie;

class TFicheVentilateur {
public:
    virtual ~TFicheVentilateur() = default;

    // Writes the fan's technical page; its full path in chemin. False with
    // the French reason in erreur when it cannot be written.
    virtual bool EcrirePageTechnique(const TBaseVentilateur &ventilateur, const TSaisie &saisie,
                                     bool refoulementRaccorde, QString &chemin, QString &erreur) = 0;
    // A new time-stamped path of a data sheet in the user folder.
    virtual QString NomFichierRapport() = 0;
    // Writes the data sheet of the fans flagged IsSelected, or of the fan at
    // the 1-based position indiceVignette when none is; empty on success,
    // else the French reason (and no file). nomEtude: the study the duty
    // comes from, named in the page foot; empty when the duty is no study's.
    virtual QString ImprimerRapport(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                                    const QString &chemin, bool refoulementRaccorde, const QString &nomEtude) = 0;
};

// The writer of the run; nullptr while none is registered.
TFicheVentilateur *FicheVentilateur();
// Registers the writer (replacing any previous one; nullptr removes it).
void EnregistreFicheVentilateur(std::unique_ptr<TFicheVentilateur> fiche);

// The texts of the module while no writer is registered.
inline const QString kFicheIndisponible = QStringLiteral("Fiche technique indisponible");
