#!/usr/bin/env python3
"""Writes the documents of the documentation windows (Documentations/) and
their two lists, Donnees/Documentations.csv (the documentation list) and
Donnees/Docs.csv (the tile browser). Fictional content, one A4 page each, in
the style of the set-up dialog's help documents, whose writer is reused
(importing it writes those documents again, unchanged). Run
scripts/images_documentations.sh afterwards for the thumbnails."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ecrit_documents_dialogues import RACINE, pdf  # noqa: E402

DOCS = os.path.join(RACINE, "Documentations")


def doc(nom, titre, sous_titre, paragraphes):
    pdf(os.path.join(DOCS, nom), titre, sous_titre, paragraphes)


doc("TROMALYXE_Benefice.pdf", "Tromalyxe", "Ce que le logiciel apporte à vos études de désenfumage",
    [("Une étude complète en une seule saisie",
      ["Les conduits, leurs niveaux, les volets et le ventilateur sont décrits une fois :",
       "les scénarios d'incendie, les vitesses et les pertes de charge en découlent."]),
     ("Des produits choisis pour vous",
      ["Dimensions des volets Krabel, Dujamir, Hovimat et Zobu proposées au plus juste,",
       "ventilateurs Gurbix et tourelles Wistorelag vérifiés sur leurs courbes."]),
     ("Des documents prêts à transmettre",
      ["Tableaux des conduits, fiches détaillées par niveau, fiches techniques PDF,",
       "liste du matériel et devis chiffré en quelques clics."])])

doc("Guide_Prise_En_Main_Tromalyxe.pdf", "Guide de prise en main", "Créer une étude, ses conduits et son devis",
    [("1. L'étude",
      ["Page d'accueil, « Gestion de projet » : saisissez le nom de l'étude et le destinataire.",
       "Enregistrez-la tout de suite : Tromalyxe propose le dossier « Mes Projets Tromalyxe »."]),
     ("2. Les conduits",
      ["« Ajouter un conduit d'extraction » ouvre l'assistant : niveaux, hauteur sous plafond,",
       "dimensions intérieures du conduit et gamme de volets par défaut."]),
     ("3. Les volets et le ventilateur",
      ["Sur la page du conduit, recherchez le volet de chaque niveau puis le ventilateur :",
       "le point de fonctionnement s'affiche sur la courbe du ventilateur choisi."]),
     ("4. Le devis",
      ["Revenez à la page du projet : « Création du devis » reprend la liste du matériel."])])

doc("Prescription_Volets_Desenfumage.pdf", "Prescription des volets", "Texte type pour le CCTP - lot désenfumage",
    [("Volets de désenfumage",
      ["Les volets seront de type Krabel (ou équivalent), classés EI 60 S ou EI 120 S",
       "selon le degré coupe-feu des parois traversées, marqués CE selon la NF EN 12101-8."]),
     ("Commande et réarmement",
      ["Déclencheur électromagnétique à émission ou à rupture de courant 24/48 V ;",
       "réarmement manuel ou par moteur de réarmement selon la hauteur du volet."]),
     ("Grilles",
      ["Grille de finition en aluminium laqué blanc, passage libre au moins égal à 0,8 fois",
       "la section du volet."])])

doc("Prescription_Ventilateurs_Desenfumage.pdf", "Prescription des ventilateurs",
    "Texte type pour le CCTP - ventilateurs de désenfumage",
    [("Tourelles et caissons",
      ["Ventilateurs de type Wistorelag (tourelle) ou Gurbix F400 (caisson), résistant",
       "à 400 °C pendant 2 heures, classés F400-120 selon la NF EN 12101-3."]),
     ("Point de fonctionnement",
      ["Débit du niveau sinistré augmenté des fuites des volets fermés,",
       "pression disponible justifiée par la note de calcul Tromalyxe."])])

doc("Reglementation_Desenfumage_ERP.pdf", "Désenfumage des ERP", "Circulations horizontales encloisonnées",
    [("Principe",
      ["Extraction mécanique en partie haute, amenée d'air naturelle ou mécanique en partie basse.",
       "Débit d'extraction de 0,5 m3/s par unité de passage de la circulation."]),
     ("Vitesses et fuites",
      ["La vitesse au droit des amenées d'air ne dépasse pas 5 m/s.",
       "Les fuites des volets fermés s'ajoutent au débit du niveau sinistré."])])

doc("Reglementation_Desenfumage_Habitation.pdf", "Désenfumage des bâtiments d'habitation",
    "Habitations de la 3e famille B et de la 4e famille",
    [("Circulations horizontales",
      ["Désenfumage obligatoire des circulations horizontales encloisonnées.",
       "Volets d'extraction et d'amenée d'air à chaque niveau, commandés étage par étage."]),
     ("Conduits",
      ["Section des conduits au moins égale à 20 dm2 ; rapport des côtés au plus égal à 2."])])

doc("Catalogue_Volets_Krabel.pdf", "Volets Krabel", "Volets de désenfumage à 1 et 2 vantaux",
    [("Gamme",
      ["Krabel 1V : de 200 x 300 à 800 x 900 mm, EI 90 S et EI 120 S.",
       "Krabel 2V : de 600 x 400 à 1200 x 1000 mm, EI 90 S et EI 120 S."]),
     ("Options",
      ["Moteur de réarmement, contacts de position début et fin de course,",
       "grille « +Grille » ou « Classic », contre-cadre de montage en applique."])])

doc("Catalogue_Ventilateurs_Gurbix.pdf", "Ventilateurs Gurbix", "Caissons de désenfumage et de ventilation",
    [("Gurbix",
      ["Caissons 1 et 2 vitesses, diamètres de 400 à 800 mm, jusqu'à 40 000 m3/h.",
       "Moteur hors flux d'air, accès par panneau démontable."]),
     ("Gurbix F400",
      ["Version désenfumage 400 °C / 2 h, diamètres de 500 à 630 mm.",
       "Livré avec interrupteur de proximité et plots antivibratiles."])])

doc("Notice_Pose_Volets_Hovimat.pdf", "Notice de pose Hovimat", "Volets de plafond EI 90 S et EI 120 S",
    [("Réservation",
      ["Réservation dans la dalle : dimensions du volet + 20 mm sur chaque côté.",
       "Le volet se pose par le dessous, tunnel scellé au mortier de plâtre."]),
     ("Raccordement",
      ["Déclencheur raccordé au tableau de commande par câble CR1.",
       "Vérifier l'ouverture complète du vantail avant la pose de la grille."])])


def csv(nom, lignes):
    with open(os.path.join(RACINE, "Donnees", nom), "w", encoding="utf-8", newline="") as f:
        for ligne in lignes:
            f.write(ligne + "\r\n")


csv("Documentations.csv", [
    "Document;Catégorie;Description;Type;Fichier;Mise à jour",
    "Guide de prise en main;Utilisation de Tromalyxe;Créer une étude, ses conduits et son devis;PDF;"
    "Guide_Prise_En_Main_Tromalyxe.pdf;03/2024",
    "Création d'un conduit d'extraction;Utilisation de Tromalyxe;Paramètres de l'assistant et montages des volets;PDF;"
    "ParametreDeCreationDUnConduitDExtraction.pdf;01/2024",
    "Volets Krabel;Volets de désenfumage;Pages catalogue, 1 et 2 vantaux;PDF;Catalogue_Volets_Krabel.pdf;09/2023",
    "Notice de pose des volets Hovimat;Volets de désenfumage;Pose en plafond, EI 90 S et EI 120 S;PDF;"
    "Notice_Pose_Volets_Hovimat.pdf;11/2023",
    "Moteur de réarmement;Volets de désenfumage;Moteurs électriques des volets Krabel;PDF;"
    "brefanux_kelvo_catalogue-2017.pdf;05/2023",
    "Ventilateurs Gurbix;Ventilateurs de désenfumage;Caissons Gurbix et Gurbix F400;PDF;"
    "Catalogue_Ventilateurs_Gurbix.pdf;10/2023",
    "Prescription des ventilateurs;Ventilateurs de désenfumage;Texte type du CCTP;PDF;"
    "Prescription_Ventilateurs_Desenfumage.pdf;10/2023",
    "Désenfumage des ERP;Réglementation;Circulations horizontales encloisonnées;PDF;"
    "Reglementation_Desenfumage_ERP.pdf;02/2024",
    "Désenfumage des bâtiments d'habitation;Réglementation;3e famille B et 4e famille;PDF;"
    "Reglementation_Desenfumage_Habitation.pdf;02/2024",
    "Degré coupe-feu des volets;Réglementation;Choix selon le type de bâtiment;PDF;"
    "volet_degre_coupe_feu_batiment_ERP.pdf;06/2023",
    "Prescription des volets (texte modifiable);Réglementation;Texte du CCTP à reprendre dans votre traitement de texte;"
    "DOC;Prescription_Volets_Desenfumage.doc;10/2023",
])

csv("Docs.csv", [
    "Actif;Nom;Categorie;Reference;Description;TypeDoc;Vignette;Fichier",
    "1;Volets de désenfumage;Prescription;PRE-VOL-01;Texte type du CCTP : volets Krabel, Dujamir "
    "et Hovimat en conduit collectif.;DOC;;Prescription_Volets_Desenfumage.pdf",
    "1;Ventilateurs de désenfumage;Prescription;PRE-VEN-01;Texte type du CCTP : tourelles "
    "Wistorelag et caissons Gurbix F400 400 °C / 2 h.;DOC;;Prescription_Ventilateurs_Desenfumage.pdf",
    "1;Pose des volets Hovimat;Prescription;NOT-HOV;Pose en plafond des volets Hovimat EI 90 S et "
    "EI 120 S.;DOC;Vignette_Notice_Pose_Volets_Hovimat.png;Notice_Pose_Volets_Hovimat.pdf",
    "1;Désenfumage des ERP;Réglementation;REG-ERP;Règles du désenfumage mécanique des circulations dans les "
    "établissements recevant du public.;PDF;;Reglementation_Desenfumage_ERP.pdf",
    "1;Désenfumage habitation;Réglementation;REG-HAB;Circulations horizontales encloisonnées des "
    "habitations de 3e et 4e familles.;PDF;;Reglementation_Desenfumage_Habitation.pdf",
    "1;Degré coupe-feu;Réglementation;REG-CF;Choix du degré coupe-feu des volets selon le type de "
    "bâtiment.;PDF;;volet_degre_coupe_feu_batiment_ERP.pdf",
    "1;Volets Krabel;Catalogue;KAT-KRA;Pages catalogue des volets Krabel à 1 et 2 vantaux, EI 90 S et EI 120 S.;"
    "KATA;Vignette_Catalogue_Volets_Krabel.png;Catalogue_Volets_Krabel.pdf",
    "1;Ventilateurs Gurbix;Catalogue;KAT-GUR;Pages catalogue des caissons de désenfumage Gurbix et Gurbix F400.;"
    "KATA;Vignette_Catalogue_Ventilateurs_Gurbix.png;Catalogue_Ventilateurs_Gurbix.pdf",
    "0;Catalogue 2014;Catalogue;KAT-2014;Retiré : remplacé par les pages catalogue actuelles.;KATA;;"
    "Catalogue_2014.pdf",
    "1;Moteur de réarmement;Catalogue;KAT-MOT;Moteurs de réarmement électriques des volets Krabel.;KATA;;"
    "brefanux_kelvo_catalogue-2017.pdf",
    "1;KELVO Désenfumage;Internet;WEB-DES;Les produits de désenfumage, les actualités et les contacts "
    "régionaux.;KELVO;;https://www.trobanik-zelbor.fr/desenfumage",
    "1;Espace professionnels;Internet;WEB-PRO;Documentations à jour, tarifs et suivi de vos devis.;KELVO;;"
    "https://pro.trobanik-zelbor.fr",
    "1;Créer une étude;Tutoriel;VID-ETU;Du premier conduit au devis : la prise en main de "
    "Tromalyxe en vidéo.;VIDEO;;https://videos.trobanik-zelbor.fr/tromalyxe/creer-une-etude",
    "1;Choisir un ventilateur;Tutoriel;VID-VEN;Le module ventilateur pas à pas : débit, pression et "
    "choix de la tourelle.;VIDEO;;https://videos.trobanik-zelbor.fr/tromalyxe/module-ventilateur",
])
