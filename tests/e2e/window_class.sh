#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A desktop links the program's windows to its launcher: every window's
# WM_CLASS instance is the desktop entry's id, which is also the entry's
# StartupWMClass.
source "$(dirname "$0")/lib.sh"
need_display
entry=$(echo "$(dirname "$0")"/../../packaging/*.desktop)
id=$(basename "$entry" .desktop)
start_app

expect_eq "StartupWMClass of $id.desktop" "$(sed -n 's/^StartupWMClass=//p' "$entry")" "$id"
for window in "$main_window" "$page_window"; do
    instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
    expect_eq "WM_CLASS instance of window $window" "$instance" "$id"
done
finish
