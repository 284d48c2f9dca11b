#!/usr/bin/env bash
# A click on PRINT of the Layout page prints the page on the default printer:
# exactly one one-page PDF arrives from the private cups-pdf queue, with the
# page's black text and red diagram and without the PRINT label itself.
source "$(dirname "$0")/lib.sh"
need_display
need_printer

work=$(mktemp -d)
trap 'rm -rf "$work"; stop_app' EXIT
find "$KITEBAG_PDF_DIR" -mindepth 1 -delete

start_app

# The PRINT label sits in the page's bottom-right corner.
click_at "$page_window" 521 566

pdf_count() { find "$KITEBAG_PDF_DIR" -name '*.pdf' | wc -l; }
queue_empty() { [ -z "$(lpstat -o 2>/dev/null)" ]; }
wait_until 60 bash -c "[ \$(find '$KITEBAG_PDF_DIR' -name '*.pdf' | wc -l) -ge 1 ]" ||
    fail "no PDF from the printer within 60 s (jobs: $(lpstat -W all -o 2>&1 | tr '\n' ' '))"
wait_until 30 queue_empty || fail "print job still queued"
sleep 1
expect_eq "PDF files printed" "$(pdf_count)" 1
pdf=$(find "$KITEBAG_PDF_DIR" -name '*.pdf')

expect_eq "pages" "$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')" 1

# Text survives only if the page went to the printer as vectors; where it
# does, it must not include the hidden label.
text=$(pdftotext "$pdf" - | tr -s '[:space:]' ' ')
echo "info: text in the PDF: '${text:0:200}'"
grep -q 'PRINT' <<<"$text" && fail "the PRINT label was printed"
# The page goes to paper as vectors with real text, not as a bitmap.
for words in 'LAYOUT' 'Drawstring Length =' '58.55' 'Refer to the layout below'; do
    grep -qF "$words" <<<"$text" || fail "'$words' is not text in the PDF"
done

pdftoppm -r 50 -aa no -aaVector no -png -singlefile "$pdf" "$work/page"
# Counts the pixels close to a colour.
count_colour() {
    convert "$work/page.png" -fuzz "$2" -fill white +opaque "$1" -fill black -opaque "$1" \
        -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:
}
black=$(count_colour '#000000' 20%)
yellow=$(count_colour '#ffff00' 10%)
pink=$(count_colour '#ffc0c0' 5%)
red=$(count_colour '#ff0000' 20%)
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
