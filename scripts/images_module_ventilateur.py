#!/usr/bin/env python3
"""Pictures of the fan module and of the fan mode (Images/), in the flat style
of the start page: navy lines, a blue fill, an orange accent.

Every choice of the module's first page (fan type, drive, speed) has a plain
picture, a highlighted one ("Neg": white lines on the module's red) and, for
the drives a roof fan cannot take, a greyed one ("Gris"). Each is written at
the size it is shown (96 x 64) and twice that size ("@2x") for high-density
screens. Also the back and next arrows, the header pictogram and the picture
of the CAD-object site.

Needs ImageMagick. Run from the repository root:
    python3 scripts/images_module_ventilateur.py
"""
import os
import subprocess

SORTIE = 'Images'
NAVY, BLEU, ORANGE = '#1d3f66', '#2f6ea5', '#e2742b'
ROUGE = '#e61e41'          # the module's highlight colour (230, 30, 65)
GRIS, GRIS_FOND = '#b6bec8', '#eef1f4'
L, H = 96, 64


class Style:
    def __init__(self, trait, remplissage, accent, fond=None):
        self.trait, self.remplissage, self.accent, self.fond = trait, remplissage, accent, fond


NORMAL = Style(NAVY, BLEU, ORANGE)
NEG = Style('white', '#f39aab', 'white', ROUGE)
GRISE = Style(GRIS, GRIS, GRIS, GRIS_FOND)


def trait(s, largeur=3):
    return "stroke '%s' stroke-width %g fill none stroke-linecap round stroke-linejoin round\n" % (s.trait, largeur)


def plein(couleur):
    return "stroke none fill '%s'\n" % couleur


def texte(s, x, y, chaine, taille=15, couleur=None):
    return ("font 'DejaVu-Sans-Bold' font-size %d stroke none fill '%s' text %g,%g '%s'\n"
            % (taille, couleur or s.trait, x, y, chaine))


def fond(s):
    if not s.fond:
        return ''
    return plein(s.fond) + 'roundrectangle 1,1 %d,%d 9,9\n' % (L - 1, H - 1)


def roue(s, cx, cy, r, pales='reaction'):
    """An impeller seen from its side: hub, ring and blades."""
    m = trait(s, 2.5) + 'circle %g,%g %g,%g\n' % (cx, cy, cx, cy - r)
    if pales == 'reaction':
        for k in range(6):
            import math
            a = k * math.pi / 3
            x0, y0 = cx + 0.35 * r * math.cos(a), cy + 0.35 * r * math.sin(a)
            x1, y1 = cx + 0.9 * r * math.cos(a - 0.7), cy + 0.9 * r * math.sin(a - 0.7)
            xc, yc = cx + 0.75 * r * math.cos(a - 0.1), cy + 0.75 * r * math.sin(a - 0.1)
            m += trait(s, 2) + "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f'\n" % (x0, y0, xc, yc, x1, y1)
    elif pales == 'action':
        import math
        m += trait(s, 1.6) + 'circle %g,%g %g,%g\n' % (cx, cy, cx, cy - 0.62 * r)
        for k in range(16):
            a = k * math.pi / 8
            x0, y0 = cx + 0.62 * r * math.cos(a), cy + 0.62 * r * math.sin(a)
            x1, y1 = cx + 0.92 * r * math.cos(a + 0.25), cy + 0.92 * r * math.sin(a + 0.25)
            m += 'line %.1f,%.1f %.1f,%.1f\n' % (x0, y0, x1, y1)
    m += plein(s.accent) + 'circle %g,%g %g,%g\n' % (cx, cy, cx, cy - max(2.5, 0.22 * r))
    return m


