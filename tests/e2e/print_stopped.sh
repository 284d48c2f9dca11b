#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A printing system that does not answer (the private scheduler stopped with
# SIGSTOP) must not freeze the program: while PRINT waits, the main window
# still changes pages; after a few seconds a message says the page was not
# printed, and nothing is printed. Once the scheduler runs again, PRINT prints.
source "$(dirname "$0")/lib.sh"
[ -n "${KITEBAG_CUPSD_PID:-}" ] || skip "no private scheduler to stop: run under scripts/e2e-env"
start_printing_app

trap 'resume_scheduler; rm -rf "$work"; stop_app' EXIT
trap 'exit 1' INT TERM HUP

find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
stop_scheduler
layout=$page_window
clicked=$SECONDS
click_print

# While the job waits for the scheduler, the windows take clicks.
click_page_button steps1to4
wait_until 3 shown_page_is_not "$layout" || fail "a page button did nothing while PRINT waited"
click_page_button layout
wait_until 3 shown_page_is "$layout" || fail "the Layout page did not come back while PRINT waited"
echo "ok: the windows answer while the printing system does not"

answer_message "the printing system"
echo "ok: a message after $((SECONDS - clicked)) s said the page was not printed"

resume_scheduler
sleep 2
expect_eq "PDF files printed while the scheduler was stopped" "$(printed_pdfs)" 0
pdf=$(print_shown_page) || exit 1
grep -qF 'LAYOUT' <<<"$(pdf_text "$pdf")" || fail "the page printed afterwards has no title"
echo "ok: printed once the scheduler answers again"
finish
