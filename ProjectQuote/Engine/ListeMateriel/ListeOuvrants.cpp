// Facade openings: Fenlurk louvred opening (format 6) and panel (10), Sepluk
// opening (13) and Brodimexa opening (5), each with its sizes, the options of
// the set-up dialog, its counter-frame and its grilles.
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {

QString T(const char *utf8) { return QString::fromUtf8(utf8); }

void FenlurkLames(TListeEnCours &liste, const TEtage &etage)
{
    // Item and Legende return the texts of the set-up dialog's combos and check boxes, so option
    // values are the labels chosen by index.
    const TOptionsListeMateriel &options = liste.Options();
    // ContreCadre 0: the opening is fitted with its counter-frame, which the
    // grille sizes follow.
    const bool avecContreCadre = etage.ContreCadre == 0;
    // Insulation swaps the floor's code for a fixed one. As a Principal row, the opening becomes
    // the current article that the options below qualify.
    liste.Article(etage.Libelle(), etage.CBFenlurkIsolation ? T("11044343") : etage.CodeArticle);
    // The opening and its counter-frame carry DIM3/DIM4; the grilles carry DIM1/DIM2.
    liste.Dimensions("DIM3", etage.DimensionX, "DIM4", etage.DimensionY);
    if (etage.CBFenlurkDeclencheur)
        liste.OptionPaire(T("DECLENCHEUR FENLURK LAMES"),
                          options.Item(QStringLiteral("ComboFenlurkDeclencheur"), etage.IIFenlurkDeclencheur));
    if (etage.CBFenlurkFCUDCU)
        liste.OptionPaire(T("FCU1+DCU1 FENLURK"), T("FCU1+DCU1"));
    if (etage.CBFenlurkFCBDCB)
        liste.OptionPaire(T("FCU2+DCU2 FENLURK"), T("FCU2+DCU2"));
    // The motor option is written without lookup on the current article, which is still the
    // opening because the counter-frame row comes later.
    if (etage.CBFenlurkMoteur)
        liste.OptionLitterale(T("44337"), T("XEBMO"));
    if (avecContreCadre) {
        // This is a Principal row, so later option rows qualify the counter-frame. It takes the
        // opening's own sizes.
        liste.Article(T("Contre cadre"), etage.CodeArticleCC);
        liste.Dimensions("DIM3", etage.DimensionX, "DIM4", etage.DimensionY);
    }
    const auto dimensionsGrille = [&] {
        // Grille sizes are derived from the opening's sizes cast to 32 bits, and they differ
        // according to whether the counter-frame is fitted.
        liste.Dimensions("DIM1", LargeurGrilleFenlurk(static_cast<int32_t>(etage.DimensionX), avecContreCadre),
                   "DIM2", HauteurGrilleFenlurk(static_cast<int32_t>(etage.DimensionY), avecContreCadre));
    };
    // Grille 0 orders the QWA 007 under the floor's grille code, 1 orders the aluminium grille and
    // its frame, and any other value orders no grille.
    if (etage.Grille == 0) {
        liste.Article(T("QWA 007"), etage.CodeArticleQWA);
        dimensionsGrille();
    } else if (etage.Grille == 1) {
        // No code is settled for the aluminium grille of this opening and its
        // counter-frame: both are reported, never quoted without a code.
        liste.Article(T("QWA Alu"), QString());
        // Each codeless row is refused, so the sizes written after it follow it into its anomaly
        // instead of qualifying an earlier article.
        dimensionsGrille();
        liste.Article(T("CC QWAP"), QString());
        dimensionsGrille();
    }
}

// Sizes of the grille of a Sepluk opening or a Fenlurk panel: the
// reservation's when it is used.
std::pair<int32_t, int32_t> TailleReservation(const TEtage &etage)
{
    // Reservation sizes are used as stored; otherwise the opening's sizes are cast to 32 bits.
    if (etage.CBUtiliserReservation)
        return {etage.FenlurkPanneauLargeurReservation, etage.FenlurkPanneauHauteurReservation};
    return {static_cast<int32_t>(etage.DimensionX), static_cast<int32_t>(etage.DimensionY)};
}

void Sepluk(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    const bool avecContreCadre = etage.ContreCadre == 0;
    liste.Article(etage.Libelle(), etage.CodeArticle);
    liste.Dimensions("DIM3", etage.DimensionX, "DIM4", etage.DimensionY);
    // The trigger has no check box here, so every Sepluk opening carries the chosen trigger
    // option.
    liste.OptionPaire(T("DECLENCHEUR SEPLUK"), options.Item(QStringLiteral("comboDeclencheurSepluk"),
                                                            etage.IISeplukDeclencheur));
    if (etage.CBSeplukFCU1DCU1)
        liste.OptionPaire(T("FCU1+DCU1 SEPLUK"), T("FCU1+DCU1"));
    if (etage.CBSeplukFCU2DCU2)
        liste.OptionPaire(T("FCU2+DCU2 SEPLUK"), T("FCU2+DCU2"));
    if (etage.CBSeplukPeinture)
        liste.OptionPaire(T("PEINTURE SEPLUK"), T("RAL SEPLUK"));
    // Only grille 0 is ordered, under a fixed code, with sizes taken from the reservation or the
    // opening.
    if (etage.Grille == 0) {
        const auto [W, H] = TailleReservation(etage);
        liste.Article(T("QWAP 007"), T("11045335"));
        liste.Dimensions("DIM1", LargeurGrilleSepluk(W, avecContreCadre), "DIM2",
                   HauteurGrilleSepluk(H, avecContreCadre));
    }
}

void FenlurkPanneau(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    // Widths up to 1200 keep the floor's code. A wider panel, say 1500, takes a fixed code
    // instead.
    liste.Article(etage.Libelle(), etage.DimensionX <= 1200 ? etage.CodeArticle : T("11044309"));
    liste.Dimensions("DIM3", etage.DimensionX, "DIM4", etage.DimensionY);
    if (etage.CBFenlurkPanneauDeclencheur)
        liste.OptionPaire(T("DECLENCHEUR FEN. PANNEAU"),
                          options.Item(QStringLiteral("ComboFenlurkPDeclencheur"), etage.IIFenlurkPanneauDeclencheur));
    if (etage.CBFenlurkPanneauFCUDCU)
        liste.OptionPaire(T("FCU+DCU FENLURK PANNEAU"), T("FIN DEBUT COURSE FCU + DCU"));
    if (etage.cbFenlurkPRemplissage)
        liste.OptionPaire(T("REMPLISSAGE PANNEAU"),
                          options.Item(QStringLiteral("comboFenlurkPRemplissage"), etage.IIFenlurkPRemplissage));
    if (etage.CBFenlurkPanneauFinition)
        liste.OptionPaire(T("FINITION FENLURK PANNEAU"),
                          options.Item(QStringLiteral("ComboFenlurkPFinition"), etage.IIFenlurkPanneauFinition));
    if (etage.CBFenlurkPanneauRelevant)
        liste.OptionPaire(T("PANNEAU RELEVANT"), T("PANNEAU RELEVANT"));
    const auto [W, H] = TailleReservation(etage);
    // Init-captures copy the structured bindings, which a C++17 lambda cannot capture by name.
    const auto dimensionsGrille = [&, W = W, H = H] {
        liste.Dimensions("DIM1", LargeurGrilleFenlurkPanneau(W), "DIM2", HauteurGrilleFenlurkPanneau(H));
    };
    // Grille 1 is the QWAP and 0 the QWAP 007. Both take the reservation-based sizes, and other
    // values order no grille.
    if (etage.Grille == 0 || etage.Grille == 1) {
        if (etage.Grille == 1)
            liste.Article(T("QWAP"), T("11045050"));
        else
            liste.Article(T("QWAP 007"), T("11045335"));
        dimensionsGrille();
    }
    // Only the QWAP grille gets a counter-frame, and only when the panel is fitted with its own.
    if (etage.Grille == 1 && etage.ContreCadre == 0) {
        liste.Article(T("CC QWAP"), T("11045077"));
        dimensionsGrille();
    }
}

void Brodimexa(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    // Signalee is set for sizes that carry their own codes. For those, code(n) returns the n-th
    // code, otherwise the given default: 1 for the opening, 6 for its frame, 4 and 5 for the
    // grilles, and 3 and 2 for the outside ones.
    const TCodesCadreBrodimexa signalee = ArticlesCadreParDimensions(etage.DimensionX, etage.DimensionY);
    const auto code = [&signalee](int numero, const QString &sinon) {
        return signalee.Signalee ? signalee(numero) : sinon;
    };
    const auto dimensions = [&] { liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY); };

    liste.Article(etage.Libelle(), code(1, etage.CodeArticle));
    dimensions();
    if (etage.CBDeclencheurBrodimexa) {
        // The grouped list takes the emission trigger for the motorised
        // choices on the signalled sizes and on the 320 mm high ones.
        int indice = etage.IIDeclencheurBrodimexa;
        // For example, in the grouped list, index 5 with a height of 320 becomes index 3. The
        // per-line list keeps 5, as do other heights outside the signalled sizes.
        if (liste.Regroupee() && indice >= 4 && (signalee.Signalee || etage.DimensionY == 320))
            indice = 3;
        liste.OptionPaire(options.Legende(QStringLiteral("AdvOfficeCheckBox1")),
                          options.Item(QStringLiteral("ComboBox2"), indice, 3));
    }
    const std::pair<bool, const char *> contacts[] = {{etage.CBFCUBrodimexa, "AdvOfficeCheckBox2"},
                                                       {etage.CBDCUBrodimexa, "AdvOfficeCheckBox3"},
                                                       {etage.CBFCBBrodimexa, "AdvOfficeCheckBox4"},
                                                       {etage.CBDCBBrodimexa, "AdvOfficeCheckBox5"}};
    // Each ticked contact writes a pair whose characteristic and value are both its check box's
    // caption.
    for (const auto &[coche, caseACocher] : contacts)
        if (coche) {
            const QString legende = options.Legende(QLatin1String(caseACocher));
            liste.OptionPaire(legende, legende);
        }
    // The counter-frame is a Principal row. The contact options above stay on the opening, and the
    // sizes after it go to the frame.
    if (etage.ContreCadre == 0) {
        liste.Article(T("Contre cadre"), code(6, etage.CodeArticleCC));
        dimensions();
    }
    if (etage.Grille == 0 || etage.Grille == 1) {
        if (etage.Grille == 1)
            // Outside the signalled sizes the per-line list orders the
            // range's aluminium grille, the grouped list the opening's own.
            liste.Article(T("QWA Alu"), code(4, liste.Regroupee() ? etage.CodeArticleQWA : T("11045330")));
        else
            liste.Article(T("QWA 007"), code(5, T("11045331")));
        // On signalled sizes the inside grille gets no size rows, while the opening and
        // counter-frame took theirs regardless.
        if (!signalee.Signalee)
            dimensions();
    }
    const uint8_t exterieure = etage.GrilleExterieure;
    // External grille 4 ends the list here. 6, 7 and 8 add the QW, and 5 adds the QWPP and its
    // frame with signalled codes. 7 also adds a frame at a fixed code, and other values add
    // nothing.
    if (exterieure == 4)
        return;
    if (exterieure == 6 || exterieure == 7 || exterieure == 8) {
        // The QW has a single code and always takes the opening's sizes, whether the size is
        // signalled or not.
        liste.Article(T("QW BRODIMEXA"), T("11045420"));
        dimensions();
    } else if (exterieure == 5) {
        liste.Article(T("QWPP BRODIMEXA"), code(3, T("11045385")));
        if (!signalee.Signalee)
            dimensions();
    }
    if (exterieure == 5) {
        liste.Article(T("CC/QWPP BRODIMEXA"), code(2, T("11045369")));
        if (!signalee.Signalee)
            dimensions();
    } else if (exterieure == 7) {
        liste.Article(T("CC/QWPP BRODIMEXA"), T("11045369"));
        dimensions();
    }
}

} // namespace

void ListeOuvrant(TListeEnCours &liste, const TEtage &etage)
{
    // The reference and flow comments come first, so they head the floor's rows. A format other
    // than the four below writes only these comments.
    liste.ReferenceEtDebit(etage);
    switch (etage.FormatVentil) {
    case 5: Brodimexa(liste, etage); break;
    case 6: FenlurkLames(liste, etage); break;
    case 10: FenlurkPanneau(liste, etage); break;
    case 13: Sepluk(liste, etage); break;
    default: break;
    }
}
