/*
 * Builds the three cells of one floor's row in the conduit's floor grid. ComposeRenduEtage first
 * decides whether the floor is drawn at all. It then appends the product cell's lines through one
 * Produit* writer per nature, and the level label through LibelleNiveau. Every writer appends
 * through a TRedaction straight into the TRenduEtage's line vectors. Lines stay as pieces with
 * size, weight and colour until TexteNiveau/TexteProduit flatten them to plain strings or
 * HtmlLignes turns them into spans. Composing a placed roof-outlet row also changes the column,
 * through EffaceDebitsSouche.
 */
#include "ColumnDesign/Engine/RenduEtage.h"

#include "ColumnDesign/Engine/StockageEtage.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

namespace {

// Holds a reference to a line vector, so the writers fill rendu.Produit or rendu.Niveau in place;
// the TRedaction must not outlive that vector.
struct TRedaction {
    std::vector<TLigneRiche> &lignes;
    // Each call adds exactly one line made of a single piece. Multi-piece lines, such as the
    // dimensions, are pushed directly on lignes instead.
    void ajoute(const QString &texte, int taille = 8, bool gras = false, bool rouge = false)
    {
        lignes.push_back({TMorceauTexte{texte, taille, gras, rouge}});
    }
};

// True only for the format codes listed. ProduitTourelle lists the connection and discharge
// networks for these formats alone.
bool EstCaissonAReseaux(uint8_t format)
{
    switch (format) {
    case 4: case 8: case 9: case 11: case 14: case 15: case 16: case 17: return true;
    default: return false;
    }
}

// Formats 1 to 3 are the ones both ProduitTourelle and ComposeRenduEtage handle as a roof outlet.
bool EstSouche(uint8_t format) { return format >= 1 && format <= 3; }

// Highest nominal flow over the conduit's floors, skipping the fan row and default-nature rows; 0
// when there are none. It is recomputed on every call.
uint32_t DebitNominalMaxi(const TColonne &colonne)
{
    uint32_t maxi = 0;
    for (const TEtage *e : colonne)
        if (e->Nature != NatureTourelle && e->Nature != NatureDefaut)
            maxi = std::max(maxi, e->Debit);
    return maxi;
}

// "800x600" bold 10 points, then " (38,2dm²)" regular 8 points.
TLigneRiche LigneDimensions(const TEtage &e)
{
    const QString dimensions = QStringLiteral("%1x%2 ").arg(e.DimensionX).arg(e.DimensionY);
    const QString section = QStringLiteral("(%1dm²)").arg(FormatNombre().fixe(1, e.Section));
    return {TMorceauTexte{dimensions, 10, true, false}, TMorceauTexte{section, 8, false, false}};
}

// Flow in m3/h divided by 3600 gives m3/s, and the section in dm² times 0.01 gives m². For
// example, 1000 m3/h through 38.2 dm² gives 0.2778 / 0.382 ≈ 0.73, shown with one decimal. Callers
// only call this with a nonzero section.
QString Vitesse(double debit, double section)
{
    return ArrondiEnTexte(1, static_cast<long double>(debit) / 3600.0L / (static_cast<long double>(section) * 0.01L));
}

// Writes the full-speed optimised flow, the leak and the low-speed optimised flow, each only when
// nonzero. A negative error value marks a fan problem: the value is shown in red followed by "PB
// Ventilateur".
void LignesDebitsReels(TRedaction &r, const TColonne &colonne, const TEtage &e, bool amenee)
{
    if (e.DebitOptimise != 0) {
        const QString valeur = QString::number(ArrondiMultipleSup(e.DebitOptimise, 10));
        if (e.ErreurDebitOptimise < 0) {
            r.ajoute(QStringLiteral("Débit réel théorique = %1 PB Ventilateur").arg(valeur), 8, false, true);
        } else {
            // Red when a shutter on a supply conduit has 60 % of its real flow above its nominal
            // flow. For example, nominal 600 and real 1010 give 606 > 600, so the line is red.
            const bool rouge = e.Nature == NatureVolet && amenee && 0.6 * e.DebitOptimise > e.Debit;
            r.ajoute(QStringLiteral("Débit réel théorique = %1").arg(valeur), 8, false, rouge);
        }
        // The velocity line is skipped for a zero section, which would otherwise divide by zero.
        if (e.Section != 0.0)
            r.ajoute(QStringLiteral("Vitesse réelle théorique = %1").arg(Vitesse(e.DebitOptimise, e.Section)));
    }
    if (e.DebitDeFuite != 0.0)
        r.ajoute(QStringLiteral("Débit de fuite max = %1").arg(ArrondiEnTexte(0, e.DebitDeFuite)));
    if (e.DebitOptimisePetiteVitesse != 0) {
        const QString valeur = QString::number(ArrondiMultipleSup(e.DebitOptimisePetiteVitesse, 10));
        if (e.ErreurDebitOptimisePetiteVitesse < 0) {
            r.ajoute(QStringLiteral("Débit réel PV = %1 PB Ventilateur").arg(valeur), 8, false, true);
        } else {
            bool rouge = e.Nature == NatureVolet && amenee && 0.6 * e.DebitOptimisePetiteVitesse > e.Debit;
            // Below its nominal flow at low speed: only the floors that a
            // two-speed fan does not serve at full flow.
            if (e.DebitOptimisePetiteVitesse < e.Debit && e.Debit != DebitNominalMaxi(colonne))
                rouge = true;
            r.ajoute(QStringLiteral("Débit réel PV = %1").arg(valeur), 8, false, rouge);
        }
        if (e.Section != 0.0)
            r.ajoute(QStringLiteral("Vitesse réelle PV = %1").arg(Vitesse(e.DebitOptimisePetiteVitesse, e.Section)));
    }
}

// Mounting type 0 is decided from thicknesses. It gives a trailing shutter when the shutter is at
// least as thick as the duct and exceeds it by less than the sleeve. For example, duct 50, shutter
// 70, sleeve 30 gives 20 < 30, so trailing; shutter 90 gives 40, so an offset sleeve. Unknown
// types return an empty string, which ProduitVolet skips.
QString LigneMontage(const TEtage &e)
{
    switch (e.TypeMontage) {
    case 0:
        return (e.EpaisseurConduit <= e.EpaisseurVolet && e.EpaisseurVolet - e.EpaisseurConduit < e.EpaisseurManchon)
            ? QStringLiteral("Volet en trainasse")
            : QStringLiteral("Manchette déportée");
    case 1: return QStringLiteral("Volet pénétrant");
    case 2: return QStringLiteral("Volet intermédiaire");
    case 3: return QStringLiteral("Volet en trainasse");
    default: return QString();
    }
}

QString LigneGrilleVolet(const TEtage &e)
{
    // Family 1 has its own grille codes. Any code not listed gives an empty string, so no grille
    // line is written.
    if (e.FamilleVolet == 1) {
        switch (e.Grille) {
        case 0: return QStringLiteral("Grille QWA 007");
        case 3:
        case 4: return QStringLiteral("Grille QWE");
        default: return QString();
        }
    }
    switch (e.Grille) {
    case 0: return QStringLiteral("Grille QWA 007");
    case 1: return QStringLiteral("Grille QWA Alu");
    case 2: return QStringLiteral("Grille QZH");
    case 255: return QStringLiteral("Sans Grille");
    default: return QString();
    }
}

// Line order: label, mounting, mark, dimensions, grille, mechanism (family 0 only) and nominal
// flow. A simple print stops there; otherwise the pressure drop and real flows follow. A conduit
// of type 1 counts as supply for the red test.
void ProduitVolet(TRedaction &r, const TColonne &colonne, const TEtage &e, bool simple)
{
    r.ajoute(e.Libelle());
    if (const QString montage = LigneMontage(e); !montage.isEmpty())
        r.ajoute(montage, 7);
    r.ajoute(RepereEtage(colonne, e), 7);
    r.lignes.push_back(LigneDimensions(e));
    if (const QString grille = LigneGrilleVolet(e); !grille.isEmpty())
        r.ajoute(grille);
    if (e.FamilleVolet == 0) {
        if (e.Mecanisme == 0)
            r.ajoute(QStringLiteral("Mécanisme Haut"));
        else if (e.Mecanisme == 1)
            r.ajoute(QStringLiteral("Mécanisme Bas"));
    }
    r.ajoute(QStringLiteral("Débit nominal = %1 m3/h").arg(e.Debit));
    if (!simple) {
        r.ajoute(QStringLiteral("Pdc volet+singularité = %1 Pa").arg(ArrondiEnTexte(0, e.Pdc)));
        LignesDebitsReels(r, colonne, e, colonne.TypeColonne == 1);
    }
}

// Used for both Zobu and Hovimat floors. Mounting 3 adds the false-ceiling height and the network
// lines, and mounting 4 adds the column-foot line. These are the two values PlanEtage sets in
// MontageZobu. Unlike shutters, the real flows come after the network lines.
void ProduitZobu(TRedaction &r, const TColonne &colonne, const TEtage &e, bool simple)
{
    r.ajoute(e.Libelle());
    if (e.TypeMontage == 3)
        r.ajoute(QStringLiteral("H. Faux Plaf.: %1mm").arg(e.HauteurFauxPlafond));
    else if (e.TypeMontage == 4)
        r.ajoute(QStringLiteral("Pied de colonne"));
    r.ajoute(RepereEtage(colonne, e), 7);
    r.lignes.push_back(LigneDimensions(e));
    switch (e.GrilleKN) {
    case 0: r.ajoute(QStringLiteral("Grille KN 476 Y 600x600")); break;
    case 1: r.ajoute(QStringLiteral("Grille KN 476 Y 1200x600")); break;
    case 2: r.ajoute(QStringLiteral("Sans Grille")); break;
    default: break;
    }
    r.ajoute(QStringLiteral("Débit nominal = %1 m3/h").arg(e.Debit));
    if (!simple)
        r.ajoute(QStringLiteral("Pdc volet+singularité = %1 Pa").arg(ArrondiEnTexte(0, e.Pdc)));
    if (e.TypeMontage == 3) {
        if (e.ReseauConduitZobu.Liste.Count() > 0) {
            QString ligne = QStringLiteral("+ Réseau Conduit -> Hovimat");
            bool ecrire = true;
            // When the width is unconstrained, "(Transfo)" is added if the duct side facing the
            // trailing position is narrower than the unit's width: the depth for position 0, the
            // width for position 1. Any other position writes no line at all.
            if (e.LargeurSansContrainte) {
                if (e.PositionTrainasse == 0) {
                    if (e.ProfondeurConduit < e.DimensionX)
                        ligne += QStringLiteral(" (Transfo)");
                } else if (e.PositionTrainasse == 1) {
                    if (e.LargeurConduit < e.DimensionX)
                        ligne += QStringLiteral(" (Transfo)");
                } else {
                    ecrire = false;
                }
            }
            if (ecrire)
                r.ajoute(ligne);
        }
        if (e.ReseauZobuGrille.Liste.Count() > 0)
            r.ajoute(QStringLiteral("+ Réseau Hovimat -> Grille"));
    }
    if (!simple)
        LignesDebitsReels(r, colonne, e, colonne.TypeColonne == 1);
}

void ProduitOuvrant(TRedaction &r, const TColonne &colonne, const TEtage &e, bool simple)
{
    r.ajoute(e.Libelle());
    r.ajoute(RepereEtage(colonne, e), 7);
    r.lignes.push_back(LigneDimensions(e));
    // For format 13, Grille is read as a flag (nonzero means no grille). Other formats use codes 0
    // to 2. Only format 5 lists an exterior grille. Openings never show real flows.
    if (e.FormatVentil == 13) {
        r.ajoute(e.Grille != 0 ? QStringLiteral("Sans Grille intérieure")
                               : QStringLiteral("Grille intérieure: QWAP 007"));
    } else {
        switch (e.Grille) {
        case 0: r.ajoute(QStringLiteral("Grille intérieure: QWAP 007")); break;
        case 1: r.ajoute(QStringLiteral("Grille intérieure: QWAP Alu")); break;
        case 2: r.ajoute(QStringLiteral("Sans Grille intérieure")); break;
        default: break;
        }
    }
    if (e.FormatVentil == 5) {
        switch (e.GrilleExterieure) {
        case 4: r.ajoute(QStringLiteral("Sans Grille Ext.")); break;
        case 5: r.ajoute(QStringLiteral("Grille Ext.: QWPP avec CC")); break;
        case 6: r.ajoute(QStringLiteral("Grille Ext.: QWPP sans CC")); break;
        case 7: r.ajoute(QStringLiteral("Grille Ext.: QW avec CC")); break;
        case 8: r.ajoute(QStringLiteral("Grille Ext.: QW sans CC")); break;
        default: break;
        }
    }
    r.ajoute(QStringLiteral("Débit nominal = %1 m3/h").arg(e.Debit));
    if (!simple)
        r.ajoute(QStringLiteral("Pdc ouvrant+singularité = %1 Pa").arg(ArrondiEnTexte(0, e.Pdc)));
}

void ProduitTourelle(TRedaction &r, const TEtage &e)
{
    r.ajoute(e.Libelle());
    // Each network line needs elements in its list; the discharge line also needs CBRefoulement.
    if (EstCaissonAReseaux(e.FormatVentil)) {
        if (e.ReseauRaccordement.Liste.Count() > 0)
            r.ajoute(QStringLiteral("+ Raccordement"));
        if (e.CBRefoulement && e.ReseauRefoulement.Liste.Count() > 0)
            r.ajoute(QStringLiteral("+ Refoulement"));
    }
    // An automatically changed roof outlet gets a blank line, then the bold non-compliance notice.
    if (EstSouche(e.FormatVentil) && e.AutoChange) {
        r.ajoute(QStringLiteral(" "));
        r.ajoute(QStringLiteral("Conduit d'amenée d'air naturel non conforme au § 3.4.1 de l'IT246"), 8, true);
    }
}

// A placed roof outlet: the shutters' real and leak flows belong to no fan.
void EffaceDebitsSouche(TColonne &colonne)
{
    // Only placed shutter, Zobu and Hovimat floors are cleared. This modifies the study while a
    // row is being rendered.
    for (TEtage *e : colonne) {
        if (!e->ComposantPose
            || (e->Nature != NatureVolet && e->Nature != NatureZobu && e->Nature != NatureHovimat))
            continue;
        EffaceResultatsDebitsReels(*e);
    }
}

void LibelleNiveau(TRedaction &r, const TEtage &e, int lignesGrille)
{
    if (!e.Denomination.isEmpty()) {
        r.ajoute(e.Denomination);
    } else {
        // Levels count up from the bottom of the grid. For example, in a 6-row grid floor 5 gives
        // 6-5-1 = 0, shown as "RDC", and floor 3 gives 2, shown as "Etage 2". A non-empty
        // Denomination replaces this.
        const int niveau = lignesGrille - e.NumEtage - 1;
        r.ajoute(niveau == 0 ? QStringLiteral("RDC") : QStringLiteral("Etage %1").arg(niveau));
    }
    // Opening floors get only the level name, with no duct size or height lines.
    if (e.Nature == NatureOuvrant)
        return;
    r.ajoute(QStringLiteral("LxP (en mm) = %1 x %2").arg(e.LargeurConduit).arg(e.ProfondeurConduit));
    r.ajoute(QStringLiteral("HSP (en mm) = %1").arg(e.HauteurSousPlafond));
    if (e.Devoiement)
        r.ajoute(QStringLiteral("+ Dévoiement"));
}

// Pieces are concatenated with no separator, so "800x600 " followed by "(38,2dm²)" becomes one
// string.
QStringList Textes(const std::vector<TLigneRiche> &lignes)
{
    QStringList textes;
    for (const TLigneRiche &ligne : lignes) {
        QString texte;
        for (const TMorceauTexte &m : ligne)
            texte += m.texte;
        textes.append(texte);
    }
    return textes;
}

} // namespace

