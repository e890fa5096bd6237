/*
 * Builds the list of fans offered for one conduit. RechercheVentilateurs computes the scenarios
 * and turns the worst one into selection hypotheses. RechercheVentilateur then adds each fan's own
 * connection and discharge losses to the required pressures and keeps the fans that pass
 * validation, sorted by price, in the selection rows. Finally RetrouveVentilateurChoisi and
 * SelectionneLigneVentilateur find the fan row's stored fan again. The steps share state through
 * TContexteColonne: Selection, ListeResultats, VentilateurEnCours, VentilateurSelectionne and
 * Hypotheses. The remaining functions build the operating point and the messages shown when no
 * fan, or no storable fan, is found.
 */
#include "ColumnDesign/Engine/RechercheVentilateurs.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

void ViderLigneSelection(TEnr_Vent_Selec &ligne)
{
    ligne = TEnr_Vent_Selec{};
    // The index −1 marks the row as empty: NombreLignesVentilateurs stops at the first row whose
    // index is below 1.
    ligne.FIndiceTableauGeneral = -1;
}

// A smoke fan is listed only when its highest curve, at the duty flow,
// gives at least the pressure the duty needs (its networks' included). The
// validation's operating range reaches a little above the curve (a band's
// upper edge lies 0.01 Pa over its curve, the range under a hollow curve is
// drawn by chords), so a duty just above the curve can pass it.
bool CouvreLaPression(const TBaseVentilateur &v, const THypotheses &h)
{
    // A duty that is neither smoke extraction nor smoke supply gets no pressure check here.
    if (!h.IsDesenfumageExtraction && !h.IsDesenfumageSoufflage)
        return true;
    // When called from RechercheVentilateur, these maxima already include the fan's network losses
    // added just before validation.
    const double requise = h.TypeVentilation == 2 ? h.PressionSoufMax : h.PressionExtMax;
    return v.PointPressionSurCourbeGv_AQmax >= requise;
}

} // namespace

void InitialiserHypothesesVentilateur(THypotheses &h, const TReglagesColonne &r, int typeVentilation, int modele,
                                      int nombreVitesses, double Pmin, double Qmin, double Pmax, double Qmax)
{
    // TypeVentilation 1 fills the extraction fields and 2 the supply fields. Any other value
    // leaves both sets of fields as Init set them.
    h.Init();
    if (typeVentilation == 1) {
        h.QExtMax = Qmax;
        h.QExtMin = Qmin;
        h.QExtConsoMax = h.QExtMax;
        h.QExtConsoMin = h.QExtMin;
        h.PressionExtMax = Pmax;
        h.PressionExtMin = Pmin;
        h.Technique = 5;
        h.ModeleExt = modele;
        h.C4 = 1;
        h.IsDesenfumageExtraction = true;
        h.IsDesenfumageSoufflage = false;
    } else if (typeVentilation == 2) {
        h.QsoufMax = Qmax;
        h.QSoufMin = Qmin;
        h.QSoufConsoMax = h.QsoufMax;
        h.QSoufConsoMin = h.QSoufMin;
        h.PressionSoufMax = Pmax;
        h.PressionSoufMin = Pmin;
        h.Technique = 6;
        h.ModeleSouf = modele;
        h.C4 = 0;
        h.IsDesenfumageSoufflage = true;
        h.IsDesenfumageExtraction = false;
    }
    h.TypeVentilation = typeVentilation;
    h.TypeLocalExt = 5;
    h.TypeLocalSouf = 5;
    h.TypeMoteurDesenfumage = nombreVitesses;
    h.Marche = 0;
    h.TestDebitMax = false;
    // The filters are taken in the order R, EL, TA, TR, and only the first one ticked counts. With
    // none ticked, the casing size and drive type stay as Init set them.
    if (r.FiltreR) {
        h.TailleBoitier = 2;
        h.TypeEntrainement = 2;
    } else if (r.FiltreEL) {
        h.TailleBoitier = 1;
        h.TypeEntrainement = 2;
    } else if (r.FiltreTA) {
        h.TailleBoitier = 1;
        h.TypeEntrainement = 3;
    } else if (r.FiltreTR) {
        h.TailleBoitier = 1;
        h.TypeEntrainement = 1;
    }
    h.isRefoulementRaccorde = r.Refoulement;
}

