#!/usr/bin/env python3
"""Writes the small study files of the material-list tests (tests/data/listes/).

Each study is described below in a few lines: its conduits, and for each floor
only the fields that matter to the list. The script places every field in the
floor element that carries it, under its XML name, as the floor descriptor
table (StudyModel/Engine/Etude/TableChampsEtage.h) says; the study reader gives
every field left out its default. Run it from the repository root after
changing a description, then check the expected lists.
"""
import os
import re
import sys
from xml.sax.saxutils import escape

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(RACINE, "StudyModel/Engine/Etude/TableChampsEtage.h")
SORTIE = os.path.join(RACINE, "tests/data/listes")

ELEMENTS = ["Etage", "Volet", "Defaut", "Ouvrant", "HOVIMAT", "Tourelle", "Zobu"]
ELEMENT_NATURE = {0: "Volet", 1: "Tourelle", 2: "Defaut", 3: "Zobu", 4: "Ouvrant", 5: "HOVIMAT"}
RESEAUX = {"Tourelle": ("ReseauRaccordement", "ReseauRefoulement"),
           "Zobu": ("ReseauConduitZobu", "ReseauZobuGrille"),
           "HOVIMAT": ("ReseauConduitZobu", "ReseauZobuGrille")}


def champs():
    """Field name -> (xml name, elements that carry it)."""
    table = {}
    for ligne in open(TABLE, encoding="utf-8"):
        m = re.match(r"^TMX_CHAMP\((.*)\)\s*$", ligne)
        if not m:
            continue
        parts, profondeur, courant = [], 0, ""
        for c in m.group(1):
            if c in "({":
                profondeur += 1
            if c in ")}":
                profondeur -= 1
            if c == "," and profondeur == 0:
                parts.append(courant.strip())
                courant = ""
            else:
                courant += c
        parts.append(courant.strip())
        nom, xml = parts[1], parts[2].strip('"') or parts[1]
        table[nom] = (xml, [e for e, p in zip(ELEMENTS, parts[5:12]) if p != "0"])
    return table


CHAMPS = champs()
# Fields may also be named by their XML element (the label: "Libelle").
CHAMPS.update({xml: (xml, ou) for xml, ou in list(CHAMPS.values()) if xml not in CHAMPS})


def composant(nom, c, retrait):
    nature, famille, diametre, hauteur, largeur, carac = c
    t = " " * retrait
    return (f"{t}<{nom}><Nature>{nature}</Nature><Famille>{famille}</Famille><Diametre>{diametre}</Diametre>"
            f"<Hauteur>{hauteur}</Hauteur><Largeur>{largeur}</Largeur>"
            f"<Caracteristique>{escape(carac)}</Caracteristique></{nom}>\n")


def reseau(nom, r, retrait):
    """r: (departure component, [components]) or None."""
    t = " " * retrait
    depart, liste = r if r else ((-1, -1, 0, 0, 0, ""), [])
    x = f"{t}<{nom}>\n" + composant("Depart", depart, retrait + 2)
    x += f"{t}  <ListeComposants>\n"
    for c in liste:
        x += composant("ComposantReseau", c, retrait + 4)
    return x + f"{t}  </ListeComposants>\n{t}</{nom}>\n"


