/*
 * Loads, saves and resets the set-up dialog's keyed options by walking the descriptor table from
 * ClesPreferencesInitCol, where each row names a section, key, control id and default. Loading
 * first creates a missing file from the defaults and then reads every key back, so a new file and
 * an existing one go through the same read loop. Saving writes all keys as deferred writes and
 * commits them in one Enregistre.
 */
#include "DesignDialogs/Engine/InitCol/PreferencesInitCol.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QDir>
#include <QFileInfo>

void InitialiserOptionsParDefaut(TOptionsInitCol &options)
{
    for (const TDescripteurControle *d : ClesPreferencesInitCol())
        if (d->section != QLatin1String("Sepluk"))
            options.DefinitValeur(d->id, d->defautIni);
    options.cb_Dcu2Click();
    options.cb_dcb2Click();
    options.cb_fcb2Click();
}

bool ChargerPreferenceUtilisateur(TOptionsInitCol &options, const QString &chemin)
{
    bool ok = true;
    // Creating the file first means that, after a successful save, the loop below reads back the
    // factory values.
    if (chemin.isEmpty() || !QFileInfo::exists(chemin)) {
        InitialiserOptionsParDefaut(options);
        ok = SauverPreferenceUtilisateur(options, chemin);
    }
    const TFichierIni ini(chemin);
    QString sectionPrecedente;
    for (const TDescripteurControle *d : ClesPreferencesInitCol()) {
        // The contact rules run on the first row after the Dujamir rows, so they see every Dujamir
        // value already loaded.
        if (sectionPrecedente == QLatin1String("Dujamir") && d->section != sectionPrecedente) {
            options.cb_Dcu2Click();
            options.cb_dcb2Click();
            options.cb_fcb2Click();
        }
        sectionPrecedente = d->section;
        int valeur = ini.ReadInteger(d->section, d->cle, d->defautIni);
        if (d->genre == TGenreControle::Case)
            valeur = valeur != 0 ? 1 : 0;
        else if (valeur < 0 || valeur >= options.Etat(d->id).items.size())
            valeur = d->defautIni;
        options.DefinitValeur(d->id, valeur);
    }
    return ok;
}

bool SauverPreferenceUtilisateur(const TOptionsInitCol &options, const QString &chemin)
{
    if (chemin.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    TFichierIni ini(chemin);
    // Writes are held until the single Enregistre at the end; a key that fails to write returns
    // before that commit.
    ini.DiffereEcritures();
    for (const TDescripteurControle *d : ClesPreferencesInitCol())
        if (!ini.WriteInteger(d->section, d->cle, options.Valeur(d->id)))
            return false;
    return ini.Enregistre();
}

bool OptionsParDefaut(TOptionsInitCol &options, const QString &chemin)
{
    InitialiserOptionsParDefaut(options);
    return SauverPreferenceUtilisateur(options, chemin);
}

QString MessageEchecPreferences(const QString &chemin)
{
    return QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier « %1 ». "
                          "Vérifiez que ce dossier existe et que vous pouvez y écrire, puis recommencez.")
        .arg(QDir::toNativeSeparators(chemin));
}
