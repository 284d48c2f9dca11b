#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# With a panel along the top of the screen (openbox's margins stand in for
# it), the main window starts below it, in the corner of the area left for
# windows, and the Layout page is level with it from the start. The frames of
# both end on the same row.
source "$(dirname "$0")/lib.sh"
need_display
command -v openbox >/dev/null || skip "no openbox"
panel=32

openbox_with_margins $panel 0 0
start_app

read -r mx my < <(frame_origin "$main_window")
read -r px py < <(frame_origin "$page_window")
expect_eq "main window frame origin" "$mx,$my" "0,$panel"
expect_eq "page frame origin" "$px,$py" "238,$panel"
expect_eq "frames end on the same row" "$(frame_bottom "$main_window")" "$(frame_bottom "$page_window")"

finish
