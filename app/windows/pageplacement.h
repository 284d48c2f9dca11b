// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagecontent.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// How far right of the main window's frame a page's frame stands: the
// page's left edge meets the right edge of the main window's client area.
constexpr int PageOffsetX = 3570 / TwipsPerPixel;

// Where a page's frame goes, given the main window's frame and the area of
// its screen that windows may cover (without panels), all in the same
// pixels, `scale` of them to a logical pixel. Beside the main window, level
// with it, wherever that fits: tops level, and where the window manager
// gives the page a lower frame than the main window, bottoms level instead,
// never above the main window's top. Elsewhere moved as little as puts it
// wholly inside the area: to the left of the main window where there is
// room, else over it. A page taller than the area keeps its top at the
// area's top.
QPoint pageFramePosition(const QRect &available, const QRect &mainFrame, QSize pageFrame,
                         qreal scale = 1);
