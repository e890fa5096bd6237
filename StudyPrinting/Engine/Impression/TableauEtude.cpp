/*
 * Builds the grid that prints a study's conduits and supplies its column widths, footer notes and
 * print title. Each conduit takes four columns: floor label, small picture, description, and a
 * fourth column that stays empty here. Each floor that is not NatureDefaut takes one row. The two
 * loaders choose the conduits. The first takes those of one type, in the study's order. The second
 * takes those with a set order, sorted by that order, and can draw a conduit upside down. Charge
 * then fills the cells, with the options choosing a simple or complete description. Finally it
 * cuts the rows into page blocks, each ending in a footer row holding the logo and notes.
 */
#include "StudyPrinting/Engine/Impression/TableauEtude.h"

#include "ColumnDesign/Engine/RapportDetailsCalculs.h"
#include "ColumnDesign/Engine/RapportHtml.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTailleTexte = 4.0;   // the cells' text, points
constexpr double kTailleConduit = 6.0; // the conduit's name
constexpr double kTaillePied = 5.0;    // the footer notes

// Floor number counted from the column's far end. For example, 6 items and NumEtage 3 give 6 - 3 -
// 2 = 1, named "Etage 1". A result of 0 is named "RDC".
int Niveau(const TColonne &colonne, const TEtage &etage) { return colonne.Count() - etage.NumEtage - 2; }

// The natures whose real flows and velocities CaseDescription may print; NatureOuvrant is not
// among them.
bool EstVoletColonne(uint8_t nature) { return nature == NatureVolet || nature == NatureZobu || nature == NatureHovimat; }

