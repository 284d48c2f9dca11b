#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A screen reader's view of the program: on the AT-SPI accessibility bus, as
# Orca uses it, every value reads by name with its meaning and unit, each page
# reads its text, every control works through its actions or its value, and
# new values and opened pages are announced (accessibility.py holds the checks). The program, the
# accessibility bus and the client share one private session bus; nothing of
# it may outlive the test.
source "$(dirname "$0")/lib.sh"
readonly python=/usr/bin/python3 # Debian's, where pyatspi is installed
readonly launcher=/usr/libexec/at-spi-bus-launcher

# Inside the session bus: start the accessibility bus, the program and the client.
in_session() {
    export QT_QPA_PLATFORM=xcb LC_ALL=C
    unset WAYLAND_DISPLAY SESSION_MANAGER QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    # What a screen reader does when it starts: the accessibility bus comes
    # up and announces that a screen reader listens. Qt turns its bridge on
    # then, and not before.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "could not start the accessibility bus"
    open_app_output
    "$app" >"$app_output" 2>&1 &
    app_pid=$!
    trap close_app EXIT
    wait_until 30 find_main || fail "main window \"Zarvo Kite Bag\" did not appear"
    wait_until 10 find_page || fail "the Layout page (title \" \") did not appear"
    local status=0
    timeout 60 "$python" "$(dirname "$0")/accessibility.py" "$page_window" || status=$?
    close_app
    [ "$status" -eq 0 ] || exit 1
}

# Closes the program through the window manager, as a user would.
close_app() {
    [ -n "$app_pid" ] || return 0
    if [ -n "$main_window" ] && kill -0 "$app_pid" 2>/dev/null; then
        wmctrl -i -c "$main_window" 2>/dev/null || true
        wait_until 5 bash -c "! kill -0 $app_pid" || echo "FAIL: the program did not close" >&2
    fi
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    check_sanitizer_reports
}

if [ -n "${KITEBAG_A11Y_SESSION:-}" ]; then
    in_session
    exit 0
fi

need_display
[ -x "$launcher" ] || skip "no $launcher (at-spi2-core; scripts/setup installs it)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi for $python (python3-pyatspi; scripts/setup installs it)"

KITEBAG_A11Y_SESSION=1 setsid dbus-run-session -- bash "$0" "$app" &
session=$!
stop_session() {
    kill -TERM -- "-$session" 2>/dev/null || true
}
trap stop_session EXIT
status=0
wait "$session" || status=$?
trap - EXIT

# The session bus, the accessibility bus and its registry end with the
# program; whatever still runs in the session was left behind.
leftovers() {
    ps -e -o sid=,stat=,pid=,args= | awk -v sid="$session" '$1 == sid && $2 !~ /^Z/'
}
nothing_left() { [ -z "$(leftovers)" ]; }
if ! wait_until 5 nothing_left; then
    echo "FAIL: left running after the program closed:" >&2
    leftovers >&2
    stop_session
    exit 1
fi
[ "$status" -eq 0 ] || fail "the checks through AT-SPI failed (see above)"
echo "passed"
