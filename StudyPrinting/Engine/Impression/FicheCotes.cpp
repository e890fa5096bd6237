// The detailed sheet's drawings: each picture is shipped with its dimension
// lines, and the values are written on labels moved over them.
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"
#include "StudyPrinting/Engine/Impression/RemplissageFiche.h"

#include <algorithm>

namespace {

// Prefix of the fourteen dimension labels; Cote appends the one-based number of the next one to
// use.
const QString kCote = QStringLiteral("QRlbCote");
const QString kCouloir = QStringLiteral("(Ne doit pas être utilisé pour le désenfumage d'un couloir)");
const QString kNota = QStringLiteral("Nota : Schéma simplifié au niveau des réseaux amont et aval du volet tunnel.");
// Height of a dimension label, and the step by which Cote moves a label down off an occupied spot.
constexpr int kHauteurCote = 16;
// Character size that each dimension label is reset to, whatever an earlier use left.
constexpr int kTailleCote = 12;
// Left edge of the notes under a tunnel or ceiling shutter's drawing: as far
// from the drawing area's frame line (x 424) as the longest note's end is
// from the right one.
constexpr int kGaucheNotes = 432;

// Cell (row, column) of the size table that the tunnel and ceiling
// shutters' trailing drawings carry, in picture pixels: "X (mm)" then
// "Y (mm)", rows of 28 pixels from the header's foot.
QRect CaseTableau(int ligne, int colonne)
{
    // Rows start at y 480 and step by 28: row 2, column 1 gives the rectangle from (500, 536) to
    // (560, 564). Both columns share x 500, and a QRect built from two corners includes both, so a
    // cell is one pixel wider and taller than the difference.
    const int haut = 480 + 28 * ligne;
    return colonne == 0 ? QRect(QPoint(436, haut), QPoint(500, haut + 28)) : QRect(QPoint(500, haut), QPoint(560, haut + 28));
}

// Overhang of the ceiling shutter's blade below the slab, by height (mm).
double DepassementLame(qint64 hauteur)
{
    // Only the listed heights have their own value; any other height, between steps or above 950,
    // falls to the default 212.5. Plafond calls it only from 600 up: Y 700 gives 62.2, written as
    // 362.2 mm with the fixed 300.
    switch (hauteur) {
    case 600: return 12.5;
    case 650: return 37.2;
    case 700: return 62.2;
    case 750: return 87.2;
    case 800: return 112.2;
    case 850: return 137.5;
    case 900: return 162.2;
    case 950: return 187.2;
    default: return 212.5;
    }
}

} // namespace

TElementFeuille *TRemplissageFiche::Cote(int x, int y, const QString &texte, StyleCote style)
{
    // Takes the label after the last one used: with m_cote 3 it is QRlbCote4. Past QRlbCote14
    // there is none, so null is returned without advancing the counter, and callers must test the
    // result.
    TElementFeuille *l = Element(kCote + QString::number(m_cote + 1));
    if (!l)
        return nullptr;
    ++m_cote;
    // Two notes meant for one spot are written one under the other.
    bool occupe = true;
    // Compares against every earlier label that prints at exactly the same top-left, stepping down
    // by 16 until none does. The scan restarts after each move because the new spot may clash with
    // another. Two notes asked at (432, 558) end at 558 and 574. Only exact matches count, so
    // overlapping labels placed at different spots are not moved.
    while (occupe) {
        occupe = false;
        for (int n = 1; n < m_cote; ++n) {
            const TElementFeuille *autre = Element(kCote + QString::number(n));
            if (autre && autre->imprimable && autre->rect.left() == x && autre->rect.top() == y) {
                y += kHauteurCote;
                occupe = true;
            }
        }
    }
    // Width 0 lets the label take its text's width; callers that need an alignment set a width
    // afterwards.
    l->rect = QRect(x, y, 0, kHauteurCote);
    // The label's size as designed: an earlier sheet may have set it for a note.
    l->police.taillePx = kTailleCote;
    // Bold for values, italic for italic notes, plain for notes. Both flags are written every
    // time, so a label reused from an earlier sheet loses what it had.
    l->police.gras = style == StyleCote::Valeur;
    l->police.italique = style == StyleCote::NoteItalique;
    return Montre(l->nom, texte);
}

void TRemplissageFiche::CoteNumero(int numero, QPoint ici, const QString &texte)
{
    CoteNumero(numero, ici.x(), ici.y(), texte);
}

void TRemplissageFiche::CoteNumeroADroite(int numero, QPoint finDroite, const QString &texte)
{
    // Pinning the counter makes the value land on label QRlbCote<numero> whatever was placed
    // before; the next unnumbered Cote then uses numero + 1.
    m_cote = numero - 1;
    CoteADroite(finDroite, texte);
}

void TRemplissageFiche::CoteNumero(int numero, int x, int y, const QString &texte)
{
    // Same pinning; values placed this way are always bold.
    m_cote = numero - 1;
    Cote(x, y, texte, StyleCote::Valeur);
}

