#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# xfwm4 offers to shade any window that has a title bar of its own: a page
# stays whole when asked to shade. It minimises a page along with the main
# window: once the main window is minimised, nothing of the page is left on
# the screen, no frame either, and restoring the main window brings the page
# back where it was.
source "$(dirname "$0")/lib.sh"
start_own_display xfwm4
start_app
read -r px py < <(frame_origin "$page_window")
read -r _ _ pw ph < <(client_geometry "$page_window")
read -r left right top bottom < <(frame_extents "$page_window")
area="$((pw + left + right))x$((ph + top + bottom))+$px+$py"

# Pixels of the page's frame area that differ from the bare desktop, the
# colour of the screen's bottom-right corner, which no window covers.
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; stop_own_display' EXIT
uncovered_pixels() {
    import -window root "$shot"
    local desktop
    desktop=$(convert "$shot" -gravity SouthEast -crop 1x1+0+0 +repage -format '%[pixel:p{0,0}]' info:)
    convert "$shot" -crop "$area" +repage -transparent "$desktop" -alpha extract \
        -format '%[fx:round(w*h*mean)]' info:
}
page_gone() { is_hidden "$page_window" && [ "$(uncovered_pixels)" -eq 0 ]; }

wmctrl -i -r "$page_window" -b add,shaded
sleep 0.5
xprop -id "$page_window" _NET_WM_STATE | grep -q SHADED && fail "xfwm4 shaded the page"
is_viewable "$page_window" || fail "the page is gone after a request to shade it"
echo "ok: the page stays whole when asked to shade"

[ "$(uncovered_pixels)" -gt 0 ] || fail "the page's area $area looks like the bare desktop before minimising"
xdotool windowminimize "$main_window"
wait_until 10 is_hidden "$main_window" || fail "main window did not minimise"
sleep 1
wait_until 5 page_gone || fail "$(uncovered_pixels) pixels of the page's area $area left on the screen"
echo "ok: nothing left of the page in $area"

xdotool windowactivate "$main_window"
wait_until 10 is_viewable "$page_window" || fail "page not shown again after restore"
wait_until 5 frame_known "$page_window"
sleep 0.3
expect_eq "page frame after restore" "$(frame_origin "$page_window" | tr ' ' ,)" "$px,$py"
finish
