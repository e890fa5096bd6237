// Shutters of the Dujamir and Krabel ranges (nature 0), the special size both
// share and the intumescent joint of the fire-rated Dujamir shutters.
#include "PressureDrop/Engine/ArticlesCommandeVolets.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {

// Lists shutters of families 0 and 1 with their options, counter-frames and grilles, and measures
// the intumescent joint. ListeVolet writes the reference and flow, sends the special 275 × 575
// size to fixed codes, and otherwise dispatches by family; each article is followed by the
// Dimensions and options that qualify it. PerimetreJoint returns one floor's joint length.
// ListeKitsJoint reads the list's LongueurJoint, so it counts only the length added before it
// runs. Catalogue data come from liste.Sources().Volets through IndiceVolet, and option texts come
// from the captions and items of TOptionsListeMateriel.
QString T(const char *utf8) { return QString::fromUtf8(utf8); }

// Returns the catalogue shutter at IndiceVolet, or nullptr when the index is negative or past the
// end; each caller reports the null case as an anomaly instead of reading it.
const TVolet *VoletCatalogue(const TListeEnCours &liste, const TEtage &etage)
{
    const TLstVolets &volets = liste.Sources().Volets;
    return etage.IndiceVolet >= 0 && static_cast<std::size_t>(etage.IndiceVolet) < volets.size()
               ? &volets[static_cast<std::size_t>(etage.IndiceVolet)]
               : nullptr;
}

} // namespace

uint64_t PerimetreJoint(TListeEnCours &liste, const TEtage &etage)
{
    // Only a fitted shutter of family 0 with fire rating 2 gets a joint; any other floor
    // contributes 0.
    if (!etage.ComposantPose || etage.FamilleVolet != 0 || etage.DegreCoupeFeu != 2)
        return 0;
    const TVolet *volet = VoletCatalogue(liste, etage);
    // A missing catalogue entry leaves the joint uncounted but logs an anomaly under the kit's
    // designation.
    if (!volet) {
        liste.Anomalie(T("KIT JOINT INTUM.40X2 LG 20M"),
                       T("volet absent du catalogue : son joint intumescent n'est pas compté"));
        return 0;
    }
    // The frame's outer size: the counter-frame's with one, the shutter's
    // frame otherwise.
    const int64_t a = etage.ContreCadre != 0 ? volet->Cote_C_X : static_cast<int64_t>(volet->Cote_A_X);
    const int64_t b = etage.ContreCadre != 0 ? volet->Cote_C_Y : volet->Cote_A_Y;
    // Worked example: DimensionX 600, DimensionY 400 and a 40 × 40 frame give 2·(600+40) +
    // 2·(400+40) = 1280 + 880 = 2160.
    const int64_t perimetre = 2 * (static_cast<int64_t>(etage.DimensionX) + a) + 2 * (static_cast<int64_t>(etage.DimensionY) + b);
    // A sum that is not positive returns 0, so the unsigned result never wraps.
    return perimetre > 0 ? static_cast<uint64_t>(perimetre) : 0;
}

void ListeKitsJoint(TListeEnCours &liste)
{
    // With no joint length, no kit row is written. Otherwise 45000 gives 45000/20000 + 1 = 3 kits,
    // and 40000 gives 2 + 1 = 3 as well.
    if (liste.LongueurJoint == 0)
        return;
    // One 20 m kit per started 20000 mm, one more on an exact multiple.
    liste.ArticleQuantite(T("KIT JOINT INTUM.40X2 LG 20M"), T("11045394"),
                          QString::number(liste.LongueurJoint / 20000 + 1));
}

