#!/usr/bin/env python3
"""Writes the input of the sample acoustic project (Exemples/Acoustique_Salle_Conference_Belvedere.json)
in the application server's JSON form: an extraction fan of the Belvédère business centre (Gurbix
500 1V at 4000 m3/h) with the duct network to the conference room upstream of it and the discharge
network downstream, every component family present in both.

The components themselves ("composants") are left empty here: the acoustic tests of
VentilationModels rebuild them from these input records, compute them with the scripted silencer
service and, with TMX_ECRIT_EXEMPLES=1, write the file back complete (ExempleAcoustique test).

Usage: scripts/exemple_acoustique.py > Exemples/Acoustique_Salle_Conference_Belvedere.json
"""
import json
import sys

UNITE = "u_globalKrymo."


class Ids:
    def __init__(self):
        self.n = 0

    def suivant(self):
        self.n += 1
        return self.n


def instance(ids, classe, champs):
    o = {"type": UNITE + classe, "id": ids.suivant(), "fields": {}}
    o["fields"] = champs(ids) if callable(champs) else champs
    return o


def entree(famille, debit, d=0.0, l=0.0, h=0.0, **autres):
    e = {
        "famille": famille, "debit": debit, "diametre": d, "largeur": l, "hauteur": h,
        "attenuation": [0] * 8, "regeneration": [0] * 8, "lw": [0] * 8,
        "typeLineaire": 0, "longueur": 0, "nombreDeCoudes": 0, "angleCoude": 0, "aubes": 0,
        "typeDerivation": 0, "angleDerivation": 0, "nature": 0,
        "diametreBranche": 0, "largeurBranche": 0, "hauteurBranche": 0,
        "debitTotalBranche": 0, "debitTotalBranche2": 0, "typeReduction": 0,
        "nouveauDiametreReduction": 0, "nouvelleLargeurReduction": 0, "nouvelleHauteurReduction": 0,
        "angleTransitionReduction": 0, "nouveauDiametreTransformation": 0,
        "nouvelleLargeurTransformation": 0, "nouvelleHauteurTransformation": 0,
        "angleTransitionTransformation": 0, "angleFermeture": 0, "typeCompartimentage": 0,
        "libelle": "", "isoNr": 0, "ak": 0, "ubraAuto": False, "profondeur": 0, "epaisseur": 0,
        "epaisseurRives": 0, "nbBaffles": 0, "ecartement": 0, "puissanceSouhaitee": 0,
        "pressionSouhaitee": 0, "distance": 8,
    }
    for cle, valeur in autres.items():
        assert cle in e, cle
        e[cle] = valeur
    return e


# From the fan's inlet to the conference room (3000 m3/h reach the room, 1000 m3/h leave for the
# meeting rooms at the first branch).
AMONT = [
    entree(10, 4000, 0.5, nbBaffles=2),                                         # round silencer with baffles
    entree(1, 4000, 0.5, typeLineaire=1, longueur=4.0),                        # plain round duct
    entree(2, 4000, 0.5, angleCoude=90),                                       # round elbow
    entree(3, 3000, 0.5, typeDerivation=1, angleDerivation=90, nature=1,
           diametreBranche=0.25, debitTotalBranche=1000),                      # takeoff to the meeting rooms
    entree(4, 3000, typeReduction=3, nouveauDiametreReduction=0.4, angleTransitionReduction=30),
    entree(1, 3000, 0.4, typeLineaire=4, longueur=3.0, nombreDeCoudes=2),      # lined duct
    entree(6, 3000, 0.4, angleFermeture=15),                                   # balancing damper
    entree(7, 3000, 0.4, typeCompartimentage=1),                               # fire-compartment piece
    entree(5, 3000, nouvelleLargeurTransformation=0.6, nouvelleHauteurTransformation=0.25,
           angleTransitionTransformation=30),                                   # to the ceiling void
    entree(10, 3000, 0, 0.6, 0.25, profondeur=1200, epaisseur=100, epaisseurRives=50,
           nbBaffles=3, puissanceSouhaitee=35),                                 # sized by the service
    entree(1, 3000, 0, 0.6, 0.25, typeLineaire=1, longueur=2.0),
    entree(2, 3000, 0, 0.6, 0.25, angleCoude=90, aubes=2),                     # elbow with vanes
    entree(8, 3000, 0, 0.6, 0.25, libelle="Plénum de soufflage", isoNr=25),
    entree(9, 3000, 0, 0.6, 0.25, ak=0.12, regeneration=[28, 27, 26, 24, 22, 19, 15, 10]),
]

