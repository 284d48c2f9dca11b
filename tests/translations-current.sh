#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The translators' file holds every text the sources mark for translation,
# and no other: run the lupdate target after changing a text a user sees.
#   translations-current.sh LUPDATE SOURCE-DIR TS-FILE LUPDATE-ARGUMENTS...
set -euo pipefail
lupdate=$1 source=$2 ts=$3
shift 3
fresh=$(mktemp --suffix=.ts)
trap 'rm -f "$fresh"' EXIT
cp "$ts" "$fresh"
(cd "$source" && "$lupdate" "$@" -ts "$fresh")
diff -u "$ts" "$fresh" || {
    echo "FAIL: $ts is not current: cmake --build --preset release --target lupdate" >&2
    exit 1
}
echo "ok: $(grep -c '<message>' "$ts") texts, all current"
