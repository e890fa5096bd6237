// Pictures and label of a floor row, computed from its fields on every read.
#include "StudyModel/Engine/Etude/Etage.h"

#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Utilitaires.h"

namespace {

enum class TTaille { Grande, Petite, PetiteInversee };

// Picture name (without the "Small_" prefix) of a placed smoke shutter of
// family 0 or 1, or empty for no change. sens is "VH" (extraction) or "VB".
QString NomImageVolet(const TEtage &e, const char *sens)
{
    const char *vue = nullptr;
    switch (e.TypeMontage) {
    case 0:
        // Flush, unless the shutter sticks out of the wall by less than the
        // sleeve: then it sits in a horizontal run.
        vue = (e.EpaisseurVolet >= e.EpaisseurConduit
               && e.EpaisseurVolet - e.EpaisseurConduit < e.EpaisseurManchon)
                  ? "trainasse"
                  : "arrasant";
        break;
    case 1: vue = "penetrant"; break;
    case 2: vue = "intermediaire"; break;
    case 3: vue = "trainasse"; break;
    default: return QString();
    }
    const char *gamme = e.Grille == 255 ? "Gurbix" : "Zumerak";
    return QStringLiteral("%1_%2_%3.jpg").arg(QLatin1String(gamme), QLatin1String(sens), QLatin1String(vue));
}

// The Wistorelag fan pictures, the same on both conduit types; `autre` for
// any other format.
QString NomImageWistorelag(uint8_t formatVentil, const QString &autre)
{
    switch (formatVentil) {
    case 14: return QStringLiteral("WistoreLAG_R.jpg");
    case 15: return QStringLiteral("WistoreLAG_R_EL.jpg");
    case 16: return QStringLiteral("WistoreLAG_TA_TR.jpg");
    default: return autre;
    }
}

// The picture's file name for the given size, "Small_" prefix included.
QString NomImage(const TEtage &e, TTaille taille)
{
    const bool petite = taille != TTaille::Grande;
    const bool inversee = taille == TTaille::PetiteInversee;
    QString nom = QStringLiteral("Colonne_seule.jpg");
    // Names whose small reversed picture has a name of its own.
    QString nomInverse;

    if (!e.ComposantPose) {
        if (e.Nature == NatureOuvrant) {
            nom = QStringLiteral("Colonne_seule_brodimexa.jpg");
        } else if (e.Nature == NatureTourelle) {
            if (e.FormatVentil == 7) {
                nom = QStringLiteral("Colonne_haut_seule_Brodimexa.jpg");
                nomInverse = QStringLiteral("Colonne_seule_brodimexa.jpg");
            } else {
                nom = QStringLiteral("Colonne_haut.jpg");
                nomInverse = QStringLiteral("Colonne_seule.jpg");
            }
        }
    } else if (e.TypeEtage <= 1 && e.Nature == NatureVolet) {
        if (e.FamilleVolet == 0 || e.FamilleVolet == 1) {
            const QString volet = NomImageVolet(e, e.TypeEtage == 0 ? "VH" : "VB");
            if (!volet.isEmpty())
                nom = volet;
        }
    } else if (e.TypeEtage == 0) {
        if (e.Nature == NatureZobu || e.Nature == NatureHovimat) {
            if (e.TypeMontage == 3)
                nom = QStringLiteral("Zobu_VH_trainasse.jpg");
            else if (e.TypeMontage == 4)
                nom = QStringLiteral("Zobu_pied_colonne.jpg");
        } else if (e.Nature == NatureTourelle) {
            nom = QStringLiteral("Gurbix.jpg");
            switch (e.FormatVentil) {
            case 4:
                nom = QStringLiteral("Zumerak_F400.jpg");
                nomInverse = QStringLiteral("Zumerak_inverse.jpg");
                break;
            case 11:
                nom = e.CBMafruPlenumAspi ? QStringLiteral("Mafru_F400_plenum_horizontal.jpg")
                                          : QStringLiteral("Mafru_F400_vertical.jpg");
                break;
            case 12:
                nom = e.CBMafruPlenumAspi ? QStringLiteral("Mafru_F400_plenum_vertical.jpg")
                                          : QStringLiteral("Mafru_F400.jpg");
                break;
            case 17:
                // Only the small pictures show the Morbuli fan on an extraction conduit.
                if (petite)
                    nom = QStringLiteral("Morbuli.jpg");
                break;
            default:
                nom = NomImageWistorelag(e.FormatVentil, nom);
                break;
            }
        }
    } else if (e.TypeEtage == 1) {
        if (e.Nature == NatureTourelle) {
            switch (e.FormatVentil) {
            case 1: nom = QStringLiteral("LT514.jpg"); break;
            case 2:
            case 3:
                nom = QStringLiteral("LH514.jpg");
                nomInverse = QStringLiteral("lh514_inverse.jpg");
                break;
            case 8:
                nom = QStringLiteral("ZUD.jpg");
                nomInverse = QStringLiteral("ZUD_inverse.jpg");
                break;
            case 9:
                nom = QStringLiteral("Norbaxi.jpg");
                nomInverse = QStringLiteral("Norbaxi_inverse.jpg");
                break;
            case 17: nom = QStringLiteral("Morbuli.jpg"); break;
            default:
                nom = NomImageWistorelag(e.FormatVentil, nom);
                break;
            }
        } else if (e.Nature == NatureOuvrant) {
            nom = QStringLiteral("Brodimexa_VB.jpg");
        }
    }

    if (inversee && !nomInverse.isEmpty())
        nom = nomInverse;
    return petite ? QStringLiteral("Small_") + nom : nom;
}

} // namespace

QString TEtage::Image() const { return GetRepertoireImages() + NomImage(*this, TTaille::Grande); }

QString TEtage::SmallImage() const { return GetRepertoireImages() + NomImage(*this, TTaille::Petite); }

QString TEtage::SmallImageInversee() const
{
    return GetRepertoireImages() + NomImage(*this, TTaille::PetiteInversee);
}

QString TEtage::Libelle() const
{
    QString libelle = FLibelle;
    if (Nature == NatureTourelle && ComposantPose && FormatVentil == 0)
        for (const TEnr_Vent_Selec &ligne : TableVentilateurs)
            // A row without a fan is no match, even for an empty abbreviation.
            if (!ligne.FAbrege.isEmpty() && ligne.FAbrege == abrege)
                libelle = ligne.FDesignation;
    return libelle;
}
