/*
 * Builds the project's fire-scenario report. ImprimeScenarii first sorts the study's conduits with
 * RaisonConduitSansScenarios, keeping each refusal's reason. For each kept conduit,
 * ScenariosConduitProjet rebuilds the scenarios on a copy with its own tables.
 * CourbeScenariosProjet then draws the fan's curve as a BMP, using the selection entry
 * VentilateurCourbeScenarios fills in. Last comes the written report, which the given opener may
 * open. ParametresImpressionScenariosProgramme gathers the program's folders, catalogues, current
 * date, version and shell opener for that call.
 */
#include "ProjectQuote/Engine/ImpressionScenarios.h"

#include "ColumnDesign/Engine/AmeneeNaturelle.h"
#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "Platform/Core/Shell.h"
#include "ProjectQuote/Engine/LignesConduits.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

// The three natures count alike in every shutter check of the report.
bool EstVolet(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat;
}

// The fan row takes the duct section of the first floor (through its offset
// when it has one): the fan inlet's pressure drop is computed on it.
void SectionTourelle(TColonne &colonne)
{
    // Row 0 is taken as the fan row; an empty conduit is left as it is.
    TEtage *tourelle = colonne.Count() > 0 ? colonne.GetItem(0) : nullptr;
    if (!tourelle)
        return;
    // The first floor numbered 1 whose nature is not NatureDefaut gives the section; when there is
    // none, the fan row keeps its own.
    for (const TEtage *e : colonne) {
        if (e->Nature == NatureDefaut || e->NumEtage != 1)
            continue;
        if (e->Devoiement) {
            tourelle->ProfondeurConduit = e->ReseauDevoiement.Arrivee.Hauteur;
            tourelle->LargeurConduit = e->ReseauDevoiement.Arrivee.Largeur;
        } else {
            tourelle->ProfondeurConduit = e->ProfondeurConduit;
            tourelle->LargeurConduit = e->LargeurConduit;
        }
        return;
    }
}

// The fan-table row of a fan row: the one it keeps, else the last whose
// designation holds its name; -1 when none.
int IndiceTableTourelle(const TEtage &tourelle, const TCataloguesColonne &catalogues)
{
    // A kept index is used only when the table accepts it; without a fan table there is nothing to
    // search, so -1.
    if (TTableVentilateurs::Valide(tourelle.IndiceTableauGeneral))
        return tourelle.IndiceTableauGeneral;
    if (!catalogues.TableVentilateurs)
        return -1;
    return TrouveIndiceTableauGeneral(*catalogues.TableVentilateurs, tourelle.Libelle());
}

} // namespace

bool ConduitRapporteScenarios(const TColonne &colonne)
{
    // Both a placed fan and a placed shutter are needed, and any placed shutter without a real
    // flow refuses at once. Example: fan placed, shutters at floors 2 and 3, the one at floor 3
    // with DebitOptimise 0 gives false.
    bool tourellePosee = false, voletPose = false;
    for (const TEtage *e : colonne) {
        if (e->Nature == NatureTourelle && e->ComposantPose)
            tourellePosee = true;
        if (EstVolet(*e) && e->ComposantPose) {
            if (e->DebitOptimise == 0)
                return false;
            voletPose = true;
        }
    }
    return tourellePosee && voletPose;
}

QString RaisonConduitSansScenarios(const TColonne &colonne)
{
    // The reasons are tried in a fixed order: calculation defects, then reportable (empty string,
    // which ImprimeScenarii reads as kept), openings, no fan, natural supply, a shutter without
    // flow, and last no shutter at all.
    if (const QStringList defauts = DefautsConduit(colonne); !defauts.isEmpty())
        return MessageConduitNonCalcule(colonne, defauts);
    if (ConduitRapporteScenarios(colonne))
        return {};
    const QString debut = QStringLiteral("Le conduit « %1 » n'est pas dans le rapport : ").arg(colonne.NomColonne);
    const TEtage *tourelle = TrouveTourelle(colonne);
    // Supply by openings is named before the fan check, so such a conduit without a fan still gets
    // the openings reason.
    if (const QString ouvrants = MotifAmeneeParOuvrants(colonne); !ouvrants.isEmpty())
        return debut + ouvrants
            + QStringLiteral(" ; ses ouvrants n'ont donc ni débit réel ni scénario d'incendie à rapporter.");
    if (!tourelle || !tourelle->ComposantPose)
        return debut + QStringLiteral("aucun ventilateur n'y est posé.");
    // No fan drives a natural supply conduit's flows, so its shutters never
    // get a real flow.
    if (const QString naturelle = MotifAmeneeNaturelle(colonne); !naturelle.isEmpty())
        return debut + naturelle
            + QStringLiteral(" ; ses volets n'ont donc ni débit réel ni scénario d'incendie à rapporter.");
    // Reached only with a placed fan, so the refusal left is a zero-flow shutter or no placed
    // shutter.
    for (const TEtage *e : colonne)
        if (EstVolet(*e) && e->ComposantPose && e->DebitOptimise == 0)
            return debut + QStringLiteral("le volet de l'étage n° %1 n'a pas de débit réel ; calculez les débits aux "
                                          "volets sur la page de la colonne.")
                               .arg(e->NumEtage);
    return debut + QStringLiteral("aucun volet de désenfumage n'y est posé.");
}

