// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/pageplacement.h"

#include <algorithm>

namespace {

// The start that puts [start, start + length) inside [first, first + room),
// moved as little as it can; a length larger than the room starts at `first`.
int clampedStart(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QPoint pageFramePosition(const QRect &available, const QRect &mainFrame, QSize pageFrame,
                         qreal scale)
{
    const int offset = qRound(PageOffsetX * scale);
    int x = mainFrame.left() + offset;
    if (x + pageFrame.width() > available.left() + available.width()) {
        // No room on the right. On the left the page overlaps the main
        // window's frame by as much as it does on the right.
        const int overlap = mainFrame.width() - offset;
        const int leftOfMain = mainFrame.left() + overlap - pageFrame.width();
        x = leftOfMain >= available.left() ? leftOfMain : x;
    }
    const int level = mainFrame.top() + std::max(0, mainFrame.height() - pageFrame.height());
    return { clampedStart(x, pageFrame.width(), available.left(), available.width()),
             clampedStart(level, pageFrame.height(), available.top(), available.height()) };
}
