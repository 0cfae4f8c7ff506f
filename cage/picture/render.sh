#!/usr/bin/env bash
# Renders the window background and the application icons from their SVG sources.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

cd "$(dirname "$0")"

# The Debian binary is called by its full path: a different "convert" may come
# first in PATH on some machines.
CONVERT=/usr/bin/convert

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Background: rendered at its native 800x600, then flattened onto white and saved
# as a plain baseline sRGB JPEG, which every image loader handles.
rsvg-convert --width 800 --height 600 pheasant-and-rabbit.svg -o "$tmp/picture.png"
"$CONVERT" "$tmp/picture.png" \
    -background white -alpha remove -alpha off \
    -colorspace sRGB -type TrueColor \
    -interlace none -sampling-factor 4:2:0 -quality 90 -strip \
    pheasant-and-rabbit.jpg

# Icons: each size is rendered straight from the vector source instead of being
# scaled down from a big bitmap, so the bars stay sharp.
for size in 16 32 48; do
    rsvg-convert --width "$size" --height "$size" ../icons/icon.svg -o "$tmp/icon-$size.png"
    "$CONVERT" "$tmp/icon-$size.png" -strip -define png:color-type=6 "PNG32:../icons/icon-$size.png"
done