TXMLScenariiProjet ScenariosConduitProjet(const TColonne &colonne, const TBatimentTmx &etude,
                                          const TCataloguesColonne &catalogues)
{
    // The work is done on a copy, so the section and fan-table changes below never touch the
    // study's conduit; the copy also takes the original's name and floor count.
    TColonne copie(colonne.NumColonne, colonne.TypeColonne, &etude);
    CopieColonne(colonne, copie);
    copie.NomColonne = colonne.NomColonne;
    copie.NombreEtage = colonne.NombreEtage;
    SectionTourelle(copie);
    // A fan row saved without its fan-table row finds it by its name.
    if (TEtage *tourelle = TrouveTourelle(copie))
        tourelle->IndiceTableauGeneral = IndiceTableTourelle(*tourelle, catalogues);

    TTablesColonne tables;  // its own hypotheses and tables: the program's stay as they are
    const TContexteColonne c = tables.Contexte(&copie, &etude, catalogues);
    TOptionsScenariosRapport options;
    options.TitreLineaire = QStringLiteral("Linéaire");
    options.RaccordementSansLigneTable = false;

    TXMLScenariiProjet conduit;
    conduit.Titre = colonne.NomColonne;
    conduit.XMLScenarii = ConstruitScenariosRapport(c, options);
    // Both indexes are positions in the original conduit and study, not in the copy; the last
    // match wins, and when nothing matches the default stays.
    for (int i = 0; i < colonne.Count(); ++i)
        if (colonne.GetItem(i) == TrouveTourelle(colonne))
            conduit.FIndiceEtage = i;
    for (int i = 0; i < etude.Count(); ++i)
        if (etude.GetItem(i) == &colonne)
            conduit.FIndiceConduit = i;
    return conduit;
}

namespace {

// The catalogue fan of a fan row and the chart's selection entry made from
// the row's duty; null when the fan is neither in the fan table nor in the
// catalogue.
const TBaseVentilateur *VentilateurCourbeScenarios(const TEtage &tourelle, uint8_t typeColonne,
                                                   const TCataloguesColonne &catalogues, TSaisie &saisie)
{
    // Without a fan-table row the chart is not drawn, even when the catalogue holds the fan; the
    // catalogue is searched by name, then by article code.
    if (IndiceTableTourelle(tourelle, catalogues) < 0 || !catalogues.Catalogue)
        return nullptr;
    const TBaseVentilateur *source = catalogues.Catalogue->GetVentilateurByNom(tourelle.Libelle());
    if (!source)
        source = catalogues.Catalogue->GetVentilateurByCodeArticle(tourelle.CodeArticle);
    if (!source)
        return nullptr;
    // Type 0 (extraction) fills the extract fields with ventilation type 2, the other type the
    // supply fields with type 3. Example: Pdc 250 and Debit 12000 give a maximum pressure of 240
    // and minimum, maximum and consumption flows of 12000.
    if (typeColonne == 0) {
        saisie.CurrentTypeVentilation = 2;
        saisie.PMaxExt = tourelle.Pdc - 10;
        saisie.QminExt = saisie.QmaxExt = saisie.QConsoMinExt = tourelle.Debit;
    } else {
        saisie.CurrentTypeVentilation = 3;
        saisie.PMaxSouf = tourelle.Pdc - 10;
        saisie.QminSouf = saisie.QmaxSouf = saisie.QConsoMinSouf = tourelle.Debit;
    }
    saisie.Metier = 5;
    return source;
}

} // namespace