int FormatVentilateurPourPage(const TReglagesColonne &r, uint8_t typeColonne, const TBaseVentilateur &v)
{
    // Returns −1 for a fan this page cannot store. The roof-fan page stores only Gurbix fans, as
    // format 0. The box page stores Wistorelag fans as formats 14 to 16, and Morbuli standard fans
    // as format 17 only on conduit type 1.
    if (r.Page == PageVentilateur::Tourelle)
        return (v.isGurbix() || v.isGurbixF400()) ? 0 : -1;
    if (r.Page != PageVentilateur::Caisson)
        return -1;
    if (v.isWistorelagR())
        return 14;
    if (v.isWistorelagREL())
        return 15;
    if (v.isWistorelagTA_TR())
        return 16;
    if (typeColonne == 1 && v.isMorbuliStandard())
        return 17;
    return -1;
}

void RaccordeAspiration(TReseau &racc, const TEnr_Vent_Selec &v, int format, const TReglagesColonne &r)
{
    for (TComposant *bout : {&racc.Depart, &racc.Arrivee}) {
        // Negative inlet sizes are stored as 0 because the fields are unsigned. Formats other than
        // 14 to 17 keep the family the network already had.
        bout->Hauteur = static_cast<uint32_t>(std::max(0, v.H_Aspi));
        bout->Largeur = static_cast<uint32_t>(std::max(0, v.L_Aspi));
        bout->Diametre = v.DiametreEntree;
        if (format == 14 || format == 15)
            bout->Famille = r.TransfoRectCircAspi ? 1 : 0;
        else if (format == 16)
            bout->Famille = r.Aspiration ? r.IndiceAspiration : 0;
        else if (format == 17)
            bout->Famille = r.Raccordement ? r.IndiceRaccordement : 1;
    }
    VerificationTransformation(racc);
}

void RaccordeRefoulement(TReseau &refoul, const TEnr_Vent_Selec &v, int format, const TReglagesColonne &r)
{
    // The discharge start is treated as square, with height and width both set to the outlet
    // diameter.
    refoul.Depart.Hauteur = v.DiametreSortie;
    refoul.Depart.Largeur = v.DiametreSortie;
    refoul.Depart.Diametre = v.DiametreEntree;
    if (format == 17)
        refoul.Depart.Famille = r.Raccordement ? r.IndiceRaccordement : 1;
    VerificationTransformation(refoul);
}

double PressionVentilateurAuPoint(const TEnr_Vent_Selec &G, double Q, uint8_t format, bool refoulement,
                                  double surfaceSortie, double surfaceSortieAvecBride)
{
    // The fan curve alone applies to fans without networks or when the discharge is not connected.
    double Pa = ValeurPolynome5(G.a0, G.a1, G.a2, G.a3, G.a4, G.a5, Q);
    if (!EstCaissonAvecReseaux(format) || !refoulement)
        return Pa;
    if (format == 16) {
        // Outlet term of a Wistorelag TA/TR: none when an area is missing.
        if (surfaceSortie > 0.0 && surfaceSortieAvecBride > 0.0) {
            // Example: Q = 3600, outlet 0.5 m² and flanged outlet 0.4 m² give velocities of 2 and
            // 2.5 m/s, so Pa changes by (4 − 6.25) × 0.6 = −1.35 Pa.
            const double Va = Q / 3600.0 / surfaceSortie;
            const double Vb = Q / 3600.0 / surfaceSortieAvecBride;
            Pa += (Va * Va - Vb * Vb) * 0.6;
        }
        return Pa;
    }
    // The other box formats correct the curve by two cubic terms: the d polynomial is subtracted
    // and the e polynomial added.
    const double Pd = ValeurPolynome5(G.d0, G.d1, G.d2, G.d3, 0, 0, Q);
    const double Pe = ValeurPolynome5(G.e0, G.e1, G.e2, G.e3, 0, 0, Q);
    return Pa - Pd + Pe;
}

