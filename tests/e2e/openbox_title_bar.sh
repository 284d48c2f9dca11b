#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# openbox puts minimise, maximise and close on a title bar whatever the window
# asks for: a page's title bar must show none, at scales 1 and 2. Each row of
# the title bar right of its middle must be one colour, as the main window's,
# which has buttons, is not.
source "$(dirname "$0")/lib.sh"
need_display
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; stop_app' EXIT

# Pixels of the screenshot's area WxH+X+Y that differ from their row's first.
marks() {
    convert "$shot" -crop "$1" +repage \( +clone -crop 1x+0+0 +repage -scale "${1%%+*}!" \) \
        -compose difference -composite -colorspace gray -threshold 4% \
        -format '%[fx:round(w*h*mean)]' info:
}

for scale in 1 2; do
    export QT_SCALE_FACTOR=$scale
    start_app
    import -window root "$shot"
    # A title bar lies between the frame's top border and the client area:
    # for the page, down to the border of its yellow title label.
    read -r mx my < <(frame_origin "$main_window")
    read -r cx cy mw _ < <(client_geometry "$main_window")
    read -r left right _ _ < <(frame_extents "$main_window")
    buttons="80x$((cy - my - 2))+$((cx + mw + right - 82))+$((my + 1))"
    read -r px py < <(frame_origin "$page_window")
    read -r cx cy pw _ < <(client_geometry "$page_window")
    read -r left right _ _ < <(frame_extents "$page_window")
    label_top=$((cy + $(first_row_with "$page_window" 270 '#FFFF00') - 1))
    bar="$(((pw + left + right) / 2 - 2))x$((label_top - py - 2))+$((px + (pw + left + right) / 2))+$((py + 1))"
    echo "info: scale $scale: main window's buttons in $buttons, page's title bar right half $bar"
    [ "$(marks "$buttons")" -gt 0 ] || fail "no buttons found on the main window's title bar at scale $scale"
    expect_eq "marks on the page's title bar at scale $scale" "$(marks "$bar")" 0
    stop_app
done
finish