QPoint TRemplissageFiche::SurImage(const QString &cadre, int x, int y)
{
    const TElementFeuille *image = Element(cadre);
    // Converts picture pixels to band pixels using the frame's top-left: with QRImage1 at (430,
    // 23), (66, 65) becomes (496, 88). An unknown frame leaves the point as given.
    return image ? image->rect.topLeft() + QPoint(x, y) : QPoint(x, y);
}

void TRemplissageFiche::CoteADroite(QPoint finDroite, const QString &texte)
{
    // A 160-pixel, right-aligned frame ending at finDroite.x puts the end of the text there
    // whatever its length. The overlap check in Cote sees the frame's left edge, x - 160.
    constexpr int kLargeur = 160;
    if (TElementFeuille *l = Cote(finDroite.x() - kLargeur, finDroite.y(), texte)) {
        l->rect.setWidth(kLargeur);
        l->alignement = AlignementFeuille::Droite;
    }
}

void TRemplissageFiche::CoteAuDessus(const QString &cadre, int x1, int x2, int y, const QString &texte)
{
    // Centred on the line, its foot two pixels above it; the label's frame
    // is wider than any value so the text is never narrowed.
    constexpr int kLargeur = 320;
    // Example on QRImage1 with x1 170, x2 250, y 140: picture point (50, 122) becomes (480, 145),
    // and a 320-pixel frame from there is centred on x 640, the line's middle.
    const QPoint ici = SurImage(cadre, (x1 + x2) / 2 - kLargeur / 2, y - kHauteurCote - 2);
    if (TElementFeuille *l = Cote(ici.x(), ici.y(), texte)) {
        l->rect.setWidth(kLargeur);
        l->alignement = AlignementFeuille::Centre;
    }
}

void TRemplissageFiche::CoteACote(const QString &cadre, int x, int y1, int y2, Bord bord, const QString &texte)
{
    // Vertical middle of the line, less half a label so the text is centred on it: y1 20 and y2
    // 300 give 152. On the left the label ends 6 pixels before x; on the right it starts 6 pixels
    // after.
    const int milieu = (y1 + y2) / 2 - kHauteurCote / 2;
    if (bord == Bord::Gauche)
        CoteADroite(SurImage(cadre, x - 6, milieu), texte);
    else
        Cote(SurImage(cadre, x + 6, milieu), texte);
}

void TRemplissageFiche::CoteDansCase(const QString &cadre, const QRect &cellule, const QString &texte)
{
    // The cell comes in picture pixels and is moved into band pixels by the frame's top-left.
    const QRect c = cellule.translated(SurImage(cadre, 0, 0));
    TElementFeuille *l = Cote(c.left(), c.top(), texte);
    if (!l)
        return;
    // Width and alignment are set before EncreLibelle reads the label, since where the letters
    // fall depends on both.
    l->rect.setWidth(c.width());
    l->alignement = AlignementFeuille::Centre;
    // The label is drawn from its top: moved down until its letters (not
    // the font's line box) sit in the middle of the cell.
    const QRectF encre = EncreLibelle(*l);
    l->rect.translate(0, qRound(QRectF(c).center().y() - encre.center().y()));
}

void TRemplissageFiche::NotePositionnement(const QString &texte)
{
    // Under the drawing's floor line, clear of its stroke, one note under
    // the other: three fit above the bar under the drawing.
    constexpr int kHauteurNote = 14;
    // Note n, counted from 0, goes 14 pixels below the previous one, at picture y 303, 317, 331.
    // The counter grows only for notes actually placed.
    const QPoint ici = SurImage(QStringLiteral("QRImage1"), 7, 303 + kHauteurNote * m_notesPositionnement);
    if (TElementFeuille *l = Cote(ici.x(), ici.y(), texte, StyleCote::Note)) {
        // Set after Cote, which resets the size to 12; the height of 14 matches the step between
        // notes.
        l->police.taillePx = 10;
        l->rect.setHeight(kHauteurNote);
        ++m_notesPositionnement;
    }
}

void TRemplissageFiche::FormesBande()
{
    // For these two natures, false goes to the top bar, the middle bar at y 372 and the divider at
    // x 777. Those shapes split the drawing area into two upper views and one lower view, which
    // the single QRImage4 drawing of Tunnel and Plafond does not follow.
    const bool tunnel = e.Nature == NatureZobu || e.Nature == NatureHovimat;
    for (const char *nom : {"QRShape11", "QRShape14", "QRShape13"})
        MontreForme(QString::fromLatin1(nom), !tunnel);
}

