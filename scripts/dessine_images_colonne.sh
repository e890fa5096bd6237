#!/usr/bin/env bash
# Draws the pictures of the column page's floor grid into Images/: one floor
# of a conduit seen in section (slabs, the conduit on the right, the product
# on its wall or on the roof), the warning mark and the fire mark of the
# grid. Same style as the other pictures: blue-grey lines on white, light
# fills, one orange accent. Needs ImageMagick and DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/../Images"

LIGNE='#1f3553'; FOND='#dfe7f2'; MUR='#c3cedc'; VOLET='#2f5d8a'; ACCENT='#e2742b'; TEXTE='#1f3553'
POLICE=DejaVu-Sans

# A floor: the two slabs and the conduit (walls and air way).
etage() { # file caption extra-convert-arguments...
  local fichier=$1 legende=$2; shift 2
  convert -size 110x180 xc:white \
    -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 0,0 109,8' -draw 'rectangle 0,162 109,170' \
    -draw 'rectangle 62,0 100,170' -fill "$FOND" -draw 'rectangle 68,0 94,170' \
    "$@" \
    -stroke none -fill "$TEXTE" -font $POLICE -pointsize 9 -gravity south -annotate +0+0 "$legende" \
    -quality 92 "$fichier"
}

# A shutter on the conduit's wall: high (VH) or low (VB), four mountings.
volet() { # range sens vue
  local gamme=$1 sens=$2 vue=$3 y1 y2 x1 x2 grille=()
  if [ "$sens" = VH ]; then y1=24; y2=70; else y1=104; y2=150; fi
  case $vue in
    arrasant) x1=56; x2=62 ;;
    penetrant) x1=62; x2=70 ;;
    intermediaire) x1=59; x2=66 ;;
    trainasse) x1=34; x2=40 ;;
  esac
  local manchon=()
  [ "$vue" = trainasse ] && manchon=(-fill "$FOND" -stroke "$LIGNE" -draw "rectangle 40,$((y1 + 4)) 68,$((y2 - 4))")
  [ "$gamme" = Zumerak ] && grille=(-stroke white -draw "line $x1,$((y1 + 12)) $x2,$((y1 + 12))" \
    -draw "line $x1,$((y1 + 23)) $x2,$((y1 + 23))" -draw "line $x1,$((y1 + 34)) $x2,$((y1 + 34))")
  etage "${gamme}_${sens}_${vue}.jpg" "$vue" "${manchon[@]}" \
    -fill "$VOLET" -stroke "$LIGNE" -draw "rectangle $x1,$y1 $x2,$y2" "${grille[@]}" \
    -fill "$ACCENT" -stroke none -draw "polygon 20,$(((y1 + y2) / 2 - 4)) 30,$(((y1 + y2) / 2)) 20,$(((y1 + y2) / 2 + 4))"
}
for gamme in Gurbix Zumerak; do
  for sens in VH VB; do
    for vue in arrasant penetrant intermediaire trainasse; do volet $gamme $sens $vue; done
  done
done

etage Colonne_seule.jpg 'Conduit'
etage Colonne_seule_brodimexa.jpg 'Façade' -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 6,40 16,130'
etage Brodimexa_VB.jpg 'Ouvrant' -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 6,40 16,130' \
  -fill "$VOLET" -draw 'rectangle 8,60 14,120' -fill "$ACCENT" -stroke none -draw 'circle 11,90 13,90'
etage Zobu_VH_trainasse.jpg 'Plafond' -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 10,30 62,44' \
  -fill "$VOLET" -draw 'rectangle 14,44 40,50'
etage Zobu_pied_colonne.jpg 'Pied de colonne' -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 68,140 94,150'

