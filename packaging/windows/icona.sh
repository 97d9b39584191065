#!/bin/sh
# icona.sh SVG ICO SIZE...: renders the drawing at each size and packs the sizes into one icon.
set -eu
svg=$1 ico=$2
shift 2
png=""
for m in "$@"; do
  "$RSVG" -w "$m" -h "$m" -o "${ico%.ico}-$m.png" "$svg"
  png="$png ${ico%.ico}-$m.png"
done
# The largest size is kept as PNG inside the icon, as Windows expects.
# shellcheck disable=SC2086
"$ICOTOOL" -c -o "$ico" $png
