# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Helpers shared by the end-to-end scripts: start the program on the private
# X display (see scripts/e2e-env), find its windows and read their geometry
# as the window manager placed them.
# shellcheck shell=bash

set -euo pipefail

readonly SKIP=77
app=${1:?usage: $0 PATH-TO-zarvo-kite-bag}
app_pid=
main_window=
page_window=
app_output=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit $SKIP
}

# The program's output stays out of the test's own: it goes to E2E_LOG if that
# is set, else to a private file that check_sanitizer_reports removes.
open_app_output() {
    app_output=${E2E_LOG:-$(mktemp "${TMPDIR:-/tmp}/zarvo-e2e-output.XXXXXX")}
}

# Call once the program has ended, as leaks are reported on the way out. A
# sanitizer build (cmake --preset debug) reports on stderr; a report there
# fails the test, whatever the exit status.
check_sanitizer_reports() {
    [ -n "$app_output" ] || return 0
    local report
    report=$(sed -n '/ERROR: [A-Za-z]*Sanitizer\|runtime error:/,$p' "$app_output" 2>/dev/null)
    [ -n "${E2E_LOG:-}" ] || rm -f "$app_output"
    app_output=
    [ -z "$report" ] || { echo "$report" >&2; fail "the program reported a memory or undefined-behaviour fault"; }
}

need_display() {
    [ -n "${DISPLAY:-}" ] || skip "no DISPLAY: run under scripts/e2e-env"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' ||
        skip "no window manager on $DISPLAY"
}

need_printer() {
    [ -n "${CUPS_SERVER:-}" ] && [ -n "${KITEBAG_PDF_DIR:-}" ] ||
        skip "no private CUPS (CUPS_SERVER, KITEBAG_PDF_DIR): run under scripts/e2e-env as root"
}

# Polls CMD every tenth of a second for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for ((i = 0; i < tries; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Ends the program if it still runs, then searches its output.
stop_app() {
    [ -n "$app_pid" ] || { check_sanitizer_reports; return 0; }
    if kill -0 "$app_pid" 2>/dev/null; then
        # Closing the program lets dbus-run-session take its bus daemon down
        # too; if that fails, end the whole process group.
        if [ -n "$main_window" ]; then
            wmctrl -i -c "$main_window" 2>/dev/null || true
            wait_until 5 bash -c "! kill -0 $app_pid" || true
        fi
        if kill -0 "$app_pid" 2>/dev/null; then
            kill -TERM -- "-$app_pid" 2>/dev/null || true
            wait_until 5 bash -c "! kill -0 $app_pid" || kill -KILL -- "-$app_pid" 2>/dev/null || true
        fi
    fi
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    check_sanitizer_reports
}

# Starts the program in a process group of its own, on its own session bus
# so that no bus daemon outlives it, and waits for both of its windows.
start_app() {
    export QT_QPA_PLATFORM=xcb LC_ALL=C
    unset WAYLAND_DISPLAY SESSION_MANAGER
    # A test that set its own way out (which stops the program) keeps it.
    [ -n "$(trap -p EXIT)" ] || trap stop_app EXIT
    open_app_output
    setsid dbus-run-session -- "$app" >"$app_output" 2>&1 &
    app_pid=$!
    wait_until 30 find_main || fail "main window \"Zarvo Kite Bag\" did not appear"
    wait_until 10 find_page || fail "the Layout page (title \" \") did not appear"
    # Let the window manager finish placing and decorating both.
    wait_until 5 frame_known "$main_window" || fail "main window has no frame extents"
    wait_until 5 frame_known "$page_window" || fail "page window has no frame extents"
    sleep 0.3
}

viewable_windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null
}

find_main() {
    local ids
    ids=$(viewable_windows_named '^Zarvo Kite Bag$') || return 1
    [ "$(wc -w <<<"$ids")" -eq 1 ] || return 1
    main_window=$ids
}

find_page() {
    local ids
    ids=$(viewable_windows_named '^ $') || return 1
    [ "$(wc -w <<<"$ids")" -eq 1 ] || return 1
    page_window=$ids
}

map_state() {
    xwininfo -id "$1" | sed -n 's/^ *Map State: //p'
}

is_viewable() { [ "$(map_state "$1")" = IsViewable ]; }
is_hidden() { [ "$(map_state "$1")" != IsViewable ]; }