void ListeVolet(TListeEnCours &liste, const TEtage &etage)
{
    // Families other than 0 and 1 write nothing, not even the reference.
    if (etage.FamilleVolet != 0 && etage.FamilleVolet != 1)
        return;
    // The reference and flow row comes before every shutter article of both families, including
    // the special size.
    liste.ReferenceEtDebit(etage);
    // The 275 × 575 size replaces the family listing with a fixed 405X695 article for either
    // family. Rating 3 takes the PF1 code; any other rating takes the CF1 code.
    if (etage.DimensionX == 275 && etage.DimensionY == 575) {
        if (etage.DegreCoupeFeu == 3)
            liste.Article(T("DUJAMIR H PF1 405X695 GAUCHE VDS24"), T("11044273"));
        else
            liste.Article(T("DUJAMIR H CF1 405X695 GAUCHE VDS24"), T("11044219"));
        // As in both family listings, ContreCadre 0 orders a counter-frame.
        if (etage.ContreCadre == 0)
            liste.Article(T("Contre cadre"), T("11045398"));
        // Any grille value except 255 orders the QWA 007, with no dimensions or options.
        if (etage.Grille != 255)
            liste.Article(T("QWA 007"), T("11045349"));
        return;
    }
    if (etage.FamilleVolet == 0)
        ListeDujamir(liste, etage);
    else
        ListeKrabel(liste, etage);
}

