/*
 * Decides, for the floor picked in the grid, which product pages and option groups the selection
 * panel shows and which page is active, returned as a TPlanSelection. The floor's current shutter
 * size, type and row are written into the caller's TEtatSelection. SelectionnerEtage reads the
 * floor with EtatDeLEtage, then lays out a floor row through PlanEtage or the fan row through
 * PlanTourelle. Row 0 falls back to floor 1 in a façade or when no description is present. Two
 * layouts also write to the study: an opening of unlisted format is set to format 5, and a
 * format-15 fan has a positive IIWistorelagRIsol reset to 0.
 */
#include "ColumnDesign/Engine/SelectionEtage.h"

#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "StudyModel/Engine/Etude/Colonne.h"

using O = TOngletProduit;
using G = TGroupeOptions;

namespace {

// Onglets is indexed by the enum's value. Active also shows the page; when it is called several
// times, the last call wins.
void Montre(TPlanSelection &p, O onglet, bool visible = true) { p.Onglets[static_cast<std::size_t>(onglet)] = visible; }
void Active(TPlanSelection &p, O onglet)
{
    Montre(p, onglet);
    p.OngletActif = static_cast<int>(onglet);
}

void MontreBattants(TPlanSelection &p, bool dujamir, bool krabel)
{
    Montre(p, O::Duja1V, dujamir);
    Montre(p, O::Duja2V, dujamir);
    Montre(p, O::Kra1V, krabel);
    Montre(p, O::Kra2V, krabel);
}

// The selection state of floor n; the last floor of that number.
TEtage *EtatDeLEtage(TColonne &colonne, int n, TEtatSelection &etat, bool &pose)
{
    TEtage *etage = nullptr;
    // pose starts true: it ends false only if a shutter, Zobu or Hovimat floor with that number is
    // unplaced. No floor, or a floor of another nature, leaves it true.
    pose = true;
    for (TEtage *e : colonne) {
        if (e->NumEtage != n)
            continue;
        etage = e;
        // Each matching floor overwrites the state, so the last one counts. A floor of any other
        // nature leaves the previous size untouched.
        if (e->Nature == NatureVolet && e->ComposantPose) {
            etat.DimXVoletEnCours = QString::number(e->DimensionX);
            etat.DimYVoletEnCours = QString::number(e->DimensionY);
        } else if (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) {
            // No size to select again in the lists: neither a tunnel or
            // ceiling shutter's, nor that of a floor selected before when
            // this one has no shutter.
            etat.DimXVoletEnCours.clear();
            etat.DimYVoletEnCours.clear();
        }
        if (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) {
            etat.TypeVoletEnCours = e->NombreVantail;
            if (!e->ComposantPose)
                pose = false;
        }
    }
    return etage;
}

// Layout over a floor row (n > 0). premierEtage: the fan row was asked for
// and floor 1 stands in for it, the shutter pages are decided once.
void PlanEtage(TColonne &colonne, TEtage *etage, const TEtatSelection &etat, bool pose, bool premierEtage,
               TPlanSelection &p)
{
    const bool extraction = colonne.TypeColonne == 0;
    const uint8_t type = etat.TypeVoletEnCours;
    // Without a floor, famille is -1 and battants is 1, so none of the family branches below can
    // match.
    const int famille = etage ? etage->FamilleVolet : -1;
    const int battants = etage && etage->NombreVantail == 2 ? 2 : 1;
    const bool volet = etage && etage->Nature == NatureVolet;

    // Types 1 and 2 show all four leaf pages by default. A family-1 shutter keeps only the Krabel
    // pages. A placed family-0 shutter keeps only the standard pages plus the Krabel panel.
    // Anything else activates a standard page, the two-leaf one only for a placed two-leaf
    // shutter.
    if (type == 1 || type == 2) {
        MontreBattants(p, true, true);
        if (volet && famille == 1) {
            MontreBattants(p, false, true);
            Active(p, pose ? (battants == 2 ? O::Kra2V : O::Kra1V) : O::Kra1V);
        } else if (volet && famille == 0 && pose) {
            MontreBattants(p, true, false);
            p.PanneauKrabels = true;
            Active(p, battants == 2 ? O::Duja2V : O::Duja1V);
        } else {
            Active(p, pose && volet ? (battants == 2 ? O::Duja2V : O::Duja1V) : O::Duja1V);
        }
    } else if ((type == 3 || type == 5) && (extraction || pose) && !premierEtage) {
        Montre(p, O::Zobu);
        Montre(p, O::Hovimat);
        Active(p, type == 3 ? O::Zobu : O::Hovimat);
    } else if ((type == 3 || type == 5) && extraction && premierEtage) {
        Montre(p, O::Zobu);
        Montre(p, O::Hovimat);
        Active(p, O::Hovimat);
    }
    p.SaisiesVolet = true;
    p.SaisiesExtraction = true;
    // A supply conduit offers no tunnel or ceiling shutter, but shows the
    // one a floor already carries.
    if (!extraction && !(pose && (type == 3 || type == 5))) {
        Montre(p, O::Zobu, false);
        Montre(p, O::Hovimat, false);
    }

    if (EstConduitFacade(colonne)) {
        MontreBattants(p, false, false);
        Montre(p, O::Zobu, false);
        Montre(p, O::Hovimat, false);
        p.PanneauKrabels = false;
        p.OngletActif = -1;
        if (etage && etage->Nature == NatureOuvrant) {
            switch (etage->FormatVentil) {
            case 6: Active(p, O::Fenlurk); break;
            case 10: Active(p, O::FenlurkPanneau); break;
            case 5: Active(p, O::Brodimexa); break;
            case 13: Active(p, O::Sepluk); break;
            default:
                if (!premierEtage) {
                    etage->FormatVentil = 5;
                    Active(p, O::Brodimexa);
                }
                break;
            }
        }
    }

    // A floor with another below it is reached by a trailing duct; the
    // lowest stands at the column foot.
    if (etage) {
        bool dessous = false;
        for (const TEtage *e : colonne)
            if (e->NumEtage > etage->NumEtage)
                dessous = true;
        // The values 3 and 4 match the mounting types ProduitZobu reads for a trailing duct and a
        // column foot.
        p.MontageZobu = dessous ? 3 : 4;
    }
    p.RechercheVolets = true;
}

void PlanTourelle(TColonne &colonne, TPlanSelection &p)
{
    const bool extraction = colonne.TypeColonne == 0;
    // Supply conduits show the roof-outlet page and extraction conduits the fan page; the casing
    // page is always shown. Only the first fan row of the column is read.
    p.PanneauSurTourelle = true;
    p.PagesSelectionVentilateur = true;
    p.SaisiesExtraction = extraction;
    p.PdcSuppCaisson = extraction;
    if (!extraction)
        Montre(p, O::Souche);
    else
        Montre(p, O::Tourelle);
    Montre(p, O::Caisson);

    TEtage *t = nullptr;
    for (TEtage *e : colonne)
        if (e->Nature == NatureTourelle) {
            t = e;
            break;
        }
    const bool pose = t && t->ComposantPose;
    const uint8_t format = t ? t->FormatVentil : 0;
    p.Groupes = GroupesOptionsTourelle(t, colonne.TypeColonne);
    if (!extraction) {
        // On supply, a placed roof outlet (formats 1 to 3) opens its own page and any other placed
        // unit opens the casing page. With nothing placed, the outlet page opens and asks for
        // sizing.
        if (pose && format >= 1 && format <= 3) {
            Active(p, O::Souche);
        } else if (pose) {
            Active(p, O::Caisson);
        } else {
            Active(p, O::Souche);
            p.DimensionneSouche = true;
        }
    } else if (!pose) {
        Active(p, O::Tourelle);
    } else {
        switch (format) {
        case 4:
        case 11:
        case 16:
        case 17: Active(p, O::Caisson); break;
        case 14:
        case 15:
            Active(p, O::Caisson);
            // Formats 14 and 15 fill the insulation choice, mineral wool only for 15. Format 15
            // also clears a positive IIWistorelagRIsol on the fan row itself.
            p.RemplitIsolation = true;
            p.IsolationLaineMinerale = format == 15;
            if (format == 15 && t->IIWistorelagRIsol > 0)
                t->IIWistorelagRIsol = 0;
            break;
        default: Active(p, O::Tourelle); break;
        }
    }
    p.BoutonsPreferences = pose;
    p.RechercheVentilateurs = true;
}

} // namespace