// The curve is the one the real flows were found on, rebuilt on a copy of the
// fan: the catalogue stays as it is.
QImage CourbeScenariosProjet(const TEtage &tourelle, uint8_t typeColonne, const LstXMLScenario &scenarios,
                             const TCataloguesColonne &catalogues)
{
    // An empty image when VentilateurCourbeScenarios finds no fan.
    TSaisie saisie;
    const TBaseVentilateur *source = VentilateurCourbeScenarios(tourelle, typeColonne, catalogues, saisie);
    return source ? DessineCourbeScenarios(*source, saisie, RefoulementDesDebitsReels(typeColonne, tourelle), scenarios)
                  : QImage();
}

// Same fan and selection as CourbeScenariosProjet, but the chart model is returned instead of an
// image; nullptr when no fan is found.
std::unique_ptr<TGrapheVcl> ModeleCourbeScenariosProjet(const TEtage &tourelle, uint8_t typeColonne,
                                                        const LstXMLScenario &scenarios,
                                                        const TCataloguesColonne &catalogues)
{
    TSaisie saisie;
    const TBaseVentilateur *source = VentilateurCourbeScenarios(tourelle, typeColonne, catalogues, saisie);
    return source ? ModeleCourbeScenarios(*source, saisie, RefoulementDesDebitsReels(typeColonne, tourelle), scenarios)
                  : nullptr;
}

TResultatImpressionScenarios ImprimeScenarii(const TBatimentTmx &etude, const TParametresImpressionScenarios &p)
{
    TResultatImpressionScenarios r;
    const QString dossier = p.dossiers.Utilisateur;
    std::vector<const TColonne *> colonnes;
    // colonnes grows in step with r.projet, so index i names the same conduit in both.
    for (const TColonne *colonne : etude) {
        if (const QString raison = RaisonConduitSansScenarios(*colonne); !raison.isEmpty()) {
            r.laisses << raison;
            continue;
        }
        r.projet.push_back(ScenariosConduitProjet(*colonne, etude, p.catalogues));
        colonnes.push_back(colonne);
    }
    // The wording changes when no conduit is kept, in which case nothing is deleted, drawn or
    // written.
    if (!r.laisses.isEmpty())
        r.information = (r.projet.empty() ? QStringLiteral("Aucun conduit n'a de scénario à rapporter :\n- ")
                                          : QStringLiteral("Ces conduits ne sont pas dans le rapport des "
                                                           "scénarios :\n- "))
                        + r.laisses.join(QStringLiteral("\n- "));
    if (r.projet.empty())
        return r;

    // Never an older curve beside the new report.
    QDir utilisateur(dossier);
    // Every older Scenario_*.bmp of the user folder goes before the new curves are written.
    for (const QString &ancien : utilisateur.entryList({QStringLiteral("Scenario_*.bmp")}, QDir::Files))
        utilisateur.remove(ancien);
    std::vector<const TEtage *> tourelles;
    // A conduit without a fan still pushes a null into tourelles to keep it aligned with r.projet.
    // Each curve file is numbered by its report position. A curve that fails to draw or save is
    // just left out of courbes, and its path is the folder string followed directly by the file
    // name.
    for (std::size_t i = 0; i < r.projet.size(); ++i) {
        const TEtage *tourelle = TrouveTourelle(*colonnes[i]);
        tourelles.push_back(tourelle);
        if (!tourelle)
            continue;
        const QImage image =
            CourbeScenariosProjet(*tourelle, colonnes[i]->TypeColonne, r.projet[i].XMLScenarii, p.catalogues);
        const QString fichier = FichierCourbeScenarios(static_cast<int>(i));
        if (!image.isNull() && image.save(dossier + fichier, "BMP"))
            r.courbes << fichier;
    }

    TInfosRapport infos;
    infos.NomEtude = etude.NomEtude;
    infos.Date = p.date;
    infos.Version = p.version;
    r.rapport = EcrireRapportScenariiProjet(r.projet, kFichierRapportScenarios, infos, tourelles, p.dossiers);
    // A report that is not written gives its message as the error and is never opened.
    if (r.rapport.Etat != EtatRapport::Ecrit) {
        r.erreur = r.rapport.Message;
        return r;
    }
    // True only when an opener was given and it reports success.
    r.ouvert = p.ouvrir && p.ouvrir(r.rapport.Chemin);
    return r;
}

TParametresImpressionScenarios ParametresImpressionScenariosProgramme()
{
    TParametresImpressionScenarios p;
    p.dossiers = DossiersRapportProgramme();
    p.catalogues = CataloguesProgramme();
    // The current day, written day/month/year with two-digit day and month.
    p.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    p.version = GetVersionExe();
    p.ouvrir = [](const QString &chemin) { return Platform::ouvrirDansShell(chemin); };
    return p;
}
