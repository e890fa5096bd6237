/*
 * Builds the calculation details of one conduit: each floor with a real optimised flow is taken in
 * turn as the fire floor, from the column's last item to its first. For each one, a
 * TConstructionScenario walks the floors from the fire floor's number down to 1 and then the fan
 * row. It appends one row per component (shutter, junction, offset, run, fan connection) and
 * carries the running flow and pressure drop from row to row. RemplitTotauxScenario closes each
 * scenario. The scenarios' totals become chart marks on the chosen fan's curve, which is rebuilt
 * on a copy of the fan. DetailsCalculs sets the order: check the conduit, compute the real flows,
 * build the scenarios, replace the curve picture, then write the HTML report.
 */
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/CalculsEtage.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/PorteeVentilateur.h"
#include "ColumnDesign/Engine/RenduEtage.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Graphe/GrapheCourbes.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QDate>
#include <QFile>

#include <cmath>

namespace {

// Builds one scenario: the running flow and pressure drop after each
// component, as the smoke rises from the fire floor to the fan.
class TConstructionScenario {
public:
    // The running flow starts at the fire floor's optimised flow. Context, options and scenario
    // are held by reference, so all three must outlive the builder.
    TConstructionScenario(const TContexteColonne &c, const TOptionsScenariosRapport &o, TXMLScenario &s,
                          double debitFeu)
        : c(c), o(o), s(s), courant(debitFeu)
    {
    }

    // The component's drop is added to the running total and its contribution to the running flow
    // before the row is filled, so each row shows totals that include itself. For example, with
    // 1000 m3/h and 12 Pa so far, a pdc of 3 and a contribution of 50 give a row showing 1050 m3/h
    // and 15 Pa.
    void Ajoute(const QString &titre, double debit, long double pdc, double debitPetiteVitesse,
                LstXMLSousComposant details = {}, double apport = 0.0)
    {
        cumul += pdc;
        courant += apport;
        TXMLComposant composant;
        RemplitXMLComposant(composant, titre, debit, pdc, courant, cumul, debitPetiteVitesse);
        composant.XMLSousComposants = std::move(details);
        s.XMLComposants.push_back(std::move(composant));
    }