TDiametresRaccordement DiametresMafru(const TEtage &tourelle, const TEnr_Vent_Selec &ventilateur,
                                      const TEnr_Vent_Selec &ligneTourelle)
{
    TDiametresRaccordement d;
    // The zero diameters returned here mean that callers fall back on the fan's own inlet diameter
    // and the fan's DiametreEntree.
    if (tourelle.FormatVentil != 11 || ventilateur.FType.compare(QLatin1String("MAFRU"), Qt::CaseInsensitive) != 0)
        return d;
    if (tourelle.CBMafruPlenumAspi)
        d.Raccordement = ventilateur.DiametrePlenum;
    d.DepartRefoulement = ligneTourelle.DiametreSortie;
    return d;
}

void CalculPdcRaccordementCaisson(TEnr_Vent_Selec &pVentilo, bool pRefoulement, const TEtage &pEtage,
                                  double debitColonneMaxi, bool transfoPlenum, uint8_t typeColonne,
                                  const TDiametresRaccordement &diametres, const TRaccordementCandidat *candidat)
{
    // PDCRaccordement ends up as the total of the inlet, connection-network and, when connected,
    // discharge losses; PDCRefoulement holds the discharge part alone.
    pVentilo.PDCRaccordement = 0;
    pVentilo.PDCRefoulement = 0;
    const TContexteReseau contexte{typeColonne, &Lst_Grilles()};
    // The conduit section is converted from millimetres to square metres; for example, 600 × 400
    // mm gives 0.24 m².
    const double section = pEtage.LargeurConduit / 1000.0 * (pEtage.ProfondeurConduit / 1000.0);
    const uint32_t diametreEntree = diametres.Raccordement ? diametres.Raccordement : pVentilo.DiametreEntree;
    pVentilo.PDCRaccordement = PDCEntreeVentilateur(transfoPlenum, debitColonneMaxi, section, diametreEntree);
    const uint32_t debit = DebitReseau(debitColonneMaxi);
    LstXMLSousComposant brouillon;
    // The floor is taken by const reference, so its networks are not modified. The lambda adjusts
    // the working network before its loss is computed: the candidate's reconnection comes first,
    // then the plenum diameter overrides both ends.
    pVentilo.PDCRaccordement += PdcReseauCopie(pEtage.ReseauRaccordement, debit, contexte, brouillon, [&](TReseau &r) {
        if (candidat && candidat->Reglages)
            RaccordeAspiration(r, pVentilo, candidat->Format, *candidat->Reglages);
        if (diametres.Raccordement) {
            r.Depart.Diametre = diametres.Raccordement;
            r.Arrivee.Diametre = diametres.Raccordement;
        }
    });
    if (pRefoulement) {
        pVentilo.PDCRefoulement = PdcReseauCopie(pEtage.ReseauRefoulement, debit, contexte, brouillon, [&](TReseau &r) {
            if (candidat && candidat->Reglages)
                RaccordeRefoulement(r, pVentilo, candidat->Format, *candidat->Reglages);
            // These settings come after the candidate's reconnection, so the outlet size and the
            // start diameter always win over RaccordeRefoulement.
            r.Depart.Hauteur = pVentilo.DiametreSortie;
            r.Depart.Largeur = pVentilo.DiametreSortie;
            r.Depart.Diametre = diametres.DepartRefoulement ? diametres.DepartRefoulement : pVentilo.DiametreEntree;
        });
        pVentilo.PDCRaccordement += pVentilo.PDCRefoulement;
    }
}

void CalculPdcReseauxTourelle(const TContexteColonne &c, const TEtage &t, TEnr_Vent_Selec &v, bool refoulement)
{
    const TEnr_Vent_Selec *ligne = LigneTableTourelle(c, t);
    // When the fan row has no table row, the fan itself supplies the discharge diameter.
    CalculPdcRaccordementCaisson(v, refoulement, t, c.Resume->DebitColonneMaxi(), c.TransfoPlenum(), c.TypeColonne(),
                                 DiametresMafru(t, v, ligne ? *ligne : v));
}

