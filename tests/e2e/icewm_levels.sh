#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# icewm frames a page thinner than the main window: the frames of both end
# on one row all the same, at start and after a page button.
source "$(dirname "$0")/lib.sh"
start_own_display icewm
start_app
expect_eq "frames end on one row at start" "$(frame_bottom "$page_window")" "$(frame_bottom "$main_window")"
shown=$page_window
xdotool key --clearmodifiers ctrl+3
wait_until 10 shown_page_is_not "$shown" || fail "Ctrl+3 showed no other page"
wait_until 5 frame_known "$page_window"
sleep 0.3
expect_eq "frames end on one row after Ctrl+3" "$(frame_bottom "$page_window")" "$(frame_bottom "$main_window")"
finish
