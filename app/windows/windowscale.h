// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class QScreen;

// The scale to draw the windows at on a screen whose area for windows is
// `available` device pixels, where each window's frame adds `frame` device
// pixels to its client area (window managers draw frames in device pixels,
// whatever the program's scale). `design` holds every window's client area
// in logical pixels. Where it fits at `desktopScale`, that scale; else the
// largest that fits, a multiple of 1/20 so that the windows stay on whole
// pixels every 20 logical ones, and never below `MinimumScale`.
qreal fittingScale(QSize available, QSize frame, QSize design, qreal desktopScale);

constexpr qreal MinimumScale = 0.5;

// Draws the program's windows at the scale that fits `screen`'s area for
// windows, where the desktop's scale would cut their bottoms off. Call it
// before the first window is made. Returns the scale chosen.
qreal fitWindowsToScreen(QScreen *screen);
