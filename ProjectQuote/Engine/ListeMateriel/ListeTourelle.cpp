// Fan row: the article of the fan or of the roof outlet; the options and kits
// of the roof fans of the fan table; the outlets of a discharge network.
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {

// Lists the fan of a floor and what is ordered with it. Roof outlets of formats 1 to 3 are handled
// by ListeSortieToiture and stop there. Every other format writes the fan article first, then the
// options of its family, which follow that row; formats accepted by FormatAvecReseaux finish with
// ListeReseauTerrasse. The Gurbix branch chooses option values through the characteristic lookup
// and adds checked kits as accessory rows. SortiesRefoulement walks the discharge network on its
// own and adds one accessory per outlet component, and the KH 514 code below triggers the same
// fixing options there and for roof outlets.
const QString kCodeKH514Fixation = QStringLiteral("11003255");

// The fixing options of a KH 514 outlet of the code that takes them: its
// sizes and the fixing kind.
void FixationKH514(TListeEnCours &liste, int64_t largeur, int64_t hauteur)
{
    // Width goes to DIM3 and height to DIM4, so callers must pass the width first;
    // SortiesRefoulement passes its largeur, then its hauteur.
    liste.Dimensions("DIM3", largeur, "DIM4", hauteur);
    liste.OptionLitterale(QStringLiteral("F1"), QStringLiteral("FIXATW"));
}

// Supply-air roof outlet (formats 1, 2, 3).
void ListeSortieToiture(TListeEnCours &liste, const TEtage &etage)
{
    const uint8_t format = etage.FormatVentil;
    // The per-line list names the KH 514 outlets by their kind; the grouped
    // list by their label.
    const QString designation =
        format == 1 || liste.Regroupee() ? etage.Libelle() : QStringLiteral("KH514");
    // Format 2 orders two units and formats 1 and 3 order one; the dimension or fixing options
    // written next follow this principal row.
    liste.Article(designation, etage.CodeArticle, TRoleArticle::Principal, format == 2 ? 2 : 1);
    // Only format 1 carries its sizes as DIM1/DIM2. Formats 2 and 3 get sizes only through the KH
    // 514 fixing options, and only for that one code.
    if (format == 1) {
        liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY);
    } else if (etage.CodeArticle == kCodeKH514Fixation) {
        FixationKH514(liste, etage.DimensionX, etage.DimensionY);
    }
}

// Member pointers let one predicate and one loop read any of the four options from a TEtage: its
// checkbox, its list index and its chosen text.
struct TOptionGurbix {
    bool TEtage::*coche;
    int32_t TEtage::*indice;
    QString TEtage::*texte;
    int nomCarac;   // which of the four characteristic names of the file
};

} // namespace

void ListeVentilateur(TListeEnCours &liste, const TEtage &etage)
{
    // Formats 1 to 3 return before FormatAvecReseaux is checked, so no roof outlet reaches
    // ListeReseauTerrasse from here.
    const uint8_t format = etage.FormatVentil;
    if (format >= 1 && format <= 3) {
        ListeSortieToiture(liste, etage);
        return;
    }
    // The fan row is written before the family options so that they follow it. A format with no
    // case below, such as 5, gets only this row and the network check.
    liste.Article(etage.Libelle(), etage.CodeArticle);
    switch (format) {
    case 0: ListeGurbix(liste, etage); break;
    case 4: ListeZumerak(liste, etage); break;
    case 8: ListeZud(liste, etage); break;
    case 9: ListeNorbaxi(liste, etage); break;
    case 11: case 12: ListeMafru(liste, etage); break;
    case 14: case 15: ListeWistorelag(liste, etage); break;
    case 16: ListeWistorelagT(liste, etage); break;
    case 17: ListeMorbuli(liste, etage); break;
    default: break;
    }
    if (FormatAvecReseaux(format))
        ListeReseauTerrasse(liste, etage);
}