bool EstVentilateurDeLaTourelle(const TContexteColonne &c, const TEtage &t, const QString &abrege)
{
    // True only when a component is placed on the floor, its format has networks, and its table
    // row carries this short name.
    if (!t.ComposantPose || !EstCaissonAvecReseaux(t.FormatVentil))
        return false;
    const TEnr_Vent_Selec *ligne = LigneTableTourelle(c, t);
    return ligne && ligne->FAbrege == abrege;
}

void RechercheVentilateur(TContexteColonne &c, const TEtage &pEtage)
{
    for (TEnr_Vent_Selec &ligne : *c.Selection)
        ViderLigneSelection(ligne);
    c.ListeResultats->Clear();
    c.VentilateurEnCours = nullptr;
    if (!c.Catalogue || !c.Hypotheses || !c.TableVentilateurs)
        return;
    THypotheses &h = *c.Hypotheses;
    // The duty pressures are saved because each fan adds its own losses to them. remetPressions
    // restores them before every fan and once at the end, so the caller's hypotheses are left
    // unchanged.
    const std::array<double, 4> pressions{h.PressionExtMin, h.PressionExtMax, h.PressionSoufMin,
                                          h.PressionSoufMax};
    auto remetPressions = [&] {
        h.PressionExtMin = pressions[0];
        h.PressionExtMax = pressions[1];
        h.PressionSoufMin = pressions[2];
        h.PressionSoufMax = pressions[3];
    };
    // Rows of the fan table by short name, in table order.
    QHash<QString, std::vector<int>> lignesParAbrege;
    for (int i = TTableVentilateurs::Premier; i <= TTableVentilateurs::Dernier; ++i)
        if (const QString &abrege = c.TableVentilateurs->at(i).FAbrege; !abrege.isEmpty())
            lignesParAbrege[abrege].push_back(i);

    const double debitColonneMaxi = c.Resume->DebitColonneMaxi();
    for (int i = 0; i < c.Catalogue->Count(); ++i) {
        c.Catalogue->prechargeApres(i);
        TBaseVentilateur &v = *c.Catalogue->Item(i);
        remetPressions();
        // A fan with no row in the fan table is validated on the bare duty pressures.
        if (const auto it = lignesParAbrege.constFind(v.Abrege); it != lignesParAbrege.constEnd()) {
            // Each fan on the connection it would be stored with: judged on
            // the connection of the fan the floor holds, a fan could be
            // listed, chosen, then miss its own duty and leave the list.
            // The fan the floor holds is stored with its networks as they
            // stand, which the check and the real flows size: reconnected
            // from the page's options, it would be listed on networks it
            // does not have. A fan this page cannot store keeps the networks
            // as they stand.
            const bool tenu = EstVentilateurDeLaTourelle(c, pEtage, v.Abrege);
            const TRaccordementCandidat candidat{FormatVentilateurPourPage(c.Reglages, c.TypeColonne(), v),
                                                 &c.Reglages};
            for (int ligne : *it) {
                TEnr_Vent_Selec &rangee = c.TableVentilateurs->at(ligne);
                if (tenu)
                    CalculPdcReseauxTourelle(c, pEtage, rangee, h.isRefoulementRaccorde);
                else
                    CalculPdcRaccordementCaisson(rangee, h.isRefoulementRaccorde, pEtage, debitColonneMaxi,
                                                 c.TransfoPlenum(), c.TypeColonne(),
                                                 candidat.Format >= 0 ? TDiametresRaccordement{}
                                                                      : DiametresMafru(pEtage, rangee, rangee),
                                                 candidat.Format >= 0 ? &candidat : nullptr);
            }
            // The fan's own networks count once, whatever rows share its name.
            const TEnr_Vent_Selec &ligne = c.TableVentilateurs->at(it->front());
            const double pdc = static_cast<double>(ligne.PDCRaccordement);
            // A fan this page stores is listed only when the check that
            // follows every recalculation would keep it once stored.
            if (candidat.Format >= 0) {
                const double Q = c.Resume->DebitDefavorable();
                const double requise = h.TypeVentilation == 2 ? pressions[3] : pressions[1];
                const double P = PressionVentilateurAuPoint(ligne, Q, static_cast<uint8_t>(candidat.Format),
                                                            h.isRefoulementRaccorde, ligne.SurfaceSortie,
                                                            ligne.SurfaceSortieAvecBride);
                // The check requires the duty flow to lie within the fan's flow range and the
                // fan's pressure minus its losses to reach the saved requirement. Example: a
                // requirement of 300 Pa, a fan pressure of 420 Pa and losses of 90 Pa leave 330
                // Pa, so the fan is kept; losses of 130 Pa leave 290 Pa, so it is skipped.
                if (Q < ligne.deb_min || Q > ligne.deb_max || P - pdc < requise)
                    continue;
            }
            // All four pressures are raised by the losses so that validation and CouvreLaPression
            // judge the fan at the outlet of its own networks.
            h.PressionExtMin += pdc;
            h.PressionExtMax += pdc;
            h.PressionSoufMin += pdc;
            h.PressionSoufMax += pdc;
        }
        int niveauErreur = 0;
        if (TBaseZelbor::GetValidationVentilo(v, h, niveauErreur) && v.IsToujoursEnVente()
            && CouvreLaPression(v, h)) {
            auto copie = TBaseVentilateur::CopieDe(v);
            copie->CurrentTypeVentilateur = h.TypeVentilation;
            c.ListeResultats->Add(std::move(copie));
        }
    }
    c.ListeResultats->SortVentilateursByPrixCroissant();

    int suivante = TVentilateursSelectionnes::Premier;
    // Rows are filled from Premier onwards until the selection has no valid row left; any extra
    // results get no row.
    for (int i = 0; i < c.ListeResultats->Count() && TVentilateursSelectionnes::Valide(suivante); ++i) {
        const TBaseVentilateur &v = *c.ListeResultats->Item(i);
        const auto it = lignesParAbrege.constFind(v.Abrege);
        if (it == lignesParAbrege.constEnd())
            continue; // a fan with no row of the fan table gets no line
        TEnr_Vent_Selec &ligne = c.Selection->at(suivante++);
        // The row is copied from the first table row with this short name, then marked with that
        // row's index and given the curve data of the fan that passed validation.
        ligne = c.TableVentilateurs->at(it->front());
        ligne.FIndiceTableauGeneral = it->front();
        ligne.pres_min = v.PointPressionSurCourbeGv_AQmax;
        ligne.NoCourbeSAP = v.NoCourbeSAP;
        ligne.PuissanceMoteurSAP = v.PuissanceMoteurSAP;
    }
    remetPressions();
}