// Piece texts are HTML-escaped, so characters such as < in a label cannot break the markup. No
// lines gives an empty string rather than an empty paragraph.
QString HtmlLignes(const std::vector<TLigneRiche> &lignes)
{
    QStringList html;
    for (const TLigneRiche &ligne : lignes) {
        QString texte;
        for (const TMorceauTexte &m : ligne) {
            QString style = QStringLiteral("font-size:%1pt").arg(m.taille);
            if (m.gras)
                style += QStringLiteral(";font-weight:bold");
            if (m.rouge)
                style += QStringLiteral(";color:#ff0000");
            texte += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, m.texte.toHtmlEscaped());
        }
        html.append(texte);
    }
    return html.isEmpty() ? QString() : QStringLiteral("<p style=\"margin:0\">%1</p>").arg(html.join(QStringLiteral("<br>")));
}

QStringList TRenduEtage::TexteNiveau() const { return Textes(Niveau); }
QStringList TRenduEtage::TexteProduit() const { return Textes(Produit); }
QString TRenduEtage::HtmlNiveau() const { return HtmlLignes(Niveau); }
QString TRenduEtage::HtmlProduit() const { return HtmlLignes(Produit); }

QString RepereEtage(const TColonne &colonne, const TEtage &e)
{
    return e.RepereVolet.isEmpty() ? RepereParDefaut(colonne, e.NumEtage) : e.RepereVolet;
}

