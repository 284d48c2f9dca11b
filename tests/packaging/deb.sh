#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# The Debian package as `cpack --preset deb` makes it: lintian finds no
# error in it, it depends on the libraries dpkg-shlibdeps found and on
# fonts-liberation2, and it holds exactly the files of CONTENTS.
#   deb.sh CPACK CPACK-CONFIG WORK-DIR CONTENTS
set -euo pipefail
cpack=$1 config=$2 work=$3 contents=$4
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in lintian dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup installs lintian and dpkg-dev" >&2
        exit 1
    fi
done

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$config" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
shopt -s nullglob
debs=("$work"/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "cpack made ${#debs[@]} packages in $work, not one" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: ${deb##*/}"

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation2 libc6 libqt6widgets6 libcups2 libxcb1; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "no dependency on $package"
done

# Each entry as path, or path -> target for a link.
if ! diff -u "$contents" <(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sort); then
    fail "the package's files differ from ${contents##*/} (- listed, + packaged)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "lintian: no error; dependencies and files as listed"
