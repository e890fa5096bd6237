/*
 * Saves and loads TParametres in INI section "Application" through TFichierIni. Three tables of
 * member pointers drive both methods, so reading and writing walk the same keys in the same order:
 * UniqueID, then the integers, the four Booleans and the seven combo values. Each call opens the
 * file anew.
 */
#include "StudyModel/Engine/Shell/Parametres.h"

#include "StudyModel/Engine/Shell/FichierIni.h"

namespace {
const QString kSection = QStringLiteral("Application");

// The integer and Boolean fields after UniqueID, with their keys, in the
// order they are written.
struct ChampEntier {
    // cle is the INI key; champ points at the member it maps to, reached through this->*champ.
    const char *cle;
    int TParametres::*champ;
};
struct ChampBooleen {
    const char *cle;
    bool TParametres::*champ;
};
const ChampEntier kEntiersAvant[] = {
    {"NombreLancements", &TParametres::NombreLancements}, {"SaveSysteme", &TParametres::SaveSysteme},
    {"CIniSaveValue01", &TParametres::SaveValue01},       {"CIniSaveValue02", &TParametres::SaveValue02},
    {"CIniSaveValue03", &TParametres::SaveValue03},       {"CIniSaveValue04", &TParametres::SaveValue04},
    {"CIniSaveValue05", &TParametres::SaveValue05},       {"CIniSaveValue06", &TParametres::SaveValue06},
};
const ChampBooleen kBooleens[] = {
    {"CIniSaveBool01", &TParametres::SaveBool01}, {"CIniSaveBool02", &TParametres::SaveBool02},
    {"CIniSaveBool03", &TParametres::SaveBool03}, {"CIniSaveBool04", &TParametres::SaveBool04},
};
const ChampEntier kEntiersApres[] = {
    {"CIniSaveCombo01", &TParametres::SaveCombo01}, {"CIniSaveCombo02", &TParametres::SaveCombo02},
    {"CIniSaveCombo03", &TParametres::SaveCombo03}, {"CIniSaveCombo04", &TParametres::SaveCombo04},
    {"CIniSaveCombo05", &TParametres::SaveCombo05}, {"CIniSaveCombo06", &TParametres::SaveCombo06},
    {"CIniSaveCombo07", &TParametres::SaveCombo07},
};
} // namespace

bool TParametres::EcritureFichierParametres(const QString &chemin) const
{
    // An empty path writes nothing and still reports success.
    if (chemin.isEmpty())
        return true;
    TFichierIni ini(chemin);
    bool ok = ini.WriteString(kSection, QStringLiteral("UniqueID"), UniqueID);
    // Once a write fails, ok stays false and the && skips every later write, so the keys after the
    // failure are not written.
    for (const ChampEntier &c : kEntiersAvant)
        ok = ok && ini.WriteInteger(kSection, QLatin1String(c.cle), this->*c.champ);
    for (const ChampBooleen &c : kBooleens)
        ok = ok && ini.WriteBool(kSection, QLatin1String(c.cle), this->*c.champ);
    for (const ChampEntier &c : kEntiersApres)
        ok = ok && ini.WriteInteger(kSection, QLatin1String(c.cle), this->*c.champ);
    return ok;
}

void TParametres::LectureFichierParametres(const QString &chemin)
{
    if (chemin.isEmpty())
        return;
    const TFichierIni ini(chemin);
    UniqueID = ini.ReadString(kSection, QStringLiteral("UniqueID"), UniqueID);
    for (const ChampEntier &c : kEntiersAvant) {
        // Only NombreLancements falls back to its current value when its key is missing; the other
        // integers fall back to 0. For example, with no keys a counter at 3 stays 3, while
        // SaveValue01 at 5 becomes 0.
        const int defaut = c.champ == &TParametres::NombreLancements ? NombreLancements : 0;
        this->*c.champ = ini.ReadInteger(kSection, QLatin1String(c.cle), defaut);
    }
    for (const ChampBooleen &c : kBooleens)
        this->*c.champ = ini.ReadBool(kSection, QLatin1String(c.cle), false);
    for (const ChampEntier &c : kEntiersApres)
        this->*c.champ = ini.ReadInteger(kSection, QLatin1String(c.cle), 0);
}
