#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# One id names the installed desktop entry, metainfo and icons, and what each
# of them points at is installed: the entry's program and icon, the metainfo's
# launchable and the licence it names.
#   names.sh TREE ID
set -euo pipefail
tree=$1 id=$2
share=$tree/share
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The value of KEY= in the desktop entry.
entry_key() { sed -n "s/^$1=//p" "$share/applications/$id.desktop"; }
# The text of the first <TAG ...>text</TAG> in the metainfo.
metainfo_tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$share/metainfo/$id.metainfo.xml" | head -n 1; }

shopt -s nullglob
entries=("$share"/applications/*)
[ "${entries[*]}" = "$share/applications/$id.desktop" ] \
    || fail "desktop entries: ${entries[*]##*/}; want $id.desktop only"
metainfos=("$share"/metainfo/*)
[ "${metainfos[*]}" = "$share/metainfo/$id.metainfo.xml" ] \
    || fail "metainfo files: ${metainfos[*]##*/}; want $id.metainfo.xml only"

if [ -f "$share/applications/$id.desktop" ]; then
    [ "$(entry_key Icon)" = "$id" ] || fail "the entry's Icon is '$(entry_key Icon)', not $id"
    program=$(entry_key Exec)
    [ -x "$tree/bin/$program" ] || fail "the entry runs '$program', not installed in bin/"
fi
if [ -f "$share/metainfo/$id.metainfo.xml" ]; then
    [ "$(metainfo_tag id)" = "$id" ] || fail "the metainfo's id is '$(metainfo_tag id)'"
    [ "$(metainfo_tag launchable)" = "$id.desktop" ] \
        || fail "the metainfo launches '$(metainfo_tag launchable)', not $id.desktop"
    [ "$(metainfo_tag project_license)" = MIT ] \
        || fail "the metainfo's licence is '$(metainfo_tag project_license)'"
fi

icons=("$share"/icons/hicolor/*/apps/*)
[ ${#icons[@]} -gt 0 ] || fail "no icon in $share/icons/hicolor/*/apps"
for icon in "${icons[@]}"; do
    case ${icon##*/} in
        "$id.png" | "$id.svg") ;;
        *) fail "icon ${icon#"$share"/} is not named $id" ;;
    esac
done
unsorted=("$share"/icons/*)
[ "${unsorted[*]}" = "$share/icons/hicolor" ] || fail "icons outside the hicolor theme: ${unsorted[*]}"

licence=$share/doc/zarvo-kite-bag/LICENSE
if [ -f "$licence" ]; then
    [ "$(head -n 1 "$licence")" = "MIT License" ] || fail "$licence is not the MIT licence"
else
    fail "no licence at $licence"
fi

[ "$failures" -eq 0 ] || exit 1
echo "one id, $id: entry, metainfo and ${#icons[@]} icons"
