#!/usr/bin/env bash
# Installs what is missing, builds (release) and runs every test: the pure and
# in-process suites offscreen, the end-to-end ones on a private X display with
# openbox and a private CUPS printer (scripts/e2e-env starts and stops them).
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup
[ -e build/release/build.ninja ] || cmake --preset release
cmake --build --preset release
exec scripts/e2e-env run ctest --preset release --parallel "$(nproc)"
