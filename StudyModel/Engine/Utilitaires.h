#pragma once
// Free routines every subsystem calls: the program's folders, conversions that
// never fail, file-name cleaning, the executable's version, rounding, the
// internet-connection test and starting a program and waiting for its end.
// Every folder returned ends with '/'.
#include "Platform/Core/Processus.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// Title of the application: names the user folder and the projects folder.
inline const QString kTitreApplication = QStringLiteral("Tromalyxe");

// Folders -------------------------------------------------------------------
enum class DossierSpecial { Documents, DonneesApplication };
// The user's special folder; empty when the system gives none.
QString GetRepertoireSpecial(DossierSpecial dossier);
QString GetRepertoireExe();
QString GetRepertoireDonnees();   // GetRepertoireExe() + "Donnees/"
QString GetRepertoireImages();    // GetRepertoireExe() + "Images/"
// base + nom + "/" after creating the folder when missing; empty (after an
// error box) when it cannot be created.
QString CreerRepertoire(const QString &base, const QString &nom);
// Documents + "Mes Projets Tromalyxe/", created when missing.
QString GetRepertoireMesProjets();
// Application data + "Tromalyxe/", created when missing (the user folder).
QString GetRepertoireAppData();

// Conversions ---------------------------------------------------------------
// Optional sign, decimal digits, or "$"/"0x" hexadecimal; 0 when not an
// integer or outside the 32-bit range.
int StrToIntSansErreur(QStringView texte);
inline int StrToIntSansErreur(const QString &texte) { return StrToIntSansErreur(QStringView(texte)); }
// The same reading; False (and the value unchanged) when the text is not an
// integer of the 32-bit range.
bool EssaieStrToInt(QStringView texte, int &valeur);
inline bool EssaieStrToInt(const QString &texte, int &valeur) { return EssaieStrToInt(QStringView(texte), valeur); }
// Every ',' and '.' read as the decimal separator; 0 when not a number
// (so "1.234,5" gives 0).
double StrToFloatSansErreur(QStringView texte);
inline double StrToFloatSansErreur(const QString &texte) { return StrToFloatSansErreur(QStringView(texte)); }
// The same reading; False (and the value unchanged) when the text is not a number.
bool EssaieStrToFloat(QStringView texte, double &valeur);
inline bool EssaieStrToFloat(const QString &texte, double &valeur) { return EssaieStrToFloat(QStringView(texte), valeur); }
// A number gives True when not 0; "True"/"False" in any case; else False.
bool StrToBoolSansErreur(const QString &texte);
// Each of / \ : * ? " < > | becomes '_'.
QString NettoieNomFichier(const QString &texte);
// Index of the first entry equal to the text (case-sensitive); -1 when none.
int IndexDansTableau(const QString &texte, const QStringList &liste);
// The file name without its extension (last '.' of the file part).
QString SupprimeExtension(const QString &nomFichier);

// Version -------------------------------------------------------------------
// "major.minor.release.build"; "0.0.0.0" without version information.
QString GetVersionExe();
// The same; "Erreur" without version information.
QString GetVersionFichier();
// True when `version` is newer than `reference`, both of the form a.b.c.d:
// each part (text between the points, read by StrToIntSansErreur; where a
// point is missing that part is empty and the rest passes on to the next one)
// is packed as a*10^11 + b*10^8 + c*10^5 + d*100 and the two packed numbers
// compared. False when either version is "0.0.0.0".
bool VersionPlusRecente(const QString &version, const QString &reference);

// Rounding ------------------------------------------------------------------
// x rounded to n decimals, ties to even, computed in extended precision;
// 0 when the scaled value leaves the 64-bit integer range or is not a number.
double Arrondi(int n, long double x);
// Arrondi written in general format with the decimal separator; "0" on failure.
QString ArrondiEnTexte(int n, long double x);
// Smallest multiple of step not below value; 0 when step is 0.
uint32_t ArrondiMultipleSup(uint32_t valeur, uint8_t pas);
// Largest multiple of step not above value; 0 when step is 0.
uint32_t ArrondiMultipleInf(uint32_t valeur, uint8_t pas);

// System --------------------------------------------------------------------
bool IsConnecteInternet();
// Starts the program with its arguments (passed as a list, each one unchanged)
// in the program's folder and waits for its end. True when it could be started.
bool LanceProgrammeEtAttend(const QString &programme, const QStringList &arguments);
// The same, stopping the program after delaiMs milliseconds: whether it could
// not be started, ended within them, or was stopped.
Platform::FinProgramme LanceProgrammeEtAttend(const QString &programme, const QStringList &arguments, int delaiMs);