void ListeDujamir(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    // legende gives a control's caption and item gives its entry at an index; both read the
    // options of this list.
    const auto legende = [&options](const char *c) { return options.Legende(QLatin1String(c)); };
    const auto item = [&options](const char *c, int32_t indice) { return options.Item(QLatin1String(c), indice); };

    // A shutter without a bottom-mechanism article takes the code "0", which
    // is reported, not quoted.
    const QString code = CodeCommandeDujamir(etage.CodeArticle, etage.Mecanisme);
    liste.Article(etage.Libelle(), code.isEmpty() ? T("0") : code);
    liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY);
    // The trigger is written for every shutter, whatever boxes are checked.
    liste.OptionPaire(legende("cb_DECL"), item("cb_declL", etage.IIDeclancheur));
    // Motorisation 1 and 2 name each contact by a fixed text, paired with itself. Motorisation 0
    // pairs the page caption with the current list text. Any other value writes no contacts and no
    // motor option.
    if (etage.Motorisation == 1 || etage.Motorisation == 2) {
        const std::pair<bool, const char *> contacts[] = {{etage.CBDCU, "DCU LOJM/DUJAMIR-M"},
                                                           {etage.CBFCU, "FCU LOJM/DUJAMIR-M"},
                                                           {etage.CBFCB, "FCB LOJM/DUJAMIR-M"},
                                                           {etage.CBDCB, "DCB LOJM/DUJAMIR-M"}};
        for (const auto &[coche, texte] : contacts)
            if (coche)
                liste.OptionPaire(T(texte), T(texte));
        // Motorisation 1 is written as motor-ready without a motor; Motorisation 2 as the fitted
        // motor.
        liste.OptionPaire(T("MOTORISATION DUJAMIR-M"),
                          etage.Motorisation == 1 ? T("MOTORISABLE \"SANS MOTEUR\"") : T("B20S97 24/48 0.7A DUJAMI"));
    } else if (etage.Motorisation == 0) {
        const struct {
            bool coche;
            const char *caseACocher, *liste;
        } contacts[] = {{etage.CBDCU, "cb_Dcu2", "cb_dcuL"},
                        {etage.CBFCU, "cb_fcu2", "cb_FcuL"},
                        {etage.CBDCB, "cb_dcb2", "cb_dcbL"},
                        {etage.CBFCB, "cb_fcb2", "cb_FcbL"}};
        for (const auto &c : contacts)
            if (c.coche)
                liste.OptionPaire(legende(c.caseACocher), options.TexteCourant(QLatin1String(c.liste)));
    }
    if (etage.CBAdaptateur)
        liste.OptionPaire(legende("cb_Adapt1"), item("cb_adaptL", etage.IIAdaptateur));
    if (etage.CBSerrureCarree)
        liste.OptionPaire(legende("cb_Capom"), item("cb_capomL", etage.IISerrureCarree));
    if (etage.JointVisse) {
        // TypeEtage 0 takes the extraction joint text; any other value takes the supply text.
        const QString texte = etage.TypeEtage != 0 ? T("DURNAPI VOLET SOUFFLAGE") : T("DURNAPI VOLET/EXTRACTION");
        liste.OptionPaire(texte, texte);
    }

    // Interior grille.
    const int32_t grille = etage.Grille;
    // Grilles 0, 1 and 2 are QWA 007, QWA Alu and QZH. Any other value skips the grille and its
    // fixing and RAL options.
    if (grille == 0 || grille == 1 || grille == 2) {
        const TVolet *volet = VoletCatalogue(liste, etage);
        if (grille == 0) {
            QString code;
            // The QWA 007 code depends on the leaves and the motorisation. A combination outside
            // these three, such as NombreVantail 3, leaves the code empty.
            if (etage.NombreVantail == 2)
                code = T("11045333");
            else if (etage.NombreVantail == 1 && etage.Motorisation == 0)
                code = T("11045332");
            else if (etage.NombreVantail == 1 && (etage.Motorisation == 1 || etage.Motorisation == 2))
                code = T("11045334");
            liste.Article(T("QWA 007"), code);
        } else if (grille == 1) {
            liste.Article(T("QWA Alu"), etage.CodeArticleQWA);
        } else {
            liste.Article(T("QZH"), T("11045590"));
        }
        // Only the QZH is sized from the catalogue, so it alone needs the shutter entry.
        if (grille != 2) {
            liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY);
        } else if (volet) {
            // The QZH grille covers the shutter and its frame allowance.
            liste.Dimensions("DIM1", LargeurGrilleQZH(static_cast<int32_t>(etage.DimensionX + volet->Cote_E_X)), "DIM2",
                             HauteurGrilleQZH(static_cast<int32_t>(etage.DimensionY) + volet->Cote_E_Y));
        } else {
            liste.Anomalie(T("QZH"), T("volet absent du catalogue : dimensions de la grille inconnues"));
        }
        // Fixing and hinge options exist only for the QWA Alu.
        if (grille == 1) {
            liste.OptionPaire(legende("cb_Fixat3"), item("cb_fixat3L", etage.IIQWAModeDeFixation));
            if (etage.CBQWAKitCharniere)
                liste.OptionPaire(legende("cb_charn"), item("cb_CharnL", etage.IIQWAKitCharniere));
        }
        // The three RAL groups can be added to any of the three grilles, each under its own
        // checkbox.
        if (etage.CBQWARalGroupe1)
            liste.OptionPaire(legende("cb_Ral1"), item("cb_ral1L", etage.IIQWARalGroupe1));
        if (etage.CBQWARalGroupe2)
            liste.OptionPaire(legende("cb_ral2"), item("cb_ral2L", etage.IIQWARalGroupe2));
        if (etage.CBQWARalGroupe3)
            liste.OptionPaire(legende("cb_ral4"), item("cb_Ral4L", etage.IIQWARalGroupe3));
    }

    if (etage.ContreCadre == 0) {
        // With a QZH grille the counter-frame takes a fixed code instead of CodeArticleCC; its
        // size is always the shutter's.
        liste.Article(T("Contre cadre"), grille == 2 ? T("11003001") : etage.CodeArticleCC);
        liste.Dimensions("DIM1", etage.DimensionX, "DIM2", etage.DimensionY);
    }
}