def fleche(s, x0, y0, x1, y1, largeur=2.5):
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    p1 = (x1 - 6 * math.cos(a - 0.5), y1 - 6 * math.sin(a - 0.5))
    p2 = (x1 - 6 * math.cos(a + 0.5), y1 - 6 * math.sin(a + 0.5))
    return (trait(s, largeur) + 'line %g,%g %g,%g\n' % (x0, y0, x1, y1)
            + "path 'M %.1f,%.1f L %g,%g L %.1f,%.1f'\n" % (p1[0], p1[1], x1, y1, p2[0], p2[1]))


def toit(s):
    return trait(s, 2.5) + 'line 8,56 88,56\n' + plein(s.trait) + 'rectangle 32,50 64,56\n'


# Fan types ----------------------------------------------------------------------------
def caisson(s):
    m = fond(s) + trait(s) + 'roundrectangle 12,12 62,54 4,4\n'
    m += roue(s, 37, 33, 14)
    m += trait(s) + 'line 62,18 78,18\nline 62,34 78,34\n'
    m += fleche(s, 70, 26, 88, 26)
    return m


def tourelle_verticale(s):
    m = fond(s) + toit(s)
    m += plein(s.remplissage) + 'polygon 30,50 66,50 60,30 36,30\n'
    m += trait(s) + 'polygon 30,50 66,50 60,30 36,30\n'
    m += plein(s.accent) + 'rectangle 38,26 58,30\n'
    for x in (40, 48, 56):
        m += fleche(s, x, 22, x, 6, 2.2)
    return m


def tourelle_horizontale(s):
    m = fond(s) + toit(s)
    m += plein(s.remplissage) + 'rectangle 34,30 62,50\n'
    m += trait(s) + 'rectangle 34,30 62,50\n'
    m += trait(s) + 'line 24,24 72,24\n' + plein(s.accent) + 'rectangle 38,25 58,29\n'
    m += fleche(s, 32, 32, 12, 32, 2.2) + fleche(s, 64, 32, 84, 32, 2.2)
    return m


# Drives ------------------------------------------------------------------------------------
def moteur(s, x0, y0, x1, y1):
    m = plein(s.remplissage) + 'roundrectangle %g,%g %g,%g 3,3\n' % (x0, y0, x1, y1)
    m += trait(s, 2) + 'roundrectangle %g,%g %g,%g 3,3\n' % (x0, y0, x1, y1)
    for x in range(int(x0) + 5, int(x1) - 2, 5):
        m += trait(s, 1.2) + 'line %d,%g %d,%g\n' % (x, y0 + 3, x, y1 - 3)
    return m


def transmission(s, pales):
    m = fond(s) + moteur(s, 8, 38, 32, 56)
    m += trait(s, 2) + 'circle 20,47 20,42\n'
    m += roue(s, 64, 26, 20, pales)
    # The belt between the motor pulley and the impeller pulley.
    m += trait(s, 2) + 'line 16,43 60,22\nline 24,51 68,30\n'
    return m


def direct(s):
    m = fond(s) + moteur(s, 8, 22, 34, 42)
    m += trait(s, 3) + 'line 34,32 44,32\n'
    m += roue(s, 64, 32, 22, 'reaction')
    return m


def tous(s):
    m = fond(s) + roue(s, 48, 32, 22, 'reaction')
    m += trait(s, 2) + "path 'M 18,18 A 34,34 0 0 1 30,8'\n" + "path 'M 78,46 A 34,34 0 0 1 66,56'\n"
    m += texte(s, 6, 60, '*', 18, s.accent) + texte(s, 80, 20, '*', 18, s.accent)
    return m


# Speeds ------------------------------------------------------------------------------------
def moteur_m(s):
    m = plein(s.remplissage) + 'circle 28,32 28,14\n' + trait(s) + 'circle 28,32 28,14\n'
    m += texte(s, 19, 39, 'M', 19, 'white' if s is not NEG else ROUGE)
    return m