void TRemplissageFiche::Reservation()
{
    const bool avec = AvecContreCadre();
    Montre(QStringLiteral("QRlbTitre6"), avec ? QStringLiteral("Cotes de réservation du contre-cadre")
                                              : QStringLiteral("Cotes de réservation sans contre-cadre"));
    MontreImage(QStringLiteral("QRImage1"), QStringLiteral("Resa_brd.bmp"));
    const TVolet &v = Volet();
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    const bool reservation = e.CBUtiliserReservation;
    const qint64 H = reservation ? e.FenlurkPanneauHauteurReservation : Y;
    const qint64 W = reservation ? e.FenlurkPanneauLargeurReservation : X;
    // c3 is the reservation's height, c4 its width, b the sill height and c5 the top height, each
    // set by FormatVentil. In branches 6 and 10 and in the default, c5 = c3 + b; branch 13 builds
    // c5 from H.
    qint64 c3 = 0, c4 = 0, b = 0, c5 = 0, limite = 0;
    switch (e.FormatVentil) {
    case 6:
        c3 = CoteYFenlurk(static_cast<int32_t>(Y), avec);
        c4 = CoteXFenlurk(static_cast<int32_t>(X), avec);
        b = avec ? 80 : 90;
        c5 = c3 + b;
        limite = avec ? 1090 : 1055;
        break;
    case 10:
        c3 = H;
        c4 = W;
        // Grille 0 gives 81, Grille 1 gives 83, any other 10. For example, H 1000 with Grille 0
        // gives c3 1000, b 81 and c5 1081.
        b = e.Grille == 0 ? 81 : e.Grille == 1 ? 83 : 10;
        c5 = H + b;
        limite = 1052;
        break;
    case 13:
        c3 = reservation ? H : CoteYSepluk(static_cast<int32_t>(Y), avec);
        c4 = reservation ? W : CoteXFenlurk(static_cast<int32_t>(X), avec);
        b = 80;
        c5 = H + 80 + (avec ? 50 : 5);
        limite = 1052;
        break;
    default:
        c3 = (avec ? v.Cote_B_Y : v.Cote_A_Y) + Y;
        c4 = static_cast<qint64>(avec ? v.Cote_B_X : v.Cote_A_X) + X;
        b = avec ? 53 : 63;
        c5 = c3 + b;
        limite = avec ? 1045 : 1035;
        break;
    }
    // An offset moves the sill and the top together and leaves c3 unchanged: Decalage 20 turns b
    // 81 and c5 1081 into 101 and 1101.
    if (e.Decalage != 0) {
        c5 += e.Decalage;
        b += e.Decalage;
    }
    // Each value on its line of "Resa_brd.bmp", on labels 1 to 6: the
    // ceiling height, the height under the obstacle and the reservation's
    // height left of their lines, its width above it, the height of its top
    // and of its sill right of theirs.
    const QString image = QStringLiteral("QRImage1");
    // Restarts the labels so the six values take QRlbCote1 to QRlbCote6 in call order.
    m_cote = 0;
    CoteACote(image, 46, 20, 300, Bord::Gauche, QString::number(t.vHSPOuvrant));
    CoteACote(image, 96, 90, 300, Bord::Gauche, QString::number(e.HauteurDispoBrodimexa));
    CoteACote(image, 160, 150, 240, Bord::Gauche, QString::number(c3));
    CoteAuDessus(image, 170, 250, 140, QString::number(c4));
    CoteACote(image, 300, 150, 300, Bord::Droite, QString::number(c5));
    CoteACote(image, 262, 240, 300, Bord::Droite, QString::number(b));
    // Only in shutter mode and only when the top is above the branch's limite: 1101 > 1052 adds
    // the corridor note.
    if (p.vModeEnCours == ModeFicheModeVolet && c5 > limite)
        NotePositionnement(kCouloir);
}

