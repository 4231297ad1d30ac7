#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Draws the program's icon at each size a Linux desktop asks for: a corner of
# the yellow board with its grid, a black stone and a white stone, each inside
# its square as in the game. The picture is laid out on a 32 x 32 grid and
# scaled, so every size shows the same motif. Needs ImageMagick's convert.
# Run it once after changing the picture and commit the PNGs it writes.
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 32 48 64 128 256; do
  # Scales a coordinate of the 32 x 32 layout to this size.
  u() { awk -v s="$size" -v v="$1" 'BEGIN { printf "%.3f", v * s / 32 }'; }
  # A line width that never drops below one pixel.
  w() { awk -v s="$size" -v v="$1" 'BEGIN { x = v * s / 32; if (x < 1) x = 1; printf "%.3f", x }'; }

  board="roundrectangle $(u 0.5),$(u 0.5) $(u 31.5),$(u 31.5) $(u 3),$(u 3)"
  grid=""
  for k in 3 16 29; do
    grid+="line $(u $k),$(u 3) $(u $k),$(u 29) line $(u 3),$(u $k) $(u 29),$(u $k) "
  done
  black="circle $(u 9.5),$(u 9.5) $(u 9.5),$(u 3.5)"
  white="circle $(u 22.5),$(u 22.5) $(u 22.5),$(u 16.5)"

  convert -size "${size}x${size}" xc:none \
    -fill 'rgb(200,200,0)' -stroke 'rgb(110,100,0)' -strokewidth "$(w 1)" -draw "$board" \
    -fill none -stroke black -strokewidth "$(w 1)" -draw "$grid" \
    -fill black -stroke none -draw "$black" \
    -fill white -stroke 'rgb(128,128,128)' -strokewidth "$(w 1)" -draw "$white" \
    -depth 8 -define png:color-type=6 "tavrin-${size}.png"
done
