#!/usr/bin/env bash
# Draws the pictures of the HTML calculation report into Images/: the small
# maker logo at the head of the page and the "back to the top" arrow, in the
# program's colours (dark blue #1B3A5C, orange #E07628). Needs ImageMagick and
# the DejaVu fonts. Run from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."
police=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# Logo: an orange dot and the maker's name, 150 x 40, transparent background.
convert -size 150x40 xc:none \
  -fill '#E07628' -draw 'circle 20,20 20,7' \
  -fill '#1B3A5C' -font "$police" -pointsize 24 -annotate +40+29 'KELVO' \
  -strip PNG32:Images/KELVO_Logo_Petit.png

# Arrow up, 14 x 11, as the report shows it.
convert -size 14x11 xc:none \
  -fill '#1B3A5C' -draw 'polygon 7,1 13,9 1,9' \
  -strip PNG32:Images/Up.png