void TRemplissageFiche::Positionnement()
{
    const bool avec = AvecContreCadre();
    const bool krabel = e.FamilleVolet == 1;
    Montre(QStringLiteral("QRlbTitre6"), avec ? QStringLiteral("Positionnement du contre-cadre")
                                              : QStringLiteral("Positionnement du volet"));
    const TVolet &v = Volet();
    const qint64 X = e.DimensionX, Y = e.DimensionY, HSP = e.HauteurSousPlafond;
    // c2 is the reservation's height and c3 its width, taken from the A dimensions with a
    // counter-frame and from the C dimensions without one.
    const qint64 c2 = (avec ? v.Cote_A_Y : v.Cote_C_Y) + Y;
    const qint64 c3 = (avec ? static_cast<qint64>(v.Cote_A_X) : static_cast<qint64>(v.Cote_C_X)) + X;
    qint64 c4 = 0;
    if (e.TypeEtage == 1) {
        MontreImage(QStringLiteral("QRImage1"), QStringLiteral("Resa_VB.JPG"));
        qint64 b = 0;
        // b is the sill height. Grille 255 gives 25 or 35; other grilles give 65 or 75, less 10
        // for Grille 0.
        if (!krabel) {
            if (e.Grille == 255)
                b = avec ? 25 : 35;
            else
                b = (avec ? 65 : 75) - (e.Grille == 0 ? 10 : 0);
        } else {
            b = 30;
            // Family 1 defaults to 30. The 50 mm option counts only with Grille 0, and grilles 3
            // and 4 have their own values.
            if (e.Grille == 0 && e.CBQWA007Option50mm)
                b = 55;
            else if (e.Grille == 3)
                b = 77;
            else if (e.Grille == 4)
                b = 56;
        }
        c4 = c2 + b;
        // The offset goes to both values, so c4 - b stays equal to c2.
        if (e.Decalage != 0) {
            c4 += e.Decalage;
            b += e.Decalage;
        }
        // Each value beside its line of "Resa_VB.JPG": the ceiling height,
        // the reservation's height, width, top and sill above the floor.
        const auto sur = [this](int x, int y) { return SurImage(QStringLiteral("QRImage1"), x, y); };
        // Label numbers are pinned. The ADroite calls end at their point, so those values sit left
        // of their lines.
        CoteNumeroADroite(1, sur(66, 65), QString::number(HSP));
        CoteNumeroADroite(2, sur(134, 222), QString::number(c2));
        CoteNumero(3, sur(178, 158), QString::number(c3));
        CoteNumero(4, sur(296, 237), QString::number(c4));
        CoteNumeroADroite(5, sur(259, 276), QString::number(b));
    } else if (e.TypeEtage == 0) {
        MontreImage(QStringLiteral("QRImage1"), QStringLiteral("Resa_VH.JPG"));
        const qint64 d = HSP - HauteurMaxVolet(static_cast<int32_t>(HSP), e.Decalage);
        qint64 b = 0;
        if (!krabel) {
            // Above 1800, the sill comes from d less a mechanism constant, and a Mecanisme outside
            // 0 and 1 keeps d itself. At 1800 or less it is a fixed 1775 for Mecanisme 0,
            // otherwise the shutter's HVH_Bas. Without a counter-frame, 10 is added.
            if (d > 1800)
                b = e.Mecanisme == 1 ? d - v.Const_Y_Haut : e.Mecanisme == 0 ? d - v.Const_Y_Bas : d;
            else
                b = e.Mecanisme == 0 ? 1775 : static_cast<qint64>(v.HVH_Bas);
            if (!avec)
                b += 10;
        } else {
            b = d > 1800 ? d - v.Const_Y_Bas : 1770;
        }
        // c4 is what the ceiling height leaves above the reservation: HSP less the reservation's
        // offset, its height Y and the sill b.
        c4 = HSP - (avec ? v.Cote_A_Y : v.Cote_C_Y) - Y - b;
        // The offset lowers b and raises c4 by the same amount, so c4 + b keeps its value; it
        // applies only when d > 1800.
        if (d > 1800 && e.Decalage != 0) {
            b -= e.Decalage;
            c4 += e.Decalage;
        }
        // On "Resa_VH.JPG": the ceiling height, the reservation's height and
        // width, its distance to the ceiling and its sill above the floor.
        const auto sur = [this](int x, int y) { return SurImage(QStringLiteral("QRImage1"), x, y); };
        CoteNumeroADroite(1, sur(42, 209), QString::number(HSP));
        CoteNumeroADroite(2, sur(134, 112), QString::number(c2));
        CoteNumero(3, sur(178, 182), QString::number(c3));
        CoteNumero(4, sur(276, 32), QString::number(c4));
        CoteNumero(5, sur(276, 232), QString::number(b));
    } else {
        // Any other floor type gets the title but no picture and no values.
        return;
    }
    // One or two notes under the drawing, stacked by NotePositionnement; with the corridor note
    // there are at most three.
    if (e.ELV != 0) {
        if (avec)
            NotePositionnement(QStringLiteral("Les cotes ci-dessus sont celles du contre-cadre."));
        NotePositionnement(QStringLiteral("Pensez à ajouter l'épaisseur latérale pour la réservation."));
    }
    // Only for family 1 on floor type 1, in shutter mode, when the top c4 is above 1039.
    if (e.TypeEtage == 1 && p.vModeEnCours == ModeFicheModeVolet && krabel && c4 > 1039)
        NotePositionnement(kCouloir);
}

void TRemplissageFiche::VueDessus()
{
    QString image;
    bool cote = false;
    if (e.Nature == NatureOuvrant) {
        switch (e.FormatVentil) {
        case 6: image = QStringLiteral("Fenlurk_Haut.bmp"); break;
        case 10: image = QStringLiteral("FenlurkPanneau_Haut.bmp"); break;
        case 13: image = QStringLiteral("Sepluk_Haut.bmp"); break;
        default: image = QStringLiteral("cote_brd.Bmp"); break;
        }
    } else if (e.Nature == NatureVolet && e.FamilleVolet == 0) {
        cote = true;
        if (e.Motorisation == 1 || e.Motorisation == 2) {
            if (e.DegreCoupeFeu < 3 && (e.CodeArticle == QLatin1String("11044216") || e.CodeArticle == QLatin1String("11044217")))
                image = QStringLiteral("VMPdro.jpg");
            else
                image = QStringLiteral("VMPgau.jpg");
        } else if (e.Motorisation == 0) {
            image = e.NombreVantail == 1 ? QStringLiteral("V1VPGau.jpg") : QStringLiteral("V2vProf.jpg");
        } else {
            // Any other Motorisation leaves no picture and no value, yet the title is still
            // written.
            cote = false;
        }
    } else if (e.Nature == NatureVolet && e.FamilleVolet == 1) {
        image = e.NombreVantail == 1 ? QStringLiteral("ProfondeurKrabel1V.jpg") : QStringLiteral("ProfondeurKrabel2V.jpg");
        cote = true;
    } else {
        // Other natures get nothing, not even the title.
        return;
    }
    Montre(QStringLiteral("QRlbTitre7"), QStringLiteral("Vue de dessus"));
    if (!image.isEmpty())
        MontreImage(QStringLiteral("QRImage2"), image);
    if (!cote)
        return;
    // The depth an open leaf takes, beside the line drawn along one open
    // leaf of the picture (picture pixels), on the side away from the leaf.
    struct Profondeur {
        const char *image;
        int x, haut, bas;
        Bord bord;
    };
    static const Profondeur profondeurs[] = {
        {"ProfondeurKrabel1V.jpg", 64, 20, 140, Bord::Gauche}, {"ProfondeurKrabel2V.jpg", 44, 20, 140, Bord::Gauche},
        {"V1VPGau.jpg", 64, 20, 140, Bord::Gauche},            {"V2vProf.jpg", 44, 20, 140, Bord::Gauche},
        {"VMPgau.jpg", 256, 20, 140, Bord::Droite},            {"VMPdro.jpg", 104, 20, 140, Bord::Gauche},
    };
    // A shutter given no leaf is drawn as one.
    const qint64 vantaux = std::max<qint64>(1, e.NombreVantail);
    // Depth per leaf: X 1000 with 2 leaves gives 500 plus Cote_G_X. The integer division drops any
    // remainder, so 1001 / 2 also gives 500.
    const QString valeur = QString::number(static_cast<qint64>(e.DimensionX) / vantaux + Volet().Cote_G_X);
    // The table entry that matches the chosen picture gives the line the value stands beside.
    for (const Profondeur &pr : profondeurs)
        if (image == QLatin1String(pr.image))
            CoteACote(QStringLiteral("QRImage2"), pr.x, pr.haut, pr.bas, pr.bord, valeur);
}

