// Box fans of the Wistorelag range, roof fan of the Wistorelag T range and
// box of the Morbuli range: fixed option codes and accessories coded by size.
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {

// Writes the option characteristics and size-coded accessories of three ranges: ListeWistorelag
// for formats 14 and 15, ListeWistorelagT for format 16 and ListeMorbuli for format 17. Each is
// called after the fan row, so what it adds follows that row. Options are literal value and
// characteristic pairs chosen from checkboxes and list indices. Accessory codes come from fixed
// tables read by a column: Taille minus 1 for Wistorelag, and the position of the nominal size in
// kTaillesT for Wistorelag T.
QString L(const char *texte) { return QString::fromLatin1(texte); }

// The code of the column of a size; empty outside the table (the article is
// then reported, never written without a code).
template <std::size_t N>
QString CodeTaille(const std::array<const char *, N> &codes, int colonne)
{
    // Example: column 2 of a three-code row gives its third code, and -1 or 3 gives an empty
    // string.
    return colonne >= 0 && colonne < static_cast<int>(N) ? L(codes[static_cast<std::size_t>(colonne)]) : QString();
}

// Accessory of the Wistorelag R fans, by Taille 1 to 3; the second row of
// codes applies to the fans that accept the "CONNEXIONS" option.
struct TAccessoireWistorelag {
    // The checkbox field that orders the accessory; both rows of codes are indexed by Taille minus
    // 1.
    bool TEtage::*coche;
    const char *designation;
    std::array<const char *, 3> codes;
    std::array<const char *, 3> codesConnexions;   // nullptr entries: the same codes
};

// Table order is the order in which accessory rows are written. Four of the eight accessories have
// a separate row of connection codes.
const TAccessoireWistorelag kAccessoiresWistorelag[] = {
    {&TEtage::CbWistorelagRPAREPLUIEGRILLE, "PARE-PLUIE.GRILLE", {"11039160", "11039161", "11039162"}, {}},
    {&TEtage::CbWistorelagRBRIDEREFLT, "BRIDE REFLT", {"11039163", "11039164", "11039165"}, {}},
    {&TEtage::CbWistorelagRTRANSFORECTCIRCASPI, "TRANSFO RECT.CIRC ASPI", {"11039166", "11039167", "11039168"},
     {"11039169", "11039170", "11039171"}},
    {&TEtage::CbWistorelagRTRANSFORECTCIRCRFLT, "TRANSFO RECT.CIRC RFLT", {"11039172", "11039173", "11039174"}, {}},
    {&TEtage::CbWistorelagRMANCHETTESOUPLE, "MANCHETTE SOUPLE", {"11096940", "11096942", "11096930"}, {}},
    {&TEtage::CbWistorelagRMSRECTASPI, "MS RECT ASPI", {"11039175", "11039176", "11039177"},
     {"11039178", "11039179", "11039180"}},
    {&TEtage::CbWistorelagRMSRECTRFLT, "MS RECT RFLT", {"11039181", "11039182", "11039183"}, {}},
    {&TEtage::CbWistorelagRANTIRET, "ANTI-RET", {"11039184", "11039185", "11039186"},
     {"11039187", "11039188", "11039189"}},
};

// Nominal sizes of the Wistorelag T fans, the columns of their accessories.
constexpr int kTaillesT[] = {225, 250, 280, 315, 355, 400, 450, 500, 560};
using TCodesT = std::array<const char *, 9>;
// Column i of each T table matches kTaillesT[i], so for size 355 the anti-return code is the fifth
// entry.
const TCodesT kAntiRetourT = {"11039611", "11039612", "11039613", "11039614", "11039615",
                              "11039616", "11039617", "11039618", "11039619"};
const TCodesT kMsRectAspiT = {"11039566", "11039567", "11039568", "11039569", "11039569",
                              "11039496", "11039497", "11039498", "11039499"};
const TCodesT kTransAspiT = {"11039571", "11039572", "11039573", "11039574", "11039575",
                             "11039576", "11039577", "11039578", "11039579"};
const TCodesT kBrideRefoulT = {"11039591", "11039592", "11039593", "11039594", "11039595",
                               "11039596", "11039597", "11039598", "11039599"};
const TCodesT kMsRectRefoulT = {"11039561", "11039562", "11039563", "11039564", "11039566",
                                "11039567", "11039565", "11039568", "11039569"};
const TCodesT kTransRefoulT = {"11039601", "11039602", "11039603", "11039604", "11039605",
                               "11039606", "11039607", "11039608", "11039609"};

// Returns the position of an exact nominal size, or -1 for any other value, such as 300, which
// CodeTaille turns into an empty code.
int ColonneTailleT(int32_t taille)
{
    for (std::size_t i = 0; i < std::size(kTaillesT); ++i)
        if (kTaillesT[i] == taille)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void ListeWistorelag(TListeEnCours &liste, const TEtage &etage)
{
    const bool format14 = etage.FormatVentil == 14;
    const bool deuxVitesses = etage.CBVentilo2Vitesses;
    // Format 14 takes horizontal or vertical insulation for index 0 or 1. Other formats write
    // insulation only for index 0; any other combination writes nothing.
    if (etage.CbWistorelagRIsol) {
        if (format14 && etage.IIWistorelagRIsol == 0)
            liste.OptionLitterale(L("ISOL_P_H"), L("ISOL_P"));
        else if (format14 && etage.IIWistorelagRIsol == 1)
            liste.OptionLitterale(L("ISOL_P_V"), L("ISOL_P"));
        else if (!format14 && etage.IIWistorelagRIsol == 0)
            liste.OptionLitterale(L("25MM"), L("ISOLA"));
    }
    // The pressure-switch and all-in-one options depend on the speed count. A two-speed fan picks
    // its all-in-one code from winding Pole2V (BI or DAH) and index 0 or 1, and any other pole
    // writes none.
    if (deuxVitesses) {
        if (etage.CbWistorelagRPress2V && etage.IIWistorelagRPress2V == 0)
            liste.OptionLitterale(L("GV"), L("PRESSB"));
        if (etage.CbWistorelagR2emePress2V && etage.IIWistorelagR2emePress2V == 0)
            liste.OptionLitterale(L("PV"), L("PRESSC"));
        if (etage.CbWistorelagRTout) {
            if (etage.Pole2V == QLatin1String("BI") && etage.IIWistorelagRToutBi == 0)
                liste.OptionLitterale(L("90677"), L("TOUT6"));
            else if (etage.Pole2V == QLatin1String("BI") && etage.IIWistorelagRToutBi == 1)
                liste.OptionLitterale(L("90709"), L("TOUT6"));
            else if (etage.Pole2V == QLatin1String("DAH") && etage.IIWistorelagRToutDah == 0)
                liste.OptionLitterale(L("90667"), L("TOUT7"));
            else if (etage.Pole2V == QLatin1String("DAH") && etage.IIWistorelagRToutDah == 1)
                liste.OptionLitterale(L("90704"), L("TOUT7"));
        }
    } else {
        // For a single-speed fan, the pressure switch is written only for index 0, and the
        // all-in-one needs only its box.
        if (etage.CbWistorelagRPress && etage.IIWistorelagRPress == 0)
            liste.OptionLitterale(L("REGLABLE"), L("PRESS8"));
        if (etage.CbWistorelagRTout)
            liste.OptionLitterale(L("OUI"), L("TOUT4"));
    }
    // The connection and connection-arrangement options need index 0 or 1; other indices are
    // dropped.
    if (etage.CbWistorelagRRacc && (etage.IIWistorelagRRacc == 0 || etage.IIWistorelagRRacc == 1))
        liste.OptionLitterale(etage.IIWistorelagRRacc == 0 ? L("MANCH") : L("BRIDE"), L("RACCORD"));
    if (etage.CbWistorelagRConn && (etage.IIWistorelagRConn == 0 || etage.IIWistorelagRConn == 1))
        liste.OptionLitterale(etage.IIWistorelagRConn == 0 ? L("ARRGT1") : L("ARRGT2"), L("CONNEX5"));

    // This is decided once from the article code and selects the second row of codes for the
    // accessories that have one.
    const bool connexions = OptionConnexionsPossible(etage.CodeArticle);
    for (const TAccessoireWistorelag &a : kAccessoiresWistorelag) {
        if (!(etage.*a.coche))
            continue;
        // A null first entry marks an empty second row, so those accessories keep their standard
        // codes even on a fan that accepts connections.
        const auto &codes = connexions && a.codesConnexions[0] ? a.codesConnexions : a.codes;
        // Taille 1 to 3 maps to columns 0 to 2; Taille 0 or 4 gives column -1 or 3 and an empty
        // code.
        liste.Article(L(a.designation), CodeTaille(codes, etage.Taille - 1), TRoleArticle::Accessoire);
    }
}

void ListeWistorelagT(TListeEnCours &liste, const TEtage &etage)
{
    const bool deuxVitesses = etage.CBVentilo2Vitesses;
    const QString &pole = etage.Pole2V;

    // Curve and motor power are always written. The motor characteristic follows the winding
    // (single speed, BI or DAH), and any other pole gets an empty characteristic.
    liste.OptionLitterale(etage.wistorelagTATR_noCourbeSAP, L("COURBE"), {}, QStringLiteral("Courbe du ventilateur"));
    liste.OptionLitterale(etage.wistorelagTATR_puissanceMoteurSAP,
                          pole.isEmpty() ? L("MOTP1V")
                          : pole == QLatin1String("BI") ? L("MOTPBI")
                          : pole == QLatin1String("DAH") ? L("MOTPDAH")
                                                         : QString(),
                          {}, QStringLiteral("Puissance moteur"));
    // Discharge direction and access face are written for any positive setting: 1 and 2 give the
    // values, and anything higher gives an empty value.
    if (etage.wistorelagTATR_sensDeRefoulement > 0) {
        const int n = etage.wistorelagTATR_sensDeRefoulement;
        liste.OptionLitterale(n == 1 ? L("RH") : n == 2 ? L("RV") : QString(), L("SEREF2"), {},
                              QStringLiteral("Sens de refoulement"));
    }
    if (etage.wistorelagTATR_faceDAcces > 0) {
        const int n = etage.wistorelagTATR_faceDAcces;
        liste.OptionLitterale(n == 1 ? L("GAUCHE") : n == 2 ? L("DROITE") : QString(), L("FACCES4"), {},
                              QStringLiteral("Face d'accès"));
    }
    if (etage.wistorelagTATR_toutEnUn > 0) {
        const int n = etage.wistorelagTATR_toutEnUn;
        // Settings 1 to 3 pick the power bound. With winding BI and setting 2 the value is
        // 2VBI<13KW under TOUT10; an unknown pole leaves both value and characteristic empty.
        static const char *const puissances[] = {"<9KW", "<13KW", "<23KW"};
        const QString puissance = n >= 1 && n <= 3 ? L(puissances[n - 1]) : QString();
        QString valeur;
        QString carac;
        if (pole.isEmpty()) {
            valeur = puissance.isEmpty() ? QString() : L("1V") + puissance;
            carac = L("TOUT8");
        } else if (pole == QLatin1String("BI")) {
            valeur = puissance.isEmpty() ? QString() : L("2VBI") + puissance;
            carac = L("TOUT10");
        } else if (pole == QLatin1String("DAH")) {
            valeur = puissance.isEmpty() ? QString() : L("2VDA") + puissance;
            carac = L("TOUT9");
        }
        liste.OptionLitterale(valeur, carac, {}, QStringLiteral("Tout en un"));
    }
    if (etage.wistorelagTATR_pressostat > 0)
        liste.OptionLitterale(L("PRESSD"), L("PRESSD"));
    if (etage.wistorelagTATR_secondPressostat > 0)
        liste.OptionLitterale(L("PRESSE"), L("PRESSE"));
    // Several options take the characteristic's own code as their value on two-speed fans, and OUI
    // on single-speed fans.
    if (etage.wistorelagTATR_isolation > 0)
        liste.OptionLitterale(deuxVitesses ? L("ISOLB") : L("OUI"), L("ISOLB"));
    if (etage.wistorelagTATR_parePluie > 0)
        liste.OptionLitterale(L("PPTATR"), L("PPTATR"));
    if (etage.wistorelagTATR_bride > 0)
        liste.OptionLitterale(L("BRIDE2"), L("BRIDE2"));
    if (etage.wistorelagTATR_poulie > 0)
        liste.OptionLitterale(deuxVitesses ? L("PVAR5") : L("OUI"), L("PVAR5"));
    if (etage.wistorelagTATR_adapt > 0)
        liste.OptionLitterale(deuxVitesses ? L("VOLET2") : L("OUI"), L("VOLET2"));

    // One column serves every accessory, so an unlisted size gives empty codes to all of them.
    const int colonne = ColonneTailleT(etage.Taille);
    const auto accessoire = [&](const char *designation, const TCodesT &codes) {
        liste.Article(L(designation), CodeTaille(codes, colonne), TRoleArticle::Accessoire);
    };
    if (etage.wistorelagTATR_antiRetour)
        accessoire("ANTI-RET WISTORELAG T", kAntiRetourT);
    // Suction connection index 0 orders the MS RECT accessory and index 1 the transition; other
    // indices order neither.
    if (etage.IIWistorelagTRaccordementAspi == 0)
        accessoire("MS RECT ASPI WISTORELAG T", kMsRectAspiT);
    else if (etage.IIWistorelagTRaccordementAspi == 1)
        accessoire("TRANS REC.CIR ASP WISTORELAG T", kTransAspiT);
    // Discharge accessories need the discharge box checked as well as their own setting.
    if (etage.CBRefoulement && etage.wistorelagTATR_brideRefoulement)
        accessoire("BRIDE REFLT WISTORELAG T", kBrideRefoulT);
    if (etage.CBRefoulement && etage.IIWistorelagTRaccordementRefoul == 0)
        accessoire("MS RECT RFLT WISTORELAG T", kMsRectRefoulT);
    else if (etage.CBRefoulement && etage.IIWistorelagTRaccordementRefoul == 1)
        accessoire("TRANSFO.SOUPL.REFOUL WISTORELAG T", kTransRefoulT);
}

void ListeMorbuli(TListeEnCours &liste, const TEtage &etage)
{
    // RAILS and VARI5 are always written as SANS, before any chosen option.
    liste.OptionLitterale(L("SANS"), L("RAILS"));
    liste.OptionLitterale(L("SANS"), L("VARI5"));
    // Writes v0 for index 0 and v1 for index 1 under carac, only when the box is checked; other
    // indices write nothing.
    const auto choix = [&liste](bool coche, int32_t indice, const char *v0, const char *v1, const char *carac) {
        if (coche && (indice == 0 || indice == 1))
            liste.OptionLitterale(L(indice == 0 ? v0 : v1), L(carac));
    };
    choix(etage.CbMorbuliDesenfumage, etage.IIMorbuliDesenfumage, "DP", "TT_EN_UN", "TOUT5");
    choix(etage.CbMorbuliFace, etage.IIMorbuliFace, "GAUCHE", "DROITE", "FACCES3");
    choix(etage.CbMorbuliRaccordement, etage.IIMorbuliRaccordement, "RECT", "CIRC", "RACCORD2");
}