int NombreLignesVentilateurs(const TContexteColonne &c)
{
    int n = 0;
    for (const TEnr_Vent_Selec &ligne : *c.Selection) {
        // Counting stops at the first row whose table index is 0 or negative, such as a row
        // cleared by ViderLigneSelection.
        if (ligne.FIndiceTableauGeneral < 1)
            break;
        ++n;
    }
    return n;
}

int RetrouveVentilateurChoisi(TContexteColonne &c)
{
    TEtage *tourelle = c.Colonne ? TrouveTourelle(*c.Colonne) : nullptr;
    // Returns 0 in three cases: the conduit has no fan row, no component is placed on it, or the
    // stored fan is not among the listed rows.
    if (!tourelle || !tourelle->ComposantPose)
        return 0;
    const int lignes = NombreLignesVentilateurs(c);
    int trouvee = 0;
    // The table index is tried first. The short name is used only when the fan row has no table
    // index.
    for (int i = 1; i <= lignes && !trouvee; ++i)
        if (tourelle->IndiceTableauGeneral > 0 && c.Selection->at(i).FIndiceTableauGeneral == tourelle->IndiceTableauGeneral)
            trouvee = i;
    // A fan row stored without its table row: its short name.
    for (int i = 1; i <= lignes && !trouvee; ++i)
        if (tourelle->IndiceTableauGeneral < 1 && !tourelle->abrege.isEmpty()
            && c.Selection->at(i).FAbrege == tourelle->abrege)
            trouvee = i;
    if (!trouvee)
        return 0;
    InitVentilateurSelectionne(*c.VentilateurSelectionne);
    *c.VentilateurSelectionne = c.Selection->at(trouvee);
    // Once the stored fan is found, AutoChange is reset on the fan row.
    tourelle->AutoChange = 0;
    return trouvee;
}

