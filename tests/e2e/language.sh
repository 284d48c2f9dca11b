#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The program on a German desktop speaks German: a screen reader finds its
# menus, page buttons and page titles in German and its values with a decimal
# comma (language.py holds those checks), and the Layout page goes to paper
# in German with decimal commas, in a print job named in German. The English
# words and decimal points must be gone, so a program left in English fails.
source "$(dirname "$0")/lib.sh"
export LANGUAGE=de
check_through_atspi "$(dirname "$0")/language.py"

start_printing_app
pdf=$(print_shown_page) || exit 1
text=$(pdf_text "$pdf")
# The printer names its file after the print job, "Zarvo Kite Bag - Zuschnitt".
[[ $(basename "$pdf") == *Zuschnitt* ]] || fail "the print job is not named in German: $(basename "$pdf")"
echo "ok: print job $(basename "$pdf")"
echo "info: text in the PDF: '${text:0:200}'"
# The words that end a paragraph's last row: wrapped within the page, not cut off.
for words in 'ZUSCHNITT' 'Kordellänge = 86,5 cm' '58,55' 'Im Zuschnitt unten sehen Sie' \
    'die Sie noch liegen haben.' 'Nahtzugaben selbst hinzu.'; do
    grep -qF "$words" <<<"$text" || fail "'$words' is not text in the PDF"
    echo "ok: '$words' printed"
done
for words in 'Drawstring' 'LAYOUT' '58.55' '86.5'; do
    grep -qF "$words" <<<"$text" && fail "'$words' printed in English"
    echo "ok: no '$words'"
done
finish
