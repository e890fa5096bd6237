/*
 * Builds a new conduit on the given study: a fan row numbered 0, then fifty fitted shutter floors
 * of identical size, then a defaults row numbered -1. The caller owns the result.
 */
#include "bench/reference/ColonneCinquanteEtages.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/Etage.h"

std::unique_ptr<TColonne> ColonneCinquanteEtages(TBatimentTmx *etude)
{
    auto colonne = std::make_unique<TColonne>(1, 0, etude);
    colonne->Add(std::make_unique<TEtage>(0, NatureTourelle, 0));
    for (int n = 1; n <= 50; ++n) {
        auto e = std::make_unique<TEtage>(static_cast<int8_t>(n), NatureVolet, 0);
        e->ComposantPose = true;
        e->FamilleVolet = 0;
        // The design flow cycles with n % 7, e.g. floor 6 gives 3240 m3/h and floor 7 gives 3000.
        e->Debit = 3000 + 40 * (n % 7);
        e->Pdc = 25.0;
        e->LargeurConduit = 700;
        e->ProfondeurConduit = 500;
        e->HauteurSousPlafond = 2800;
        e->DimensionX = 500;
        e->DimensionY = 400;
        e->Section = 16;
        // Only floors 10, 20, 30, 40 and 50 carry a three-component offset network.
        if (n % 10 == 0) {
            e->Devoiement = true;
            e->ReseauDevoiement.AjouteComposant(1, -1, QStringLiteral("1"));
            e->ReseauDevoiement.AjouteComposant(0, -1, QStringLiteral("1500"));
            e->ReseauDevoiement.AjouteComposant(1, -1, QStringLiteral("1"));
        }
        colonne->Add(std::move(e));
    }
    colonne->Add(std::make_unique<TEtage>(-1, NatureDefaut, 0));
    return colonne;
}