void ListeGurbix(TListeEnCours &liste, const TEtage &etage)
{
    const TRechCaracValeur &carac = liste.Sources().Carac;
    const QString toutEnUn = QStringLiteral("TOUT EN UN GURBIX");
    const QString inter1V = QStringLiteral("INTERRUPTEUR 1V GURBIX");
    const QString inter2V = QStringLiteral("INTERRUPTEUR 2V GURBIX");
    const QString pressostat = QStringLiteral("PRESSOSTAT GURBIX");
    const QString second = QStringLiteral("DEUXIEME PRESSOSTAT GURBIX");
    const TOptionGurbix optToutEnUn{&TEtage::CBToutEnUn, &TEtage::IIToutEnUn, &TEtage::SToutEnUn, 0};
    const TOptionGurbix optInter{&TEtage::CBInterrupteur, &TEtage::IIInterrupteur, &TEtage::SInterrupteur, 1};
    const TOptionGurbix optPressostat{&TEtage::CBPressostat, &TEtage::IIPressostat, &TEtage::SPressostat, 2};
    const TOptionGurbix optSecond{&TEtage::CBSecondPressostat, &TEtage::IISecondPressostat,
                                  &TEtage::SSecondPressostat, 3};
    // An option counts only when its box is checked, a list entry is selected (index 0 or more)
    // and its text is non-empty; if any of these fails, the option is dropped silently.
    const auto choisie = [&etage](const TOptionGurbix &o) {
        return etage.*o.coche && etage.*o.indice >= 0 && !(etage.*o.texte).isEmpty();
    };

    if (!liste.Regroupee()) {
        // Characteristic names from the roof-fan file, values looked up.
        const bool uneOption =
            choisie(optToutEnUn) || choisie(optInter) || choisie(optPressostat) || choisie(optSecond);
        // The four names are fetched only if some option will be written. Index nomCarac (0 to 3)
        // picks the name, so the name depends on the option's slot, not on its value.
        const std::array<QString, 4> noms = uneOption ? liste.NomsCaracTourelle(etage.CodeArticle)
                                                      : std::array<QString, 4>{};
        // In the per-line list the switch value is looked up under the designation that matches
        // the fan's speed count.
        const QString interrupteur = etage.CBVentilo2Vitesses ? inter2V : inter1V;
        const std::pair<const TOptionGurbix *, QString> options[] = {
            {&optToutEnUn, toutEnUn}, {&optInter, interrupteur}, {&optPressostat, pressostat}, {&optSecond, second}};
        // Options are written in slot order: all-in-one, switch, pressure switch, second pressure
        // switch.
        for (const auto &[o, desigCarac] : options)
            if (choisie(*o))
                liste.OptionLitterale(carac.FindValeur(etage.*o->texte, desigCarac),
                                      noms[static_cast<std::size_t>(o->nomCarac)]);
    } else {
        // Both looked up; the switch of a two-speed fan takes its
        // characteristic under the two-speed designation.
        if (choisie(optInter)) {
            // The value is always looked up under the one-speed designation, whatever the fan's
            // speed count.
            const QString valeur = carac.FindValeur(etage.SInterrupteur, inter1V);
            const QString nom = carac.FindCarac(etage.CBVentilo2Vitesses ? inter2V : inter1V, etage.SInterrupteur);
            liste.OptionLitterale(valeur, nom);
        }
        // The grouped order is switch, pressure switch, all-in-one, second pressure switch. These
        // last three pass their raw text paired with their designation, with no lookup.
        if (choisie(optPressostat))
            liste.OptionPaire(pressostat, etage.SPressostat);
        if (choisie(optToutEnUn))
            liste.OptionPaire(toutEnUn, etage.SToutEnUn);
        if (choisie(optSecond))
            liste.OptionPaire(second, etage.SSecondPressostat);
    }

    // Kits: the code chosen on the column page, the designation the caption
    // of its check box.
    const TOptionsListeMateriel &options = liste.Options();
    // Each kit pairs its checkbox, the field that holds its chosen code, and the control whose
    // caption becomes the row's designation; the order of the table is the order of the rows.
    const struct {
        bool TEtage::*coche;
        QString TEtage::*code;
        const char *controle;
    } kits[] = {
        {&TEtage::CBKitVertical, &TEtage::SKitVertical, "cb_kit"},
        {&TEtage::CBKitParePluie, &TEtage::SKitParePluie, "cbKitParePluie"},
        {&TEtage::CBCadreASceller, &TEtage::SCadreASceller, "cb_cadre"},
        {&TEtage::CBAxePivot, &TEtage::SAxePivot, "cb_axe"},
        {&TEtage::CBClapetAntiRetour, &TEtage::SClapetAntiRetour, "cb_clapet"},
        {&TEtage::CBCadreSurConduit, &TEtage::SCadreSurConduit, "cb_cadre_c"},
        {&TEtage::CBSoucheTerrasse, &TEtage::SSoucheTerrasse, "cb_souche"},
        {&TEtage::CBSoucheToiture, &TEtage::SSoucheToiture, "cb_souche_t"},
    };
    for (const auto &kit : kits) {
        if (!(etage.*kit.coche))
            continue;
        const QString &code = etage.*kit.code;
        // Article returns this kit's row, which is passed to OptionLitterale below so that the
        // slope attaches to the kit rather than to the fan.
        const int ligne = liste.Article(options.Legende(QLatin1String(kit.controle)), code, TRoleArticle::Accessoire);
        // The pitched-roof upstands take the roof's slope.
        if (kit.coche == &TEtage::CBSoucheToiture
            && (code == QLatin1String("11021085") || code == QLatin1String("11021086")
                || code == QLatin1String("11021087") || code == QLatin1String("11021088")))
            liste.OptionLitterale(etage.EditSoucheToiture, QStringLiteral("CA000347"), ligne);
    }
}

