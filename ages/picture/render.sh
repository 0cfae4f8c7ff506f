#!/usr/bin/env bash
# Rebuilds the window background and the application icons from their SVG
# sources. The program loads the JPEG and PNGs, never the SVGs, so run this
# after editing a drawing and commit the results alongside it.
#
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. The full path
# to convert is used on purpose: a different "convert" may come first in PATH.
set -euo pipefail

cd "$(dirname "$0")"

CONVERT=/usr/bin/convert

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Background: rendered at its natural size, then flattened onto white so the
# JPEG has no alpha, and written as a plain baseline JPEG that any image
# loader takes.
rsvg-convert --width 1280 --height 1024 mother-and-daughter.svg -o "$tmp/background.png"
"$CONVERT" "$tmp/background.png" \
    -background white -alpha remove -alpha off \
    -colorspace sRGB -type TrueColor \
    -strip -interlace none -sampling-factor 2x2 -quality 90 \
    mother-and-daughter.jpg

# Icons: each size is rasterised straight from the vector so small sizes
# stay crisp instead of being scaled down from a big bitmap.
for size in 16 32 48; do
    rsvg-convert --width "$size" --height "$size" ../icons/icon.svg -o "$tmp/icon.png"
    "$CONVERT" "$tmp/icon.png" -strip "PNG32:../icons/icon-$size.png"
done
