// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Drawn pixel by pixel rather than with QPainter's lines and ellipses, on
// purpose: the diagram is exact to the pixel. The 20 dog-ear pixels in
// columns of 6, 5, 4, 3 and 2, the fold line over their diagonal, dashes
// exactly five pixels long and the start-up figures land where they must only
// if a coordinate paints the pixel whose centre lies nearest and a line leaves
// out its last pixel; QPainter settles both its own way. At a ratio of 1.5 its
// one-pixel line covers one or two device pixels depending on where it falls,
// so neighbouring outlines would differ in width; here every line and outline
// is the ratio rounded, everywhere. QPainter only fills the rectangles.

#include "pixelraster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

int PixelRaster::pinnedPixel(double whole)
{
    if (!(whole > -PixelLimit))
        return -PixelLimit;
    if (!(whole < PixelLimit))
        return PixelLimit;
    return static_cast<int>(whole);
}

int PixelRaster::logicalPixel(double coordinate)
{
    return pinnedPixel(std::floor(coordinate + 0.5));
}

PixelRaster::PixelRaster(QPainter &painter, QSize deviceSize, qreal ratio, QRgb fill)
    : m_painter(painter)
    , m_deviceSize(deviceSize)
    , m_ratio(ratio)
    , m_lineWidth(std::max(1, static_cast<int>(std::lround(ratio))))
    , m_fill(fill)
{
}

void PixelRaster::fillBox(double x1, double y1, double x2, double y2, QRgb rgb) const
{
    fillRect(boxArea(x1, y1, x2, y2), rgb);
}

void PixelRaster::outlineBox(double x1, double y1, double x2, double y2, QRgb rgb) const
{
    const QRect box = boxArea(x1, y1, x2, y2);
    const int width = m_lineWidth;
    fillRect(box, m_fill);
    fillDevicePixels(box.left(), box.top(), box.right(), box.top() + width - 1, rgb);
    fillDevicePixels(box.left(), box.bottom() - width + 1, box.right(), box.bottom(), rgb);
    fillDevicePixels(box.left(), box.top(), box.left() + width - 1, box.bottom(), rgb);
    fillDevicePixels(box.right() - width + 1, box.top(), box.right(), box.bottom(), rgb);
}

QRect PixelRaster::boxArea(double x1, double y1, double x2, double y2) const
{
    // Both edges in: from the nearer corner's place to a line's width past
    // the farther one's.
    const int width = m_lineWidth;
    return QRect(QPoint(std::min(devicePixel(x1), devicePixel(x2)),
                        std::min(devicePixel(y1), devicePixel(y2))),
                 QPoint(std::max(devicePixel(x1), devicePixel(x2)) + width - 1,
                        std::max(devicePixel(y1), devicePixel(y2)) + width - 1));
}

void PixelRaster::pixel(double x, double y, QRgb rgb) const
{
    fillRect(pixelArea(x, y), rgb);
}

void PixelRaster::line(double x1, double y1, double x2, double y2, QRgb rgb) const
{
    // Bresenham over the logical pixels, first pixel in, last pixel out, as
    // at ratio 1. At a higher ratio the line runs through the places of those
    // pixels, joined by Bresenham in device pixels, with a square pen a line's
    // width across that stays off the last pixel's place. Through the very
    // places: a line over the dog-ear's diagonal covers every pixel of it.
    const int fromX = logicalPixel(x1);
    const int fromY = logicalPixel(y1);
    const int toX = logicalPixel(x2);
    const int toY = logicalPixel(y2);
    // Where the line starts within its first pixel, kept along its pixels.
    const auto phase = [](double coordinate, int pixel) {
        return std::abs(coordinate) < PixelLimit ? coordinate - pixel : 0.0;
    };
    const double phaseX = phase(x1, fromX);
    const double phaseY = phase(y1, fromY);
    const auto place
        = [&](int x, int y) { return QPoint(devicePixel(x + phaseX), devicePixel(y + phaseY)); };
    const QRect last(place(toX, toY), QSize(m_lineWidth, m_lineWidth));
    const auto pen = [&](QPoint at) {
        fillRectOutside(QRect(at, QSize(m_lineWidth, m_lineWidth)), last, rgb);
    };

    const int dx = std::abs(toX - fromX);
    const int dy = -std::abs(toY - fromY);
    const int stepX = fromX < toX ? 1 : -1;
    const int stepY = fromY < toY ? 1 : -1;
    int error = dx + dy;
    int x = fromX;
    int y = fromY;
    QPoint at = place(x, y);
    while (x != toX || y != toY) {
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
        const QPoint next = place(x, y);
        forEachDevicePixelBetween(at, next, pen);
        at = next;
    }
}

