#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Start-up cost of the program in each of its languages, as the instructions
# callgrind counts from exec until every window has painted (startup-real):
# unlike clocks, the count hardly moves when others share the machine. The
# languages take turns, round by round. Prints each run, the medians, and the
# ratio of each language's median to the first's. With OUT=DIR, the callgrind
# profiles stay in DIR for callgrind_annotate.
#
#   bench/startup/language-instructions.sh [BUILD_DIR] [RUNS] [LANGUAGE...]
#                                     (build/release, 3 runs, en de)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
languages=(en de)
[ $# -eq 0 ] || languages=("$@")

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/scripts/e2e-env" run "$0" "$build" "$runs" "${languages[@]}"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$build" "$runs" "${languages[@]}"
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C
unset QT_SCALE_FACTOR
real=$build/bench/startup/startup-real
[ -x "$real" ] || { echo "missing $real: build first (cmake --build --preset release)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "no valgrind" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${OUT:-$work}
mkdir -p "$out"

# One run in LANGUAGE $1, round $2: prints the instructions counted.
instructions() {
    local profile=$out/callgrind.$1.$2
    LANGUAGE=$1 valgrind --tool=callgrind --callgrind-out-file="$profile" "$real" \
        >/dev/null 2>"$out/valgrind.$1.$2.log" || {
        echo "startup-real in $1 failed:" >&2
        cat "$out/valgrind.$1.$2.log" >&2
        exit 1
    }
    awk '/^summary:/ { print $2 }' "$profile"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

n=${#languages[@]}
for ((r = 0; r < runs; r++)); do
    for ((i = 0; i < n; i++)); do
        language=${languages[(r + i) % n]}
        count=$(instructions "$language" "$r")
        echo "$count" >>"$work/$language"
        printf 'round %d  %-4s %14d instructions\n' "$((r + 1))" "$language" "$count"
    done
done
first=$(median <"$work/${languages[0]}")
echo "start-up instructions at scale 1, $runs interleaved rounds, medians:"
for language in "${languages[@]}"; do
    printf '%-4s %14d  %.3f of %s\n' "$language" "$(median <"$work/$language")" \
        "$(median <"$work/$language" | awk -v base="$first" '{ print $1 / base }')" "${languages[0]}"
done
