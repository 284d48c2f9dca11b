#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The keyboard's way through the pages: Ctrl+1 to Ctrl+5 show the pages as
# their buttons do, from the main window or the page shown, and Ctrl+P prints
# the page shown through the real printer, except the Introduction's.
source "$(dirname "$0")/lib.sh"
start_printing_app

layout=$page_window

# press_keys KEYS WINDOW: the keys to the window given, which is made active first.
press_keys() {
    xdotool windowactivate --sync "$2" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$1"
}

# shows_page KEYS FROM: presses KEYS with FROM active and waits for one page
# beside the main window; its window id goes to $page_window.
shows_page() {
    local keys=$1 from=$2 before=$page_window
    press_keys "$keys" "$from"
    # A page shown again is hidden first: wait for the page sequence to end.
    wait_until 10 find_page || fail "$keys showed no single page"
    wait_until 5 frame_known "$page_window"
    sleep 0.5
    find_page || fail "$keys left more than one page shown"
    expect_eq "$keys: page beside the main window" "$(relative_to_main)" "238,0"
    echo "info: $keys from $([ "$from" = "$main_window" ] && echo main window || echo page): page $page_window (was $before)"
}

declare -A pages
shows_page ctrl+1 "$main_window"
pages[1]=$page_window
[ "${pages[1]}" != "$layout" ] || fail "Ctrl+1 left the Layout page shown"
for n in 3 4 5; do
    shows_page "ctrl+$n" "$page_window"
    pages[$n]=$page_window
done
shows_page ctrl+2 "$page_window"
expect_eq "Ctrl+2 shows the Layout page" "$page_window" "$layout"
expect_eq "five pages, one window each" \
    "$(printf '%s\n' "${pages[@]}" "$layout" | sort -u | wc -l)" 5

# print_with_keys FROM WORDS...: Ctrl+P with FROM active; the PDF holds WORDS.
print_with_keys() {
    local from=$1 pdf text
    shift
    find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
    press_keys ctrl+p "$from"
    wait_until 60 bash -c "[ \$(find '$KITEBAG_PDF_DIR' -name '*.pdf' | wc -l) -ge 1 ]" ||
        fail "no PDF within 60 s of Ctrl+P"
    wait_until 30 bash -c '[ -z "$(lpstat -o 2>/dev/null)" ]' || fail "print job still queued"
    sleep 1
    pdf=$(find "$KITEBAG_PDF_DIR" -name '*.pdf')
    text=$(pdf_text "$pdf")
    grep -q 'PRINT' <<<"$text" && fail "the PRINT label was printed"
    for words in "$@"; do
        grep -qF "$words" <<<"$text" || fail "'$words' is not in the PDF printed by Ctrl+P"
    done
    echo "ok: Ctrl+P printed '$1'"
}

shows_page ctrl+3 "$main_window"
print_with_keys "$page_window" 'STEPS 1 TO 4' 'Lay material so that top'
shows_page ctrl+5 "$main_window"
print_with_keys "$main_window" 'SQUARED BAG ENDS'

# The Introduction has no PRINT label: Ctrl+P prints nothing there.
shows_page ctrl+1 "$main_window"
find "$KITEBAG_PDF_DIR" -mindepth 1 -delete
press_keys ctrl+p "$page_window"
sleep 5
expect_eq "PDFs after Ctrl+P on the Introduction" \
    "$(find "$KITEBAG_PDF_DIR" -name '*.pdf' | wc -l)+$(lpstat -o 2>/dev/null | wc -l)" "0+0"
expect_eq "page shown after Ctrl+P on the Introduction" "$page_window" "${pages[1]}"
finish
