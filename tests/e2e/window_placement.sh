#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# At start the main window stands in the screen's top-left corner and the
# Layout page beside it: frame 238 px to the right, tops level. Both have
# fixed client areas; only the main window has a taskbar entry.
source "$(dirname "$0")/lib.sh"
need_display
start_app

read -r mx my < <(frame_origin "$main_window")
expect_eq "main window frame origin" "$mx,$my" "0,0"

read -r px py < <(frame_origin "$page_window")
expect_eq "page frame left - main frame left" $((px - mx)) 238
expect_eq "page frame top - main frame top" $((py - my)) 0
expect_eq "page frame bottom - main frame bottom" \
    $(($(frame_bottom "$page_window") - $(frame_bottom "$main_window"))) 0

read -r _ _ pw _ < <(client_geometry "$page_window")
expect_eq "page client width" "$pw" 541
# The yellow title label begins the client area, under its one-pixel border.
expect_eq "page title label's first yellow row" "$(first_row_with "$page_window" 270 '#FFFF00')" \
    $(($(page_strip_height) + 1))

# The main window's client area holds the menu bar on top of the 235 x 555
# black area.
read -r _ _ mw mh < <(client_geometry "$main_window")
expect_eq "main client width" "$mw" 235
menu_height=$(menu_bar_height)
echo "info: menu bar height $menu_height px"
[ "$menu_height" -gt 0 ] || fail "no menu bar above the client area"
expect_eq "main client height below the menu bar" $((mh - menu_height)) 555

page_state=$(xprop -id "$page_window" _NET_WM_STATE _NET_WM_WINDOW_TYPE)
echo "info: page window: $page_state"
if ! grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$page_state" &&
    ! grep -Eq '_NET_WM_WINDOW_TYPE_(UTILITY|TOOLBAR|MENU|SPLASH|DOCK)' <<<"$page_state"; then
    fail "page window would get a taskbar entry"
fi
echo "ok: page window has no taskbar entry"

main_state=$(xprop -id "$main_window" _NET_WM_STATE _NET_WM_WINDOW_TYPE)
echo "info: main window: $main_state"
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$main_state" && fail "main window skips the taskbar"
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$main_state" || fail "main window is not a normal window"
echo "ok: main window has a taskbar entry"

# What the window manager lets the user do with each window.
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
has_action() { grep -q "_NET_WM_ACTION_$2\b" <<<"$(allowed "$1")"; }
main_actions=$(allowed "$main_window")
page_actions=$(allowed "$page_window")
echo "info: main window $main_actions"
echo "info: page window $page_actions"
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    for w in main page; do
        window=${w}_window
        if has_action "${!window}" $action; then
            expect_eq "$w window allows $action" yes no
        fi
    done
done
for action in MINIMIZE CLOSE; do
    if ! has_action "$main_window" $action; then
        expect_eq "main window allows $action" no yes
    fi
done
echo "ok: allowed actions checked"

finish
