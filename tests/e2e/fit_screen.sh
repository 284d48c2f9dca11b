#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# At scale 2 on a 1920 x 1080 screen (openbox's margins leave that much of
# the display to windows) the windows are drawn at a scale that fits: both
# and every page lie wholly on the screen, and PRINT prints.
source "$(dirname "$0")/lib.sh"
need_display
need_printer
read -r width height < <(screen_size)
openbox_with_margins 0 $((width - 1920)) $((height - 1080))
export QT_SCALE_FACTOR=2
start_app
measure_drawn_scale
echo "info: drawn at $drawn_scale"

on_screen() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le 1920 ] && [ $((y + h + bottom)) -le 1080 ]
}
on_screen "$main_window" || fail "main window off the screen: $(client_geometry "$main_window")"
for key in 1 3 4 5 2; do
    shown=$page_window
    xdotool key --clearmodifiers "ctrl+$key"
    wait_until 10 shown_page_is_not "$shown" || fail "Ctrl+$key showed no other page"
    wait_until 5 frame_known "$page_window"
    on_screen "$page_window" || fail "page $key off the screen: $(client_geometry "$page_window")"
done
echo "ok: both windows and every page on the screen"

work=$(mktemp -d)
trap 'rm -rf "$work"; restore_openbox' EXIT
pdf=$(print_shown_page) || exit 1
grep -qF 'LAYOUT' <<<"$(pdf_text "$pdf")" || fail "the printout is not the Layout page"
echo "ok: PRINT printed"
finish