def vitesse(s, repere):
    m = fond(s) + moteur_m(s)
    if repere == '1':
        m += trait(s, 3) + "path 'M 58,22 L 68,32 L 58,42'\n"
    elif repere == '2':
        m += trait(s, 3) + "path 'M 54,22 L 64,32 L 54,42'\n" + "path 'M 66,22 L 76,32 L 66,42'\n"
    elif repere == 'BI':
        # Two separate windings.
        for y in (20, 38):
            m += trait(s, 2.2) + "path 'M 54,%d q 4,-6 8,0 q 4,-6 8,0 q 4,-6 8,0 q 4,-6 8,0'\n" % (y + 6)
    elif repere == 'DAH':
        # One winding in delta for the low speed, in double star for the high.
        m += trait(s, 2.2) + 'polygon 56,44 68,20 80,44\n'
        m += plein(s.accent) + 'circle 68,36 68,33\n'
    return m


# Other pictures -------------------------------------------------------------------------------
def chevron(direction):
    x0, x1 = (26, 14) if direction == 'gauche' else (14, 26)
    return "stroke 'white' stroke-width 4 fill none stroke-linecap round stroke-linejoin round\n" + \
        "path 'M %d,8 L %d,20 L %d,32'\n" % (x0, x1, x0)


def entete(s):
    m = plein('white') + 'circle 36,36 36,2\n'
    m += roue(s, 36, 36, 24, 'reaction')
    return m


def objets_3d(s):
    m = plein('#dbe6f2') + 'polygon 48,8 80,24 48,40 16,24\n'
    m += plein(s.remplissage) + 'polygon 16,24 48,40 48,72 16,56\n'
    m += plein('#24588d') + 'polygon 48,40 80,24 80,56 48,72\n'
    m += trait(s, 2) + 'polygon 48,8 80,24 80,56 48,72 16,56 16,24\n' + 'line 16,24 48,40\nline 48,40 80,24\nline 48,40 48,72\n'
    m += plein(s.accent) + 'circle 78,12 78,6\n'
    return m


def ecrit(nom, largeur, hauteur, dessin, echelles=(1, 2)):
    for e in echelles:
        suffixe = '' if e == 1 else '@%dx' % e
        chemin = os.path.join(SORTIE, '%s%s.png' % (nom, suffixe))
        mvg = 'scale %d,%d\n' % (e, e) + dessin
        subprocess.run(['convert', '-size', '%dx%d' % (largeur * e, hauteur * e), 'xc:none', '-draw', mvg,
                        '-strip', chemin], check=True)


def main():
    choix = {
        'TypeCaisson': caisson,
        'TypeTourelleVerticale': tourelle_verticale,
        'TypeTourelleHorizontale': tourelle_horizontale,
        'EntrainementTous': tous,
        'EntrainementTransmissionReaction': lambda s: transmission(s, 'reaction'),
        'EntrainementDirectReaction': direct,
        'EntrainementTransmissionAction': lambda s: transmission(s, 'action'),
        'Vitesse1V': lambda s: vitesse(s, '1'),
        'Vitesse2V': lambda s: vitesse(s, '2'),
        'Vitesse2VBI': lambda s: vitesse(s, 'BI'),
        'Vitesse2VDAH': lambda s: vitesse(s, 'DAH'),
    }
    grises = {'EntrainementTous', 'EntrainementTransmissionReaction', 'EntrainementTransmissionAction'}
    for nom, dessin in choix.items():
        ecrit(nom, L, H, dessin(NORMAL))
        ecrit(nom + 'Neg', L, H, dessin(NEG))
        if nom in grises:
            ecrit(nom + 'Gris', L, H, dessin(GRISE))
    ecrit('ModuleRetour', 40, 40, chevron('gauche'))
    ecrit('ModuleSuivant', 40, 40, chevron('droite'))
    ecrit('ModuleEntete', 72, 72, entete(NORMAL))
    ecrit('ObjetsCao', 96, 80, objets_3d(NORMAL))


if __name__ == '__main__':
    main()
