#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# What a user of the Orca screen reader hears: a step of the diameter slider
# with its unit, a typed number, one typed too large with its limit, a page
# opened by its keys by the page's title, the page read aloud (Say All) with
# its values in place, twice, the page sent to the printer, the menu opened
# by F10 and left by one Escape, and Tab from the page back to a slider.
# Orca runs with its speech going to a null audio device and written to its
# debug log, where each "SPEECH OUTPUT:" line is what the user would hear and
# each "SAY ALL:" line a line that Say All reads.
source "$(dirname "$0")/lib.sh"
readonly launcher=/usr/libexec/at-spi-bus-launcher

# Whether Say All has read the page to its last line $1 times.
read_to_the_end() {
    [ "$(grep -c "SAY ALL:.*This anchors the drawstring" "$log")" -ge "$1" ]
}

in_session() {
    export QT_QPA_PLATFORM=xcb LC_ALL=C
    unset WAYLAND_DISPLAY SESSION_MANAGER QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    # A home of its own: Orca's default settings, speech into a null device.
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
    export XDG_DATA_HOME=$scratch/home/.local/share XDG_CACHE_HOME=$scratch/home/.cache
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    echo default_driver=null >"$HOME/.libao"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "could not start the accessibility bus"
    orca -d braille --debug-file="$log" >"$scratch/orca.out" 2>&1 &
    orca_pid=$!
    # Orca's log is written in blocks; its first words start the speech
    # module, which is the sign that it listens.
    wait_until 30 pgrep -s 0 -f sd_espeak-ng || fail "Orca did not start speaking (see $scratch/orca.out)"
    sleep 1
    open_app_output
    "$app" >"$app_output" 2>&1 &
    app_pid=$!
    wait_until 30 find_main || fail "main window \"Zarvo Kite Bag\" did not appear"
    xdotool windowactivate --sync "$main_window"
    sleep 2 # Orca reads the window and the slider with the focus
    xdotool key Right
    sleep 1.5
    # 25 cm by 80 cm, typed
    xdotool type 25
    xdotool key Return Tab
    sleep 1
    xdotool type 80
    xdotool key Return
    sleep 1.5
    xdotool type 250
    xdotool key Return
    sleep 1.5
    xdotool type 80
    xdotool key Return
    sleep 1.5
    xdotool key --clearmodifiers ctrl+3
    sleep 2
    # Say All (the keypad's plus), twice: the second reads the page again.
    for times in 1 2; do
        xdotool key KP_Add
        wait_until 10 read_to_the_end "$times" || true
        sleep 1
    done
    if [ -n "${KITEBAG_PDF_DIR:-}" ]; then
        # The printout lands before the next test empties the folder.
        find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
        xdotool key --clearmodifiers ctrl+p
        wait_for_printout
        find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
        sleep 1
    fi
    xdotool key F10
    sleep 1.5
    xdotool key Escape
    sleep 1.5
    xdotool key Right
    sleep 1.5
    xdotool key --clearmodifiers ctrl+3
    sleep 2
    xdotool key Tab
    sleep 2
    wmctrl -i -c "$main_window"
    wait_until 5 bash -c "! kill -0 $app_pid" || kill "$app_pid"
    wait "$app_pid" || true
    check_sanitizer_reports
    # Orca writes out the rest of its log as it stops.
    kill "$orca_pid"
    wait_until 20 bash -c "! kill -0 $orca_pid" || kill -KILL "$orca_pid"
    wait "$orca_pid" 2>/dev/null || true
}

if [ -n "${KITEBAG_ORCA_SESSION:-}" ]; then
    scratch=$KITEBAG_ORCA_SESSION log=$KITEBAG_ORCA_SESSION/orca.log
    in_session
    exit 0
fi

