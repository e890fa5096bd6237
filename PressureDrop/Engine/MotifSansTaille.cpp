/*
 * Builds the reason shown when a shutter or opening search found no size, testing in a fixed
 * order: no catalogue row, a zero flow, a zero velocity limit, a flow too fast even through the
 * largest free area, then the room of an opening or the conduit. The first test that applies gives
 * the text; none gives an empty string.
 */
#include "PressureDrop/Engine/MotifSansTaille.h"

#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "StudyModel/Engine/FormatNombre.h"

#include <algorithm>

QString MotifRechercheSansTaille(const TRechercheSansTaille &r)
{
    if (!r.volet)
        return QStringLiteral("le catalogue n'a aucun produit pour ces choix");
    if (r.debit <= 0)
        return QStringLiteral("le débit est nul");
    if (r.vitesse <= 0)
        return QStringLiteral("la vitesse maximale est nulle");
    // The largest free area of the product (the tunnel shutter's row holds
    // it too, worked out from each size as its search weighs it).
    double section = 0.0;
    uint32_t largeur = 0, hauteur = 0;
    for (const TPassage_Libre &pl : r.volet->Passage_Libre)
        for (std::size_t i = 0; i < std::min(pl.Largeur.size(), pl.Section.size()); ++i)
            if (pl.Section[i] > section) {
                section = pl.Section[i];
                largeur = pl.Largeur[i];
                hauteur = pl.Hauteur;
            }
    if (section > 0.0) {
        // Sections are in dm2, hence /100 for m2: 5000 m3/h through 40 dm2 needs 1.389 / 0.4 ≈
        // 3.47 m/s, which fails a limit of 3 m/s.
        const double requise = r.debit / 3600.0 / (section / 100.0);
        if (requise > r.vitesse)
            return QStringLiteral("aucune taille ne laisse passer %1 m3/h à %2 m/s au plus : la plus grande "
                                  "(%3 x %4 mm) demanderait %5 m/s")
                .arg(r.debit)
                .arg(r.vitesse)
                .arg(largeur)
                .arg(hauteur)
                .arg(FormatNombre().fixe(1, requise));
    }
    // Reached only when the largest area is fast enough or no area is above 0; the two typed
    // strings fill %3 and %4 in a single arg call.
    if (r.ouvrant)
        return QStringLiteral("aucune taille qui laisse passer %1 m3/h à %2 m/s au plus ne tient dans la place "
                              "disponible (%3 x %4 mm) avec les options choisies")
            .arg(r.debit)
            .arg(r.vitesse)
            .arg(r.largeurDisponible, r.hauteurDisponible);
    if (r.conduitConnu)
        return QStringLiteral("aucune taille qui laisse passer %1 m3/h à %2 m/s au plus ne tient dans le conduit "
                              "de %3 x %4 mm, sous %5 mm de hauteur, avec les options choisies")
            .arg(r.debit)
            .arg(r.vitesse)
            .arg(r.largeurConduit)
            .arg(r.profondeurConduit)
            .arg(r.hauteurSousPlafond);
    return QString();
}