# The top of the conduit: roof slab, the conduit's end and what stands on it.
toit() { # file caption extra-convert-arguments...
  local fichier=$1 legende=$2; shift 2
  convert -size 110x180 xc:white \
    -fill "$MUR" -stroke "$LIGNE" -strokewidth 1 -draw 'rectangle 0,110 109,118' \
    -draw 'rectangle 62,104 100,180' -fill "$FOND" -draw 'rectangle 68,104 94,180' \
    "$@" \
    -stroke none -fill "$TEXTE" -font $POLICE -pointsize 9 -gravity north -annotate +0+2 "$legende" \
    -quality 92 "$fichier"
}
caisson() { # file caption
  toit "$1" "$2" -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 50,62 106,104' \
    -fill "$FOND" -draw 'circle 78,83 78,70' -fill "$ACCENT" -stroke none -draw 'circle 78,83 81,83'
}
toit Colonne_haut.jpg 'Conduit'
toit Colonne_haut_seule_Brodimexa.jpg 'Façade'
toit Gurbix.jpg 'Tourelle' -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 60,90 102,104' \
  -draw 'ellipse 81,90 26,26 180,360' -fill "$ACCENT" -stroke none -draw 'circle 81,80 84,80'
caisson Zumerak_F400.jpg 'Caisson F400'
caisson Mafru_F400.jpg 'Tourelle F400'
caisson Mafru_F400_vertical.jpg 'Caisson F400'
toit Mafru_F400_plenum_vertical.jpg 'Plénum vertical' -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 58,84 104,104' \
  -fill "$VOLET" -draw 'rectangle 50,44 106,84' -fill "$ACCENT" -stroke none -draw 'circle 78,64 81,64'
toit Mafru_F400_plenum_horizontal.jpg 'Plénum horizontal' -fill "$FOND" -stroke "$LIGNE" -draw 'rectangle 58,84 104,104' \
  -fill "$VOLET" -draw 'rectangle 10,70 58,104' -fill "$ACCENT" -stroke none -draw 'circle 34,87 37,87'
caisson Morbuli.jpg 'Caisson Morbuli'
caisson WistoreLAG_R.jpg 'Caisson R'
caisson WistoreLAG_R_EL.jpg 'Caisson R EL'
caisson WistoreLAG_TA_TR.jpg 'Caisson TA/TR'
caisson ZUD.jpg 'Caisson Zud'
caisson Norbaxi.jpg 'Caisson Norbaxi'
toit LT514.jpg 'Souche KT 514' -fill "$MUR" -stroke "$LIGNE" -draw 'rectangle 58,56 104,104' \
  -fill "$FOND" -draw 'rectangle 62,62 100,98' -stroke "$VOLET" -draw 'line 62,70 100,70' -draw 'line 62,78 100,78' \
  -draw 'line 62,86 100,86' -draw 'line 62,94 100,94' -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 54,50 108,56'
toit LH514.jpg 'Souche KH 514' -fill "$MUR" -stroke "$LIGNE" -draw 'rectangle 58,70 104,104' \
  -fill "$FOND" -draw 'rectangle 62,74 100,100' -stroke "$VOLET" -draw 'line 62,80 100,80' -draw 'line 62,87 100,87' \
  -draw 'line 62,94 100,94' -fill "$VOLET" -stroke "$LIGNE" -draw 'rectangle 54,64 108,70'

# Marks of the grid: the warning of a size changed, the fire of each floor.
convert -size 24x24 xc:white -fill "$ACCENT" -stroke "$LIGNE" -strokewidth 1 -draw 'polygon 12,2 22,21 2,21' \
  -stroke none -fill white -draw 'rectangle 11,8 13,15' -draw 'rectangle 11,17 13,19' -quality 92 Warning.jpg
convert -size 60x60 xc:white -fill "$ACCENT" -stroke "$LIGNE" -strokewidth 1 \
  -draw 'bezier 30,4 44,20 52,36 30,56' -draw 'polygon 30,4 48,30 44,48 30,56 16,48 12,30' \
  -fill '#f6b26b' -stroke none -draw 'polygon 30,26 38,40 34,52 30,54 26,52 22,40' -quality 92 feu.jpg
