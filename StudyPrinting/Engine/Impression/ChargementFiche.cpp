/*
 * Builds the texts and settings for the printed sheet of one TEtage and fills the elements of a
 * TFeuilleImpression with them. ChargementDesDonneesPourImpression makes a TRemplissageFiche and
 * runs Execute. Execute first resets every element, then runs the sections in a fixed order, some
 * only for certain natures. Each section shows elements by name through Montre, MontreImage and
 * Suivant, and an element the sheet lacks is skipped. The counters of the numbered element
 * families and the article codes are state that Reinitialise clears and EnTete sets for the
 * sections after it.
 */
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"

#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Engine/RapportHtml.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/ImpressionModeVolet.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyPrinting/Engine/Impression/RemplissageFiche.h"

#include <cmath>

namespace {
// Points to band pixels, rounded up: the type is never set smaller on paper
// than its size in points.
int PointsEnPixels(double points) { return static_cast<int>(std::ceil(points * kPixelsParPouceBande / 72.0)); }
} // namespace

// Text fields ------------------------------------------------------------------

QString TitreFichesDetaillees(const QString &nomEtude, const QString &nomConduit, const QDate &date)
{
    // A blank study name prints as Nouvelle étude and a blank conduit adds nothing: a study of
    // blanks with conduit " C1 " gives Impression détaillée - Nouvelle étude - C1 (le dd/MM/yyyy).
    const QString etude = nomEtude.trimmed().isEmpty() ? QStringLiteral("Nouvelle étude") : nomEtude.trimmed();
    QString titre = QStringLiteral("Impression détaillée - ") + etude;
    if (!nomConduit.trimmed().isEmpty())
        titre += QStringLiteral(" - ") + nomConduit.trimmed();
    return titre + QStringLiteral(" (le ") + date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(')');
}

TTextesFiche TextesFicheEtage(const TBatimentTmx &etude, const TColonne &colonne, const TEtage &e,
                              const TOptionsInitCol &o)
{
    // The texts come from the TFicheVoletModeVolet that FicheEtage builds for this storey element.
    return TextesFicheModeVolet(FicheEtage(etude, colonne, e, o));
}

TTextesFiche TextesFicheModeVolet(const TFicheVoletModeVolet &fiche)
{
    TTextesFiche t;
    t.vRefClient = fiche.vRefClient;
    t.vChantier = fiche.vChantier;
    t.vConduit = fiche.vConduit;
    t.vDeclencheur = fiche.vDeclencheur;
    t.vDeclencheur2 = fiche.vDeclencheur2;
    t.vDeclencheurKrabel = fiche.vDeclencheurKrabel;
    t.vDebutCourse = fiche.vDebutCourse;
    t.vFinCourse = fiche.vFinCourse;
    t.vModeFixation = fiche.vModeFixation;
    t.vFenlurkPRemplissage = fiche.vFenlurkPRemplissage;
    // The height is capped to fit 16 bits: 70000 becomes 65535.
    t.vHSPOuvrant = static_cast<uint16_t>(std::min<uint32_t>(fiche.vHSPOuvrant, 65535u));
    return t;
}

TParametresFiche ParametresFicheProgramme(uint8_t mode)
{
    TParametresFiche p;
    p.vModeEnCours = mode;
    p.options = OptionsImpression();
    // Keeps the address of the list Lst_Volets returns, so that list must outlive the parameters.
    p.volets = &Lst_Volets();
    p.dossierImages = GetRepertoireImages();
    p.version = GetVersionExe();
    return p;
}

void ChargementDesDonneesPourImpression(TFeuilleImpression &feuille, const TEtage &etage, const TTextesFiche &textes,
                                        const TParametresFiche &parametres)
{
    // A fresh filler for each call, so its counters and codes start from Reinitialise every time.
    TRemplissageFiche(feuille, etage, textes, parametres).Execute();
}

// The fill ---------------------------------------------------------------------

TRemplissageFiche::TRemplissageFiche(TFeuilleImpression &feuille, const TEtage &etage, const TTextesFiche &textes,
                                     const TParametresFiche &parametres)
    : f(feuille)
    , e(etage)
    , t(textes)
    , p(parametres)
{
}

