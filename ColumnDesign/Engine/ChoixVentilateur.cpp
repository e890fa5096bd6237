#include "ColumnDesign/Engine/ChoixVentilateur.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "ColumnDesign/Engine/StockageEtage.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/FormatNombre.h"

#include <cmath>

namespace {

uint32_t Entier(double v)
{
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r <= 0.0)
        return 0;
    return r >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(r);
}

// A flow or a pressure as the messages write it: two decimals at most.
QString Nombre(double v) { return FormatNombre().general(std::nearbyint(v * 100.0) / 100.0); }

// The chosen fan's connection: its inlet and outlet sizes on the fan row's
// two networks, with the connection piece the options ask for.
void RaccordeVentilateur(const TContexteColonne &c, TEtage &t, const TEnr_Vent_Selec &v, int format)
{
    RaccordeAspiration(t.ReseauRaccordement, v, format, c.Reglages);
    RaccordeRefoulement(t.ReseauRefoulement, v, format, c.Reglages);
}

// The pressure the fan row keeps for its fan: the fan's pressure at the duty
// flow Q on its curve, adjusted for a ducted discharge (the pressure the
// conduit can use, which the check after every recalculation compares with
// the worst scenario's). The choice stores the same value as the check, so
// that a fan chosen, then found again on the next visit, changes nothing.
double PressionTourelle(const TEnr_Vent_Selec &G, const TEtage &t, double Q, uint8_t format, double surfaceSortie,
                        double surfaceSortieAvecBride)
{
    return PressionVentilateurAuPoint(G, Q, format, t.CBRefoulement, surfaceSortie, surfaceSortieAvecBride);
}

} // namespace

TResultatChoix ChoixVentilateur(TContexteColonne &c, int ligne, const QString &codeArticleTourelle)
{
    TResultatChoix resultat;
    if (!c.Colonne)
        return resultat;
    const TEnr_Vent_Selec *selection = c.Selection->Ligne(ligne);
    if (!selection || selection->FDesignation.isEmpty())
        return resultat;
    const TEnr_Vent_Selec choisi = *selection;
    SelectionneLigneVentilateur(c, ligne);
    TEtage *tourelle = TrouveTourelle(*c.Colonne);
    const int format =
        c.VentilateurEnCours ? FormatVentilateurPourPage(c.Reglages, c.TypeColonne(), *c.VentilateurEnCours) : -1;
    if (format >= 0 && tourelle) {
        const TBaseVentilateur &v = *c.VentilateurEnCours;
        const QString code = (format == 0 && !codeArticleTourelle.isEmpty()) ? codeArticleTourelle : v.CodeArticle1;
        const double pression = PressionTourelle(choisi, *tourelle, c.Resume->DebitDefavorable(),
                                                 static_cast<uint8_t>(format), choisi.SurfaceSortie,
                                                 choisi.SurfaceSortieAvecBride);
        StockDonneesTourelle(*c.Colonne, tourelle->NumEtage, code, choisi.FDesignation, static_cast<uint8_t>(format),
                             Entier(pression));
        RaccordeVentilateur(c, *tourelle, choisi, format);
        if (format >= 14 && format <= 16) {
            tourelle->Taille = choisi.PTaille;
            tourelle->Pole2V = choisi.Pole2V;
            tourelle->SurfaceSortie = choisi.SurfaceSortie;
            tourelle->SurfaceSortieAvecBride = choisi.SurfaceSortieAvecBride;
            tourelle->wistorelagTATR_noCourbeSAP = choisi.NoCourbeSAP;
            tourelle->wistorelagTATR_puissanceMoteurSAP = choisi.PuissanceMoteurSAP;
        } else if (format == 0) {
            tourelle->abrege = choisi.FAbrege;
        }
        tourelle->IndiceTableauGeneral = choisi.FIndiceTableauGeneral;
        resultat.Enregistre = true;
    }
    // A line the fan row cannot take changes nothing: the fan in place keeps
    // the real flows computed with it (erased here, they would stay erased
    // until the page is left, while a study opened afresh shows them).
    if (resultat.Enregistre)
        EffaceDebitsReels(*c.Colonne);
    resultat.Recherche = RechercheVentilateurs(c);
    if (!resultat.Enregistre)
        return resultat;
    if (resultat.Recherche.LigneChoisie == 0) {
        InitVentilateurSelectionne(*c.VentilateurSelectionne);
        *c.VentilateurSelectionne = choisi;
    }
    resultat.Debits = CalculerDebitsAuxVolets(c);
    return resultat;
}

