#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# File, Exit ends the program cleanly.
source "$(dirname "$0")/lib.sh"
need_display
start_app

# "File" is the first entry of the menu bar, at the top left of the client area.
click_at "$main_window" 15 8
sleep 0.5
# The menu drops below "File"; its one item, "Exit", is first.
xdotool key Down Return
wait_until 10 bash -c "! kill -0 $app_pid" || fail "the program is still running after File, Exit"
status=0
wait "$app_pid" || status=$?
app_pid=
expect_eq "exit status" "$status" 0
finish
