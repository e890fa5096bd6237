#!/usr/bin/env bash
# Draws the pictures of the conduit set-up dialog into Images/: the four
# shutter mountings, the wizard's step pictures, the opening products, the
# facade air inlet, the rearming motor and the small button icons. One style
# for all: blue-grey lines on white, light fills, one orange accent.
# Needs ImageMagick (convert) and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/../Images"

LIGNE='#1f3553'; FOND='#dfe7f2'; MUR='#c3cedc'; VOLET='#2f5d8a'; ACCENT='#e2742b'; TEXTE='#1f3553'
POLICE=DejaVu-Sans

# A shutter mounting in section: the conduit (its two walls, the air going
# up), the floor slab towards it, then what the caller draws.
montage() { # file caption extra-convert-arguments...
  local fichier=$1 legende=$2; shift 2
  convert -size 220x150 xc:white \
    -fill none -stroke "$FOND" -strokewidth 2 -draw 'rectangle 1,1 218,148' \
    -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 140,8 148,122' -draw 'rectangle 188,8 196,122' \
    -stroke "$ACCENT" -strokewidth 2 -draw 'line 168,110 168,30' \
    -fill "$ACCENT" -stroke none -draw 'polygon 163,32 173,32 168,22' \
    -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 10,58 140,66' -draw 'rectangle 10,92 140,100' \
    "$@" \
    -stroke none -fill "$TEXTE" -font $POLICE -pointsize 10 -gravity south -annotate +0+6 "$legende" \
    -quality 92 "$fichier"
}

# Shutter body with three blades at x..x+w between y 66 and 92.
volet() { # x w
  local x=$1 w=$2
  VOLET_ARGS=(-fill "$VOLET" -stroke "$LIGNE" -draw "rectangle $x,66 $((x + w)),92"
              -stroke white -draw "line $((x + 3)),72 $((x + w - 3)),72" -draw "line $((x + 3)),79 $((x + w - 3)),79"
              -draw "line $((x + 3)),86 $((x + w - 3)),86")
}

volet 80 20
montage Tolmuz_arrasant.jpg "Montage 1 : manchette déportée" \
  -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 100,66 140,92' "${VOLET_ARGS[@]}"
volet 126 30
montage Tolmuz_penetrant.jpg "Montage 2 : volet pénétrant" "${VOLET_ARGS[@]}"
volet 108 24
montage Tolmuz_intermediaire.jpg "Montage 3 : intermédiaire" \
  -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 120,66 140,92' "${VOLET_ARGS[@]}"
convert -size 220x150 xc:white \
  -fill none -stroke "$FOND" -strokewidth 2 -draw 'rectangle 1,1 218,148' \
  -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 160,8 168,122' -draw 'rectangle 204,8 212,122' \
  -fill "$MUR" -draw 'rectangle 10,22 160,28' -draw 'rectangle 10,52 160,58' \
  -fill "$FOND" -draw 'rectangle 30,58 60,64' \
  -fill "$VOLET" -draw 'rectangle 28,64 62,74' \
  -stroke white -draw 'line 31,69 59,69' \
  -stroke "$ACCENT" -strokewidth 2 -draw 'line 45,96 45,80' -draw 'line 50,40 150,40' -draw 'line 186,110 186,30' \
  -fill "$ACCENT" -stroke none -draw 'polygon 40,82 50,82 45,74' -draw 'polygon 150,35 150,45 158,40' -draw 'polygon 181,32 191,32 186,22' \
  -fill "$TEXTE" -font $POLICE -pointsize 10 -gravity south -annotate +0+6 'Montage 4 : trainasse' \
  -quality 92 Tolmuz_trainasse.jpg

