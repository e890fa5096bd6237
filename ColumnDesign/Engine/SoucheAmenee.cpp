/*
 * Computes the roof outlet of a natural air-supply conduit and stores it into the fan row.
 * CalculerSouche turns an outlet size and the conduit's flow into a velocity and a pressure drop,
 * checks the two requirements over the conduit's floors and sets each fan row's AutoChange flag.
 * DimensionnerSoucheGrille proposes the first catalogued size at or below 5 m/s. ValiderSouche
 * runs CalculerSouche again, then writes the label, format, article code, pressure, sizes and flow
 * through StockDonneesTourelle. Fan-row formats 1, 2 and 3 stand for KT 514, two KH 514 and one KH
 * 514, which is the layout DimensionsSoucheDeTourelle reads back.
 */
#include "ColumnDesign/Engine/SoucheAmenee.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/StockageEtage.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>

namespace {

// Upper bound on the velocities DimensionnerSoucheGrille accepts. The test is <=, so a velocity of
// exactly 5 m/s qualifies.
constexpr double kVitesseMaxSouche = 5.0; // m/s

// Free area of a KH 514 grille, m2.
double SectionKH514(int largeur, int hauteur) { return (largeur / 1000.0 - 0.04) * (hauteur / 1000.0 - 0.14); }

// Flow through one grille: two grilles share the conduit's flow.
double DebitParGrille(TypeSouche type, double Q) { return type == TypeSouche::DeuxKH514 ? Q / 2.0 : Q; }

// True for the three outlet formats ValiderSouche writes: 1 is KT 514, 2 is two KH 514 and 3 is
// one KH 514.
bool EstSouche(const TEtage &e) { return e.FormatVentil == 1 || e.FormatVentil == 2 || e.FormatVentil == 3; }

// The requirements look at every row except the fan row, the defaults row and opening rows.
bool EstEtageDeConduit(const TEtage &e)
{
    return e.Nature != NatureTourelle && e.Nature != NatureDefaut && e.Nature != NatureOuvrant;
}

// Each check stops at its first failing floor and records that floor's list index, not its floor
// number. The loops rely on both indices starting at -1, and -1 remains when every floor passes.
void Exigences(const TColonne &colonne, TResultatSouche &r)
{
    // 1: the conduit's section holds at least the shutter's free section
    // (that behind a grille counted at 0.9134).
    for (int i = 0; i < colonne.Count() && r.EtageExigence1 < 0; ++i) {
        const TEtage &e = *colonne.GetItem(i);
        // Only floors with a product placed have a shutter section to compare.
        if (!EstEtageDeConduit(e) || !e.ComposantPose)
            continue;
        // Width and depth are each divided by 100 before multiplying: 40 and 30 give 0.4 x 0.3 =
        // 0.12, which is compared with the shutter's stored Section.
        const double sectionConduit = e.LargeurConduit / 100.0 * (e.ProfondeurConduit / 100.0);
        // A Grille value of 255 uses the full section; any other value scales the section by
        // 0.9134.
        const double sectionVolet = e.Grille != 255 ? e.Section * 0.9134 : e.Section;
        if (sectionConduit < sectionVolet)
            r.EtageExigence1 = i;
    }
    // 2: the long side of the conduit is at most twice the short one.
    for (int i = 0; i < colonne.Count() && r.EtageExigence2 < 0; ++i) {
        const TEtage &e = *colonne.GetItem(i);
        if (!EstEtageDeConduit(e))
            continue;
        const double petit = std::min(e.LargeurConduit, e.ProfondeurConduit);
        const double grand = std::max(e.LargeurConduit, e.ProfondeurConduit);
        // A zero side counts as failing, so there is never a division by zero. A conduit of 60 by
        // 25 gives 2.4 and fails.
        if (petit == 0.0 || grand / petit > 2.0)
            r.EtageExigence2 = i;
    }
}

} // namespace

TDimensionsSouche DimensionsSoucheDeTourelle(const TEtage &t)
{
    TDimensionsSouche d;
    // Formats 2 and 3 keep the height in DimensionY. Every other format, including a fan's, is
    // read as KT 514, with the depth in DimensionY and the height in Hauteur.
    if (t.FormatVentil == 2 || t.FormatVentil == 3) {
        d.Type = t.FormatVentil == 2 ? TypeSouche::DeuxKH514 : TypeSouche::KH514Seule;
        d.Largeur = static_cast<int>(t.DimensionX);
        d.Hauteur = static_cast<int>(t.DimensionY);
    } else {
        d.Type = TypeSouche::KT514;
        d.Largeur = static_cast<int>(t.DimensionX);
        d.Profondeur = static_cast<int>(t.DimensionY);
        d.Hauteur = static_cast<int>(t.Hauteur);
    }
    return d;
}

