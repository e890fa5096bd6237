/*
 * Fills the shared record list (ListeEtagesStock, read position PositionEtageStock) for the
 * detailed print, then hands the records out one at a time. It also builds the print texts for
 * each floor nature, the title of the conduit print, the duty entries for the fan curve and the
 * fan data sheet, the reason the fan commands are off, the fan curve picture, and a free file
 * name. RemplitListeEtagesStock must run before a ReportData loop, because both use the same
 * position. ReportData resets that position to 0 when it returns false, so the next loop starts
 * again from the first record.
 */
#include "ColumnDesign/Engine/ImpressionsColonne.h"

#include "ColumnDesign/Engine/AmeneeNaturelle.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/RenduEtage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/ListeFiches.h"

#include <QFileInfo>

using C = TControleInitCol;

namespace {

// Gives the text of the item at `indice` in one of the dialog's lists, or an empty text when the
// index is outside the list (-1 for no choice, or an index beyond today's items).
QString Item(const TOptionsInitCol &o, C liste, int indice)
{
    const QStringList &items = o.Etat(liste).items;
    return indice >= 0 && indice < items.size() ? items.at(indice) : QString();
}

} // namespace


// Gives the record count and resets the read position, so an earlier loop that stopped part-way
// cannot leak into the next one.
int RemplitListeEtagesStock(const TBatimentTmx &etude, int indiceColonne)
{
    // An index outside the study gives no record (never the whole study).
    ListeEtagesStock = etude.GetItem(indiceColonne) ? EtagesPourFiches(etude, indiceColonne) : std::vector<TEtageStock>{};
    PositionEtageStock = 0;
    return static_cast<int>(ListeEtagesStock.size());
}

// Only wall-shutter families 0 and 1 get variant texts. Openings take theirs from FormatVentil (5,
// 6 and 10); any other format gets only the ceiling height. All other natures carry only the
// reference, study and conduit names.
TFicheVoletModeVolet FicheEtage(const TBatimentTmx &etude, const TColonne &colonne, const TEtage &e, const TOptionsInitCol &o)
{
    TFicheVoletModeVolet fiche;
    fiche.vRefClient = RepereEtage(colonne, e);
    fiche.vChantier = etude.NomEtude;
    fiche.vConduit = colonne.NomColonne;
    switch (e.Nature) {
    case NatureVolet:
        if (e.FamilleVolet == 0 || e.FamilleVolet == 1) {
            fiche.vDeclencheur = Item(o, C::cb_declL, e.IIDeclancheur);
            fiche.vModeFixation = Item(o, C::cb_fixat3L, e.IIQWAModeDeFixation);
            fiche.vDeclencheurKrabel = Item(o, C::cb_declLKrabel, e.IIDeclancheurKrabel);
        }
        break;
    case NatureZobu:
        fiche.vDebutCourse = Item(o, C::ComboBox5, e.IIDebutCourse);
        fiche.vFinCourse = Item(o, C::cb_fincourse, e.IIFinCourse);
        fiche.vDeclencheur = Item(o, C::ComboBox3, e.IIVentEmission);
        fiche.vDeclencheur2 = Item(o, C::ComboBox1, e.IIVentRupture);
        break;
    case NatureHovimat:
        // A ceiling shutter's own devices, which the material list orders
        // (the tunnel shutter's release lists are not its).
        fiche.vDeclencheur = Item(o, C::cbHovimatContac, e.IIHovimatContac);
        fiche.vDeclencheur2 = Item(o, C::cbHovimatFcu2, e.IIHovimatFcu2);
        break;
    case NatureOuvrant:
        fiche.vHSPOuvrant = colonne.HauteurSousPlafond;
        switch (e.FormatVentil) {
        case 5: fiche.vDeclencheur = Item(o, C::ComboBox2, e.IIDeclencheurBrodimexa); break;
        case 6: fiche.vDeclencheur = Item(o, C::ComboFenlurkDeclencheur, e.IIFenlurkDeclencheur); break;
        case 10:
            fiche.vDeclencheur = Item(o, C::ComboFenlurkPDeclencheur, e.IIFenlurkPanneauDeclencheur);
            fiche.vModeFixation = Item(o, C::ComboFenlurkPFinition, e.IIFenlurkPanneauFinition);
            fiche.vFenlurkPRemplissage = Item(o, C::comboFenlurkPRemplissage, e.IIFenlurkPRemplissage);
            break;
        default: break;
        }
        break;
    default: break;
    }
    return fiche;
}

