#!/usr/bin/env bash
# Start-up cost of Zarvo Kite Bag against the smallest Qt Widgets program, on
# a private Xvfb with openbox (started here unless DISPLAY is already set):
#   - time from exec until every window is mapped (polled with xdotool),
#   - whole process, exec to exit, where both programs quit once every
#     window has painted (startup-real is the program with that one addition),
#   - peak resident memory (/usr/bin/time -v).
# Prints the median and the range of RUNS runs (default 15).
#
#   bench/startup/run-bench.sh [BUILD_DIR] [RUNS]      (BUILD_DIR: build/release)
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
real=$build/bench/startup/startup-real
minimal=$build/bench/startup/startup-minimal
for exe in "$real" "$minimal"; do
    [ -x "$exe" ] || { echo "missing $exe: build first (cmake --build --preset release)" >&2; exit 1; }
done

now_ns() { date +%s%N; }

# windows_up TITLE-REGEX...: true once a window with each title is mapped.
windows_up() {
    local name
    for name in "$@"; do
        xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 || return 1
    done
}

# One run: prints "mapped_ms exit_ms rss_kb"; exit_ms is "-" when the
# program did not quit by itself after its first paint.
one_run() {
    local exe=$1
    shift
    local timefile t0 pid t_mapped t_exit="-" rss
    timefile=$(mktemp)
    t0=$(now_ns)
    /usr/bin/time -v -o "$timefile" "$exe" >/dev/null 2>&1 &
    pid=$!
    until windows_up "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then break; fi
        if (($(now_ns) - t0 > 30000000000)); then
            echo "timeout waiting for $exe" >&2
            kill "$pid"
            exit 1
        fi
        sleep 0.005
    done
    t_mapped=$(now_ns)
    # Give the hook a moment; without it, close the program as a user would.
    for ((i = 0; i < 300; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            wmctrl -i -c "$w" || true
        done
        wait "$pid" || true
    else
        wait "$pid" || true
        t_exit=$((($(now_ns) - t0) / 1000000))
    fi
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$timefile")
    rm -f "$timefile"
    echo "$(((t_mapped - t0) / 1000000)) $t_exit $rss"
}

# Median, min and max of a column of numbers ("-" entries ignored).
stats() {
    grep -v '^-$' | sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "n/a"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s (%s..%s)", m, v[1], v[NR] }'
}

bench() {
    local label=$1 exe=$2
    shift 2
    local results
    one_run "$exe" "$@" >/dev/null # warm the caches
    results=$(for ((r = 0; r < runs; r++)); do one_run "$exe" "$@"; done)
    printf '%-18s %-24s %-24s %s\n' "$label" \
        "$(cut -d' ' -f1 <<<"$results" | stats) ms" \
        "$(cut -d' ' -f2 <<<"$results" | stats) ms" \
        "$(cut -d' ' -f3 <<<"$results" | stats) KiB"
}

echo "startup, $runs runs each, median (min..max), on $DISPLAY with $(xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && echo a window manager)"
printf '%-18s %-24s %-24s %s\n' program "windows mapped" "exit after first paint" "peak RSS"
bench minimal "$minimal" '^startup-minimal$'
bench zarvo-kite-bag "$real" '^Zarvo Kite Bag$' '^ $'