OptionsVentilateur SelectionneLigneVentilateur(TContexteColonne &c, int ligne)
{
    c.LigneVentilateur = ligne;
    c.VentilateurEnCours = nullptr;
    const TEnr_Vent_Selec *selection = c.Selection->Ligne(ligne);
    if (!selection || selection->FAbrege.isEmpty())
        return OptionsVentilateur::Aucune;
    // The first listed fan with the row's short name becomes the current fan. A row with no match
    // leaves VentilateurEnCours null and offers no options.
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        if (c.ListeResultats->Item(i)->Abrege == selection->FAbrege) {
            c.VentilateurEnCours = c.ListeResultats->Item(i);
            break;
        }
    const TBaseVentilateur *v = c.VentilateurEnCours;
    if (!v)
        return OptionsVentilateur::Aucune;
    // Wistorelag R and REL are tested before the broader Wistorelag T test, so they get the box
    // options.
    if (v->isWistorelagR() || v->isWistorelagREL())
        return OptionsVentilateur::WistorelagCaisson;
    if (v->isWistorelagT())
        return OptionsVentilateur::WistorelagT;
    if (v->isMorbuliStandard())
        return OptionsVentilateur::Morbuli;
    if (v->isGurbix() || v->isGurbixF400())
        return OptionsVentilateur::Gurbix;
    return OptionsVentilateur::Aucune;
}

QString MotifVentilateurNonEnregistre(const TContexteColonne &c, int ligne)
{
    const TEnr_Vent_Selec *selection = c.Selection ? c.Selection->Ligne(ligne) : nullptr;
    // Returns an empty string when there is no conduit, no such row, or a row without a
    // designation.
    if (!c.Colonne || !selection || selection->FDesignation.isEmpty())
        return {};
    QString page, produits;
    if (c.Reglages.Page == PageVentilateur::Tourelle) {
        page = QStringLiteral("Tourelle");
        produits = QStringLiteral("seules les tourelles Gurbix y sont posées");
    } else {
        page = QStringLiteral("Caisson");
        produits = c.TypeColonne() == 1
            ? QStringLiteral("seuls les caissons Wistorelag et Morbuli standard y sont posés sur un conduit d'amenée d'air")
            : QStringLiteral("seuls les caissons Wistorelag y sont posés sur un conduit d'extraction");
    }
    return QStringLiteral("Le ventilateur « %1 » ne peut pas être posé sur le conduit « %2 » depuis la page « %3 » : "
                          "%4. Choisissez un autre ventilateur de la liste.")
        .arg(selection->FDesignation, c.Colonne->NomColonne, page, produits);
}

bool DeuxDebitsDistincts(const TColonne &colonne)
{
    // The floors' own design flows: the fan row's flow is the fan's, and the
    // defaults row's only the value a new floor starts from.
    std::set<uint32_t> debits;
    int comptes = 0;
    for (const TEtage *e : colonne) {
        // Only the first 100 conduit floors are counted, and a floor with zero flow is ignored.
        // Example: flows of 5000, 5000 and 8000 give the set {5000, 8000}, so the result is true;
        // three distinct flows give false.
        if (!EstEtageDeColonne(*e) || comptes >= 100)
            continue;
        ++comptes;
        if (e->Debit != 0)
            debits.insert(e->Debit);
    }
    return debits.size() == 2;
}

