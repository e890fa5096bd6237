/*
 * Builds the run's single TSys. The constructor derives every resource folder from the executable
 * folder and gets the user and project folders from helpers that create them when missing. The
 * object lives in a function-local unique_ptr that CreeSys fills, LibereSys empties and Sys()
 * reads without owning it. Language and country numbers map to codes through two fixed tables
 * indexed from 1.
 */
#include "StudyModel/Engine/Shell/Sys.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

namespace {
// Entry k-1 holds the code of number k, so CodeLangue(2) gives "EN" and CodePays(12) gives "EXP".
const char *const kCodesLangue[kNombreLangues] = {"FR", "EN", "DE", "NL", "ES", "IT", "CA", "BE", "RU",
                                                  "DK", "NO", "SE", "FI", "PL", "PT", "CS", "RO"};
const char *const kCodesPays[kNombrePays] = {"FRA", "GBR", "DEU", "NLD", "ESP", "ITA", "ARE", "USA",
                                             "CAN", "CHN", "BEL", "EXP", "DNK", "SWE", "NOR", "FIN"};

std::unique_ptr<TSys> &instance()
{
    static std::unique_ptr<TSys> sys;
    return sys;
}
} // namespace

TSys::TSys()
{
    PathExe = GetRepertoireExeParam();
    PathRessource = PathExe + QStringLiteral("Ressource/");
    PathZelborEngine = PathExe;
    PathCatalogueZelbor = PathRessource + QStringLiteral("Catalogue_Zelbor/");
    PathCourbesExternes = PathRessource + QStringLiteral("CourbesExternes/");
    PathEfficaciteExterne = PathRessource + QStringLiteral("EfficaciteExterneEN131417/");
    PathAcoustiqueExterne = PathRessource + QStringLiteral("AcoustiqueExterne/");
    PathTranslation = PathRessource + QStringLiteral("Translation/");
    PathSystemeAide = PathRessource + QStringLiteral("SystemeAide/");
    PathSystemeAidePdf = PathSystemeAide + QStringLiteral("PDF/");
    PathImage = PathRessource + QStringLiteral("Image/");
    PathPhotoVentilateur = PathRessource + QStringLiteral("PhotoVentilateur/");
    PathUser = GetRepertoireUtilisateur();
    PathProjet = GetRepertoireProjets();
    // The result files sit directly in PathZelborEngine, which is PathExe itself.
    FichierResultZelborEngine = PathZelborEngine + QStringLiteral("result.xml");
    FichierResultBatimentZelborEngine = PathZelborEngine + QStringLiteral("result.batiments.txt");
}

bool TSys::IsEurope() const
{
    return (CurrentCountry >= 1 && CurrentCountry <= 6) || CurrentCountry == 11;
}

bool TSys::isBenelux() const { return IsPaysBenelux(CurrentCountry); }

void TSys::AddLastFic(const QString &nomFichier)
{
    // When the name appears twice, the copy at the higher index is the one overwritten and the
    // other copy stays in the list.
    int dernierEgal = -1;
    for (int k = 0; k < static_cast<int>(LastFiles.size()); ++k)
        if (LastFiles[k] == nomFichier)
            dernierEgal = k;
    // Shift down the entries above the one that goes to the head (all of
    // them, dropping the last, when the name is new).
    const int depuis = dernierEgal >= 0 ? dernierEgal : static_cast<int>(LastFiles.size()) - 1;
    for (int k = depuis; k >= 1; --k)
        LastFiles[k] = LastFiles[k - 1];
    LastFiles[0] = nomFichier;
}

QString CodeLangue(int langue)
{
    return langue >= 1 && langue <= kNombreLangues ? QString::fromLatin1(kCodesLangue[langue - 1]) : QString();
}

QString CodePays(int pays)
{
    return pays >= 1 && pays <= kNombrePays ? QString::fromLatin1(kCodesPays[pays - 1]) : QString();
}

TSys *Sys() { return instance().get(); }

TSys &CreeSys()
{
    // The assignment destroys any previous object, so pointers taken from earlier Sys() calls no
    // longer point at a live object.
    instance() = std::make_unique<TSys>();
    return *instance();
}

void LibereSys() { instance().reset(); }