void TRemplissageFiche::Execute()
{
    Reinitialise();
    EnTete();
    DonneesTechniques();
    Contraintes();
    ProduitSelectionne();
    LignesCommande();
    Options();
    OptionsGrille();
    FormesBande();
    // At most one of the reservation and positioning sections runs, positioning only for shutter
    // families 0 and 1; likewise at most one of Tunnel and Plafond.
    if (e.Nature == NatureOuvrant)
        Reservation();
    else if (e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1))
        Positionnement();
    VueDessus();
    VueFace();
    if (e.Nature == NatureZobu)
        Tunnel();
    else if (e.Nature == NatureHovimat)
        Plafond();
}

TElementFeuille *TRemplissageFiche::Element(const QString &nom) { return f.Element(nom); }

TElementFeuille *TRemplissageFiche::Montre(const QString &nom, const QString &texte)
{
    // Null when the sheet has no element of that name; callers style the returned element only
    // after checking it.
    TElementFeuille *l = Element(nom);
    if (l) {
        l->imprimable = true;
        l->texte = texte;
    }
    return l;
}

void TRemplissageFiche::MontreImage(const QString &nom, const QString &fichier)
{
    if (TElementFeuille *i = Element(nom)) {
        i->imprimable = true;
        // The file name is appended to the folder string as it stands.
        i->fichier = p.dossierImages + fichier;
    }
}

void TRemplissageFiche::MontreForme(const QString &nom, bool visible)
{
    if (TElementFeuille *s = Element(nom))
        s->imprimable = visible;
}

TElementFeuille *TRemplissageFiche::Suivant(const QString &famille, int &compteur, const QString &texte)
{
    // compteur holds how many of the family are shown: at 2 it looks for family plus 3, such as
    // QRlbContrainte3, and only then advances. When the sheet has no such element the text is
    // dropped and the counter stays.
    TElementFeuille *l = Element(famille + QString::number(compteur + 1));
    if (!l)
        return nullptr;
    ++compteur;
    return Montre(l->nom, texte);
}

void TRemplissageFiche::Selection(int numero, const QString &texte)
{
    Montre(QStringLiteral("QRlbSelection%1").arg(numero), texte);
}

void TRemplissageFiche::Commande(const QString &texte) { Suivant(QStringLiteral("QRlbCommande"), m_commande, texte); }

// An empty article code prints as à définir.
QString TRemplissageFiche::Code(const QString &code) { return code.isEmpty() ? QStringLiteral("à définir") : code; }

bool TRemplissageFiche::GrilleReduitPassage() const
{
    // True only for a shutter whose Grille is not 255, and only when the natural smoke-extraction
    // print option is off.
    return e.Nature == NatureVolet && e.Grille != 255 && !p.options.ImpressionDesenfumageNaturel;
}

double TRemplissageFiche::SectionAvecGrille() const { return e.Section * kPassageLibreGrille; }

QString TRemplissageFiche::Nombre(int decimales, double valeur) const
{
    // Rounds first, then formats with the same decimals: Nombre(1, 2.46) prints 2.5 with
    // FormatNombre's separator.
    return FormatNombre().fixe(decimales, Arrondir(decimales, valeur));
}

const TVolet &TRemplissageFiche::Volet() const
{
    static const TVolet vide;
    // An unset list or an index outside it gives one shared default TVolet, so callers always get
    // a valid reference.
    if (p.volets && e.IndiceVolet >= 0 && e.IndiceVolet < static_cast<int>(p.volets->size()))
        return (*p.volets)[static_cast<std::size_t>(e.IndiceVolet)];
    return vide;
}

void TRemplissageFiche::Reinitialise()
{
    // Labels are hidden and lose bold, italic and underline. Images are hidden and cleared, except
    // the logo QRImage6. Other kinds, such as shapes, keep their state.
    for (TElementFeuille &el : f.Elements()) {
        switch (el.genre) {
        case GenreElementFeuille::Libelle:
            el.imprimable = false;
            el.police.gras = el.police.italique = el.police.souligne = false;
            break;
        case GenreElementFeuille::Image:
            el.imprimable = el.nom == QLatin1String("QRImage6");
            if (!el.imprimable)
                el.fichier.clear();
            break;
        default:
            break;
        }
    }
    if (TElementFeuille *logo = Element(QStringLiteral("QRImage6")))
        logo->fichier = p.dossierImages + QStringLiteral("KELVO_Logo_Fiche.png");
    // Cleared so that the numbered families start again at element 1.
    m_selection = m_commande = m_contrainte = m_cote = 0;
    m_codesOuvrant = false;
    m_codeQwap007.clear();
    m_codeQwap.clear();
    m_codeContreCadreQwap.clear();
}

