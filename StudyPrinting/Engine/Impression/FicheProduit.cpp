// The detailed sheet's product sections: the selected product, the order
// lines with their article codes, the product's options and the grille's.
#include "PressureDrop/Engine/ArticlesCommandeVolets.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyPrinting/Engine/Impression/RemplissageFiche.h"

#include <QStringList>

#include <cmath>

namespace {

// Designation of a Krabel shutter; commande: the order line's variant, where
// a steel grille replaces " Classic".
QString NomKrabel(const TEtage &e, bool commande)
{
    // The name is built by appending pieces to the base designation, for example DegreCoupeFeu 0,
    // Grille 2, NombreVantail 2 gives " + Grille Acier - 2V" after the base when commande is true,
    // and " Classic - 2V" when it is false.
    QString nom = QStringLiteral("KRABEL");
    // Only ratings 0 and 1 add anything; any other DegreCoupeFeu returns the bare base
    // designation.
    if (e.DegreCoupeFeu == 0) {
        if (e.Grille == 1)
            nom += QStringLiteral(" + Grille");
        else if (commande && e.Grille == 2)
            nom += QStringLiteral(" + Grille Acier");
        else
            nom += QStringLiteral(" Classic");
        // A leaf count other than 1 or 2 adds no leaf suffix, so the name ends after the grille
        // part.
        if (e.NombreVantail == 1)
            nom += QStringLiteral(" - 1V");
        else if (e.NombreVantail == 2)
            nom += QStringLiteral(" - 2V");
    } else if (e.DegreCoupeFeu == 1) {
        // With rating 1 the grille part is fixed whatever Grille holds, and the leaf count follows
        // a slash instead of " - ".
        nom += QStringLiteral(" Classic - 2H");
        if (e.NombreVantail == 1)
            nom += QStringLiteral("/1V");
        else if (e.NombreVantail == 2)
            nom += QStringLiteral("/2V");
    }
    return nom;
}

// arg(nom, code) fills %1 and %2 in a single pass, so a '%' inside the name or code is not
// substituted again; the two later arg calls then fill %3 and %4, the lowest markers left, e.g.
// ("A", "123", 600, 400) gives "A - Code : 123 - X = 600 mm, Y = 400 mm".
QString XY(const QString &nom, const QString &code, qint64 x, qint64 y)
{
    return QStringLiteral("%1 - Code : %2 - X = %3 mm, Y = %4 mm").arg(nom, code).arg(x).arg(y);
}

// Same layout as XY with L and H labels; the FamilleVolet 1 order lines use it.
QString LH(const QString &nom, const QString &code, qint64 x, qint64 y)
{
    return QStringLiteral("%1 - Code : %2 - L = %3 mm, H = %4 mm").arg(nom, code).arg(x).arg(y);
}

// Option texts joined in order: "a - b".
class TListeOptions {
public:
    // Each text is expected to end with " - " so successive options read as one joined line;
    // Texte() removes the final separator.
    void Ajoute(bool condition, const QString &texte)
    {
        if (condition)
            m_texte += texte;
    }
    // An option carrying a chosen text: printed only with that text.
    void AjouteAvec(bool condition, const QString &format, const QString &valeur)
    {
        // A checked option whose chosen text is empty prints nothing at all, not a bare label.
        if (condition && !valeur.isEmpty())
            m_texte += format.arg(valeur);
    }
    // The separator after the last option is dropped.
    QString Texte() const
    {
        // Nothing appended gives a fixed "no options" text rather than an empty label.
        if (m_texte.isEmpty())
            return QStringLiteral("Aucunes options");
        // Only a trailing " - " is cut, e.g. "DCU - FCU - " becomes "DCU - FCU"; a text without it
        // is returned unchanged.
        return m_texte.endsWith(QLatin1String(" - ")) ? m_texte.chopped(3) : m_texte;
    }

private:
    QString m_texte;
};

} // namespace