QString TResultatSouche::TexteVitesse() const
{
    if (!DimensionDisponible)
        return QStringLiteral("Dimension non disponible");
    return QStringLiteral("Vitesse (m/s) = %1").arg(ArrondiEnTexte(2, Vitesse));
}

QString TitreExigencesSouche()
{
    return QStringLiteral("Exigences du conduit d'amenée d'air (§ 3.4.1 de l'IT246)");
}

std::array<TIndicateurExigence, 2> IndicateursExigences(const TResultatSouche &r)
{
    return {{{QStringLiteral("Section conduit >= Passage libre des bouches"), r.EtageExigence1 < 0, r.EtageExigence1},
             {QStringLiteral("(Grand coté / Petit coté) du conduit <= 2"), r.EtageExigence2 < 0, r.EtageExigence2}}};
}

TResultatSouche CalculerSouche(TColonne &colonne, const TDimensionsSouche &d, int Q, int N)
{
    TResultatSouche r;
    // KT 514 example: with a free area of 0.25 at Q = 3600, the velocity is 3600 / 0.25 / 3600 = 4
    // m/s and the outlet drop is 7.08 x 16 = 113.28 Pa.
    if (d.Type == TypeSouche::KT514) {
        const double Ak = GetAkParDimensions(d.Hauteur, d.Largeur, d.Profondeur);
        if (Ak > 0.0) {
            r.Vitesse = Q / Ak / 3600.0;
            r.PdcSouche = 7.08 * r.Vitesse * r.Vitesse;
        } else {
            // The velocity and outlet drop stay 0, so the total below equals N. The requirements
            // and the AutoChange flags are still computed.
            r.DimensionDisponible = false;
        }
    } else {
        // KH 514 example at 600 x 400 mm: S = 0.56 x 0.26 = 0.1456 m2. Two grilles at Q = 3000
        // carry 1500 each, giving 1500 / 3600 / 0.1456 ≈ 2.86 m/s.
        const double S = SectionKH514(d.Largeur, d.Hauteur);
        const double q = DebitParGrille(d.Type, Q);
        if (S > 0.0) {
            r.Vitesse = q / 3600.0 / S;
            r.PdcSouche = q * q * 5.015e-7 / (S * S);
        } else {
            r.DimensionDisponible = false;
        }
    }
    r.PdcTotale = N + r.PdcSouche;
    Exigences(colonne, r);
    // Every fan row is rewritten. The flag is 1 only when the row already holds an outlet format
    // and a requirement fails, and 0 otherwise, so a row holding a fan is always cleared.
    for (TEtage *e : colonne)
        if (e->Nature == NatureTourelle)
            e->AutoChange = (EstSouche(*e) && !r.ExigencesRespectees()) ? 1 : 0;
    return r;
}

bool DimensionnerSoucheGrille(const TColonne &colonne, const TLstGrilles &grilles, TypeSouche type, int Q,
                              const QStringList &largeursKT, const QStringList &hauteursKT,
                              const QStringList &profondeursKT, TDimensionsSouche &proposition, double &vitesse)
{
    // Nothing is proposed without a fan row or once it holds a product; in that case proposition
    // and vitesse are left untouched.
    const TEtage *tourelle = TrouveTourelle(colonne);
    if (!tourelle || tourelle->ComposantPose)
        return false;
    if (type != TypeSouche::KT514) {
        const double q = DebitParGrille(type, Q);
        // Only the first catalogue row named KH 514 (case ignored) is searched, in catalogue
        // order. The first size under the limit wins, and a scan of that row without success ends
        // the search with false.
        for (const TGrilleExterieure &g : grilles) {
            if (g.Designation.toUpper() != QLatin1String("KH 514"))
                continue;
            for (const TDimensionsGrille &dim : g.Dimensions)
                for (uint32_t largeur : dim.Largeur) {
                    const double S = SectionKH514(static_cast<int>(largeur), static_cast<int>(dim.Hauteur));
                    if (S <= 0.0)
                        continue;
                    const double v = q / 3600.0 / S;
                    if (v <= kVitesseMaxSouche) {
                        proposition = {type, static_cast<int>(largeur), static_cast<int>(dim.Hauteur), 0};
                        vitesse = v;
                        return true;
                    }
                }
            return false;
        }
        return false;
    }
    // Depth varies slowest and height fastest. Combinations with no free area in the table are
    // skipped, and the first one within the limit is returned.
    for (const QString &p : profondeursKT)
        for (const QString &l : largeursKT)
            for (const QString &h : hauteursKT) {
                const int P = StrToIntSansErreur(p), L = StrToIntSansErreur(l), H = StrToIntSansErreur(h);
                const double Ak = GetAkParDimensions(H, L, P);
                if (Ak <= 0.0)
                    continue;
                const double v = Q / Ak / 3600.0;
                if (v <= kVitesseMaxSouche) {
                    proposition = {TypeSouche::KT514, L, H, P};
                    vitesse = v;
                    return true;
                }
            }
    return false;
}

