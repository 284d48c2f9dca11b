// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QScreen;
class QWindow;

// Geometry of top-level windows in the window system's own pixels (device
// pixels), frames included, as the window manager has them. At a fractional
// scale a logical pixel is no whole number of them, and window managers draw
// their frames in them: placement that must meet another window or the
// screen's edge to the pixel works in these.

// What the window manager's frame adds around `window`'s client area; null
// until it has framed the window.
QMargins deviceFrameMargins(const QWindow *window);

// The window's client area, and its frame with title bar and borders once
// the window manager has framed it.
QRect deviceClientGeometry(const QWindow *window);
QRect deviceFrameGeometry(const QWindow *window);

// Whether the window manager has framed `window`, where it tells its frames
// (_NET_FRAME_EXTENTS); true wherever it does not tell them.
bool windowManagerFramed(const QWindow *window);

// The area of `screen` that windows may cover. On X11 with more than one
// screen Qt takes the whole screen; this also leaves out the panels of the
// window manager's work area.
QRect deviceAvailableGeometry(const QScreen *screen);

// Puts the top-left corner of a window's frame at `frameTopLeft`.
void placeDeviceFrame(QWindow *window, QPoint frameTopLeft);
