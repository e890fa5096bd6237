#pragma once
// The binary quote file (".DEV") that the quote converter Wespardin turns into
// an XML quote beside it: 256-byte records, little-endian, with
// length-prefixed Windows-1252 strings in fixed fields. Three headers (version
// "4.15" and the date, the country, the date), then the line records: an
// opening comment, one record per material-list line, four closing comments.
// The converter holds at most 1000 line records: a file never carries more.
//
// A material list longer than one file is cut into numbered files; a cut
// never parts an article from the option rows that follow it.
#include "Platform/Core/Processus.h"
#include "PressureDrop/Engine/ListeMateriel.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDemandeurGestionProjet;
class TBatimentTmx;

// One line of a quote file, as the material list window lists it: its line
// number, designation, code ("COMM", "OPTION" or an article code) and quantity.
struct TLigneDevis {
    int Ligne = 0;          // row of the quote line table
    QString Designation;
    QString Code;
    QString Quantite;
};

// Line records a file may hold besides the opening and four closing comments.
inline constexpr int kLignesParFichierDevis = 1000 - 5;
// From this many lines on, a file ends at the next row that is neither an
// option nor a comment; a list of this many rows or more makes numbered files.
inline constexpr int kSeuilFichierDevis = 980;

// The used rows of the table (up to the first row without designation), cut
// into files: each takes 979 rows, then the option and comment rows that
// follow, so the last article keeps its options; a file that would pass
// kLignesParFichierDevis lines ends before its last article instead. An empty
// table gives one empty file.
std::vector<std::vector<TLigneDevis>> DecoupeListeDevis(const TTableLignesMateriel &table);

// The 256-byte records of a file: headers dated that day, then the lines
// (option lines take their characteristic from the table row they stand for).
// Lines past kLignesParFichierDevis are not written.
QByteArray EnregistrementsDevis(const std::vector<TLigneDevis> &lignes, const TTableLignesMateriel &table,
                                const QDate &date);

// The file's path: the folder, the name (an empty one becomes
// "devis_desenfumage", the first ".xml" in it is removed) and ".DEV".
QString CheminFichierDevis(const QString &dossier, const QString &nom);

struct TResultatFichierDevis {
    int CodeErreur = -1;   // 0 written; -1 overwrite declined; otherwise the write failed
    QString Chemin;
};

// Writes one file in the folder, through a save file; an existing file is
// replaced only after the user agreed. A failed write is said (French) and
// leaves any earlier file whole.
TResultatFichierDevis CreerFichierDevis(const QString &dossier, const QString &nom,
                                        const std::vector<TLigneDevis> &lignes, const TTableLignesMateriel &table,
                                        TDemandeurGestionProjet &demandeur, const QDate &date = QDate::currentDate());

// The XML quote the converter writes for that binary file.
QString FichierXmlDevis(const QString &cheminDev);

// Runs the converter on a file: (program, arguments, time-out in ms) -> not
// started, ended, or stopped at the time-out.
using TLanceurConvertisseur =
    std::function<Platform::FinProgramme(const QString &, const QStringList &, int)>;
// The converter may take its time on a large quote, never forever: the main
// thread waits for it, so a converter that hangs would freeze the program,
// with the study not yet saved, until it is killed from outside.
inline constexpr int kDelaiConvertisseurMs = 5 * 60 * 1000;

struct TResultatDevisBinaires {
    bool Succes = false;
    QStringList FichiersXml;   // the XML quotes, one per file
    QString Message;           // what was said at the end
};

// The quote files of a study from the quote line table: cut, each written in
// dossier and converted by the program convertisseur, given delaiMs to end;
// success or failure said once at the end, with the files whose converter was
// stopped at the time-out. On success the study is marked as quoted
// (marqueModifie runs when that changes it). The binary file of the last file
// written is deleted at the end; files this run did not write are left alone.
TResultatDevisBinaires CreerDevisBinaires(TBatimentTmx &etude, const TTableLignesMateriel &table,
                                          const QString &dossier, const QString &convertisseur,
                                          TDemandeurGestionProjet &demandeur, const TLanceurConvertisseur &lanceur,
                                          const std::function<void()> &marqueModifie,
                                          int delaiMs = kDelaiConvertisseurMs);
