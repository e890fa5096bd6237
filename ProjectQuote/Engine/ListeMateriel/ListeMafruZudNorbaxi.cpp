// Fans of the Mafru range (accessories of the fan's size group), of the Zud
// range (by motor size) and of the Norbaxi range (by motor power).
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {
// Designations are UTF-8 literals, so accented names such as "Plénum d'aspiration" keep their
// characters in rows and anomalies.
QString T(const char *utf8) { return QString::fromUtf8(utf8); }

// A discharge network present: the fan's discharge flag is set by it.
bool AvecRefoulement(const TEtage &etage)
{
    // Both are needed. A ticked discharge box with an empty network list counts as no network, and
    // so does a listed network with the box cleared.
    return etage.CBRefoulement && etage.ReseauRefoulement.Liste.Count() > 0;
}

// The suction sleeve kit and the rain visor of the Zud and Norbaxi fans, in
// the D500 size of the smaller motors, D630 otherwise.
void ManchetteEtVisiere(TListeEnCours &liste, bool d500, bool manchette, bool visiere)
{
    // The sleeve kit and the visor are independent rows. As Accessoire rows they leave the fan as
    // the current article, so any option written later still qualifies it.
    if (manchette)
        liste.Article(d500 ? T("KIT MANCH.ASP.M0 -D500") : T("KIT MANCH.ASP/REF.M0 -D630"),
                      d500 ? T("11025068") : T("11025077"), TRoleArticle::Accessoire);
    if (visiere)
        liste.Article(d500 ? T("VISIERE PARE-PLUIE+GRILLE D500") : T("VISIERE PARE-PLUIE+GRILLE D630"),
                      d500 ? T("11056374") : T("11056375"), TRoleArticle::Accessoire);
}
} // namespace