void TRemplissageFiche::VueFace()
{
    // Both fixed notes are hidden first, so each sheet shows them only when its branch turns them
    // on again: VueFaceDujamir for the first, VueFaceKrabel with Grille 3 or 4 for the second.
    MontreForme(QStringLiteral("QR_lb_ancienneGamme"), false);
    MontreForme(QStringLiteral("QR_lb_cotesNominalesQWE"), false);
    if (e.Nature == NatureOuvrant)
        VueFaceOuvrant();
    else if (e.Nature == NatureVolet && e.FamilleVolet == 1)
        VueFaceKrabel();
    else if (e.Nature == NatureVolet && e.FamilleVolet == 0)
        VueFaceDujamir();
}

void TRemplissageFiche::VueFaceOuvrant()
{
    const TVolet &v = Volet();
    const bool avec = AvecContreCadre();
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    const bool reservation = e.CBUtiliserReservation;
    // The reservation sizes replace X and Y only where formats 10 and 13 use H and W; they are
    // narrowed to 32 bits for the grille functions.
    const int32_t H = static_cast<int32_t>(reservation ? e.FenlurkPanneauHauteurReservation : Y);
    const int32_t W = static_cast<int32_t>(reservation ? e.FenlurkPanneauLargeurReservation : X);
    qint64 cx = 0, cy = 0;
    QString image;
    bool legende = false;
    switch (e.FormatVentil) {
    case 6:
        if (e.Grille == 2) {
            cx = v.Cote_E_X + X;
            cy = v.Cote_E_Y + Y;
            image = QStringLiteral("Fenlurk_Sans_Grille.bmp");
        } else {
            const qint64 gx = LargeurGrilleFenlurk(static_cast<int32_t>(X), avec);
            const qint64 gy = HauteurGrilleFenlurk(static_cast<int32_t>(Y), avec);
            if (e.Grille == 1) {
                cx = gx + 135;
                cy = gy + 195;
            } else if (e.Grille == 0) {
                cx = gx + 190;
                cy = gy + 191;
            }
            image = QStringLiteral("Fenlurk_Cote.bmp");
            // Pictures with a grille write the values as "X = … mm" and "Y = … mm"; the others
            // write only "… mm".
            legende = true;
        }
        break;
    case 10:
        if (e.Grille == 2) {
            cx = v.Cote_E_X + X;
            cy = v.Cote_E_Y + Y;
            image = QStringLiteral("FenlurkPanneau_Sans_Grille.bmp");
        } else {
            if (e.Grille == 1) {
                cx = LargeurGrilleFenlurkPanneau(W) + 135;
                cy = HauteurGrilleFenlurkPanneau(H) + 195;
            } else if (e.Grille == 0) {
                cx = LargeurGrilleFenlurkPanneau(W) + 190;
                cy = HauteurGrilleFenlurkPanneau(H) + 191;
            }
            image = QStringLiteral("FenlurkPanneau_Cote.bmp");
            legende = true;
        }
        break;
    case 13:
        if (e.Grille != 0) {
            cx = X + 80;
            cy = Y + 80;
            image = QStringLiteral("FenlurkPanneau_Sans_Grille.bmp");
        } else {
            cx = LargeurGrilleSepluk(W, avec) + 190;
            cy = HauteurGrilleSepluk(H, avec) + 191;
            image = avec ? QStringLiteral("Sepluk_Cote.bmp") : QStringLiteral("Sepluk_Cote_SansCC.bmp");
            legende = true;
        }
        break;
    default:
        if (e.Grille == 2) {
            cx = v.Cote_E_X + X;
            cy = v.Cote_E_Y + Y;
            image = QStringLiteral("Brodimex.bmp");
        } else {
            if (e.Grille == 1) {
                cx = X + 211;
                cy = Y + 165;
            } else if (e.Grille == 0) {
                cx = v.Cote_C_X + X;
                cy = v.Cote_C_Y + Y;
            }
            image = QStringLiteral("qwa_brd.bmp");
        }
        break;
    }
    // The title carries both totals as well as the drawing.
    Montre(QStringLiteral("QRlbTitre8"), QStringLiteral("Cotes hors-tout : X = %1 mm, Y = %2 mm").arg(cx).arg(cy));
    if (legende)
        VueFaceCotee(image, cx, cy, QStringLiteral("X = %1 mm"), QStringLiteral("Y = %1 mm"));
    else
        VueFaceCotee(image, cx, cy, QStringLiteral("%1 mm"), QStringLiteral("%1 mm"));
}

