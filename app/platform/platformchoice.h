// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// platform/: choices and workarounds for the desktop the program runs on.

#pragma once

#include <QProcessEnvironment>
#include <QString>

// The platform plugin the program asks Qt for, given its environment; empty to
// leave the choice to Qt. A Wayland compositor places every window itself, so
// where XWayland offers an X display beside Wayland the program takes X11,
// where it can put each page beside the main window; Wayland stays second
// choice, should no X server answer. A platform the user names in
// QT_QPA_PLATFORM is left alone.
QString choosePlatform(const QProcessEnvironment &environment);
