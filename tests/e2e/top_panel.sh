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

# openbox restarted with the margins; the e2e desktop's own openbox comes
# back when the test ends.
config=$(mktemp --suffix=.xml)
sed "/<margins>/,/<\/margins>/ s|<top>0</top>|<top>$panel</top>|" /etc/xdg/openbox/rc.xml >"$config"
openbox --replace --sm-disable --config-file "$config" >/dev/null 2>&1 &
restore_openbox() {
    stop_app
    openbox --replace --sm-disable >/dev/null 2>&1 &
    disown
    wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK || true
    rm -f "$config"
}
sleep 1
wait_until 10 bash -c "xprop -root _NET_WORKAREA | grep -q '= 0, $panel,'" ||
    fail "openbox did not leave the top $panel px to the panel: $(xprop -root _NET_WORKAREA)"

start_app
trap restore_openbox EXIT

read -r mx my < <(frame_origin "$main_window")
read -r px py < <(frame_origin "$page_window")
expect_eq "main window frame origin" "$mx,$my" "0,$panel"
expect_eq "page frame origin" "$px,$py" "238,$panel"
expect_eq "frames end on the same row" "$(frame_bottom "$main_window")" "$(frame_bottom "$page_window")"

finish