need_display
command -v orca >/dev/null || skip "Orca is not installed (apt-get install orca)"
[ -x "$launcher" ] || skip "no $launcher (at-spi2-core; scripts/setup installs it)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
KITEBAG_ORCA_SESSION=$scratch setsid dbus-run-session -- bash "$0" "$app" &
session=$!
status=0
wait "$session" || status=$?
kill -TERM -- "-$session" 2>/dev/null || true
[ "$status" -eq 0 ] || fail "the session with Orca failed"

# What the user heard, one utterance a line.
heard=$(sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\([^']*\)'.*/\1/p" "$scratch/orca.log")
echo "info: Orca said:"
sed 's/^/    /' <<<"$heard"
grep -qx "Diameter of opening 18 cm spin button." <<<"$heard" ||
    expect_eq "the diameter slider announced on focus" missing "Diameter of opening 18 cm spin button."
grep -qx "19 cm" <<<"$heard" || expect_eq "a step of the diameter slider" missing "19 cm"
grep -qx "STEPS 1 TO 4 frame." <<<"$heard" ||
    expect_eq "the page opened by Ctrl+3" missing "STEPS 1 TO 4 frame."
grep -qx "25 cm" <<<"$heard" || expect_eq "25 typed into the diameter slider" missing "25 cm"
grep -qx "80 cm" <<<"$heard" || expect_eq "80 typed into the length slider" missing "80 cm"
grep -qx "200 cm, the largest" <<<"$heard" ||
    expect_eq "250 typed into the length slider" missing "200 cm, the largest"
# A page's text is announced by its name and first line, with no role word.
page_text=$(grep -m1 "^Page text" <<<"$heard")
expect_eq "the page's text announced" "$page_text" "Page text BLUE = INSIDE OF BAG."

# The lines Say All read, one a line, the words only.
read_aloud=$(sed -n "s/^[0-9:.]* - DEFAULT SAY ALL: \[paragraph | Page text\] '\(.*\)/\1/p" "$scratch/orca.log" |
    sed "s/ *' ([0-9-]*, current: [0-9]*)\$//")
echo "info: Say All read:"
sed 's/^/    /' <<<"$read_aloud"
for line in "Fold top over 3.0 cm and straight stitch seam." \
    "Left corner seam to middle 37.3 cm" "Right corner seam to middle 37.3 cm" \
    "This anchors the drawstring."; do
    expect_eq "times Say All read \"$line\"" "$(grep -cxF "$line" <<<"$read_aloud")" 2
done
expect_eq "Say All read the value in its step" \
    "$(grep -A1 -xF "STEP 2" <<<"$read_aloud" | head -2 | tail -1)" \
    "Fold top over 3.0 cm and straight stitch seam."
if [ -n "${KITEBAG_PDF_DIR:-}" ]; then
    grep -qxF "notification The page was sent to the printer $KITEBAG_PRINTER." <<<"$heard" ||
        expect_eq "the page sent to the printer" missing \
            "notification The page was sent to the printer $KITEBAG_PRINTER."
fi
grep -qx "File." <<<"$heard" || expect_eq "the menu opened by F10" missing "File."
# Opened from the page, the menu keeps the focus: no window comes after it.
after_menu=$(grep -A1 -xF "File." <<<"$heard" | sed -n 2p)
[[ $after_menu != *" frame." ]] || expect_eq "heard after the menu opened" "$after_menu" "not a window"
# One Escape leaves the menus: Right then steps the length slider again.
after_escape=$(grep -A8 -xF "File." <<<"$heard" | grep -m1 -x "[0-9]* cm")
expect_eq "Right after one Escape" "$after_escape" "81 cm"
# Tab on the page brings the keyboard to the main window's first control.
grep -qxF "Diameter of opening 25 cm spin button." <<<"$(grep -A3 "^tab" <<<"$heard")" ||
    expect_eq "Tab from the page" missing "Diameter of opening 25 cm spin button."
[ "$failures" -eq 0 ] || fail "$failures check(s) failed"
echo "passed"