// True only for the FormatVentil values listed. For these, CaseLibelle may list the fan row's
// connection and discharge networks.
bool EstCaissonRaccorde(uint8_t format)
{
    switch (format) {
    case 4: case 8: case 9: case 11: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

bool EstSortieNaturelle(uint8_t format) { return format >= 1 && format <= 3; }

// A conduit ending in a natural air-supply outlet has no fan: the real flows
// its floors may still hold from an earlier design are not printed.
bool SansDebitsCalcules(const TColonne &colonne)
{
    // One natural-outlet fan row anywhere in the column is enough; an empty column gives false.
    for (const TEtage *e : colonne)
        if (e->Nature == NatureTourelle && EstSortieNaturelle(e->FormatVentil))
            return true;
    return false;
}

QString Entier(long long v) { return QString::number(v); }

// Label column: the floor's name, then its duct data.
TTexteRiche CaseLibelle(const TColonne &colonne, const TEtage &e, bool inverse)
{
    TTexteRiche t;
    // A name set on the floor is used as it is. Otherwise the fan row's name depends on whether
    // the conduit is drawn upside down, and other floors are named from Niveau.
    QString nom = e.Denomination;
    if (nom.isEmpty()) {
        if (e.Nature == NatureTourelle)
            nom = inverse ? QStringLiteral("Local Technique") : QStringLiteral("Terrasse");
        else if (Niveau(colonne, e) == 0)
            nom = QStringLiteral("RDC");
        else
            nom = QStringLiteral("Etage ") + Entier(Niveau(colonne, e));
    }
    t.Ajoute(nom, kTailleTexte, true, true);
    // Only the shutter natures add duct sizes, and the fan row adds its network lines; any other
    // nature keeps just the name.
    switch (e.Nature) {
    case NatureVolet:
    case NatureZobu:
    case NatureHovimat:
        t.Ajoute(QStringLiteral("LxP = %1 x %2").arg(e.LargeurConduit).arg(e.ProfondeurConduit), kTailleTexte);
        t.Ajoute(QStringLiteral("HSP = %1").arg(e.HauteurSousPlafond), kTailleTexte);
        t.Ajoute(QStringLiteral("Epaisseur conduit = %1").arg(e.EpaisseurConduit), kTailleTexte);
        if (e.Devoiement)
            t.Ajoute(QStringLiteral("+ Dévoiement"), kTailleTexte);
        break;
    case NatureTourelle:
        if (EstCaissonRaccorde(e.FormatVentil) && e.ComposantPose) {
            // ecrit keeps the referral line out when neither network has entries. The discharge
            // network counts only when CBRefoulement is set.
            bool ecrit = false;
            if (e.ReseauRaccordement.Liste.Count() > 0) {
                t.Ajoute(QStringLiteral("+ Raccord."), kTailleTexte);
                ecrit = true;
            }
            if (e.CBRefoulement && e.ReseauRefoulement.Liste.Count() > 0) {
                t.Ajoute(QStringLiteral("+ Refoul."), kTailleTexte);
                ecrit = true;
            }
            if (ecrit)
                t.Ajoute(QStringLiteral("cf. Détails des calculs"), kTailleTexte);
        }
        break;
    default:
        break;
    }
    return t;
}

// An empty text adds no line, so a helper that returns an empty string for an unlisted code drops
// out of the cell.
void Ligne(TTexteRiche &t, const QString &texte)
{
    if (!texte.isEmpty())
        t.Ajoute(texte, kTailleTexte);
}

QString CoupeFeu(const TEtage &e)
{
    // Family 0 maps degrees 0, 1 and 2 to 1H, 1H30 and 2H. Any other family starts at 1H30, so
    // degree 0 of family 1 reads "Coupe-feu 1H30". An unlisted degree gives no line.
    if (e.FamilleVolet == 0) {
        switch (e.DegreCoupeFeu) {
        case 0: return QStringLiteral("Coupe-feu 1H");
        case 1: return QStringLiteral("Coupe-feu 1H30");
        case 2: return QStringLiteral("Coupe-feu 2H");
        default: return {};
        }
    }
    switch (e.DegreCoupeFeu) {
    case 0: return QStringLiteral("Coupe-feu 1H30");
    case 1: return QStringLiteral("Coupe-feu 2H");
    default: return {};
    }
}

QString Montage(const TEtage &e)
{
    // Type 0 is chosen from the thicknesses. For example, a shutter of 60 in a conduit of 50 with
    // a sleeve of 20 differs by 10 < 20 and gives "en trainasse". A shutter of 40 in that conduit
    // gives "Manchette déportée".
    switch (e.TypeMontage) {
    case 0:
        return (e.EpaisseurVolet >= e.EpaisseurConduit && e.EpaisseurVolet - e.EpaisseurConduit < e.EpaisseurManchon)
            ? QStringLiteral("Volet en trainasse")
            : QStringLiteral("Manchette déportée");
    case 1: return QStringLiteral("Volet pénétrant");
    case 2: return QStringLiteral("Volet intermédiaire");
    case 3: return QStringLiteral("Volet en trainasse");
    default: return {};
    }
}

// "XxY (S dm²)": the size in bold, the free area regular.
void LigneDimensions(TTexteRiche &t, const TEtage &e)
{
    // Size and free area form one line of two segments; fixe(1, ...) prints the area with one
    // decimal.
    t.Ajoute({TSegmentTexte{QStringLiteral("%1x%2").arg(e.DimensionX).arg(e.DimensionY), true, false, false, kTailleTexte},
              TSegmentTexte{QStringLiteral(" (%1dm²)").arg(FormatNombre().fixe(1, e.Section)), false, false, false,
                            kTailleTexte}});
}

void LignesProduit(TTexteRiche &t, const TEtage &e)
{
    // Each nature reads its own grille codes, and a code not listed adds no line.
    switch (e.Nature) {
    case NatureVolet: {
        // Shutter families other than 0 and 1 get no product lines at all, not even the label.
        if (e.FamilleVolet != 0 && e.FamilleVolet != 1)
            return;
        Ligne(t, e.Libelle());
        Ligne(t, CoupeFeu(e));
        Ligne(t, Montage(e));
        LigneDimensions(t, e);
        if (e.FamilleVolet == 0) {
            switch (e.Grille) {
            case 0: Ligne(t, QStringLiteral("Grille QWA 007")); break;
            case 1: Ligne(t, QStringLiteral("Grille QWA Alu")); break;
            case 2: Ligne(t, QStringLiteral("Grille QZH")); break;
            case 255: Ligne(t, QStringLiteral("Sans Grille")); break;
            default: break;
            }
            if (e.Mecanisme == 0)
                Ligne(t, QStringLiteral("Mécanisme Haut"));
            else if (e.Mecanisme == 1)
                Ligne(t, QStringLiteral("Mécanisme Bas"));
        } else {
            switch (e.Grille) {
            case 0: Ligne(t, QStringLiteral("Grille QWA 007")); break;
            case 2: Ligne(t, QStringLiteral("Grille Acier Krabel")); break;
            case 3:
            case 4: Ligne(t, QStringLiteral("Grille QWE")); break;
            default: break;
            }
        }
        break;
    }
    case NatureZobu:
    case NatureHovimat:
        Ligne(t, e.Libelle());
        if (e.TypeMontage == 3)
            Ligne(t, QStringLiteral("H. Faux Plaf.: %1").arg(e.HauteurFauxPlafond));
        else if (e.TypeMontage == 4)
            Ligne(t, QStringLiteral("Pied de colonne"));
        LigneDimensions(t, e);
        // The tunnel and ceiling shutters keep their grille in GrilleKN.
        switch (e.GrilleKN) {
        case 0: Ligne(t, QStringLiteral("KN 476 Y 600x600")); break;
        case 1: Ligne(t, QStringLiteral("KN 476 Y 1200x600")); break;
        case 2: Ligne(t, QStringLiteral("Sans Grille")); break;
        default: break;
        }
        break;
    case NatureOuvrant:
        Ligne(t, e.Libelle());
        LigneDimensions(t, e);
        // Formats 6 and 10 read one grille code. Format 13 only tells QWAP 007 from no grille.
        // Every other format prints an inner and an outer grille.
        if (e.FormatVentil == 6 || e.FormatVentil == 10) {
            switch (e.Grille) {
            case 0: Ligne(t, QStringLiteral("Grille QWAP 007")); break;
            case 1: Ligne(t, QStringLiteral("Grille QWAP Alu")); break;
            case 2: Ligne(t, QStringLiteral("Sans Grille")); break;
            default: break;
            }
        } else if (e.FormatVentil == 13) {
            Ligne(t, e.Grille == 0 ? QStringLiteral("Grille QWAP 007") : QStringLiteral("Sans Grille"));
        } else {
            switch (e.Grille) {
            case 0: Ligne(t, QStringLiteral("Grille intérieure QWAP 007")); break;
            case 1: Ligne(t, QStringLiteral("Grille intérieure QWAP Alu")); break;
            case 2: Ligne(t, QStringLiteral("Sans Grille intérieure")); break;
            default: break;
            }
            switch (e.GrilleExterieure) {
            case 4: Ligne(t, QStringLiteral("Sans Grille Ext.")); break;
            case 5: Ligne(t, QStringLiteral("Grille Ext. QWPP + CC")); break;
            case 6: Ligne(t, QStringLiteral("Grille Ext. QWPP")); break;
            case 7: Ligne(t, QStringLiteral("Grille Ext. QW + CC")); break;
            case 8: Ligne(t, QStringLiteral("Grille Ext. QW")); break;
            default: break;
            }
        }
        break;
    default:
        break;
    }
}

// Velocity (m/s) of a flow through the floor's free area; false for no area.
bool Vitesse(uint32_t debit, double section, double &vitesse)
{
    // Section is in dm² and the flow in m³/h. For example, 360 m³/h through 10 dm² gives 0.1 m²,
    // then 0.1 m³/s / 0.1 m² = 1 m/s.
    const double aire = section * 0.01;
    // A zero or non-finite area returns false and leaves vitesse unchanged, so the caller prints
    // no velocity line.
    if (aire == 0.0 || !std::isfinite(aire))
        return false;
    vitesse = (debit / 3600.0) / aire;
    return std::isfinite(vitesse);
}

TTexteRiche CaseDescription(const TColonne &colonne, const TEtage &e, bool inverse, bool complete,
                            bool sansDebitsCalcules)
{
    TTexteRiche t;
    // The conduit's name goes on the fan row only when the conduit is upright; for an inverted
    // conduit, Charge writes it in the column's top row.
    if (e.Nature == NatureTourelle) {
        if (!inverse)
            t.Ajoute(colonne.NomColonne, kTailleConduit, true);
        if (e.ComposantPose) {
            Ligne(t, e.Libelle());
            if (EstSortieNaturelle(e.FormatVentil) && e.AutoChange != 0)
                t.Ajoute({TSegmentTexte{QStringLiteral(" "), false, false, false, kTailleTexte},
                          TSegmentTexte{QStringLiteral("Conduit d'amenée d'air naturel non conforme au § 3.4.1 de "
                                                       "l'IT246"),
                                        true, false, false, kTailleTexte}});
        }
        return t;
    }
    // Any other nature, and any floor without a placed component, gives an empty description.
    if (e.Nature != NatureVolet && e.Nature != NatureZobu && e.Nature != NatureOuvrant && e.Nature != NatureHovimat)
        return t;
    if (!e.ComposantPose)
        return t;
    Ligne(t, LibelleNiveauEtage(colonne, e));
    LignesProduit(t, e);
    Ligne(t, QStringLiteral("Débit nominal = %1").arg(e.Debit));
    if (complete)
        Ligne(t, (e.Nature == NatureOuvrant ? QStringLiteral("Pdc ouvrant+singularité = %1")
                                            : QStringLiteral("Pdc volet+singularité = %1"))
                     .arg(FormatNombre().general(e.Pdc)));
    // For example, position 0 with DimensionX 400 and ProfondeurConduit 300 appends " (Transfo)".
    if ((e.Nature == NatureZobu || e.Nature == NatureHovimat) && e.TypeMontage == 3) {
        if (e.ReseauConduitZobu.Liste.Count() > 0) {
            // Without LargeurSansContrainte the network line is printed plain. With it, only
            // positions 0 and 1 print the line, and any other position prints nothing.
            if (!e.LargeurSansContrainte) {
                Ligne(t, QStringLiteral("+ Réseau Conduit -> Hovimat"));
            } else if (e.PositionTrainasse == 0 || e.PositionTrainasse == 1) {
                const bool transfo = (e.PositionTrainasse == 0 && e.DimensionX > e.ProfondeurConduit)
                    || (e.PositionTrainasse == 1 && e.DimensionX > e.LargeurConduit);
                Ligne(t, QStringLiteral("+ Réseau Conduit -> Hovimat") + (transfo ? QStringLiteral(" (Transfo)") : QString()));
            }
        }
        if (e.ReseauZobuGrille.Liste.Count() > 0)
            Ligne(t, QStringLiteral("+ Réseau Hovimat -> Grille"));
    }
    // A simple print stops after the nominal flow and network lines. Real flows appear only in
    // complete prints of shutter natures whose conduit does not end in a natural outlet.
    if (!complete || !EstVoletColonne(e.Nature) || sansDebitsCalcules)
        return t;
    double v = 0.0;
    // Each real flow is printed only when non-zero. A negative error adds " PB Ventilateur", and
    // the velocity line is dropped when Vitesse fails.
    if (e.DebitOptimise != 0) {
        Ligne(t, QStringLiteral("Débit réel théorique = %1").arg(ArrondiMultipleSup(e.DebitOptimise, 10))
                     + (e.ErreurDebitOptimise < 0 ? QStringLiteral(" PB Ventilateur") : QString()));
        if (Vitesse(e.DebitOptimise, e.Section, v))
            Ligne(t, QStringLiteral("Vitesse réelle théorique = %1").arg(ArrondiEnTexte(1, v)));
        if (e.DebitDeFuite != 0.0)
            Ligne(t, QStringLiteral("Débit de fuite max = %1").arg(ArrondiEnTexte(0, e.DebitDeFuite)));
    }
    if (e.DebitOptimisePetiteVitesse != 0) {
        Ligne(t, QStringLiteral("Débit réel PV = %1").arg(ArrondiMultipleSup(e.DebitOptimisePetiteVitesse, 10))
                     + (e.ErreurDebitOptimisePetiteVitesse < 0 ? QStringLiteral(" PB Ventilateur") : QString()));
        if (Vitesse(e.DebitOptimisePetiteVitesse, e.Section, v))
            Ligne(t, QStringLiteral("Vitesse réelle PV = %1").arg(ArrondiEnTexte(1, v)));
    }
    return t;
}

// A conduit to print, plus whether to draw it upside down; Charge reads the flag only in the
// organised print.
struct TConduitImprime {
    const TColonne *colonne = nullptr;
    bool inverse = false;
};

// Rounds a non-negative v up to a multiple of pas. For example, 5 with pas 4 gives 8, and 8 stays
// 8.
int MultipleSuperieur(int v, int pas) { return (v + pas - 1) / pas * pas; }

TTableauEtude Charge(const std::vector<TConduitImprime> &conduits, bool organise, const TOptionsImpression &options,
                     const QString &dossierImages)
{
    TTableauEtude t;
    // Whether any conduit is inverted changes the row layout of every conduit.
    const bool unInverse =
        std::any_of(conduits.begin(), conduits.end(), [](const TConduitImprime &c) { return c.inverse; });
    if (!conduits.empty()) {
        // One row per floor of the tallest conduit and one for its fan row.
        int lignes = 0;
        // The row count is the largest of each conduit's NombreEtage + 1 and its non-default
        // floors. For example, NombreEtage 4 with 6 such floors needs 6 rows.
        for (const TConduitImprime &c : conduits) {
            int floors = 0;
            for (const TEtage *e : *c.colonne)
                if (e->Nature != NatureDefaut)
                    ++floors;
            lignes = std::max({lignes, c.colonne->NombreEtage + 1, floors});
        }
        // The extra row makes room for the name row of inverted conduits. Those start at row 1 and
        // go down, while upright conduits end at lignes - 2 and go up, leaving the last row empty.
        if (organise && unInverse)
            ++lignes;
        t.Redimensionne(4 * static_cast<int>(conduits.size()), lignes);
        const bool complete = options.Complete();
        for (std::size_t k = 0; k < conduits.size(); ++k) {
            const TColonne &colonne = *conduits[k].colonne;
            const bool inverse = organise && conduits[k].inverse;
            const bool sansDebits = SansDebitsCalcules(colonne);
            const int col = 4 * static_cast<int>(k);
            if (inverse)
                t.Case(col + 2, 0).texte.Ajoute(colonne.NomColonne, kTailleConduit, true);
            // Floors are walked from the last item to the first. An upright conduit puts the last
            // item on its bottom row and climbs. An inverted one puts it on row 1 and descends, so
            // the column is flipped.
            int ligne = inverse ? 1 : (organise && unInverse ? lignes - 2 : lignes - 1);
            for (int i = colonne.Count() - 1; i >= 0; --i) {
                const TEtage &e = *colonne.GetItem(i);
                if (e.Nature == NatureDefaut)
                    continue;
                // Skips any floor whose row would fall outside the table.
                if (t.Contient(col, ligne)) {
                    // Natures after NatureHovimat in the enum's order leave the label cell empty
                    // but still get a picture and a description.
                    if (e.Nature <= NatureHovimat)
                        t.Case(col, ligne).texte = CaseLibelle(colonne, e, inverse);
                    t.Case(col + 1, ligne).image = inverse ? e.SmallImageInversee() : e.SmallImage();
                    t.Case(col + 2, ligne).texte = CaseDescription(colonne, e, inverse, complete, sansDebits);
                }
                ligne += inverse ? 1 : -1;
            }
        }
    }

    // Page blocks: footer rows at 7, 15, 23...
    const QString logo = (dossierImages.isEmpty() ? GetRepertoireImages() : dossierImages) + kLogoTableauEtude;
    const TTexteRiche notes = NotesPiedTableauEtude();
    // A short table is padded to exactly one block, whose last row becomes the footer.
    if (t.NbLignes() <= kLignesBlocEtude - 1) {
        t.Redimensionne(MultipleSuperieur(t.NbColonnes(), kColonnesBlocEtude), kLignesBlocEtude);
        t.CreePied(kLignesBlocEtude - 1, logo, notes);
    } else {
        // Columns are rounded up to whole blocks so that every footer spans a full block.
        t.Redimensionne(MultipleSuperieur(t.NbColonnes(), kColonnesBlocEtude), t.NbLignes());
        // NbLignes is read again after each insertion. For example, with blocks of 8 and 20 rows:
        // p = 8 inserts a footer at 7 (21 rows), and p = 16 inserts one at 15 (22 rows).
        for (int p = 1; p <= t.NbLignes(); ++p)
            if (p % kLignesBlocEtude == 0) {
                t.InsereLigne(p - 1);
                t.CreePied(p - 1, logo, notes);
            }
        // Continuing that example, 22 % 8 = 6, so the table grows to 24 rows and row 23 becomes
        // the last footer. A count that is already a multiple already ends on a footer.
        if (t.NbLignes() % kLignesBlocEtude != 0) {
            t.Redimensionne(t.NbColonnes(), MultipleSuperieur(t.NbLignes(), kLignesBlocEtude));
            t.CreePied(t.NbLignes() - 1, logo, notes);
        }
    }
    return t;
}

} // namespace

// Footer rows are found by the pied flag in column 0, which CreePied sets on the first cell of
// each block. A table without columns reports none.
std::vector<int> TTableauEtude::LignesPied() const
{
    std::vector<int> lignes;
    for (int l = 0; l < NbLignes(); ++l)
        if (m_colonnes > 0 && Case(0, l).pied)
            lignes.push_back(l);
    return lignes;
}

// Negative sizes become 0. Existing cells keep their content, new cells are default, and every row
// takes the new width.
void TTableauEtude::Redimensionne(int colonnes, int lignes)
{
    m_colonnes = std::max(0, colonnes);
    m_lignes.resize(static_cast<std::size_t>(std::max(0, lignes)));
    for (auto &ligne : m_lignes)
        ligne.resize(static_cast<std::size_t>(m_colonnes));
}

// The index is clamped, so a value past the end appends. The new row has m_colonnes default cells
// and pushes the later rows down by one.
void TTableauEtude::InsereLigne(int avant)
{
    avant = std::clamp(avant, 0, NbLignes());
    m_lignes.insert(m_lignes.begin() + avant, std::vector<TCaseEtude>(static_cast<std::size_t>(m_colonnes)));
}

void TTableauEtude::CreePied(int lig, const QString &logo, const TTexteRiche &notes)
{
    // A row outside the table is ignored.
    if (lig < 0 || lig >= NbLignes())
        return;
    for (int bloc = 0; bloc < m_colonnes; bloc += kColonnesBlocEtude) {
        // The last block is narrower when the column count is not a whole number of blocks; Charge
        // avoids this by rounding up first.
        const int largeur = std::min(kColonnesBlocEtude, m_colonnes - bloc);
        for (int c = bloc; c < bloc + largeur; ++c) {
            TCaseEtude &cell = Case(c, lig);
            // The footer replaces whatever the row held. Every cell but the block's first is
            // marked covered by the merge of width largeur.
            cell = TCaseEtude{};
            cell.couverte = c != bloc;
        }
        TCaseEtude &pied = Case(bloc, lig);
        pied.pied = true;
        pied.fusion = largeur;
        pied.image = logo;
        pied.texte = notes;
    }
}

int LargeurImpressionColonne(int colonne)
{
    // Widths repeat for each conduit's four columns. The double modulo maps negative columns into
    // 0 to 3; for example, -1 gives 3, that is 38.
    static const int largeurs[] = {100, 150, 325, 38};
    return largeurs[((colonne % 4) + 4) % 4];
}

int LargeurAffichageColonne(int colonne, int largeurPage)
{
    // Only each group's fourth column follows the page width. For example, a page of 2700 gives
    // (2700 - 2300) / 4 = 100. A width of 0 keeps the print width of 38.
    if (((colonne % 4) + 4) % 4 == 3)
        return largeurPage != 0 ? (largeurPage - 2300) / 4 : LargeurImpressionColonne(colonne);
    return LargeurImpressionColonne(colonne);
}

TTexteRiche NotesPiedTableauEtude()
{
    // Each footer note, including every line of LignesAvisDimensionnement, is indented by this
    // five-space prefix.
    const QString marge = QStringLiteral("     ");
    TTexteRiche t;
    t.Ajoute(marge
                 + QStringLiteral("L, P, HSP, épaisseur conduit, H. Faux Plaf., X et Y en mm. Débit nominal, débit réel "
                                  "théorique, débit réel théorique petite vitesse et débit de fuite max en m3/h. Pdc du "
                                  "volet en Pa; Vitesse réelle théorique en m/s."),
             kTaillePied);
    t.Ajoute(marge
                 + QStringLiteral("'Débit de fuite max' correspond au débit de fuite maximum lorsque ce volet est fermé. "
                                  "Ce débit est calculé par le moteur de calcul 'Débit au volet' permettant de trouver un "
                                  "point d'équilibre aéraulique de l'installation dans tous les scenarii possibles."),
             kTaillePied);
    for (const QString &ligne : LignesAvisDimensionnement())
        t.Ajoute(marge + ligne, kTaillePied);
    return t;
}

QString TitreImpressionEtude(const QString &nomEtude, const QDate &date)
{
    // The date is written day/month/four-digit year inside parentheses after the study's name.
    return QStringLiteral("Etude Tromalyxe : ") + nomEtude + QStringLiteral(" (le ")
        + date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(")");
}

TTableauEtude ChargementGrilleEtudePourImpression(const TBatimentTmx &etude, uint8_t typeColonne,
                                                  const TOptionsImpression &options, const QString &dossierImages)
{
    // Only columns of the given type are kept, in the study's order, none inverted, and the print
    // is not organised, so no extra row is added.
    std::vector<TConduitImprime> conduits;
    for (const TColonne *c : etude)
        if (c->TypeColonne == typeColonne)
            conduits.push_back({c, false});
    return Charge(conduits, false, options, dossierImages);
}

TTableauEtude ChargementGrilleEtudePourImpressionOrganisee(const TBatimentTmx &etude,
                                                           const TOptionsImpression &options,
                                                           const QString &dossierImages)
{
    // A conduit with order 0 is left out, and each kept one takes its inversion from
    // ConduitInverse.
    std::vector<TConduitImprime> conduits;
    for (const TColonne *c : etude)
        if (c->OrdreConduit != 0)
            conduits.push_back({c, c->ConduitInverse});
    // Equal orders keep the study's order.
    std::stable_sort(conduits.begin(), conduits.end(), [](const TConduitImprime &a, const TConduitImprime &b) {
        return a.colonne->OrdreConduit < b.colonne->OrdreConduit;
    });
    return Charge(conduits, true, options, dossierImages);
}