void SortiesRefoulement(TListeEnCours &liste, const TEtage &etage)
{
    // Nothing is listed when there is no discharge or when the network is empty.
    if (!etage.CBRefoulement || etage.ReseauRefoulement.Liste.Count() == 0)
        return;
    for (const TComposant *sortie : etage.ReseauRefoulement.Liste) {
        // Only components of nature 4 are outlets; all other components are skipped.
        if (sortie->Nature != 4)
            continue;
        static const char *const designations[] = {"KH 514 Standard",
                                                   "KVK 387 Standard",
                                                   "KM 512 Standard",
                                                   "Sortie de Toit Standard Ardoise",
                                                   "Sortie de Toit Standard Tuile",
                                                   "Visiere pare-pluie"};
        bool ok = false;
        const int genre = sortie->Caracteristique.toInt(&ok);
        // The text must be a bare integer from 0 to 5 that prints back identically. "3" passes,
        // while "03", "+3" or "6" is reported as an anomaly and the component is skipped.
        if (!ok || genre < 0 || genre > 5 || sortie->Caracteristique != QString::number(genre)) {
            liste.Anomalie(QStringLiteral("Sortie de refoulement"),
                           QStringLiteral("type de sortie « %1 » inconnu").arg(sortie->Caracteristique));
            continue;
        }
        // The index picks the designation: 0 is KH 514, 1 is KVK 387, and 2 to 5 are the
        // diameter-sized outlets and the visor.
        const QString designation = QString::fromLatin1(designations[genre]);
        // Rectangular outlets by height and width, the others by diameter.
        const int64_t hauteur = genre <= 1 ? sortie->Hauteur : sortie->Diametre;
        const int64_t largeur = genre <= 1 ? sortie->Largeur : sortie->Diametre;
        // The grille catalogue gives the code from designation, height, then width; for a round
        // outlet of diameter 250, both values are 250.
        const QString code = CodeArticleGrilleExterieure(liste.Sources().Grilles, designation, hauteur, largeur);
        liste.Article(designation, code, TRoleArticle::Accessoire);
        // Its options qualify the fan, whose row stays the current article.
        if (genre == 0 && code == kCodeKH514Fixation)
            FixationKH514(liste, largeur, hauteur);
    }
}
