/*
 * Drives the conduit set-up dialog through the option store m_options. In the wizard, Etape goes
 * from 1 to 4: each "Suivant" checks the step's fields before AfficherEtape shows the next panel.
 * While the wizard is at step 1 or 2, the typing methods enable or disable "Suivant" again.
 * Valider checks the mode's inputs once more. In the wizard it then saves the proposed values,
 * names the conduit and builds its floors; in the floor mode it changes the product of the current
 * floor. The current conduit is looked up from NumColonneEnCours/TypeColonneEnCours on each call.
 */
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"

#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/InitCol/PartColonne.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"


#include <memory>

using C = TControleInitCol;

namespace {

// Opening products 0, 1, 2 and their FormatVentil.
int FormatOuvrant(int produit)
{
    // Any other product index gives -1, and callers then leave FormatVentil as it was.
    switch (produit) {
    case 0: return 6;
    case 1: return 10;
    case 2: return 13;
    default: return -1;
    }
}

QString MessageConduitAbsent()
{
    // The conduit number is formatted as a signed 8-bit value; type 1 reads as air supply, and any
    // other type reads as extraction.
    return QStringLiteral("Le conduit n° %1 (%2) n'existe plus dans l'étude en cours : rien n'a été enregistré.")
        .arg(static_cast<int8_t>(NumColonneEnCours))
        .arg(TypeColonneEnCours == 1 ? QStringLiteral("amenée d'air") : QStringLiteral("extraction"));
}

std::function<int()> &CommandeAssistant()
{
    // Stays empty until the dialog registers itself; while it is empty, LanceAssistantConduit
    // returns 0.
    static std::function<int()> commande;
    return commande;
}

} // namespace

TAssistantInitCol::TAssistantInitCol(TOptionsInitCol &options, QObject *parent)
    : QObject(parent), m_options(options)
{
}

void TAssistantInitCol::DefinitLegende(const QString &legende)
{
    // Setting the same caption again emits nothing.
    if (legende == m_legende)
        return;
    m_legende = legende;
    emit legendeChangee(legende);
}

void TAssistantInitCol::PrepareAssistant()
{
    // These are the values saved by the last validated wizard: 3 levels and 2700 mm at first.
    m_options.DefinitTexte(C::Edit2, QString::number(FSauveNombreDEtage));
    m_options.DefinitTexte(C::ed_haut, QString::number(FSauveHauteurSousPlafond));
    Etape = 1;
    m_options.DefinitTexte(C::ed_l, QString());
    m_options.DefinitTexte(C::ed_h, QString());
    m_options.DefinitActif(C::cb_MoteurKrabel, true);
}

void TAssistantInitCol::AfficherEtape()
{
    // Outside the wizard mode nothing is shown or hidden, not even the panels.
    if (Nature != NatureAssistant)
        return;
    const C panneaux[] = {C::pnEtape1, C::pnEtape2, C::pnEtape3, C::pnEtape4};
    // Only panel Etape is visible; for example, Etape 3 shows pnEtape3 and hides the other three.
    for (int i = 0; i < 4; ++i)
        m_options.DefinitVisible(panneaux[i], Etape == i + 1);
    // Step 4 has no "Suivant" and step 1 has no "Précédent".
    m_options.DefinitVisible(C::btSuivant, Etape < 4);
    m_options.DefinitVisible(C::btPrecedent, Etape > 1);
    switch (Etape) {
    case 1:
        RegleSuivantEtape1();
        emit m_options.demandeFocus(static_cast<int>(C::Edit1));
        break;
    case 2: {
        m_options.DefinitActif(C::btSuivant, true);
        RegleSuivantEtape2();
        // The facade option and its group are offered only on air-supply conduits (type 1); on
        // extraction conduits the dimensions are obligatory, and the caption says so.
        const bool amenee = m_options.TypeColonne() == 1;
        m_options.DefinitVisible(C::bt_option_3, amenee);
        m_options.DefinitVisible(C::gr_Option_3, amenee);
        m_options.DefinitLegende(C::bt_option_1,
                                 amenee ? QStringLiteral("Option 1 :") : QStringLiteral("Dimensions obligatoires :"));
        emit m_options.demandeFocus(static_cast<int>(C::ed_haut));
        break;
    }
    case 3:
        m_options.DefinitActif(C::btSuivant, true);
        // With the facade option only the openings page is shown, with the Brodimexa group alone.
        // Otherwise the Dujamir and Krabel pages are shown, and Krabel is selected.
        if (m_options.Coche(C::bt_option_3)) {
            m_options.DefinitOngletVisible(PageDujamir, false);
            m_options.DefinitOngletVisible(PageKrabel, false);
            m_options.DefinitOngletVisible(PageOuvrant, true);
            m_options.ChangePage(PageOuvrant, true);
            m_options.DefinitVisible(C::gbBrodimexa, true);
            m_options.DefinitVisible(C::gbFenlurk, false);
            m_options.DefinitVisible(C::gbFenlurkPanneau, false);
            m_options.DefinitVisible(C::gbSepluk, false);
        } else {
            m_options.DefinitOngletVisible(PageDujamir, true);
            m_options.DefinitOngletVisible(PageKrabel, true);
            m_options.ChangePage(PageKrabel, true);
        }
        break;
    default:
        break;
    }
}