    // Gives one floor's components in order: the open shutter on the fire floor, or a closed
    // shutter and its junction (or only a leak's junction) on the others; then the floor's offset,
    // if any, and the conduit run up to the next floor unless the floor is a column foot.
    void Etage(const TColonne &colonne, const TEtage &e, const TEtage &feu, double fuitesDessous)
    {
        // The fire floor is recognised by address, so the caller must pass the very object given
        // as `feu`, not a copy.
        const bool estFeu = &e == &feu;
        // Column type 0 chooses the branch junction formula for a closed shutter's leak, and any
        // other type chooses the passage formula.
        const bool extraction = colonne.TypeColonne == 0;
        const double X = e.DimensionX, Y = e.DimensionY;
        if (e.ComposantPose) {
            // Only NatureVolet of family 0 or 1 counts as a shutter here; other fitted fire-floor
            // components go through PdcVoletZobuOuvert, which also fills the sub-component
            // details.
            const bool volet = e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1);
            if (estFeu && VoletOuvertEnFeu(e)) {
                // Family 1 shutters show their sizes as L and H; every other case shows X and Y.
                const QString dimensions = (volet && e.FamilleVolet == 1)
                    ? QStringLiteral("L = %1 mm, H = %2 mm").arg(e.DimensionX).arg(e.DimensionY)
                    : QStringLiteral("X = %1 mm, Y = %2 mm").arg(e.DimensionX).arg(e.DimensionY);
                const QString titre = QStringLiteral("%1 - %2 - Débit Nominal = %3 m3/h - %4")
                                          .arg(volet ? QStringLiteral("Volet à portillons") : QStringLiteral("Volet tunnel"),
                                               dimensions)
                                          .arg(e.Debit)
                                          .arg(LibelleNiveauEtage(colonne, e));
                LstXMLSousComposant details;
                const double pdc = volet ? PdcVoletOuvert(c, e, courant) : PdcVoletZobuOuvert(c, e, courant, details);
                // The leaks of the floors below the fire floor join the flow at the open shutter,
                // so every later component is computed with the larger running flow.
                Ajoute(titre, courant, pdc, e.DebitOptimisePetiteVitesse, std::move(details), fuitesDessous);
                // The open shutter's real flows, as the floor's row flags them.
                TXMLComposant &ouvert = s.XMLComposants.back();
                ouvert.ProblemeVentilateur = e.DebitOptimise != 0 && e.ErreurDebitOptimise < 0;
                ouvert.ProblemeVentilateurPetiteVitesse =
                    e.DebitOptimisePetiteVitesse != 0 && e.ErreurDebitOptimisePetiteVitesse < 0;
            } else if (!estFeu && volet) {
                // A closed shutter carries no flow of its own; its obstruction drop uses the
                // running flow after DebitReseau, truncated to a 32-bit integer.
                Ajoute(QStringLiteral("Volet fermé"), 0.0,
                       PDCObstructionVolet(e.TypeMontage, e.EpaisseurVolet, e.EpaisseurConduit, e.EpaisseurManchon,
                                           e.DimensionX, e.LargeurConduit, e.ProfondeurConduit,
                                           static_cast<int32_t>(DebitReseau(courant))),
                       0.0);
                // The closed shutter's leak then joins the conduit and adds its flow to the
                // running flow.
                Confluence(e, extraction, X, Y);
            } else if (!estFeu && FuiteRejointLeConduit(e, colonne.TypeColonne)) {
                // A leak that joins the conduit without a closed shutter always uses the
                // extraction (branch) formula, whatever the column type.
                Confluence(e, true, X, Y);
            }
        }
        const TContexteReseau reseaux{colonne.TypeColonne, c.Grilles};
        if (e.Devoiement) {
            LstXMLSousComposant details;
            // The offset's network is computed at the running flow, which already includes the
            // junctions of this floor.
            const long double pdc = PdcReseauCopie(e.ReseauDevoiement, courant, reseaux, details);
            Ajoute(QStringLiteral("Réseau de dévoiement"), 0.0, pdc, 0.0, std::move(details));
        }
        // A column foot (NatureZobu or NatureHovimat mounted with TypeMontage 4) gets no conduit
        // run.
        const bool piedDeColonne = (e.Nature == NatureZobu || e.Nature == NatureHovimat) && e.TypeMontage == 4;
        // The run's length is the floor's ceiling height, and its drop is computed at the running
        // flow.
        if (!piedDeColonne)
            Ajoute(QStringLiteral("%1 (%2x%3)").arg(o.TitreLineaire).arg(e.LargeurConduit).arg(e.ProfondeurConduit),
                   0.0,
                   PDCLineaireRectangulaire(courant, e.LargeurConduit, e.ProfondeurConduit, e.HauteurSousPlafond),
                   0.0);
    }

    // Must be called after the last floor: it adds the fan's connection and discharge, then fills
    // the totals from the running flow and drop.
    void Tourelle(const TEtage &t)
    {
        // The connection is computed only for a fan format with networks, and only when the option
        // allows it or the fan-table row is found; otherwise only the totals are written.
        if (EstCaissonAvecReseaux(t.FormatVentil) && (o.RaccordementSansLigneTable || LigneTableTourelle(c, t))) {
            LstXMLSousComposant raccordement, refoulement;
            const TPdcRaccordementTourelle r = PdcRaccordementTourelle(c, t, courant, raccordement, refoulement, true);
            LstXMLSousComposant details;
            // The blanked tee is listed first among the details; its drop and the connection's
            // drop form a single component.
            AjouteXMLSousComposant(details, QStringLiteral("Té bouché pour raccordement"), r.Entree);
            details.insert(details.end(), raccordement.begin(), raccordement.end());
            Ajoute(QStringLiteral("Réseau de raccordement au ventilateur"), 0.0, r.Entree + r.Raccordement, 0.0,
                   std::move(details));
            if (r.AvecRefoulement)
                Ajoute(QStringLiteral("Réseau de refoulement du ventilateur"), 0.0, r.Refoulement, 0.0,
                       std::move(refoulement));
        }
        // Reached in every case, so the scenario always gets totals, including the fan row's extra
        // pressure drop.
        RemplitTotauxScenario(s, courant, cumul, t.PDCSup);
    }

private:
    // The leak flow is both the component's own flow and the contribution added to the running
    // flow; note the Y, X order of the sizes passed to the formulas.
    void Confluence(const TEtage &e, bool extraction, double X, double Y)
    {
        const double fuite = e.DebitDeFuite;
        const long double pdc = extraction
            ? PDCConfluenceBranche(courant, e.LargeurConduit, e.ProfondeurConduit, fuite, Y, X)
            : PDCConfluencePassage(courant, e.LargeurConduit, e.ProfondeurConduit, fuite, Y, X);
        Ajoute(extraction ? QStringLiteral("Confluence du volet fermé en extraction")
                          : QStringLiteral("Confluence du volet fermé en soufflage"),
               fuite, pdc, 0.0, {}, fuite);
    }

