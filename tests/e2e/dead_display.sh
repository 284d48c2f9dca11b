#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# With DISPLAY naming an X server that does not answer and a Wayland
# compositor beside it, the program runs on Wayland instead of giving up:
# both of its windows appear on a headless weston.
source "$(dirname "$0")/lib.sh"
start_weston wayland-kite

# An X display number that no server has.
dead=:200
while [ -e "/tmp/.X11-unix/X${dead#:}" ] || [ -e "/tmp/.X${dead#:}-lock" ]; do
    dead=:$((${dead#:} + 1))
done

open_app_output
(
    cd "$runtime"
    unset QT_QPA_PLATFORM
    exec env DISPLAY="$dead" WAYLAND_DISPLAY=wayland-kite LC_ALL=C "$app"
) >"$app_output" 2>&1 &
app_pid=$!

# Both windows on the compositor's screen: the page's yellow title and the
# main window's blue page buttons.
shows_both_windows() {
    kill -0 "$app_pid" || return 1
    rm -f "$runtime"/wayland-screenshot-*.png
    (cd "$runtime" && WAYLAND_DISPLAY=wayland-kite weston-screenshooter) || return 1
    local shot
    shot=$(ls "$runtime"/wayland-screenshot-*.png) || return 1
    [ "$(count_colour "$shot" '#FFFF00' 0)" -gt 2000 ] &&
        [ "$(count_colour "$shot" '#0000FF' 0)" -gt 2000 ]
}
if ! wait_until 20 shows_both_windows; then
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -5 "$app_output")"
    fail "the program's windows did not appear on Wayland"
fi
echo "ok: runs on Wayland while DISPLAY=$dead does not answer"
echo passed
