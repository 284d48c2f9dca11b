#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Page-switch time of Zarvo Kite Bag against a yardstick of plain windows of
# its sizes, on a private Xvfb with openbox (started here unless DISPLAY is
# already set). Each program times its own switches (pageswitchclock.h): from
# the click on a page button until the page is painted, for pages shown for
# the first time and for pages shown before. The programs take turns, their
# order turning each round. Prints medians with minimum and maximum of all
# switches, wall and CPU time, and the ratio to the yardstick of each round's
# medians; then the resident set once every page has been shown, and its
# ratio to the yardstick's in each round.
#
#   bench/pageswitch/run-bench.sh [BUILD_DIR] [RUNS]    (BUILD_DIR: build/release)
#   SCALE=2 bench/pageswitch/run-bench.sh               (at device pixel ratio 2)
#   BASELINE=/other/build/bench/pageswitch/pageswitch-real bench/pageswitch/run-bench.sh
#                                                       (a third program: another build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/scripts/e2e-env" run "$0" "$build" "$runs"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$build" "$runs"
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C
scale=${SCALE:-1}
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale

program=$build/bench/pageswitch/pageswitch-real
samewindows=$build/bench/pageswitch/pageswitch-samewindows
baseline=${BASELINE:-}
programs=(program samewindows)
[ -n "$baseline" ] && programs+=(baseline)
for name in "${programs[@]}"; do
    [ -x "${!name}" ] || { echo "missing ${!name}: build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in "${programs[@]}"; do
    "${!name}" >/dev/null # warm the caches
    : >"$work/$name"
done
n=${#programs[@]}
for ((r = 0; r < runs; r++)); do
    for ((i = 0; i < n; i++)); do
        name=${programs[(r + i) % n]}
        "${!name}" | sed "s/^/$r /" >>"$work/$name"
    done
done

# Median, min and max of a column of numbers, each divided by $1.
stats() {
    sort -g | awk -v unit="$1" -v digits="$2" '{ v[NR] = $1 / unit } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.*f (%.*f..%.*f)", digits, m, digits, v[1], digits, v[NR] }'
}
# The median of column $3 (4 wall, 5 CPU; 3 for rss) of kind $2 in round $1 of file $4.
round_median() {
    awk -v r="$1" -v kind="$2" -v col="$3" '$1 == r && $2 == kind { print $col }' "$4" |
        stats 1 0 | cut -d' ' -f1
}

echo "page switches at scale $scale, $runs interleaved rounds, median (min..max) of all switches"
printf '%-12s %-6s %-28s %s\n' program kind "click to painted, wall" "CPU"
for name in "${programs[@]}"; do
    for kind in first again; do
        printf '%-12s %-6s %-28s %s\n' "$name" "$kind" \
            "$(awk -v k=$kind '$2 == k { print $4 }' "$work/$name" | stats 1000 1) ms" \
            "$(awk -v k=$kind '$2 == k { print $5 }' "$work/$name" | stats 1000 1) ms"
    done
done
echo "ratio of each round's medians, median (min..max)"
for name in "${programs[@]}"; do
    [ "$name" = samewindows ] && continue
    for against in samewindows baseline; do
        [ "$against" = "$name" ] || [ ! -s "$work/$against" ] && continue
        for kind in first again; do
            for col in 4 5; do
                for ((r = 0; r < runs; r++)); do
                    echo "$(round_median $r $kind $col "$work/$name") $(round_median $r $kind $col "$work/$against")"
                done | awk '{ print $1 / $2 }' | stats 1 2 >"$work/ratio-$col"
            done
            printf '%-12s %-6s %-28s %s\n' "$name/$against" "$kind" "$(cat "$work/ratio-4")" \
                "$(cat "$work/ratio-5")"
        done
    done
done
echo "resident set after every page shown, median (min..max), and ratio per round"
for name in "${programs[@]}"; do
    printf '%-12s %-28s' "$name" "$(awk '$2 == "rss" { print $3 }' "$work/$name" | stats 1024 1) MiB"
    for against in samewindows baseline; do
        [ "$against" = "$name" ] || [ ! -s "$work/$against" ] && continue
        printf ' %s to %s' "$(for ((r = 0; r < runs; r++)); do
            echo "$(round_median $r rss 3 "$work/$name") $(round_median $r rss 3 "$work/$against")"
        done | awk '{ print $1 / $2 }' | stats 1 2)" "$against"
    done
    echo
done