// Fills the selected-product block for the floor e; surface, pressure drop and size are formatted
// once because several branches print them.
void TRemplissageFiche::ProduitSelectionne()
{
    const QString surface = QStringLiteral("Surface réelle = %1 dm²").arg(Nombre(2, e.Section));
    const QString pdc = QStringLiteral("PdC volet+singul. = %1 Pa").arg(Nombre(0, e.Pdc));
    const QString taille = QStringLiteral("X = %1 mm, Y = %2 mm").arg(e.DimensionX).arg(e.DimensionY);
    // A Nature outside the four cases below leaves the block, title included, untouched.
    switch (e.Nature) {
    case NatureZobu:
    case NatureHovimat: {
        Montre(QStringLiteral("QRlbTitre4"), QStringLiteral("Volet tunnel selectionné"));
        Selection(1, QStringLiteral("Libelle : %1").arg(e.Libelle()));
        // GrilleKN 0 and 1 name the grille size; any other value is printed as no grille.
        Selection(2, e.GrilleKN == 0   ? QStringLiteral("Avec KN 476 Y (600x600)")
                     : e.GrilleKN == 1 ? QStringLiteral("Avec KN 476 Y (1200x600)")
                                       : QStringLiteral("Sans grille"));
        // A rating the floor does not hold is the one of its catalogue row.
        int degre = e.DegreCoupeFeu;
        // The catalogue rating is used only when the catalogue row's trap type matches this
        // floor's nature; otherwise an unheld rating prints as unknown.
        if (degre != 0 && degre != 1 && Volet().Type_Trappe == e.Nature)
            degre = Volet().Tenue_Feu;
        Selection(3, degre == 0   ? QStringLiteral("Degré coupe-feu : CF 1 heure 30")
                     : degre == 1 ? QStringLiteral("Degré coupe-feu : CF 2 heures")
                                  : QStringLiteral("Degré coupe-feu : Inconnu"));
        // Slots 4 and 8 are not written in this branch; Selection places text in fixed numbered
        // slots.
        Selection(5, taille);
        Selection(6, surface);
        Selection(7, pdc);
        // The total line lists terms: the grille term only for GrilleKN 0 or 1, the network term
        // only for TypeMontage 3 with at least one non-empty network list.
        QString total = QStringLiteral("PDC totale = PDC Volet tunnel ");
        if (e.GrilleKN == 0 || e.GrilleKN == 1)
            total += QStringLiteral("+ PDC Grille ");
        if (e.TypeMontage == 3 && (e.ReseauConduitZobu.Liste.Count() > 0 || e.ReseauZobuGrille.Liste.Count() > 0))
            total += QStringLiteral("+ PDC Réseau ");
        Selection(9, total);
        // Element may find no such label; the italic style is applied only when it exists.
        if (TElementFeuille *l = Element(QStringLiteral("QRlbSelection9")))
            l->police.italique = true;
        break;
    }
    case NatureOuvrant: {
        Montre(QStringLiteral("QRlbTitre4"), QStringLiteral("Ouvrant sélectionné"));
        Selection(1, QStringLiteral("Libelle : %1").arg(e.Libelle()));
        QString grille;
        // FormatVentil 13 knows two grille states, 6 and 10 three, and every other format also
        // describes the exterior grille.
        if (e.FormatVentil == 13) {
            grille = e.Grille == 0 ? QStringLiteral("Avec QWAP 007") : QStringLiteral("Sans grille");
        } else if (e.FormatVentil == 6 || e.FormatVentil == 10) {
            grille = e.Grille == 0 ? QStringLiteral("Avec QWAP 007")
                : e.Grille == 1    ? QStringLiteral("Avec QWAP")
                                   : QStringLiteral("Sans grille");
        } else {
            grille = e.Grille == 0 ? QStringLiteral("Avec QWA 007")
                : e.Grille == 1    ? QStringLiteral("Avec QWA")
                                   : QStringLiteral("Sans grille intérieure");
            // GrilleExterieure 4 is printed explicitly as absent; values other than 4 to 8 add no
            // exterior text.
            if (e.GrilleExterieure == 5 || e.GrilleExterieure == 6)
                grille += QStringLiteral(", Avec QWPP");
            else if (e.GrilleExterieure == 7 || e.GrilleExterieure == 8)
                grille += QStringLiteral(", Avec QW");
            else if (e.GrilleExterieure == 4)
                grille += QStringLiteral(", Sans grille ext.");
        }
        Selection(2, grille);
        Selection(5, taille);
        Selection(6, surface);
        // True for the formats handled by the last grille branch above, the only ones with an
        // exterior grille.
        const bool brodimexa = e.FormatVentil != 6 && e.FormatVentil != 10 && e.FormatVentil != 13;
        // The free passage with grille needs an interior grille (Grille not 2), an exterior grille
        // (not 4) and the print option; it is the section scaled by a fixed factor.
        if (brodimexa && e.Grille != 2 && e.GrilleExterieure != 4 && p.options.ImprimerPassageLibreGrille)
            Selection(7, QStringLiteral("PL avec grille = %1 dm²").arg(Nombre(2, e.Section * 0.9134)));
        break;
    }
    case NatureVolet: {
        // Families other than 0 and 1 print nothing, not even the title.
        if (e.FamilleVolet != 0 && e.FamilleVolet != 1)
            break;
        const bool krabel = e.FamilleVolet == 1;
        Montre(QStringLiteral("QRlbTitre4"), QStringLiteral("Volet sélectionné"));
        // ligne fills the next QRlbSelection label through the m_selection counter, so lines pack
        // without gaps whatever is skipped, unlike the fixed slots above.
        auto ligne = [this](const QString &texte) { Suivant(QStringLiteral("QRlbSelection"), m_selection, texte); };
        // The family 1 name uses the non-order variant, so a steel grille still reads " Classic".
        ligne(QStringLiteral("Libelle : %1").arg(krabel ? NomKrabel(e, false) : e.Libelle()));
        if (!krabel) {
            // Grille 255 or any value above 2 falls to the default and prints no grille.
            switch (e.Grille) {
            case 0: ligne(QStringLiteral("Avec QWA 007")); break;
            case 1: ligne(QStringLiteral("Avec QWA Alu")); break;
            case 2: ligne(QStringLiteral("Avec QZH")); break;
            default: ligne(QStringLiteral("Sans grille")); break;
            }
            // Family 0 uses ratings 0 to 3; family 1 below uses another scale (0, 1 and 5).
            switch (e.DegreCoupeFeu) {
            case 0: ligne(QStringLiteral("Degré coupe-feu : CF 1 heure")); break;
            case 1: ligne(QStringLiteral("Degré coupe-feu : CF 1 heure 30")); break;
            case 2: ligne(QStringLiteral("Degré coupe-feu : CF 2 heures")); break;
            case 3: ligne(QStringLiteral("Degré coupe-feu : PF 2 heures")); break;
            default: ligne(QStringLiteral("Degré coupe-feu : Inconnu")); break;
            }
            switch (e.Motorisation) {
            case 0: ligne(QStringLiteral("Motorisation : Non")); break;
            case 1: ligne(QStringLiteral("Motorisation : Motorisable")); break;
            case 2: ligne(QStringLiteral("Motorisation : Oui")); break;
            default: ligne(QStringLiteral("Motorisation : Inconnue")); break;
            }
            ligne(taille);
        } else {
            // Indexed by IIModeleGrilleQweKrabel; the check below keeps the index within the six
            // entries.
            static const char *const qwe[] = {"Avec grille QWE cadre apparent",
                                              "Avec grille QWE 007 cadre apparent",
                                              "Avec grille QWE cadre apparent + contre cadre F4",
                                              "Avec grille QWE 007 cadre apparent + contre cadre F4",
                                              "Avec grille QWE Liseré",
                                              "Avec grille QWE 007 Liseré"};
            // In family 1, Grille 1 and any unlisted value print no grille line, and 255 prints
            // the explicit absence.
            switch (e.Grille) {
            case 255: ligne(QStringLiteral("Sans grille")); break;
            case 2: ligne(QStringLiteral("Avec Grille Acier")); break;
            case 0: ligne(QStringLiteral("Avec QWA 007")); break;
            case 3:
            case 4:
                // A model index outside 0..5 prints no grille line instead of reading past the
                // table.
                if (e.IIModeleGrilleQweKrabel >= 0 && e.IIModeleGrilleQweKrabel <= 5)
                    ligne(QString::fromUtf8(qwe[e.IIModeleGrilleQweKrabel]));
                break;
            default: break;
            }
            switch (e.DegreCoupeFeu) {
            case 0: ligne(QStringLiteral("Degré coupe-feu : CF 1 heure 30")); break;
            case 1: ligne(QStringLiteral("Degré coupe-feu : CF 2 heures")); break;
            case 5: ligne(QStringLiteral("Degré coupe-feu : CF 1 heure")); break;
            default: ligne(QStringLiteral("Degré coupe-feu : Inconnu")); break;
            }
            ligne(QStringLiteral("L = %1 mm, H = %2 mm").arg(e.DimensionX).arg(e.DimensionY));
        }
        // The section is rounded with Arrondir(1, …) first, then printed with two decimals by
        // fixe(2, …).
        ligne(QStringLiteral("PL du volet = %1 dm²").arg(FormatNombre().fixe(2, Arrondir(1, e.Section))));
        // The passage with grille is printed only when GrilleReduitPassage() holds and the print
        // option is on.
        if (GrilleReduitPassage() && p.options.ImprimerPassageLibreGrille)
            ligne(QStringLiteral("PL avec grille = %1 dm²").arg(FormatNombre().fixe(2, Arrondir(1, SectionAvecGrille()))));
        ligne(pdc);
        // Only family 0 has a mechanism line; family 1 ends with the pressure drop.
        if (!krabel) {
            switch (e.Mecanisme) {
            case 0: ligne(QStringLiteral("Mécanisme haut")); break;
            case 1: ligne(QStringLiteral("Mécanisme bas")); break;
            default: ligne(QStringLiteral("Mecanisme : inconnu")); break;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Fills the order block with one article line per Commande call; sizes are widened to qint64 for
// the XY and LH formatters.
void TRemplissageFiche::LignesCommande()
{
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    const bool avec = AvecContreCadre();
    switch (e.Nature) {
    case NatureZobu:
    case NatureHovimat: {
        Montre(QStringLiteral("QRlbTitre5"), QStringLiteral("Commande volet tunnel"));
        QString code = e.CodeArticle;
        // Every catalogue row with the floor's height is scanned and the last width match wins; a
        // width with no code at its index keeps e.CodeArticle, e.g. widths {400, 600} with codes
        // {c1, c2} and a 600 × 600 floor gives c2.
        if (e.Nature == NatureZobu)
            for (const TPassage_Libre &pl : Volet().Passage_Libre)
                if (pl.Hauteur == e.DimensionY)
                    for (std::size_t j = 0; j < pl.Largeur.size(); ++j)
                        if (pl.Largeur[j] == e.DimensionX && j < static_cast<std::size_t>(pl.CodeArticle.size()))
                            code = pl.CodeArticle[static_cast<int>(j)];
        Commande(XY(e.Nature == NatureZobu ? QStringLiteral("Zobu-DES") : QStringLiteral("Hovimat"), Code(code), X, Y));
        // The grille article is fixed per GrilleKN; any other value orders no grille.
        if (e.GrilleKN == 0)
            Commande(QStringLiteral("Grille KN 476 Y - Code : 11050661 - X = 600 mm, Y = 600 mm"));
        else if (e.GrilleKN == 1)
            Commande(QStringLiteral("Grille KN 476 Y - Code : 11050662 - X = 1200 mm, Y = 600 mm"));
        break;
    }
    case NatureOuvrant: {
        Montre(QStringLiteral("QRlbTitre5"), QStringLiteral("Commande ouvrant"));
        // The reservation sizes R and S only feed the grille sizes of formats 10 and 13; the
        // opening itself is always ordered at X × Y.
        const bool reservation = e.CBUtiliserReservation;
        const qint64 R = reservation ? e.FenlurkPanneauLargeurReservation : X;
        const qint64 S = reservation ? e.FenlurkPanneauHauteurReservation : Y;
        // A grille code prepared for the opening, else the floor's own grille
        // code; never an empty code.
        const auto codeGrille = [this](const QString &prepare) {
            // Falls back to the floor's grille code when the prepared code is empty.
            return Code(prepare.isEmpty() ? e.CodeArticleQWA : prepare);
        };
        switch (e.FormatVentil) {
        case 6: {
            QString nom = QStringLiteral("FENLURK Lames 2013");
            QString code = e.CodeArticle;
            // The insulation option replaces both the name suffix and the article code.
            if (e.CBFenlurkIsolation) {
                nom += QStringLiteral(" Isolé");
                code = QStringLiteral("11044343");
            }
            Commande(XY(nom, Code(code), X, Y));
            if (avec)
                Commande(XY(QStringLiteral("Contre-cadre FENLURK"), Code(e.CodeArticleCC), X, Y));
            // The grille is ordered at a size derived from the opening and from whether a
            // counter-frame is fitted, not at X × Y.
            const qint64 gx = LargeurGrilleFenlurk(static_cast<int32_t>(X), avec);
            const qint64 gy = HauteurGrilleFenlurk(static_cast<int32_t>(Y), avec);
            if (e.Grille == 0) {
                Commande(XY(QStringLiteral("Grille intérieure QWAP 007"), Code(e.CodeArticleQWA), gx, gy));
            } else if (e.Grille == 1) {
                // The floor's grille code is its QWAP 007's; no article is
                // settled for this opening's QWAP grille and its frame, which
                // the material list reports rather than quotes.
                Commande(XY(QStringLiteral("Grille intérieure QWAP"), Code(QString()), gx, gy));
                Commande(XY(QStringLiteral("Contre-cadre Grille QWAP"), Code(QString()), gx, gy));
            }
            break;
        }
        case 10: {
            // Widths above 1200 mm switch to a fixed article code instead of the floor's own.
            Commande(XY(QStringLiteral("FENLURK PANNEAU 2012"),
                        Code(e.DimensionX <= 1200 ? e.CodeArticle : QStringLiteral("11044309")), X, Y));
            const qint64 gx = LargeurGrilleFenlurkPanneau(static_cast<int32_t>(R));
            const qint64 gy = HauteurGrilleFenlurkPanneau(static_cast<int32_t>(S));
            // Only Grille 1 orders a grille counter-frame, and only when a counter-frame is
            // fitted; Grille 0 orders the grille alone.
            if (e.Grille == 1) {
                Commande(XY(QStringLiteral("Grille intérieure QWAP"), codeGrille(m_codeQwap), gx, gy));
                if (avec)
                    Commande(XY(QStringLiteral("Contre-cadre Grille QWAP"), Code(m_codeContreCadreQwap), gx, gy));
            } else if (e.Grille == 0) {
                Commande(XY(QStringLiteral("Grille intérieure QWAP 007"), codeGrille(m_codeQwap007), gx, gy));
            }
            break;
        }
        case 13: {
            Commande(XY(QStringLiteral("Sepluk"), Code(e.CodeArticle), X, Y));
            // Only Grille 0 is ordered for format 13; other grille values add no line.
            if (e.Grille == 0)
                Commande(XY(QStringLiteral("Grille intérieure QWAP 007"), codeGrille(m_codeQwap007),
                            LargeurGrilleSepluk(static_cast<int32_t>(R), avec),
                            HauteurGrilleSepluk(static_cast<int32_t>(S), avec)));
            break;
        }
        default: {
            // A signalled size is ordered as the material list orders it,
            // whatever the conduit.
            const TArticlesBrodimexa b = ArticlesBrodimexaSignales(X, Y);
            const bool hit = b.Signalee;
            Commande(XY(QStringLiteral("BRODIMEXA"), Code(hit ? b.Volet : e.CodeArticle), X, Y));
            if (avec)
                Commande(XY(QStringLiteral("Contre-cadre BRODIMEXA"), Code(hit ? b.ContreCadre : e.CodeArticleCC), X, Y));
            if (e.Grille == 1)
                Commande(XY(QStringLiteral("Grille QWA Alu"), Code(hit ? b.QwaAlu : e.CodeArticleQWA), X, Y));
            else if (e.Grille == 0)
                Commande(XY(QStringLiteral("Grille QWA 007"), hit ? b.Qwa007 : QStringLiteral("11045331"), X, Y));
            // Exterior grilles 5 and 6 share one article, 7 and 8 another; 7 and 8 always take the
            // fixed code, signalled or not.
            if (e.GrilleExterieure == 5 || e.GrilleExterieure == 6)
                Commande(XY(QStringLiteral("Grille QWPP"), hit ? b.Qwpp : QStringLiteral("11045385"), X, Y));
            else if (e.GrilleExterieure == 7 || e.GrilleExterieure == 8)
                Commande(XY(QStringLiteral("Grille QW"), QStringLiteral("11045420"), X, Y));
            // Only exterior grilles 5 and 7 get a counter-frame line; 6 and 8 get none.
            if (e.GrilleExterieure == 5)
                Commande(XY(QStringLiteral("Contre-cadre Grille QWPP"),
                            hit ? b.ContreCadreQwpp : QStringLiteral("11045369"), X, Y));
            else if (e.GrilleExterieure == 7)
                Commande(XY(QStringLiteral("Contre-cadre Grille QWPP"), QStringLiteral("11045369"), X, Y));
            break;
        }
        }
        break;
    }
    case NatureVolet: {
        // Families other than 0 and 1 order nothing, as in ProduitSelectionne.
        if (e.FamilleVolet != 0 && e.FamilleVolet != 1)
            break;
        Montre(QStringLiteral("QRlbTitre5"), QStringLiteral("Commande volet"));
        // The Dujamir shutter of the special size is ordered as ready-made
        // articles.
        if (e.FamilleVolet == 0 && TailleSpeciale()) {
            // Rating 3 selects the other article pair; every other rating takes the first.
            const bool pf = e.DegreCoupeFeu == 3;
            Commande(QStringLiteral("%1 - Code : %2 - 405 x 695")
                         .arg(pf ? QStringLiteral("Dujamir-H PF 1h") : QStringLiteral("Dujamir-H CF 1h"),
                              pf ? QStringLiteral("11044273") : QStringLiteral("11044219")));
            if (avec)
                Commande(QStringLiteral("Contre-cadre - Code : 11045398 - 405 x 695"));
            // Grille 255 means no grille, so any other value orders the grille article.
            if (e.Grille != 255)
                Commande(QStringLiteral("QWA 007 Dujamir-H - Code : 11045349 - 405 x 695"));
            return;
        }
        if (e.FamilleVolet == 0) {
            // The shutter is ordered as the material list orders it: a bottom
            // mechanism is an article of its own. Its frame under the floor's
            // code, the F4 frame with a QZH grille.
            Commande(XY(e.Libelle().isEmpty() ? QStringLiteral("Dujamir") : e.Libelle(),
                        Code(CodeCommandeDujamir(e.CodeArticle, e.Mecanisme)), X, Y));
            if (avec)
                Commande(XY(QStringLiteral("Contre-cadre"),
                            e.Grille == 2 ? QStringLiteral("11003001") : Code(e.CodeArticleCC), X, Y));
        } else {
            Commande(LH(NomKrabel(e, true), Code(e.CodeArticle), X, Y));
            if (avec)
                Commande(LH(QStringLiteral("Contre-cadre KRABEL 1V 2V"), Code(e.CodeArticleCC), X, Y));
        }
        // The grille line, slightly smaller.
        QString grille;
        // Row height in pixels for the grille line: 17 by default, 16 for the single-row model
        // grille, 32 when a counter-frame is appended and the text must wrap.
        int hauteur = 17;
        if (e.FamilleVolet == 0) {
            switch (e.Grille) {
            case 1: grille = XY(QStringLiteral("Grille QWA Alu"), Code(e.CodeArticleQWA), X, Y); break;
            case 2:
                grille = XY(QStringLiteral("Grille QZH"), QStringLiteral("11045590"),
                            LargeurGrilleQZH(static_cast<int32_t>(Volet().Cote_E_X + X)),
                            HauteurGrilleQZH(static_cast<int32_t>(Volet().Cote_E_Y + Y)));
                break;
            case 0: {
                QString code;
                // Several leaves choose one code; a single leaf chooses by Motorisation, and a
                // Motorisation outside 0..2 leaves the code empty so no grille line is printed.
                if (e.NombreVantail != 1)
                    code = QStringLiteral("11045333");
                else if (e.Motorisation == 0)
                    code = QStringLiteral("11045332");
                else if (e.Motorisation == 1 || e.Motorisation == 2)
                    code = QStringLiteral("11045334");
                if (!code.isEmpty())
                    grille = XY(QStringLiteral("Grille QWA 007"), code, X, Y);
                break;
            }
            default: break;
            }
        } else {
            switch (e.Grille) {
            case 2: grille = LH(QStringLiteral("Grille Acier KRABEL 1V 2V"), Code(e.CodeArticleQWA), X, Y); break;
            case 0: grille = LH(QStringLiteral("Grille QWA 007 KRABEL 1V 2V"), Code(e.CodeArticleQWA), X, Y); break;
            case 3:
            case 4: {
                // GrilleQweKrabel looks up the model at this size; when Existe is false, no grille
                // line is printed.
                const TGrilleQweKrabel qwe = GrilleQweKrabel(e.IIModeleGrilleQweKrabel, X, Y);
                if (!qwe.Existe)
                    break;
                // The Liseree and Qwe007 flags together pick one of four names.
                const QString nom = qwe.Liseree ? (qwe.Qwe007 ? QStringLiteral("QWE 007 Liseré") : QStringLiteral("QWE Liseré"))
                                    : qwe.Qwe007 ? QStringLiteral("QWE 007 cadre apparent")
                                                 : QStringLiteral("QWE cadre apparent");
                // This line prints the code right after the name, without the "Code :" label the
                // other lines use.
                grille = QStringLiteral("%1 %2 - L = %3 mm, H = %4 mm").arg(nom, qwe.Code).arg(qwe.Largeur).arg(qwe.Hauteur);
                hauteur = 16;
                // A counter-frame code is appended to the same line, which then needs two rows.
                if (!qwe.CodeContreCadre.isEmpty()) {
                    grille += QStringLiteral(" + Contre-cadre F4 %1").arg(qwe.CodeContreCadre);
                    hauteur = 32;
                }
                break;
            }
            default: break;
            }
        }
        // Suivant may return no label; the style is applied only to one it filled.
        if (!grille.isEmpty())
            if (TElementFeuille *l = Suivant(QStringLiteral("QRlbCommande"), m_commande, grille)) {
                l->police.taillePx = 12; // 8 points on the band
                l->rect.setHeight(hauteur);
                // Wrapping is turned on only for the two-row height.
                l->retourLigne = hauteur == 32;
            }
        break;
    }
    default:
        break;
    }
}

// Builds the options list for the floor's nature; a branch that sets no title leaves both option
// labels unfilled.
void TRemplissageFiche::Options()
{
    TListeOptions o;
    QString titre;
    switch (e.Nature) {
    case NatureZobu:
        titre = QStringLiteral("Options choisies pour ce volet tunnel :");
        // The t.v… texts are the chosen values; an empty one suppresses its option even when
        // checked.
        o.AjouteAvec(e.CBVentEmission, QStringLiteral("Vent. émission %1 - "), t.vDeclencheur);
        o.AjouteAvec(e.CBVentRupture, QStringLiteral("Vent. rupture %1 - "), t.vDeclencheur2);
        o.AjouteAvec(e.CBDebutCourse, QStringLiteral("%1 - "), t.vDebutCourse);
        o.AjouteAvec(e.CBFinCourse, QStringLiteral("%1 - "), t.vFinCourse);
        o.Ajoute(e.CBRearm, QStringLiteral("Réar. B20597 24/48V - "));
        o.Ajoute(e.JointVisse, QStringLiteral("Durnapi Zobu - "));
        break;
    case NatureHovimat:
        titre = QStringLiteral("Options choisies pour ce volet tunnel :");
        // The contact only when chosen, as the material list orders it.
        o.AjouteAvec(e.CBHovimatContac, QStringLiteral("CONTAC-VM-VDS-QUVI 30S HOVIMAT : %1 - "), t.vDeclencheur);
        o.AjouteAvec(e.CBHovimatFcu2, QStringLiteral("FCU2+DCU2 : %1 - "), t.vDeclencheur2);
        break;
    case NatureOuvrant:
        titre = QStringLiteral("Options choisies pour cet ouvrant :");
        switch (e.FormatVentil) {
        case 6:
            o.AjouteAvec(e.CBFenlurkDeclencheur, QStringLiteral("Déclencheur %1 - "), t.vDeclencheur);
            o.Ajoute(e.CBFenlurkDCU, QStringLiteral("DCU Fenlurk - "));
            o.Ajoute(e.CBFenlurkFCU, QStringLiteral("FCU Fenlurk - "));
            o.Ajoute(e.CBFenlurkFCUDCU, QStringLiteral("DCU1 + FCU1 Fenlurk - "));
            o.Ajoute(e.CBFenlurkFCBDCB, QStringLiteral("DCU2 + FCU2 Fenlurk - "));
            o.Ajoute(e.CBFenlurkIsolation, QStringLiteral("Isolation renforcée - "));
            o.Ajoute(e.CBFenlurkMoteur, QStringLiteral("Moteur Fenlurk - "));
            break;
        case 10:
            o.AjouteAvec(e.CBFenlurkPanneauDeclencheur, QStringLiteral("Déclencheur %1 - "), t.vDeclencheur);
            o.Ajoute(e.CBFenlurkPanneauFCUDCU, QStringLiteral("DCU + FCU Fenlurk Panneau - "));
            o.AjouteAvec(e.cbFenlurkPRemplissage, QStringLiteral("Remplissage panneau : %1 - "), t.vFenlurkPRemplissage);
            o.AjouteAvec(e.CBFenlurkPanneauFinition, QStringLiteral("Finition : %1 - "), t.vModeFixation);
            o.Ajoute(e.CBFenlurkPanneauRelevant, QStringLiteral("Panneau Relevant - "));
            break;
        case 13:
            // Unlike the other branches, the trigger is present when its index is not -1, and its
            // text comes from the floor itself.
            o.AjouteAvec(e.IISeplukDeclencheur != -1, QStringLiteral("Déclencheur %1 - "), e.SSeplukDeclencheur);
            o.Ajoute(e.CBSeplukFCU1DCU1, QStringLiteral("FCU1+DCU1 - "));
            o.Ajoute(e.CBSeplukFCU2DCU2, QStringLiteral("FCU2+DCU2 - "));
            o.Ajoute(e.CBSeplukPeinture, QStringLiteral("RAL SEPLUK - "));
            break;
        default:
            o.AjouteAvec(e.CBDeclencheurBrodimexa, QStringLiteral("%1 - "), t.vDeclencheur);
            o.Ajoute(e.CBDCUBrodimexa, QStringLiteral("DCU Brodimexa - "));
            o.Ajoute(e.CBFCUBrodimexa, QStringLiteral("FCU Brodimexa - "));
            o.Ajoute(e.CBDCBBrodimexa, QStringLiteral("DCB Brodimexa - "));
            o.Ajoute(e.CBFCBBrodimexa, QStringLiteral("FCB Brodimexa - "));
            break;
        }
        break;
    case NatureVolet:
        if (e.FamilleVolet == 1) {
            titre = QStringLiteral("Options choisies pour ce volet :");
            o.AjouteAvec(e.CBDeclancheurKrabel, QStringLiteral("Déclencheur %1 - "), t.vDeclencheurKrabel);
            o.Ajoute(e.CBFCU1Krabel, QStringLiteral("FCU1 (fin de course) - "));
            o.Ajoute(e.CBDCU1Krabel, QStringLiteral("DCU1 (début de course) - "));
            o.Ajoute(e.CBFCU2Krabel, QStringLiteral("FCU2 (fin de course) - "));
            o.Ajoute(e.CBDCU2Krabel, QStringLiteral("DCU2 (début de course) - "));
            o.Ajoute(e.CBMoteurKrabel, QStringLiteral("Brefanux (I max 2,5A) - "));
            o.Ajoute(e.CBQWA007Option50mm, QStringLiteral("QWA 007 + option 50 mm - "));
            // IIKrabelEnjoliveur 1 and 2 pick one of two variants; any other value prints nothing
            // even when the option is checked.
            o.Ajoute(e.CBKrabelEnjoliveur && e.IIKrabelEnjoliveur == 1, QStringLiteral("Enjoliveur krabel brut - "));
            o.Ajoute(e.CBKrabelEnjoliveur && e.IIKrabelEnjoliveur == 2, QStringLiteral("Enjoliveur krabel peint - "));
            o.Ajoute(e.CBKrabelClipsBlocage, QStringLiteral("Clips blocage grille - "));
            o.Ajoute(e.CBKrabelAntiRetour, QStringLiteral("Anti retour - "));
        } else if (e.FamilleVolet == 0 && !TailleSpeciale()) {
            titre = QStringLiteral("Options choisies pour ce volet :");
            o.AjouteAvec(e.CBDeclancheur, QStringLiteral("Déclencheur %1 - "), t.vDeclencheur);
            o.Ajoute(e.CBDCU, QStringLiteral("DCU - "));
            o.Ajoute(e.CBFCU, QStringLiteral("FCU - "));
            o.Ajoute(e.CBDCB, QStringLiteral("DCB - "));
            o.Ajoute(e.CBFCB, QStringLiteral("FCB - "));
            o.Ajoute(e.CBAdaptateur, QStringLiteral("Adaptateur - "));
            o.Ajoute(e.CBSerrureCarree, QStringLiteral("Serrure carrée - "));
            o.Ajoute(e.JointVisse, QStringLiteral("Durnapi - "));
            // Only Motorisation 2 counts as a motor option; 1 adds nothing.
            o.Ajoute(e.Motorisation == 2, QStringLiteral("Moteur - "));
        }
        break;
    default:
        break;
    }
    // Without a title the section is not shown, even when the list would have text.
    if (titre.isEmpty())
        return;
    // The underline is applied only when the label exists.
    if (TElementFeuille *l = Montre(QStringLiteral("QRlbOptions1"), titre))
        l->police.souligne = true;
    Montre(QStringLiteral("QRlbOptions2"), o.Texte());
}

// Fills the grille options block, shown only for a family 0 shutter with Grille 1 or 2.
void TRemplissageFiche::OptionsGrille()
{
    // The frame shape is hidden first so that every early return leaves it hidden.
    MontreForme(QStringLiteral("QRShape17"), false);
    if (e.Nature != NatureVolet || e.FamilleVolet != 0 || (e.Grille != 1 && e.Grille != 2))
        return;
    TListeOptions o;
    QString titre;
    // The three colour-group texts are shared by both grilles.
    const QString ral1 = QStringLiteral("Autre RAL groupe 1 : 7011 mat (30% + ou - 5%) - ");
    const QString ral2 = QStringLiteral("Autre RAL groupe 2 : 9021 sat (70% + ou - 5%) - ");
    const QString ral3 = QStringLiteral("Autre RAL groupe 3 : 3001 sat (70% + ou - 5%) - ");
    if (e.Grille == 1) {
        titre = QStringLiteral("Options choisies pour la grille QWA Alu :");
        o.AjouteAvec(e.CBQWAModeDeFixation, QStringLiteral("Mode de fixation : %1 - "), t.vModeFixation);
        o.Ajoute(e.CBQWAKitCharniere, QStringLiteral("Kit charnière QWA - "));
        o.Ajoute(e.CBQWARalGroupe1, ral1);
        o.Ajoute(e.CBQWARalGroupe2, ral2);
        o.Ajoute(e.CBQWARalGroupe3, ral3);
    } else {
        titre = QStringLiteral("Options choisies pour la grille QZH :");
        o.Ajoute(e.CBQZHNoyauDemontable, QStringLiteral("Noyau démontable - "));
        o.Ajoute(e.CBQZHRalGroupe1, ral1);
        o.Ajoute(e.CBQZHRalGroupe2, ral2);
        o.Ajoute(e.CBQZHRalGroupe3, ral3);
    }
    // The shape is shown only once a grille with an options list is known.
    MontreForme(QStringLiteral("QRShape17"), true);
    if (TElementFeuille *l = Montre(QStringLiteral("QRlbOptionsGrille1"), titre))
        l->police.souligne = true;
    Montre(QStringLiteral("QRlbOptionsGrille2"), o.Texte());
}
