#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A page button pressed after the main window was dragged towards the screen's
# right or bottom edge puts the page where it fits wholly on the screen: left
# of the main window, tops level; raised as far as needed near the bottom.
source "$(dirname "$0")/lib.sh"
need_display
start_app

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
read -r _ _ width height < <(client_geometry "$page_window")
read -r left right top bottom < <(frame_extents "$page_window")
width=$((width + left + right))
height=$((height + top + bottom))

# Moves the main window's frame to X Y, then shows the page of button $3,
# which is placed anew.
move_main_and_show_pages() {
    xdotool windowmove "$main_window" "$1" "$2"
    wait_until 5 bash -c "[ \"\$(xwininfo -id $main_window | awk '/Absolute upper-left X:/ { print \$NF }')\" -gt $(($1 - 10)) ]" ||
        fail "main window did not move to $1,$2"
    sleep 0.3
    local before=$page_window
    click_page_button "$3"
    wait_until 10 shown_page_is_not "$before" || fail "$3 showed no other page"
    wait_until 5 frame_known "$page_window"
    sleep 0.3
}

on_screen() {
    local x y
    read -r x y < <(frame_origin "$page_window")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_w" ] && [ $((y + height)) -le "$screen_h" ]
}

# Far right: no room beside, room on the left.
move_main_and_show_pages $((screen_w - 413)) 280 steps1to4
read -r mx my < <(frame_origin "$main_window")
read -r px py < <(frame_origin "$page_window")
echo "info: main frame at $mx,$my; page frame at $px,$py; screen ${screen_w}x$screen_h"
on_screen || fail "the page runs off the screen"
# As far over the main window's left frame as it lies over the right one.
read -r left right _ < <(frame_extents "$main_window")
overlap=$((left + 235 + right - 238))
expect_eq "page's right edge by the main window's left" $((px + width)) $((mx + overlap))
expect_eq "tops level" "$py" "$my"

# Far down, its page buttons still on the screen: raised until its bottom
# meets the screen's.
move_main_and_show_pages 100 $((screen_h - 584)) steps5to8
read -r mx my < <(frame_origin "$main_window")
read -r px py < <(frame_origin "$page_window")
echo "info: main frame at $mx,$my; page frame at $px,$py"
on_screen || fail "the page runs off the screen"
expect_eq "page beside the main window" $((px - mx)) 238
expect_eq "page's bottom on the screen's" $((py + height)) "$screen_h"

finish