    // References to the caller's objects; the builder owns nothing.
    const TContexteColonne &c;
    const TOptionsScenariosRapport &o;
    TXMLScenario &s;
    double courant = 0.0;      // flow after the last component, m3/h
    long double cumul = 0.0L;  // pressure drop up to the last component, Pa
};

} // namespace

// The flow goes through RemplitXMLComposant so that it is formatted exactly like a component's
// flow. The total adds the rounded network drop to the extra drop, so it always equals the two
// shown values: 124 Pa and 50 Pa give "174".
void RemplitTotauxScenario(TXMLScenario &s, double debit, long double pdcReseau, uint32_t pdcSupplementaire)
{
    TXMLComposant total;
    RemplitXMLComposant(total, QString(), debit, 0, debit, pdcReseau, 0);
    s.DebitTotal = total.Debit;
    s.PDCReseau = ArrondiEnTexte(0, pdcReseau);
    s.PDCSupp = QString::number(pdcSupplementaire);
    s.PDCTotale = QString::number(static_cast<long long>(Arrondi(0, pdcReseau)) + pdcSupplementaire);
}

QString LibelleNiveauEtage(const TColonne &colonne, const TEtage &etage) { return RepereEtage(colonne, etage); }

// Returns no scenario when there is no column. Scenario titles count the scenarios already built,
// so skipped floors leave no gaps in the numbering.
LstXMLScenario ConstruitScenariosRapport(const TContexteColonne &c, const TOptionsScenariosRapport &options)
{
    LstXMLScenario scenarios;
    if (!c.Colonne)
        return scenarios;
    const TColonne &colonne = *c.Colonne;
    const TEtage *tourelle = TrouveTourelle(colonne);
    // Iterates from the column's last item to its first.
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        const TEtage &feu = *colonne.GetItem(i);
        if (!EstEtageDeColonne(feu) || feu.DebitOptimise == 0)
            continue;
        TXMLScenario s;
        s.Titre = QStringLiteral("Scénario n° %1").arg(scenarios.size() + 1);
        // A scenario is flagged when its fire floor's optimised flow has a negative error.
        s.ProblemeVentilateur = feu.ErreurDebitOptimise < 0;
        // The leaks below the fire floor are computed once per scenario and passed to every floor,
        // but only the fire floor's open shutter adds them.
        const double fuitesDessous = FuitesSousEtageEnFeu(colonne, feu);
        TConstructionScenario construction(c, options, s, feu.DebitOptimise);
        // The fire floor itself is passed (not looked up) so that Etage's address test matches it;
        // floor numbers with no floor are skipped.
        for (int f = feu.NumEtage; f >= 1; --f)
            if (const TEtage *e = f == feu.NumEtage ? &feu : TrouveEtage(colonne, f))
                construction.Etage(colonne, *e, feu, fuitesDessous);
        // Without a fan row Tourelle is not called, and the scenario's totals are left as
        // constructed.
        if (tourelle)
            construction.Tourelle(*tourelle);
        scenarios.push_back(std::move(s));
    }
    return scenarios;
}

