#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The installed tree passes appstreamcli validate-tree offline with no issue at
# all: warnings fail it anyway, and an info is a flaw a software centre shows.
#   appstream.sh TREE
set -euo pipefail
tree=$1

if ! command -v appstreamcli >/dev/null; then
    echo "appstreamcli is missing: scripts/setup installs appstream" >&2
    exit 1
fi
shopt -s nullglob
metainfos=("$tree"/share/metainfo/*.metainfo.xml)
if [ ${#metainfos[@]} -eq 0 ]; then
    echo "no metainfo in $tree/share/metainfo" >&2
    exit 1
fi
report=$(appstreamcli validate-tree --no-net --explain "$tree" 2>&1) || status=$?
echo "$report"
if [ "${status:-0}" -ne 0 ] || grep -qE '^ *[EWI]: ' <<<"$report"; then
    exit 1
fi
