#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The installed desktop entry passes desktop-file-validate without a word:
# no error, no warning, no hint.
#   desktop-entry.sh TREE
set -euo pipefail
tree=$1

if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate is missing: scripts/setup installs desktop-file-utils" >&2
    exit 1
fi
shopt -s nullglob
entries=("$tree"/share/applications/*.desktop)
if [ ${#entries[@]} -eq 0 ]; then
    echo "no desktop entry in $tree/share/applications" >&2
    exit 1
fi
report=$(desktop-file-validate "${entries[@]}" 2>&1) || status=$?
if [ "${status:-0}" -ne 0 ] || [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi
echo "valid: ${entries[*]##*/}"
