#!/usr/bin/env bash
# Draws the pictures of the detailed order sheet into Images/, each at the
# size of its frame on the sheet: the reservation in the wall (high and low
# shutters), the top views with the depth, the front views of the shutters
# with their overall sizes, the three mountings in the duct, and the sheet's
# logo. The sheet writes its dimensions at fixed places over the pictures: the
# dimension lines are drawn right under (or beside) those places, so each
# value reads on its line. Same style as the other technical pictures:
# blue-grey lines on white, light fills, one orange accent. Needs ImageMagick
# and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/../Images"

LIGNE='#1f3553'; FOND='#dfe7f2'; MUR='#c3cedc'; VOLET='#2f5d8a'; ACCENT='#e2742b'; TEXTE='#1f3553'
POLICE=DejaVu-Sans

# Dimension lines with their end ticks, as -draw arguments.
cote_h() { # x1 x2 y
  echo "-stroke '$LIGNE' -strokewidth 1 -draw 'line $1,$3 $2,$3' -draw 'line $1,$(($3-5)) $1,$(($3+5))' -draw 'line $2,$(($3-5)) $2,$(($3+5))'"
}
cote_v() { # x y1 y2
  echo "-stroke '$LIGNE' -strokewidth 1 -draw 'line $1,$2 $1,$3' -draw 'line $(($1-5)),$2 $(($1+5)),$2' -draw 'line $(($1-5)),$3 $(($1+5)),$3'"
}
dessine() { # file width height draw-arguments...
  local fichier=$1 l=$2 h=$3; shift 3
  eval convert -size "${l}x${h}" xc:white "$@" -quality 92 "'$fichier'"
}

# Reservation of a high shutter in the wall, frame 348 x 348: ceiling and
# floor, the reservation, its height, width, distance to the ceiling, height
# above the floor, and the ceiling height. The values stand beside their
# vertical lines or above their horizontal one, clear of the shutter; the
# strip under the floor is left for the sheet's notes.
dessine Resa_VH.JPG 348 348 \
  "-fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 70,20 360,300'" \
  "-stroke '$LIGNE' -strokewidth 2 -draw 'line 40,20 347,20' -draw 'line 40,300 347,300'" \
  "-fill white -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 150,60 250,180'" \
  "-fill '$VOLET' -stroke none -draw 'rectangle 156,66 244,174'" \
  "-fill '$ACCENT' -draw 'rectangle 156,170 244,174'" \
  "$(cote_v 48 20 300)" "$(cote_v 140 60 180)" "$(cote_h 150 250 200)" "$(cote_v 270 20 60)" "$(cote_v 270 180 300)" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 10 -annotate +110+14 'Plafond' -annotate +110+294 'Sol fini'"

# Reservation of a low shutter: ceiling height, the reservation's height,
# width, top and sill above the floor.
dessine Resa_VB.JPG 348 348 \
  "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 80,20 360,300'" \
  "-stroke '$LIGNE' -strokewidth 2 -draw 'line 60,20 347,20' -draw 'line 60,300 347,300'" \
  "-fill white -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 150,190 250,270'" \
  "-fill '$VOLET' -stroke none -draw 'rectangle 156,196 244,264'" \
  "-fill '$ACCENT' -draw 'rectangle 156,196 244,200'" \
  "$(cote_v 72 20 300)" "$(cote_v 140 190 270)" "$(cote_h 150 250 176)" "$(cote_v 290 190 300)" "$(cote_v 265 270 300)" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 10 -annotate +110+14 'Plafond' -annotate +110+294 'Sol fini'"