frame_known() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}

# Prints "left right top bottom" of the window manager's frame.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}

# Prints "x y width height" of the client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Prints "x y" of the outer frame's top-left corner on the screen.
frame_origin() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo $((x - left)) $((y - top))
}

# Prints the row just below the outer frame.
frame_bottom() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo $((y + h + bottom))
}

# The first row of a window's client area, from the top, whose pixel in
# column X is COLOUR (#RRGGBB): first_row_with WINDOW X COLOUR.
first_row_with() {
    local shot row
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot"
    row=$(convert "$shot" -crop "1x+$2+0" +repage -depth 8 txt:- |
        awk -F'[:, ]+' -v colour="$3" '$0 ~ colour && row == "" { row = $2 } END { print row }')
    rm -f "$shot"
    echo "$row"
}

# Height of the main window's menu bar: the rows above the first black one
# in the left margin beside the photograph.
menu_bar_height() {
    local rows
    rows=$(first_row_with "$main_window" 1 '#000000')
    [ -n "$rows" ] || fail "no black client area found in the main window"
    echo "$rows"
}

# Clicks at client coordinates of a window.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Rows of the blank title strip that a page draws above its client area,
# where the window manager draws no title bar for it.
page_strip_height() {
    local height
    read -r _ _ _ height < <(client_geometry "$page_window")
    echo $((height - $(device_pixels 575)))
}

# Clicks the page shown at a point of its client area, in logical pixels.
click_on_page() {
    click_at "$page_window" "$(device_pixels "$1")" $(($(page_strip_height) + $(device_pixels "$2")))
}

# PRINT, in the bottom-right corner of a page's client area.
click_print() { click_on_page 521 566; }

# A length in the program's logical pixels as device pixels, under the
# screen scale that QT_SCALE_FACTOR sets, or the scale the program chose to
# fit the screen (drawn_scale, see measure_drawn_scale).
device_pixels() {
    awk -v logical="$1" -v scale="${drawn_scale:-${QT_SCALE_FACTOR:-1}}" \
        'BEGIN { printf "%d\n", logical * scale }'
}

# Sets drawn_scale to the scale the program draws at: the page's width in
# device pixels over the design's 541.
measure_drawn_scale() {
    local width
    read -r _ _ width _ < <(client_geometry "$page_window")
    drawn_scale=$(awk -v w="$width" 'BEGIN { printf "%.2f\n", w / 541 }')
}

# Whether the page shown is, or is not, the window given.
shown_page_is() { find_page && [ "$page_window" = "$1" ]; }
shown_page_is_not() { find_page && [ "$page_window" != "$1" ]; }

# Where the page's frame stands from the main window's frame, "DX,DY".
relative_to_main() {
    local mx my px py
    read -r mx my < <(frame_origin "$main_window")
    read -r px py < <(frame_origin "$page_window")
    echo "$((px - mx)),$((py - my))"
}

# Clicks a page button of the main window; the buttons span its client area
# at these tops, 16 px high.
click_page_button() {
    local top
    case $1 in
        introduction) top=427 ;;
        layout) top=445 ;;
        steps1to4) top=463 ;;
        steps5to8) top=481 ;;
        squaredends) top=499 ;;
        *) fail "no page button $1" ;;
    esac
    : "${menu_height:=$(menu_bar_height)}"
    click_at "$main_window" "$(device_pixels 117)" $((menu_height + $(device_pixels $((top + 8)))))
}

# Starts the program for a printing test, with a scratch folder $work that
# goes when the test ends (after start_app, which sets its own EXIT trap).
start_printing_app() {
    need_display
    need_printer
    start_app
    work=$(mktemp -d)
    trap 'rm -rf "$work"; stop_app' EXIT
}

# Waits for a PDF from the private cups-pdf queue, and for the queue to empty.
wait_for_printout() {
    wait_until 60 bash -c "[ \$(find '$KITEBAG_PDF_DIR' -name '*.pdf' | wc -l) -ge 1 ]" ||
        fail "no PDF from the printer within 60 s (jobs: $(lpstat -W all -o 2>&1 | tr '\n' ' '))"
    wait_until 30 bash -c '[ -z "$(lpstat -o 2>/dev/null)" ]' || fail "print job still queued"
}

