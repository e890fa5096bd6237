#!/usr/bin/env python3
"""Writes the smoke-fan data files of the data folder from the fan catalogue.

Donnees/ventilateur desenfumage.csv: one row per smoke fan that
Ressource/Ventilateurs.csv loads (the axial fans, which have their own
tables, left out), with the same pressure curve as the catalogue: a0..a2 of its first
curve; the low speed of a two-speed fan as b0..b2 (its own curve), or, for the
Wistorelag ranges, as the two motor speeds b0 (low) and b1 (high) whose ratio
scales the high-speed curve by the fan laws. d is the dynamic pressure of the
outlet, e the regain of a ducted discharge (30 % of it). minA and moyA are the
curves of an adjustable damper, closed and half open: the catalogue's own
"Volet 0 %" and "Volet 50 %" curves where it has them (Wistorelag T), else,
for the Wistorelag R and R EL ranges, whose damper sits on the inlet too, the
full-opening curve with the same shut-off and its quadratic term steepened as
on the T ranges (x 29/17 closed, x 22/17 half open).

A ducted discharge changes what a box fan gives by the dynamic pressure at
its bare outlet less that at its flanged outlet, where the duct connects; the
fan catalogue holds both sections (fields 20 and 21), and both files must
give the same curve. The Wistorelag TA/TR fans carry their own sections, which
the table copies and the column page reads. For the other box fans the table
gives the change as -d + e: d the dynamic pressure at the flanged outlet, the
round spigot of the outlet diameter, e that at the casing's own outlet, 30 %
of it (a section larger by 1 / sqrt(0.3)); their two sections are written
back into the catalogue from that outlet diameter.

Donnees/tourelle_carac.csv: one row per roof fan (Gurbix ranges) with its
article code, the option lists it offers and the article codes of its kits.

Run from the repository root: python3 scripts/donnees_desenfumage.py
"""
import csv
import math
import re

CATALOGUE = 'Ressource/Ventilateurs.csv'
TABLE = 'Donnees/ventilateur desenfumage.csv'
CARAC = 'Donnees/tourelle_carac.csv'
# Catalogue fields of the outlet sections, without and with the flange (m2).
SURFACE, SURFACE_BRIDE = 20, 21
# Share of the flanged outlet's dynamic pressure that a ducted discharge gets
# back: the dynamic pressure at the casing's own outlet.
REGAIN = 0.3

def nombre(texte):
    return float(texte.replace(',', '.')) if texte not in ('', None) else 0.0


def cellule(x):
    """A number as the data files write it: decimal comma, no useless zeros."""
    if isinstance(x, str):
        return x
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    if abs(x) < 1e-3:
        return ('%.6E' % x).replace('.', ',')
    return repr(x).replace('.', ',')


def courbes(r):
    liste = []
    for k in range(6):
        b = 157 + 13 * k
        if r[b] in ('-1', ''):
            continue
        liste.append({'libelle': r[b], 'qmin': int(r[b + 1]), 'qmax': int(r[b + 2]),
                      'a': [r[b + 3], r[b + 4], r[b + 5]]})
    return liste


def famille(abrege):
    if abrege.startswith('GURBIX'):
        return 'Gurbix'
    if abrege.startswith('WistoreLAG_R_EL_') or abrege.startswith('WistoreLAG_R2V_EL_'):
        return 'WistoreLAGEL'
    if abrege.startswith('WistoreLAG_R'):
        return 'WistoreLAGR'
    if abrege.startswith('WistoreLAG_T'):
        return 'WistoreLAGTATR'
    if abrege.startswith('MORBULI'):
        return 'MORBULI'
    if abrege.startswith('ZUMERAK'):
        return 'Zumerak'
    if abrege.startswith('MAFRU'):
        return 'MAFRU'
    if abrege.startswith('ZUD'):
        return 'ZUD'
    if abrege.startswith('NORBAXI'):
        return 'NORBAXI'
    return ''


def arrondi50(x):
    return int(math.ceil(x / 50.0) * 50)


def vitesses_wistorelag(grande, basse):
    """The two motor speeds (rpm) whose ratio turns the high-speed curve into
    the low-speed one by the fan laws: P(q) = r^2 Pa(q / r), so r^2 is the
    ratio of the shut-off pressures."""
    r = math.sqrt(nombre(basse['a'][0]) / nombre(grande['a'][0]))
    return int(round(1440 * r)), 1440


# Quadratic term of the closed and half-open damper curves against the open
# one: the ratios of the Wistorelag T curves of the catalogue.
RAIDEUR_FERME = 29.0 / 17.0
RAIDEUR_MOITIE = 22.0 / 17.0