QString LegendeOngletProduit(TOngletProduit onglet)
{
    // Indexed by the enum's value, so the 13 entries must stay in TOngletProduit's order.
    static const char *const legendes[] = {"Duja.1V", "2V",      "Kra.1V",          "2V",     "Zobu Des",
                                           "Hovimat", "Brodimexa", "Fenlurk",       "Fenlurk Panneau", "Sepluk",
                                           "Tourelle", "Caisson", "Souche"};
    return QString::fromUtf8(legendes[static_cast<int>(onglet)]);
}

std::array<bool, kNombreGroupesOptions> GroupesOptionsTourelle(const TEtage *t, uint8_t typeColonne)
{
    std::array<bool, kNombreGroupesOptions> g{};
    const auto montre = [&g](G groupe) { g[static_cast<std::size_t>(groupe)] = true; };
    // With no fan or an unplaced one, the casing group is shown together with Gurbix on extraction
    // (type 0) or Norbaxi otherwise. A placed fan shows one group per listed format; other formats
    // show none.
    if (!t || !t->ComposantPose) {
        montre(G::WistorelagCaisson);
        montre(typeColonne == 0 ? G::Gurbix : G::Norbaxi);
        return g;
    }
    switch (t->FormatVentil) {
    case 0: montre(G::Gurbix); break;
    case 4: montre(G::Zumerak); break;
    case 8: montre(G::Zud); break;
    case 9: montre(G::Norbaxi); break;
    case 11: montre(G::Mafru); break;
    case 12: montre(G::MafruT); break;
    case 14:
    case 15: montre(G::WistorelagCaisson); break;
    case 16: montre(G::WistorelagT); break;
    case 17: montre(G::Morbuli); break;
    default: break;
    }
    return g;
}

