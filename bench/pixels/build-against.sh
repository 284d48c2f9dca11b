#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Builds pixelsnapshots against another version's source tree and release
# build, without touching either: for comparing a change with the program
# before it.
#   bench/pixels/build-against.sh SOURCE_TREE BUILD_DIR OUTPUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src=$1 build=$2 out=$3
resources=$(find "$build/app" -path '*resources*' -name '*.o' ! -name 'mocs_compilation*' | sort)
# shellcheck disable=SC2046,SC2086
nice g++ -std=c++20 -O2 -fPIC -DQT_NO_CAST_FROM_ASCII \
    -I"$src/app" -I"$src/pages" -I"$src/calc" -I"$src/diagram" -I"$build/app" \
    $(pkg-config --cflags Qt6Widgets Qt6DBus Qt6Test) \
    "$here/pixelsnapshots.cpp" \
    "$build/app/libkitebag_app.a" "$build/pages/libkitebag_pages.a" \
    "$build/diagram/libkitebag_diagram.a" "$build/calc/libkitebag_calc.a" \
    $resources \
    $(pkg-config --libs Qt6Widgets Qt6DBus Qt6Test xcb) -o "$out"
