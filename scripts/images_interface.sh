#!/usr/bin/env bash
# Interface pictures of Images/ at the size they are drawn. Each picture that
# a high-DPI screen would show blurred has a master twice that size, named
# with Qt's "@2x" suffix; this script derives the plain copy from it:
#   Bandeau   1008 x 120  (banner of the start page)
#   Logo        96 x 96   (product logo in the banner)
#   Tuile*     140 x 140  (the four tiles of the start page)
#   Splash     398 x 200  (picture of the start-up window)
# and draws the pages' soft background, which is shown stretched and needs
# no high-DPI copy:
#   Fond      1008 x 729  (start page and the project page's start panel)
# Needs ImageMagick (convert).
set -euo pipefail
cd "$(dirname "$0")/../Images"

derive() { # <name> <width>x<height>
  convert "$1@2x.png" -filter Lanczos -resize "$2!" -strip -define png:compression-level=9 "$1.png"
}

derive Bandeau 1008x120
derive Logo 96x96
for tuile in TuileDocuments TuileProjet TuileVentilateur TuileVolet; do
  derive "$tuile" 140x140
done
derive Splash 398x200

# A light vertical gradient with two faint discs anchored to the bottom
# corners.
convert -size 1008x729 gradient:'#F8FAFD-#E6EDF5' \
  \( -size 1008x729 xc:none -fill 'rgba(29,63,102,0.035)' \
     -draw 'circle 90,700 90,560' -draw 'circle 900,650 900,380' \) \
  -composite -depth 8 -strip -define png:compression-level=9 Fond.png