TValidationSouche ValiderSouche(TColonne &colonne, const TLstGrilles &grilles, const TDimensionsSouche &d, int Q,
                                int N)
{
    TValidationSouche v;
    // The calculation also rewrites the fan rows' AutoChange flags, even when this function then
    // returns without storing anything.
    const TResultatSouche r = CalculerSouche(colonne, d, Q, N);
    if (!r.DimensionDisponible)
        return v;
    // A failing requirement only adds a warning; the outlet is still stored.
    if (!r.ExigencesRespectees())
        v.Avertissement = QStringLiteral("Attention, conduit d'amenée d'air naturel non conforme au § 3.4.1 de "
                                         "l'IT246");
    QString libelle;
    uint8_t format = 1;
    switch (d.Type) {
    case TypeSouche::KT514:
        libelle = QStringLiteral("KT 514 (%1x%2x%3)").arg(d.Largeur).arg(d.Profondeur).arg(d.Hauteur);
        format = 1;
        break;
    case TypeSouche::DeuxKH514:
        libelle = QStringLiteral("2 * KH 514(%1x%2)").arg(d.Largeur).arg(d.Hauteur);
        format = 2;
        break;
    case TypeSouche::KH514Seule:
        libelle = QStringLiteral("KH 514 (%1x%2)").arg(d.Largeur).arg(d.Hauteur);
        format = 3;
        break;
    }
    QString code;
    // The article code comes from a catalogue row whose designation occurs in the label and is
    // exactly KH 514 or KT 514, then from the entry with matching height and width. The last match
    // wins, and the code stays empty when nothing matches.
    for (const TGrilleExterieure &g : grilles) {
        if (g.Designation.isEmpty() || !libelle.contains(g.Designation))
            continue;
        if (g.Designation != QLatin1String("KH 514") && g.Designation != QLatin1String("KT 514"))
            continue;
        for (const TDimensionsGrille &dim : g.Dimensions) {
            if (static_cast<int>(dim.Hauteur) != d.Hauteur)
                continue;
            for (std::size_t j = 0; j < dim.Largeur.size(); ++j)
                if (static_cast<int>(dim.Largeur[j]) == d.Largeur && static_cast<qsizetype>(j) < dim.CodeArticle.size())
                    code = dim.CodeArticle.at(static_cast<qsizetype>(j));
        }
    }
    // Rounded to the nearest whole pascal; a zero or negative total is stored as 0.
    const double pression = std::nearbyint(r.PdcTotale);
    // Written into fan rows numbered 0. Without such a row nothing more is stored and Enregistree
    // stays false.
    TEtage *tourelle = StockDonneesTourelle(colonne, 0, code, libelle, format,
                                            pression > 0.0 ? static_cast<uint32_t>(pression) : 0u);
    if (!tourelle)
        return v;
    tourelle->DimensionX = static_cast<uint32_t>(std::max(0, d.Largeur));
    // Format 1 keeps the depth in DimensionY and the height in Hauteur; the KH formats keep the
    // height in DimensionY. Negative sizes are stored as 0.
    if (format == 1) {
        tourelle->DimensionY = static_cast<uint32_t>(std::max(0, d.Profondeur));
        tourelle->Hauteur = static_cast<uint32_t>(std::max(0, d.Hauteur));
    } else {
        tourelle->DimensionY = static_cast<uint32_t>(std::max(0, d.Hauteur));
    }
    tourelle->Debit = static_cast<uint32_t>(std::max(0, Q));
    // The floors' real and leak flows belonged to the previous outlet, so they are cleared.
    EffaceDebitsReels(colonne);
    v.Enregistree = true;
    return v;
}
