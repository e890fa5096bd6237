#!/usr/bin/env bash
# Pictures of the documentation windows and of the update dialogs, drawn at
# twice their size ("@2x" masters) and derived at the size they are shown.
# One flat style: a rounded square of one colour with a white sign.
#   Documentations/type{Pdf,Doc,Kata,Kelvo,Youtube}.png  50 x 50  kinds of documents
#   Documentations/Vignette_*.png                        36 x 50  first pages of PDFs
#   Images/InfosTromalyxe.png                            50 x 50  benefits pictogram
#   Images/Proxy.png, Images/InfosManquantes.png         48 x 48  dialog headers
#   Images/LogoKelvo.png                                 180 x 50 the maker's logo (contact box)
# Needs ImageMagick (convert) and poppler (pdftoppm); run after
# scripts/ecrit_documentations.py, which writes the PDFs.
set -euo pipefail
cd "$(dirname "$0")/.."
POLICE=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
BLANC="#ffffff"

fond() { # <couleur> <taille>: a rounded square on transparency, in FOND
  local t=$2
  FOND=(-size "${t}x${t}" xc:none -fill "$1" -draw "roundrectangle 3,3 $((t - 4)),$((t - 4)) $((t / 5)),$((t / 5))")
}

derive() { # <master @2x> <size>
  local maitre=$1 cible=${1/@2x/}
  convert "$maitre" -filter Lanczos -resize "$2!" -strip -define png:compression-level=9 "$cible"
  convert "$maitre" -strip -define png:compression-level=9 "$maitre"
}

# A page with a folded corner, for the document kinds.
page() { # <couleur du fond> <fichier> <signe en plus...>
  local couleur=$1 fichier=$2
  shift 2
  fond "$couleur" 100
  convert "${FOND[@]}" \
    -fill "$BLANC" -draw "polygon 30,18 60,18 72,30 72,82 30,82" \
    -fill "rgba(0,0,0,0.18)" -draw "polygon 60,18 72,30 60,30" \
    "$@" "$fichier"
}

page "#e62740" Documentations/typePdf@2x.png \
  -fill "#e62740" -draw "rectangle 22,48 80,66" \
  -fill "$BLANC" -font "$POLICE" -pointsize 15 -annotate +28+63 PDF
page "#1d3f66" Documentations/typeDoc@2x.png \
  -stroke "#1d3f66" -strokewidth 3 \
  -draw "line 37,40 65,40" -draw "line 37,50 65,50" -draw "line 37,60 65,60" -draw "line 37,70 55,70"
fond "#2e8b57" 100
convert "${FOND[@]}" -fill "$BLANC" \
  -draw "polygon 18,30 48,26 48,76 18,80" -draw "polygon 52,26 82,30 82,80 52,76" \
  -stroke "#2e8b57" -strokewidth 2 -draw "line 25,42 42,40" -draw "line 25,52 42,50" \
  -draw "line 58,40 75,42" -draw "line 58,50 75,52" Documentations/typeKata@2x.png
fond "#e2742b" 100
convert "${FOND[@]}" -fill none -stroke "$BLANC" -strokewidth 5 \
  -draw "circle 50,50 50,20" -draw "ellipse 50,50 13,30 0,360" -draw "line 20,50 80,50" \
  -draw "line 26,35 74,35" -draw "line 26,65 74,65" Documentations/typeKelvo@2x.png
fond "#c4302b" 100
convert "${FOND[@]}" -fill "$BLANC" -draw "roundrectangle 18,28 82,72 12,12" \
  -fill "#c4302b" -draw "polygon 43,38 43,62 63,50" Documentations/typeYoutube@2x.png
fond "#1d3f66" 100
convert "${FOND[@]}" -fill "#e2742b" -draw "circle 50,50 50,20" \
  -fill "$BLANC" -draw "circle 50,35 50,29" -draw "roundrectangle 45,45 55,72 3,3" Images/InfosTromalyxe@2x.png
fond "#1d3f66" 96
convert "${FOND[@]}" -fill none -stroke "$BLANC" -strokewidth 5 \
  -draw "circle 48,48 48,20" -draw "ellipse 48,48 12,28 0,360" -draw "line 20,48 76,48" Images/Proxy@2x.png
fond "#1d3f66" 96
convert "${FOND[@]}" -fill "$BLANC" -draw "roundrectangle 18,24 78,72 6,6" \
  -fill "#1d3f66" -font "$POLICE" -pointsize 34 -annotate +33+60 "@" Images/InfosManquantes@2x.png

convert -size 360x100 xc:none -fill "#1d3f66" -font "$POLICE" -pointsize 64 -annotate +18+72 KELVO \
  -fill "#e2742b" -draw "circle 318,44 318,26" -draw "rectangle 20,84 300,90" Images/LogoKelvo@2x.png

for f in Documentations/type{Pdf,Doc,Kata,Kelvo,Youtube}@2x.png Images/InfosTromalyxe@2x.png; do
  derive "$f" 50x50
done
derive Images/Proxy@2x.png 48x48
derive Images/InfosManquantes@2x.png 48x48
derive Images/LogoKelvo@2x.png 180x50

# Thumbnails: the first page of some documents, with a thin grey border.
for pdf in Catalogue_Volets_Krabel Catalogue_Ventilateurs_Gurbix \
  Notice_Pose_Volets_Hovimat; do
  pdftoppm -png -r 18 -f 1 -l 1 -singlefile "Documentations/$pdf.pdf" /tmp/vignette_$$
  convert /tmp/vignette_$$.png -resize 70x98! -bordercolor "#b0b0b0" -border 1 -strip \
    -define png:compression-level=9 "Documentations/Vignette_$pdf@2x.png"
  derive "Documentations/Vignette_$pdf@2x.png" 36x50
  rm -f /tmp/vignette_$$.png
done
