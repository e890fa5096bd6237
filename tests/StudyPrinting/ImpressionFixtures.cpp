/*
 * Reads the sample studies and the shutter catalogue from the source tree and builds the sheet
 * parameters and sheets that the print tests share. The catalogue is loaded once and kept for the
 * whole run, and Parametres points its parameters at it, so sheets built by Feuille with the
 * default parameters all use that one catalogue.
 */
#include "ImpressionFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "common/TestSupport.h"

#include <stdexcept>

namespace ImpressionFixtures {

std::unique_ptr<TBatimentTmx> Exemple(const QString &fichier)
{
    TResultatLectureEtude lecture =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/") + fichier), QStringLiteral("9.9.9.9"));
    // A failed read becomes an exception carrying the reader's message, so the test stops there.
    if (!lecture.Reussi())
        throw std::runtime_error(lecture.message.toStdString());
    return std::move(lecture.etude);
}

TColonne *Conduit(TBatimentTmx &etude, const QString &nom)
{
    // With duplicate names, the first matching conduit is returned.
    for (TColonne *c : etude)
        if (c->NomColonne == nom)
            return c;
    return nullptr;
}

const TLstVolets &Volets()
{
    // The static is initialised once on the first call and the catalogue is never deleted, so the
    // returned reference stays valid for the whole run.
    static const TLstVolets *volets = [] {
        auto *v = new TLstVolets;
        Charge_Structure_Volet(*v, TestSupport::sourcePath(QStringLiteral("Donnees/")));
        return v;
    }();
    return *volets;
}

TParametresFiche Parametres(uint8_t mode)
{
    TParametresFiche p;
    p.vModeEnCours = mode;
    p.volets = &Volets();
    p.dossierImages = TestSupport::sourcePath(QStringLiteral("Images/"));
    p.version = QStringLiteral("1.0.0.1");
    // A fixed date and version keep printed sheets identical from run to run.
    p.date = QDate(2024, 3, 14);
    return p;
}

TFeuilleImpression Feuille(const TEtage &etage, const TTextesFiche &textes, const TParametresFiche &parametres)
{
    TFeuilleImpression f;
    ChargementDesDonneesPourImpression(f, etage, textes, parametres);
    return f;
}

} // namespace ImpressionFixtures