def valeur(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    return escape(str(v))


def etage(e):
    nature = e["Nature"]
    element = ELEMENT_NATURE[nature]
    communs, propres = [], []
    for champ, v in e.items():
        if champ in ("Reseaux",):
            continue
        if champ not in CHAMPS:
            sys.exit(f"champ inconnu : {champ}")
        xml, ou = CHAMPS[champ]
        if "Etage" in ou:
            communs.append((xml, v))
        elif element in ou:
            propres.append((xml, v))
        else:
            sys.exit(f"{champ} n'est pas lu dans l'élément {element}")
    x = "      <Etage>\n"
    for xml, v in communs:
        x += f"        <{xml}>{valeur(v)}</{xml}>\n"
    x += f"        <{element}>\n"
    reseaux = e.get("Reseaux", {})
    for nom in RESEAUX.get(element, ()):
        x += reseau(nom, reseaux.get(nom), 10)
    for xml, v in propres:
        x += f"          <{xml}>{valeur(v)}</{xml}>\n"
    return x + f"        </{element}>\n      </Etage>\n"


def etude(nom, colonnes):
    x = ('<?xml version="1.0" encoding="UTF-8"?>\n<TROMALYXE>\n  <Entete>\n'
         f"    <NomEtude>{escape(nom)}</NomEtude>\n    <VersionApplication>1.0.0.1</VersionApplication>\n"
         "  </Entete>\n  <Batiment>\n")
    numeros = {0: 0, 1: 0}
    for c in colonnes:
        type_ = c.get("Type", 0)
        numeros[type_] += 1
        balise = "Extraction" if type_ == 0 else "Amenee"
        x += f"    <{balise}>\n      <NumColonne>{numeros[type_]}</NumColonne>\n"
        x += f"      <NomColonne>{escape(c['Nom'])}</NomColonne>\n"
        if c.get("Inverse"):
            x += "      <ConduitInverse>1</ConduitInverse>\n"
        etages = c["Etages"]
        # Fan row 0 first, floors 1..n from the top, the defaults row last.
        for i, e in enumerate(etages):
            e = dict(e)
            e.setdefault("NumEtage", 0 if e["Nature"] == 1 else i)
            e.setdefault("ComposantPose", True)
            x += etage(e)
        x += etage({"NumEtage": -1, "Nature": 2, "ComposantPose": False})
        x += f"    </{balise}>\n"
    return x + "  </Batiment>\n</TROMALYXE>\n"


def ecrit(nom, colonnes):
    chemin = os.path.join(SORTIE, nom + ".etx")
    with open(chemin, "w", encoding="utf-8", newline="\n") as f:
        f.write(etude(nom, colonnes))


# Networks: (nature, family, diameter, height, width, characteristic).
RECT = lambda l, h, n=0, c="": (n, 0, 0, h, l, c)
CIRC = lambda d, n=0, c="": (n, 1, d, 0, 0, c)


def tete(**champs):
    """A fan row that is not placed (a conduit of openings or shutters only)."""
    e = {"Nature": 1, "FormatVentil": 7, "ComposantPose": False}
    e.update(champs)
    return e


ETUDES = {}

# --- Fan row, roof outlets and roof fans of the fan table ---------------------
GURBIX_OPTIONS = dict(
    CBToutEnUn=True, IIToutEnUn=0, SToutEnUn="TOUT EN UN 1V",
    CBInterrupteur=True, IIInterrupteur=1, SInterrupteur="INTER 1V",
    CBPressostat=True, IIPressostat=0, SPressostat="PRESSOSTAT 100-1000",
    CBSecondPressostat=True, IISecondPressostat=0, SSecondPressostat="DEUXIEME PRESSOSTAT",
    CBKitVertical=True, SKitVertical="11021215", CBKitParePluie=True, SKitParePluie="11021915",
    CBCadreASceller=True, SCadreASceller="11021315", CBAxePivot=True, SAxePivot="11021415",
    CBClapetAntiRetour=True, SClapetAntiRetour="11021515", CBCadreSurConduit=True, SCadreSurConduit="11021615",
    CBSoucheTerrasse=True, SSoucheTerrasse="11021715", CBSoucheToiture=True, SSoucheToiture="11021086",
    EditSoucheToiture="30")
GURBIX_RIEN = {k: (False if k.startswith("CB") else v) for k, v in GURBIX_OPTIONS.items()}
GURBIX = dict(Nature=1, FormatVentil=0, CodeArticle="11021102", Libelle="Gurbix 450 1V", DimensionX=450,
              DimensionY=450, Debit=5040,
              Reseaux={"ReseauRaccordement": (RECT(600, 400), [RECT(600, 400, 0, "1000")])})

ETUDES["tourelle"] = [
    {"Nom": "TOUT", "Etages": [dict(GURBIX, **GURBIX_OPTIONS)]},
    {"Nom": "RIEN", "Etages": [dict(GURBIX, **GURBIX_RIEN)]},
    # Two speeds: the two-speed switch; an option without index or text and
    # an upstand of another code write nothing.
    {"Nom": "DEUXV", "Etages": [dict(GURBIX, **dict(
        GURBIX_RIEN, CodeArticle="11021108", Libelle="Gurbix 450 2V BI", CBVentilo2Vitesses=True,
        CBInterrupteur=True, IIInterrupteur=0, SInterrupteur="INTER 2V",
        CBPressostat=True, IIPressostat=-1, CBSecondPressostat=True, SSecondPressostat="",
        CBSoucheToiture=True, SSoucheToiture="11021999"))]},
    # A fan missing from the roof-fan file: its options have no characteristic.
    {"Nom": "HORS", "Etages": [dict(GURBIX, **dict(
        GURBIX_RIEN, CodeArticle="11021199", Libelle="Gurbix 999 1V", CBInterrupteur=True, IIInterrupteur=0))]},
    {"Nom": "INVERSE", "Inverse": True, "Etages": [dict(GURBIX, **GURBIX_RIEN)]},
    {"Nom": "NOMME", "Etages": [dict(GURBIX, Denomination="Tourelle du hall", **GURBIX_RIEN)]},
    {"Nom": "NON POSE", "Etages": [dict(GURBIX, ComposantPose=False, **GURBIX_OPTIONS)]},
    {"Nom": "KT514", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=1, CodeArticle="11054106", Libelle="KT 514 (300x300x400)", DimensionX=800,
        DimensionY=500)]},
    {"Nom": "KH514 FIXE", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=2, CodeArticle="11003255", Libelle="2 * KH 514(600x400)", DimensionX=600,
        DimensionY=400)]},
    {"Nom": "KH514", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=3, CodeArticle="11054218", Libelle="KH 514(600x400)", DimensionX=600,
        DimensionY=400)]},
    {"Nom": "TETE", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=7, CodeArticle="11046200", Libelle="Tête de conduit d'ouvrants")]},
]

