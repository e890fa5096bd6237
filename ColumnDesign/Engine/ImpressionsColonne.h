#pragma once
// The outputs of the column page: the floors handed to the detailed
// per-floor print one record at a time (ReportData), the title of the
// conduit print, the duty entries of the fan curve and of the fan data
// sheet, the fan's pressure curve drawn into a picture, and a free file name
// for a data sheet.
//
// The detailed print (the print forms) reads the records:
//
//     RemplitListeEtagesStock(etude, indiceColonne);   // the page's "Impression détaillée"
//     TFicheVoletModeVolet fiche;
//     while (ReportData(etude, options, fiche))         // one page per record
//         ... fill the page from fiche ...
//
#include "DesignDialogs/Engine/ModeVolet/ImpressionModeVolet.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QImage>
#include <QString>
#include <QStringList>

class TBaseZelbor;
class TBatimentTmx;
class TColonne;
class THypotheses;
class TOptionsInitCol;
struct TContexteColonne;

// ListeEtagesStock filled with the placed shutters, tunnel and ceiling
// shutters and openings of conduit `indiceColonne` of the study, in the
// conduit's list order; the read position back to 0. The number of records.
int RemplitListeEtagesStock(const TBatimentTmx &etude, int indiceColonne);

// The next record: a copy of the floor, its reference (its shutter mark, or
// the conduit name and its level), the study and conduit names, and the
// texts of the trigger, contact and fixing variants from the set-up
// dialog's lists at the indexes the floor stores. False past the last
// record (the read position goes back to 0).
bool ReportData(const TBatimentTmx &etude, const TOptionsInitCol &options, TFicheVoletModeVolet &fiche);
// The texts of one floor's sheet (what ReportData gives, without the copy of
// the floor): its reference, the study and conduit names, the variant texts.
TFicheVoletModeVolet FicheEtage(const TBatimentTmx &etude, const TColonne &colonne, const TEtage &etage,
                                const TOptionsInitCol &options);

// Title lines of the conduit print: the conduit and the date, then the
// notice on the estimates.
QStringList TitreImpressionConduit(const QString &nomConduit, const QString &date);

// The duty of the last fan search as a selection entry (trade 5): for the
// curve (maximum pressure, minimum and maximum flows) and for a data sheet
// (both pressures raised by the fan's network pressure drop).
void SaisieCourbe(const THypotheses *hypotheses, TSaisie &saisie);
void SaisieFicheVentilateur(const THypotheses *hypotheses, double pdcRaccordement, TSaisie &saisie);

// Why the commands that read the page's fan results ("Voir la fiche
// ventilateur", the enlarged curve and its print) are off: the conduit
// shown has no fan listed (its fan row not searched on a fan page, or a
// page that lists none); a French sentence naming the conduit and where its
// fans are searched, or, for a natural supply-air conduit (its roof outlet,
// its facade openings), what it is. Empty when the list holds a fan: the
// list is always the conduit shown's (each opened conduit starts without
// one).
QString MotifSansVentilateurListe(const TContexteColonne &c);

// What "Voir la fiche ventilateur" or the enlarged curve's "Imprimer la
// courbe et la page catalogue" hands the data-sheet writer: the page's fan
// list, the 1-based position of the fan of the line clicked (0 none), its
// ducted discharge, and the duty as a selection entry (into `saisie`) whose
// pressures are raised by that fan's network pressure drop, as its line's
// "P.sélect" and its chart's marks are. Motif, when not empty, says why the
// command is off (no list is handed).
struct TDemandeFicheVentilateur {
    QString Motif;
    const TBaseZelbor *Ventilateurs = nullptr;
    int IndiceVignette = 0;
    bool RefoulementRaccorde = false;
};
TDemandeFicheVentilateur DemandeFicheVentilateur(const TContexteColonne &c, TSaisie &saisie);

// The pressure curve of the fan of the grid line clicked (the last result
// fan of its short name) at that size; a null picture when there is none.
// mode: 1 enlarged curve, 3 the small pictures of the fan pages.
QImage GrapheVentilateurEnCours(const TContexteColonne &c, int mode, int largeur, int hauteur);

// `chemin`, or the same name with "_2", "_3"... before its extension when a
// file already holds it.
QString NomFichierLibre(const QString &chemin);