def courbe_volet(grande, facteur):
    a2 = nombre(grande["a"][2])
    return [grande['a'][0], grande['a'][1], cellule(float('%.6E' % (a2 * facteur)))]


def section_ronde(diametre_mm):
    return math.pi / 4 * (diametre_mm / 1000.0) ** 2


def sections_sortie(fam, tourelle, d_sortie):
    """The outlet sections (bare, flanged) that give a box fan's ducted
    discharge as -d + e; None for a fan that keeps its own (the Wistorelag
    TA/TR) or has none (roof fans)."""
    if tourelle or fam == 'WistoreLAGTATR' or d_sortie <= 0:
        return None
    bride = section_ronde(d_sortie)
    return bride / math.sqrt(REGAIN), bride


def sections_du_catalogue():
    """Writes the derived outlet sections into the catalogue's fields 20
    and 21, every other byte of the file kept."""
    with open(CATALOGUE, encoding='utf-8', newline='') as f:
        brut = f.read().split('\r\n')
    for i, ligne in enumerate(brut[2:], start=2):
        r = ligne.split(';')
        if len(r) < 150 or r[2] != '1' or (r[93] != '1' and r[109] != '1') or not courbes(r):
            continue
        sections = sections_sortie(famille(r[0]), r[135].startswith('TOURELLE'), int(nombre(r[24])))
        if sections:
            r[SURFACE], r[SURFACE_BRIDE] = (cellule(float('%.7g' % x)) for x in sections)
            brut[i] = ';'.join(r)
    with open(CATALOGUE, 'w', encoding='utf-8', newline='') as f:
        f.write('\r\n'.join(brut))


