#!/usr/bin/env python3
"""Keeps the product catalogue's fan data in step with the fan catalogue.

Every smoke fan of Ressource/Ventilateurs.csv (those the fan module, the
column page and the project page can print) has its article in
Ressource/export_abr_g_fr_.csv, under its abbreviation and its article code,
and its product in Ressource/export_produit_fr_.csv. The technical values
of an article are those of its fan:
- "Débit maximal": the end of the fan's first (full-speed, open-damper)
  curve, the largest flow it is selected at;
- "Pression maximale": the highest pressure of that curve over its range;
- "Vitesse de rotation" and "Puissance moteur" from the motor data
  (Ressource/DonneesElec/donneesElec.csv: poles, nominal current, voltage);
- weight, connection diameter and overall sizes as the fan catalogue gives
  them, in the section-41 fields and the dimension table.
A Gurbix F400 fan shares the article of its range size (the data sheet maps
its code to it): that article takes the largest values of the fans mapped
to it. Articles of range sizes that no fan uses are left as they are.

New fans get a row appended (their article row index and product id are
written back into Ventilateurs.csv, fields 17 and 19); existing rows keep
their texts, pictures and accessories and only have their values renewed.

Run from the repository root: python3 scripts/catalogue_produits_ventilateurs.py
"""
import math
import re

CATALOGUE = 'Ressource/Ventilateurs.csv'
ARTICLES = 'Ressource/export_abr_g_fr_.csv'
PRODUITS = 'Ressource/export_produit_fr_.csv'
MOTEURS = 'Ressource/DonneesElec/donneesElec.csv'

# Gurbix F400 fan codes and the range article each one's sheet shows.
CODES_F400 = {}
for cible, codes in {
        '11021197': '11021381 11021380 11021357 11021358',
        '11021198': '11021383 11021382 11021359 11021360',
        '11021199': '11021385 11021384 11021361 11021362'}.items():
    for c in codes.split():
        CODES_F400[c] = cible

VENTS = '\\\\pim\\medias\\ventilateurs\\'
ACCS = '\\\\pim\\medias\\accessoires\\'
PICTOS = '\\\\pim\\medias\\pictos\\'

# Sleeves of the catalogue by connection diameter.
MANCHETTES = {400: '11096938', 450: '11096939', 500: '11096940', 560: '11096941', 630: '11096942',
              710: '11096930'}

# The families that had no product page: product id, row of the product file,
# the pictures (main, dimensions, in situation) and the accessory besides the
# sleeve that their articles offer.
FAMILLES = {
    'WISTORELAG_R': dict(pid=5106, abreges=('WistoreLAG_R_', 'WistoreLAG_R2V_')),
    'WISTORELAG_T': dict(pid=5107, abreges=('WistoreLAG_TA_', 'WistoreLAG_TR_')),
    'ZUD': dict(pid=5108, abreges=('ZUD_',)),
    'NORBAXI': dict(pid=5109, abreges=('NORBAXI_',)),
    'QUOBRIN': dict(pid=5110, abreges=('QUOBRIN_',)),
}
# Fans of families that already have a product page.
PRODUITS_EXISTANTS = {'MORBULI_C4_': 5105, 'ZUMERAK_F400_355_2V': 5102, 'MAFRU_4_2V': 5103}

IMAGES = {
    5106: ('WISTORELAG_R', 'WISTORELAG_R_ENCOMBREMENT', 'Caisson_CZR_Pose'),
    5107: ('WISTORELAG_T', 'WISTORELAG_T_ENCOMBREMENT', 'Caisson_CZT_Pose'),
    5108: ('Caisson_CZR_Face', 'Caisson_CZR_Dimensions', 'Caisson_CZR_Raccord'),
    5109: ('Caisson_CZT_Face', 'Caisson_CZT_Dimensions', 'Caisson_CZT_Raccord'),
    5110: ('QUOBRIN', 'Ventilateur_VRX_Dimensions', 'Ventilateur_VRX_Pose'),
    5105: ('MORBULI', 'MORBULI_ENCOMBREMENT', None),
    5102: ('ZUMERAK_F400', 'ZUMERAK_F400_ENCOMBREMENT', None),
    5103: ('MAFRU', 'MAFRU_ENCOMBREMENT', None),
}
ACCESSOIRES = {
    5106: ('11039290', 'TOIT PARE-PLUIE WISTORELAG R', 'PARE_PLUIE'),
    5107: ('11058190', 'TOIT PARE-PLUIE WISTORELAG T', 'PARE_PLUIE'),
    5108: ('11058390', 'TOIT PARE-PLUIE ZUD', 'PARE_PLUIE'),
    5109: ('11058490', 'TOIT PARE-PLUIE NORBAXI', 'PARE_PLUIE'),
    5110: ('11062490', 'GRILLE DE PROTECTION QUOBRIN', 'PARE_PLUIE'),
    5105: ('11057690', 'TOIT PARE-PLUIE MORBULI', 'PARE_PLUIE'),
    5102: ('11039348', 'SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400', None),
    5103: ('11057384', 'TRANSFO. REFOULEMENT MAFRU 1.6', None),
}

