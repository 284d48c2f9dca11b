#!/bin/sh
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

# Square icons for the desktop's icon theme: the miniature centred on
# transparency. No date chunks, so reruns give identical files.
square() {
    size=$1 w=$2 h=$3 out=$4
    rsvg-convert -w "$w" -h "$h" "$svg" -o "$tmp/mini.png"
    convert -size "${size}x${size}" xc:none "$tmp/mini.png" -gravity center \
        -composite -strip -define png:exclude-chunks=date,time "$out"
}
# Named after the program's id, as the desktop entry's Icon key says.
icons="$root/packaging/icons/hicolor"
square 32 32 22 "$icons/32x32/apps/com.example.zarvo_kite_bag.png"
square 64 64 43 "$icons/64x64/apps/com.example.zarvo_kite_bag.png"