void ListeMafru(TListeEnCours &liste, const TEtage &etage)
{
    // The texts of this fan's size group only: a code of no group gives no
    // accessory code, never the previous fan's.
    const TOptionsMafru mafru = ArticlesOptionsMafru(etage.CodeArticle);
    // Format 11 reads the axis from the plain field, and every other format reads it from the
    // roof-fan one. 0 is vertical and 1 is horizontal; any other value leaves the axis option, the
    // feet and the discharge hood without a value or a code.
    const int32_t axe = etage.FormatVentil == 11 ? etage.IIMafruAxeMoteur : etage.IIMafruTourelleAxeMoteur;

    if (etage.CBMafruAxeMoteur)
        liste.OptionPaire(T("AXE MOTEUR"), axe == 0 ? T("VERTICAL") : axe == 1 ? T("HORIZONTAL") : QString());
    if (etage.CBMafruPressostat1)
        liste.OptionPaire(T("PRESSOSTAT 20-200"), T("PRESSOSTAT 20-200 Pa raccordé"));
    if (etage.CBMafruPressostat2)
        liste.OptionPaire(T("PRESSOSTAT 200-1000"), T("PRESSOSTAT 200-1000  raccordé"));
    if (etage.CBMafruIP) {
        // Only the fan's code decides whether a proximity switch exists. A blank value means there
        // is none, so the ticked box becomes an anomaly rather than an option without a value.
        const TPaireCarac p = ArticleInterProximite(etage.CodeArticle);
        if (p.DesigValeur.isEmpty())
            liste.Anomalie(T("Interrupteur de proximité"), T("aucun interrupteur de proximité pour ce ventilateur"));
        else
            liste.OptionPaire(p.DesigCarac, p.DesigValeur);
    }
    if (etage.CBMafruIsolation) {
        // Entry 1 of the size group is the insulation characteristic and entry 2 its value. A code
        // of no group leaves entry 2 blank, which is reported rather than written.
        if (mafru(2).isEmpty())
            liste.Anomalie(T("Isolation double paroi"), T("aucune isolation pour ce ventilateur"));
        else
            liste.OptionPaire(mafru(1), mafru(2));
    }
    // A discharge network brings its transformation.
    const bool transformationRefoulement = etage.CBMafruTransfoRefoulement || AvecRefoulement(etage);
    // This is called for every Mafru floor, with or without a network, after the option rows and
    // before the accessory rows. The Norbaxi list calls it only when a network exists.
    SortiesRefoulement(liste, etage);
    if (etage.CBMafruTibok) {
        const TArticleAccessoire coffret = ArticleCoffretTibok(etage.CodeArticle);
        // The relay box comes from the fan's code. The nom names the anomaly if the lookup gives a
        // blank designation, and a blank code makes Article leave the row out and report it.
        liste.Article(coffret.Designation, coffret.Code, TRoleArticle::Accessoire, 1, T("Coffret de relayage Tibok"));
    }
    // Accessories coded by the size group, named by their kind: several
    // sizes share a code, which keeps one designation.
    const auto accessoire = [&](bool coche, const QString &code, const char *designation, const char *nom) {
        // An unticked box writes nothing. A ticked box whose group entry is empty reaches Article
        // without a code, so it is reported as an anomaly, not ordered.
        if (coche)
            liste.Article(T(designation), code, TRoleArticle::Accessoire, 1, T(nom));
    };
    // Entries 9 and 10 are the feet for a vertical and a horizontal axis, and 11 and 12 are the
    // discharge hood for the same two. An axis other than 0 or 1 gives an empty code.
    const QString parAxe9 = axe == 0 ? mafru(9) : axe == 1 ? mafru(10) : QString();
    const QString parAxe11 = axe == 0 ? mafru(11) : axe == 1 ? mafru(12) : QString();
    accessoire(etage.CBMafruCapotMoteur, mafru(13), "CAPOT MOTEUR MAFRU", "Capot moteur");
    // For the hood and the feet, the designation says vertical for any axis but 1, while the code
    // stays empty unless the axis is 0 or 1. An unknown axis is therefore reported under the
    // vertical name.
    accessoire(etage.CBMafruCapotRefoulement, parAxe11,
               axe == 1 ? "CAPOT REFOULEMENT MAFRU AXE HORIZ." : "CAPOT REFOULEMENT MAFRU AXE VERT.",
               "Capot de refoulement");
    accessoire(etage.CBMafruPieds, parAxe9, axe == 1 ? "PIEDS MAFRU AXE HORIZONTAL" : "PIEDS MAFRU AXE VERTICAL",
               "Pieds");
    accessoire(etage.CBMafruClapet, mafru(8), "CLAPET MAFRU", "Clapet");
    accessoire(etage.CBMafruCadreASceller, mafru(7), "CADRE A SCELLER MAFRU", "Cadre à sceller");
    accessoire(etage.CBMafruSoucheTerrasse, mafru(6), "SOUCHE TERRASSE MAFRU", "Souche terrasse");
    accessoire(etage.CBMafruPlenumAspi, mafru(5), "PLENUM D'ASPIRATION MAFRU", "Plénum d'aspiration");
    // The transformation is ordered when its box is ticked or when a discharge network exists,
    // even with the box clear.
    accessoire(transformationRefoulement, mafru(4), "TRANSFO. REFOULEMENT MAFRU", "Transformation de refoulement");
    accessoire(etage.CBMafruPlatineVirole, mafru(3), "PLATINE A VIROLE MAFRU", "Platine à virole");
}