# Wizard pictures: a building section with its conduit and roof fan.
etape() { # file accent-text
  convert -size 150x260 xc:none \
    -fill "$FOND" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 14,60 136,250' \
    -fill white -draw 'rectangle 22,70 56,98' -draw 'rectangle 22,118 56,146' -draw 'rectangle 22,166 56,194' -draw 'rectangle 22,214 56,242' \
    -fill "$MUR" -draw 'rectangle 90,36 112,250' \
    -fill "$VOLET" -draw 'rectangle 80,84 90,96' -draw 'rectangle 80,132 90,144' -draw 'rectangle 80,180 90,192' -draw 'rectangle 80,228 90,240' \
    -fill "$ACCENT" -stroke "$LIGNE" -draw 'rectangle 84,20 118,36' -draw 'roundrectangle 92,10 110,20 3,3' \
    -stroke "$LIGNE" -draw 'line 6,250 144,250' \
    -fill "$ACCENT" -stroke none -font $POLICE -pointsize 16 -gravity north -annotate +0+238 "$2" \
    "$1"
}
etape Assistant_Conduit.png ''
convert -size 150x260 xc:none \
  -fill "$FOND" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 14,60 136,250' \
  -fill "$MUR" -draw 'rectangle 90,36 112,250' \
  -fill "$ACCENT" -draw 'rectangle 84,20 118,36' \
  -fill none -stroke "$ACCENT" -strokewidth 6 -draw 'polyline 26,150 40,166 68,126' \
  -stroke "$LIGNE" -strokewidth 1 -draw 'line 6,250 144,250' \
  Assistant_Fin.png

# Facade air inlet of step 2.
convert -size 260x90 xc:none \
  -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 10,10 24,80' \
  -fill "$FOND" -draw 'rectangle 24,24 200,66' \
  -fill "$VOLET" -draw 'rectangle 6,28 12,62' \
  -stroke white -draw 'line 8,32 10,36' -draw 'line 8,42 10,46' -draw 'line 8,52 10,56' \
  -stroke "$ACCENT" -strokewidth 2 -draw 'line 40,45 180,45' \
  -fill "$ACCENT" -stroke none -draw 'polygon 180,38 180,52 192,45' \
  -fill "$TEXTE" -font $POLICE -pointsize 10 -annotate +36+84 'façade' \
  Amenee_Facade.png

# Opening products, 40 x 40.
convert -size 40x40 xc:none -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 3,3 36,36' \
  -stroke "$VOLET" -strokewidth 3 -draw 'line 8,10 32,14' -draw 'line 8,18 32,22' -draw 'line 8,26 32,30' Ouvrant_FenlurkLames.png
convert -size 40x40 xc:none -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 3,3 36,36' \
  -fill "$VOLET" -draw 'polygon 8,8 32,12 32,32 8,32' Ouvrant_FenlurkPanneau.png
convert -size 40x40 xc:none -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 3,3 36,36' \
  -fill "$VOLET" -draw 'rectangle 9,9 31,31' -fill "$ACCENT" -stroke none -draw 'circle 20,20 24,20' Ouvrant_Sepluk.png

# Rearming motor, 96 x 72.
convert -size 96x72 xc:none \
  -fill "$FOND" -stroke "$LIGNE" -draw 'roundrectangle 8,14 70,58 6,6' \
  -fill "$VOLET" -draw 'rectangle 70,26 88,46' \
  -fill "$ACCENT" -stroke none -draw 'circle 39,36 39,24' -fill white -draw 'circle 39,36 39,31' \
  Moteur_Brefanux.png

# Button icons, 20 x 20.
convert -size 20x20 xc:none -fill white -stroke "$LIGNE" -draw 'polygon 4,2 13,2 16,5 16,18 4,18' \
  -fill "$ACCENT" -stroke none -draw 'rectangle 6,11 14,15' -stroke "$LIGNE" -draw 'line 6,6 12,6' -draw 'line 6,8 12,8' Documentation.png
convert -size 20x20 xc:none -stroke "$VOLET" -strokewidth 3 -fill none -draw 'polyline 3,16 3,9 16,9 16,3' \
  -fill "$ACCENT" -stroke none -draw 'circle 16,3 18,3' Reseau_Defini.png
convert -size 20x20 xc:none -stroke "$MUR" -strokewidth 3 -fill none -draw 'polyline 3,16 3,9 16,9 16,3' Reseau_Vide.png
