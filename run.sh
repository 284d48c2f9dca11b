#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Builds Zarvo Kite Bag (release) if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Zarvo Kite Bag is a desktop program. To run it without a screen, give it a
virtual one (package xvfb):
    xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh
MSG
    exit 1
fi

scripts/setup --run
# Without the tests and benchmarks, unless ./test.sh configured them already.
[ -e build/release/build.ninja ] || cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target zarvo-kite-bag
exec build/release/app/zarvo-kite-bag
