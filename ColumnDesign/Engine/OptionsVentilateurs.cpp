/*
 * Drives the fan row's accessory inputs on the column page and their saved defaults. The click
 * handlers untick the boxes that a ticked one excludes. RemplirOptionsVentilateur rebuilds the
 * WistorelagT lists from the row and clears any row field a list excludes. FormesReseauxTourelle
 * derives the fan networks' families from the format and accessories. The preference functions
 * read and write the same fields of every fan row (floor 0, NatureTourelle) through kCles,
 * reaching each field by name with EcritChampEntier and LitChampEntier.
 */
#include "ColumnDesign/Engine/OptionsVentilateurs.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Shell/FichierIni.h"

#include <QFileInfo>

#include <initializer_list>

using P = TControleColonne;

// cadres[i] must stay in the order of the groups' flags; group i is shown exactly when groupes[i]
// is set.
void MontreGroupesOptions(TControlesColonne &page, const std::array<bool, kNombreGroupesOptions> &groupes)
{
    static const P cadres[kNombreGroupesOptions] = {
        P::gbOptionsGurbix,  P::gbOptionsMafruT,  P::gbOptionsZumerak,           P::gbOptionsMafru,
        P::GBOptionsNorbaxi, P::gbOptionsZUD,     P::gbOptionsMorbuli,           P::gbOptionsWistorelagCaisson,
        P::gbOptionsWistorelagT};
    for (int i = 0; i < kNombreGroupesOptions; ++i)
        page.DefinitVisible(cadres[i], groupes[static_cast<std::size_t>(i)]);
}