template <typename Visit>
void PixelRaster::forEachDevicePixelBetween(QPoint from, QPoint to, Visit visit)
{
    // Bresenham, first pixel in, last pixel out.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        visit(at);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

void PixelRaster::ellipse(double centreX, double centreY, double radiusX, double radiusY,
                          QRgb outline) const
{
    // A flat, huge, far-off or non-finite ellipse paints only its centre, so
    // that every pixel coordinate below fits an int.
    constexpr double MaxRadius = 2 * 1024;
    const bool sized = radiusX > 0 && radiusY > 0 && radiusX <= MaxRadius && radiusY <= MaxRadius;
    const bool near = std::abs(centreX) < PixelLimit && std::abs(centreY) < PixelLimit;
    if (!sized || !near) {
        fillRect(pixelArea(centreX, centreY), outline);
        return;
    }

    // The row spans of the device pixels whose centres lie inside; the
    // ellipse is convex, so each row's inside pixels form one run.
    const int firstRow = static_cast<int>(std::floor(logicalToDevice(centreY - radiusY))) - 1;
    const int lastRow = static_cast<int>(std::ceil(logicalToDevice(centreY + radiusY))) + 1;
    const int rows = lastRow - firstRow + 1;

    std::vector<Span> spans(rows, Span { 1, 0 });
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const double dy = (deviceToLogical(firstRow + row) - centreY) / radiusY;
        const double reach = 1.0 - dy * dy;
        if (reach < 0)
            continue;
        const double half = radiusX * std::sqrt(reach);
        int left = static_cast<int>(std::ceil(logicalToDevice(centreX - half)));
        int right = static_cast<int>(std::floor(logicalToDevice(centreX + half)));
        // The square root may be off in its last bit: settle the ends by the
        // same test that defines the inside.
        const auto inside = [&](int column) {
            const double dx = (deviceToLogical(column) - centreX) / radiusX;
            return dx * dx + dy * dy <= 1.0;
        };
        while (left <= right && !inside(left))
            ++left;
        while (inside(left - 1))
            --left;
        while (right >= left && !inside(right))
            --right;
        while (inside(right + 1))
            ++right;
        if (left <= right) {
            spans[row] = { left, right };
            any = true;
        }
    }
    if (!any) {
        fillRect(pixelArea(centreX, centreY), outline);
        return;
    }

    // The outline is what a line's width of erosion takes away: the pixels
    // that are that many steps or fewer, left, right, up or down, from
    // the outside.
    const std::vector<Span> inner = erodedSpans(spans, m_lineWidth);
    for (int row = 0; row < rows; ++row) {
        const Span span = spans[row];
        if (span.left > span.right)
            continue;
        const int y = firstRow + row;
        const Span core = inner[row];
        if (core.left > core.right) {
            fillDevicePixels(span.left, y, span.right, y, outline);
            continue;
        }
        fillDevicePixels(core.left, y, core.right, y, m_fill);
        fillDevicePixels(span.left, y, core.left - 1, y, outline);
        fillDevicePixels(core.right + 1, y, span.right, y, outline);
    }
}

std::vector<PixelRaster::Span> PixelRaster::erodedSpans(std::vector<Span> spans, int steps)
{
    // One step keeps a pixel whose four neighbours are all inside. The runs
    // are convex, so a run and its neighbours' overlap is again one run.
    const auto at = [](const std::vector<Span> &runs, int row) {
        return row >= 0 && row < static_cast<int>(runs.size()) ? runs[row] : Span { 1, 0 };
    };
    for (int step = 0; step < steps; ++step) {
        std::vector<Span> eroded(spans.size(), Span { 1, 0 });
        for (int row = 0; row < static_cast<int>(spans.size()); ++row) {
            const Span above = at(spans, row - 1);
            const Span below = at(spans, row + 1);
            const Span span = spans[row];
            if (span.left > span.right || above.left > above.right || below.left > below.right)
                continue;
            eroded[row] = { std::max({ span.left + 1, above.left, below.left }),
                            std::min({ span.right - 1, above.right, below.right }) };
        }
        spans = std::move(eroded);
    }
    return spans;
}

QRect PixelRaster::pixelArea(double x, double y) const
{
    // From the pixel's place up to its neighbour's: the places of neighbouring
    // pixels tile the image, whatever the ratio.
    return QRect(QPoint(devicePixel(x), devicePixel(y)),
                 QPoint(devicePixel(x + 1) - 1, devicePixel(y + 1) - 1));
}

void PixelRaster::fillRect(const QRect &area, QRgb rgb) const
{
    fillDevicePixels(area.left(), area.top(), area.right(), area.bottom(), rgb);
}

void PixelRaster::fillRectOutside(const QRect &area, const QRect &hole, QRgb rgb) const
{
    const QRect common = area & hole;
    if (common.isEmpty()) {
        fillRect(area, rgb);
        return;
    }
    // Above and below the hole across the whole area, then beside it.
    fillDevicePixels(area.left(), area.top(), area.right(), common.top() - 1, rgb);
    fillDevicePixels(area.left(), common.bottom() + 1, area.right(), area.bottom(), rgb);
    fillDevicePixels(area.left(), common.top(), common.left() - 1, common.bottom(), rgb);
    fillDevicePixels(common.right() + 1, common.top(), area.right(), common.bottom(), rgb);
}

void PixelRaster::fillDevicePixels(int left, int top, int right, int bottom, QRgb rgb) const
{
    const QSize size = m_deviceSize;
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, size.width() - 1);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, size.height() - 1);
    if (x0 <= x1 && y0 <= y1)
        m_painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), QColor::fromRgb(rgb));
}

int PixelRaster::devicePixel(double coordinate) const
{
    // A line's width of device pixels centred on the coordinate's place
    // starts here; at ratio 1 that is the pixel whose centre lies nearest.
    const double offset = 0.5 * m_ratio - 0.5 * m_lineWidth + 0.5;
    return pinnedPixel(std::floor(coordinate * m_ratio + offset));
}

double PixelRaster::logicalToDevice(double coordinate) const
{
    // A coordinate names a logical pixel's centre, as a device index names
    // its device pixel's centre.
    return (coordinate + 0.5) * m_ratio - 0.5;
}

double PixelRaster::deviceToLogical(int index) const
{
    return (index + 0.5) / m_ratio - 0.5;
}
