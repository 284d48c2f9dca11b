#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A default queue that refuses jobs: PRINT says the page could not be printed,
# and nothing reaches the printer.
source "$(dirname "$0")/lib.sh"
need_display
need_printer
[ -n "${KITEBAG_REJECTING_PRINTER:-}" ] || skip "no rejecting queue: run under scripts/e2e-env"
find "$KITEBAG_PDF_DIR" -mindepth 1 -delete

# CUPS takes the default queue from PRINTER for this program alone.
PRINTER=$KITEBAG_REJECTING_PRINTER start_app
click_print

answer_message "the refused job"
echo "ok: a message says the page was not printed"
sleep 2
expect_eq "PDF files printed" "$(find "$KITEBAG_PDF_DIR" -name '*.pdf' | wc -l)" 0
finish
