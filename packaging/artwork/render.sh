#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Regenerates the main window picture and the program icons from bags.svg.
#
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's
# convert. Only run this after editing the artwork: the PNGs are committed,
# so building the program needs neither tool.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
svg="$here/bags.svg"
res="$root/app/resources"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$res"

# The picture itself, at its natural 220 x 148, and the 32 x 22 window icon.
rsvg-convert -w 220 -h 148 "$svg" -o "$res/bags.png"
rsvg-convert -w 32 -h 22 "$svg" -o "$res/icon.png"
# For screens of twice the pixel density: the picture drawn at the 456 x 464
# device pixels it fills there (228 x 232, stretched like the original), and
# the window icon at twice its size. Qt picks an @2x file by its name.
rsvg-convert -w 456 -h 464 "$svg" -o "$res/bags@2x.png"
rsvg-convert -w 64 -h 44 "$svg" -o "$res/icon@2x.png"

# Square icons for the desktop's icon theme: the miniature centred on
# transparency. No date chunks, so reruns give identical files.
square() {
    size=$1 w=$2 h=$3 out=$4
    mkdir -p "$(dirname "$out")"
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$tmp/mini.png"
    convert -size "${size}x${size}" xc:none "$tmp/mini.png" -gravity center \
        -composite -strip -define png:exclude-chunks=date,time "$out"
}
# Named after the program's id, as the desktop entry's Icon key says.
id=com.example.zarvo_kite_bag
icons="$root/packaging/icons/hicolor"
square 16 16 11 "$icons/16x16/apps/$id.png"
square 24 24 16 "$icons/24x24/apps/$id.png"
square 32 32 22 "$icons/32x32/apps/$id.png"
square 48 48 32 "$icons/48x48/apps/$id.png"
square 64 64 43 "$icons/64x64/apps/$id.png"
square 128 128 86 "$icons/128x128/apps/$id.png"
square 256 256 172 "$icons/256x256/apps/$id.png"

# The scalable icon: the same drawing on a square page, centred like the
# miniatures above.
mkdir -p "$icons/scalable/apps"
sed 's|<svg xmlns="http://www.w3.org/2000/svg" width="220" height="148" viewBox="0 0 220 148">|<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 -36 220 220">|' \
    "$svg" >"$icons/scalable/apps/$id.svg"
grep -q 'viewBox="0 -36 220 220"' "$icons/scalable/apps/$id.svg"