def main():
    sections_du_catalogue()
    lignes = list(csv.reader(open(CATALOGUE, encoding='utf-8'), delimiter=';'))
    table = []
    entete = ['FType', 'FAlim', 'FModele', 'FDesignation', 'FAbrege', 'deb_min', 'deb_max',
              'a0', 'a1', 'a2', 'a3', 'a4', 'a5', 'b0', 'b1', 'b2', 'b3', 'b4', 'b5',
              'd0', 'd1', 'd2', 'd3', 'e0', 'e1', 'e2', 'e3',
              'Puissance (kW)', 'Vitesse (tr/mn)', 'Poles', 'Poids (kg)', 'Tension (V)', 'Frequence (Hz)', 'Classement',
              'DiametreEntree', 'DiametreSortie', 'DiametrePlenum',
              'minA0', 'minA1', 'minA2', 'minA3', 'minA4', 'minA5', 'moyA0', 'moyA1', 'moyA2', 'moyA3', 'moyA4', 'moyA5',
              'PTaille', 'L_Rflt', 'H_Rflt', 'L_Aspi', 'H_Aspi', 'Pole2V', 'SurfaceSortie', 'SurfaceSortieAvecBride']
    table.append(entete)
    carac = [['Gamme', 'Vitesses', 'Taille', 'Designation', 'Abrege', 'Classement', 'CodeArticle', 'ToutEnUn',
              'Interrupteur', 'Pressostat', 'SecondPressostat', 'Puissance', 'KitVertical', 'CadreASceller',
              'AxePivot', 'ClapetAntiRetour', 'CadreSurConduit', 'SoucheTerrasse', 'SoucheToiture', 'KitParePluie']]
    for r in lignes[2:]:
        abrege, nom = r[0], r[1]
        fam = famille(abrege)
        if not fam or r[2] != '1' or (r[93] != '1' and r[109] != '1'):
            continue
        cs = courbes(r)
        if not cs:
            continue
        grande = cs[0]
        d_entree = int(nombre(r[23])) or int(nombre(r[22]))
        d_sortie = int(nombre(r[24]))
        surface = nombre(r[SURFACE])
        surface_bride = nombre(r[SURFACE_BRIDE])
        tourelle = r[135].startswith('TOURELLE')
        deux_vitesses = r[147] == '2V_DESENFUMAGE'
        # Low speed.
        b = ['0'] * 6
        vitesse = 1440
        poles = 4
        if deux_vitesses:
            basse = [c for c in cs[1:] if c['libelle'] not in ('Volet 0 %', 'Volet 50 %')][-1]
            if fam.startswith('WistoreLAG'):
                bas, haut = vitesses_wistorelag(grande, basse)
                b[0], b[1] = str(bas), str(haut)
            else:
                b[0:3] = basse['a']
        elif fam == 'Gurbix':
            vitesse, poles = 960 if d_entree >= 630 else 1440, 6 if d_entree >= 630 else 4
        # Dynamic pressure of the outlet and regain of a ducted discharge.
        s = surface if fam == 'WistoreLAGTATR' and surface > 0 else section_ronde(d_sortie)
        d2 = 0.6 / (3600.0 ** 2 * s ** 2) if s > 0 else 0.0
        e2 = REGAIN * d2
        # Adjustable damper curves (Wistorelag T): closed and half open.
        minA = ['0'] * 6
        moyA = ['0'] * 6
        for c in cs:
            if c['libelle'] == 'Volet 0 %':
                minA[0:3] = c['a']
            elif c['libelle'] == 'Volet 50 %':
                moyA[0:3] = c['a']
        if fam in ('WistoreLAGR', 'WistoreLAGEL') and minA[0] == '0':
            minA[0:3] = courbe_volet(grande, RAIDEUR_FERME)
            moyA[0:3] = courbe_volet(grande, RAIDEUR_MOITIE)
        puissance = r[44].replace(' kW', '').replace('.', ',')
        # The size is the last number of the short name, the speed suffix apart.
        sans_vitesse = re.sub(r'_\dV$', '', abrege)
        taille = int((re.findall(r'\d{3,5}', sans_vitesse) or re.findall(r'\d+', sans_vitesse))[-1])
        if fam in ('WistoreLAGR', 'WistoreLAGEL'):
            # The Wistorelag R casings come in three sizes, by wheel diameter;
            # their accessories are coded by casing size.
            taille = 1 if taille <= 450 else 2 if taille <= 560 else 3
        caisson = not tourelle
        aspi = arrondi50(d_entree * 1.1) if caisson else 0
        rflt = arrondi50(d_sortie * 1.05) if caisson else 0
        plenum = arrondi50(d_entree * 1.25) if fam == 'MAFRU' else 0
        classement = 'F400' if ('F400' in abrege or fam in ('Gurbix', 'WistoreLAGTATR', 'Zumerak')) else 'F200'
        ligne = [fam, 'Tri 400 V', 'Tourelle' if tourelle else 'Caisson', nom, abrege, str(grande['qmin']),
                 str(grande['qmax'])]
        ligne += grande['a'] + ['0', '0', '0']
        ligne += b
        ligne += ['0', '0', cellule(d2), '0', '0', '0', cellule(e2), '0']
        ligne += [puissance, str(vitesse), str(poles), r[126], '400', '50', classement]
        ligne += [str(d_entree), str(d_sortie), str(plenum)]
        ligne += minA + moyA
        ligne += [str(taille), str(rflt), str(rflt), str(aspi), str(aspi), r[42], cellule(surface),
                  cellule(surface_bride)]
        table.append(ligne)
        if fam == 'Gurbix':
            f400 = abrege.startswith('GURBIXF400')
            # The catalogue's article code, else its manufacturing code.
            code = r[131] or r[132]
            if deux_vitesses:
                tout = 'FEKLO2' if r[42] == 'BI' else 'GIWRA2'
            else:
                tout = 'SOBU2' if d_entree >= 630 else 'SOBU1'
            souche = {400: '11021085', 450: '11021086', 500: '11021086', 560: '11021087', 630: '11021087',
                      710: '11021088', 800: '11021088'}.get(d_entree, '11021085')
            n = d_entree // 10
            carac.append(['GURBIX F400' if f400 else 'GURBIX', '2V' if deux_vitesses else '1V', str(d_entree), nom,
                          abrege, 'F400 120' if f400 else 'F400 90', code, tout,
                          'XAMO2' if deux_vitesses else 'XAMO1', 'RUDO2' if deux_vitesses else 'RUDO1',
                          'RUDO22' if deux_vitesses else 'RUDO12', puissance,
                          '110212%02d' % (n - 30), '110213%02d' % (n - 30),
                          '' if f400 else '110214%02d' % (n - 30), '110215%02d' % (n - 30),
                          '110216%02d' % (n - 30), '110217%02d' % (n - 30), souche,
                          '' if f400 else '110219%02d' % (n - 30)])
    with open(TABLE, 'w', encoding='utf-8', newline='') as f:
        for ligne in table:
            f.write(';'.join(ligne) + '\r\n')
    with open(CARAC, 'w', encoding='utf-8', newline='') as f:
        for ligne in carac:
            f.write(';'.join(ligne) + '\r\n')


if __name__ == '__main__':
    main()
