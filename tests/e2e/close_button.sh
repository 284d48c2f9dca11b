#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A close request from the window manager (the title bar's close button)
# ends the program cleanly, taking the page window with it.
source "$(dirname "$0")/lib.sh"
need_display
start_app

# Asks the window manager to close the window, which sends WM_DELETE_WINDOW
# just as the close button does.
wmctrl -i -c "$main_window"
wait_until 10 bash -c "! kill -0 $app_pid" || fail "the program is still running after the close request"
status=0
wait "$app_pid" || status=$?
app_pid=
expect_eq "exit status" "$status" 0
find_page && fail "page window still on screen"
echo "ok: no window left"
finish