# --- Zumerak box fans ---------------------------------------------------------
RACCORDEMENT = (RECT(600, 400), [
    RECT(600, 400, 0, "1500"), RECT(600, 400, 1, "01"), RECT(600, 400, 0, "2500"), RECT(600, 400, 1, "01"),
    RECT(600, 400, 1, "1"), CIRC(500, 2), CIRC(500, 0, "3000"), CIRC(500, 1, "00"), RECT(600, 400, 3),
    (0, -1, 0, 0, 0, "800"), RECT(1000, 500, 0, "12000")])
REFOULEMENT_CIRC = (CIRC(500), [
    CIRC(400, 2), CIRC(500, 1, "00"), CIRC(400, 4, "2"), RECT(400, 400, 4, "0"), CIRC(450, 4, "2"),
    CIRC(400, 4, "7")])
ZUMERAK_OPTIONS = dict(
    CBSensRefoulement=True, SSensRefoulement="Refoulement vertical", CBCaissonVisse=True, CBMoteur=True,
    CBToutEnUnZumerak=True, CBInterZumerak=True, CBPressostatZumerak=True, CB2ePressostatZumerak=True,
    CBPoulieVariable=True, CBParePluie=True, CBCoffretRelayage=True, CBRefoulement=True,
    CBManchSouple=True, CBManchRefoul=True, CBTransRefoul=False, CBSupport=True)
ZUMERAK_RIEN = {k: (False if k.startswith("CB") else v) for k, v in ZUMERAK_OPTIONS.items()}
ZUMERAK = dict(Nature=1, FormatVentil=4, DimensionX=500, DimensionY=500, Debit=5000)

ETUDES["zumerak"] = [
    {"Nom": "TOUT280", "Etages": [dict(ZUMERAK, CodeArticle="11039002", Libelle="Zumerak F400 280 1V",
                                       Reseaux={"ReseauRaccordement": RACCORDEMENT,
                                                "ReseauRefoulement": REFOULEMENT_CIRC}, **ZUMERAK_OPTIONS)]},
    {"Nom": "RIEN", "Etages": [dict(ZUMERAK, CodeArticle="11039002", Libelle="Zumerak F400 280 1V",
                                    Reseaux={"ReseauRaccordement": RACCORDEMENT,
                                             "ReseauRefoulement": REFOULEMENT_CIRC}, **ZUMERAK_RIEN)]},
    # Two speeds, size 450 (the label also holds "F400"), a rectangular
    # discharge network without outlet.
    {"Nom": "DEUXV450", "Etages": [dict(ZUMERAK, CodeArticle="11039110", Libelle="Zumerak F400 450 2V", **dict(
        ZUMERAK_OPTIONS, CBVentilo2Vitesses=True, CBManchRefoul=False, CBTransRefoul=True,
        Reseaux={"ReseauRefoulement": (RECT(800, 500), [RECT(800, 500, 0, "2000"), RECT(600, 400, 1, "01")])}))]},
    # Size 225: no pulley, the 225 cowl and accessories.
    {"Nom": "P225", "Etages": [dict(ZUMERAK, CodeArticle="11039000", Libelle="Zumerak F400 225 1V",
                                    **dict(ZUMERAK_OPTIONS, CBRefoulement=False))]},
    # No size in the label and a code of no group.
    {"Nom": "SANS", "Etages": [dict(ZUMERAK, CodeArticle="11039099", Libelle="Zumerak F400 2500",
                                    **dict(ZUMERAK_OPTIONS, CBRefoulement=False))]},
]

# --- Wistorelag and Morbuli ---------------------------------------------------
WISTO_R_TOUT = dict(
    CbWistorelagRIsol=True, IIWistorelagRIsol=1, CbWistorelagRPress2V=True, IIWistorelagRPress2V=0,
    CbWistorelagR2emePress2V=True, IIWistorelagR2emePress2V=0, CbWistorelagRTout=True, IIWistorelagRToutDah=1,
    IIWistorelagRToutBi=0, CbWistorelagRPress=True, IIWistorelagRPress=0, CbWistorelagRRacc=True,
    IIWistorelagRRacc=1, CbWistorelagRConn=True, IIWistorelagRConn=0,
    CbWistorelagRPAREPLUIEGRILLE=True, CbWistorelagRBRIDEREFLT=True, CbWistorelagRTRANSFORECTCIRCASPI=True,
    CbWistorelagRTRANSFORECTCIRCRFLT=True, CbWistorelagRMANCHETTESOUPLE=True, CbWistorelagRMSRECTASPI=True,
    CbWistorelagRMSRECTRFLT=True, CbWistorelagRANTIRET=True)
