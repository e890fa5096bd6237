/*
 * Compares and copies floor rows field by field, driven by the floor descriptor table. Each
 * descriptor's compare mask selects the natures for which that field counts, and its copy mode
 * says whether the field is copied.
 */
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"

#include "StudyModel/Engine/Etude/DescripteursEtage.h"

bool FormatAvecReseaux(uint8_t formatVentil)
{
    switch (formatVentil) {
    case 4: case 8: case 9: case 11: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

bool EtagesIdentiques(const TEtage &a, const TEtage &b)
{
    // A default nature, or one beyond NatureHovimat, never counts as identical, even against
    // itself.
    if (a.Nature != b.Nature || a.Nature == NatureDefaut || a.Nature > NatureHovimat)
        return false;
    const uint8_t bit = static_cast<uint8_t>(1u << a.Nature);
    for (const TDescripteurChamp &champ : DescripteursEtage())
        if ((champ.compare & bit) != 0 && !ChampsEgaux(a, b, champ))
            return false;
    if (a.Libelle() != b.Libelle())
        return false;
    if (a.Nature == NatureOuvrant && (a.Image() != b.Image() || a.SmallImage() != b.SmallImage()))
        return false;
    // Discharge networks are compared only for turrets that share a format listed by
    // FormatAvecReseaux.
    if (a.Nature == NatureTourelle && a.FormatVentil == b.FormatVentil && FormatAvecReseaux(a.FormatVentil)
        && !ReseauxIdentiques(a.ReseauRefoulement, b.ReseauRefoulement))
        return false;
    return true;
}

void CopieEtage(const TEtage &source, TEtage &cible)
{
    // A self-copy returns at once, before any field is overwritten.
    if (&source == &cible)
        return;
    // A default nature in the source keeps the target's own nature.
    if (source.Nature != NatureDefaut)
        cible.Nature = source.Nature;
    cible.FLibelle = source.Libelle();
    for (const TDescripteurChamp &champ : DescripteursEtage())
        if (champ.copie == TCopie::Copie)
            CopieChamp(source, cible, champ);
    cible.ReseauDevoiement.Assign(&source.ReseauDevoiement);
    cible.ReseauConduitZobu.Assign(&source.ReseauConduitZobu);
    cible.ReseauZobuGrille.Assign(&source.ReseauZobuGrille);
    cible.ReseauRaccordement.Assign(&source.ReseauRaccordement);
    cible.ReseauRefoulement.Assign(&source.ReseauRefoulement);
}
