#!/usr/bin/env bash
# Pictures of the fan data sheets: the report's title banner and the maker's
# logo (Ressource/Image/). Needs ImageMagick.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
IM=/usr/bin/convert
IMG="$ROOT/Ressource/Image"
NAVY='#000080'
F=DejaVu-Sans
FB=DejaVu-Sans-Bold
mkdir -p "$IMG"

# Title banner, drawn 20 x 1.5 cm: the program's name and what it does, over a navy rule.
$IM -size 1600x120 xc:white \
  -fill "$NAVY" -draw "rectangle 0,104 1600,110" \
  -fill '#3a6ea5' -draw "rectangle 0,112 1600,114" \
  -font "$FB" -pointsize 64 -fill "$NAVY" -annotate +8+82 'TROMALYXE' \
  -font "$F" -pointsize 30 -fill '#3a6ea5' -gravity NorthEast -annotate +10+52 'Désenfumage  •  Sélection de ventilateurs' \
  -quality 92 "$IMG/TitreTromalyxe.jpg"

# Logo, drawn 2.3 cm square: a navy tile with the maker's name and a fan blade mark.
$IM -size 260x260 xc:white \
  -fill "$NAVY" -draw "roundrectangle 10,10 250,250 28,28" \
  -fill white -draw "circle 130,100 130,52" \
  -fill "$NAVY" -draw "ellipse 130,80 12,24 0,360" -draw "ellipse 108,112 24,12 0,360" -draw "ellipse 152,112 24,12 0,360" \
  -fill "$NAVY" -draw "circle 130,100 130,110" \
  -font "$FB" -pointsize 50 -fill white -gravity North -annotate +0+168 'KELVO' \
  -quality 92 "$IMG/LogoKelvo.jpg"

# The catalogue pictures (Ressource/Catalogue_Zelbor/) are drawn at print
# resolution by scripts/images_catalogue_ventilateurs.py.