void TRemplissageFiche::VueFaceKrabel()
{
    const TVolet &v = Volet();
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    qint64 cx = 0, cy = 0;
    switch (e.Grille) {
    case 0:
        // With Grille 0, the 50 mm option adds 50 to each total.
        cx = v.Cote_F_X + X + (e.CBQWA007Option50mm ? 50 : 0);
        cy = v.Cote_F_Y + Y + (e.CBQWA007Option50mm ? 50 : 0);
        break;
    case 2:
        cx = v.Cote_F_X + X;
        cy = v.Cote_F_Y + Y;
        break;
    case 3:
        cx = X + 112;
        cy = Y + 152;
        break;
    case 4:
        cx = X + 110;
        cy = Y + 110;
        break;
    // Grille 1 and any unlisted value take the E dimensions.
    default:
        cx = v.Cote_E_X + X;
        cy = v.Cote_E_Y + Y;
        break;
    }
    // Only grilles 3 and 4 turn back on the fixed note that VueFace hid.
    if (e.Grille == 3 || e.Grille == 4)
        MontreForme(QStringLiteral("QR_lb_cotesNominalesQWE"), true);
    Montre(QStringLiteral("QRlbTitre8"),
           QStringLiteral("Largeur hors tout = %1 mm, Hauteur hors tout = %2 mm").arg(cx).arg(cy));
    // By leaves and grille: a grille (0, 1, 3, 4), the steel grille (2) or none.
    const char *genre = nullptr;
    if (e.Grille == 0 || e.Grille == 1 || e.Grille == 3 || e.Grille == 4)
        genre = "Grille";
    else if (e.Grille == 2)
        genre = "GrilleAcier";
    else if (e.Grille == 255)
        genre = "SansGrille";
    // The picture's name is built from the leaves and the kind: 2 leaves with Grille 2 gives
    // MontageKrabel2vGrilleAcier.jpg. Any other leaf count, or a Grille outside those listed, gets
    // no picture and only the title.
    if (genre && (e.NombreVantail == 1 || e.NombreVantail == 2))
        VueFaceCotee(QStringLiteral("MontageKrabel%1v%2.jpg").arg(e.NombreVantail).arg(QLatin1String(genre)), cx, cy,
                     QStringLiteral("%1 mm"), QStringLiteral("%1 mm"));
}

void TRemplissageFiche::VueFaceDujamir()
{
    const TVolet &v = Volet();
    const qint64 X = e.DimensionX, Y = e.DimensionY;
    // The old-range warning shows for every shutter of this family.
    MontreForme(QStringLiteral("QR_lb_ancienneGamme"), true);
    qint64 cx = 0, cy = 0;
    const bool motorise = e.Motorisation == 1 || e.Motorisation == 2;
    switch (e.Grille) {
    case 255:
        cx = v.Cote_E_X + X;
        cy = v.Cote_E_Y + Y;
        break;
    case 1:
        cx = v.Cote_F_X + X;
        cy = v.Cote_F_Y + Y;
        break;
    case 2:
        // The grille sizes are computed from the E totals, then 32 is added to each.
        cx = LargeurGrilleQZH(static_cast<int32_t>(v.Cote_E_X + X)) + 32;
        cy = HauteurGrilleQZH(static_cast<int32_t>(v.Cote_E_Y + Y)) + 32;
        break;
    case 0:
        if (e.Motorisation == 0) {
            cx = X + (e.NombreVantail == 1 ? 200 : 225);
            cy = Y + 190;
        } else if (motorise) {
            cx = X + 200;
            cy = Y + 240;
        }
        break;
    // Other grilles leave both totals at 0.
    default:
        break;
    }
    Montre(QStringLiteral("QRlbTitre8"), QStringLiteral("Cotes hors-tout : X = %1 mm, Y = %2 mm").arg(cx).arg(cy));
    const bool sansGrille = e.Grille == 255;
    const bool pf = e.DegreCoupeFeu == 3;
    // Column: no grille PF, no grille, grille PF, grille.
    const int colonne = (sansGrille ? 0 : 2) + (pf ? 0 : 1);
    static const char *const motorisees[2][4] = {{"VCFmB.jpg", "VCFmB.jpg", "VMbGf.jpg", "VMbGf.jpg"},
                                                 {"VCFMH.jpg", "VCFMH.jpg", "VMHgf.jpg", "VMHgf.jpg"}};
    static const char *const unVantail[2][4] = {{"QWA_haut.bmp", "VCF1VB.jpg", "Vpf1VBGF.jpg", "VCF1VBGF.jpg"},
                                                {"Vpf1Vh.jpg", "Vcf1VH.jpg", "VPF1VhGF.jpg", "Vcf1VHGF.jpg"}};
    static const char *const deuxVantaux[2][4] = {{"VPF2VB.jpg", "VCF2VB.jpg", "Vpf2VBgf.jpg", "VCF2VBgf.jpg"},
                                                  {"Vpf2VH.jpg", "VCF2VH.jpg", "Vpf2VHgf.jpg", "Vcf2VHGF.jpg"}};
    // Row 1 for Mecanisme 0, row 0 for any other.
    const int haut = e.Mecanisme == 0 ? 1 : 0;
    const char *image = nullptr;
    // Example: not motorised, one leaf, Grille 255, DegreCoupeFeu 3 and Mecanisme 0 give
    // unVantail[1][0], Vpf1Vh.jpg. Any NombreVantail other than 1 uses the two-leaf table, and a
    // Motorisation outside 0 to 2 leaves no picture.
    if (motorise)
        image = motorisees[haut][colonne];
    else if (e.Motorisation == 0)
        image = e.NombreVantail == 1 ? unVantail[haut][colonne] : deuxVantaux[haut][colonne];
    // Without a picture the values have no line to stand on: the title
    // carries them.
    if (image)
        VueFaceCotee(QString::fromLatin1(image), cx, cy, QStringLiteral("%1 mm"), QStringLiteral("%1 mm"));
}