void ListeZud(TListeEnCours &liste, const TEtage &etage)
{
    const QString libelle = etage.Libelle().toUpper();
    // Only indexes 0 and 1 are mapped. A ticked box with any other index writes no access-side
    // option, and the same guard applies to the pressure switch below.
    if (etage.CBZudFaceAcces && (etage.IIZudFaceAcces == 0 || etage.IIZudFaceAcces == 1))
        liste.OptionPaire(T("FACE ACCES"), etage.IIZudFaceAcces == 0 ? T("Face acces gauche") : T("Face acces droite"));

    static const struct {
        const char *carac, *valeur, *toutEnUn;
    } moteurs[] = {
        {"MOTORISATION ZUD N1", "MOTORISATION ZUD 4000 1V", "TOUT EN UN 4.7A"},
        {"MOTORISATION ZUD N1", "MOTORISATION ZUD 5000 1V", "TOUT EN UN 4.7A"},
        {"MOTORISAT. ZUD N2", "MOTORISATION ZUD 7000 1V", "TOUT EN UN 16.7A"},
        {"MOTORISAT. ZUD N2", "MOTORISATION ZUD 8500 1V", "TOUT EN UN 16.7A"},
        {"MOTORISATION ZUD N3", "MOTORIS. ZUD 12000 1V 50 HZ", "TOUT EN UN 16.7A"},
    };
    // The result indexes moteurs entry by entry against the five sizes searched. When it yields 2
    // (the "7000" entry), the motor is "MOTORISATION ZUD 7000 1V" under "MOTORISAT. ZUD N2", with
    // the 16.7A all-in-one. A negative result writes neither a motor nor an all-in-one.
    const int moteur = NombreDuLibelle(libelle, {"4000", "5000", "7000", "8500", "12000"});
    if (moteur >= 0) {
        liste.OptionPaire(T(moteurs[moteur].carac), T(moteurs[moteur].valeur));
        // The all-in-one box is a pair whose characteristic and value carry the same text.
        if (etage.CBZudToutEnUn)
            liste.OptionPaire(T(moteurs[moteur].toutEnUn), T(moteurs[moteur].toutEnUn));
    }
    if (etage.CBZudInter)
        liste.OptionPaire(T("INTER PROXIMITE"), T("INTER 7.5KW 1V MONTE"));
    if (etage.CBZudPressostat && (etage.IIZudPressostat == 0 || etage.IIZudPressostat == 1))
        liste.OptionPaire(T("PRESSOSTAT ZUD"),
                          etage.IIZudPressostat == 0 ? T("PRESSOST.40-300PA MONTE") : T("PRESSOST.100-1000PA MONT"));
    if (etage.CBZudCaissonVisse)
        liste.OptionPaire(T("CAISSON VISSE"), T("Caisson vissé"));
    // A discharge network brings its sleeve kit.
    const bool manchette = etage.CBZudManchette || AvecRefoulement(etage);
    SortiesRefoulement(liste, etage);
    // Entries 0 and 1 (4000 and 5000) take the D500 parts. Without a recognised motor, neither the
    // sleeve kit nor the visor is written, even when ticked or forced by a network.
    if (moteur >= 0)
        ManchetteEtVisiere(liste, moteur <= 1, manchette, etage.CBZudVisiere);
}

