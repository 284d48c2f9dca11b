#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Each translators' file holds every text the sources mark for translation,
# and no other: build the update_translations target after changing a text a
# user sees.
#   translations-current.sh LUPDATE "OPTIONS" "TS-FILES" SOURCES...
# (OPTIONS and TS-FILES are CMake lists: separated by ';')
set -euo pipefail
lupdate=$1
IFS=';' read -r -a options <<<"$2"
IFS=';' read -r -a ts_files <<<"$3"
shift 3
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
failed=0
for ts in "${ts_files[@]}"; do
    fresh=$copies/$(basename "$ts")
    cp "$ts" "$fresh"
    "$lupdate" "${options[@]}" "$@" -ts "$fresh"
    if ! diff -u "$ts" "$fresh"; then
        echo "FAIL: $ts is not current: cmake --build --preset release --target update_translations" >&2
        failed=1
    fi
    # Every text translated and finished: what is not would show in English.
    if grep -n 'type="unfinished"' "$ts" >&2; then
        echo "FAIL: $ts has unfinished translations (above)" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "ok: ${#ts_files[@]} translations, each with every text of the sources, all finished"
