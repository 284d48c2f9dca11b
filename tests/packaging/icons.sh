#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The installed icon theme holds the program's icon at every size a desktop
# asks for, each as large as its folder says, and a scalable one.
#   icons.sh TREE ID
set -euo pipefail
tree=$1 id=$2
apps=$tree/share/icons/hicolor
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in identify python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup installs imagemagick and python3" >&2
        exit 1
    fi
done

for size in 16 24 32 48 64 128 256; do
    icon=$apps/${size}x$size/apps/$id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x$size icon"
        continue
    fi
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x$size" ] || fail "${size}x$size icon is $got"
done

scalable=$apps/scalable/apps/$id.svg
if [ -f "$scalable" ]; then
    # An SVG document on a square page, so that it fills an icon's square
    # like the others.
    page=$(python3 - "$scalable" <<'PY'
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
view = root.get("viewBox", "").split()
print(root.tag, root.get("width"), root.get("height"), *view[2:])
PY
    ) || page="unreadable"
    read -r tag width height view_width view_height <<<"$page" || true
    [ "$tag" = "{http://www.w3.org/2000/svg}svg" ] || fail "scalable icon is not SVG: $page"
    [ "$width" = "$height" ] && [ "$view_width" = "$view_height" ] ||
        fail "scalable icon's page is not square: $page"
else
    fail "no scalable icon"
fi

[ "$failures" -eq 0 ] || exit 1
echo "icons of $id: 16 to 256 px and scalable"
