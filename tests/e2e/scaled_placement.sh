#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# On a high-DPI screen (QT_SCALE_FACTOR) a page stands beside the main window
# to the device pixel every time it is shown, not only the first time, and
# also beside a moved main window.
#   scaled_placement.sh PROGRAM SCALE
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=${2:?usage: $0 PROGRAM SCALE}
need_display
start_app

beside=$(device_pixels 238),0
layout=$page_window
client_origin() {
    local x y
    read -r x y _ < <(client_geometry "$1")
    echo "$x,$y"
}
# Shows a page with its button and waits until the window manager has placed it.
show_page() {
    local button=$1 expected=${2:-}
    local before=$page_window
    click_page_button "$button"
    if [ -n "$expected" ]; then
        wait_until 10 shown_page_is "$expected" || fail "$button did not bring back its page"
    else
        wait_until 10 shown_page_is_not "$before" || fail "$button did not show another page"
    fi
    wait_until 5 frame_known "$page_window"
    sleep 0.3
}

expect_eq "Layout page beside the main window at start" "$(relative_to_main)" "$beside"
# The page is a whole number of logical pixels tall: where the main window's
# frame is not, the page's ends up to a device pixel lower.
below=$(($(frame_bottom "$layout") - $(frame_bottom "$main_window")))
expect_eq "page's frame ends on the main window's row or less than a logical pixel below" \
    "$(awk -v d="$below" -v s="$QT_SCALE_FACTOR" 'BEGIN { print (d >= 0 && d < s) ? "yes" : d }')" yes
first=$(client_origin "$layout")

show_page introduction
expect_eq "Introduction page beside the main window" "$(relative_to_main)" "$beside"
show_page layout "$layout"
expect_eq "Layout page shown a second time, its client area" "$(client_origin "$layout")" "$first"
show_page steps1to4
show_page layout "$layout"
expect_eq "Layout page shown a third time, its client area" "$(client_origin "$layout")" "$first"

# A main window moved to a place that is whole logical pixels at scale 1.5
# and 2 alike, and not so far down that its page buttons leave the screen.
xdotool windowmove "$main_window" 60 6
wait_until 5 bash -c "[ \"\$(xwininfo -id $main_window | awk '/Absolute upper-left X:/ { print \$NF }')\" -gt 30 ]" ||
    fail "main window did not move"
sleep 0.3
show_page steps1to4
expect_eq "Steps 1 to 4 page beside the moved main window" "$(relative_to_main)" "$beside"
show_page layout "$layout"
expect_eq "Layout page beside the moved main window" "$(relative_to_main)" "$beside"

finish
