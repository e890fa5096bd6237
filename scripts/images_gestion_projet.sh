#!/usr/bin/env bash
# Draws the pictures of the project page into Images/: the two start tiles,
# the picture shown before the conduit lists, the status pictures of the
# conduit grids and the conduit-type pictures of the organisation tab. Each
# is drawn at twice its size ("@2x", for high-density screens) and reduced
# to its own size. Same palette as the start page's tiles: navy outlines,
# light-blue fills, orange accents. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../Images"

NAVY='#1d3f66'; CLAIR='#dde8f3'; BLEU='#2b6ca3'; ORANGE='#e2742b'; VERT='#2e8b57'; ROUGE='#e3001b'
IM=/usr/bin/convert

# dessine NAME WIDTH HEIGHT MVG: the @2x picture from the MVG (drawn at 2x),
# then the reduced one.
dessine() {
    local nom=$1 l=$2 h=$3 mvg=$4
    "$IM" -size "$((l * 2))x$((h * 2))" xc:none -draw "$mvg" -strip "PNG32:${nom}@2x.png"
    "$IM" "${nom}@2x.png" -filter Lanczos -resize "${l}x${h}" -strip "PNG32:${nom}.png"
}

# Start tile "Nouveau Projet": a sheet with an orange plus.
dessine NouveauProjet 140 140 "
stroke-linejoin round stroke-linecap round
stroke $NAVY stroke-width 10 fill $CLAIR
path 'M 70,28 L 176,28 L 216,68 L 216,252 L 70,252 Z'
fill none path 'M 176,28 L 176,68 L 216,68'
stroke none fill $NAVY
roundrectangle 96,104 190,116 5,5
roundrectangle 96,136 190,148 5,5
roundrectangle 96,168 150,180 5,5
fill $ORANGE circle 204,214 204,166
fill white
roundrectangle 198,188 210,240 4,4
roundrectangle 178,208 230,220 4,4
"

# Start tile "Ouvrir Projet": a folder holding a study sheet.
dessine OuvrirProjet 140 140 "
stroke-linejoin round stroke-linecap round
stroke $NAVY stroke-width 10
fill $BLEU path 'M 28,72 L 104,72 L 126,96 L 252,96 L 252,236 L 28,236 Z'
fill white path 'M 72,46 L 208,46 L 208,150 L 72,150 Z'
stroke none fill $NAVY
roundrectangle 92,70 188,80 4,4
roundrectangle 92,94 188,104 4,4
roundrectangle 92,118 156,128 4,4
stroke $NAVY stroke-width 10 fill $CLAIR
path 'M 28,236 L 58,132 L 268,132 L 252,236 Z'
stroke none fill $ORANGE circle 214,214 214,176
stroke white stroke-width 9 fill none
path 'M 214,232 L 214,196'
path 'M 198,210 L 214,194 L 230,210'
"

# Before the conduit lists: a building section, an extraction conduit with
# its roof fan and an air-supply conduit.
dessine ListeConduits 360 240 "
stroke-linejoin round stroke-linecap round
stroke none fill '#e6eef7' roundrectangle 0,0 719,479 36,36
stroke $NAVY stroke-width 8 fill white
path 'M 150,420 L 150,120 L 570,120 L 570,420'
stroke-width 6 fill none
line 150,195 570,195
line 150,270 570,270
line 150,345 570,345
stroke $NAVY stroke-width 8 fill $CLAIR
rectangle 230,88 280,420
rectangle 440,120 490,420
fill $NAVY roundrectangle 212,56 298,92 10,10
stroke $ORANGE stroke-width 10 fill none
path 'M 255,160 L 255,110'
path 'M 240,126 L 255,110 L 270,126'
path 'M 255,300 L 255,240'
path 'M 240,256 L 255,240 L 270,256'
stroke $BLEU
path 'M 465,150 L 465,210'
path 'M 450,194 L 465,210 L 480,194'
path 'M 465,300 L 465,360'
path 'M 450,344 L 465,360 L 480,344'
stroke $NAVY stroke-width 10 line 90,420 630,420
stroke $ORANGE stroke-width 8 fill none
path 'M 255,48 C 240,30 270,22 255,6'
"

# Status of a conduit's real flows: computed, problem.
dessine EtatSucces 20 20 "
stroke none fill $VERT circle 20,20 20,2
stroke white stroke-width 5 fill none stroke-linecap round stroke-linejoin round
path 'M 11,21 L 17,27 L 29,14'
"
dessine EtatProbleme 20 20 "
stroke-linejoin round stroke $ROUGE stroke-width 4 fill $ROUGE
path 'M 20,4 L 36,34 L 4,34 Z'
stroke none fill white
roundrectangle 18,13 22,25 2,2
circle 20,29.5 20,27.3
"

# Conduit types: extraction (smoke going up), air supply (air coming in).
dessine ConduitExtraction 20 20 "
stroke-linejoin round stroke-linecap round
stroke $NAVY stroke-width 3 fill $CLAIR rectangle 12,4 28,37
stroke $ORANGE stroke-width 4 fill none
path 'M 20,30 L 20,11'
path 'M 14,17 L 20,11 L 26,17'
"
dessine ConduitAmenee 20 20 "
stroke-linejoin round stroke-linecap round
stroke $NAVY stroke-width 3 fill $CLAIR rectangle 12,3 28,36
stroke $BLEU stroke-width 4 fill none
path 'M 20,10 L 20,29'
path 'M 14,23 L 20,29 L 26,23'
"
