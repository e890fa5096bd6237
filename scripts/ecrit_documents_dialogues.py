#!/usr/bin/env python3
"""Writes the short PDF documents that the conduit set-up dialog's help
buttons open: the teaching summary (Donnees/), the fire-rating guide, the
conduit-creation parameters and the rearming motor's catalogue
(Documentations/). Fictional content, one A4 page each, Helvetica text with
a coloured title band."""
import os

RACINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def echappe(texte):
    return texte.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)").encode("cp1252")


def pdf(chemin, titre, sous_titre, paragraphes):
    flux = bytearray()
    # Title band.
    flux += b"0.122 0.208 0.325 rg 0 762 595 80 re f\n"
    flux += b"0.886 0.455 0.169 rg 0 756 595 6 re f\n"
    flux += b"BT 1 1 1 rg /F2 20 Tf 40 800 Td (" + echappe(titre) + b") Tj ET\n"
    flux += b"BT 1 1 1 rg /F1 11 Tf 40 778 Td (" + echappe(sous_titre) + b") Tj ET\n"
    y = 720
    for intertitre, lignes in paragraphes:
        flux += b"BT 0.122 0.208 0.325 rg /F2 13 Tf 40 %d Td (" % y + echappe(intertitre) + b") Tj ET\n"
        y -= 20
        for ligne in lignes:
            flux += b"BT 0.15 0.15 0.15 rg /F1 10.5 Tf 52 %d Td (" % y + echappe(ligne) + b") Tj ET\n"
            y -= 15
        y -= 12
    flux += b"0.75 0.8 0.86 RG 40 60 m 555 60 l S\n"
    flux += b"BT 0.4 0.4 0.4 rg /F1 8.5 Tf 40 46 Td (" + echappe(
        "Document d'information Tromalyxe - exemple fictif fourni avec le logiciel.") + b") Tj ET\n"
    objets = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(flux) + bytes(flux) + b"endstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        b"<< /Title (" + echappe(titre) + b") /Producer (Tromalyxe) >>",
    ]
    sortie = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    positions = []
    for i, objet in enumerate(objets, 1):
        positions.append(len(sortie))
        sortie += b"%d 0 obj\n" % i + objet + b"\nendobj\n"
    xref = len(sortie)
    sortie += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objets) + 1)
    for p in positions:
        sortie += b"%010d 00000 n \n" % p
    sortie += b"trailer\n<< /Size %d /Root 1 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objets) + 1, len(objets), xref)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(sortie)


pdf(os.path.join(RACINE, "Donnees", "Synthèse pédagogique.pdf"),
    "Synthèse pédagogique", "Désenfumage mécanique des circulations horizontales",
    [("Débit d'extraction",
      ["Le débit saisi est celui du volet ouvert à l'étage sinistré, en m3/h.",
       "Il se déduit de la surface de la circulation et du taux de renouvellement retenu.",
       "Exemple : circulation de 2,4 m x 30 m, 0,5 m3/s par unité de passage : 3 600 m3/h."]),
     ("Vitesse au volet",
      ["La vitesse maximum de sélection limite les dimensions proposées pour le volet.",
       "Une vitesse faible donne un volet plus grand et une perte de charge plus faible.",
       "La vitesse maximum autorisée se règle dans le mode expert (20 m/s par défaut)."]),
     ("Fuites des volets fermés",
      ["Chaque volet fermé laisse passer un débit de fuite, en pourcentage du débit nominal.",
       "Le ventilateur est choisi pour le débit de l'étage sinistré augmenté de ces fuites."])])

pdf(os.path.join(RACINE, "Documentations", "volet_degre_coupe_feu_batiment_ERP.pdf"),
    "Degré coupe-feu des volets", "Choix selon le type de bâtiment",
    [("Bâtiments d'habitation",
      ["3e et 4e familles : volets CF1h (EI 60 S) au minimum.",
       "Immeubles de grande hauteur : volets CF2h (EI 120 S)."]),
     ("Établissements recevant du public",
      ["Circulations horizontales encloisonnées : degré égal à celui des parois traversées.",
       "Locaux à risques importants : CF2h (EI 120 S).",
       "En CF2h, la grille « +Grille » n'est pas proposée : choisir une grille « Classic »."]),
     ("Amenées d'air",
      ["Les volets d'amenée d'air en conduit collectif sont proposés en PF 2H."])])

pdf(os.path.join(RACINE, "Documentations", "ParametreDeCreationDUnConduitDExtraction.pdf"),
    "Création d'un conduit d'extraction", "Paramètres de l'assistant et montages des volets",
    [("Étapes de l'assistant",
      ["1. Nom du conduit et nombre de niveaux (hors ventilateur), de 1 à 127.",
       "2. Hauteur sous plafond et dimensions intérieures du conduit, en mm.",
       "3. Gamme de volets et options par défaut des niveaux.",
       "4. Confirmation : les niveaux sont créés, du ventilateur au niveau le plus bas."]),
     ("Montages",
      ["Montage 1 : volet hors veine d'air, sur manchette déportée.",
       "Profondeur de manchette = épaisseur du volet - épaisseur du conduit.",
       "Montage 2 : volet pénétrant dans la veine d'air (pas de manchette).",
       "Montage 3 : intermédiaire, manchette au plus égale à la valeur ci-dessus."])])

pdf(os.path.join(RACINE, "Documentations", "brefanux_kelvo_catalogue-2017.pdf"),
    "Moteur de réarmement", "Catalogue des moteurs pour volets Krabel",
    [("Moteur de réarmement électrique",
      ["Tension d'alimentation : 24 ou 48 V continu.",
       "Intensité maximale : 2,5 A au réarmement.",
       "Temps de réarmement : moins de 30 secondes."]),
     ("Compatibilité",
      ["Volets Krabel dont la hauteur dépasse 350 mm.",
       "Se commande avec l'option « Moteur de réarmement » de la page Krabel."])])