QString RepereParDefaut(const TColonne &colonne, int numEtage)
{
    // ecart is the distance from the end of the column. For example, with Count 6, numEtage 4
    // gives ecart 2, so "-RDC", and numEtage 2 gives ecart 4, so "-R+2".
    const int ecart = colonne.Count() - numEtage;
    if (ecart == 2)
        return colonne.NomColonne + QStringLiteral("-RDC");
    return colonne.NomColonne + QStringLiteral("-R+%1").arg(ecart - 2);
}

TRenduEtage ComposeRenduEtage(TColonne &colonne, TEtage &e, int lignesGrille, int modeImpression)
{
    TRenduEtage rendu;
    // Only shutters of family 0 or 1 and the fan, Zobu, opening and Hovimat natures are drawn.
    // Anything else returns Dessine false with empty lines.
    const bool volet = e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1);
    const bool autre = e.Nature == NatureTourelle || e.Nature == NatureZobu || e.Nature == NatureOuvrant
        || e.Nature == NatureHovimat;
    if (!volet && !autre)
        return rendu;
    rendu.Dessine = true;
    rendu.Avertissement = e.AutoChange != 0;
    rendu.Image = e.Image();
    const bool simple = modeImpression == 1;
    TRedaction produit{rendu.Produit};
    // The product cell is filled only for a placed component; the level cell is written for every
    // drawn row.
    if (e.ComposantPose) {
        switch (e.Nature) {
        case NatureVolet: ProduitVolet(produit, colonne, e, simple); break;
        case NatureZobu:
        case NatureHovimat: ProduitZobu(produit, colonne, e, simple); break;
        case NatureOuvrant: ProduitOuvrant(produit, colonne, e, simple); break;
        case NatureTourelle:
            ProduitTourelle(produit, e);
            // Only a roof outlet (formats 1 to 3) clears the shutters' real flows; other fan
            // formats leave the column untouched.
            if (EstSouche(e.FormatVentil))
                EffaceDebitsSouche(colonne);
            break;
        default: break;
        }
    }
    TRedaction niveau{rendu.Niveau};
    if (e.Nature == NatureTourelle)
        niveau.ajoute(QStringLiteral("Terrasse"));
    else
        LibelleNiveau(niveau, e, lignesGrille);
    return rendu;
}
