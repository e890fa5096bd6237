/*
 * Builds the branch of a fire scenario. constitue_branche empties the element table and refreshes
 * the offset sections with MajDevoiements. It then walks from the fire floor up to floor 1, writes
 * each floor's rows through TEcritureBranche, and ends with the fan row. The running flow T grows
 * by the fire floor's design flow and by each leak row, and every row records T as its cumulative
 * flow. Any failure empties the table and returns a branch whose Erreur says why, so a caller
 * never sees a partial table.
 */
#include "ColumnDesign/Engine/BrancheColonne.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"

#include <cmath>

namespace {

constexpr uint8_t kFormeRectangulaire = 5;

// The three shutter natures. A fire floor of one of them adds its design flow to the branch.
bool EstVoletFerme(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat;
}

// Leak rate of a closed shutter: the Krabel range and ceiling shutters are
// tight to 2 %, the others leak the expert rate.
double TauxFuiteVolet(const TEtage &e, int tauxFuite)
{
    return (e.FamilleVolet == 1 || e.Nature == NatureHovimat) ? 2.0 : static_cast<double>(tauxFuite);
}

// Truncates toward zero: 12.9 gives 12 and -3.7 gives -3. A NaN, an infinity or a value beyond the
// int32 range gives 0 rather than an out-of-range conversion.
int32_t Entier(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return 0;
    return static_cast<int32_t>(std::trunc(v));
}

// Writes the rows of one branch, refusing the 201st.
class TEcritureBranche {
public:
    explicit TEcritureBranche(TTableElementsColonne &table) : FTable(table) {}

    // Takes the next row from the table. Once Ligne returns null, the overflow flag is set and
    // null is returned, and the caller must stop the branch.
    TEnr_Element_Colonne *Ajoute(uint8_t code, const TEtage &etage)
    {
        TEnr_Element_Colonne *l = FTable.Ligne(FProchaine);
        if (!l) {
            FDebordement = true;
            return nullptr;
        }
        ++FProchaine;
        l->Forme = kFormeRectangulaire;
        l->CodeElement = code;
        l->Cote1 = static_cast<int32_t>(etage.LargeurConduit);
        l->Cote2 = static_cast<int32_t>(etage.ProfondeurConduit);
        return l;
    }
    int Prochaine() const { return FProchaine; }
    bool Debordement() const { return FDebordement; }

private:
    TTableElementsColonne &FTable;
    // Rows are numbered from 1, so after n rows this is n+1, the value reported as NbCompo.
    int FProchaine = 1;
    bool FDebordement = false;
};

} // namespace

TEtage *TrouveEtage(const TColonne &colonne, int numEtage)
{
    for (TEtage *e : colonne)
        if (e->NumEtage == numEtage && EstEtageDeColonne(*e))
            return e;
    return nullptr;
}

TEtage *TrouveTourelle(const TColonne &colonne)
{
    TEtage *premiere = nullptr;
    for (TEtage *e : colonne) {
        if (e->Nature != NatureTourelle)
            continue;
        if (e->NumEtage == 0)
            return e;
        if (!premiere)
            premiere = e;
    }
    return premiere;
}

void MajDevoiements(TColonne &colonne)
{
    TEtage *tourelle = TrouveTourelle(colonne);
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        TEtage &e = *colonne.GetItem(i);
        if (!EstEtageDeColonne(e))
            continue;
        // Floors 2 and up: the offset ends in the section of floor NumEtage-1 when that floor
        // exists, otherwise its end keeps the sizes it already had.
        if (e.NumEtage >= 2 && e.Devoiement) {
            TReseau &r = e.ReseauDevoiement;
            r.Depart.Hauteur = e.ProfondeurConduit;
            r.Depart.Largeur = e.LargeurConduit;
            if (const TEtage *dessus = TrouveEtage(colonne, e.NumEtage - 1)) {
                r.Arrivee.Hauteur = dessus->ProfondeurConduit;
                r.Arrivee.Largeur = dessus->LargeurConduit;
            }
        } else if (e.NumEtage == 1) {
            // With or without an offset, the fan row ends up with floor 1's own section, because
            // floor 1's offset both starts and ends there.
            TReseau &r = e.ReseauDevoiement;
            if (e.Devoiement) {
                r.Depart.Hauteur = r.Arrivee.Hauteur = e.ProfondeurConduit;
                r.Depart.Largeur = r.Arrivee.Largeur = e.LargeurConduit;
                if (tourelle) {
                    tourelle->ProfondeurConduit = r.Arrivee.Hauteur;
                    tourelle->LargeurConduit = r.Arrivee.Largeur;
                }
            } else if (tourelle) {
                tourelle->ProfondeurConduit = e.ProfondeurConduit;
                tourelle->LargeurConduit = e.LargeurConduit;
            }
        }
    }
}