void ListeNorbaxi(TListeEnCours &liste, const TEtage &etage)
{
    const QString libelle = etage.Libelle().toUpper();
    const bool deuxVitesses = etage.CBVentilo2Vitesses;
    const QString &code = etage.CodeArticle;
    // The result indexes the four power labels, from 0 for "4.2" to 3 for "10.0". A negative
    // result skips the single-speed all-in-one and every size-dependent accessory below.
    const int puissance = NombreDuLibelle(libelle, {"4.2", "6.2", "8.4", "10.0"});

    if (etage.CBNorbaxiFaceAcces)
        liste.OptionPaire(T("MOTEUR FACE OPPOSEE"), T("MOTEUR FACE OPPOSEE"));
    if (etage.CBNorbaxiToutEnUn) {
        // A two-speed fan picks its all-in-one by the fan's code from two fixed lists. A code in
        // neither list writes nothing and is not reported.
        if (deuxVitesses) {
            const auto dans = [&code](std::initializer_list<const char *> codes) {
                for (const char *c : codes)
                    if (code == QLatin1String(c))
                        return true;
                return false;
            };
            if (dans({"11039065", "11039066", "11039067", "11039068"}))
                liste.OptionPaire(T("TT EN UN 2V DES-BI  NORB.+IPDP"), T("TT EN UN 2V/DES-BI 16.7A+IPDP"));
            else if (dans({"11039070", "11039071", "11039072", "11039073"}))
                liste.OptionPaire(T("TT EN UN 2V DES-DAH NORB.+IPDP"), T("TT EN UN 2V/DES-DAH 16.7A+IPDP"));
        } else if (puissance >= 0) {
            // These are indexed by puissance. "4.2" gives the 4.7A box for under 1.8 kW and "6.2"
            // the 16.7A box for over 2 kW; both higher powers share the plain 16.7A value.
            static const char *const valeurs[] = {"TOUT EN UN 4.7A + IPDP <1.8 KW", "TOUT EN UN 16.7A + IPDP > 2 KW",
                                                  "TOUT EN UN 16.7A + IPDP", "TOUT EN UN 16.7A + IPDP"};
            liste.OptionPaire(T("TOUT EN UN 1V TRI NORBAXI"), T(valeurs[puissance]));
        }
    }
    if (etage.CBNorbaxiInter)
        liste.OptionPaire(deuxVitesses ? T("INTER PROXIMITE 2V") : T("INTER PROXIMITE 1V"),
                          deuxVitesses ? T("INTER 7.5KW 2V TRI") : T("INTER 7.5KW 1V TRI"));
    if (etage.CBNorbaxiPressostat)
        liste.OptionPaire(T("PRESSOSTAT (GV)"), T("PRESSOSTAT.100 - 1000 pa"));
    // The second pressure switch is written only for two-speed fans, and its box is ignored
    // otherwise.
    if (deuxVitesses && etage.CBNorbaxi2ePressostat)
        liste.OptionPaire(T("DEUXIEME PRESSOSTAT (PV)"), T("PRESSOSTAT.100 - 1000 pa"));
    bool transformation = etage.CBNorbaxiTransfoRefoul;
    // A network overrides the box: family 1 clears the transformation, family 0 sets it, and any
    // other family keeps the box's choice. The outlets are written only here, when a network
    // exists.
    if (AvecRefoulement(etage)) {
        // A circular discharge connects without transformation.
        if (etage.ReseauRefoulement.Depart.Famille == 1)
            transformation = false;
        else if (etage.ReseauRefoulement.Depart.Famille == 0)
            transformation = true;
        SortiesRefoulement(liste, etage);
    }
    if (puissance >= 0) {
        // Powers 0 and 1 take the D500 sleeve and visor and the 280 transformation; the two higher
        // powers take D630 and 355. With no power found, none of these is written.
        const bool d500 = puissance <= 1;
        ManchetteEtVisiere(liste, d500, etage.CBNorbaxiManchette, etage.CBNorbaxiVisiere);
        if (transformation)
            liste.Article(d500 ? T("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400") : T("TRANSFO.SOUPL.REFOUL.355 ZUMERAK F400"),
                          d500 ? T("11039341") : T("11039343"), TRoleArticle::Accessoire);
    }
    if (etage.CBNorbaxiAntiVibratile)
        liste.Article(T("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400"), T("11039348"), TRoleArticle::Accessoire);
    // Index 0 is the 190 mm support and 1 the 380 mm one. Any other index writes nothing, even
    // when the box is ticked.
    if (etage.CBNorbaxiSupportTerrasse && (etage.IINorbaxiSupportTerrasse == 0 || etage.IINorbaxiSupportTerrasse == 1))
        liste.Article(etage.IINorbaxiSupportTerrasse == 0 ? T("SUPPORT TERRASSE TIBOK 190MM")
                                                          : T("SUPPORT TERRASSE TIBOK 380MM"),
                      etage.IINorbaxiSupportTerrasse == 0 ? T("11021267") : T("11021265"), TRoleArticle::Accessoire);
    if (etage.CBNorbaxiPatteFixation)
        liste.Article(T("SACHET DE 4 PATTES DE FIXATION MURALE"), T("11021264"), TRoleArticle::Accessoire);
}
