#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# On Wayland the start-up page is a child of the main window, as every page
# is: its toplevel gets the main window's as its parent (set_parent in the
# client's protocol log), so the compositor places it by the main window.
source "$(dirname "$0")/lib.sh"
start_weston wayland-parent

open_app_output
(cd "$runtime" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-parent \
    WAYLAND_DEBUG=client LC_ALL=C "$app") >"$app_output" 2>&1 &
app_pid=$!

# The toplevels by title: the main window's, then the page's (" ").
toplevel() { sed -n "s/.*-> \(xdg_toplevel@[0-9]*\)\.set_title(\"$1\").*/\1/p" "$app_output" | head -1; }
wait_until 20 grep -q 'set_title(" ")' "$app_output" ||
    fail "no page appeared on Wayland: $(grep -v '^\[' "$app_output" | tail -5)"
main=$(toplevel 'Zarvo Kite Bag')
page=$(toplevel ' ')
grep -q -- "-> $page\.set_parent($main)" "$app_output" ||
    fail "the start-up page ($page) is no child of the main window (${main:-not there})"
echo "ok: the start-up page $page is a child of the main window $main"
echo passed