void TRemplissageFiche::VueFaceCotee(const QString &image, qint64 largeur, qint64 hauteur, const QString &formatX,
                                     const QString &formatY)
{
    // Each front view's frame and dimension lines (picture pixels): the
    // frame's left, top, right and bottom, the height of the width line,
    // the place of the height line and the side of it the value stands on.
    struct Vue {
        const char *image;
        int gauche, haut, droite, bas, ligneLargeur, ligneHauteur;
        Bord bord;
    };
    static const Vue vues[] = {
        {"MontageKrabel1vGrille.jpg", 24, 48, 300, 326, 38, 8, Bord::Gauche},
        {"MontageKrabel1vGrilleAcier.jpg", 24, 58, 300, 340, 48, 8, Bord::Gauche},
        {"MontageKrabel1vSansGrille.jpg", 24, 20, 300, 220, 238, 8, Bord::Gauche},
        {"MontageKrabel2vGrille.jpg", 24, 26, 340, 326, 16, 8, Bord::Gauche},
        {"MontageKrabel2vGrilleAcier.jpg", 24, 58, 340, 340, 48, 8, Bord::Gauche},
        {"MontageKrabel2vSansGrille.jpg", 24, 26, 340, 340, 16, 8, Bord::Gauche},
        {"qwa_brd.bmp", 60, 30, 278, 262, 289, 342, Bord::Droite},
        {"Brodimex.bmp", 37, 20, 300, 240, 262, 322, Bord::Droite},
        {"Fenlurk_Sans_Grille.bmp", 60, 20, 290, 235, 257, 310, Bord::Droite},
        {"FenlurkPanneau_Sans_Grille.bmp", 60, 20, 290, 235, 257, 310, Bord::Droite},
        {"Fenlurk_Cote.bmp", 60, 140, 300, 340, 128, 320, Bord::Droite},
        {"FenlurkPanneau_Cote.bmp", 60, 140, 300, 340, 128, 320, Bord::Droite},
        {"Sepluk_Cote.bmp", 60, 140, 300, 340, 128, 320, Bord::Droite},
        {"Sepluk_Cote_SansCC.bmp", 60, 140, 300, 340, 128, 320, Bord::Droite},
    };
    // The Dujamir views all share one frame.
    static const Vue dujamir = {"", 60, 30, 290, 265, 291, 330, Bord::Droite};
    // A picture not in the table falls back to the shared frame. The names in the table all
    // differ, so at most one entry matches.
    const Vue *vue = &dujamir;
    for (const Vue &v : vues)
        if (image == QLatin1String(v.image))
            vue = &v;
    const QString cadre = QStringLiteral("QRImage3");
    MontreImage(cadre, image);
    // The width is centred above the horizontal line between the frame's left and right at
    // ligneLargeur; the height goes beside the vertical line at ligneHauteur, between the frame's
    // top and bottom.
    CoteAuDessus(cadre, vue->gauche, vue->droite, vue->ligneLargeur, formatX.arg(largeur));
    CoteACote(cadre, vue->ligneHauteur, vue->haut, vue->bas, vue->bord, formatY.arg(hauteur));
}

