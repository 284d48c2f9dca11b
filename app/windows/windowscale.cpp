// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/windowscale.h"

#include "platform/drawingscale.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QScreen>

#include <cmath>

namespace {

// What a window manager's frame adds, in device pixels, until the window
// is framed and the real one known: a little more than the thickest of the
// common managers' (xfwm4: 10 across, 34 down), so that PRINT and the
// lowest page button are never under the screen's edge.
constexpr QSize FrameAllowance { 12, 40 };

constexpr int ScaleSteps = 20;

bool fits(QSize available, QSize frame, QSize design, qreal scale)
{
    return std::ceil(design.width() * scale) + frame.width() <= available.width()
        && std::ceil(design.height() * scale) + frame.height() <= available.height();
}

} // namespace

qreal fittingScale(QSize available, QSize frame, QSize design, qreal desktopScale)
{
    if (fits(available, frame, design, desktopScale))
        return desktopScale;
    const QSize room = available - frame;
    const qreal largest
        = std::min(qreal(room.width()) / design.width(), qreal(room.height()) / design.height());
    int steps = int(std::floor(std::min(largest, desktopScale) * ScaleSteps));
    while (steps > MinimumScale * ScaleSteps
           && !fits(available, frame, design, qreal(steps) / ScaleSteps))
        --steps;
    return std::max(MinimumScale, qreal(steps) / ScaleSteps);
}

qreal fitWindowsToScreen(QScreen *screen)
{
    const qreal desktopScale = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * desktopScale).toSize();
    const QSize design = PageWindow::ClientSize.expandedTo(MainWindow::ClientSize
                                                           + QSize(0, MainWindow::MenuBarHeight));
    const qreal scale = fittingScale(available, FrameAllowance, design, desktopScale);
    if (scale != desktopScale)
        setDrawingScale(screen, scale);
    return scale;
}
