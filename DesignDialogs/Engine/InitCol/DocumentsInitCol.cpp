/*
 * Builds the paths of the set-up dialog's help documents, from the data folder or the program's
 * folder. Opens one with the system shell and turns each failure into a French message for the
 * caller to show.
 */
#include "DesignDialogs/Engine/InitCol/DocumentsInitCol.h"

#include "Platform/Core/Shell.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>

QString CheminSynthesePedagogique() { return GetRepertoireDonnees() + QStringLiteral("Synthèse pédagogique.pdf"); }

QString CheminAideDegreCoupeFeu()
{
    return GetRepertoireExe() + QStringLiteral("Documentations/volet_degre_coupe_feu_batiment_ERP.pdf");
}

QString CheminAideMontage()
{
    return GetRepertoireExe() + QStringLiteral("Documentations/ParametreDeCreationDUnConduitDExtraction.pdf");
}

QString CheminCatalogueMoteur()
{
    return GetRepertoireExe() + QStringLiteral("Documentations/brefanux_kelvo_catalogue-2017.pdf");
}

QString OuvreDocumentInitCol(const QString &chemin)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    // The file is checked first, so a missing document is reported apart from a failure to open
    // one. Both messages show the path with native separators.
    if (!QFileInfo(chemin).isFile())
        return QStringLiteral("Le document « %1 » est introuvable. Réinstallez Tromalyxe pour le retrouver.").arg(nom);
    if (!Platform::ouvrirDansShell(chemin))
        return QStringLiteral("Le document « %1 » n'a pas pu être ouvert : vérifiez qu'un lecteur de fichiers PDF "
                              "est installé.")
            .arg(nom);
    return QString();
}
