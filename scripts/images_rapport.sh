#!/usr/bin/env bash
# Pictures of the fan data sheets: the report's title banner and the maker's
# logo (Ressource/Image/), and the catalogue pictures the sheets show
# (dimension drawings and in-situation views, Ressource/Catalogue_Zelbor/), in
# the flat style of the other catalogue pictures. Needs ImageMagick.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
IM=/usr/bin/convert
IMG="$ROOT/Ressource/Image"
CAT="$ROOT/Ressource/Catalogue_Zelbor"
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

# Dimension drawing of a roof fan (cowl on a base) with its dimensions.
encombrement_tourelle() {
  $IM -size 240x180 xc:white -stroke '#2b4a8b' -strokewidth 2 -fill none \
    -draw "line 60,60 180,60" -draw "line 50,80 190,80" -draw "line 60,60 50,80" -draw "line 180,60 190,80" \
    -draw "rectangle 80,80 160,140" -draw "rectangle 70,140 170,150" \
    -strokewidth 1 -draw "line 50,165 190,165" -draw "line 205,60 205,150" -draw "line 80,30 160,30" \
    -stroke none -fill '#2b4a8b' -font "$F" -pointsize 14 \
    -annotate +116+178 'A' -annotate +212+110 'H' -annotate +116+26 'B' \
    -quality 92 "$1"
}
# Dimension drawing of a box fan seen from the side.
encombrement_caisson() {
  $IM -size 240x180 xc:white -stroke '#2b4a8b' -strokewidth 2 -fill none \
    -draw "rectangle 40,40 190,130" -draw "circle 90,85 90,60" -draw "rectangle 190,65 215,105" \
    -strokewidth 1 -draw "line 40,150 190,150" -draw "line 20,40 20,130" \
    -stroke none -fill '#2b4a8b' -font "$F" -pointsize 14 \
    -annotate +110+168 'A' -annotate +6+90 'H' \
    -quality 92 "$1"
}
# A roof fan on a terrace roof.
situation_tourelle() {
  $IM -size 240x180 xc:'#dfe9f3' -fill '#9a6b4b' -draw "rectangle 0,130 240,180" \
    -fill '#8a98a5' -draw "rectangle 95,80 145,130" -fill '#b7c4cf' -draw "ellipse 120,78 42,14 0,360" \
    -fill '#5b6b7a' -draw "rectangle 112,50 128,66" -quality 92 "$1"
}
# A box fan in a plant room.
situation_caisson() {
  $IM -size 240x180 xc:'#e6e6e0' -fill '#b5b5ad' -draw "rectangle 0,140 240,180" \
    -fill "$2" -draw "rectangle 60,70 180,140" -fill '#c9d5c1' -draw "circle 105,105 105,82" \
    -fill '#6d7f8c' -draw "rectangle 180,88 240,104" -quality 92 "$1"
}

encombrement_tourelle "$CAT/12.GURBIX_ENCOMBREMENT.jpg"
situation_tourelle "$CAT/12.GURBIX_SITUATION.jpg"
situation_caisson "$CAT/12.ZUMERAK_F400_SITUATION.jpg" '#7d8d67'
encombrement_caisson "$CAT/12.MAFRU_ENCOMBREMENT.jpg"
situation_caisson "$CAT/12.MAFRU_SITUATION.jpg" '#8a7d67'
encombrement_caisson "$CAT/12.MORBULI_ENCOMBREMENT.jpg"
situation_caisson "$CAT/12.MORBULI_SITUATION.jpg" '#677d8a'