void TAssistantInitCol::RegleSuivantEtape1()
{
    // Only the presence of the name and the levels is tested here; their values are checked when
    // "Suivant" is clicked.
    m_options.DefinitActif(C::btSuivant, !m_options.Edit1().isEmpty() && !m_options.Edit2().isEmpty());
}

void TAssistantInitCol::RegleSuivantEtape2()
{
    // With option 1 both duct sizes must be typed; otherwise "Suivant" stays enabled.
    if (m_options.Coche(C::bt_option_1))
        m_options.DefinitActif(C::btSuivant, !m_options.ed_l().isEmpty() && !m_options.ed_h().isEmpty());
    else
        m_options.DefinitActif(C::btSuivant, true);
}

QString TAssistantInitCol::VerifieEtape1() const
{
    // A name made only of blanks is refused; the levels are then checked against their range.
    if (m_options.Edit1().trimmed().isEmpty())
        return QStringLiteral("Le champ « Nom de la colonne » est vide : donnez un nom au conduit.");
    return VerifieChampsInitCol({C::Edit2}, m_options);
}

QString TAssistantInitCol::VerifieEtape2() const
{
    if (m_options.Coche(C::bt_option_1))
        return VerifieChampsInitCol({C::ed_haut, C::ed_l, C::ed_h}, m_options);
    return VerifieChampsInitCol({C::ed_haut}, m_options);
}

QString TAssistantInitCol::VerifieEtape3() const
{
    // Checks the numeric fields of whichever product page is active.
    return VerifieChampsInitCol(ChampsNumeriquesPage(m_options.PageActive(), m_options), m_options);
}

QString TAssistantInitCol::Suivant()
{
    // At step 4 "Suivant" does nothing and returns no message.
    if (Etape >= 4)
        return QString();
    // Step 1 and step 2 use their own checks, and any later step uses the step-3 check; Etape
    // advances only when the check returns an empty message.
    const QString erreur = Etape == 1 ? VerifieEtape1() : (Etape == 2 ? VerifieEtape2() : VerifieEtape3());
    if (!erreur.isEmpty())
        return erreur;
    ++Etape;
    AfficherEtape();
    return QString();
}

void TAssistantInitCol::Precedent()
{
    if (Etape <= 1)
        return;
    --Etape;
    AfficherEtape();
}

void TAssistantInitCol::SaisitNom(const QString &texte)
{
    m_options.DefinitTexte(C::Edit1, texte);
    // The caption follows every keystroke in any mode, but the button rule applies only at wizard
    // step 1.
    DefinitLegende(QStringLiteral("Initialisation Conduit  : ") + texte);
    if (Nature == NatureAssistant && Etape == 1)
        RegleSuivantEtape1();
}

QString TAssistantInitCol::SaisitNiveaux(const QString &texte)
{
    const TAvisSaisie avis = AvisSaisie(PlageInitCol(C::Edit2, m_options), texte);
    // An empty text is kept, so the field can be cleared while typing; a refused text empties the
    // field and, at step 1, disables "Suivant".
    if (texte.isEmpty() || avis.Etat == TEtatSaisie::Acceptee) {
        m_options.DefinitTexte(C::Edit2, texte);
        if (Nature == NatureAssistant && Etape == 1)
            RegleSuivantEtape1();
        return QString();
    }
    m_options.DefinitTexte(C::Edit2, QString());
    if (Nature == NatureAssistant && Etape == 1)
        m_options.DefinitActif(C::btSuivant, false);
    return avis.Message;
}

void TAssistantInitCol::SaisitDimension(const QString &nomChamp, const QString &texte)
{
    // A name with no descriptor changes no field, but the step-2 rule still runs.
    if (const TDescripteurControle *d = DescripteurControle(nomChamp))
        m_options.Saisit(d->id, texte);
    if (Nature == NatureAssistant && Etape == 2)
        RegleSuivantEtape2();
}

