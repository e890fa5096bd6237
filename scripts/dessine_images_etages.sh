#!/usr/bin/env bash
# Draws the small floor pictures ("Small_*.jpg", 100 x 130) of the study
# table into Images/: a stretch of the conduit in elevation with what the
# floor holds: a shutter on the conduit's face (high on an extraction
# conduit, low on an air-supply one) by its mounting and range, a tunnel
# shutter, a facade opening, or the fan at the top (the reversed pictures
# put it at the bottom, for a conduit whose fan stands in a technical room).
# Same style as the other technical pictures: blue-grey lines on white, light
# fills, one orange accent. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../Images"

LIGNE='#1f3553'; FOND='#dfe7f2'; MUR='#c3cedc'; VOLET='#2f5d8a'; ACCENT='#e2742b'
L=100; H=130

# The conduit in elevation: the wall on the left, the air way, the wall on the right.
CONDUIT="-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 30,0 40,129' -draw 'rectangle 70,0 80,129' -fill '$FOND' -stroke none -draw 'rectangle 41,0 69,129'"
dessine() { # file draw-arguments... (drawn over the conduit)
  local fichier=$1; shift
  eval convert -size "${L}x${H}" xc:white "$CONDUIT" "$@" -quality 92 "'$fichier'"
}
retourne() { convert "$1" -flip -quality 92 "$2"; }

# A shutter on the conduit's left face: its leaf from x1 to x2, top y.
volet() { # x1 x2 y grille
  local s="-fill '$VOLET' -stroke '$LIGNE' -draw 'rectangle $1,$3 $2,$(($3+34))' -fill '$ACCENT' -stroke none -draw 'rectangle $1,$(($3+30)) $2,$(($3+34))'"
  if [ "$4" = 1 ]; then
    s="$s -stroke white -strokewidth 1 -draw 'line $(($1+2)),$(($3+8)) $(($2-2)),$(($3+8))' -draw 'line $(($1+2)),$(($3+16)) $(($2-2)),$(($3+16))' -draw 'line $(($1+2)),$(($3+24)) $(($2-2)),$(($3+24))'"
  fi
  echo "$s"
}
for gamme in Gurbix Zumerak; do
  grille=0; [ "$gamme" = Zumerak ] && grille=1
  for sens in VH VB; do
    y=18; [ "$sens" = VB ] && y=78
    dessine "Small_${gamme}_${sens}_arrasant.jpg" "$(volet 22 30 $y $grille)"
    dessine "Small_${gamme}_${sens}_penetrant.jpg" "$(volet 32 46 $y $grille)"
    dessine "Small_${gamme}_${sens}_intermediaire.jpg" "$(volet 26 38 $y $grille)"
    # In a horizontal run: the run through the wall, the shutter at its end.
    dessine "Small_${gamme}_${sens}_trainasse.jpg" \
      "-fill '$FOND' -stroke '$LIGNE' -draw 'rectangle 8,$((y+4)) 40,$((y+30))'" "$(volet 2 8 $((y)) $grille)"
  done
done
dessine Small_Colonne_seule.jpg
dessine Small_Colonne_haut.jpg "-fill white -stroke none -draw 'rectangle 0,0 99,14'" \
  "-stroke '$LIGNE' -strokewidth 2 -draw 'line 24,16 86,16'"
dessine Small_Zobu_VH_trainasse.jpg \
  "-fill '$FOND' -stroke '$LIGNE' -draw 'rectangle 6,30 40,52'" "-fill '$VOLET' -draw 'rectangle 6,52 30,58'" \
  "-fill '$ACCENT' -stroke none -draw 'rectangle 6,58 30,60'"
dessine Small_Zobu_pied_colonne.jpg "-fill '$VOLET' -stroke '$LIGNE' -draw 'rectangle 41,100 69,112'" \
  "-fill '$ACCENT' -stroke none -draw 'rectangle 41,112 69,115'" "-stroke '$LIGNE' -strokewidth 2 -draw 'line 20,118 90,118'"