// Any record whose conduit or floor index no longer resolves ends the reading: the position goes
// back to 0 and false is returned, even when later records would resolve.
bool ReportData(const TBatimentTmx &etude, const TOptionsInitCol &o, TFicheVoletModeVolet &fiche)
{
    int32_t &position = PositionEtageStock;
    const TColonne *colonne = nullptr;
    const TEtage *source = nullptr;
    if (position >= 0 && position < static_cast<int>(ListeEtagesStock.size())) {
        const TEtageStock &s = ListeEtagesStock[static_cast<std::size_t>(position)];
        colonne = etude.GetItem(s.FColonne);
        source = colonne ? colonne->GetItem(s.FEtage) : nullptr;
    }
    if (!source) {
        position = 0;
        return false;
    }
    // The copy is built from the number, nature and type, and CopieEtage fills in the rest. The
    // sheet's texts come from the source floor, and the copy's ownership then passes to the sheet.
    auto copie = std::make_shared<TEtage>(source->NumEtage, source->Nature, source->TypeEtage);
    CopieEtage(*source, *copie);
    fiche = FicheEtage(etude, *colonne, *source, o);
    fiche.etage = std::move(copie);
    // The position moves on only after a record is handed out.
    ++position;
    return true;
}

// The first line is "name (le date)"; the next four lines are the fixed notice, one sentence split
// across lines.
QStringList TitreImpressionConduit(const QString &nomConduit, const QString &date)
{
    return {nomConduit + QStringLiteral(" (le ") + date + QStringLiteral(")"),
            QStringLiteral("Les éventuels schémas de principe ou calculs de dimensionnement, qui seraient remis par "
                           "KELVO,"),
            QStringLiteral("le sont pour faire des offres de prix estimatives, sur la base des éléments de projets "
                           "théoriques qui lui ont été remis."),
            QStringLiteral("En aucun cas ils ne peuvent être considérés comme une étude de l'installation à réaliser,"),
            QStringLiteral("laquelle peut nécessiter des adaptations au projet final et relève de la mission du maître "
                           "d'œuvre ou le cas échéant de l'entreprise spécialisée.")};
}

// TypeVentilation 1 fills the extraction entry (type 2) and 2 fills the supply entry (type 3). In
// both, the minimum consumption flow equals the minimum flow. Any other value leaves the type,
// pressures and flows untouched but still copies the ducted discharge. A null pointer sets only
// the trade.
void SaisieCourbe(const THypotheses *h, TSaisie &saisie)
{
    if (h) {
        if (h->TypeVentilation == 1) {
            saisie.CurrentTypeVentilation = 2;
            saisie.PMaxExt = h->PressionExtMax;
            saisie.QminExt = h->QExtMin;
            saisie.QmaxExt = h->QExtMax;
            saisie.QConsoMinExt = h->QExtMin;
        } else if (h->TypeVentilation == 2) {
            saisie.CurrentTypeVentilation = 3;
            saisie.PMaxSouf = h->PressionSoufMax;
            saisie.QminSouf = h->QSoufMin;
            saisie.QmaxSouf = h->QsoufMax;
            saisie.QConsoMinSouf = h->QSoufMin;
        }
        saisie.IsRefoulementRaccorde = h->isRefoulementRaccorde;
    }
    saisie.Metier = 5;
}

// Both pressures are raised by the network pressure drop. For example, PressionExtMax 200 with
// pdcRaccordement 35 gives PMaxExt 235. Unlike the curve entry, the minimum consumption flow is
// not set.
void SaisieFicheVentilateur(const THypotheses *h, double pdcRaccordement, TSaisie &saisie)
{
    if (h) {
        if (h->TypeVentilation == 1) {
            saisie.CurrentTypeVentilation = 2;
            saisie.QmaxExt = h->QExtMax;
            saisie.QminExt = h->QExtMin;
            saisie.PMaxExt = h->PressionExtMax + pdcRaccordement;
            saisie.PMinExt = h->PressionExtMin + pdcRaccordement;
        } else if (h->TypeVentilation == 2) {
            saisie.CurrentTypeVentilation = 3;
            saisie.QmaxSouf = h->QsoufMax;
            saisie.QminSouf = h->QSoufMin;
            saisie.PMaxSouf = h->PressionSoufMax + pdcRaccordement;
            saisie.PMinSouf = h->PressionSoufMin + pdcRaccordement;
        }
        saisie.IsRefoulementRaccorde = h->isRefoulementRaccorde;
    }
    saisie.Metier = 5;
}

