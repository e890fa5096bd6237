#pragma once
// Application settings kept in section "Application" of an INI file. The
// program declares the class (the server calls send it whole) but creates
// none at run time.
#include <QString>

class TParametres {
public:
    QString UniqueID = QStringLiteral("None");
    int NombreLancements = 0;
    int SaveSysteme = 0;
    int SaveValue01 = 0, SaveValue02 = 0, SaveValue03 = 0, SaveValue04 = 0, SaveValue05 = 0, SaveValue06 = 0;
    bool SaveBool01 = false, SaveBool02 = false, SaveBool03 = false, SaveBool04 = false;
    int SaveCombo01 = 0, SaveCombo02 = 0, SaveCombo03 = 0, SaveCombo04 = 0, SaveCombo05 = 0, SaveCombo06 = 0,
        SaveCombo07 = 0;

    // Writes every field, in declared order; nothing for an empty path.
    // False when the file cannot be written.
    bool EcritureFichierParametres(const QString &chemin) const;
    // Reads every field (defaults: the current UniqueID and NombreLancements,
    // 0 or False for the others); nothing for an empty path.
    void LectureFichierParametres(const QString &chemin);
    void MiseAJourDesCompteurs() { ++NombreLancements; }
};
