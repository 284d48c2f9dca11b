#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
# Runs a command on a private session bus whose accessibility bus says that a
# screen reader listens: only then does Qt's bridge tell of anything. Needs an
# X display (the end-to-end tests' own); skips without one.
[ -n "${DISPLAY:-}" ] || { echo "SKIP: no DISPLAY: run under scripts/e2e-env"; exit 77; }
exec dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1
    exec "$@"' bash "$@"