TPointDeFonctionnement PointDeFonctionnement(const TContexteColonne &c)
{
    TPointDeFonctionnement p;
    p.Debit = c.Resume->DebitDefavorable();
    p.DebitColonne = c.Resume->DebitColonneMaxi();
    p.PdcTotale = c.Resume->PdcDefavorable();
    // Only conduit type 0 carries the roof-fan loss from the settings. Example: a total of 350 Pa
    // with PdcTourelle 50 leaves 300 Pa for the vertical network.
    const double E = c.TypeColonne() == 0 ? c.Reglages.PdcTourelle : 0.0;
    p.PdcReseauVertical = p.PdcTotale - E;
    return p;
}

// nearbyint follows the current rounding mode; under the default mode 2.5 rounds to 2.
int TPointDeFonctionnement::DebitSouche() const { return static_cast<int>(std::nearbyint(DebitColonne)); }

int TPointDeFonctionnement::PdcReseauSouche() const { return static_cast<int>(std::nearbyint(PdcReseauVertical)); }

QString MotifAucunVentilateur(const TReglagesColonne &reglages, const TDemandeVentilateurs &d)
{
    const bool tourelles = reglages.Page == PageVentilateur::Tourelle;
    const bool deux = d.Vitesses == 2;
    QString filtre;
    if (!tourelles) {
        // The same filter order as InitialiserHypothesesVentilateur is used here, so the range
        // named in the message is the one the search applied.
        if (reglages.FiltreR)
            filtre = QStringLiteral("R");
        else if (reglages.FiltreEL)
            filtre = QStringLiteral("EL");
        else if (reglages.FiltreTA)
            filtre = QStringLiteral("TA");
        else if (reglages.FiltreTR)
            filtre = QStringLiteral("TR");
    }
    const auto point = [](double debit, double pression) {
        const QString q = QStringLiteral("%1 m3/h").arg(static_cast<long long>(Arrondi(0, debit)));
        // The pressure is written only when it is above 0; with no pressure test Pmax is 0.
        // Example: 5000.4 m3/h at 0 Pa reads "5000 m3/h".
        return pression > 0.0 ? QStringLiteral("%1 sous %2 Pa").arg(q).arg(static_cast<long long>(Arrondi(0, pression)))
                              : q;
    };
    QString sujet = tourelles ? QStringLiteral("Aucune tourelle") : QStringLiteral("Aucun caisson");
    if (deux)
        sujet += QStringLiteral(" 2 vitesses");
    if (!filtre.isEmpty())
        sujet += QStringLiteral(" de la gamme « %1 »").arg(filtre);
    QString texte = QStringLiteral("Aucun résultat. ") + sujet;
    if (deux)
        texte += QStringLiteral(" ne donne à la fois %1 en grande vitesse et %2 en petite vitesse.")
                     .arg(point(d.Qmax, d.Pmax), point(d.Qmin, d.Pmin));
    else
        texte += QStringLiteral(" ne donne %1.").arg(point(d.Qmax, d.Pmax));
    QStringList pistes;
    if (deux)
        pistes << (tourelles ? QStringLiteral("décochez « Tourelles 2 vitesses » pour voir les tourelles 1 vitesse")
                             : QStringLiteral("décochez « Caissons 2 vitesses » pour voir les caissons 1 vitesse"));
    if (!filtre.isEmpty())
        pistes << QStringLiteral("désactivez le filtre « %1 » pour voir les autres gammes").arg(filtre);
    if (!pistes.isEmpty()) {
        QString suite = pistes.join(QStringLiteral(" ou "));
        // pistes is not empty here, so suite has a first character to capitalise before the hints,
        // joined by " ou ", are appended.
        suite[0] = suite[0].toUpper();
        texte += QLatin1Char(' ') + suite + QLatin1Char('.');
    }
    return texte;
}