# Top views, frame 353 x 309: the wall in section, the duct behind it, the
# shutter's frame in the wall with its leaves closed, and each leaf drawn open
# (dashed, with its swing) into the room. The sheet writes the depth an open
# leaf takes, one leaf's width plus its hinge offset: its dimension line runs
# beside an open leaf, from the wall's face to the leaf's edge, and the value
# stands beside it, on the side away from the leaf.
vue_dessus() { # file x1 x2 leaves hinge(g|d) motor(0|g|d)
  local fichier=$1 x1=$2 x2=$3 vantaux=$4 charniere=$5 moteur=$6
  local largeur=$(( (x2 - x1) / vantaux )) s
  s="-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 0,140 352,180'"
  s="$s -fill '$FOND' -stroke '$LIGNE' -draw 'rectangle 40,180 312,300'"
  s="$s -fill white -stroke '$LIGNE' -draw 'rectangle $x1,140 $x2,180'"
  s="$s -fill '$VOLET' -stroke none -draw 'rectangle $((x1+4)),150 $((x2-4)),170'"
  if [ "$vantaux" = 2 ]; then
    s="$s -stroke white -strokewidth 2 -draw 'line $(((x1+x2)/2)),150 $(((x1+x2)/2)),170'"
  fi
  s="$s -fill '$ACCENT' -stroke none -draw 'rectangle $x1,176 $x2,180'"
  # The open leaves and their swing.
  local ouvert="-fill none -stroke '$LIGNE' -strokewidth 1"
  if [ "$vantaux" = 2 ] || [ "$charniere" = g ]; then
    ouvert="$ouvert -draw 'stroke-dasharray 5 3 rectangle $x1,$((140-largeur)) $((x1+8)),140'"
    ouvert="$ouvert -draw 'stroke-dasharray 3 3 path \"M $((x1+largeur)),140 A $largeur,$largeur 0 0,0 $x1,$((140-largeur))\"'"
  fi
  if [ "$vantaux" = 2 ] || [ "$charniere" = d ]; then
    ouvert="$ouvert -draw 'stroke-dasharray 5 3 rectangle $((x2-8)),$((140-largeur)) $x2,140'"
    ouvert="$ouvert -draw 'stroke-dasharray 3 3 path \"M $((x2-largeur)),140 A $largeur,$largeur 0 0,1 $x2,$((140-largeur))\"'"
  fi
  s="$s $ouvert"
  # The motor in its housing, on the room side beside the frame.
  case $moteur in
    g) s="$s -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle $((x1-44)),104 $((x1-6)),140' -fill '$ACCENT' -stroke none -draw 'rectangle $((x1-34)),114 $((x1-16)),130'" ;;
    d) s="$s -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle $((x2+6)),104 $((x2+44)),140' -fill '$ACCENT' -stroke none -draw 'rectangle $((x2+16)),114 $((x2+34)),130'" ;;
  esac
  local cote
  if [ "$charniere" = g ]; then cote=$(cote_v $((x1 - 16)) $((140 - largeur)) 140); else cote=$(cote_v $((x2 + 16)) $((140 - largeur)) 140); fi
  dessine "$fichier" 353 309 "$s" "$cote" \
    "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 10 -annotate +150+250 'Conduit' -annotate +8+196 'Mur'"
}
vue_dessus ProfondeurKrabel1V.jpg 80 200 1 g 0
vue_dessus ProfondeurKrabel2V.jpg 60 300 2 g 0
vue_dessus V1VPGau.jpg 80 200 1 g 0
vue_dessus V2vProf.jpg 60 300 2 g 0
vue_dessus VMPgau.jpg 120 240 1 d g
vue_dessus VMPdro.jpg 120 240 1 g d