WISTO_R_RIEN = {k: (False if k.startswith("Cb") else v) for k, v in WISTO_R_TOUT.items()}
WISTO_T_TOUT = dict(
    wistorelagTATR_noCourbeSAP="C355-4", wistorelagTATR_puissanceMoteurSAP="0,75",
    wistorelagTATR_sensDeRefoulement=2, wistorelagTATR_faceDAcces=1, wistorelagTATR_toutEnUn=2,
    wistorelagTATR_pressostat=1, wistorelagTATR_secondPressostat=1, wistorelagTATR_isolation=1,
    wistorelagTATR_parePluie=1, wistorelagTATR_bride=1, wistorelagTATR_poulie=1, wistorelagTATR_adapt=1,
    wistorelagTATR_antiRetour=True, wistorelagTATR_brideRefoulement=True, IIWistorelagTRaccordementAspi=0,
    IIWistorelagTRaccordementRefoul=1, CBRefoulement=True)
WISTO_T_RIEN = dict(WISTO_T_TOUT)
WISTO_T_RIEN.update({k: 0 for k in WISTO_T_TOUT if k.startswith("wistorelagTATR_") and not k.endswith("SAP")})
WISTO_T_RIEN.update(wistorelagTATR_antiRetour=False, wistorelagTATR_brideRefoulement=False,
                    IIWistorelagTRaccordementAspi=-1, IIWistorelagTRaccordementRefoul=-1, CBRefoulement=False)

ETUDES["wistorelag"] = [
    {"Nom": "R14TOUT", "Etages": [dict(
        Nature=1, FormatVentil=14, CodeArticle="11039270", Libelle="Wistorelag R 400 4P", Taille=2,
        Reseaux={"ReseauRaccordement": (RECT(500, 500), [RECT(500, 500, 0, "2000"), RECT(500, 500, 1, "00")])},
        **WISTO_R_TOUT)]},
    {"Nom": "R14RIEN", "Etages": [dict(
        Nature=1, FormatVentil=14, CodeArticle="11039270", Libelle="Wistorelag R 400 4P", Taille=2,
        **WISTO_R_RIEN)]},
    {"Nom": "R15DEUXV", "Etages": [dict(
        Nature=1, FormatVentil=15, CodeArticle="11039260", Libelle="Wistorelag R EL 500 4P 2V", Taille=3,
        CBVentilo2Vitesses=True, Pole2V="DAH", **dict(
            WISTO_R_RIEN, CbWistorelagRIsol=True, IIWistorelagRIsol=1, CbWistorelagRPress2V=True,
            CbWistorelagR2emePress2V=True, CbWistorelagRTout=True, CbWistorelagRPress=True,
            CbWistorelagRTRANSFORECTCIRCASPI=True, CbWistorelagRANTIRET=True))]},
    {"Nom": "R15BI", "Etages": [dict(
        Nature=1, FormatVentil=15, CodeArticle="11039261", Libelle="Wistorelag R EL 500 4P 2V BI", Taille=1,
        CBVentilo2Vitesses=True, Pole2V="BI", **dict(WISTO_R_RIEN, CbWistorelagRIsol=True, IIWistorelagRIsol=0,
                                                      CbWistorelagRTout=True, IIWistorelagRToutBi=1))]},
    # A size outside the tables: its accessory has no code.
    {"Nom": "R14TAILLE4", "Etages": [dict(
        Nature=1, FormatVentil=14, CodeArticle="11039271", Libelle="Wistorelag R 710 4P", Taille=4,
        **dict(WISTO_R_RIEN, CbWistorelagRBRIDEREFLT=True))]},
    {"Nom": "T355", "Etages": [dict(
        Nature=1, FormatVentil=16, CodeArticle="11058101", Libelle="Wistorelag TA 355 4 A 1V", Taille=355,
        **WISTO_T_TOUT)]},
    {"Nom": "T560BI", "Etages": [dict(
        Nature=1, FormatVentil=16, CodeArticle="11058109", Libelle="Wistorelag TA 560 4 A 2V BI", Taille=560,
        CBVentilo2Vitesses=True, Pole2V="BI", **dict(
            WISTO_T_TOUT, wistorelagTATR_toutEnUn=3, IIWistorelagTRaccordementAspi=1, CBRefoulement=False))]},
    {"Nom": "TRIEN", "Etages": [dict(
        Nature=1, FormatVentil=16, CodeArticle="11058101", Libelle="Wistorelag TA 355 4 A 1V", Taille=355,
        **WISTO_T_RIEN)]},
    # Choices outside the tables write no option.
    {"Nom": "THORS", "Etages": [dict(
        Nature=1, FormatVentil=16, CodeArticle="11058102", Libelle="Wistorelag TA 400 4 A 2V", Taille=400,
        CBVentilo2Vitesses=True, Pole2V="XX", **dict(
            WISTO_T_RIEN, wistorelagTATR_noCourbeSAP="", wistorelagTATR_sensDeRefoulement=3,
            wistorelagTATR_faceDAcces=5, wistorelagTATR_toutEnUn=4))]},
    {"Nom": "MORBULI", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=17, CodeArticle="11057603", Libelle="Morbuli 6500 standard",
        CbMorbuliDesenfumage=True, IIMorbuliDesenfumage=1, CbMorbuliFace=True, IIMorbuliFace=1,
        CbMorbuliRaccordement=True, IIMorbuliRaccordement=1)]},
    {"Nom": "MORBULI RIEN", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=17, CodeArticle="11057603", Libelle="Morbuli 6500 standard",
        CbMorbuliDesenfumage=False, CbMorbuliFace=False, CbMorbuliRaccordement=True, IIMorbuliRaccordement=2)]},
]