// The totals are stored as text and are parsed back to whole numbers; the consumption is always 0.
std::vector<TGraphePersonalMark> MarquesScenarios(const LstXMLScenario &scenarios)
{
    std::vector<TGraphePersonalMark> marques;
    for (const TXMLScenario &s : scenarios) {
        TGraphePersonalMark m;
        m.Q = StrToIntSansErreur(s.DebitTotal);
        m.Pression = StrToIntSansErreur(s.PDCTotale);
        m.Conso = 0;
        // A flow the fan does not give lies past the end of its curve: it is
        // not drawn as a point of the curve.
        if (s.ProblemeVentilateur)
            m.Avertissement = kTexteProblemeVentilateur;
        marques.push_back(m);
    }
    return marques;
}

namespace {

// The fan with its real curves rebuilt as the real flows took them; a fan
// without its loaded curves (a search's result) keeps those it has.
std::unique_ptr<TBaseVentilateur> VentilateurDesDebitsReels(const TBaseVentilateur &source, bool refoulement)
{
    // The copy gets everything from the source; a source without curve sources is returned as
    // copied, with the curves it already has.
    auto ventilateur = std::make_unique<TBaseVentilateur>();
    ventilateur->Assign(&source);
    if (source.CourbeSources.empty())
        return ventilateur;
    ventilateur->CourbeSources = source.CourbeSources;
    // The real curves are recomputed on the copy only, with the discharge flag given, so the
    // source fan is left unchanged.
    ventilateur->CalculeCourbesReelles(nullptr, refoulement);
    return ventilateur;
}

} // namespace

// Sets the entry's discharge flag to match before the chart is built. The rebuilt fan is a
// temporary that lives until the whole call has returned.
std::unique_ptr<TGrapheVcl> ModeleCourbeScenarios(const TBaseVentilateur &ventilateur, TSaisie &saisie,
                                                  bool refoulement, const LstXMLScenario &scenarios)
{
    saisie.IsRefoulementRaccorde = refoulement;
    const std::vector<TGraphePersonalMark> marques = MarquesScenarios(scenarios);
    return ModeleGraphePressionVentilateur(*VentilateurDesDebitsReels(ventilateur, refoulement), saisie, true, 1.0,
                                           &marques);
}

// Same steps as ModeleCourbeScenarios, but draws a 289 x 200 picture.
QImage DessineCourbeScenarios(const TBaseVentilateur &ventilateur, TSaisie &saisie, bool refoulement,
                              const LstXMLScenario &scenarios)
{
    saisie.IsRefoulementRaccorde = refoulement;
    const std::vector<TGraphePersonalMark> marques = MarquesScenarios(scenarios);
    return GraphePressionVentilateur(*VentilateurDesDebitsReels(ventilateur, refoulement), saisie, true, 1.0, 289,
                                     200, 3, &marques);
}

namespace {

// The chosen fan of the report's chart: none when the fan row's fan-table row
// or the page's result fan cannot be found.
const TBaseVentilateur *VentilateurCourbeRapport(const TContexteColonne &c, const TEtage &tourelle)
{
    // Any missing fan table, result list or selection gives no fan.
    if (!c.TableVentilateurs || !c.ListeResultats || !c.VentilateurSelectionne)
        return nullptr;
    // An index of -1 is unset, so the row is searched by the fan row's label.
    int indice = tourelle.IndiceTableauGeneral;
    if (indice == -1)
        indice = TrouveIndiceTableauGeneral(*c.TableVentilateurs, tourelle.Libelle());
    if (!TTableVentilateurs::Valide(indice))
        return nullptr;
    const TBaseVentilateur *ventilateur = nullptr;
    // When several results share the selected abbreviation, the last one is kept.
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        if (c.ListeResultats->Item(i)->Abrege == c.VentilateurSelectionne->FAbrege)
            ventilateur = c.ListeResultats->Item(i);
    // The result fan is kept when the discharge flags agree, or when there are no hypotheses or
    // catalogue to redraw it from.
    if (!ventilateur || !c.Hypotheses || !c.Catalogue
        || RefoulementDesDebitsReels(c) == c.Hypotheses->isRefoulementRaccorde)
        return ventilateur;
    // The search drew its curves with the selection's discharge, not as the
    // real flows took them: the catalogue's fan is redrawn as they did.
    const TBaseVentilateur *catalogue = c.Catalogue->GetVentilateurByAbrege(ventilateur->Abrege);
    return catalogue ? catalogue : ventilateur;
}

} // namespace

