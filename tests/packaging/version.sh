#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The newest release in the installed metainfo is the version the program was
# built as, so a software centre never shows a version the About message
# does not.
#   version.sh TREE VERSION
set -euo pipefail
tree=$1 version=$2

metainfo=$(echo "$tree"/share/metainfo/*.metainfo.xml)
# Releases are listed newest first.
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
if [ "$newest" != "$version" ]; then
    echo "newest release in $metainfo is '$newest', the build is $version" >&2
    exit 1
fi
echo "newest release $newest matches the build"