# From the fan's outlet to the roof.
AVAL = [
    entree(1, 4000, 0.5, typeLineaire=1, longueur=6.0),
    entree(2, 4000, 0.5, angleCoude=45),
    entree(10, 4000, 0.5),                                                      # silencer without baffles
    entree(1, 4000, 0.5, typeLineaire=2, longueur=2.0, nombreDeCoudes=1),
    entree(1, 4000, 0.5, typeLineaire=3, longueur=1.5),
    entree(7, 4000, 0.5, typeCompartimentage=3),
    entree(3, 4000, 0.5, typeDerivation=2, angleDerivation=180, debitTotalBranche=500),
    entree(4, 4500, typeReduction=1, nouveauDiametreReduction=0.63),            # abrupt expansion
    entree(1, 4500, 0.63, typeLineaire=5, longueur=2.0),
    entree(3, 4500, 0.63, typeDerivation=3, angleDerivation=90, nature=2,
           debitTotalBranche=300, debitTotalBranche2=200),
    entree(5, 5000, nouvelleLargeurTransformation=0.8, nouvelleHauteurTransformation=0.4,
           angleTransitionTransformation=30),
    entree(4, 5000, typeReduction=3, nouvelleLargeurReduction=1.0, nouvelleHauteurReduction=0.5,
           angleTransitionReduction=20),
    entree(6, 5000, 0, 1.0, 0.5, angleFermeture=10),
    entree(8, 5000, 0, 1.0, 0.5, libelle="Auvent pare-pluie", attenuation=[1, 1, 2, 2, 3, 3, 3, 3],
           regeneration=[22, 20, 18, 16, 14, 12, 10, 10]),
    entree(9, 5000, 0, 1.0, 0.5, ak=0.35),
]


def reseau(ids, type_reseau, entrees):
    def champs(ids):
        return {
            "fTypeReseau": type_reseau,
            "composants": [],
            "interfaceComposants": [instance(ids, "TInterfaceComposantKrymo", e) for e in entrees],
        }
    return instance(ids, "TReseauKrymo", champs)


def projet():
    ids = Ids()

    def champs(ids):
        return {
            "fIndexProjet": 1027,
            "fNom": "Salle de conférence R+3",
            "fDateCreation": "18/03/2024",
            "fMarche": 1,
            "fSens": 1,
            "fSocieteExp": "Aérotech Conseil",
            "fNomExp": "Claire Vasseur",
            "fSocieteDest": "SCI Le Belvédère",
            "fNomDest": "Marc Delorme",
            "fEmailDest": "m.delorme@belvedere-affaires.example",
            "fCommentaires": "Extraction de la salle de conférence, caisson en terrasse.",
            "ventilateur": instance(ids, "TVentilateurKrymo", {
                "fNom": "Gurbix 500 1V",
                "fDebit": 4000,
                "fTypeVitesse": 1,
                "lw": [82, 84, 86, 85, 83, 80, 76, 71],
                "dimensionsReseauAmont": [0.5, 0, 0],
                "dimensionsReseauAval": [0.5, 0, 0],
            }),
            "reseauAmont": reseau(ids, 1, AMONT),
            "reseauAval": reseau(ids, 2, AVAL),
            "local": instance(ids, "TLocalKrymo", {
                "fNePasIntegrerLocalDansCalcul": False,
                "fSabine": 45.0,
                "fNomTerminal": "Bouche de soufflage BDS 600",
                "fDebitTerminal": 3000,
                "fDistance": 2.5,
                "fDirectivite": 2,
                "fDistanceBruit": 1.5,
                "fDirectiviteBruit": 2,
                "fAkTerminal": 0.12,
                "dimension": [12.0, 8.0, 3.0],
                "lwTerminal": [30, 29, 27, 25, 23, 20, 16, 11],
                "lwComplementaire": [0] * 8,
            }),
            "infoPiegeASon": instance(ids, "TInfoPiegeASonKrymo", {
                "fExigence": 1, "fExigence_Lw": 0, "fExigence_Lp": 35, "fDistance_m": 8,
            }),
        }
    return instance(ids, "TProjetKrymo", champs)


if __name__ == "__main__":
    json.dump(projet(), sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")
