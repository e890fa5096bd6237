#!/usr/bin/env bash
# Interface pictures of Images/ at the size they are drawn. Each picture that
# a high-DPI screen would show blurred has a master twice that size, named
# with Qt's "@2x" suffix; this script derives the plain copy from it:
#   Bandeau   1008 x 120  (banner of the start page)
#   Logo        96 x 96   (product logo in the banner)
#   Tuile*     140 x 140  (the four tiles of the start page)
#   Splash     398 x 200  (picture of the start-up window)
# The start page's background is painted, not a picture. Needs ImageMagick
# (convert).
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
