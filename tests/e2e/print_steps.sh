#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The Steps pages print as the Layout page does: one page of vectors with the
# drawings' colours and their words and values as real text.
source "$(dirname "$0")/lib.sh"
start_printing_app

# print_page BUTTON WORDS...: shows the page, prints it and checks the PDF.
print_page() {
    local button=$1 shown=$page_window
    shift
    click_page_button "$button"
    wait_until 10 bash -c "! xwininfo -id $shown | grep -q IsViewable" ||
        fail "$button did not replace the page shown"
    find_page || fail "no page shown after $button"
    wait_until 5 frame_known "$page_window"
    sleep 0.3

    local pdf text
    pdf=$(print_shown_page) || exit 1
    text=$(pdf_text "$pdf")
    echo "info: $button in the PDF: '${text:0:160}'"
    grep -q 'PRINT' <<<"$text" && fail "the PRINT label was printed on $button"
    for words in "$@"; do
        grep -qF "$words" <<<"$text" || fail "'$words' is not text in the PDF of $button"
    done

    local png blue orange cord
    png=$(pdf_png "$pdf" "$button")
    blue=$(count_colour "$png" '#0047ff' 10%)
    orange=$(count_colour "$png" '#ff6633' 10%)
    cord=$(count_colour "$png" '#e6ff00' 10%)
    echo "info: $button at 50 dpi: $blue blue, $orange red-orange, $cord yellow-green pixels"
    [ "$blue" -ge 1000 ] || fail "hardly any blue fabric on $button"
    [ "$orange" -ge 500 ] || fail "hardly any red-orange fold on $button"
    [ "$cord" -ge 20 ] || fail "no drawstring on $button"
    echo "ok: $button printed"
}

print_page steps1to4 'STEPS 1 TO 4' 'BLUE = INSIDE OF BAG' 'Lay material so that top' \
    'STEP 4' '58.5' '26.3' '3.0 cm'
print_page steps5to8 'STEPS 5 TO 8' 'RED = OUTSIDE OF BAG' 'STEP 8' 'You are done!' '1.5 cm'
finish
