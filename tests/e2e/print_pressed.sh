#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The printout shows the page as it was when PRINT was pressed. With the
# private scheduler stopped for 3 s, as a printing system slow to answer,
# Ctrl+P at diameter 18 and the diameter slider moved to 23 straight after
# print the material width for 18 (58.55), once. The next Ctrl+P prints the
# width for 23 (74.26).
source "$(dirname "$0")/lib.sh"
[ -n "${KITEBAG_CUPSD_PID:-}" ] || skip "no private scheduler to stop: run under scripts/e2e-env"
start_printing_app

trap 'resume_scheduler; rm -rf "$work"; stop_app' EXIT
trap 'exit 1' INT TERM HUP

# Keys to the main window, whose diameter slider has the focus.
press_keys() {
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
stop_scheduler
press_keys ctrl+p
press_keys Right Right Right Right Right
sleep 2.4
resume_scheduler

wait_for_printout
# A second printout of the same press would come within this.
sleep 5
expect_eq "printouts of one press" "$(printed_pdfs)" 1
text=$(pdf_text "$(find "$KITEBAG_PDF_DIR" -name '*.pdf' | head -1)")
grep -qF '58.55' <<<"$text" || fail "the printout lacks the material width at the press (58.55)"
grep -qF '74.26' <<<"$text" && fail "the printout shows the width chosen after the press (74.26)"
echo "ok: the printout shows the page as it was at the press"

pdf=$(print_shown_page) || exit 1
grep -qF '74.26' <<<"$(pdf_text "$pdf")" || fail "the next press did not print the new width (74.26)"
echo "ok: the next press prints the page as it is then"
finish