namespace {

// RemplirOptionsVentilateur ----------------------------------------------------

struct TItemObjet {
    const char *texte;
    int code;
};

void Remplit(TControlesColonne &p, P liste, std::initializer_list<TItemObjet> items)
{
    for (const TItemObjet &item : items)
        p.AjouteObjet(liste, QString::fromUtf8(item.texte), item.code);
}

// Fills one list: its chosen code remembered, the list emptied and refilled,
// then the remembered code (or the forced one) chosen again.
template <typename Remplissage>
void RemplitListe(TControlesColonne &p, P liste, Remplissage remplissage)
{
    int code = p.IndexObjetSelectionne(liste);
    p.ViderComboObjets(liste);
    // A fill returns the entry to force (>= 0) when its rule just reset the row's field. It
    // returns -1 to restore the choice held before the list was emptied.
    const int force = remplissage();
    p.SelectionnerIndexObjet(liste, force >= 0 ? force : code);
}

// Preferences ------------------------------------------------------------------

enum TLecture : uint8_t { Toujours, SelonFormatMafru, JamaisLue };

// One accessory setting: the file section and key, and the TEtage field it sets by name.
// defautLecture is used when the file lacks the key, and defautUsine is written when no file
// exists. For lecture, Toujours is read for every fan, SelonFormatMafru only for formats 11 and
// 12, and JamaisLue is never read and is always set to 1.
struct TCle {
    const char *section;
    const char *cle;
    const char *champ;
    int defautLecture;
    int defautUsine;
    TLecture lecture = Toujours;
};

// The keys in the file's order. The read default of the Mafru plenum and the
// factory default of the three Mafru (f) keys depend on the fan's format.
const TCle kCles[] = {
    {"Gurbix", "CBInterrupteur", "CBInterrupteur", 0, 0},
    {"Gurbix", "IIInterrupteur", "IIInterrupteur", 0, 0},
    {"Gurbix", "CBPressostat", "CBPressostat", 0, 0},
    {"Gurbix", "IIPressostat", "IIPressostat", 0, 0},
    {"Gurbix", "CBToutEnUn", "CBToutEnUn", 0, 0},
    {"Gurbix", "IIToutEnUn", "IIToutEnUn", 0, 0},
    {"Gurbix", "CBSecondPressostat", "CBSecondPressostat", 0, 0},
    {"Gurbix", "IISecondPressostat", "IISecondPressostat", 0, 0},
    {"Gurbix", "CBKitVertical", "CBKitVertical", 0, 0},
    {"Gurbix", "CBKitParePluie", "CBKitParePluie", 0, 0},
    {"Gurbix", "CBCadreASceller", "CBCadreASceller", 0, 0},
    {"Gurbix", "CBAxePivot", "CBAxePivot", 0, 0},
    {"Gurbix", "CBClapetAntiRetour", "CBClapetAntiRetour", 0, 0},
    {"Gurbix", "CBCadreSurConduit", "CBCadreSurConduit", 0, 0},
    {"Gurbix", "CBSoucheTerrasse", "CBSoucheTerrasse", 0, 0},
    {"Gurbix", "CBSoucheToiture", "CBSoucheToiture", 0, 0},
    {"Zumerak", "CBSensRefoulement", "CBSensRefoulement", 1, 1, JamaisLue},
    {"Zumerak", "IISensRefoulement", "IISensRefoulement", 0, 0},
    {"Zumerak", "CBCaissonVisse", "CBCaissonVisse", 0, 0},
    {"Zumerak", "CBPoulieVariable", "CBPoulieVariable", 0, 0},
    {"Zumerak", "CBMoteur", "CBMoteur", 0, 0},
    {"Zumerak", "CBToutEnUnZumerak", "CBToutEnUnZumerak", 1, 1},
    {"Zumerak", "CBInterZumerak", "CBInterZumerak", 0, 0},
    {"Zumerak", "CBPressostatZumerak", "CBPressostatZumerak", 0, 0},
    {"Zumerak", "CB2ePressostatZumerak", "CB2ePressostatZumerak", 0, 0},
    {"Zumerak", "CBCoffretRelayage", "CBCoffretRelayage", 0, 0},
    {"Zumerak", "CBParePluie", "CBParePluie", 0, 0},
    {"Zumerak", "CBManchSouple", "CBManchSouple", 1, 1},
    {"Zumerak", "CBManchRefoul", "CBManchRefoul", 0, 0},
    {"Zumerak", "CBTransRefoul", "CBTransRefoul", 0, 0},
    {"Zumerak", "CBSupport", "CBSupport", 0, 0},
    {"Zud", "CBZudFaceAcces", "CBZudFaceAcces", 1, 1},
    {"Zud", "IIZudFaceAcces", "IIZudFaceAcces", 0, 0},
    {"Zud", "CBZudCaissonVisse", "CBZudCaissonVisse", 0, 0},
    {"Zud", "CBZudInter", "CBZudInter", 0, 0},
    {"Zud", "CBZudPressostat", "CBZudPressostat", 0, 0},
    {"Zud", "IIZudPressostat", "IIZudPressostat", 0, 0},
    {"Zud", "CBZudToutEnUn", "CBZudToutEnUn", 0, 0},
    {"Zud", "CBZudManchette", "CBZudManchette", 0, 0},
    {"Zud", "CBZudVisiere", "CBZudVisiere", 0, 0},
    {"Norbaxi", "CBNorbaxiFaceAcces", "CBNorbaxiFaceAcces", 0, 0},
    {"Norbaxi", "CBNorbaxiToutEnUn", "CBNorbaxiToutEnUn", 0, 1},
    {"Norbaxi", "CBNorbaxiInter", "CBNorbaxiInter", 0, 0},
    {"Norbaxi", "CBNorbaxiPressostat", "CBNorbaxiPressostat", 0, 0},
    {"Norbaxi", "CBNorbaxi2ePressostat", "CBNorbaxi2ePressostat", 0, 0},
    {"Norbaxi", "CBNorbaxiManchette", "CBNorbaxiManchette", 0, 1},
    {"Norbaxi", "CBNorbaxiVisiere", "CBNorbaxiVisiere", 0, 0},
    {"Norbaxi", "CBNorbaxiTransfoRefoul", "CBNorbaxiTransfoRefoul", 0, 0},
    {"Norbaxi", "CBNorbaxiAntiVibratile", "CBNorbaxiAntiVibratile", 0, 0},
    {"Norbaxi", "CBNorbaxiSupportTerrasse", "CBNorbaxiSupportTerrasse", 0, 0},
    {"Norbaxi", "IINorbaxiSupportTerrasse", "IINorbaxiSupportTerrasse", 0, 0},
    {"Norbaxi", "CBNorbaxiPatteFixation", "CBNorbaxiPatteFixation", 0, 0},
    {"Mafru", "CBMafruAxeMoteur", "CBMafruAxeMoteur", 1, 1},
    {"Mafru", "IIMafruAxeMoteur", "IIMafruAxeMoteur", 1, 1, SelonFormatMafru},
    {"Mafru", "IIMafruTourelleAxeMoteur", "IIMafruTourelleAxeMoteur", 0, 0, SelonFormatMafru},
    {"Mafru", "CBMafruPressostat1", "CBMafruPressostat1", 0, 0},
    {"Mafru", "CBMafruPressostat2", "CBMafruPressostat2", 0, 0},
    {"Mafru", "CBMafruIP", "CBMafruIP", 0, 0},
    {"Mafru", "CBMafruCapotMoteur", "CBMafruCapotMoteur", 0, 0},
    {"Mafru", "CBMafruTibok", "CBMafruTibok", 0, 0},
    {"Mafru", "CBMafruCadreASceller", "CBMafruCadreASceller", 0, 0},
    {"Mafru", "CBMafruCapotRefoulement", "CBMafruCapotRefoulement", 0, 0},
    {"Mafru", "CBMafruPieds", "CBMafruPieds", 0, 0},
    {"Mafru", "CBMafruClapet", "CBMafruClapet", 0, 0},
    {"Mafru", "CBMafruIsolation", "CBMafruIsolation", 0, 0},
    {"Mafru", "CBMafruSoucheTerrasse", "CBMafruSoucheTerrasse", 0, 0},
    {"Mafru", "CBMafruPlenumAspi", "CBMafruPlenumAspi", 0, 0, SelonFormatMafru},
    {"Mafru", "CBMafruTransfoRefoulement", "CBMafruTransfoRefoulement", 0, 0},
    {"Mafru", "CBMafruPlatineVirole", "CBMafruPlatineVirole", 0, 0},
    {"Wistorelag", "CbWistorelagRInter", "CbWistorelagRInter", 1, 1},
    {"Wistorelag", "CbWistorelagRIsol", "CbWistorelagRIsol", 0, 0},
    {"Wistorelag", "IIWistorelagRIsol", "IIWistorelagRIsol", 0, 0},
    {"Wistorelag", "CbWistorelagRPress", "CbWistorelagRPress", 0, 0},
    {"Wistorelag", "IIWistorelagRPress", "IIWistorelagRPress", 0, 0},
    {"Wistorelag", "CbWistorelagRTout", "CbWistorelagRTout", 0, 0},
    {"Wistorelag", "CbWistorelagRRacc", "CbWistorelagRRacc", 0, 0},
    {"Wistorelag", "IIWistorelagRRacc", "IIWistorelagRRacc", 0, 0},
    {"Wistorelag", "CbWistorelagRConn", "CbWistorelagRConn", 0, 0},
    {"Wistorelag", "IIWistorelagRConn", "IIWistorelagRConn", 0, 0},
    {"Wistorelag", "CbWistorelagRPAREPLUIEGRILLE", "CbWistorelagRPAREPLUIEGRILLE", 0, 0},
    {"Wistorelag", "CbWistorelagRBRIDEREFLT", "CbWistorelagRBRIDEREFLT", 0, 0},
    {"Wistorelag", "CbWistorelagRTRANSFORECTCIRCASPI", "CbWistorelagRTRANSFORECTCIRCASPI", 1, 1},
    {"Wistorelag", "CbWistorelagRTRANSFORECTCIRCRFLT", "CbWistorelagRTRANSFORECTCIRCRFLT", 0, 0},
    {"Wistorelag", "CbWistorelagRMANCHETTESOUPLE", "CbWistorelagRMANCHETTESOUPLE", 0, 0},
    {"Wistorelag", "CbWistorelagRMSRECTASPI", "CbWistorelagRMSRECTASPI", 0, 0},
    {"Wistorelag", "CbWistorelagRMSRECTRFLT", "CbWistorelagRMSRECTRFLT", 0, 0},
    {"Wistorelag", "CbWistorelagRANTIRET", "CbWistorelagRANTIRET", 0, 0},
    {"Wistorelag", "CbWistorelagRPress2V", "CbWistorelagRPress2V", 0, 0},
    {"Wistorelag", "IIWistorelagRPress2V", "IIWistorelagRPress2V", 0, 0},
    {"Wistorelag", "CbWistorelagR2emePress2V", "CbWistorelagR2emePress2V", 0, 0},
    {"Wistorelag", "IIWistorelagR2emePress2V", "IIWistorelagR2emePress2V", 0, 0},
    {"Wistorelag", "IIWistorelagRToutBi", "IIWistorelagRToutBi", 0, 0},
    {"Wistorelag", "IIWistorelagRToutDah", "IIWistorelagRToutDah", 0, 0},
    {"Morbuli", "CbMorbuliDesenfumage", "CbMorbuliDesenfumage", 0, 0},
    {"Morbuli", "IIMorbuliDesenfumage", "IIMorbuliDesenfumage", 0, 0},
    {"Morbuli", "CbMorbuliFace", "CbMorbuliFace", 0, 1},
    {"Morbuli", "IIMorbuliFace", "IIMorbuliFace", 0, 0},
    {"Morbuli", "CbMorbuliRaccordement", "CbMorbuliRaccordement", 0, 1},
    {"Morbuli", "IIMorbuliRaccordement", "IIMorbuliRaccordement", 0, 0},
    {"WistorelagT", "IIWistorelagTSensDeRefoulement", "wistorelagTATR_sensDeRefoulement", 1, 1},
    {"WistorelagT", "IIWistorelagTFaceDAcces", "wistorelagTATR_faceDAcces", 1, 1},
    {"WistorelagT", "IIWistorelagTToutEnUn", "wistorelagTATR_toutEnUn", 0, 0},
    {"WistorelagT", "IIWistorelagTPressostat", "wistorelagTATR_pressostat", 0, 0},
    {"WistorelagT", "IIWistorelagTSecondPressostat", "wistorelagTATR_secondPressostat", 0, 0},
    {"WistorelagT", "IIWistorelagTIsolation", "wistorelagTATR_isolation", 0, 0},
    {"WistorelagT", "IIWistorelagTParePluie", "wistorelagTATR_parePluie", 0, 0},
    {"WistorelagT", "IIWistorelagTBride", "wistorelagTATR_bride", 0, 0},
    {"WistorelagT", "IIWistorelagTPoulie", "wistorelagTATR_poulie", 0, 0},
    {"WistorelagT", "IIWistorelagTAdapt", "wistorelagTATR_adapt", 0, 0},
    {"WistorelagT", "CbWistorelagTRaccordementAspi", "CbWistorelagTRaccordementAspi", 0, 1},
    {"WistorelagT", "IIWistorelagTRaccordementAspi", "IIWistorelagTRaccordementAspi", 0, 0},
    {"WistorelagT", "CbWistorelagTRaccordementRefoul", "CbWistorelagTRaccordementRefoul", 0, 1},
    {"WistorelagT", "IIWistorelagTRaccordementRefoul", "IIWistorelagTRaccordementRefoul", 0, 0},
    {"WistorelagT", "CbWistorelagTAntiRetour", "wistorelagTATR_antiRetour", 0, 0},
    {"WistorelagT", "CbWistorelagTBrideRefoulement", "wistorelagTATR_brideRefoulement", 0, 0},
};

// SelonFormatMafru keys are skipped for any fan outside formats 11 and 12, both when defaulting
// and when reading.
bool EstMafru(const TEtage &e) { return e.FormatVentil == 11 || e.FormatVentil == 12; }
// Keys starting with C (CB, Cb) are ticks stored as booleans; II keys are list entries stored as
// integers.
bool EstBooleen(const TCle &c) { return c.cle[0] == 'C'; }

// The plenum's default follows the Mafru format: a roof fan's suction side
// is a plenum, a box fan's is not.
int DefautPlenum(const TEtage &e) { return e.FormatVentil == 12 ? 1 : 0; }

// Applies `action` to each row with NumEtage 0 and NatureTourelle; a conduit without one is left
// untouched.
template <typename Action>
void PourChaqueTourelle(TColonne &colonne, Action action)
{
    for (TEtage *e : colonne)
        if (e->NumEtage == 0 && e->Nature == NatureTourelle)
            action(*e);
}

} // namespace

