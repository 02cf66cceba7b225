#!/bin/sh
# Draws the character picture of the picture hint, DataFiles/Brenquil_B.bmp:
# a speech bubble for the hint text (which starts 10, 20 pixels in) and the
# small figure that says it. Pure black is the transparent colour, so the
# outlines are drawn in a dark blue-grey instead. Needs ImageMagick.
set -e
out=${1:-"$(dirname "$0")/../DataFiles/Brenquil_B.bmp"}
convert -size 260x190 xc:black +antialias \
  -fill 'rgb(255,250,220)' -stroke 'rgb(40,40,70)' -strokewidth 2 \
  -draw 'roundrectangle 3,8 206,128 14,14' \
  -draw 'polygon 150,126 190,150 176,124' \
  -stroke none -fill 'rgb(255,250,220)' -draw 'rectangle 152,122 178,127' \
  -fill 'rgb(120,170,230)' -stroke 'rgb(40,40,70)' -strokewidth 2 \
  -draw 'polygon 196,186 208,150 236,150 248,186' \
  -fill 'rgb(255,225,200)' -draw 'circle 222,132 222,112' \
  -fill 'rgb(110,70,40)' -draw 'polygon 201,128 206,114 216,110 232,110 242,118 244,128 236,120 214,118' \
  -fill 'rgb(40,40,70)' -stroke none -draw 'circle 215,134 215,137' -draw 'circle 230,134 230,137' \
  -stroke 'rgb(200,60,60)' -strokewidth 2 -fill none -draw 'arc 216,138 230,146 20,160' \
  -type Palette "BMP3:$out"
