#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The installed program finds its printing module where it was installed: in
# a prefix outside the build tree, with no printing system in reach, PRINT
# offers the PDF and says nothing of a missing module. The same program with
# its module taken away says that it is missing, which shows the check can
# tell.
#   printing-module.sh CMAKE BUILD-DIR
cmake=${1:?usage: $0 CMAKE BUILD-DIR} build=${2:?usage: $0 CMAKE BUILD-DIR}
tree=$(mktemp -d)
source "$(dirname "$0")/../e2e/lib.sh" "$tree/bin/zarvo-kite-bag"
need_display
"$cmake" --install "$build" --prefix "$tree" --component Unspecified >/dev/null
module=$(echo "$tree"/lib*/zarvo-kite-bag/kitebag_cups.so)
[ -f "$module" ] || fail "no printing module installed in $tree"

export E2E_LOG
E2E_LOG=$(mktemp)
remove_tree() { rm -rf "$tree" "$E2E_LOG"; }

# Presses PRINT on the Layout page and closes the message that comes; the
# program's warnings about the module go to its output.
print_without_printing_system() {
    CUPS_SERVER=$tree/no-scheduler.sock start_app
    trap 'stop_app; remove_tree' EXIT
    click_print
    answer_message "printing with no printing system"
    stop_app
}

print_without_printing_system
if grep -q 'printing module' "$E2E_LOG"; then
    fail "the installed program did not find its module: $(grep 'printing module' "$E2E_LOG")"
fi
echo "ok: the installed program loads its printing module"

rm "$module"
: >"$E2E_LOG"
print_without_printing_system
grep -q 'printing module cannot be loaded' "$E2E_LOG" ||
    fail "a program without its module did not say so"
echo "ok: without its module the program says so"
trap remove_tree EXIT
finish