void TRemplissageFiche::EnTete()
{
    Montre(QStringLiteral("QRlbKelvo"), QStringLiteral("KELVO Aéraulique - Tromalyxe v.%1").arg(p.version));
    if (TElementFeuille *l = Montre(QStringLiteral("QRProtection"), AvisDimensionnement())) {
        // PointsEnPixels rounds up; at 144 band pixels per inch the 5 points give 10 pixels.
        l->police.taillePx = PointsEnPixels(5);
        l->police.couleur = Qt::white;
    }
    Montre(QStringLiteral("QRlbDate"), p.date.toString(QStringLiteral("dd/MM/yyyy")));
    Montre(QStringLiteral("QRlbPage"), QStringLiteral("Page"));
    // The page-number label is made printable, but no text is set for it here.
    if (TElementFeuille *n = Element(QStringLiteral("QRlbNumPage")))
        n->imprimable = true;
    if (TElementFeuille *l = Montre(QStringLiteral("QRlbTitre1"), t.vChantier.isEmpty()
                                                                       ? QStringLiteral("Nouvelle étude")
                                                                       : QStringLiteral("Chantier : %1").arg(t.vChantier)))
        l->police.gras = true;
    // A TypeEtage other than 0 or 1 leaves QRlbProjet1 hidden, as Reinitialise left it.
    if (e.TypeEtage == 0) {
        Montre(QStringLiteral("QRlbProjet1"), QStringLiteral("Extraction des fumées"));
    } else if (e.TypeEtage == 1) {
        if (e.Nature == NatureOuvrant) {
            Montre(QStringLiteral("QRlbProjet1"), QStringLiteral("Amenée d'air façade"));
            m_codesOuvrant = true;
        } else {
            Montre(QStringLiteral("QRlbProjet1"), QStringLiteral("Amenée d'air conduit"));
        }
    }
    // The grilles of a panel and of a Sepluk opening are the same articles
    // on either conduit, as the material list orders them.
    if (e.Nature == NatureOuvrant && (e.FormatVentil == 10 || e.FormatVentil == 13)) {
        // Format 10 sets all three codes; format 13 sets two and leaves m_codeQwap empty from
        // Reinitialise.
        m_codeQwap007 = QStringLiteral("11045335");
        m_codeContreCadreQwap = QStringLiteral("11045077");
        if (e.FormatVentil == 10)
            m_codeQwap = QStringLiteral("11045050");
    }
    Montre(QStringLiteral("QRlbProjet2"),
           QStringLiteral("Ref. Cli. : %1").arg(t.vRefClient.isEmpty() ? QStringLiteral("N.C.") : t.vRefClient));
    // Without a conduit name QRlbProjet3 stays hidden.
    if (!t.vConduit.isEmpty())
        Montre(QStringLiteral("QRlbProjet3"), QStringLiteral("Conduit : %1").arg(t.vConduit));
}

void TRemplissageFiche::DonneesTechniques()
{
    Montre(QStringLiteral("QRlbTitre2"), QStringLiteral("Données techniques"));
    Montre(QStringLiteral("QRlbType1"), QStringLiteral("Débit = %1 m3/h").arg(e.Debit));
    // The velocity through the product's own free area, the area printed
    // under it; the area behind a wall shutter's grille has its own line
    // with the selected product. Without an area there is no velocity.
    if (e.Section != 0.0 && std::isfinite(e.Section))
        Montre(QStringLiteral("QRlbType2"),
               QStringLiteral("Vitesse = %1 m/s").arg(Nombre(1, VitesseSectionLibre(e.Debit, e.Section))));
    else
        Montre(QStringLiteral("QRlbType2"), QStringLiteral("Erreur lors de l'affichage de la vitesse"));
    // Rounded to one decimal by Arrondir but shown with two: a section of 12.345 prints 12.30.
    Montre(QStringLiteral("QRlbType3"), QStringLiteral("Passage libre (minimum) = %1 dm²")
                                            .arg(FormatNombre().fixe(2, Arrondir(1, e.Section))));
}

