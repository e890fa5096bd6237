/*
 * Prints one PDF selection report per fan row of the study's conduits, then merges the reports
 * into one document. A check pass keeps only conduits that can be computed, have a placed fan, are
 * not natural or opening-fed, and have validated flows. It notes every conduit or row it leaves
 * out. The print pass starts only when some row can be reported, none needs revalidation, and a
 * catalogue and a writer are given. For each row it validates a catalogue copy against the row's
 * duty and writes a numbered part. Messages are then collected, and the parts are merged and
 * removed only when the merge succeeds. Every outside action comes through
 * TParametresRapportsVentilateurs, which ParametresRapportsVentilateursProgramme fills for the
 * program.
 */
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"

#include "ColumnDesign/Engine/AmeneeNaturelle.h"
#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "Platform/Core/Messages.h"
#include "ProjectQuote/Engine/LignesConduits.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyPrinting/Engine/Pdf/FusionPdf.h"
#include "StudyPrinting/Engine/Rapport/RapportVentilateurs.h"

#include <QFile>

#include <exception>
#include <memory>

namespace {

// A conduit of a type other than 0 or 1 is never retained, even with the Tous filter.
bool colonneRetenue(const TColonne &colonne, FiltreRapportsVentilateurs filtre)
{
    switch (filtre) {
    case FiltreRapportsVentilateurs::Extractions:
        return colonne.TypeColonne == 0;
    case FiltreRapportsVentilateurs::AmeneeDAir:
        return colonne.TypeColonne == 1;
    case FiltreRapportsVentilateurs::Tous:
        return colonne.TypeColonne == 0 || colonne.TypeColonne == 1;
    }
    return false;
}

// "d'extraction", "d'amenée d'air" or nothing, for the messages.
QString GenreConduits(FiltreRapportsVentilateurs filtre)
{
    switch (filtre) {
    case FiltreRapportsVentilateurs::Extractions:
        return QStringLiteral(" d'extraction");
    case FiltreRapportsVentilateurs::AmeneeDAir:
        return QStringLiteral(" d'amenée d'air");
    case FiltreRapportsVentilateurs::Tous:
        break;
    }
    return {};
}

// The abbreviation is preferred, and the label is used only when it is empty.
QString NomVentilateur(const TEtage &e) { return e.abrege.isEmpty() ? e.Libelle() : e.abrege; }

// This timestamp goes into the file names. The parts also carry their number, so parts written in
// the same second still differ.
const QString kHorodatage = QStringLiteral("yyyy_MM_dd_hh_mm_ss");

// The fan row's ducted discharge. A roof fan blows into the open air: a
// study saved by an earlier version can hold the box-fan page's discharge
// for its roof fan, which the check of any casing would then refuse.
bool RefoulementRaccorde(const TEtage &e) { return e.isRefoulementRaccorde && e.FormatVentil != 0; }

// The fan's duty for its report: a local set of hypotheses (the program's
// own is left as it is), prepared as the column page prepares its fan search
// (smoke extraction, no casing filter, the fan row's speeds and ducted
// discharge), then set to the fan row's duty; and the selection entry the
// report reads.
void prepareDuty(const TEtage &e, uint8_t typeColonne, THypotheses &h, TSaisie &saisie)
{
    // Every other setting keeps its default; only the discharge flag comes from the floor.
    TReglagesColonne reglages;
    reglages.Refoulement = RefoulementRaccorde(e);
    const bool extraction = typeColonne == 0;
    // The conduit type picks which side's duty values (extraction or supply) go to the
    // initialiser. A two-speed fan row passes 2, any other passes 1.
    InitialiserHypothesesVentilateur(h, reglages, extraction ? 1 : 2, 1, e.CBVentilo2Vitesses ? 2 : 1,
                                     extraction ? e.pressionExtMin : e.pressionSoufMin,
                                     extraction ? e.qExtMin : e.qSoufMin,
                                     extraction ? e.pressionExtMax : e.pressionSoufMax,
                                     extraction ? e.qExtMax : e.qSoufMax);
    // All eight duty values of both sides are then copied as they are, whatever the conduit type,
    // over what the initialiser set.
    h.TypeVentilation = e.typeVentilation;
    h.QExtMax = e.qExtMax;
    h.PressionExtMax = e.pressionExtMax;
    h.QExtMin = e.qExtMin;
    h.PressionExtMin = e.pressionExtMin;
    h.QsoufMax = e.qSoufMax;
    h.PressionSoufMax = e.pressionSoufMax;
    h.QSoufMin = e.qSoufMin;
    h.PressionSoufMin = e.pressionSoufMin;
    h.isRefoulementRaccorde = RefoulementRaccorde(e);
    h.Marche = 0;
    // The consumption duty is the extraction duty, even for an air-supply conduit.
    h.QExtConsoMax = h.QExtMax;
    h.QExtConsoMin = h.QExtMin;
    if (extraction)
        h.IsDesenfumageExtraction = true;
    else
        h.IsDesenfumageSoufflage = true;
    h.TestDebitMax = false;
    h.ModeleExt = 1;

    // Only typeVentilation 1 and 2 fill the entry, mapped to 2 and 3 with that side's duty. Any
    // other value leaves the TSaisie defaults.
    if (e.typeVentilation == 1) {
        saisie.CurrentTypeVentilation = 2;
        saisie.QmaxExt = e.qExtMax;
        saisie.PMaxExt = e.pressionExtMax;
        saisie.QminExt = e.qExtMin;
        saisie.PMinExt = e.pressionExtMin;
    } else if (e.typeVentilation == 2) {
        saisie.CurrentTypeVentilation = 3;
        saisie.QmaxSouf = e.qSoufMax;
        saisie.PMaxSouf = e.pressionSoufMax;
        saisie.QminSouf = e.qSoufMin;
        saisie.PMinSouf = e.pressionSoufMin;
    }
    saisie.Metier = 5;
}

} // namespace