# Product pages of the new families, in the product file's columns.
TEXTES = {
    5106: dict(n3=(1120, 'Caissons'), n4=(11204, 'Wistorelag R'), nom='Wistorelag R', gamme='Wistorelag',
               accroche="Caisson de désenfumage 400 °C / 2 h à roue à réaction##COMMA## une ou deux vitesses",
               domaine="> Désenfumage des parkings et des circulations##NewItem##> Désenfumage des ERP et "
                       "bureaux##NewItem##> Ventilation de confort en double usage",
               principe="Roue à réaction entraînée en direct par un moteur hors flux##COMMA## volet de réglage à l'aspiration.",
               description="Caisson compact en acier galvanisé##NewItem##Volet de réglage à l'aspiration##NewItem##"
                           "Version EL à enveloppe longue pour le raccordement en ligne",
               differenciante="Réglage du débit par le volet sans changer de moteur.",
               carac="Débit jusqu'à 24 000 m³/h##NewItem##Pression jusqu'à 1 000 Pa",
               complement="Moteur une ou deux vitesses##NewItem##Boîte à bornes extérieure",
               plus="Réglage sur site par le volet##NewItem##Accès au moteur par porte",
               plus2="Même encombrement en une et deux vitesses",
               mise="Pose au sol ou en terrasse sur plots antivibratiles",
               services="Mise en service sur site", conception="Bureau d'études intégré",
               fabrication="Fabriqué en France", legende_situation="Caisson en local technique",
               explicatif="Cotes en mm##COMMA## hors plots antivibratiles.", pv='PV CE 1812-CPR-0454'),
    5107: dict(n3=(1120, 'Caissons'), n4=(11205, 'Wistorelag T'), nom='Wistorelag T', gamme='Wistorelag',
               accroche="Caisson de désenfumage 400 °C / 2 h à volet de réglage motorisé",
               domaine="> Désenfumage des parkings##NewItem##> Désenfumage des grands volumes",
               principe="Roue à action (TA) ou à réaction (TR)##COMMA## un volet motorisé à l'aspiration ajuste le point "
                        "de fonctionnement entre volet fermé et volet ouvert.",
               description="Caisson long double peau##NewItem##Volet de réglage motorisé##NewItem##Versions A et B "
                           "par taille de moteur",
               differenciante="Courbes volet fermé et volet ouvert données pour chaque taille.",
               carac="Débit jusqu'à 24 000 m³/h##NewItem##Pression jusqu'à 1 100 Pa",
               complement="Moteur une ou deux vitesses",
               plus="Réglage du débit sans intervention sur la transmission##NewItem##Maintenance par porte latérale",
               plus2="", mise="Pose au sol sur plots antivibratiles",
               services="Mise en service sur site", conception="Bureau d'études intégré",
               fabrication="Fabriqué en France", legende_situation="Caisson en local technique",
               explicatif="Cotes en mm.", pv='PV CE 1812-CPR-0455'),
    5108: dict(n3=(1130, "Caissons d'amenée d'air"), n4=(11301, 'Zud'), nom='Zud', gamme='Zud',
               accroche="Caisson d'amenée d'air de désenfumage à entrée d'air en façade",
               domaine="> Amenée d'air mécanique des parkings##NewItem##> Amenée d'air des circulations",
               principe="Ventilateur centrifuge entraîné en direct##COMMA## l'air neuf entre par la grille à ventelles "
                        "de la face avant.",
               description="Caisson simple peau en acier galvanisé##NewItem##Grille à ventelles en façade",
               differenciante="", carac="Débit jusqu'à 14 000 m³/h##NewItem##Pression jusqu'à 600 Pa",
               complement="", plus="Entrée d'air intégrée##NewItem##Pose en extérieur avec toit pare-pluie",
               plus2="", mise="Pose au sol ou en terrasse",
               services="Mise en service sur site", conception="Bureau d'études intégré",
               fabrication="Fabriqué en France", legende_situation="Raccordement au réseau d'amenée d'air",
               explicatif="Cotes en mm.", pv='PV CE 1812-CPR-0456'),
    5109: dict(n3=(1130, "Caissons d'amenée d'air"), n4=(11302, 'Norbaxi'), nom='Norbaxi', gamme='Norbaxi',
               accroche="Caisson d'amenée d'air de désenfumage à moteur surélevé",
               domaine="> Amenée d'air mécanique des parkings##NewItem##> Amenée d'air des grands volumes",
               principe="Ventilateur hélico-centrifuge entraîné en direct##COMMA## le moteur est placé hors du flux, "
                        "au-dessus du caisson.",
               description="Caisson double peau##NewItem##Moteur hors flux accessible par le dessus",
               differenciante="", carac="Débit jusqu'à 14 000 m³/h##NewItem##Pression jusqu'à 700 Pa",
               complement="", plus="Maintenance du moteur sans ouvrir le caisson", plus2="",
               mise="Pose au sol ou en terrasse sur plots antivibratiles",
               services="Mise en service sur site", conception="Bureau d'études intégré",
               fabrication="Fabriqué en France", legende_situation="Raccordement au réseau d'amenée d'air",
               explicatif="Cotes en mm##COMMA## moteur compris.", pv='PV CE 1812-CPR-0457'),
    5110: dict(n3=(1140, 'Ventilateurs hélicoïdes'), n4=(11401, 'Quobrin F400'), nom='Quobrin F400',
               gamme='Quobrin', accroche="Ventilateur hélicoïde de désenfumage F400 120 en virole",
               domaine="> Désenfumage des parkings##NewItem##> Désenfumage des entrepôts",
               principe="Hélice à pales profilées en virole##COMMA## moteur dans le flux certifié 400 °C / 2 h.",
               description="Virole en acier galvanisé##NewItem##Calage des pales selon le point de fonctionnement",
               differenciante="", carac="Diamètres 400 et 500 mm", complement="",
               plus="Montage en ligne sur le conduit##NewItem##Faible encombrement", plus2="",
               mise="Montage en gaine ou en paroi", services="Mise en service sur site",
               conception="Bureau d'études intégré", fabrication="Fabriqué en France",
               legende_situation="Ventilateur en paroi", explicatif="Cotes en mm.", pv='PV CE 1812-CPR-0458'),
}


