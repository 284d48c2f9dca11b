#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# An installation whose printing module was cut short (a failed copy, a full
# disk) says that its printing support is missing, with the offer to save
# the page as a PDF, and goes on: the loader would have ended the program
# with SIGBUS. The program is installed into a folder of the test's own and
# its module cut to 1,000, 3,000 and 8,000 bytes in turn.
source "$(dirname "$0")/lib.sh"
need_display
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$(dirname "$(dirname "$app")")
cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 ||
    fail "could not install the program (see $work/install.log)"
module=$(find "$work/usr" -name kitebag_cups.so)
[ -f "$module" ] || fail "no printing module installed"
cp "$module" "$work/whole.so"
app=$work/usr/bin/zarvo-kite-bag

for bytes in 1000 3000 8000; do
    head -c "$bytes" "$work/whole.so" >"$module"
    start_app
    trap 'stop_app; rm -rf "$work"' EXIT
    xdotool windowactivate --sync "$page_window"
    xdotool key --clearmodifiers ctrl+p
    wait_until 10 message_shown || fail "no message on printing with the module cut to $bytes bytes"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended with the module cut to $bytes bytes"
    grep -q "kitebag_cups.so: the file is cut short" "$app_output" ||
        fail "the module cut to $bytes bytes was not found cut short: $(cat "$app_output")"
    answer_message "the module cut to $bytes bytes"
    echo "ok: the module cut to $bytes bytes is told as missing, and the program goes on"
    stop_app
done
finish
