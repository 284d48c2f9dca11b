#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A printing system that goes during the session is told at once, with the
# offer to save the page as a PDF. The program reaches the private scheduler
# through a socket path of the test's own; after a first printout the test
# puts there what a killed scheduler leaves (a socket nobody listens on),
# then nothing. Each time PRINT offers the PDF within seconds, Enter takes
# the offer, and the file saved holds the page.
source "$(dirname "$0")/lib.sh"
need_display
need_printer
work=$(mktemp -d)
socket=$work/cups.sock
ln -s "$CUPS_SERVER" "$socket"
CUPS_SERVER=$socket start_app
trap 'rm -rf "$work"; stop_app' EXIT

pdf=$(print_shown_page) || exit 1
echo "ok: printed while the scheduler ran"

# take_pdf_offer FILE: PRINT, then Enter on the offer and FILE in the save dialog.
take_pdf_offer() {
    click_print
    wait_until 3 message_shown || fail "no offer within 3 s of PRINT"
    xdotool key --clearmodifiers Return
    wait_until 10 viewable_windows_named '^Save the page as a PDF file$' ||
        fail "Enter on the message opened no save dialog: it was no PDF offer"
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
    wait_until 10 test -s "$1" || fail "no PDF saved as $1"
    grep -qF 'LAYOUT' <<<"$(pdf_text "$1")" || fail "the PDF saved has no page title"
}

rm "$socket"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$socket"
take_pdf_offer "$work/refused.pdf"
echo "ok: a socket nobody listens on gets the PDF offer"

rm "$socket"
take_pdf_offer "$work/missing.pdf"
echo "ok: no socket at all gets the PDF offer"
finish