// Only format 16 has these lists; any other fan returns with nothing refilled. The lists are
// rebuilt in this order because later rules read fields that earlier ones may have reset.
void RemplirOptionsVentilateur(TControlesColonne &p, TEtage &e)
{
    if (e.FormatVentil != 16)
        return;
    const QString &pole = e.Pole2V;
    // With the rain cover chosen, only Horizontal is offered and the row's direction is forced to
    // 1.
    RemplitListe(p, P::comboWistorelagTSensRefoul, [&] {
        Remplit(p, P::comboWistorelagTSensRefoul, {{"Horizontal", 1}});
        if (e.wistorelagTATR_parePluie == 1) {
            e.wistorelagTATR_sensDeRefoulement = 1;
            return 1;
        }
        Remplit(p, P::comboWistorelagTSensRefoul, {{"Vertical", 2}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagTFaceAcces, [&] {
        Remplit(p, P::comboWistorelagTFaceAcces, {{"Gauche", 1}, {"Droite", 2}});
        return -1;
    });
    // A chosen pressure switch leaves only the blank entry and clears the all-in-one. Otherwise
    // the ratings follow Pole2V: empty gives one speed, then BI or DAH. Any other pole offers only
    // the blank entry.
    RemplitListe(p, P::comboWistorelagTToutEnUn, [&] {
        Remplit(p, P::comboWistorelagTToutEnUn, {{" ", 0}});
        if (e.wistorelagTATR_pressostat != 0) {
            e.wistorelagTATR_toutEnUn = 0;
            return 0;
        }
        if (pole.isEmpty())
            Remplit(p, P::comboWistorelagTToutEnUn,
                    {{"TOUT EN UN 1V<9kW", 1}, {"TOUT EN UN 1V<13kW", 2}, {"TOUT EN UN 1V<23kW", 3}});
        else if (pole == QLatin1String("BI"))
            Remplit(p, P::comboWistorelagTToutEnUn,
                    {{"TOUT EN UN 2VBI<9kW", 1}, {"TOUT EN UN 2VBI<13kW", 2}, {"TOUT EN UN 2VBI<23kW", 3}});
        else if (pole == QLatin1String("DAH"))
            Remplit(p, P::comboWistorelagTToutEnUn,
                    {{"TOUT EN UN 2VDA<9kW", 1}, {"TOUT EN UN 2VDA<13kW", 2}, {"TOUT EN UN 2VDA<23kW", 3}});
        return -1;
    });
    // This list is built after the all-in-one, so when both fields are set the all-in-one was
    // cleared above and the pressure switch is kept.
    RemplitListe(p, P::comboWistorelagTPressostat, [&] {
        Remplit(p, P::comboWistorelagTPressostat, {{" ", 0}});
        if (e.wistorelagTATR_toutEnUn != 0) {
            e.wistorelagTATR_pressostat = 0;
            return 0;
        }
        Remplit(p, P::comboWistorelagTPressostat, {{"Pressostat", 1}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagT2ndPressostat, [&] {
        // Enabled only with a pole and a pressure switch. Without a pressure switch the field is
        // also cleared; without a pole it keeps its value, only greyed.
        p.DefinitActif(P::comboWistorelagT2ndPressostat, !pole.isEmpty() && e.wistorelagTATR_pressostat > 0);
        Remplit(p, P::comboWistorelagT2ndPressostat, {{" ", 0}});
        if (e.wistorelagTATR_pressostat <= 0) {
            e.wistorelagTATR_secondPressostat = 0;
            return 0;
        }
        Remplit(p, P::comboWistorelagT2ndPressostat, {{"Deuxième pressostat", 1}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagTIsolation, [&] {
        Remplit(p, P::comboWistorelagTIsolation, {{" ", 0}, {"Isolation thermique", 1}});
        return -1;
    });
    // A vertical discharge (2) or a flange clears the rain cover. When both rain cover and flange
    // are set, the discharge was already forced horizontal above, then the rain cover is cleared
    // here and the flange is kept below.
    RemplitListe(p, P::comboWistorelagTParePluie, [&] {
        Remplit(p, P::comboWistorelagTParePluie, {{" ", 0}});
        if (e.wistorelagTATR_sensDeRefoulement == 2 || e.wistorelagTATR_bride == 1) {
            e.wistorelagTATR_parePluie = 0;
            return 0;
        }
        Remplit(p, P::comboWistorelagTParePluie, {{"Pare pluie Wistorelag", 1}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagTBride, [&] {
        Remplit(p, P::comboWistorelagTBride, {{" ", 0}});
        if (e.wistorelagTATR_parePluie == 1) {
            e.wistorelagTATR_bride = 0;
            return 0;
        }
        Remplit(p, P::comboWistorelagTBride, {{"Bride de raccordement", 1}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagTPoulie, [&] {
        Remplit(p, P::comboWistorelagTPoulie, {{" ", 0}, {"Poulie variable", 1}});
        return -1;
    });
    RemplitListe(p, P::comboWistorelagTAdapt, [&] {
        Remplit(p, P::comboWistorelagTAdapt, {{" ", 0}, {"Wistorelag Adapt", 1}});
        return -1;
    });
}

// Acts only when the click ticked the box. The switch or either pressure switch unticks the
// all-in-one; the all-in-one unticks all three.
void cb_interClick(TControlesColonne &p, P clique)
{
    if (!p.Coche(clique))
        return;
    if (clique == P::cb_inter || clique == P::cb_press || clique == P::cb_press2)
        p.DefinitCoche(P::cb_tout, false);
    else if (clique == P::cb_tout)
        for (P id : {P::cb_inter, P::cb_press, P::cb_press2})
            p.DefinitCoche(id, false);
}

QString cbZumeRefoulClick(TControlesColonne &p, P clique)
{
    // Ticking a group's all-in-one unticks its listed boxes, and ticking one of those unticks the
    // all-in-one; unticking changes nothing.
    const auto exclut = [&p, clique](P tout, std::initializer_list<P> autres) {
        if (clique == tout && p.Coche(tout)) {
            for (P id : autres)
                p.DefinitCoche(id, false);
        } else if (p.Coche(clique)) {
            for (P id : autres)
                if (id == clique)
                    p.DefinitCoche(tout, false);
        }
    };
    exclut(P::cbZumeTout, {P::cbZumeInter, P::cbZumePress, P::cbZume2ndPress, P::cbZumeRelayage});
    // Discharge sleeve and discharge transformation exclude each other when ticked.
    if (clique == P::cbZumeManchetteRefoul && p.Coche(clique))
        p.DefinitCoche(P::cbZumeTransfoRefoul, false);
    else if (clique == P::cbZumeTransfoRefoul && p.Coche(clique))
        p.DefinitCoche(P::cbZumeManchetteRefoul, false);
    QString message;
    // Ticking the rain visor while a discharge is ticked unticks the discharge and returns the
    // message for the user.
    if (clique == P::cbZumePluie && p.Coche(clique) && p.Coche(P::cbRefoulement)) {
        p.DefinitCoche(P::cbRefoulement, false);
        message = QStringLiteral("La sélection de la visière Pare-Pluie annule la saisie d'un refoulement.");
    }
    exclut(P::cbNorbaxiToutEnUn, {P::cbNorbaxiInter, P::cbNorbaxiPressostat, P::cbNorbaxi2ePressostat});
    // The Mafru suction plenum follows the motor axis: on a box fan a
    // vertical axis takes the plenum, on a roof fan a horizontal one.
    if (clique == P::comboMafruAxeMoteur || clique == P::cbMafruPlenumAspi)
        p.DefinitCoche(P::cbMafruPlenumAspi, p.Valeur(P::comboMafruAxeMoteur) == 0);
    if (clique == P::comboMafruTAxeMoteur || clique == P::cbMafruTPlenum)
        p.DefinitCoche(P::cbMafruTPlenum, p.Valeur(P::comboMafruTAxeMoteur) == 1);
    // Unticking the Mafru discharge transformation also unticks the discharge; ticking it leaves
    // the discharge alone.
    if (clique == P::cbMafruTransfoRefoulement && !p.Coche(clique))
        p.DefinitCoche(P::cbRefoulement, false);
    // The same rule applies to the WistorelagR all-in-one and its three pressure switches; then
    // flange and rain grille exclude each other.
    exclut(P::cbWistorelagRTout, {P::cbWistorelagRPress, P::cbWistorelagRPress2V, P::cbWistorelagR2emePress2V});
    if (clique == P::CbWistorelagRBRIDEREFLT && p.Coche(clique))
        p.DefinitCoche(P::CbWistorelagRPAREPLUIEGRILLE, false);
    else if (clique == P::CbWistorelagRPAREPLUIEGRILLE && p.Coche(clique))
        p.DefinitCoche(P::CbWistorelagRBRIDEREFLT, false);
    // Empty unless the rain visor case above unticked the discharge.
    return message;
}

// Sets the discharge start family from the format. Formats 4, 11 and 9 give 0 when CBManchRefoul,
// CBMafruTransfoRefoulement or CBNorbaxiTransfoRefoul (in that order) is ticked, and 1 otherwise.
// Format 8 always gives 1. Format 17 takes its connection entry, or 1 without connection, on both
// ends. Other formats keep their families.
void FormesRefoulementTourelle(TEtage &e)
{
    TReseau &refoul = e.ReseauRefoulement;
    switch (e.FormatVentil) {
    case 4: refoul.Depart.Famille = e.CBManchRefoul ? 0 : 1; break;
    case 11: refoul.Depart.Famille = e.CBMafruTransfoRefoulement ? 0 : 1; break;
    case 8: refoul.Depart.Famille = 1; break;
    case 9: refoul.Depart.Famille = e.CBNorbaxiTransfoRefoul ? 0 : 1; break;
    case 17:
        refoul.Depart.Famille = e.CbMorbuliRaccordement ? e.IIMorbuliRaccordement : 1;
        refoul.Arrivee.Famille = refoul.Depart.Famille;
        break;
    default: break;
    }
}

// Formats 4, 11 and 8 set only the discharge start; 9 sets both discharge ends. Formats 14 and 15
// set the connection start, 1 when CbWistorelagRTRANSFORECTCIRCASPI is ticked. Format 16 sets both
// connection ends from its suction entry, 0 without one. Format 17 sets all four ends alike. Any
// other format is left unchanged.
void FormesReseauxTourelle(TEtage &e)
{
    TReseau &racc = e.ReseauRaccordement;
    TReseau &refoul = e.ReseauRefoulement;
    switch (e.FormatVentil) {
    case 4:
    case 11:
    case 8: FormesRefoulementTourelle(e); break;
    case 9:
        refoul.Depart.Famille = e.CBNorbaxiTransfoRefoul ? 0 : 1;
        refoul.Arrivee.Famille = refoul.Depart.Famille;
        break;
    case 14:
    case 15: racc.Depart.Famille = e.CbWistorelagRTRANSFORECTCIRCASPI ? 1 : 0; break;
    case 16:
        racc.Depart.Famille = e.CbWistorelagTRaccordementAspi ? e.IIWistorelagTRaccordementAspi : 0;
        racc.Arrivee.Famille = racc.Depart.Famille;
        break;
    case 17: {
        const int32_t famille = e.CbMorbuliRaccordement ? e.IIMorbuliRaccordement : 1;
        for (TComposant *bout : {&racc.Depart, &racc.Arrivee, &refoul.Depart, &refoul.Arrivee})
            bout->Famille = famille;
        break;
    }
    default: break;
    }
}

QString cbRefoulementClick(TControlesColonne &p, const TEtage &e)
{
    // Format 4 refuses a discharge while the rain visor is ticked: the box is unticked again and
    // the message returned.
    if (e.FormatVentil == 4 && p.Coche(P::cbZumePluie) && p.Coche(P::cbRefoulement)) {
        p.DefinitCoche(P::cbRefoulement, false);
        return QStringLiteral("La sélection d'une visière Pare-Pluie empêche la saisie d'un refoulement.");
    }
    // Format 11: the Mafru discharge transformation box copies the discharge box, in either
    // direction.
    if (e.FormatVentil == 11)
        p.DefinitCoche(P::cbMafruTransfoRefoulement, p.Coche(P::cbRefoulement));
    return QString();
}

bool OptionsTourelleAccessibles(const TEtage *t)
{
    // Null, an unfitted row or a format other than 0 and 12 gives false.
    return t && t->ComposantPose && (t->FormatVentil == 0 || t->FormatVentil == 12);
}

bool OptionsCaissonAccessibles(const TEtage *t, uint8_t typeColonne)
{
    if (!t || !t->ComposantPose)
        return false;
    const uint8_t f = t->FormatVentil;
    // Conduit type 0 accepts formats 4, 11 and 14 to 17; any other type accepts 8, 9, 14, 15 and
    // 17.
    if (typeColonne == 0)
        return f == 4 || f == 11 || f == 14 || f == 15 || f == 16 || f == 17;
    return f == 8 || f == 9 || f == 14 || f == 15 || f == 17;
}

bool OptionConnexionsPageColonne(const QString &codeArticle)
{
    // The match is an exact text compare against these article codes.
    static const QStringList codes = {QStringLiteral("11039270"), QStringLiteral("11039271"),
                                      QStringLiteral("11039272"), QStringLiteral("11039273"),
                                      QStringLiteral("11039278"), QStringLiteral("11039279")};
    return codes.contains(codeArticle);
}

void PrepareOptionsCaisson(TControlesColonne &p, const TEtage &t)
{
    const QString libelle = t.Libelle();
    // The variable pulley is disabled when the fan's label contains 225 or 500 as text; its tick
    // is left as it is.
    p.DefinitActif(P::cbPoulieVariable,
                   !libelle.contains(QLatin1String("225")) && !libelle.contains(QLatin1String("500")));
    const bool connexions = OptionConnexionsPageColonne(t.CodeArticle);
    p.DefinitActif(P::cbWistorelagRConn, connexions);
    // The connection box is enabled only for a listed article code; otherwise it is also unticked,
    // so a greyed box never stays ticked.
    if (!connexions)
        p.DefinitCoche(P::cbWistorelagRConn, false);
}

// Each fan row gets defautUsine per key, with the plenum taken from the format (12 gives 1).
// Mafru-only keys are skipped for other formats.
void PreferenceParDefaut(TColonne &colonne)
{
    PourChaqueTourelle(colonne, [](TEtage &e) {
        for (const TCle &c : kCles) {
            if (c.lecture == SelonFormatMafru && !EstMafru(e))
                continue;
            int valeur = c.defautUsine;
            if (QLatin1String(c.cle) == QLatin1String("CBMafruPlenumAspi"))
                valeur = DefautPlenum(e);
            EcritChampEntier(e, QString::fromLatin1(c.champ), valeur);
        }
    });
}

bool LecturePreferenceUtilisateur(TColonne &colonne, const QString &chemin)
{
    bool ecrit = true;
    // No file yet: factory values go into the rows and then into the file, and the write's result
    // is returned. An empty path writes nothing and gives false.
    if (chemin.isEmpty() || !QFileInfo::exists(chemin)) {
        PreferenceParDefaut(colonne);
        ecrit = EcriturePreferenceUtilisateur(colonne, chemin);
    }
    // The file is read in every case, including the one just written. A key it lacks takes
    // defautLecture, which for some keys (e.g. CbMorbuliFace) differs from the factory value.
    const TFichierIni ini(chemin);
    PourChaqueTourelle(colonne, [&ini](TEtage &e) {
        for (const TCle &c : kCles) {
            const QString champ = QString::fromLatin1(c.champ);
            // A JamaisLue key is not looked up: its field is set to 1.
            if (c.lecture == JamaisLue) {
                EcritChampEntier(e, champ, 1);
                continue;
            }
            if (c.lecture == SelonFormatMafru && !EstMafru(e))
                continue;
            int defaut = c.defautLecture;
            if (QLatin1String(c.cle) == QLatin1String("CBMafruPlenumAspi"))
                defaut = DefautPlenum(e);
            const QString section = QString::fromLatin1(c.section);
            const QString cle = QString::fromLatin1(c.cle);
            // Tick keys are read with defaut != 0 as the fallback, e.g. CBManchSouple falls back
            // to true and is stored as 1.
            const int valeur = EstBooleen(c) ? (ini.ReadBool(section, cle, defaut != 0) ? 1 : 0)
                                             : ini.ReadInteger(section, cle, defaut);
            EcritChampEntier(e, champ, valeur);
        }
    });
    return ecrit;
}

bool EcriturePreferenceUtilisateur(const TColonne &colonne, const QString &chemin)
{
    if (chemin.isEmpty())
        return false;
    bool ecrit = true;
    // Each fan row writes every key to the same file in turn, Mafru-only ones included whatever
    // its format. With no fan row nothing is written and the result is true.
    for (const TEtage *e : colonne) {
        if (e->NumEtage != 0 || e->Nature != NatureTourelle)
            continue;
        TFichierIni ini(chemin);
        ini.DiffereEcritures();
        for (const TCle &c : kCles) {
            const QString section = QString::fromLatin1(c.section);
            const QString cle = QString::fromLatin1(c.cle);
            // A JamaisLue key is always written as 1; other keys take the row's field, cast to int
            // for list keys.
            const int64_t valeur = c.lecture == JamaisLue ? 1 : LitChampEntier(*e, QString::fromLatin1(c.champ));
            if (EstBooleen(c))
                ini.WriteBool(section, cle, valeur != 0);
            else
                ini.WriteInteger(section, cle, static_cast<int>(valeur));
        }
        // One failed save makes the result false, and the remaining rows are still written.
        ecrit = ini.Enregistre() && ecrit;
    }
    return ecrit;
}

QString MessageEchecPreferencesVentilateurs(const QString &chemin)
{
    // The path is shown as given, between guillemets.
    return QStringLiteral("Les options par défaut des ventilateurs n'ont pas pu être enregistrées dans le fichier "
                          "« %1 ». Vérifiez que le dossier existe et que le fichier n'est pas protégé en écriture.")
        .arg(chemin);
}
