#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Installs the build into a fresh tree for the packaging checks.
#   install-tree.sh CMAKE BUILD-DIR TREE
# Only the default component, so cmake writes install_manifest_Unspecified.txt
# and the install_manifest.txt of a real install, which uninstalling reads,
# stays as it was.
set -euo pipefail
cmake=$1 build=$2 tree=$3

rm -rf "$tree"
"$cmake" --install "$build" --prefix "$tree" --component Unspecified