# Clicks PRINT on the page shown and waits for exactly one PDF from the
# private cups-pdf queue; its path goes to stdout.
print_shown_page() {
    find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
    click_print
    wait_for_printout
    sleep 1
    local pdfs
    pdfs=$(find "$KITEBAG_PDF_DIR" -name '*.pdf')
    [ "$(wc -l <<<"$pdfs")" -eq 1 ] || fail "more than one PDF printed: $pdfs"
    [ "$(pdfinfo "$pdfs" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "not one page: $pdfs"
    echo "$pdfs"
}

# The number of PDF files the private printer has written.
printed_pdfs() { find "$KITEBAG_PDF_DIR" -name '*.pdf' | wc -l; }

# Stops the private scheduler (SIGSTOP), as a printing system that hangs, and
# lets it run again. A test that stops it resumes it whatever becomes of the
# test, as every later printing test needs it. KITEBAG_CUPSD_PID names it.
signal_scheduler() {
    # Under sudo the recorded process may be sudo itself, with cupsd its child.
    local pid as_root=()
    pid=$(pgrep -x -P "$KITEBAG_CUPSD_PID" cupsd || echo "$KITEBAG_CUPSD_PID")
    [ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
    "${as_root[@]}" kill "-$1" "$pid"
}
stop_scheduler() { signal_scheduler STOP; }
resume_scheduler() { signal_scheduler CONT 2>/dev/null || true; }

# Waits for a message box about printing and closes it with Escape. The box
# carries the program's name, as the main window does: "$1" names what it is
# about, for the failure.
answer_message() {
    wait_until 15 message_shown || fail "no message about $1"
    xdotool key --clearmodifiers Escape
    wait_until 10 message_closed || fail "the message about $1 did not close"
}
message_shown() { [ "$(viewable_windows_named '^Zarvo Kite Bag$' | wc -w)" -ge 2 ]; }
message_closed() { ! message_shown; }

# The text of a PDF with its white space folded, as pdftotext finds it.
pdf_text() {
    pdftotext "$1" - | tr -s '[:space:]' ' '
}

# Renders a one-page PDF into $work at 50 dpi without antialiasing, so that
# count_colour finds clean colours: pdf_png PDF NAME prints the PNG's path.
pdf_png() {
    pdftoppm -r 50 -aa no -aaVector no -png -singlefile "$1" "$work/$2" ||
        fail "pdftoppm failed on $1"
    echo "$work/$2.png"
}

# Counts the pixels of a PNG close to a colour: count_colour PNG COLOUR FUZZ.
count_colour() {
    convert "$1" -fuzz "$3" -fill white +opaque "$2" -fill black -opaque "$2" \
        -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:
}

# Runs CHECKS, a Python script, against the program as a screen reader meets
# it: on the AT-SPI accessibility bus, the program, the accessibility bus and
# the client on one private session bus (atspi_session.sh runs inside it).
# Nothing of that session may outlive the program. Call it before start_app,
# as it sets its own way out while it runs. Skips where AT-SPI is missing.
readonly atspi_python=/usr/bin/python3 # Debian's, where pyatspi is installed
atspi_session=
check_through_atspi() {
    local launcher=/usr/libexec/at-spi-bus-launcher status=0
    need_display
    [ -x "$launcher" ] || skip "no $launcher (at-spi2-core; scripts/setup installs it)"
    "$atspi_python" -c 'import pyatspi' 2>/dev/null ||
        skip "no pyatspi for $atspi_python (python3-pyatspi; scripts/setup installs it)"
    setsid dbus-run-session -- bash "$(dirname "${BASH_SOURCE[0]}")/atspi_session.sh" "$app" "$1" &
    atspi_session=$!
    trap stop_atspi_session EXIT
    wait "$atspi_session" || status=$?
    trap - EXIT
    # The session bus, the accessibility bus and its registry end with the
    # program; whatever still runs in the session was left behind.
    if ! wait_until 5 atspi_session_ended; then
        echo "FAIL: left running after the program closed:" >&2
        atspi_leftovers >&2
        stop_atspi_session
        exit 1
    fi
    [ "$status" -eq 0 ] || fail "the checks through AT-SPI failed (see above)"
}

stop_atspi_session() {
    kill -TERM -- "-$atspi_session" 2>/dev/null || true
}

atspi_leftovers() {
    ps -e -o sid=,stat=,pid=,args= | awk -v sid="$atspi_session" '$1 == sid && $2 !~ /^Z/'
}
atspi_session_ended() { [ -z "$(atspi_leftovers)" ]; }

# Checks go on after a mismatch, so that one run shows every fault;
# finish then fails the test.
failures=0
expect_eq() {
    local what=$1 got=$2 want=$3
    if [ "$got" = "$want" ]; then
        echo "ok: $what = $got"
    else
        echo "FAIL: $what: got $got, want $want" >&2
        failures=$((failures + 1))
    fi
}

finish() {
    stop_app
    [ "$failures" -eq 0 ] || fail "$failures check(s) failed"
    echo "passed"
}

# Starts a headless weston on the socket $1 in a private XDG_RUNTIME_DIR
# ($runtime), ended with the test; skips where weston or Qt's Wayland
# platform is missing. --debug lets weston-screenshooter take the screen.
weston_pid=
start_weston() {
    command -v weston >/dev/null || skip "no weston (scripts/setup installs it)"
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
        skip "no Qt Wayland platform (scripts/setup installs qt6-wayland)"
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    trap stop_weston EXIT
    export XDG_RUNTIME_DIR=$runtime
    weston --backend=headless-backend.so --use-pixman --idle-time=0 --debug --socket="$1" \
        --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    wait_until 10 test -S "$runtime/$1" || fail "weston did not start: $(cat "$runtime/weston.log")"
}

# Ends the program, then weston.
stop_weston() {
    [ -z "$app_pid" ] || kill -TERM "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    check_sanitizer_reports
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}

# Restarts openbox with margins that panels would take, "TOP RIGHT BOTTOM"
# pixels, and waits until it leaves them out of the area for windows; the
# e2e desktop's own openbox comes back when the test ends.
openbox_config=
openbox_with_margins() {
    local top=$1 right=$2 bottom=$3
    openbox_config=$(mktemp --suffix=.xml)
    trap restore_openbox EXIT
    sed -e "/<margins>/,/<\/margins>/ s|<top>0</top>|<top>$top</top>|" \
        -e "/<margins>/,/<\/margins>/ s|<right>0</right>|<right>$right</right>|" \
        -e "/<margins>/,/<\/margins>/ s|<bottom>0</bottom>|<bottom>$bottom</bottom>|" \
        /etc/xdg/openbox/rc.xml >"$openbox_config"
    openbox --replace --sm-disable --config-file "$openbox_config" >/dev/null 2>&1 &
    local width height
    read -r width height < <(screen_size)
    wait_until 10 work_area_is 0 "$top" $((width - right)) $((height - top - bottom)) ||
        fail "openbox did not leave the margins out: $(xprop -root _NET_WORKAREA)"
}

# Prints "width height" of the X screen.
screen_size() {
    xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }'
}

work_area_is() {
    xprop -root _NET_WORKAREA | grep -q "= $1, $2, $3, $4"
}

restore_openbox() {
    stop_app
    openbox --replace --sm-disable >/dev/null 2>&1 &
    disown
    local width height
    read -r width height < <(screen_size)
    wait_until 10 work_area_is 0 0 "$width" "$height" || true
    rm -f "$openbox_config"
}

# Starts an X display of the test's own, of the size $2 (1366x768 unless
# given), with the window manager $1 instead of the e2e desktop's openbox;
# both end with the test.
own_display=()
start_own_display() {
    command -v "$1" >/dev/null || skip "no $1 (scripts/setup installs it)"
    local n=300
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    trap stop_own_display EXIT
    setsid Xvfb ":$n" -screen 0 "${2:-1366x768}x24" -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
    own_display+=($!)
    export DISPLAY=:$n
    unset XAUTHORITY
    wait_until 10 xdpyinfo || fail "no X server on :$n"
    # xfwm4 takes its settings from the session bus.
    if [ "$1" = xfwm4 ]; then
        setsid dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 &
    else
        setsid "$1" >/dev/null 2>&1 &
    fi
    own_display+=($!)
    wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "$1 did not start"
}

stop_own_display() {
    stop_app
    local pid
    for pid in "${own_display[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    wait "${own_display[@]}" 2>/dev/null || true
}
