/*
 * Proposes the conduit's inner section from its fitted floors and writes an accepted one back.
 * PropositionSectionConduit walks every floor once and turns each fitted, width-constrained Zobu
 * or Hovimat floor and each fitted wall shutter of family 0 or 1 into the depth and width it
 * needs, keeping the largest of each. With none of these it falls back to a square section sized
 * from the largest shutter flow. The caller asks Question() when Proposee is set, then passes the
 * accepted sizes to AppliqueSectionConduit.
 */
#include "ColumnDesign/Engine/OptimisationConduit.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One shutter taken into account.
struct TOptimisation_Conduit {
    uint32_t Largeur = 0;
    uint32_t Hauteur = 0;
    uint32_t Debit = 0;
    int32_t Profondeur_Mini = 0;
    int32_t Res_contre_cadre = 0;
    int32_t Profondeur_Ajustee = 0;
    uint32_t Largeur_Ajustee = 0;
};

// Clamps a signed size into uint32_t: -5 gives 0, 5000000000 gives 4294967295, and anything in
// between is kept.
uint32_t Positif(int64_t v) { return v <= 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(v, 4294967295)); }

} // namespace

QString TPropositionConduit::Question() const
{
    return QStringLiteral("Tromalyxe à déterminé les dimensions\najustées du conduit suivantes :\n\nLargeur = %1mm\n"
                          "Profondeur = %2mm\n\nVoulez-vous utiliser ces dimensions ?")
        .arg(Largeur)
        .arg(Profondeur);
}

TPropositionConduit PropositionSectionConduit(const TColonne &colonne, const TLstVolets &volets)
{
    std::vector<TOptimisation_Conduit> liste;
    int64_t P = 0;
    uint32_t L = 0;
    for (const TEtage *etage : colonne) {
        const TEtage &e = *etage;
        if (!e.ComposantPose)
            continue;
        const uint32_t X = e.DimensionX, Y = e.DimensionY;
        // A constrained tunnel shutter counts by its mounting. Mounting 3 gives depth X only with
        // PositionTrainasse 0 and width X only with position 1. Mounting 4 gives depth Y and width
        // X. Any other mounting adds 0 to both.
        if ((e.Nature == NatureZobu || e.Nature == NatureHovimat) && !e.LargeurSansContrainte) {
            TOptimisation_Conduit o;
            o.Largeur = X;
            o.Hauteur = Y;
            if (e.TypeMontage == 3)
                o.Profondeur_Ajustee = e.PositionTrainasse == 0 ? static_cast<int32_t>(X) : 0;
            else if (e.TypeMontage == 4)
                o.Profondeur_Ajustee = static_cast<int32_t>(Y);
            if (e.TypeMontage == 3)
                o.Largeur_Ajustee = e.PositionTrainasse == 1 ? X : 0;
            else if (e.TypeMontage == 4)
                o.Largeur_Ajustee = X;
            // P and L only grow, so the result is the largest need over every counted floor.
            if (o.Profondeur_Ajustee >= 0 && o.Profondeur_Ajustee > P)
                P = o.Profondeur_Ajustee;
            L = std::max(L, o.Largeur_Ajustee);
            liste.push_back(o);
        } else if (e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1) && e.TypeMontage != 3) {
            const bool ligneValide = e.IndiceVolet >= 0 && e.IndiceVolet < static_cast<int32_t>(volets.size());
            const TVolet v = ligneValide ? volets[static_cast<std::size_t>(e.IndiceVolet)] : TVolet{};
            TOptimisation_Conduit o;
            o.Largeur = X;
            o.Hauteur = Y;
            // Minimum depth is the G dimension less the sleeve (mountings 0 and 2 only) and the
            // conduit wall, e.g. 120 - 20 - 10 = 90.
            int64_t mini = v.Cote_G_X;
            if (e.TypeMontage == 0 || e.TypeMontage == 2)
                mini -= e.EpaisseurManchon;
            mini -= e.EpaisseurConduit;
            o.Profondeur_Mini = static_cast<int32_t>(mini);
            o.Res_contre_cadre = static_cast<int32_t>(v.Cote_A_X);
            // With X = 400 and mini = 90, one leaf needs 400 + 90 + 10 = 500, and two leaves need
            // round(200 + 90 + 10) = 300.
            const int64_t ajustee = e.NombreVantail == 2
                ? static_cast<int64_t>(std::nearbyint(X / 2.0 + static_cast<double>(mini) + 10.0))
                : static_cast<int64_t>(X) + mini + 10;
            o.Profondeur_Ajustee = static_cast<int32_t>(ajustee);
            if (ajustee >= 0 && ajustee > P)
                P = ajustee;
            // A counter-frame is fitted when ContreCadre is 0 ("Avec").
            const int64_t cote = e.ContreCadre == 0 ? static_cast<int64_t>(v.Cote_C_X) : static_cast<int64_t>(v.Cote_A_X);
            // ELV 15, X 400 and a frame dimension of 50 give a width of 15 + 15 + 400 + 50 = 480.
            o.Largeur_Ajustee = Positif(2 * static_cast<int64_t>(e.ELV) + X + cote);
            L = std::max(L, o.Largeur_Ajustee);
            liste.push_back(o);
        }
    }
    // Nothing counted: every fitted shutter floor enters with its flow, whatever its family or
    // mounting. With no fitted shutter the list stays empty and nothing is proposed.
    if (liste.empty()) {
        uint32_t Q = 0;
        for (const TEtage *e : colonne)
            if (e->ComposantPose && e->Nature == NatureVolet) {
                TOptimisation_Conduit o;
                o.Debit = e->Debit;
                liste.push_back(o);
                Q = std::max(Q, e->Debit);
            }
        // A square section at 8 m/s.
        const double cote = std::nearbyint(1000.0 * std::sqrt(Q / 28800.0));
        // Q = 2880 gives 1000 x sqrt(0.1), about 316, before rounding. A non-finite result counts
        // as 0.
        P = std::isfinite(cote) ? static_cast<int64_t>(cote) : 0;
        L = Positif(P);
    }
    TPropositionConduit r;
    r.Largeur = ArrondiMultipleSup(L, 10);
    r.Profondeur = ArrondiMultipleSup(Positif(P), 10);
    // Proposed only when the list is not empty and both sizes after ArrondiMultipleSup are
    // non-zero.
    r.Proposee = !liste.empty() && r.Largeur != 0 && r.Profondeur != 0;
    return r;
}

void AppliqueSectionConduit(TColonne &colonne, uint32_t largeur, uint32_t profondeur)
{
    // Only NatureDefaut floors take the section; every other floor keeps its conduit sizes.
    for (TEtage *e : colonne)
        if (e->Nature == NatureDefaut) {
            e->LargeurConduit = largeur;
            e->ProfondeurConduit = profondeur;
        }
}
