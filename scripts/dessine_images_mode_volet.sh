#!/usr/bin/env bash
# Draws the pictures of the shutter selection mode into Images/: the duct
# section of the site data and the three facade openings seen from the
# room. Same style as the set-up dialogs' pictures: blue-grey lines on
# white, light fills, one orange accent. Needs ImageMagick and DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/../Images"

LIGNE='#1f3553'; FOND='#dfe7f2'; MUR='#c3cedc'; VOLET='#2f5d8a'; ACCENT='#e2742b'; TEXTE='#1f3553'
POLICE=DejaVu-Sans

# Duct section: the wall around the air way, its width L and depth P.
convert -size 220x150 xc:white \
  -fill none -stroke "$FOND" -strokewidth 2 -draw 'rectangle 1,1 218,148' \
  -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 40,22 180,118' \
  -fill "$FOND" -draw 'rectangle 50,32 170,108' \
  -stroke "$ACCENT" -strokewidth 2 -fill "$ACCENT" -draw 'circle 110,70 116,70' \
  -stroke "$LIGNE" -strokewidth 1 -draw 'line 50,130 170,130' -draw 'line 50,125 50,135' -draw 'line 170,125 170,135' \
  -draw 'line 195,32 195,108' -draw 'line 190,32 200,32' -draw 'line 190,108 200,108' \
  -stroke none -fill "$TEXTE" -font $POLICE -pointsize 12 -annotate +106+145 'L' -annotate +203+75 'P' \
  -pointsize 10 -annotate +6+14 "Veine d'air" \
  Conduit_Veine.png

# An opening in a wall seen from the room: the wall, the plinth line, the
# product in its frame.
ouvrant() { # file caption extra-convert-arguments...
  local fichier=$1 legende=$2; shift 2
  convert -size 220x150 xc:white \
    -fill none -stroke "$FOND" -strokewidth 2 -draw 'rectangle 1,1 218,148' \
    -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 10,10 210,120' \
    -stroke "$LIGNE" -draw 'line 10,112 210,112' \
    -fill "$FOND" -draw 'rectangle 60,30 160,104' \
    "$@" \
    -stroke none -fill "$TEXTE" -font $POLICE -pointsize 10 -gravity south -annotate +0+6 "$legende" \
    "$fichier"
}

ouvrant FenlurkG.png 'Fenlurk : ouvrant à lames' -fill "$VOLET" -stroke "$LIGNE" \
  -draw 'polygon 66,36 154,42 154,50 66,44' -draw 'polygon 66,52 154,58 154,66 66,60' \
  -draw 'polygon 66,68 154,74 154,82 66,76' -draw 'polygon 66,84 154,90 154,98 66,92'
ouvrant FenlurkPanneauG.png 'Fenlurk : ouvrant à panneau' -fill "$VOLET" -stroke "$LIGNE" \
  -draw 'polygon 66,36 154,42 154,98 66,98' -fill "$FOND" -draw 'rectangle 76,50 144,88' \
  -fill "$ACCENT" -stroke none -draw 'rectangle 105,92 115,96'
ouvrant Sepluk.png 'Sepluk' -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 68,38 152,96' \
  -stroke white -draw 'line 74,48 146,48' -draw 'line 74,58 146,58' -draw 'line 74,68 146,68' \
  -draw 'line 74,78 146,78' -draw 'line 74,88 146,88' \
  -fill "$ACCENT" -stroke none -draw 'circle 110,67 114,67'