# --- Mafru, Zud and Norbaxi ---------------------------------------------------
MAFRU_TOUT = dict(
    CBMafruAxeMoteur=True, IIMafruAxeMoteur=1, IIMafruTourelleAxeMoteur=0, CBMafruPressostat1=True,
    CBMafruPressostat2=True, CBMafruIP=True, CBMafruIsolation=True, CBRefoulement=True, CBMafruTibok=True,
    CBMafruCapotMoteur=True, CBMafruCapotRefoulement=True, CBMafruPieds=True, CBMafruClapet=True,
    CBMafruCadreASceller=True, CBMafruSoucheTerrasse=True, CBMafruPlenumAspi=True,
    CBMafruTransfoRefoulement=False, CBMafruPlatineVirole=True)
MAFRU_RIEN = {k: (False if k.startswith("CB") else v) for k, v in MAFRU_TOUT.items()}
REFOULEMENT_VISIERE = (RECT(500, 500), [RECT(500, 500, 0, "1000"), CIRC(500, 4, "5")])
ZUD_TOUT = dict(CBZudFaceAcces=True, IIZudFaceAcces=1, CBZudToutEnUn=True, CBZudInter=True,
                CBZudPressostat=True, IIZudPressostat=1, CBZudCaissonVisse=True, CBRefoulement=True,
                CBZudManchette=False, CBZudVisiere=True)
ZUD_RIEN = {k: (False if k.startswith("CB") else v) for k, v in ZUD_TOUT.items()}
NORBAXI_TOUT = dict(
    CBNorbaxiFaceAcces=True, CBNorbaxiToutEnUn=True, CBNorbaxiInter=True, CBNorbaxiPressostat=True,
    CBNorbaxi2ePressostat=True, CBRefoulement=True, CBNorbaxiTransfoRefoul=False, CBNorbaxiManchette=True,
    CBNorbaxiVisiere=True, CBNorbaxiAntiVibratile=True, CBNorbaxiSupportTerrasse=True,
    IINorbaxiSupportTerrasse=1, CBNorbaxiPatteFixation=True)
NORBAXI_RIEN = {k: (False if k.startswith("CB") else v) for k, v in NORBAXI_TOUT.items()}

ETUDES["mafru_zud_norbaxi"] = [
    {"Nom": "MAFRU", "Etages": [dict(
        Nature=1, FormatVentil=11, CodeArticle="11057402", Libelle="Mafru 3",
        Reseaux={"ReseauRefoulement": REFOULEMENT_VISIERE}, **MAFRU_TOUT)]},
    {"Nom": "MAFRU RIEN", "Etages": [dict(
        Nature=1, FormatVentil=11, CodeArticle="11057402", Libelle="Mafru 3",
        Reseaux={"ReseauRefoulement": REFOULEMENT_VISIERE}, **MAFRU_RIEN)]},
    # A roof fan of a code no group holds, after the first: nothing borrowed.
    {"Nom": "MAFRU 403", "Etages": [dict(
        Nature=1, FormatVentil=12, CodeArticle="11057403", Libelle="Mafru 4",
        **dict(MAFRU_TOUT, CBRefoulement=False, IIMafruTourelleAxeMoteur=2))]},
    {"Nom": "ZUD12000", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=8, CodeArticle="11058305", Libelle="Zud 12000 1V",
        Reseaux={"ReseauRefoulement": (CIRC(630), [CIRC(630, 0, "1500")])}, **ZUD_TOUT)]},
    {"Nom": "ZUD5000", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=8, CodeArticle="11058302", Libelle="zud 5000 1v",
        **dict(ZUD_TOUT, CBRefoulement=False, CBZudManchette=True, IIZudFaceAcces=0, IIZudPressostat=0))]},
    {"Nom": "ZUD RIEN", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=8, CodeArticle="11058302", Libelle="Zud 5000 1V", **ZUD_RIEN)]},
    {"Nom": "ZUD SANS", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=8, CodeArticle="11058300", Libelle="Zud 1V",
        **dict(ZUD_TOUT, CBRefoulement=False, CBZudManchette=True, IIZudFaceAcces=2, IIZudPressostat=2))]},
    {"Nom": "NORB62", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=9, CodeArticle="11058401", Libelle="Norbaxi 6.2 kW 1V",
        Reseaux={"ReseauRefoulement": (RECT(700, 700), [RECT(700, 700, 0, "800")])}, **NORBAXI_TOUT)]},
    {"Nom": "NORB RIEN", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=9, CodeArticle="11058401", Libelle="Norbaxi 6.2 kW 1V", **NORBAXI_RIEN)]},
    {"Nom": "NORB2V", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=9, CodeArticle="11039071", Libelle="Norbaxi 8.4 kW 2V DAH", CBVentilo2Vitesses=True,
        Reseaux={"ReseauRefoulement": (CIRC(630), [CIRC(630, 0, "800")])},
        **dict(NORBAXI_TOUT, CBNorbaxiTransfoRefoul=True, IINorbaxiSupportTerrasse=0))]},
    {"Nom": "NORB2V AUTRE", "Type": 1, "Etages": [dict(
        Nature=1, FormatVentil=9, CodeArticle="11039099", Libelle="Norbaxi 10.0 kW 2V", CBVentilo2Vitesses=True,
        **dict(NORBAXI_RIEN, CBNorbaxiToutEnUn=True, CBNorbaxiTransfoRefoul=True, CBNorbaxiSupportTerrasse=True,
               IINorbaxiSupportTerrasse=2))]},
]