void TRemplissageFiche::Tunnel()
{
    const QString image = QStringLiteral("QRImage4");
    const qint64 X = e.DimensionX, Y = e.DimensionY, ep = e.EpaisseurConduit;
    const QString xy = QStringLiteral("X = %1 mm, Y = %2 mm");
    if (e.TypeMontage == 4) {
        // On "Zobu_PiedDeColonne.jpg": the three sizes on the leader lines
        // (the slab's reservation, the conduit's outside, the shutter), the
        // height the shutter takes under the slab beside it.
        MontreImage(image, QStringLiteral("Zobu_PiedDeColonne.jpg"));
        // With X 800 and Y 600, the three sizes read 875 x 675, 865 x 665 and 800 x 600.
        CoteAuDessus(image, 312, 552, 143, xy.arg(X + 75).arg(Y + 75));
        CoteAuDessus(image, 312, 552, 194, xy.arg(X + 65).arg(Y + 65));
        CoteAuDessus(image, 317, 557, 502, xy.arg(X).arg(Y));
        // Integer half of the part above 500: Y 700 gives 100 and the value "380 mm *"; at 500 or
        // less the value is 280 mm.
        const qint64 depassement = (Y - 500) / 2;
        CoteACote(image, 290, 340, 396, Bord::Droite,
                  Y <= 500 ? QStringLiteral("280 mm *") : QStringLiteral("%1 mm *").arg(depassement + 280));
        // Notes are placed in band pixels, not on the picture.
        Cote(kGaucheNotes, 558,
             QStringLiteral("*: Possibilité de réduire de 5cm en encastrant le mécanisme dans la réservation à majorer "
                            "de 5cm sur le X réservation."),
             StyleCote::NoteItalique);
        // A second note 14 pixels lower, only when Y is above 500; for Y 700 it reads "(380 mm =
        // comprend + 100 mm …)".
        if (Y > 500)
            Cote(kGaucheNotes, 572,
                 QStringLiteral("(%1 mm = comprend + %2 mm de dépassement de lame)").arg(depassement + 280).arg(depassement),
                 StyleCote::NoteItalique);
    } else if (e.TypeMontage == 3) {
        // In the cells of the picture's size table, then the duct wall's
        // thickness right of its line.
        MontreImage(image, QStringLiteral("Zobu_Trainasse.jpg"));
        // The table's four rows, for X 800 and ep 20: 800, 865, 905 and 945, with the same steps
        // for Y.
        const qint64 lignes[4][2] = {{X, Y}, {X + 65, Y + 65}, {X + 2 * ep + 65, Y + 2 * ep + 65},
                                     {X + 2 * ep + 105, Y + 2 * ep + 105}};
        for (int i = 0; i < 4; ++i) {
            CoteDansCase(image, CaseTableau(i, 0), QString::number(lignes[i][0]));
            CoteDansCase(image, CaseTableau(i, 1), QString::number(lignes[i][1]));
        }
        CoteACote(image, 540, 200, 230, Bord::Droite, QStringLiteral("Epaisseur = %1 mm").arg(ep));
    }
    // Every tunnel sheet ends with this note, including mountings other than 3 and 4, which get
    // nothing else.
    Cote(507, 656, kNota, StyleCote::Note);
}

void TRemplissageFiche::Plafond()
{
    const QString image = QStringLiteral("QRImage4");
    const qint64 X = e.DimensionX, Y = e.DimensionY, ep = e.EpaisseurConduit;
    const QString xy = QStringLiteral("X = %1 mm, Y = %2 mm");
    if (e.TypeMontage == 4) {
        // On "Hovimat_Dalle.jpg": the two sizes on the leader lines, the
        // height the shutter takes under the slab beside it.
        MontreImage(image, QStringLiteral("Hovimat_Dalle.jpg"));
        // With X 800 and Y 600, the sizes read 798 x 598 and 900 x 700.
        CoteAuDessus(image, 207, 447, 452, xy.arg(X - 2).arg(Y - 2));
        CoteAuDessus(image, 207, 447, 482, xy.arg(X + 100).arg(Y + 100));
        // Under 600 the value is a plain 300 mm, with no asterisk and no note.
        if (Y < 600) {
            CoteACote(image, 430, 300, 360, Bord::Droite, QStringLiteral("300 mm"));
        } else {
            const double depassement = DepassementLame(Y);
            const QString total = FormatNombre().fixe(1, 300.0 + depassement);
            CoteACote(image, 430, 300, 360, Bord::Droite, QStringLiteral("%1 mm *").arg(total));
            Cote(kGaucheNotes, 572,
                 QStringLiteral("* %1 mm = comprend 300 mm + %2 mm de dépassement de lame.")
                     .arg(total, FormatNombre().fixe(1, depassement)),
                 StyleCote::NoteItalique);
        }
    } else if (e.TypeMontage == 3) {
        MontreImage(image, QStringLiteral("Hovimat_Trainasse.jpg"));
        // Both walls count, with a floor of 100: ep 30 gives 100, ep 60 gives 120.
        const qint64 epaisseurs = std::max<qint64>(2 * ep, 100);
        CoteDansCase(image, CaseTableau(0, 0), QString::number(X - 2));
        CoteDansCase(image, CaseTableau(0, 1), QString::number(Y - 2));
        CoteDansCase(image, CaseTableau(1, 0), QString::number(X + epaisseurs));
        CoteDansCase(image, CaseTableau(1, 1), QString::number(Y + epaisseurs));
    }
    // Every ceiling sheet ends with the same note as the tunnel sheets, whatever the mounting.
    Cote(507, 656, kNota, StyleCote::Note);
}
