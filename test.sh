#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Installs what is missing, checks that every file states its licence (reuse),
# builds (release) and runs every test: the pure and in-process suites
# offscreen, the end-to-end ones on a private X display with openbox and a
# private CUPS printer (scripts/e2e-env starts and stops them).
# Then builds the sanitizer preset (AddressSanitizer with leak checks, fatal
# UBSan) and runs the in-process suites once more under it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup
# Every file says whose it is and under which licence (LICENSES/, .reuse/dep5).
reuse lint
# A tree that run.sh configured without the tests gets them now.
if [ ! -e build/release/build.ninja ] || grep -qx 'BUILD_TESTING:BOOL=OFF' build/release/CMakeCache.txt; then
    cmake --preset release -DBUILD_TESTING=ON
fi
cmake --build --preset release
scripts/e2e-env run ctest --preset release --parallel "$(nproc)"

[ -e build/debug/build.ninja ] || cmake --preset debug
cmake --build --preset debug
ctest --preset debug --parallel "$(nproc)" --label-exclude e2e