# --- Tunnel and ceiling shutters ----------------------------------------------
ZOBU_TOUT = dict(CBFinCourse=True, IIFinCourse=-1, CBDebutCourse=True, IIDebutCourse=-1, CBVentEmission=True,
                 IIVentEmission=-1, CBVentRupture=True, IIVentRupture=-1, CBRearm=True, IIRearm=-1,
                 JointVisse=True, IIDurnapi=-1, GrilleKN=0)
ZOBU_RIEN = {k: (False if k.startswith("CB") or k == "JointVisse" else v) for k, v in ZOBU_TOUT.items()}
ZOBU = dict(Nature=3, CodeArticle="11051144", Libelle="Zobu DES EI90", DimensionX=600, DimensionY=400,
            Debit=6000, IndiceVolet=60)
HOVIMAT = dict(Nature=5, CodeArticle="11046101", Libelle="Hovimat El 90 S", DimensionX=700, DimensionY=400,
               Debit=4500, IndiceVolet=62)

ETUDES["zobu_hovimat"] = [
    {"Nom": "VH1", "Etages": [
        tete(),
        dict(ZOBU, RepereVolet="VH1-P3", **ZOBU_TOUT),
        dict(ZOBU, **dict(ZOBU_TOUT, IIFinCourse=1, IIDebutCourse=1, IIVentEmission=1, IIVentRupture=1,
                          IIRearm=1, IIDurnapi=0, GrilleKN=1)),
        dict(ZOBU, ComposantPose=False, **ZOBU_TOUT),
        dict(ZOBU, **dict(ZOBU_RIEN, GrilleKN=7)),
    ]},
    {"Nom": "VH2", "Etages": [
        tete(),
        dict(HOVIMAT, CBHovimatContac=True, IIHovimatContac=5, CBHovimatFcu2=True, IIHovimatFcu2=0, GrilleKN=1),
        dict(HOVIMAT, CBHovimatContac=True, IIHovimatContac=-1, CBHovimatFcu2=False, GrilleKN=2),
        dict(HOVIMAT, CBHovimatContac=False, CBHovimatFcu2=False, GrilleKN=0),
    ]},
]

# --- Facade openings ----------------------------------------------------------
FENLURK = dict(Nature=4, FormatVentil=6, CodeArticle="11046202", Libelle="Fenlurk Lames 2013", DimensionX=700,
               DimensionY=750, CodeArticleCC="11048302", CodeArticleQWA="11049302", Debit=3000, IndiceVolet=65)
FENLURK_TOUT = dict(CBFenlurkIsolation=True, CBFenlurkDeclencheur=True, IIFenlurkDeclencheur=2,
                    CBFenlurkFCUDCU=True, CBFenlurkFCBDCB=True, CBFenlurkMoteur=True, ContreCadre=0, Grille=0)
FENLURK_RIEN = dict(CBFenlurkIsolation=False, CBFenlurkDeclencheur=False, CBFenlurkFCUDCU=False,
                    CBFenlurkFCBDCB=False, CBFenlurkMoteur=False, ContreCadre=1, Grille=2)
PANNEAU = dict(Nature=4, FormatVentil=10, CodeArticle="11046203", Libelle="Fenlurk Panneau 2012", DimensionX=1300,
               DimensionY=800, Debit=3000, IndiceVolet=66)
PANNEAU_TOUT = dict(CBFenlurkPanneauDeclencheur=True, IIFenlurkPanneauDeclencheur=3, CBFenlurkPanneauFCUDCU=True,
                    cbFenlurkPRemplissage=True, IIFenlurkPRemplissage=1, CBFenlurkPanneauFinition=True,
                    IIFenlurkPanneauFinition=2, CBFenlurkPanneauRelevant=True, CBUtiliserReservation=True,
                    FenlurkPanneauLargeurReservation=1000, FenlurkPanneauHauteurReservation=780, Grille=1,
                    ContreCadre=0)
PANNEAU_RIEN = dict(CBFenlurkPanneauDeclencheur=False, CBFenlurkPanneauFCUDCU=False, cbFenlurkPRemplissage=False,
                    CBFenlurkPanneauFinition=False, CBFenlurkPanneauRelevant=False, CBUtiliserReservation=False,
                    Grille=2, ContreCadre=1)