# Front views, frame 386 x 364: the frame of the shutter with its leaves or
# grille, the overall width on a line above or under the frame (the X value
# stands above it), the overall height on a line beside it (the Y value stands
# on the line's outer side). The frames of the grille views that can carry a
# QWE grille end above the sheet's QWE note.
face() { # file left top right bottom y-of-width x-of-height leaves grille
  local fichier=$1 g=$2 t=$3 d=$4 b=$5 yl=$6 xh=$7 vantaux=$8 grille=$9
  local interieur="-fill '$VOLET' -stroke none -draw 'rectangle $((g+14)),$((t+14)) $((d-14)),$((b-14))'"
  if [ "$vantaux" = 2 ]; then
    interieur="$interieur -stroke white -strokewidth 2 -draw 'line $(((g+d)/2)),$((t+14)) $(((g+d)/2)),$((b-14))'"
  fi
  if [ "$grille" = 1 ]; then
    local y lignes=""
    for ((y = t + 24; y < b - 18; y += 12)); do
      lignes="$lignes -draw 'line $((g+18)),$y $((d-18)),$y'"
    done
    interieur="$interieur -stroke '$FOND' -strokewidth 3 $lignes"
  fi
  dessine "$fichier" 386 364 \
    "-fill '$FOND' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle $g,$t $d,$b'" "$interieur" \
    "-fill '$ACCENT' -stroke none -draw 'rectangle $(((g+d)/2-8)),$((b-10)) $(((g+d)/2+8)),$((b-6))'" \
    "$(cote_h "$g" "$d" "$yl")" "$(cote_v "$xh" "$t" "$b")"
}
face MontageKrabel1vGrille.jpg 24 48 300 326 38 8 1 1
face MontageKrabel1vGrilleAcier.jpg 24 58 300 340 48 8 1 1
face MontageKrabel1vSansGrille.jpg 24 20 300 220 238 8 1 0
face MontageKrabel2vGrille.jpg 24 26 340 326 16 8 2 1
face MontageKrabel2vGrilleAcier.jpg 24 58 340 340 48 8 2 1
face MontageKrabel2vSansGrille.jpg 24 26 340 340 16 8 2 0
# Dujamir front views: the frame, one or two leaves, the grille when there is
# one, and the release mechanism in its housing at the top or at the bottom of
# the leaves, as the sheet's mechanism position says.
dujamir() { # file leaves mechanism(haut|bas) grille
  local fichier=$1 vantaux=$2 meca=$3 grille=$4 g=60 t=30 d=290 b=265
  local y1 y2
  if [ "$meca" = haut ]; then y1=$((t+14)); y2=$((t+44)); else y1=$((b-44)); y2=$((b-14)); fi
  local s="-fill '$FOND' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle $g,$t $d,$b'"
  s="$s -fill '$VOLET' -stroke none -draw 'rectangle $((g+14)),$((t+14)) $((d-14)),$((b-14))'"
  if [ "$vantaux" = 2 ]; then
    s="$s -stroke white -strokewidth 2 -draw 'line $(((g+d)/2)),$((t+14)) $(((g+d)/2)),$((b-14))'"
  fi
  if [ "$grille" = 1 ]; then
    local y
    for ((y = t + 24; y < b - 18; y += 12)); do
      if [ "$y" -lt $((y1-4)) ] || [ "$y" -gt $((y2+4)) ]; then
        s="$s -stroke '$FOND' -strokewidth 3 -draw 'line $((g+18)),$y $((d-18)),$y'"
      fi
    done
  fi
  s="$s -fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle $((g+14)),$y1 $((d-14)),$y2'"
  s="$s -fill '$ACCENT' -stroke none -draw 'rectangle $(((g+d)/2-20)),$((y1+9)) $(((g+d)/2+20)),$((y2-9))'"
  dessine "$fichier" 386 364 "$s" "$(cote_h "$g" "$d" 291)" "$(cote_v 330 "$t" "$b")"
}
# Mechanism at the bottom (Mecanisme 1) ...
for f in VCFmB.jpg VCF1VB.jpg QWA_haut.bmp; do dujamir "$f" 1 bas 0; done
for f in VMbGf.jpg Vpf1VBGF.jpg VCF1VBGF.jpg; do dujamir "$f" 1 bas 1; done
for f in VPF2VB.jpg VCF2VB.jpg; do dujamir "$f" 2 bas 0; done
for f in Vpf2VBgf.jpg VCF2VBgf.jpg; do dujamir "$f" 2 bas 1; done
# ... and at the top (Mecanisme 0).
for f in VCFMH.jpg Vpf1Vh.jpg Vcf1VH.jpg; do dujamir "$f" 1 haut 0; done
for f in VMHgf.jpg VPF1VhGF.jpg Vcf1VHGF.jpg; do dujamir "$f" 1 haut 1; done
for f in Vpf2VH.jpg VCF2VH.jpg; do dujamir "$f" 2 haut 0; done
for f in Vpf2VHgf.jpg Vcf2VHGF.jpg; do dujamir "$f" 2 haut 1; done

# Mountings of the shutter in the duct, frame 144 x 113: the wall, the duct
# and where the shutter's face stands.
montage() { # file x-of-the-shutter-face caption
  dessine "$1" 144 113 \
    "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 40,4 70,96'" \
    "-fill '$FOND' -draw 'rectangle 70,4 140,96'" \
    "-fill '$VOLET' -stroke none -draw 'rectangle $2,30 $(($2+22)),70'" \
    "-fill '$ACCENT' -draw 'rectangle $2,30 $(($2+3)),70'" \
    "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 9 -gravity south -annotate +0+1 '$3'"
}
montage Tolmuz_arrasant.bmp 40 'Volet arasant'
montage Tolmuz_intermediaire.bmp 54 'Volet intermédiaire'
montage Tolmuz_penetrant.bmp 68 'Volet pénétrant'

