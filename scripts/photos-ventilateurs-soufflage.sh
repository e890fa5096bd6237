#!/usr/bin/env bash
# Draws the pictures of the supply-air box fans of the sample catalogue
# (Ressource/PhotoVentilateur/ZUD.png and NORBAXI.png) in the style of the
# other fan pictures: 200 x 160, white background, the casing on two legs
# over a dark ground strip. Needs ImageMagick (convert).
set -euo pipefail
DOSSIER="$(cd "$(dirname "$0")/.." && pwd)/Ressource/PhotoVentilateur"

caisson() { # fill colour, detail colour, output, extra draw commands...
  local fond="$1" trait="$2" sortie="$3"
  shift 3
  convert -size 200x160 xc:white \
    -fill 'srgb(60,60,60)' -draw 'rectangle 0,148 199,159' \
    -fill 'srgb(50,45,40)' -draw 'rectangle 40,133 48,147' -draw 'rectangle 152,133 160,147' \
    -fill 'srgb(50,45,40)' -draw 'rectangle 28,40 172,132' \
    -fill "$fond" -draw 'rectangle 31,43 169,129' \
    -stroke "$trait" -strokewidth 3 -fill none "$@" \
    -depth 8 -type TrueColor -define png:exclude-chunks=date,time "$DOSSIER/$sortie"
}

# Zud: a supply box with its louvred intake on the front.
caisson 'srgb(190,160,110)' 'srgb(110,80,40)' ZUD.png \
  -draw 'rectangle 52,58 148,114' \
  -draw 'line 56,70 144,70' -draw 'line 56,82 144,82' -draw 'line 56,94 144,94' -draw 'line 56,106 144,106'

# Norbaxi: a supply box with its fan ring and the motor block on top.
caisson 'srgb(130,150,185)' 'srgb(40,60,100)' NORBAXI.png \
  -draw 'circle 100,86 100,58' -draw 'circle 100,86 100,76' \
  -stroke none -fill 'srgb(40,60,100)' -draw 'rectangle 70,22 130,39'
