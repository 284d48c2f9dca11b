#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# A click on PRINT of the Layout page prints the page on the default printer:
# exactly one one-page PDF arrives from the private cups-pdf queue, with the
# page's black text and red diagram and without the PRINT label itself.
source "$(dirname "$0")/lib.sh"
start_printing_app
pdf=$(print_shown_page) || exit 1

# Text survives only if the page went to the printer as vectors; where it
# does, it must not include the hidden label.
text=$(pdf_text "$pdf")
echo "info: text in the PDF: '${text:0:200}'"
grep -q 'PRINT' <<<"$text" && fail "the PRINT label was printed"
# The page goes to paper as vectors with real text, not as a bitmap.
for words in 'LAYOUT' 'Drawstring Length =' '58.55' 'Refer to the layout below'; do
    grep -qF "$words" <<<"$text" || fail "'$words' is not text in the PDF"
done

png=$(pdf_png "$pdf" page)
black=$(count_colour "$png" '#000000' 20%)
yellow=$(count_colour "$png" '#ffff00' 10%)
pink=$(count_colour "$png" '#ffc0c0' 5%)
red=$(count_colour "$png" '#ff0000' 20%)
echo "info: at 50 dpi: $black black, $yellow yellow, $pink pink, $red red pixels"
[ "$black" -ge 100 ] || fail "hardly any black on the printed page"
echo "ok: black text and lines"
[ "$yellow" -ge 100 ] || fail "no yellow title bar on the printed page"
echo "ok: yellow title bar"
# The light pink PRINT label is the only pink on the page.
expect_eq "pink pixels of the PRINT label" "$pink" 0
[ "$red" -ge 100 ] || fail "no red diagram on the printed page"
echo "ok: red diagram"
finish
