#pragma once
// Entry point of the fan data sheets for the screens that print them (the
// column page's fan print and enlarged curve, the fan module's result page):
//
//     const QString pdf = NomFichierRapportVentilateurs();
//     const QString erreur = ImprimeRapportVentilateurs(resultats, saisie, indice, pdf, refoulement);
//     if (erreur.isEmpty())
//         OuvrirDocument(pdf);
//     else
//         (show erreur in an error box; open nothing)
//
// `resultats` is the caller's list of candidate fans (flag IsSelected on the
// fans to print, or give the 1-based position of the one fan in `indice`),
// `saisie` the duty of the search with Metier set to 5. A print made for a
// study names it in the page foot; reports merged into one document number
// their pages on from one another:
//
//     TOptionsRapportVentilateurs o;
//     o.nomProjet = etude.NomEtude;
//     o.premierePage = page;            // 1 for the first report
//     ImprimeRapportVentilateurs(..., o);
//     page += o.pagesEcrites;
#include <QDateTime>
#include <QString>

class TBaseZelbor;
class TSaisie;

struct TOptionsRapportVentilateurs {
    QString nomProjet;      // the study's name; empty: the generic project name
    int premierePage = 1;   // number of the report's first page
    int pagesEcrites = 0;   // out: the pages of the written report
};

// The name the page foot gives the project: the study's own name, else
// "Projet Désenfumage".
QString NomProjetRapport(const QString &nomEtude);

// The user folder + "Tromalyxe_" + the time "yyyy_MM_dd_hh_mm_ss" + ".pdf".
QString NomFichierRapportVentilateurs(const QDateTime &moment = QDateTime::currentDateTime());

// Writes the report (results page and technical sheet of each printed fan)
// to fichierPdf with the program's folders, version and catalogues. Empty on
// success; otherwise the French reason, and no file was written.
QString ImprimeRapportVentilateurs(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                                   const QString &fichierPdf, bool refoulementConnecte = false);
QString ImprimeRapportVentilateurs(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                                   const QString &fichierPdf, bool refoulementConnecte,
                                   TOptionsRapportVentilateurs &options);
