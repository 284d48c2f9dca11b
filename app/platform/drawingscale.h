// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

class QScreen;

// Draws every window at `scale` device pixels per logical pixel on `screen`
// instead of the desktop's own scale, as QT_SCALE_FACTOR would; other screens
// change in proportion. Call it before the first window is made.
void setDrawingScale(QScreen *screen, double scale);