TBranche constitue_branche(TTableElementsColonne &table, TColonne &colonne, int etEnCours, int tauxFuite)
{
    TBranche b;
    table.VideLignes();
    MajDevoiements(colonne);
    TEcritureBranche ecriture(table);
    int32_t T = 0; // flow through the conduit at the element
    int32_t F = 0; // design flow of the fire floor
    // Every failure goes through echec, which empties the table and resets b so that no count from
    // the partial walk survives; only Erreur is set.
    auto echec = [&](const QString &raison) {
        table.VideLignes();
        b = TBranche{};
        b.Erreur = raison;
        return b;
    };
    auto trop = [&] {
        return echec(QStringLiteral("La branche de l'étage n° %1 dépasse les %2 éléments que le calcul admet.")
                         .arg(etEnCours)
                         .arg(TTableElementsColonne::NombreLignes));
    };

    if (const int manquant = EtageManquant(colonne, etEnCours))
        return echec(MessageEtageManquant(manquant, etEnCours)
                     + QStringLiteral(" : la branche de ce scénario ne peut pas être construite."));
    // Walks toward the fan in smoke order: a fire on floor 3 writes floors 3, 2 and 1, then the
    // fan row.
    for (int f = etEnCours; f >= 1; --f) {
        const TEtage &e = *TrouveEtage(colonne, f);   // every floor is there: checked above
        const bool incendie = f == etEnCours;
        // Writes a 147 row only for a floor with an offset. It returns false only on overflow, so
        // a floor without an offset counts as success.
        auto ajouteDevoiement = [&] {
            if (!e.Devoiement)
                return true;
            TEnr_Element_Colonne *l = ecriture.Ajoute(147, e);
            if (!l)
                return false;
            l->NumEtage = static_cast<uint8_t>(f);
            l->DebitCumule = T;
            return true;
        };
        // Parametre is the floor height divided by 1000: a HauteurSousPlafond of 2800 gives 2.8.
        auto ajouteConduit = [&] {
            TEnr_Element_Colonne *l = ecriture.Ajoute(1, e);
            if (!l)
                return false;
            l->Parametre = e.HauteurSousPlafond / 1000.0;
            l->DebitCumule = T;
            return true;
        };

        // An unfitted floor adds only its offset and its conduit run: no shutter row and no leak
        // row.
        if (!e.ComposantPose) {
            if (!ajouteDevoiement() || !ajouteConduit())
                return trop();
            continue;
        }

        uint8_t code = 0;
        if (e.Nature == NatureVolet)
            code = incendie ? 135 : 145;
        else if (e.Nature == NatureZobu)
            code = incendie ? 24 : 145;
        else if (e.Nature == NatureHovimat)
            code = incendie ? 149 : 145;
        // Only a fitted shutter on the fire floor sets T and F to its design flow. F therefore
        // stays 0 when the fire floor has no shutter of these natures, and that zeroes the leaks
        // of the floors between it and the fan.
        if (incendie && EstVoletFerme(e)) {
            T += static_cast<int32_t>(e.Debit);
            F = static_cast<int32_t>(e.Debit);
        }
        // A fitted floor of another nature (a facade opening) keeps its row
        // with code 0, which the engine passes over; its leak and its
        // conduit still count.
        TEnr_Element_Colonne *volet = ecriture.Ajoute(code, e);
        if (!volet)
            return trop();
        volet->NumEtage = static_cast<uint8_t>(f);
        volet->Debit = static_cast<int32_t>(e.Debit);
        volet->DebitCumule = T;
        // Fire rating 0 gives 1.0, ratings 1 and 2 give 2.0, and any other rating leaves Parametre
        // untouched.
        if (e.DegreCoupeFeu == 0)
            volet->Parametre = 1.0;
        else if (e.DegreCoupeFeu == 1 || e.DegreCoupeFeu == 2)
            volet->Parametre = 2.0;

        // Each fitted floor between the fire and the fan adds its leak, truncated. Debit 3333 at 5
        // % gives 166.65, so 166 is added to T; a Krabel shutter at 2 % gives 66.
        if (!incendie) {
            TEnr_Element_Colonne *l = ecriture.Ajoute(146, e);
            if (!l)
                return trop();
            const int32_t fuite = F == 0 ? 0 : Entier(e.Debit * TauxFuiteVolet(e, tauxFuite) / 100.0);
            T += fuite;
            l->Debit = fuite;
            l->DebitCumule = T;
        } else {
            // Fitted floors below the fire (higher numbers) are not on the path but leak into it,
            // whatever their nature. Each leak is rounded to the nearest whole, so 3333 at 5 %
            // gives 167. The sum goes into a single 148 row, which is left out when the sum is
            // zero.
            int32_t somme = 0;
            for (const TEtage *autre : colonne) {
                if (!EstEtageDeColonne(*autre) || autre->NumEtage <= etEnCours || !autre->ComposantPose)
                    continue;
                somme += Entier(std::nearbyint(autre->Debit * TauxFuiteVolet(*autre, tauxFuite) / 100.0));
            }
            if (somme != 0) {
                TEnr_Element_Colonne *l = ecriture.Ajoute(148, e);
                if (!l)
                    return trop();
                T += somme;
                l->Debit = somme;
                l->DebitCumule = T;
            }
        }
        // The order of rows within a floor is shutter, leak, offset, then conduit run.
        if (!ajouteDevoiement())
            return trop();
        // A tunnel or ceiling shutter mounted at the foot of the conduit
        // replaces the conduit run of its floor.
        const bool piedDeColonne = (e.Nature == NatureZobu || e.Nature == NatureHovimat) && e.TypeMontage == 4;
        if (!piedDeColonne && !ajouteConduit())
            return trop();
    }

    // The closing 144 row carries the final T. A missing fan row gives its own error, while a full
    // table gives the overflow error.
    const TEtage *tourelle = TrouveTourelle(colonne);
    TEnr_Element_Colonne *l = tourelle ? ecriture.Ajoute(144, *tourelle) : nullptr;
    if (!l)
        return tourelle ? trop()
                        : echec(QStringLiteral("Le conduit n'a pas de ligne de ventilateur : la branche de l'étage "
                                               "n° %1 ne peut pas être construite.")
                                    .arg(etEnCours));
    l->DebitCumule = T;

    // NbCompo is the next free row number, one above the count of rows written.
    b.Construite = true;
    b.NbCompo = ecriture.Prochaine();
    b.DebitColonne = T;
    b.DebitFeu = F;
    return b;
}
