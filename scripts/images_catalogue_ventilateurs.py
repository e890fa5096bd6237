#!/usr/bin/env python3
"""Pictures of the product catalogue that the fan data sheets show
(Ressource/Catalogue_Zelbor/): the main picture, the dimension drawing and
the in-situation view of each smoke-fan family, the certification
pictograms and the accessories, in a flat style (navy lines, light fills).

The sheet prints a picture 6 cm high: each is drawn on a 240 x 180 grid and
written four times that size (960 x 720 pixels, about 300 dpi on paper); the
screens scale it down. Names are the catalogue folder's id, a dot and the
export's file name with ".jpg" (see MappingTable.csv).

Needs ImageMagick. Run from the repository root:
    python3 scripts/images_catalogue_ventilateurs.py
"""
import subprocess

DOSSIER = 'Ressource/Catalogue_Zelbor/'
ECHELLE = 4
NAVY, BLEU, GRIS = '#2b4a8b', '#3a6ea5', '#8a98a5'
POLICE = 'DejaVu-Sans'


def dessine(nom, fond, primitives, textes=()):
    """primitives: MVG drawing commands on the 240 x 180 grid; textes:
    (x, y, size, text) on the same grid."""
    args = ['convert', '-size', '%dx%d' % (240 * ECHELLE, 180 * ECHELLE), 'xc:' + fond,
            '-draw', 'scale %d,%d %s' % (ECHELLE, ECHELLE, ' '.join(primitives))]
    for x, y, taille, texte in textes:
        args += ['-stroke', 'none', '-fill', NAVY, '-font', POLICE, '-pointsize', str(taille * ECHELLE),
                 '-annotate', '+%d+%d' % (x * ECHELLE, y * ECHELLE), texte]
    args += ['-quality', '90', DOSSIER + nom]
    subprocess.run(args, check=True)


def trait(couleur=NAVY, largeur=2, remplissage='none'):
    return "stroke '%s' stroke-width %g fill '%s'" % (couleur, largeur, remplissage)


# Main pictures --------------------------------------------------------------

def tourelle(nom, capot):
    dessine(nom, 'white', [
        trait(remplissage='#dfe7f2'), 'rectangle 80,95 160,150', 'rectangle 65,150 175,160',
        trait(remplissage=capot), 'path "M 50,95 L 190,95 L 170,60 L 70,60 Z"',
        trait(remplissage='#b7c4cf'), 'rectangle 100,40 140,60',
        trait(largeur=1), 'line 90,110 150,110', 'line 90,125 150,125', 'line 90,140 150,140'])


def caisson(nom, corps, detail):
    prim = [trait(remplissage=corps), 'rectangle 40,50 200,140',
            trait(remplissage='#4a4a4a'), 'rectangle 55,140 65,152', 'rectangle 175,140 185,152',
            trait(remplissage='white'), 'circle 100,95 100,65', trait(largeur=1), 'circle 100,95 100,82']
    prim += detail
    dessine(nom, 'white', prim)


def helicoide(nom):
    dessine(nom, 'white', [
        trait(remplissage='#dfe7f2'), 'rectangle 60,40 180,140',
        trait(remplissage='white'), 'circle 120,90 120,40',
        trait(remplissage='#b7c4cf'), 'ellipse 120,68 10,22 0,360', 'ellipse 100,101 22,10 0,360',
        'ellipse 140,101 22,10 0,360', trait(remplissage=NAVY), 'circle 120,90 120,81'])


# Dimension drawings ---------------------------------------------------------

def cotes_tourelle(nom):
    dessine(nom, 'white', [
        trait(), 'path "M 60,60 L 180,60 L 190,80 L 50,80 Z"', 'rectangle 80,80 160,140', 'rectangle 70,140 170,150',
        trait(largeur=1), 'line 50,165 190,165', 'line 50,160 50,170', 'line 190,160 190,170',
        'line 205,60 205,150', 'line 200,60 210,60', 'line 200,150 210,150'],
        [(116, 178, 14, 'A'), (212, 110, 14, 'H')])


def cotes_caisson(nom):
    dessine(nom, 'white', [
        trait(), 'rectangle 40,40 190,130', 'circle 90,85 90,60', 'rectangle 190,65 215,105',
        trait(largeur=1), 'line 40,150 190,150', 'line 40,145 40,155', 'line 190,145 190,155',
        'line 20,40 20,130', 'line 15,40 25,40', 'line 15,130 25,130'],
        [(110, 168, 14, 'L'), (6, 90, 14, 'H')])


def cotes_helicoide(nom):
    dessine(nom, 'white', [
        trait(), 'rectangle 70,40 170,140', 'line 70,90 170,90', 'circle 120,90 120,60',
        trait(largeur=1), 'line 70,158 170,158', 'line 70,153 70,163', 'line 170,153 170,163',
        'line 190,40 190,140', 'line 185,40 195,40', 'line 185,140 195,140'],
        [(108, 176, 14, 'L'), (197, 95, 14, 'D')])


# In-situation views ---------------------------------------------------------

def situation_toiture(nom):
    dessine(nom, '#dfe9f3', [
        trait('none', 0, '#9a6b4b'), 'rectangle 0,130 240,180',
        trait('none', 0, GRIS), 'rectangle 95,80 145,130',
        trait('none', 0, '#b7c4cf'), 'ellipse 120,78 42,14 0,360',
        trait('none', 0, '#5b6b7a'), 'rectangle 112,50 128,66'])