TVerificationVentilateur VerifierVentilateurApresCalcul(TContexteColonne &c)
{
    TVerificationVentilateur resultat;
    TEtage *t = c.Colonne ? TrouveTourelle(*c.Colonne) : nullptr;
    if (!t)
        return resultat;
    if (t->FormatVentil == 1 || t->FormatVentil == 2 || t->FormatVentil == 3) {
        const TPointDeFonctionnement p = PointDeFonctionnement(c);
        t->Pdc = std::nearbyint(
            CalculerSouche(*c.Colonne, DimensionsSoucheDeTourelle(*t), p.DebitSouche(), p.PdcReseauSouche()).PdcTotale);
        return resultat;
    }
    // The fan checked is the one the fan row holds: the grid line that found
    // it again, or, when the new duty no longer lists it, its own row of the
    // fan table. Its curve, range and networks are then those of the state
    // as it stands, never a reset line's zeros. The chosen fan itself stays
    // as the search left it (the real flows use a fan found again only).
    TEnr_Vent_Selec &choisi = *c.VentilateurSelectionne;
    const auto vide = [](const TEnr_Vent_Selec &v) {
        return v.FAbrege.isEmpty() && v.FDesignation.isEmpty() && v.deb_max == 0;
    };
    const TEnr_Vent_Selec *ligneTable = vide(choisi) ? LigneTableTourelle(c, *t) : nullptr;
    TEnr_Vent_Selec horsListe = ligneTable ? *ligneTable : TEnr_Vent_Selec{};
    TEnr_Vent_Selec &G = ligneTable ? horsListe : choisi;
    const bool connu = !vide(G);
    const double Q = c.Resume->DebitDefavorable();
    const double R = t->CBPasDeTestSurPDC ? 0.0 : c.Resume->PdcAffichee();
    bool garde = false;
    QString raison = connu ? QStringLiteral("son débit de sélection, %1 m3/h, sort de sa courbe, de %2 à %3 m3/h")
                                 .arg(Nombre(Q))
                                 .arg(G.deb_min)
                                 .arg(G.deb_max)
                           : QStringLiteral("il ne figure pas dans la table des ventilateurs du logiciel");
    if (connu && Q >= G.deb_min && Q <= G.deb_max) {
        const double Pa = PressionTourelle(G, *t, Q, t->FormatVentil, t->SurfaceSortie, t->SurfaceSortieAvecBride);
        // A fan the search did not list has no networks' pressure drop of
        // this duty: its row of the shared fan table holds what the last
        // search, of another duty or another conduit, left there.
        if (EstCaissonAvecReseaux(t->FormatVentil) || ligneTable)
            CalculPdcReseauxTourelle(c, *t, G, t->CBRefoulement);
        const double N = static_cast<double>(G.PDCRaccordement);
        if (Pa - N >= R) {
            t->Pdc = std::nearbyint(Pa);
            t->Debit = Entier(Q);
            garde = true;
        }
        raison = QStringLiteral("à %1 m3/h il donne %2 Pa, ses réseaux déduits, pour %3 Pa demandés")
                     .arg(Nombre(Q), Nombre(Pa - N), Nombre(R));
    }
    if (garde)
        return resultat;
    resultat.Supprime = t->ComposantPose;
    if (t->ComposantPose) {
        const QString nom = G.FDesignation.isEmpty() ? t->Libelle() : G.FDesignation;
        resultat.Message = QStringLiteral("Le ventilateur « %1 » du conduit « %2 » va être supprimé car il ne "
                                          "correspond plus aux données de l'étude : %3.\nVeuillez sélectionner un "
                                          "autre ventilateur.")
                               .arg(nom, c.Colonne->NomColonne, raison);
    }
    t->ComposantPose = false;
    t->AutoChange = 0;
    t->Debit = Entier(Q);
    InitVentilateurSelectionne(choisi);
    return resultat;
}
