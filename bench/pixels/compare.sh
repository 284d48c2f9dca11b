#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Compares two folders of pixelsnapshots: every PNG, and every PDF rasterised
# at 300 dots per inch, by the number of pixels that differ at all.
#   bench/pixels/compare.sh BEFORE AFTER
set -eu
before=$1 after=$2
[ -d "$before" ] && [ -d "$after" ] || { echo "no such folder: $before or $after" >&2; exit 2; }
for pdf in $(cd "$before" && find . -name '*.pdf' | sort); do
    for dir in "$before" "$after"; do
        pdftoppm -r 300 -png -singlefile "$dir/$pdf" "$dir/${pdf%.pdf}"
    done
done
different=0
for png in $(cd "$before" && find . -name '*.png' | sort); do
    if [ ! -f "$after/$png" ]; then
        echo "$png: missing"; different=$((different + 1)); continue
    fi
    pixels=$(compare -metric AE "$before/$png" "$after/$png" null: 2>&1 || true)
    echo "$png: $pixels"
    [ "$pixels" = 0 ] || different=$((different + 1))
done
[ -n "$(cd "$before" && find . -name '*.png')" ] || { echo "no pictures in $before" >&2; exit 2; }
echo "$different image(s) differ"
[ "$different" = 0 ]
