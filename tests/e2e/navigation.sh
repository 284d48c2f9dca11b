#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Page buttons show one page at a time beside the main window; pages do not
# follow a moved main window; restoring brings back the page chosen last, at
# its old place.
source "$(dirname "$0")/lib.sh"
need_display
start_app

layout=$page_window

click_page_button steps1to4
wait_until 10 shown_page_is_not "$layout" || fail "STEPS 1 - 4 did not replace the Layout page"
steps=$page_window
wait_until 5 frame_known "$steps"
sleep 0.3
is_hidden "$layout" || expect_eq "Layout page hidden" no yes
expect_eq "Steps 1 to 4 page beside the main window" "$(relative_to_main)" "238,0"

# Move the main window away: the page stays where it is.
read -r old_px old_py < <(frame_origin "$steps")
xdotool windowmove "$main_window" 300 200
wait_until 5 bash -c "[ \"\$(xwininfo -id $main_window | awk '/Absolute upper-left X:/ { print \$NF }')\" -gt 100 ]" ||
    fail "main window did not move"
sleep 0.3
read -r mx my < <(frame_origin "$main_window")
echo "info: main window frame moved to $mx,$my"
expect_eq "page after moving the main window" "$(frame_origin "$steps" | tr ' ' ,)" "$old_px,$old_py"

xdotool windowminimize "$main_window"
wait_until 10 is_hidden "$steps" || fail "page still shown while the main window is minimised"
xdotool windowactivate "$main_window"
wait_until 10 is_viewable "$steps" || fail "the page chosen last did not come back on restore"
wait_until 5 frame_known "$steps"
sleep 0.3
find_page || fail "more than one page shown after restore"
expect_eq "page shown after restore" "$page_window" "$steps"
expect_eq "page place after restore" "$(frame_origin "$steps" | tr ' ' ,)" "$old_px,$old_py"

# A page button places its page beside the main window's new position.
click_page_button layout
wait_until 10 shown_page_is "$layout" || fail "LAYOUT did not bring back the Layout page"
wait_until 5 frame_known "$layout"
sleep 0.3
expect_eq "Layout page beside the moved main window" "$(relative_to_main)" "238,0"
is_hidden "$steps" || expect_eq "Steps 1 to 4 page hidden" no yes

finish