void ListeKrabel(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    // premier takes the first entry of a control's list, whatever is selected on the page.
    const auto premier = [&options](const char *c) { return options.Item(QLatin1String(c), 0); };
    const int64_t X = etage.DimensionX;
    const int64_t Y = etage.DimensionY;

    liste.Article(etage.Libelle(), etage.CodeArticle);
    // This family writes its sizes as DIM3/DIM4, except the QWE grilles below, which use
    // DIM1/DIM2.
    liste.Dimensions("DIM3", X, "DIM4", Y);
    // The trigger is always written, using the index chosen for this family.
    liste.OptionPaire(options.Legende(QStringLiteral("cb_DECLKrabel")),
                      options.Item(QStringLiteral("cb_declLKrabel"), etage.IIDeclancheurKrabel));
    const std::pair<bool, const char *> contacts[] = {{etage.CBFCU1Krabel, "cb_Fcu1LKrabel"},
                                                       {etage.CBDCU1Krabel, "cb_Dcu1LKrabel"},
                                                       {etage.CBFCU2Krabel, "cb_Fcu2LKrabel"},
                                                       {etage.CBDCU2Krabel, "cb_Dcu2LKrabel"}};
    // Each checked contact writes the first text of its list, paired with itself.
    for (const auto &[coche, listeContact] : contacts)
        if (coche) {
            const QString texte = premier(listeContact);
            liste.OptionPaire(texte, texte);
        }
    // The motor is written only if it is checked and MotorisationPossible accepts the size and
    // leaf count.
    if (etage.CBMoteurKrabel && MotorisationPossible(etage.DimensionX, etage.DimensionY, etage.NombreVantail)) {
        const QString texte = premier("cb_MoteurLKrabel");
        liste.OptionPaire(texte, texte);
    }
    if (etage.CBKrabelEnjoliveur) {
        const int32_t i = etage.IIKrabelEnjoliveur;
        // Index 0, 1 and 2 give NON, BRUT and PEINT; any other index still writes ENJO, with an
        // empty value.
        liste.OptionLitterale(i == 0 ? T("NON") : i == 1 ? T("BRUT") : i == 2 ? T("PEINT") : QString(), T("ENJO"), {},
                              T("Enjoliveur"));
    }
    if (etage.CBKrabelClipsBlocage)
        liste.OptionLitterale(T("CLIP1"), T("CLIP1"));
    if (etage.CBKrabelAntiRetour)
        liste.OptionLitterale(T("ANTI1"), T("ANTI1"));
    // The per-line list orders the counter-frame with every shutter; the
    // grouped list only with a shutter fitted with one.
    if (!liste.Regroupee() || etage.ContreCadre == 0) {
        liste.Article(T("Contre cadre"), etage.CodeArticleCC);
        liste.Dimensions("DIM3", X, "DIM4", Y);
    }
    // Grille 0 and 2 use CodeArticleQWA at the shutter's size. Grilles 3 and 4 are coded by
    // GrilleQweKrabel and skipped when it finds none. Other values order no grille.
    switch (etage.Grille) {
    case 0:
        liste.Article(T("QWA 007"), etage.CodeArticleQWA);
        liste.Dimensions("DIM3", X, "DIM4", Y);
        if (etage.CBQWA007Option50mm)
            liste.OptionPaire(T("Dimensions augmentées de 50 mm"), T("OUI"));
        break;
    case 2:
        liste.Article(T("Grille Acier Krabel"), etage.CodeArticleQWA);
        liste.Dimensions("DIM3", X, "DIM4", Y);
        break;
    case 3:
    case 4: {
        const TGrilleQweKrabel qwe = GrilleQweKrabel(etage.IIModeleGrilleQweKrabel, X, Y);
        if (!qwe.Existe)
            break;
        if (qwe.Liseree)
            liste.Article(qwe.Qwe007 ? T("QWE 007 - Liseré") : T("QWE - Liseré"), qwe.Code);
        else
            liste.Article(qwe.Qwe007 ? T("QWE 007 - cadre apparent") : T("QWE - cadre apparent"), qwe.Code);
        // The list orders a visible-frame grille 15 mm higher than the
        // shutter, its F4 counter-frame likewise.
        const int64_t hauteur = qwe.Liseree ? qwe.Hauteur : Y + 15;
        // Example: Y 600 gives a visible-frame height of 615, while a bordered grille keeps the
        // height returned with its code.
        liste.Dimensions("DIM1", qwe.Largeur, "DIM2", hauteur);
        // The F4 counter-frame is ordered only when the QWE entry gives it a code.
        if (!qwe.CodeContreCadre.isEmpty()) {
            liste.Article(T("Contre-cadre F4"), qwe.CodeContreCadre);
            liste.Dimensions("DIM3", qwe.Largeur, "DIM4", hauteur);
        }
        break;
    }
    default:
        break;
    }
}
