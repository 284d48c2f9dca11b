#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A desktop links the program's windows to its launcher: every window's
# WM_CLASS instance, which Qt takes from the program's file name, is the
# desktop entry's StartupWMClass and the program the entry runs.
source "$(dirname "$0")/lib.sh"
need_display
entry=$(echo "$(dirname "$0")"/../../packaging/*.desktop)
id=$(basename "$entry" .desktop)
start_app

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
expect_eq "StartupWMClass of $id.desktop" "$wm_class" "$(sed -n 's/^Exec=//p' "$entry")"
for window in "$main_window" "$page_window"; do
    instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
    expect_eq "WM_CLASS instance of window $window" "$instance" "$wm_class"
done
finish