# The sheet's logo (110 x 20) and the table's footer logo.
convert -size 110x20 xc:white -fill "$VOLET" -font DejaVu-Sans-Bold -pointsize 13 -gravity west -annotate +2+0 'KELVO' \
  -fill "$ACCENT" -draw 'rectangle 58,13 106,15' KELVO_Logo_Fiche.png
convert KELVO_Logo_Petit.png -background white -flatten KELVO_Logo_Petit.bmp

# Tunnel and ceiling shutters, frame 712 x 662. The sheet writes the sizes at
# the ends of the leader lines (pictures "pied de colonne" and "dalle") or in
# the cells of the size table (horizontal runs), and the height the shutter
# takes under the slab right of its line beside the shutter; the bottom strip
# stays free for the sheet's notes.
LEADER() { # x-of-the-label y-under-it length target-x target-y
  echo "-stroke '$LIGNE' -strokewidth 1 -draw 'line $1,$2 $(($1+$3)),$2' -draw 'line $1,$2 $4,$5' -fill '$LIGNE' -draw 'circle $4,$5 $(($4+3)),$5'"
}
TABLEAU_TAILLES() { # row captions...
  local y=454 s="-fill '$FOND' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 150,454 560,480'"
  s="$s -stroke none -fill '$TEXTE' -font $POLICE -pointsize 12 -annotate +444+472 'X (mm)' -annotate +508+472 'Y (mm)'"
  local i=0
  for legende in "$@"; do
    local haut=$((480 + 28 * i))
    s="$s -fill none -stroke '$LIGNE' -draw 'rectangle 150,$haut 560,$((haut + 28))' -stroke none -fill '$TEXTE' -annotate +158+$((haut + 19)) '$legende'"
    i=$((i + 1))
  done
  echo "$s -stroke '$LIGNE' -draw 'line 436,454 436,$((480 + 28 * i))' -draw 'line 500,454 500,$((480 + 28 * i))'"
}
# A horizontal run under the ceiling, the tunnel shutter at its mouth.
TRAINASSE="-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 40,40 672,80' \
  -fill '$FOND' -draw 'rectangle 120,80 520,200' -fill '$MUR' -draw 'rectangle 120,200 520,230' \
  -fill '$VOLET' -draw 'rectangle 480,230 520,330' -fill '$ACCENT' -stroke none -draw 'rectangle 480,326 520,330' \
  -fill '$MUR' -stroke '$LIGNE' -draw 'rectangle 40,80 120,420'"
# The tunnel shutter's run also has the thickness of the duct's wall, its
# value right of its line.
dessine Zobu_Trainasse.jpg 712 662 "$TRAINASSE" "$(cote_v 540 200 230)" \
  "$(TABLEAU_TAILLES 'Dimensions nominales' 'Hors tout du volet' 'Extérieur du conduit' 'Réservation')" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 12 -annotate +130+60 'Plafond' -annotate +300+150 'Conduit en traînasse'"
dessine Hovimat_Trainasse.jpg 712 662 "$TRAINASSE" \
  "$(TABLEAU_TAILLES 'Dimensions utiles' 'Réservation')" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 12 -annotate +130+60 'Plafond' -annotate +300+150 'Conduit en traînasse'"
# The foot of the conduit through the slab, the shutter under it.
dessine Zobu_PiedDeColonne.jpg 712 662 \
  "-fill '$FOND' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 120,20 260,300' -fill '$MUR' -draw 'rectangle 100,20 120,300' -draw 'rectangle 260,20 280,300'" \
  "-fill '$MUR' -draw 'rectangle 20,300 460,340'" \
  "-fill '$VOLET' -draw 'rectangle 110,340 270,396' -fill '$ACCENT' -stroke none -draw 'rectangle 110,392 270,396'" \
  "$(LEADER 312 143 240 270 300)" "$(LEADER 312 194 240 280 340)" "$(LEADER 317 502 240 190 396)" \
  "$(cote_v 290 340 396)" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 12 -annotate +30+296 'Dalle' -annotate +150+160 'Conduit'"