// Returns a null picture when no fan is found. The chart entry is filled from the hypotheses
// before drawing.
QImage DessinerCourbeRapport(const TContexteColonne &c, const TEtage &tourelle, const LstXMLScenario &scenarios)
{
    const TBaseVentilateur *ventilateur = VentilateurCourbeRapport(c, tourelle);
    if (!ventilateur)
        return {};
    TSaisie saisie;
    SaisieCourbe(c.Hypotheses, saisie);
    return DessineCourbeScenarios(*ventilateur, saisie, RefoulementDesDebitsReels(c), scenarios);
}

// Same fan search and entry as DessinerCourbeRapport, but returns the model, or null where the
// picture would be null.
std::unique_ptr<TGrapheVcl> ModeleCourbeRapport(const TContexteColonne &c, const TEtage &tourelle,
                                                const LstXMLScenario &scenarios)
{
    const TBaseVentilateur *ventilateur = VentilateurCourbeRapport(c, tourelle);
    if (!ventilateur)
        return nullptr;
    TSaisie saisie;
    SaisieCourbe(c.Hypotheses, saisie);
    return ModeleCourbeScenarios(*ventilateur, saisie, RefoulementDesDebitsReels(c), scenarios);
}

TDossiersRapport DossiersRapportProgramme()
{
    return {GetRepertoireDonnees(), GetRepertoireImages(), GetRepertoireAppData()};
}

// A missing study or column gives an empty name; the date is read at each call.
TInfosRapport InfosRapport(const TContexteColonne &c)
{
    TInfosRapport infos;
    infos.NomEtude = c.Etude ? c.Etude->NomEtude : QString();
    infos.NomConduit = c.Colonne ? c.Colonne->NomColonne : QString();
    infos.Date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    infos.Version = GetVersionExe();
    return infos;
}

// The context is not const because the real flows are computed into it before anything else.
TResultatRapport DetailsCalculs(TContexteColonne &c, const TDossiersRapport &dossiers, const TInfosRapport &infos)
{
    TResultatRapport r;
    if (!c.Colonne)
        return r;
    const TColonne &colonne = *c.Colonne;
    // A conduit whose floors cannot be walked from the fire to the fan would
    // give wrong totals: it is named, and nothing is computed or written.
    if (const QStringList defauts = DefautsConduit(colonne); !defauts.isEmpty()) {
        // A faulty conduit is reported with the same state as a conduit without scenarios, but
        // with its own message.
        r.Etat = EtatRapport::AucunScenario;
        r.Message = MessageConduitNonCalcule(colonne, defauts);
        return r;
    }
    // Must precede the scenarios, which read the optimised flows and errors this call sets on the
    // floors.
    CalculerDebitsAuxVolets(c);
    bool voletPose = false;
    // A fan row with no fitted component stops everything with the default result; at least one
    // fitted shutter, Zobu or Hovimat is needed as well.
    for (const TEtage *e : colonne) {
        if (e->Nature == NatureTourelle && !e->ComposantPose)
            return r; // no fan chosen: no report
        if ((e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) && e->ComposantPose)
            voletPose = true;
    }
    if (!voletPose)
        return r;
    const LstXMLScenario scenarios = ConstruitScenariosRapport(c);
    const TEtage *tourelle = TrouveTourelle(colonne);
    // The curve file is removed and redrawn only when there are scenarios; it is saved as BMP only
    // when a fan was found and the picture is not null.
    if (!scenarios.empty()) {
        // Never an older curve beside a new report.
        const QString courbe = dossiers.Utilisateur + kFichierCourbeRapport;
        QFile::remove(courbe);
        if (tourelle) {
            const QImage image = DessinerCourbeRapport(c, *tourelle, scenarios);
            if (!image.isNull())
                image.save(courbe, "BMP");
        }
    }
    // With no scenario, the writer returns the no-scenario state and its message, and nothing is
    // written.
    return EcrireRapportDetailsCalculs(scenarios, kFichierRapportScenarios, infos, tourelle, dossiers);
}
