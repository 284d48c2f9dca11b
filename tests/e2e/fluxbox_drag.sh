#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# fluxbox lets the user drag any window with Alt, and a decorated one by its
# title bar: a page dragged either way stays, or goes back, where the
# program put it.
source "$(dirname "$0")/lib.sh"
start_own_display fluxbox
start_app
read -r px py < <(frame_origin "$page_window")
placed="$px,$py"
page_at() { [ "$(frame_origin "$page_window" | tr ' ' ,)" = "$1" ]; }

# drag FROM-X FROM-Y [KEY]: a drag of 100 px right and down on the screen.
drag() {
    [ -z "${3:-}" ] || xdotool keydown "$3"
    xdotool mousemove "$1" "$2" mousedown 1 mousemove $(($1 + 50)) $(($2 + 50)) \
        sleep 0.2 mousemove $(($1 + 100)) $(($2 + 100)) sleep 0.2 mouseup 1
    [ -z "${3:-}" ] || xdotool keyup "$3"
}
drag $((px + 200)) $((py + 8))
wait_until 5 page_at "$placed" || fail "a page dragged by its title bar stayed at $(frame_origin "$page_window")"
echo "ok: dragged by its title bar, back at $placed"
drag $((px + 300)) $((py + 300)) alt
wait_until 5 page_at "$placed" || fail "a page dragged with Alt stayed at $(frame_origin "$page_window")"
echo "ok: dragged with Alt, back at $placed"
finish
