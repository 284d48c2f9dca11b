#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Inside a private session bus (check_through_atspi in lib.sh starts it): the
# accessibility bus comes up, the program starts, and CHECKS, a Python script
# for Debian's python3 with pyatspi, reads the program through AT-SPI. CHECKS
# gets the X window id of the Layout page.
#   atspi_session.sh PATH-TO-zarvo-kite-bag CHECKS
source "$(dirname "$0")/lib.sh"
readonly checks=${2:?usage: $0 PATH-TO-zarvo-kite-bag CHECKS}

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
status=0
# -B: what the checks import leaves no byte code in the source tree.
timeout 60 "$atspi_python" -B "$checks" "$page_window" || status=$?
close_app
[ "$status" -eq 0 ] || exit 1