SEPLUK = dict(Nature=4, FormatVentil=13, CodeArticle="11046204", Libelle="Sepluk", DimensionX=900, DimensionY=500,
              Debit=2500, IndiceVolet=67)
BRODIMEXA = dict(Nature=4, FormatVentil=5, CodeArticle="11046201", Libelle="Brodimexa", CodeArticleCC="11048301",
                 CodeArticleQWA="11049301", Debit=2800, IndiceVolet=64)
BRODIMEXA_TOUT = dict(CBDeclencheurBrodimexa=True, IIDeclencheurBrodimexa=-1, CBFCUBrodimexa=True,
                      CBDCUBrodimexa=True, CBFCBBrodimexa=True, CBDCBBrodimexa=True, ContreCadre=0, Grille=1,
                      GrilleExterieure=5)
BRODIMEXA_RIEN = dict(CBDeclencheurBrodimexa=False, CBFCUBrodimexa=False, CBDCUBrodimexa=False,
                      CBFCBBrodimexa=False, CBDCBBrodimexa=False, ContreCadre=1, Grille=2, GrilleExterieure=4)

ETUDES["ouvrants"] = [
    {"Nom": "FENLURK", "Type": 1, "Etages": [
        tete(),
        dict(FENLURK, **FENLURK_TOUT),
        dict(FENLURK, **dict(FENLURK_TOUT, CBFenlurkIsolation=False, ContreCadre=1, Grille=1)),
        dict(FENLURK, **FENLURK_RIEN),
    ]},
    {"Nom": "PANNEAU", "Type": 1, "Etages": [
        tete(),
        dict(PANNEAU, **PANNEAU_TOUT),
        dict(PANNEAU, DimensionX=1200, **dict(PANNEAU_TOUT, CBUtiliserReservation=False, Grille=0)),
        dict(PANNEAU, **PANNEAU_RIEN),
    ]},
    {"Nom": "SEPLUK", "Type": 1, "Etages": [
        tete(),
        dict(SEPLUK, IISeplukDeclencheur=-1, CBSeplukFCU1DCU1=True, CBSeplukFCU2DCU2=True, CBSeplukPeinture=True,
             CBUtiliserReservation=True, FenlurkPanneauLargeurReservation=800, FenlurkPanneauHauteurReservation=600,
             Grille=0, ContreCadre=0),
        dict(SEPLUK, IISeplukDeclencheur=2, CBSeplukFCU1DCU1=False, CBSeplukFCU2DCU2=False, CBSeplukPeinture=False,
             Grille=1, ContreCadre=1),
        dict(SEPLUK, IISeplukDeclencheur=9, Grille=0, ContreCadre=1),
    ]},
    {"Nom": "BRODIMEXA", "Type": 1, "Etages": [
        tete(),
        dict(BRODIMEXA, DimensionX=600, DimensionY=420, **BRODIMEXA_TOUT),
        dict(BRODIMEXA, DimensionX=1000, DimensionY=800, **dict(BRODIMEXA_TOUT, IIDeclencheurBrodimexa=5,
                                                                 GrilleExterieure=7)),
        dict(BRODIMEXA, DimensionX=700, DimensionY=320, **dict(BRODIMEXA_TOUT, IIDeclencheurBrodimexa=6, Grille=0,
                                                                GrilleExterieure=6)),
        dict(BRODIMEXA, DimensionX=600, DimensionY=420, **BRODIMEXA_RIEN),
        dict(BRODIMEXA, DimensionX=600, DimensionY=420, **dict(BRODIMEXA_RIEN, Grille=0, GrilleExterieure=5)),
        dict(BRODIMEXA, DimensionX=600, DimensionY=420, **dict(BRODIMEXA_RIEN, GrilleExterieure=9, Grille=3)),
        dict(Nature=4, FormatVentil=12, CodeArticle="11046299", Libelle="Ouvrant inconnu", Debit=1000),
    ]},
]

# --- Dujamir shutters and the intumescent joint ---------------------------------
DUJAMIR = dict(Nature=0, FamilleVolet=0, CodeArticle="11044205", Libelle="Dujamir D 1V EI60 Manuel",
               IndiceVolet=0, DimensionX=600, DimensionY=500, NombreVantail=1, CodeArticleCC="11048110",
               CodeArticleQWA="11049110", Debit=4000, CBDeclancheur=True)
DUJAMIR_TOUT = dict(
    DegreCoupeFeu=2, ContreCadre=0, Mecanisme=1, Motorisation=0, IIDeclancheur=1, CBDCU=True, CBFCU=True,
    CBDCB=True, CBFCB=True, CBAdaptateur=True, IIAdaptateur=0, CBSerrureCarree=True, IISerrureCarree=-1,
    JointVisse=True, Grille=1, IIQWAModeDeFixation=2, CBQWAKitCharniere=True, IIQWAKitCharniere=0,
    CBQWARalGroupe1=True, IIQWARalGroupe1=0, CBQWARalGroupe2=True, IIQWARalGroupe2=-1, CBQWARalGroupe3=True,
    IIQWARalGroupe3=0)