QString MotifSansVentilateurListe(const TContexteColonne &c)
{
    // Returns nothing when no conduit is shown or when the list holds at least one fan.
    if (!c.Colonne || (c.ListeResultats && c.ListeResultats->Count() > 0))
        return {};
    // A conduit that no fan drives is named for what it is: its openings
    // leave no fan row to select, its outlet is no fan to search.
    QString naturelle = MotifAmeneeParOuvrants(*c.Colonne);
    // The openings' reason takes precedence over the roof-outlet one; the generic sentence is used
    // only when both are empty.
    if (naturelle.isEmpty())
        naturelle = MotifAmeneeNaturelle(*c.Colonne);
    if (!naturelle.isEmpty())
        return QStringLiteral("Aucun ventilateur n'est listé pour le conduit « %1 » : %2.")
            .arg(c.Colonne->NomColonne, naturelle);
    return QStringLiteral("Aucun ventilateur n'est listé pour le conduit « %1 » : recherchez-en un en sélectionnant "
                          "sa ligne de ventilateur, page %2.")
        .arg(c.Colonne->NomColonne, c.Colonne->TypeColonne == 1 ? QStringLiteral("« Caisson »")
                                                                 : QStringLiteral("« Tourelle » ou « Caisson »"));
}

TDemandeFicheVentilateur DemandeFicheVentilateur(const TContexteColonne &c, TSaisie &saisie)
{
    // The motif check comes first: once a motif is set, no list, index or duty is filled in, and
    // `saisie` is left untouched.
    TDemandeFicheVentilateur d;
    d.Motif = MotifSansVentilateurListe(c);
    if (!d.Motif.isEmpty() || !c.ListeResultats)
        return d;
    d.Ventilateurs = c.ListeResultats;
    // When the current fan appears more than once, the last position wins, for example 3 rather
    // than 1.
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        if (c.ListeResultats->Item(i) == c.VentilateurEnCours)
            d.IndiceVignette = i + 1;
    // The sheet states one duty point: its chart marks the pressure the fan
    // was validated at, the duty raised by that fan's own networks, which is
    // the line's "P.sélect". The table asks the same of the fan printed,
    // whether it is the fan chosen or only a line clicked, from the page or
    // from the enlarged curve.
    const TEnr_Vent_Selec *ligne = c.Selection ? c.Selection->Ligne(c.LigneVentilateur) : nullptr;
    // The raise applies only when a list fan matched and the selected line's short name is that
    // fan's. Otherwise the sheet shows the bare duty (pdc 0).
    const double pdc = d.IndiceVignette > 0 && ligne && ligne->FAbrege == c.VentilateurEnCours->Abrege
        ? static_cast<double>(ligne->PDCRaccordement)
        : 0.0;
    SaisieFicheVentilateur(c.Hypotheses, pdc, saisie);
    d.RefoulementRaccorde = c.Hypotheses && c.Hypotheses->isRefoulementRaccorde;
    return d;
}

QImage GrapheVentilateurEnCours(const TContexteColonne &c, int mode, int largeur, int hauteur)
{
    // Both a grid line and a list are needed, and so is a drawable size; a zero width gives a null
    // picture.
    const TEnr_Vent_Selec *ligne = c.Selection ? c.Selection->Ligne(c.LigneVentilateur) : nullptr;
    if (!ligne || !c.ListeResultats || largeur <= 0 || hauteur <= 0)
        return {};
    const TBaseVentilateur *ventilateur = nullptr;
    // As in the header, the last fan with the line's short name is drawn, not the first.
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        if (c.ListeResultats->Item(i)->Abrege == ligne->FAbrege)
            ventilateur = c.ListeResultats->Item(i);
    if (!ventilateur)
        return {};
    TSaisie saisie;
    SaisieCourbe(c.Hypotheses, saisie);
    return GraphePressionVentilateur(*ventilateur, saisie, true, 1.0, largeur, hauteur, mode);
}

// If "/d/fiche.pdf" exists, "/d/fiche_2.pdf" is tried next, then "_3" and so on, until a name is
// free. completeBaseName keeps inner dots, so "a.b.pdf" gives "a.b_2.pdf". A name without a suffix
// gets no dot.
QString NomFichierLibre(const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        return chemin;
    const QFileInfo info(chemin);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The loop has no upper bound; it stops only when a candidate does not exist.
    for (int n = 2;; ++n) {
        const QString candidat = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(extension);
        if (!QFileInfo::exists(candidat))
            return candidat;
    }
}