void TAssistantInitCol::ChoisitOptionConduit(bool facade)
{
    // facade selects option 3; otherwise option 1.
    m_options.Clique(facade ? C::bt_option_3 : C::bt_option_1);
    if (Nature == NatureAssistant && Etape == 2)
        RegleSuivantEtape2();
}

void TAssistantInitCol::LegendeDuConduit(const TBatimentTmx *etude)
{
    const uint8_t indice = IndiceColonne(etude, static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    // IndiceColonne gives 255 when the conduit is not in the study; the caption then ends with an
    // empty name.
    const QString nom = etude && indice != 255 ? etude->GetItem(indice)->NomColonne : QString();
    DefinitLegende(QStringLiteral("Initialisation Conduit : ") + nom);
}

void TAssistantInitCol::PrepareOptionsEtage(const TBatimentTmx *etude) { LegendeDuConduit(etude); }

void TAssistantInitCol::PrepareOptionsConduit(const TBatimentTmx *etude)
{
    LegendeDuConduit(etude);
    // The conduit options always use option 1, and the facade option, which belongs to the wizard
    // alone, is hidden.
    m_options.Clique(C::bt_option_1);
    m_options.DefinitLegende(C::bt_option_1, QStringLiteral("Dimensions obligatoires :"));
    m_options.DefinitVisible(C::bt_option_3, false);
    m_options.DefinitVisible(C::gr_Option_3, false);
    // The openings page is kept only when it is the active page.
    if (m_options.PageActive() != PageOuvrant)
        m_options.DefinitOngletVisible(PageOuvrant, false);
}

TResultatValidation TAssistantInitCol::Valider(TBatimentTmx *etude)
{
    const uint8_t indice = IndiceColonne(etude, static_cast<int8_t>(NumColonneEnCours), TypeColonneEnCours);
    // With no study, or with the conduit gone, the dialog is abandoned with a message and nothing
    // is changed.
    if (!etude || indice == 255)
        return {ResultatAbandon, MessageConduitAbsent()};
    TPartColonneInitCol *colonnePage = PartColonne();
    // The conduit's ceiling height and duct sizes, when the dialog shows
    // them, are checked as the wizard checks them: a size of 0 or less
    // would unseat every product of the conduit.
    if (Nature == NatureOptionsConduit && m_options.PageActive() != PageOuvrant) {
        const QString erreur = VerifieEtape2();
        if (!erreur.isEmpty())
            return {0, erreur};
    }
    // The product page's flow and sizes reach every floor (conduit options)
    // or the floor (floor options): none outside its range.
    if (Nature == NatureOptionsConduit || Nature == NatureOptionsEtage) {
        const QString erreur = VerifieEtape3();
        if (!erreur.isEmpty())
            return {0, erreur};
    }

    if (Nature == NatureAssistant) {
        // The name and the levels reach the conduit only now, so that an
        // abandoned wizard leaves the conduit as it was.
        QString erreur = VerifieEtape1();
        if (erreur.isEmpty())
            erreur = VerifieEtape2();
        if (erreur.isEmpty())
            erreur = VerifieEtape3();
        if (!erreur.isEmpty())
            return {0, erreur};
        // Saved before the floors are built, so that the next wizard proposes these values.
        FSauveNombreDEtage = static_cast<uint16_t>(StrToIntSansErreur(m_options.Edit2()));
        FSauveHauteurSousPlafond = static_cast<uint16_t>(StrToIntSansErreur(m_options.ed_haut()));
        // With the facade option the duct sizes are forced to 1500 x 1500 mm, and these are the
        // values stored in the conduit below.
        if (m_options.Coche(C::bt_option_3)) {
            m_options.DefinitTexte(C::ed_l, QStringLiteral("1500"));
            m_options.DefinitTexte(C::ed_h, QStringLiteral("1500"));
        }
        // Every item with this number and this type receives the level count, not only the item at
        // indice.
        for (int i = 0; i < etude->Count(); ++i) {
            TColonne *c = etude->GetItem(i);
            if (c->NumColonne == static_cast<int8_t>(NumColonneEnCours) && c->TypeColonne == TypeColonneEnCours)
                c->NombreEtage = static_cast<uint8_t>(FSauveNombreDEtage);
        }
        etude->GetItem(indice)->NomColonne = m_options.Edit1();
        DefinitionEtage().cbDevoiement = false;
        CreeEtages(*etude, indice);
        TColonne *colonne = etude->GetItem(indice);
        // The height and the sizes reach the conduit only after CreeEtages; a text that is not a
        // number gives 0.
        colonne->HauteurSousPlafond = static_cast<uint16_t>(StrToIntSansErreur(m_options.ed_haut()));
        colonne->LargeurConduit = static_cast<uint32_t>(StrToIntSansErreur(m_options.ed_l()));
        colonne->ProfondeurConduit = static_cast<uint32_t>(StrToIntSansErreur(m_options.ed_h()));
        if (colonnePage)
            colonnePage->LecturePreferenceUtilisateur();
    } else if (Nature == NatureOptionsEtage) {
        TColonne *colonne = etude->GetItem(indice);
        const int page = m_options.PageActive();
        // Every floor numbered NumEtageEnCours is changed, so a repeated number changes each of
        // its floors.
        for (int i = 0; i < colonne->Count(); ++i) {
            TEtage *etage = colonne->GetItem(i);
            if (etage->NumEtage != NumEtageEnCours)
                continue;
            // The tunnel page makes a Hovimat floor with 5 leaves.
            if (page == PageTunnel) {
                etage->Nature = NatureHovimat;
                etage->NombreVantail = 5;
            } else if (page == PageDujamir || page == PageKrabel) {
                // A Zobu or Hovimat floor becoming a shutter falls back to 1 leaf; its family is 0
                // for Dujamir and 1 for Krabel.
                if (etage->Nature == NatureZobu || etage->Nature == NatureHovimat)
                    etage->NombreVantail = 1;
                etage->Nature = NatureVolet;
                etage->FamilleVolet = page == PageDujamir ? 0 : 1;
            } else if (page == PageOuvrant) {
                etage->Nature = NatureOuvrant;
                // A product outside 0..2 keeps the floor's previous format.
                const int format = FormatOuvrant(m_options.cbOuvrants());
                if (format >= 0)
                    etage->FormatVentil = static_cast<uint8_t>(format);
            }
        }
        // The column page then reloads the changed floor.
        if (colonnePage)
            colonnePage->GetDonneesEtage(static_cast<uint8_t>(NumEtageEnCours), m_options);
    }
    return {ResultatValide, QString()};
}

// Floors 0 (fan row) to n (shutters or openings) in increasing order, then
// the conduit's default row -1; each one takes the wizard's inputs as it is
// added, with the column page's as a new conduit starts them: never what
// the page still holds of the conduit shown before.
void TAssistantInitCol::CreeEtages(TBatimentTmx &etude, uint8_t indice)
{
    TColonne *colonne = etude.GetItem(indice);
    TPartColonneInitCol *colonnePage = PartColonne();
    // For example, with n = 3 the floors 0, 1, 2 and 3 are created, then -1, which makes five
    // floors in all.
    const int n = StrToIntSansErreur(m_options.Edit2());
    const bool ouvrant = m_options.PageActive() == PageOuvrant;
    const int page = m_options.PageActive();
    for (int numero = 0; numero <= n; ++numero) {
        const uint8_t nature = numero == 0 ? NatureTourelle : (ouvrant ? NatureOuvrant : NatureVolet);
        auto etage = std::make_unique<TEtage>(static_cast<int8_t>(numero), nature, TypeColonneEnCours);
        if (ouvrant) {
            // On an openings conduit floor 0 takes format 7, and the other floors take the chosen
            // product's format.
            const int format = numero == 0 ? 7 : FormatOuvrant(m_options.cbOuvrants());
            if (format >= 0)
                etage->FormatVentil = static_cast<uint8_t>(format);
        } else if (numero > 0) {
            // Floor 0 of a shutter conduit gets no family; the other floors get family -1 when the
            // active page is neither Dujamir nor Krabel.
            etage->FamilleVolet = page == PageDujamir ? 0 : (page == PageKrabel ? 1 : -1);
        }
        colonne->Add(std::move(etage));
        if (colonnePage)
            colonnePage->GetDonneesEtageNouveauConduit(static_cast<uint8_t>(numero), m_options);
    }
    colonne->Add(std::make_unique<TEtage>(static_cast<int8_t>(-1), NatureDefaut, TypeColonneEnCours));
    // The default row is passed as 255, which is -1 read as an unsigned byte.
    if (colonnePage)
        colonnePage->GetDonneesEtageNouveauConduit(255, m_options);
}

TAssistantInitCol &AssistantInitCol()
{
    // Bound to OptionsInitCol() on the first call, and kept for the rest of the run.
    static TAssistantInitCol instance(OptionsInitCol());
    return instance;
}

void DefinitCommandeAssistantConduit(std::function<int()> commande) { CommandeAssistant() = std::move(commande); }

bool AssistantConduitDisponible() { return static_cast<bool>(CommandeAssistant()); }

// Without a registered command nothing opens, and the result is 0.
int LanceAssistantConduit() { return CommandeAssistant() ? CommandeAssistant()() : 0; }