DUJAMIR_RIEN = dict(
    DegreCoupeFeu=1, ContreCadre=1, Mecanisme=0, Motorisation=0, IIDeclancheur=-1, CBDCU=False, CBFCU=False,
    CBDCB=False, CBFCB=False, CBAdaptateur=False, CBSerrureCarree=False, JointVisse=False, Grille=255,
    CBQWAKitCharniere=False, CBQWARalGroupe1=False, CBQWARalGroupe2=False, CBQWARalGroupe3=False)

ETUDES["dujamir"] = [
    {"Nom": "VH1", "Etages": [
        tete(),
        dict(DUJAMIR, **DUJAMIR_TOUT),
        dict(DUJAMIR, **DUJAMIR_RIEN),
        # Motor-ready, fitted with its counter-frame in the wall (ContreCadre 1).
        dict(DUJAMIR, CodeArticle="11044260", Libelle="Dujamir D 1V EI60 Motorisable", IndiceVolet=2,
             DimensionX=700, DimensionY=600, **dict(DUJAMIR_TOUT, Motorisation=1, ContreCadre=1, Grille=0)),
        dict(DUJAMIR, CodeArticle="11044210", Libelle="Dujamir D 2V EI60 Manuel", IndiceVolet=1, NombreVantail=2,
             **dict(DUJAMIR_TOUT, Motorisation=2, Mecanisme=0, Grille=0, DegreCoupeFeu=1)),
        dict(DUJAMIR, **dict(DUJAMIR_TOUT, Grille=2, DegreCoupeFeu=1)),
    ]},
    {"Nom": "VB1", "Type": 1, "Etages": [
        tete(),
        # A mechanism the code has no variant for.
        dict(DUJAMIR, CodeArticle="11044605", Libelle="Dujamir D 1V EI90 Motorisé", IndiceVolet=10,
             **dict(DUJAMIR_TOUT, DegreCoupeFeu=1)),
        dict(DUJAMIR, RepereVolet="VB1-SS1", **dict(DUJAMIR_RIEN, JointVisse=True)),
        dict(DUJAMIR, DimensionX=275, DimensionY=575, **dict(DUJAMIR_TOUT, DegreCoupeFeu=3, Grille=0)),
        dict(DUJAMIR, DimensionX=275, DimensionY=575, **DUJAMIR_RIEN),
        dict(DUJAMIR, FamilleVolet=2, Denomination="Volet d'une autre gamme", **DUJAMIR_TOUT),
    ]},
]

# --- Krabel shutters ------------------------------------------------------------
KRABEL = dict(Nature=0, FamilleVolet=1, CodeArticle="11044701", Libelle="Krabel D 1V EI90", IndiceVolet=36,
              DimensionX=600, DimensionY=400, NombreVantail=1, CodeArticleCC="11048210",
              CodeArticleQWA="11049210", Debit=3500, DegreCoupeFeu=2)
KRABEL_TOUT = dict(IIDeclancheurKrabel=-1, CBFCU1Krabel=True, IIFCU1Krabel=3, CBDCU1Krabel=True,
                   CBFCU2Krabel=True, CBDCU2Krabel=True, CBMoteurKrabel=True, CBKrabelEnjoliveur=True,
                   IIKrabelEnjoliveur=2, CBKrabelClipsBlocage=True, CBKrabelAntiRetour=True, ContreCadre=0,
                   Grille=3, IIModeleGrilleQweKrabel=2, CBQWA007Option50mm=True)
KRABEL_RIEN = dict(IIDeclancheurKrabel=2, CBFCU1Krabel=False, CBDCU1Krabel=False, CBFCU2Krabel=False,
                   CBDCU2Krabel=False, CBMoteurKrabel=False, CBKrabelEnjoliveur=False, CBKrabelClipsBlocage=False,
                   CBKrabelAntiRetour=False, ContreCadre=1, Grille=1, CBQWA007Option50mm=False)

ETUDES["krabel"] = [
    {"Nom": "VH1", "Etages": [
        tete(),
        dict(KRABEL, **KRABEL_TOUT),
        dict(KRABEL, **KRABEL_RIEN),
        # No motor below 350 mm; a trim index outside the list.
        dict(KRABEL, DimensionY=350, **dict(KRABEL_TOUT, Grille=0, IIKrabelEnjoliveur=5)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=2)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=4, IIModeleGrilleQweKrabel=1)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=3, IIModeleGrilleQweKrabel=3)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=3, IIModeleGrilleQweKrabel=4)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=4, IIModeleGrilleQweKrabel=5)),
        dict(KRABEL, **dict(KRABEL_RIEN, Grille=3, IIModeleGrilleQweKrabel=6)),
        dict(KRABEL, DimensionX=275, DimensionY=575, **dict(KRABEL_TOUT, Grille=0)),
    ]},
]

if __name__ == "__main__":
    for nom, colonnes in ETUDES.items():
        ecrit(nom, colonnes)