def nombre(t):
    try:
        return float(t.replace(',', '.'))
    except ValueError:
        return 0.0


def lit_lignes(chemin):
    with open(chemin, encoding='utf-8', newline='') as f:
        return f.read().split('\r\n')


def ecrit_lignes(chemin, lignes):
    with open(chemin, 'w', encoding='utf-8', newline='') as f:
        f.write('\r\n'.join(lignes))


def decoupe_guillemets(ligne):
    """Fields of a data line of the exports, as the program reads them (the
    line's entities decoded first, ';' between double quotes does not cut)."""
    ligne = ligne.replace('&#39;', "'")
    champs, courant, dedans = [], '', False
    for c in ligne:
        if c == '"':
            dedans = not dedans
            courant += c
        elif c == ';' and not dedans:
            champs.append(courant)
            courant = ''
        else:
            courant += c
    champs.append(courant)
    return champs


def virgule(x, decimales):
    texte = ('%.*f' % (decimales, x)).rstrip('0').rstrip('.') if decimales else '%d' % round(x)
    return texte.replace('.', '##COMMA##')


def valeurs_ventilateur(r, moteur):
    """The sheet's values of a fan row of Ventilateurs.csv."""
    v = {}
    b = 157
    if r[b] not in ('-1', ''):
        qmin, qmax = int(r[b + 1]), int(r[b + 2])
        a = [nombre(x) for x in r[b + 3:b + 9]]
        pression = lambda q: sum(a[k] * q ** k for k in range(6))
        pmax = max(pression(qmin + (qmax - qmin) * i / 50.0) for i in range(51))
        v['500'] = '%d' % qmax
        v['501'] = '%d' % (10 * round(pmax / 10))
        # Sound pressure at 3 m from the air power at the end of the curve.
        puissance_air = qmax / 3600.0 * max(pression(qmax), pmax / 3)
        v['530'] = '%d' % round(38 + 10 * math.log10(max(puissance_air, 1)))
        v['532'] = spectre(int(v['530']) + 25)
    if moteur:
        vitesses = {'2': 2900, '4': 1450, '6': 960, '8': 720}
        poles = moteur['poles'].split('/')
        if all(p in vitesses for p in poles) and 'EC' not in moteur['type']:
            v['502'] = ' / '.join('%d' % vitesses[p] for p in poles)
        tension = nombre(moteur['tension'])
        courant = nombre(moteur['inom'])
        phases = math.sqrt(3) if tension >= 380 else 1.0
        v['560'] = virgule(phases * tension * courant * 0.82 * 0.87 / 1000.0, 2)
    poids, largeur, hauteur, profondeur = (int(x or 0) for x in r[126:130])
    if poids:
        v['542'] = '%d' % poids
    diametre = int(r[23] or 0)
    if diametre:
        v['541'] = '%d' % diametre
    if r[147] == 'QUOBRIN' and diametre:
        # An axial fan in its casing: the casing's length and bore; its duty
        # comes from the axial tables, its sound from the blade angle chosen.
        v['545'] = '%d' % round(0.9 * diametre)
        v['540'] = ('<table class="encombrement"><tr><th>D</th><th>L</th></tr><tr><td>%d</td><td>%d</td></tr></table>'
                    % (diametre, round(0.9 * diametre)))
        v['530'] = '%d' % (62 + diametre // 100)
        v['532'] = spectre(int(v['530']) + 25)
    if largeur and hauteur:
        if r[135].startswith('TOURELLE'):
            v['543'], v['547'] = '%d' % largeur, '%d' % hauteur
            v['540'] = ('<table class="encombrement"><tr><th>A</th><th>H</th></tr><tr><td>%d</td><td>%d</td>'
                        '</tr></table>' % (largeur, hauteur))
        else:
            v['545'], v['546'], v['547'] = '%d' % profondeur, '%d' % largeur, '%d' % hauteur
            v['540'] = ('<table class="encombrement"><tr><th>L</th><th>l</th><th>H</th></tr><tr><td>%d</td>'
                        '<td>%d</td><td>%d</td></tr></table>' % (profondeur, largeur, hauteur))
    return v


def spectre(global_aspiration):
    """Sound power by octave band at the inlet and the outlet (2 dB more),
    around the overall level, as the catalogue's acoustic table gives it."""
    ecarts = (-11, -7, -4, -3, -5, -8, -12, -18)
    lignes = ''
    for cote, plus in (('Aspiration', 0), ('Refoulement', 2)):
        lignes += '<tr><td>%s</td>%s<td>%d</td></tr>' % (
            cote, ''.join('<td>%d</td>' % (global_aspiration + plus + e) for e in ecarts), global_aspiration + plus)
    return ('<table class="acoustique"><tr><th rowspan="2">Côté</th><th colspan="8">Lw (dB)</th>'
            '<th rowspan="2">Global dB(A)</th></tr><tr><th>63</th><th>125</th><th>250</th><th>500</th><th>1k</th>'
            '<th>2k</th><th>4k</th><th>8k</th></tr>' + lignes + '</table>')


def fusionne_f400(anciennes, nouvelles):
    """A range article shown for several fans states the largest values."""
    for cle in ('500', '501', '530', '542', '560'):
        if cle in nouvelles and cle in anciennes:
            if nombre(nouvelles[cle].replace('##COMMA##', '.')) < nombre(anciennes[cle].replace('##COMMA##', '.')):
                nouvelles[cle] = anciennes[cle]
    return {**anciennes, **nouvelles}


def famille(abrege):
    for nom, f in FAMILLES.items():
        if abrege.startswith(f['abreges']):
            return f['pid']
    for debut, pid in PRODUITS_EXISTANTS.items():
        if abrege.startswith(debut):
            return pid
    return None


def est_desenfumage(r):
    return r[2] == '1' and (any(x == '1' for x in r[93:125]) or r[147] == 'QUOBRIN')


def ligne_produit(pid, entetes):
    t = TEXTES[pid]
    assert not any(';' in texte for texte in t.values() if isinstance(texte, str)), pid
    principal, encombrement, situation = IMAGES[pid]
    d = {'CodeLang': 'fr', 'FID N1': '10', 'Fname N1': 'Désenfumage', 'FID N2': '110',
         'Fname N2': 'Ventilateurs de désenfumage', 'FID N3': str(t['n3'][0]), 'Fname N3': t['n3'][1],
         'FID N4': str(t['n4'][0]), 'Fname N4': t['n4'][1], 'PID': str(pid), 'PName': t['nom'],
         'DicoID_83': t['gamme'], 'DicoID_106': t['accroche'], 'DicoID_72': t['domaine'],
         'DicoID_102': t['principe'], 'DicoID_71': t['description'], 'DicoID_2119': t['differenciante'],
         'DicoID_66': t['carac'], 'DicoID_67': t['complement'], 'DicoID_101': t['plus'],
         'DicoID_1884': t['plus2'], 'DicoID_89': t['mise'], 'DicoID_111': t['services'],
         'DicoID_1923': t['conception'], 'DicoID_1924': t['fabrication'],
         'DicoID_1800': VENTS + situation + '.eps', 'DicoID_Legend_1800': t['legende_situation'],
         'DicoID_225': VENTS + principal + '.eps', 'DicoID_Legend_225': t['nom'],
         'DicoID_110': VENTS + encombrement + '.eps', 'DicoID_Legend_110': "Cotes d'encombrement",
         'DicoID_1805': t['explicatif'], 'DicoID_1238': t['pv'],
         'DicoID_1891': 'Conforme au règlement produits de construction',
         'DicoID_1904': PICTOS + 'PICTO_CE.ai'}
    return ';'.join(d.get(k, '') for k in entetes)


def milliers(n):
    return '{:,}'.format(int(n)).replace(',', ' ')


def caracteristiques_produit(ligne, entetes, maxima):
    """The product's characteristics text with its flow range and highest
    pressure taken from its articles: the largest "Débit maximal" rounded up
    to the thousand (from the smallest, rounded down, for a range), the
    largest "Pression maximale" rounded up to 50 Pa."""
    c = decoupe_guillemets(ligne)
    j = entetes.index('DicoID_66')
    valeurs = maxima.get(c[entetes.index('PID')], {})
    texte = c[j]
    if valeurs.get('500'):
        haut = milliers(math.ceil(max(valeurs['500']) / 1000.0) * 1000)
        bas = milliers(max(1000, math.floor(min(valeurs['500']) / 1000.0) * 1000))
        texte = re.sub(r"Débit jusqu'à [\d ]+ m³/h", "Débit jusqu'à %s m³/h" % haut, texte)
        texte = re.sub(r'Débit de [\d ]+ à [\d ]+ m³/h', 'Débit de %s à %s m³/h' % (bas, haut), texte)
    if valeurs.get('501'):
        texte = re.sub(r"Pression jusqu'à [\d ]+ Pa",
                       "Pression jusqu'à %s Pa" % milliers(math.ceil(max(valeurs['501']) / 50.0) * 50), texte)
    c[j] = texte
    return ';'.join(c)


def main():
    moteurs = {}
    for ligne in lit_lignes(MOTEURS)[1:]:
        c = ligne.split(';')
        if len(c) >= 7:
            moteurs[c[0]] = dict(inom=c[3], tension=c[4], poles=c[5], type=c[6])

    catalogue = lit_lignes(CATALOGUE)
    fans = [l.split(';') for l in catalogue[2:] if l]

    articles = lit_lignes(ARTICLES)
    cles = articles[0].split(';')
    lignes = [l for l in articles[2:] if l]
    rangs = {}  # (abbreviation, code) -> row index
    for i, l in enumerate(lignes):
        c = decoupe_guillemets(l)
        rangs[(c[cles.index('DicoID_1919')], c[cles.index('DicoID_140')])] = i

    def renouvelle(i, valeurs, f400=False):
        c = decoupe_guillemets(lignes[i])
        anciennes = {k[len('DicoID_'):]: c[j] for j, k in enumerate(cles) if k.startswith('DicoID_5') and j < len(c)}
        if f400:
            valeurs = fusionne_f400({k: v for k, v in anciennes.items() if v}, valeurs)
        for k, v in valeurs.items():
            j = cles.index('DicoID_' + k)
            # The measured acoustic data of an existing row stays.
            if k in ('530', '532') and c[j]:
                continue
            c[j] = v
        lignes[i] = ';'.join(c)

    nouveaux_produits = []
    modifies = {}
    for r in fans:
        if not est_desenfumage(r):
            continue
        abrege, code = r[0], r[132] or r[131]
        valeurs = valeurs_ventilateur(r, moteurs.get(abrege))
        if code in CODES_F400:
            parts = [p for p in abrege.split('_') if p]
            i = rangs[('_'.join(parts[:2]), CODES_F400[code])]
            renouvelle(i, valeurs, f400=True)
            continue
        if (abrege, code) in rangs:
            renouvelle(rangs[(abrege, code)], valeurs)
            continue
        pid = famille(abrege)
        if pid is None:
            raise SystemExit('Pas de famille de produit pour %s' % abrege)
        principal, encombrement, _ = IMAGES[pid]
        d = {'CodeLang': 'fr', 'PID': str(pid), 'DicoID_1919': abrege, 'DicoID_140': code,
             'DicoID_1845': r[1].upper(), 'DicoID_132': VENTS + principal + '.eps',
             'DicoID_110': VENTS + encombrement + '.eps', 'DicoID_Legend_110': "Cotes d'encombrement",
             'DicoID_550': 'F400 120', 'DicoID_551': 'Acier galvanisé', 'DicoID_552': '400'}
        k = 1
        diametre = int(r[23] or 0)
        if diametre in MANCHETTES and pid != 5110:
            d.update({'RID Accessoires 1': 'R1', 'DicoID_140 Accessoires 1': MANCHETTES[diametre],
                      'DicoID_1845 Accessoires 1': 'RS - D%d' % diametre,
                      'DicoID_225 Accessoires 1': ACCS + 'MANCHETTE.eps'})
            k = 2
        acc_code, acc_nom, acc_image = ACCESSOIRES[pid]
        d.update({'RID Accessoires %d' % k: 'R%d' % k, 'DicoID_140 Accessoires %d' % k: acc_code,
                  'DicoID_1845 Accessoires %d' % k: acc_nom,
                  'DicoID_225 Accessoires %d' % k: ACCS + acc_image + '.eps' if acc_image else ''})
        d.update({'DicoID_' + k2: v for k2, v in valeurs.items()})
        lignes.append(';'.join(d.get(cle, '') for cle in cles))
        rang = len(lignes) - 1
        rangs[(abrege, code)] = rang
        modifies[abrege] = (pid, rang)
        if pid in TEXTES and pid not in nouveaux_produits:
            nouveaux_produits.append(pid)

    ecrit_lignes(ARTICLES, articles[:2] + lignes + [''])

    # The fans point at their product and article row.
    sortie = catalogue[:2]
    for l in catalogue[2:]:
        c = l.split(';')
        if len(c) > 19 and c[0] in modifies:
            c[17], c[19] = str(modifies[c[0]][0]), str(modifies[c[0]][1])
            l = ';'.join(c)
        sortie.append(l)
    ecrit_lignes(CATALOGUE, sortie)

    produits = lit_lignes(PRODUITS)
    entetes = produits[0].split(';')
    presents = {decoupe_guillemets(l)[entetes.index('PID')] for l in produits[2:] if l}
    corps = [l for l in produits[2:] if l]
    for pid in nouveaux_produits:
        if str(pid) not in presents:
            corps.append(ligne_produit(pid, entetes))
    # The flows and pressures a product's page announces are those of its
    # articles.
    maxima = {}
    for l in lignes:
        c = decoupe_guillemets(l)
        pid = c[cles.index('PID')]
        for cle in ('500', '501'):
            v = nombre(c[cles.index('DicoID_' + cle)])
            if v > 0:
                maxima.setdefault(pid, {}).setdefault(cle, []).append(v)
    corps = [caracteristiques_produit(l, entetes, maxima) for l in corps]
    ecrit_lignes(PRODUITS, produits[:2] + corps + [''])


if __name__ == '__main__':
    main()