# The ceiling shutter set in the slab.
dessine Hovimat_Dalle.jpg 712 662 \
  "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 20,260 680,300'" \
  "-fill '$FOND' -draw 'rectangle 160,60 400,260'" \
  "-fill '$VOLET' -draw 'rectangle 150,300 410,360' -fill '$ACCENT' -stroke none -draw 'rectangle 150,356 410,360'" \
  "$(LEADER 207 452 240 280 360)" "$(LEADER 207 482 240 150 300)" "$(cote_v 430 300 360)" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 12 -annotate +30+256 'Dalle' -annotate +230+160 'Conduit'"

# Facade openings. Reservation in the facade, frame 348 x 348: the ceiling
# height, the height available under the obstacle, the reservation's height
# and width, the height of its top and of its sill above the floor, in the
# order the sheet writes them; the values stand left of the first three
# lines, above the width and right of the last two. The strip under the floor
# is left for the sheet's notes.
dessine Resa_brd.bmp 348 348 \
  "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 100,20 360,300'" \
  "-stroke '$LIGNE' -strokewidth 2 -draw 'line 30,20 347,20' -draw 'line 30,300 347,300'" \
  "-stroke '$LIGNE' -strokewidth 1 -fill none -draw 'stroke-dasharray 6 4 line 60,90 347,90'" \
  "-fill white -stroke '$LIGNE' -draw 'rectangle 170,150 250,240'" \
  "-fill '$VOLET' -stroke none -draw 'rectangle 176,156 244,234'" \
  "-stroke white -draw 'line 180,170 240,170' -draw 'line 180,190 240,190' -draw 'line 180,210 240,210' -draw 'line 180,226 240,226'" \
  "$(cote_v 46 20 300)" "$(cote_v 96 90 300)" "$(cote_v 160 150 240)" "$(cote_h 170 250 140)" "$(cote_v 300 150 300)" "$(cote_v 262 240 300)" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 10 -annotate +110+14 'Plafond' -annotate +110+294 'Sol fini' -annotate +250+84 'Obstacle'"
# Mounting of an opening in the facade, frame 144 x 113.
dessine ptap_brd.bmp 144 113 \
  "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 56,4 86,96'" \
  "-fill '$VOLET' -draw 'rectangle 50,30 60,70' -fill '$FOND' -draw 'rectangle 86,34 130,66'" \
  "-fill '$ACCENT' -stroke none -draw 'rectangle 50,30 53,70'" \
  "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 9 -gravity south -annotate +0+1 'Pose en tableau'"
# Front views of the openings (frame 386 x 364).
face qwa_brd.bmp 60 30 278 262 289 342 1 1
face Brodimex.bmp 37 20 300 240 262 322 1 1
face Fenlurk_Sans_Grille.bmp 60 20 290 235 257 310 1 0
face FenlurkPanneau_Sans_Grille.bmp 60 20 290 235 257 310 1 0
# The grille's outside sizes, which the sheet writes as "X = ... mm" above
# the width line and "Y = ... mm" right of the height line.
legende() { # file
  dessine "$1" 386 364 \
    "-fill '$FOND' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 60,140 300,340'" \
    "-fill '$VOLET' -stroke none -draw 'rectangle 74,154 286,326'" \
    "-stroke white -draw 'line 80,180 280,180' -draw 'line 80,210 280,210' -draw 'line 80,240 280,240' -draw 'line 80,270 280,270' -draw 'line 80,300 280,300'" \
    "$(cote_h 60 300 128)" "$(cote_v 320 140 340)"
}
for f in Fenlurk_Cote.bmp FenlurkPanneau_Cote.bmp Sepluk_Cote.bmp Sepluk_Cote_SansCC.bmp; do legende "$f"; done
# Top views of the openings (frame 353 x 309): the facade in section, the
# opening in it, outside at the top.
dessus_ouvrant() { # file
  dessine "$1" 353 309 \
    "-fill '$MUR' -stroke '$LIGNE' -strokewidth 1 -draw 'rectangle 0,130 352,180'" \
    "-fill white -draw 'rectangle 110,130 240,180' -fill '$VOLET' -stroke none -draw 'rectangle 114,146 236,160'" \
    "-fill '$ACCENT' -draw 'rectangle 114,160 236,163'" \
    "-stroke none -fill '$TEXTE' -font $POLICE -pointsize 10 -annotate +150+110 'Extérieur' -annotate +150+214 'Intérieur'"
}
for f in cote_brd.Bmp Fenlurk_Haut.bmp FenlurkPanneau_Haut.bmp Sepluk_Haut.bmp; do dessus_ouvrant "$f"; done
