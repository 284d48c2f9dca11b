#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# No folder of the sources or of the build is written into the installed
# program or its module, so what a build makes does not depend on where it
# ran. The same search finds the build folder in the build's own
# CMakeCache.txt, which shows that it can tell.
#   no-build-path.sh TREE SOURCE-DIR BUILD-DIR
set -euo pipefail
tree=$1 sources=$2 build=$3

# The lines of FILE's printable strings that name either folder, in 8-bit
# characters and in the UTF-16 of QStringLiteral.
folders_in() {
    { strings -a "$1" && strings -a -e l "$1"; } | grep -F -e "$sources" -e "$build" || true
}

[ -n "$(folders_in "$build/CMakeCache.txt")" ] \
    || { echo "FAIL: the search finds no folder even in $build/CMakeCache.txt" >&2; exit 1; }

failures=0
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    found=$(folders_in "$file")
    if [ -n "$found" ]; then
        echo "FAIL: ${file#"$tree"/} names a folder of the build:" >&2
        echo "$found" | head -n 5 >&2
        failures=$((failures + 1))
    fi
done < <(find "$tree"/bin "$tree"/lib* -type f -print0)

[ "$checked" -ge 2 ] || { echo "FAIL: no program and module in $tree" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "ok: $checked installed binaries name no folder of the build"
