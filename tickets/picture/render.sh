#!/bin/bash
# Rebuilds tickets.bmp and the application icons from their SVG sources.
# The BMP must be the plain 24-bit kind with the 54-byte header: the image
# control loads it as is, and anything with alpha or a V4/V5 header is
# either rejected or shown with a black background.
set -euo pipefail

cd "$(dirname "$0")"

# /usr/local/bin/convert is not ImageMagick on this machine.
CONVERT=/usr/bin/convert
WIDTH=500
HEIGHT=400
EXPECTED_BYTES=$((54 + WIDTH * HEIGHT * 3))   # rows of 1500 bytes need no padding

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rsvg-convert -w "$WIDTH" -h "$HEIGHT" tickets.svg -o "$tmp/tickets.png"
"$CONVERT" "$tmp/tickets.png" -background white -alpha remove -alpha off \
    -type TrueColor -compress None BMP3:tickets.bmp

actual=$(stat -c %s tickets.bmp)
if [ "$actual" -ne "$EXPECTED_BYTES" ]; then
    echo "tickets.bmp is $actual bytes, expected $EXPECTED_BYTES" >&2
    exit 1
fi

for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" ../icons/icon.svg -o "$tmp/icon.png"
    # PNG32 keeps the alpha channel even where the icon happens to be opaque.
    "$CONVERT" "$tmp/icon.png" PNG32:"../icons/icon-$size.png"
done

echo "rendered tickets.bmp ($actual bytes) and icons 16/32/48"
