#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Minimising the main window through the window manager hides the page;
# restoring it shows the same page again at the same place. A page has no
# minimise of its own: where the window manager offers one, it comes back.
source "$(dirname "$0")/lib.sh"
need_display
start_app

read -r px py < <(frame_origin "$page_window")

xdotool windowminimize "$main_window"
wait_until 10 is_hidden "$main_window" || fail "main window did not minimise"
wait_until 10 is_hidden "$page_window" || fail "page still shown while the main window is minimised"
echo "ok: minimise hides the page"

xdotool windowactivate "$main_window"
wait_until 10 is_viewable "$main_window" || fail "main window was not restored"
wait_until 10 is_viewable "$page_window" || fail "page not shown again after restore"
wait_until 5 frame_known "$page_window" || fail "restored page has no frame"
sleep 0.3
find_page || fail "not exactly one page shown after restore"
read -r qx qy < <(frame_origin "$page_window")
expect_eq "page frame after restore" "$qx,$qy" "$px,$py"

xdotool windowminimize "$page_window"
sleep 0.5
wait_until 10 is_viewable "$page_window" || fail "a page minimised on its own stayed minimised"
echo "ok: a page minimised on its own comes back"
finish
