/*
 * Two checks on product picture files. IsVisuelImprimable tells whether a file name is in the
 * fixed list kVisuelsImprimables. GetDimensionsJpeg reads the pixel width and height of a JPEG
 * without decoding the image: it walks the file segment by segment from its start, reads every
 * two-byte big-endian field through lit16, stops at the first frame header it meets, and writes
 * its two outputs only there.
 */
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

// The product pictures of the catalogue that the technical sheet prints: the
// smoke-fan ranges' main, dimension and in-situation pictures (their names in
// the product catalogue's export, extension ".jpg"), and ten views of each of
// the other twelve product families.
constexpr std::array<const char *, 140> kVisuelsImprimables = {
    "Caisson_CZR_Face.jpg", "Caisson_CZR_Profil.jpg", "Caisson_CZR_Dessus.jpg", "Caisson_CZR_Arriere.jpg", "Caisson_CZR_Eclate.jpg",
    "Caisson_CZR_Raccord.jpg", "Caisson_CZR_Moteur.jpg", "Caisson_CZR_Commande.jpg", "Caisson_CZR_Pose.jpg", "Caisson_CZR_Dimensions.jpg",
    "Caisson_CZT_Face.jpg", "Caisson_CZT_Profil.jpg", "Caisson_CZT_Dessus.jpg", "Caisson_CZT_Arriere.jpg", "Caisson_CZT_Eclate.jpg",
    "Caisson_CZT_Raccord.jpg", "Caisson_CZT_Moteur.jpg", "Caisson_CZT_Commande.jpg", "Caisson_CZT_Pose.jpg", "Caisson_CZT_Dimensions.jpg",
    "GURBIX.jpg", "GURBIX_ENCOMBREMENT.jpg", "GURBIX_SITUATION.jpg", "GURBIX_F400.jpg", "GURBIX_F400_ENCOMBREMENT.jpg",
    "GURBIX_F400_SITUATION.jpg", "ZUMERAK_F400.jpg", "ZUMERAK_F400_ENCOMBREMENT.jpg", "ZUMERAK_F400_SITUATION.jpg", "MAFRU.jpg",
    "MAFRU_ENCOMBREMENT.jpg", "MAFRU_SITUATION.jpg", "MORBULI.jpg", "MORBULI_ENCOMBREMENT.jpg", "MORBULI_SITUATION.jpg",
    "WISTORELAG_R.jpg", "WISTORELAG_R_ENCOMBREMENT.jpg", "WISTORELAG_T.jpg", "WISTORELAG_T_ENCOMBREMENT.jpg", "QUOBRIN.jpg",
    "Ventilateur_VRX_Face.jpg", "Ventilateur_VRX_Profil.jpg", "Ventilateur_VRX_Dessus.jpg", "Ventilateur_VRX_Arriere.jpg", "Ventilateur_VRX_Eclate.jpg",
    "Ventilateur_VRX_Raccord.jpg", "Ventilateur_VRX_Moteur.jpg", "Ventilateur_VRX_Commande.jpg", "Ventilateur_VRX_Pose.jpg", "Ventilateur_VRX_Dimensions.jpg",
    "Ventilateur_VRM_Face.jpg", "Ventilateur_VRM_Profil.jpg", "Ventilateur_VRM_Dessus.jpg", "Ventilateur_VRM_Arriere.jpg", "Ventilateur_VRM_Eclate.jpg",
    "Ventilateur_VRM_Raccord.jpg", "Ventilateur_VRM_Moteur.jpg", "Ventilateur_VRM_Commande.jpg", "Ventilateur_VRM_Pose.jpg", "Ventilateur_VRM_Dimensions.jpg",
    "Bouche_KBL_Face.jpg", "Bouche_KBL_Profil.jpg", "Bouche_KBL_Dessus.jpg", "Bouche_KBL_Arriere.jpg", "Bouche_KBL_Eclate.jpg",
    "Bouche_KBL_Raccord.jpg", "Bouche_KBL_Moteur.jpg", "Bouche_KBL_Commande.jpg", "Bouche_KBL_Pose.jpg", "Bouche_KBL_Dimensions.jpg",
    "Bouche_KBS_Face.jpg", "Bouche_KBS_Profil.jpg", "Bouche_KBS_Dessus.jpg", "Bouche_KBS_Arriere.jpg", "Bouche_KBS_Eclate.jpg",
    "Bouche_KBS_Raccord.jpg", "Bouche_KBS_Moteur.jpg", "Bouche_KBS_Commande.jpg", "Bouche_KBS_Pose.jpg", "Bouche_KBS_Dimensions.jpg",
    "DoubleFlux_DFX_Face.jpg", "DoubleFlux_DFX_Profil.jpg", "DoubleFlux_DFX_Dessus.jpg", "DoubleFlux_DFX_Arriere.jpg", "DoubleFlux_DFX_Eclate.jpg",
    "DoubleFlux_DFX_Raccord.jpg", "DoubleFlux_DFX_Moteur.jpg", "DoubleFlux_DFX_Commande.jpg", "DoubleFlux_DFX_Pose.jpg", "DoubleFlux_DFX_Dimensions.jpg",
    "DoubleFlux_DFR_Face.jpg", "DoubleFlux_DFR_Profil.jpg", "DoubleFlux_DFR_Dessus.jpg", "DoubleFlux_DFR_Arriere.jpg", "DoubleFlux_DFR_Eclate.jpg",
    "DoubleFlux_DFR_Raccord.jpg", "DoubleFlux_DFR_Moteur.jpg", "DoubleFlux_DFR_Commande.jpg", "DoubleFlux_DFR_Pose.jpg", "DoubleFlux_DFR_Dimensions.jpg",
    "Hygro_HYB_Face.jpg", "Hygro_HYB_Profil.jpg", "Hygro_HYB_Dessus.jpg", "Hygro_HYB_Arriere.jpg", "Hygro_HYB_Eclate.jpg",
    "Hygro_HYB_Raccord.jpg", "Hygro_HYB_Moteur.jpg", "Hygro_HYB_Commande.jpg", "Hygro_HYB_Pose.jpg", "Hygro_HYB_Dimensions.jpg",
    "Hygro_HYC_Face.jpg", "Hygro_HYC_Profil.jpg", "Hygro_HYC_Dessus.jpg", "Hygro_HYC_Arriere.jpg", "Hygro_HYC_Eclate.jpg",
    "Hygro_HYC_Raccord.jpg", "Hygro_HYC_Moteur.jpg", "Hygro_HYC_Commande.jpg", "Hygro_HYC_Pose.jpg", "Hygro_HYC_Dimensions.jpg",
    "Entree_EAX_Face.jpg", "Entree_EAX_Profil.jpg", "Entree_EAX_Dessus.jpg", "Entree_EAX_Arriere.jpg", "Entree_EAX_Eclate.jpg",
    "Entree_EAX_Raccord.jpg", "Entree_EAX_Moteur.jpg", "Entree_EAX_Commande.jpg", "Entree_EAX_Pose.jpg", "Entree_EAX_Dimensions.jpg",
    "Accessoire_ACC_Face.jpg", "Accessoire_ACC_Profil.jpg", "Accessoire_ACC_Dessus.jpg", "Accessoire_ACC_Arriere.jpg", "Accessoire_ACC_Eclate.jpg",
    "Accessoire_ACC_Raccord.jpg", "Accessoire_ACC_Moteur.jpg", "Accessoire_ACC_Commande.jpg", "Accessoire_ACC_Pose.jpg", "Accessoire_ACC_Dimensions.jpg",};