std::array<bool, kNombreGroupesOptions> GroupesOptionsLigne(OptionsVentilateur options)
{
    std::array<bool, kNombreGroupesOptions> g{};
    const auto montre = [&g](G groupe) { g[static_cast<std::size_t>(groupe)] = true; };
    switch (options) {
    case OptionsVentilateur::Gurbix: montre(G::Gurbix); break;
    case OptionsVentilateur::WistorelagCaisson: montre(G::WistorelagCaisson); break;
    case OptionsVentilateur::WistorelagT: montre(G::WistorelagT); break;
    case OptionsVentilateur::Morbuli: montre(G::Morbuli); break;
    case OptionsVentilateur::Aucune: break;
    }
    return g;
}

bool EstConduitFacade(const TColonne &colonne)
{
    // A conduit counts as a façade as soon as any floor is an opening.
    for (const TEtage *e : colonne)
        if (e->Nature == NatureOuvrant)
            return true;
    return false;
}

TPlanSelection SelectionnerEtage(TColonne &colonne, int n, bool descriptionPresente, TEtatSelection &etat)
{
    TPlanSelection p;
    etat.NumEtageEnCours = n;
    p.Conduit = true;
    p.Etage = n;
    p.LigneGrille = n;
    bool pose = true;
    TEtage *etage = EtatDeLEtage(colonne, n, etat, pose);
    p.Facade = EstConduitFacade(colonne);
    p.DeuxVitessesCaissons = DeuxDebitsDistincts(colonne);
    p.LegendeValider = p.Facade ? QStringLiteral("Valider la façade") : QStringLiteral("Valider le conduit");

    if (n > 0) {
        PlanEtage(colonne, etage, etat, pose, false, p);
        return p;
    }
    // In a façade, row 0 is laid out as floor 1. The recursive call has n = 1, so it takes the
    // floor branch and ends there.
    if (descriptionPresente) {
        if (p.Facade) {
            TPlanSelection premier = SelectionnerEtage(colonne, 1, descriptionPresente, etat);
            premier.LigneGrille = 1;
            return premier;
        }
        PlanTourelle(colonne, p);
        return p;
    }
    // No floor shows a product yet: floor 1 stands in for the fan row.
    etat.NumEtageEnCours = 1;
    p.Etage = 1;
    p.LigneGrille = 1;
    etage = EtatDeLEtage(colonne, 1, etat, pose);
    PlanEtage(colonne, etage, etat, pose, true, p);
    return p;
}