bool RangeeRapportVentilateur(const TEtage &etage)
{
    // Only a placed roof-fan row whose FormatVentil is one of the listed formats has a report. Any
    // other format returns false.
    if (etage.Nature != NatureTourelle || !etage.ComposantPose)
        return false;
    switch (etage.FormatVentil) {
    case 0: case 4: case 8: case 9: case 11: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

bool RangeeVentilateurComplete(const TEtage &e, uint8_t typeColonne)
{
    // A row is incomplete without an abbreviation, with typeVentilation -1, or when any of the
    // four duty values of the conduit's side is 0 or below.
    if (e.abrege.isEmpty() || e.typeVentilation == -1)
        return false;
    if (typeColonne == 0)
        return e.qExtMax > 0 && e.pressionExtMax > 0 && e.qExtMin > 0 && e.pressionExtMin > 0;
    return e.qSoufMax > 0 && e.pressionSoufMax > 0 && e.qSoufMin > 0 && e.pressionSoufMin > 0;
}

QString MessageColonnesAValider(const QStringList &colonnes)
{
    // Each name goes on its own line after a "\n\r" break, like the title.
    QString texte = QStringLiteral("Pour ce type d'impression, il est nécessaire de \"valider\" à nouveau "
                                   "la(les) colonne(s) suivante(s) :\n\r");
    for (const QString &nom : colonnes)
        texte += QStringLiteral("\n\r- ") + nom;
    return texte;
}

TResultatRapportsVentilateurs ImprimeRapportsVentilateursProjet(const TBatimentTmx &etude,
                                                                FiltreRapportsVentilateurs filtre,
                                                                const TParametresRapportsVentilateurs &p)
{
    TResultatRapportsVentilateurs r;
    const auto informe = [&r](const QString &texte) { r.messages.push_back({false, texte}); };
    const auto erreur = [&r](const QString &texte) { r.messages.push_back({true, texte}); };
    // Without an etatColonne callback, every conduit counts as validated.
    const auto etatValide = [&p](const TColonne &c) { return p.etatColonne ? p.etatColonne(c) == 1 : true; };

    // Check pass: every fan row must have its fan and its duty. A conduit
    // that cannot be computed, one whose flows are not valid and a fan that
    // has no report of its kind are left out, and named.
    std::vector<const TColonne *> imprimables;
    for (const TColonne *colonne : etude) {
        if (!colonneRetenue(*colonne, filtre))
            continue;
        // A conduit that cannot be computed is named with its defects and goes no further, so the
        // later checks never see it.
        if (const QStringList defauts = DefautsConduit(*colonne); !defauts.isEmpty()) {
            r.laisses << MessageConduitNonCalcule(*colonne, defauts);
            continue;
        }
        const TEtage *tourelle = TrouveTourelle(*colonne);
        const bool ventilateurPose = tourelle && tourelle->ComposantPose;
        // A roof outlet is no fan, nor are facade openings: such a conduit is
        // named for what it is, validated or not.
        const QString naturelle = ventilateurPose ? MotifAmeneeNaturelle(*colonne) : MotifAmeneeParOuvrants(*colonne);
        if (!naturelle.isEmpty()) {
            r.laisses << QStringLiteral("Le conduit « %1 » n'est pas imprimé : ").arg(colonne->NomColonne) + naturelle
                    + QLatin1Char('.');
            continue;
        }
        if (!ventilateurPose) {
            r.laisses << QStringLiteral("Le conduit « %1 » n'a pas de ventilateur posé.").arg(colonne->NomColonne);
            continue;
        }
        if (!etatValide(*colonne)) {
            r.laisses << QStringLiteral("Le conduit « %1 » n'est pas imprimé : ses débits aux volets ne sont pas "
                                        "validés ; validez-le sur la page de la colonne.")
                             .arg(colonne->NomColonne);
            continue;
        }
        imprimables.push_back(colonne);
        // Rows are scanned from the last floor to the first, and the print pass uses the same
        // order. So parts are numbered top floor first within each conduit.
        for (int i = colonne->Count() - 1; i >= 0; --i) {
            const TEtage &e = *colonne->GetItem(i);
            if (!RangeeRapportVentilateur(e)) {
                if (e.Nature == NatureTourelle && e.ComposantPose)
                    r.laisses << QStringLiteral("La rangée du ventilateur du conduit « %2 » (« %1 ») n'est pas "
                                                "imprimée : ce produit n'a pas de rapport de sélection.")
                                     .arg(NomVentilateur(e), colonne->NomColonne);
                continue;
            }
            // This is set even for an incomplete row. One incomplete row then blocks the whole
            // print pass and triggers the revalidation message.
            r.rangeeVentilateur = true;
            if (!RangeeVentilateurComplete(e, colonne->TypeColonne))
                r.colonnesAValider << colonne->NomColonne;
        }
    }

    // Print pass.
    if (r.rangeeVentilateur && r.colonnesAValider.isEmpty() && p.catalogue && p.ecrireRapport) {
        // numero counts the parts written, not the rows. A fan skipped as missing or invalid
        // leaves no gap in the part names.
        int numero = 1;
        bool arret = false;
        for (const TColonne *colonne : imprimables) {
            if (arret)
                break;
            for (int i = colonne->Count() - 1; i >= 0 && !arret; --i) {
                const TEtage &e = *colonne->GetItem(i);
                if (!RangeeRapportVentilateur(e))
                    continue;
                const TBaseVentilateur *source = p.catalogue->GetVentilateurByAbrege(e.abrege);
                if (!source) {
                    r.laisses << QStringLiteral("Le ventilateur « %1 » du conduit « %2 » n'est pas imprimé : il "
                                                "n'est pas dans le catalogue des ventilateurs.")
                                     .arg(e.abrege, colonne->NomColonne);
                    continue;
                }
                // Validation works on a copy, so the catalogue entry itself is never changed by
                // it.
                auto copie = std::make_unique<TBaseVentilateur>();
                copie->Assign(source);
                // The copy takes the source curves too (Assign leaves them).
                copie->CourbeSources = source->CourbeSources;
                THypotheses h;
                TSaisie saisie;
                prepareDuty(e, colonne->TypeColonne, h, saisie);
                // Without a validator, every fan counts as refused.
                if (!p.valider || !p.valider(*copie, h)) {
                    r.laisses << QStringLiteral("Le ventilateur « %1 » du conduit « %2 » n'est pas imprimé : il ne "
                                                "tient plus son point de fonctionnement ou n'est plus en vente ; "
                                                "choisissez-le à nouveau sur la page de la colonne.")
                                     .arg(e.abrege, colonne->NomColonne);
                    continue;
                }
                // The copy takes the row's ventilation type before it is handed to the writer
                // inside a temporary catalogue.
                copie->CurrentTypeVentilateur = e.typeVentilation;
                TBaseZelbor temporaire;
                temporaire.Add(std::move(copie));

                // p.maintenant is used when given; otherwise the current time is used.
                const QDateTime moment = p.maintenant ? p.maintenant() : QDateTime::currentDateTime();
                // The name is p.dossier followed directly by "Tromalyxe_<n>_<timestamp>.pdf", so
                // the folder must end with its separator.
                const QString partie = p.dossier + QStringLiteral("Tromalyxe_%1_").arg(numero)
                                       + moment.toString(kHorodatage) + QStringLiteral(".pdf");
                // A locked part file stops the whole pass. The parts written before it are still
                // merged below.
                if (!FichierNonVerrouille(partie)) {
                    erreur(kMessageFichierVerrouille);
                    arret = true;
                    break;
                }
                QString raison;
                // An exception from the writer is treated like a returned reason, so one failing
                // report cannot escape this function.
                try {
                    raison = p.ecrireRapport(temporaire, saisie, partie, RefoulementRaccorde(e));
                } catch (const std::exception &ex) {
                    raison = QString::fromUtf8(ex.what());
                }
                if (!raison.isEmpty()) {
                    // What the report may have left half written goes.
                    QFile::remove(partie);
                    erreur(QStringLiteral("Le rapport du ventilateur du conduit « %1 » n'a pas pu être écrit : %2")
                               .arg(colonne->NomColonne, raison));
                    arret = true;
                    break;
                }
                // Only parts written without a reason go to the merge.
                r.parties << partie;
                ++numero;
            }
        }
    }

    // Information messages come first, in this order, before the merge error if there is one.
    if (!r.colonnesAValider.isEmpty())
        informe(MessageColonnesAValider(r.colonnesAValider));
    if (!r.rangeeVentilateur)
        informe(QStringLiteral("Aucun conduit%1 de l'étude n'a de ventilateur à imprimer.").arg(GenreConduits(filtre))
                + (r.laisses.isEmpty() ? QString() : QStringLiteral("\n- ") + r.laisses.join(QStringLiteral("\n- "))));
    else if (!r.laisses.isEmpty())
        informe(QStringLiteral("Ces conduits ou ventilateurs n'ont pas de rapport :\n- ")
                + r.laisses.join(QStringLiteral("\n- ")));

    // Merge of the parts written.
    if (!r.parties.isEmpty()) {
        // The merged file takes a fresh timestamp and no part number.
        const QDateTime moment = p.maintenant ? p.maintenant() : QDateTime::currentDateTime();
        const QString cible = p.dossier + QStringLiteral("Tromalyxe_") + moment.toString(kHorodatage)
                              + QStringLiteral(".pdf");
        QString raison;
        // A locked target skips the merge and reports the same message as a locked part.
        if (!FichierNonVerrouille(cible))
            raison = kMessageFichierVerrouille;
        else
            raison = FusionnePdf(r.parties, cible, QStringLiteral("Rapport – %1").arg(NomProjetRapport(etude.NomEtude)));
        if (raison.isEmpty()) {
            r.fusion = cible;
            // The parts are removed only after a successful merge, and the document is then opened
            // when an opener is given.
            for (const QString &partie : std::as_const(r.parties))
                QFile::remove(partie);
            if (p.ouvrir)
                p.ouvrir(cible);
        } else {
            // The separate reports stay, so nothing written is lost.
            erreur(raison + QStringLiteral("\nLes rapports séparés restent dans le dossier %1.").arg(p.dossier));
        }
    }
    return r;
}

void AfficheMessagesRapports(const TResultatRapportsVentilateurs &resultat)
{
    // Messages are shown one after another in the order they were recorded, each as an error or as
    // information according to its flag.
    for (const auto &message : resultat.messages) {
        if (message.erreur)
            Platform::afficherErreur(message.texte);
        else
            Platform::afficherInformation(message.texte);
    }
}

TParametresRapportsVentilateurs ParametresRapportsVentilateursProgramme()
{
    TParametresRapportsVentilateurs p;
    // The user path is used when a Sys object exists and its path is not empty; otherwise the
    // application data folder is used.
    p.dossier = Sys() && !Sys()->PathUser.isEmpty() ? Sys()->PathUser : GetRepertoireAppData();
    p.catalogue = BaseZelbor().get();
    // The reports are merged into one document: each names the study and
    // numbers its pages on from the one before.
    const QString nomEtude = BatimentEnCours ? BatimentEnCours->NomEtude : QString();
    // All copies of the writer share this counter, so page numbers continue from part to part. It
    // restarts at 1 each time these parameters are built.
    auto page = std::make_shared<int>(1);
    p.ecrireRapport = [nomEtude, page](const TBaseZelbor &ventilateurs, const TSaisie &saisie, const QString &fichier,
                                       bool refoulement) {
        TOptionsRapportVentilateurs options;
        options.nomProjet = nomEtude;
        options.premierePage = *page;
        const QString raison = ImprimeRapportVentilateurs(ventilateurs, saisie, 1, fichier, refoulement, options);
        *page += options.pagesEcrites;
        return raison;
    };
    p.valider = [](TBaseVentilateur &ventilateur, THypotheses &h) {
        int niveauErreur = 0;
        // The fan must pass validation against the duty and still be on sale. The error level it
        // returns is not read.
        return TBaseZelbor::GetValidationVentilo(ventilateur, h, niveauErreur) && ventilateur.IsToujoursEnVente();
    };
    p.ouvrir = [](const QString &fichier) { OuvrirDocument(fichier); };
    p.maintenant = [] { return QDateTime::currentDateTime(); };
    // A column is printable only when this state is 1, as the check pass tests.
    p.etatColonne = [](const TColonne &c) { return EtatVentilateursColonne(c); };
    return p;
}