// Reads a big-endian 16-bit number; false when the file ends first.
bool lit16(QFile &f, int &valeur)
{
    unsigned char octets[2];
    if (f.read(reinterpret_cast<char *>(octets), 2) != 2)
        return false;
    // Bytes 0x01 and 0x02 give 258.
    valeur = (int(octets[0]) << 8) | int(octets[1]);
    return true;
}

} // namespace

// The whole name is compared exactly and with case against each entry, so a name carrying a folder
// never matches.
bool IsVisuelImprimable(const QString &nomFichier)
{
    return std::any_of(kVisuelsImprimables.begin(), kVisuelsImprimables.end(),
                       [&](const char *nom) { return nomFichier == QLatin1String(nom); });
}

void GetDimensionsJpeg(const QString &nomFichier, int &largeur, int &hauteur)
{
    QFile f(nomFichier);
    // Every failure returns before writing, so largeur and hauteur keep whatever the caller put in
    // them; a caller that presets them can tell a failure from a result.
    if (!f.open(QIODevice::ReadOnly))
        return;
    int marqueur = 0;
    // The first two bytes must be 0xFFD8, the start of a JPEG; any other file is left alone.
    if (!lit16(f, marqueur) || marqueur != 0xFFD8)
        return;
    // The walk goes on only while the read position is at or before half the file size: in a
    // 10000-byte file a segment header lying after byte 5000 is never read, and the outputs stay
    // unchanged.
    const qint64 moitie = f.size() / 2;
    while (f.pos() <= moitie) {
        // Each segment must begin with a 0xFF byte; anything else ends the search.
        if (!lit16(f, marqueur) || (marqueur >> 8) != 0xFF)
            return;
        // Only these two frame markers supply the size read here; any other marker is skipped by
        // its length below.
        if (marqueur == 0xFFC0 || marqueur == 0xFFC1) {
            int h = 0;
            int l = 0;
            // Three bytes after the marker are skipped, then the height and the width follow, each
            // big-endian, height first.
            if (!f.seek(f.pos() + 3) || !lit16(f, h) || !lit16(f, l))
                return;
            hauteur = h;
            largeur = l;
            return;
        }
        int longueur = 0;
        // A segment shorter than its own length field would never move on.
        if (!lit16(f, longueur) || longueur < 2 || !f.seek(f.pos() + longueur - 2))
            return;
    }
}
