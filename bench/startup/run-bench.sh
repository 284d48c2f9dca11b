#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Start-up cost of Zarvo Kite Bag against the smallest Qt Widgets program, on
# a private Xvfb with openbox (started here unless DISPLAY is already set):
#   - from exec until every window has finished its first paint: each program
#     reports that moment itself (bench/startup/firstpaintreport.h) and quits,
#     so nothing polls for windows while they start;
#   - the CPU time the process used until then, steadier than wall time on
#     a shared machine;
#   - peak resident memory (/usr/bin/time);
#   - how much the resident set grows once every page has been shown, and
#     once one page has been printed as well (startup-afteruse; printing
#     only where the private CUPS queue is up).
# A third program, two empty windows of the program's sizes, shows what the
# windows alone cost (startup-samewindows). The programs take turns, their
# order turning each round, so that drift and noise on a shared machine fall
# on all alike. Prints the median, minimum and maximum of RUNS rounds
# (default 15), and the ratios of each round.
#
#   bench/startup/run-bench.sh [BUILD_DIR] [RUNS]      (BUILD_DIR: build/release)
#   SCALE=2 bench/startup/run-bench.sh                 (at device pixel ratio 2)
#   LANGUAGE=de bench/startup/run-bench.sh             (in German; English unless given)
#   BASELINE=/other/build/bench/startup/startup-real bench/startup/run-bench.sh
#                                                      (a fourth program: another build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-15}

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/scripts/e2e-env" run "$0" "$build" "$runs"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    # One bus for all runs, gone when the bench ends.
    exec dbus-run-session -- "$0" "$build" "$runs"
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C
# English unless asked, whatever the machine's own desktop speaks.
export LANGUAGE=${LANGUAGE:-en}
scale=${SCALE:-1}
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR=$scale
fi
real=$build/bench/startup/startup-real
minimal=$build/bench/startup/startup-minimal
samewindows=$build/bench/startup/startup-samewindows
afteruse=$build/bench/startup/startup-afteruse
baseline=${BASELINE:-}
for exe in "$real" "$minimal" "$samewindows" "$afteruse" $baseline; do
    [ -x "$exe" ] || { echo "missing $exe: build first (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of a program: prints "microseconds_to_first_paint peak_rss_kib cpu_microseconds".
one_run() {
    local exe=$1 t0 out painted cpu
    t0=${EPOCHREALTIME/./}
    if ! out=$(/usr/bin/time -f '%M' -o "$work/time" "$exe" 2>"$work/stderr"); then
        echo "$exe failed:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    cpu=${out##* cpu }
    painted=${out##*painted }
    painted=${painted%% *}
    echo "$((painted - t0)) $(tail -n 1 "$work/time") $cpu"
}

# Median, min and max of a column of numbers, each divided by $1.
stats() {
    sort -g | awk -v unit="$1" -v digits="$2" '{ v[NR] = $1 / unit } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.*f (%.*f..%.*f)", digits, m, digits, v[1], digits, v[NR] }'
}

programs=(minimal samewindows real)
[ -n "$baseline" ] && programs+=(baseline)
n=${#programs[@]}
for name in "${programs[@]}"; do
    one_run "${!name}" >/dev/null # warm the caches
    : >"$work/$name"
done
for ((r = 0; r < runs; r++)); do
    for ((i = 0; i < n; i++)); do
        name=${programs[(r + i) % n]}
        one_run "${!name}" >>"$work/$name"
    done
done
# Ratios of the program to each of the others, round by round.
others=(minimal samewindows)
[ -n "$baseline" ] && others+=(baseline)
for other in "${others[@]}"; do
    paste -d ' ' "$work/real" "$work/$other" |
        awk '{ print $1 / $4, $2 / $5, $3 / $6 }' >"$work/to-$other"
done

echo "startup in $LANGUAGE at scale $scale, $runs interleaved rounds, median (min..max), on $DISPLAY$(
    xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && echo " with a window manager")"
printf '%-16s %-26s %-26s %s\n' program "exec to every window painted" "CPU time until then" \
    "peak RSS"
for name in "${programs[@]}"; do
    printf '%-16s %-26s %-26s %s\n' "$([ $name = real ] && echo zarvo-kite-bag || echo $name)" \
        "$(cut -d' ' -f1 "$work/$name" | stats 1000 1) ms" \
        "$(cut -d' ' -f3 "$work/$name" | stats 1000 1) ms" \
        "$(cut -d' ' -f2 "$work/$name" | stats 1 0) KiB"
done
for other in "${others[@]}"; do
    printf '%-16s %-26s %-26s %s\n' "to $other" \
        "$(cut -d' ' -f1 "$work/to-$other" | stats 1 2)" \
        "$(cut -d' ' -f3 "$work/to-$other" | stats 1 2)" \
        "$(cut -d' ' -f2 "$work/to-$other" | stats 1 2)"
done

# Growth after use, in KiB, from "rss <start> <after> <peak> own <start> <after>".
: >"$work/pages"
: >"$work/printed"
for ((r = 0; r < (runs + 2) / 3; r++)); do
    "$afteruse" --no-print >>"$work/pages"
    if [ -n "${CUPS_SERVER:-}" ]; then
        "$afteruse" >>"$work/printed"
    fi
done
printf '%-16s %-30s %s\n' "after use" "resident set above start-up" "of which the program's own"
for name in pages printed; do
    [ -s "$work/$name" ] || continue
    printf '%-16s %-30s %s\n' "$([ $name = pages ] && echo "pages shown" || echo "and one printed")" \
        "$(awk '{ print $3 - $2 }' "$work/$name" | stats 1 0) KiB" \
        "$(awk '{ print $7 - $6 }' "$work/$name" | stats 1 0) KiB"
done