TResultatRechercheVentilateurs RechercheVentilateurs(TContexteColonne &c)
{
    TResultatRechercheVentilateurs r;
    if (!c.Colonne)
        return r;
    for (TEnr_Vent_Selec &ligne : *c.Selection)
        ViderLigneSelection(ligne);
    c.ListeResultats->Clear();
    c.VentilateurEnCours = nullptr;
    // The fan used is the fan row's own, found again below. Nothing of an
    // earlier search (another conduit, another duty) is kept, not even the
    // short name a reset row keeps: a fan row whose fan is not found has no
    // fan to compute with.
    if (c.VentilateurSelectionne) {
        InitVentilateurSelectionne(*c.VentilateurSelectionne);
        c.VentilateurSelectionne->FAbrege.clear();
    }
    // The scenarios are computed and returned even when no fan row exists or no search follows.
    r.Scenarios = CalculScenarios(c);
    const TEtage *tourelle = TrouveTourelle(*c.Colonne);
    if (!tourelle)
        return r;
    r.Effectuee = true;
    // The two-speed option is reported as possible only when the conduit's floors have exactly two
    // distinct design flows.
    r.DeuxVitessesPossible = DeuxDebitsDistincts(*c.Colonne);
    // No scenario with a pressure drop: no duty, no fan. A page that sets no
    // duty (the outlet page, a floor's page) lists no fan either: the duty
    // it would search with is whatever an earlier search left.
    if (r.Scenarios.ScenarioDefavorise == 0 || !c.Hypotheses || c.Reglages.Page == PageVentilateur::Autre)
        return r;

    const TColonne &colonne = *c.Colonne;
    const double Qmax = c.Resume->DebitDefavorable();
    // With the pressure test switched off, Pmax is 0, so the duty sets no pressure.
    const double Pmax = c.Reglages.PasDeTestSurPDC ? 0.0 : c.Resume->PdcDefavorable();
    double Qmin = Qmax, Pmin = Pmax;
    int vitesses = 1;
    if (c.Reglages.DeuxVitesses) {
        // With two speeds, the low-speed point comes from the scenarios; with one speed, the
        // minimum duty equals the maximum.
        c.Resume->PointMinimumScenarios(colonne.DebitDeFuiteTolerable, colonne.TypeColonne, Qmin, Pmin);
        vitesses = 2;
    }
    // Conduit type 0 uses extraction (model 4 on the roof-fan page, 2 on the box page); type 1
    // uses supply with model 2. Any other conduit type leaves the hypotheses without
    // reinitialisation.
    if (colonne.TypeColonne == 0 && c.Reglages.Page == PageVentilateur::Tourelle) {
        // A roof fan blows into the open air: the discharge ticked on the
        // box-fan page is no duct of a roof fan, neither for the roof fans'
        // network pressure drops nor for the duty the fan row records for
        // the fan chosen (which the project's fan reports check again).
        TReglagesColonne toiture = c.Reglages;
        toiture.Refoulement = false;
        InitialiserHypothesesVentilateur(*c.Hypotheses, toiture, 1, 4, vitesses, Pmin, Qmin, Pmax, Qmax);
    } else if (colonne.TypeColonne == 0 && c.Reglages.Page == PageVentilateur::Caisson)
        InitialiserHypothesesVentilateur(*c.Hypotheses, c.Reglages, 1, 2, vitesses, Pmin, Qmin, Pmax, Qmax);
    else if (colonne.TypeColonne == 1 && c.Reglages.Page != PageVentilateur::Autre)
        InitialiserHypothesesVentilateur(*c.Hypotheses, c.Reglages, 2, 2, vitesses, Pmin, Qmin, Pmax, Qmax);

    RechercheVentilateur(c, *tourelle);
    r.NombreLignes = NombreLignesVentilateurs(c);
    if (r.NombreLignes == 0) {
        // The message is built from the same speeds, flows and pressures the search used.
        r.MotifAucunVentilateur = MotifAucunVentilateur(c.Reglages, {vitesses, Qmax, Pmax, Qmin, Pmin});
        return r;
    }
    r.LigneChoisie = RetrouveVentilateurChoisi(c);
    // When the stored fan is not found, the first line is selected.
    SelectionneLigneVentilateur(c, r.LigneChoisie ? r.LigneChoisie : 1);
    return r;
}