# A facade opening: the wall of the building with the opening's blades.
OUVRANT="-fill '$VOLET' -stroke '$LIGNE' -draw 'rectangle 12,82 28,112' -stroke white -draw 'line 14,88 26,88' -draw 'line 14,96 26,96' -draw 'line 14,104 26,104'"
dessine Small_Brodimexa_VB.jpg "$OUVRANT"
dessine Small_Colonne_seule_brodimexa.jpg "-fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 10,80 30,114'"
dessine Small_Colonne_haut_seule_Brodimexa.jpg "-fill white -stroke none -draw 'rectangle 0,0 99,14'" \
  "-stroke '$LIGNE' -strokewidth 2 -draw 'line 24,16 86,16'" "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 10,80 30,114'"

# Fans on the top of the conduit; the roof line under them.
ventilateur() { # file draw-arguments of the fan...
  local fichier=$1; shift
  dessine "$fichier" "-fill white -stroke none -draw 'rectangle 0,0 99,44'" \
    "-stroke '$LIGNE' -strokewidth 2 -draw 'line 10,46 90,46'" "$@"
}
TOURELLE="-fill '$VOLET' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 32,30 78,44' -draw 'ellipse 55,30 26,16 180,360' -fill '$ACCENT' -stroke none -draw 'rectangle 52,8 58,12'"
CAISSON="-fill '$VOLET' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 22,10 88,44' -fill '$FOND' -draw 'circle 55,27 55,13' -fill '$ACCENT' -stroke none -draw 'circle 55,27 55,24'"
CAISSON_PLENUM="$CAISSON -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 8,26 22,44'"
SORTIE="-fill '$VOLET' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 36,22 74,44' -draw 'polygon 30,22 80,22 55,8' -fill '$ACCENT' -stroke none -draw 'rectangle 36,40 74,44'"
ventilateur Small_Gurbix.jpg "$TOURELLE"
ventilateur Small_Zumerak_F400.jpg "$CAISSON"
ventilateur Small_Mafru_F400.jpg "$CAISSON"
ventilateur Small_Mafru_F400_vertical.jpg "-fill '$VOLET' -stroke '$LIGNE' -draw 'rectangle 36,4 74,44' -fill '$FOND' -draw 'circle 55,24 55,12'"
ventilateur Small_Mafru_F400_plenum_horizontal.jpg "$CAISSON_PLENUM"
ventilateur Small_Mafru_F400_plenum_vertical.jpg "$CAISSON_PLENUM -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 40,2 70,10'"
ventilateur Small_Morbuli.jpg "$CAISSON -fill white -stroke '$LIGNE' -draw 'rectangle 80,16 92,38'"
ventilateur Small_ZUD.jpg "$CAISSON -stroke white -draw 'line 28,14 28,40'"
ventilateur Small_Norbaxi.jpg "-fill '$VOLET' -stroke '$LIGNE' -draw 'rectangle 30,14 80,44' -fill '$FOND' -draw 'rectangle 40,20 70,38'"
ventilateur Small_WistoreLAG_R.jpg "$CAISSON"
ventilateur Small_WistoreLAG_R_EL.jpg "$CAISSON -fill white -stroke '$LIGNE' -draw 'rectangle 24,12 34,20'"
ventilateur Small_WistoreLAG_TA_TR.jpg "$CAISSON -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 88,20 96,36'"
ventilateur Small_LT514.jpg "$SORTIE"
ventilateur Small_LH514.jpg "$SORTIE -stroke white -draw 'line 40,30 70,30' -draw 'line 40,36 70,36'"
retourne Small_Zumerak_F400.jpg Small_Zumerak_inverse.jpg
retourne Small_LH514.jpg Small_lh514_inverse.jpg
retourne Small_ZUD.jpg Small_ZUD_inverse.jpg
retourne Small_Norbaxi.jpg Small_Norbaxi_inverse.jpg
