#!/usr/bin/env bash
# Rebuilds the window picture and the program icons from their SVG sources.
# The program loads nuts.bmp as a classic 24-bit BMP, so the size of the
# result is checked: any other BMP flavour would come out a different size.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"

# The real ImageMagick; another "convert" may come first on PATH.
CONVERT=/usr/bin/convert
WIDTH=1152
HEIGHT=864
# 54-byte header plus rows of 3 bytes a pixel (1152 * 3 needs no padding).
EXPECTED_BYTES=$((54 + WIDTH * HEIGHT * 3))

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 generate-nuts.py

rsvg-convert --width "$WIDTH" --height "$HEIGHT" nuts.svg -o "$tmp/nuts.png"
"$CONVERT" "$tmp/nuts.png" -background '#1f1109' -alpha remove -alpha off \
    -type TrueColor -compress None BMP3:"$tmp/nuts.bmp"

size=$(stat -c %s "$tmp/nuts.bmp")
if [ "$size" -ne "$EXPECTED_BYTES" ]; then
    echo "render.sh: nuts.bmp is $size bytes, expected $EXPECTED_BYTES" >&2
    exit 1
fi
mv "$tmp/nuts.bmp" nuts.bmp

for px in 16 32 48; do
    rsvg-convert --width "$px" --height "$px" ../icons/icon.svg -o "../icons/icon-$px.png"
done

echo "render.sh: nuts.bmp ($size bytes) and icons rendered"