void TRemplissageFiche::Contraintes()
{
    Montre(QStringLiteral("QRlbTitre3"), QStringLiteral("Contraintes chantier"));
    const QString famille = QStringLiteral("QRlbContrainte");
    // Every line takes the next free QRlbContrainte element, so the call order in each branch
    // below is the printed order.
    auto ligne = [&](const QString &texte) { Suivant(famille, m_contrainte, texte); };
    const auto profondeur = [&] { ligne(QStringLiteral("Profondeur conduit = %1 mm").arg(e.ProfondeurConduit)); };
    const auto largeur = [&] { ligne(QStringLiteral("Largeur int. conduit = %1 mm").arg(e.LargeurConduit)); };
    const auto epaisseur = [&] { ligne(QStringLiteral("Epaisseur conduit = %1 mm").arg(e.EpaisseurConduit)); };
    // Summed in 64 bits: DimensionY 300 and a thickness of 20 give 300 + 40 + 105 = 445 mm.
    const auto horsTout = [&] {
        ligne(QStringLiteral("Hors tout = %1 mm").arg(static_cast<qint64>(e.DimensionY) + 2 * static_cast<qint64>(e.EpaisseurConduit) + 105));
    };
    const auto piquage = [&] {
        // A PositionTrainasse other than 0 or 1 prints no line.
        if (e.PositionTrainasse == 0)
            ligne(QStringLiteral("Piquage sur la profondeur du conduit (P)"));
        else if (e.PositionTrainasse == 1)
            ligne(QStringLiteral("Piquage sur la largeur du conduit (L)"));
    };
    const auto sansContrainte = [&] {
        if (e.LargeurSansContrainte)
            ligne(QStringLiteral("Largeur sans contrainte"));
    };
    switch (e.Nature) {
    case NatureZobu:
    case NatureHovimat:
        // Mounting types other than 4 and 3 print only the section title for these natures.
        if (e.TypeMontage == 4) {
            ligne(QStringLiteral("Montage en pied de colonne"));
            epaisseur();
            profondeur();
            largeur();
        } else if (e.TypeMontage == 3) {
            ligne(QStringLiteral("Montage en trainasse"));
            // Zobu and Hovimat print the same trainasse lines, in different orders.
            if (e.Nature == NatureZobu) {
                profondeur();
                largeur();
                epaisseur();
                horsTout();
                sansContrainte();
            } else {
                epaisseur();
                horsTout();
                sansContrainte();
                profondeur();
                largeur();
            }
            piquage();
        }
        break;
    case NatureOuvrant:
        MontreImage(QStringLiteral("QRImage5"), QStringLiteral("ptap_brd.bmp"));
        ligne(QStringLiteral("Hauteur hors tout disponible = %1 mm").arg(e.HauteurDispoBrodimexa));
        ligne(QStringLiteral("Largeur disponible = %1 mm").arg(e.LargeurDispoBrodimexa));
        ligne(QStringLiteral("Hauteur sous plafond = %1 mm").arg(t.vHSPOuvrant));
        if (e.Decalage != 0)
            ligne(QStringLiteral("Hauteur plinthe = %1 mm").arg(e.Decalage));
        // The desired clearance is printed only for formats 10 and 13 with the reservation option
        // set.
        if ((e.FormatVentil == 10 || e.FormatVentil == 13) && e.CBUtiliserReservation)
            ligne(QStringLiteral("Jeu souhaité = %1 mm").arg(e.FenlurkPanneauJeuSouhaite));
        break;
    case NatureVolet:
        // Shutter families other than 0 and 1 print only the section title.
        if (e.FamilleVolet != 0 && e.FamilleVolet != 1)
            break;
        switch (e.TypeMontage) {
        case 0: MontreImage(QStringLiteral("QRImage5"), QStringLiteral("Tolmuz_arrasant.bmp")); break;
        case 1: MontreImage(QStringLiteral("QRImage5"), QStringLiteral("Tolmuz_penetrant.bmp")); break;
        case 2: MontreImage(QStringLiteral("QRImage5"), QStringLiteral("Tolmuz_intermediaire.bmp")); break;
        default: break;
        }
        profondeur();
        largeur();
        ligne(QStringLiteral("Hauteur sous plafond = %1 mm").arg(e.HauteurSousPlafond));
        if (e.ELV != 0)
            ligne(QStringLiteral("Epaisseur latérale = %1 mm").arg(e.ELV));
        // The same Decalage is named cornice height for TypeEtage 0 and plinth height otherwise.
        if (e.Decalage != 0)
            ligne((e.TypeEtage == 0 ? QStringLiteral("Hauteur corniche = %1 mm") : QStringLiteral("Hauteur plinthe = %1 mm"))
                      .arg(e.Decalage));
        switch (e.TypeMontage) {
        case 0: ligne(QStringLiteral("Montage : Volet hors veine d'air")); break;
        case 1: ligne(QStringLiteral("Montage : Volet pénétrant veine d'air")); break;
        case 2: ligne(QStringLiteral("Montage : Intermédiaire")); break;
        default: break;
        }
        break;
    default:
        break;
    }
}