def situation_local(nom, couleur):
    dessine(nom, '#e6e6e0', [
        trait('none', 0, '#b5b5ad'), 'rectangle 0,140 240,180',
        trait('none', 0, couleur), 'rectangle 60,70 180,140',
        trait('none', 0, '#c9d5c1'), 'circle 105,105 105,82',
        trait('none', 0, '#6d7f8c'), 'rectangle 180,88 240,104'])


def situation_paroi(nom):
    dessine(nom, '#e6e6e0', [
        trait('none', 0, '#c3b8a6'), 'rectangle 100,0 140,180',
        trait('none', 0, GRIS), 'rectangle 92,50 148,130',
        trait('none', 0, '#dfe7f2'), 'circle 120,90 120,64',
        trait(largeur=1), 'line 150,90 220,90', 'line 210,82 220,90', 'line 210,98 220,90'])


# Pictograms and accessories -------------------------------------------------

def picto(nom, texte, couleur):
    dessine(nom, 'white', [trait(couleur, 6, 'white'), 'roundrectangle 30,20 210,160 20,20'],
            [(60 if len(texte) <= 2 else 44, 112, 48 if len(texte) <= 2 else 40, texte)])


def accessoire(nom, primitives):
    dessine(nom, 'white', primitives)


def main():
    tourelle('12.GURBIX.jpg', '#c9d3df')
    tourelle('12.GURBIX_F400.jpg', '#e2b9a0')
    caisson('12.ZUMERAK_F400.jpg', '#a9b79a', [trait(largeur=1), 'rectangle 140,65 185,125'])
    caisson('12.MAFRU.jpg', '#b7a98f', [trait(largeur=1), 'rectangle 150,60 185,80'])
    caisson('12.MORBULI.jpg', '#9fb3c2', [trait(largeur=1), 'rectangle 150,60 185,120'])
    caisson('12.WISTORELAG_R.jpg', '#c2b59f', [trait(largeur=1), 'line 140,60 140,130', 'line 150,60 150,130'])
    caisson('12.WISTORELAG_T.jpg', '#b3bfcc', [trait(largeur=1), 'rectangle 140,60 190,130', 'line 140,95 190,95'])
    caisson('12.Caisson_CZR_Face.jpg', '#bea06e', [trait(largeur=1), 'line 140,70 190,70', 'line 140,85 190,85',
                                                   'line 140,100 190,100', 'line 140,115 190,115'])
    caisson('12.Caisson_CZT_Face.jpg', '#8296b9', [trait(remplissage=NAVY), 'rectangle 90,30 150,50'])
    helicoide('12.QUOBRIN.jpg')

    for nom in ('12.GURBIX_ENCOMBREMENT.jpg', '12.GURBIX_F400_ENCOMBREMENT.jpg'):
        cotes_tourelle(nom)
    for nom in ('12.ZUMERAK_F400_ENCOMBREMENT.jpg', '12.MAFRU_ENCOMBREMENT.jpg', '12.MORBULI_ENCOMBREMENT.jpg',
                '12.WISTORELAG_R_ENCOMBREMENT.jpg', '12.WISTORELAG_T_ENCOMBREMENT.jpg',
                '12.Caisson_CZR_Dimensions.jpg', '12.Caisson_CZT_Dimensions.jpg'):
        cotes_caisson(nom)
    cotes_helicoide('12.Ventilateur_VRX_Dimensions.jpg')

    situation_toiture('12.GURBIX_SITUATION.jpg')
    situation_toiture('12.GURBIX_F400_SITUATION.jpg')
    situation_local('12.ZUMERAK_F400_SITUATION.jpg', '#7d8d67')
    situation_local('12.MAFRU_SITUATION.jpg', '#8a7d67')
    situation_local('12.MORBULI_SITUATION.jpg', '#677d8a')
    situation_local('12.Caisson_CZR_Pose.jpg', '#8a7a5c')
    situation_local('12.Caisson_CZT_Pose.jpg', '#5c6f8a')
    situation_local('12.Caisson_CZR_Raccord.jpg', '#a08455')
    situation_local('12.Caisson_CZT_Raccord.jpg', '#6a7fa3')
    situation_paroi('12.Ventilateur_VRX_Pose.jpg')

    picto('31.PICTO_CE.jpg', 'CE', NAVY)
    picto('31.PICTO_NF.jpg', 'NF', '#1d6b3a')
    picto('31.PICTO_ERP.jpg', 'ErP', '#2f6ea5')

    accessoire('47.COSTIERE.jpg', [trait(remplissage='#dfe7f2'), 'path "M 50,70 L 190,70 L 210,130 L 30,130 Z"',
                                   trait(remplissage='white'), 'rectangle 90,80 150,120'])
    accessoire('47.MANCHETTE.jpg', [trait(remplissage='#dfe7f2'), 'rectangle 70,60 170,120',
                                    trait(largeur=1), 'line 90,60 90,120', 'line 110,60 110,120', 'line 130,60 130,120',
                                    'line 150,60 150,120'])
    accessoire('47.PARE_PLUIE.jpg', [trait(remplissage='#dfe7f2'), 'path "M 40,90 L 120,45 L 200,90 Z"',
                                     trait(), 'line 60,90 60,140', 'line 180,90 180,140'])
    accessoire('47.INTER_PROXIMITE.jpg', [trait(remplissage='#dfe7f2'), 'rectangle 80,50 160,130',
                                          trait(remplissage='#e2742b'), 'circle 120,90 120,75'])


if __name__ == '__main__':
    main()
