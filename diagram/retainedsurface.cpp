// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "retainedsurface.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The fill style of the page's design: every outlined box and ellipse is red inside.
constexpr QRgb FillRgb = 0xFFFF0000;

// Only the low 24 bits are a colour; -1 (all bits set) thus comes out white.
QRgb rgbOf(std::int32_t colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(colour) & 0x00FFFFFFu);
}

// Whole pixel coordinates stay within this far off the surface.
constexpr int PixelLimit = 1 << 20;

// A whole number of pixels as an int. Far-off or non-finite values are pinned
// well outside the surface so nothing overflows; NaN goes to the low end.
int pinnedPixel(double whole)
{
    if (!(whole > -PixelLimit))
        return -PixelLimit;
    if (!(whole < PixelLimit))
        return PixelLimit;
    return static_cast<int>(whole);
}

// The pixels a box from (x1, y1) to (x2, y2) touches, either way round, pinned
// as device pixels are, with a pixel's worth of margin on every side to cover
// any rounding and a line's width at any ratio.
QRect pixelBounds(double x1, double y1, double x2, double y2)
{
    const int left = std::min(pinnedPixel(std::floor(x1)), pinnedPixel(std::floor(x2)));
    const int right = std::max(pinnedPixel(std::ceil(x1)), pinnedPixel(std::ceil(x2)));
    const int top = std::min(pinnedPixel(std::floor(y1)), pinnedPixel(std::floor(y2)));
    const int bottom = std::max(pinnedPixel(std::ceil(y1)), pinnedPixel(std::ceil(y2)));
    return QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1));
}

// The area a run of pixels covers in vector form: a coordinate is a pixel's
// centre, so the span reaches half a pixel past either end.
QRectF pixelSpan(float x1, float y1, float x2, float y2)
{
    return QRectF(QPointF(std::min(x1, x2) - 0.5, std::min(y1, y2) - 0.5),
                  QPointF(std::max(x1, x2) + 0.5, std::max(y1, y2) + 0.5));
}

// One logical pixel wide and scaled with the page, so lines keep their
// proportion on paper instead of shrinking to a hairline.
QPen logicalPen(std::int32_t colour)
{
    QPen pen(QColor::fromRgb(rgbOf(colour)), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
}

} // namespace

RetainedSurface::RetainedSurface(QSize logicalSize, QColor background)
    : m_logicalSize(logicalSize)
    , m_background(background)
{
}

void RetainedSurface::setDevicePixelRatio(qreal ratio)
{
    if (!(ratio > 0) || ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_lineWidth = std::max(1, static_cast<int>(std::lround(ratio)));
}

void RetainedSurface::paint(QPainter &painter) const
{
    // Rasterised straight onto the painter's device: the window's own
    // buffer keeps the pixels between repaints, so the surface needs no
    // page-sized image of its own.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1 / m_ratio, 1 / m_ratio);
    const QSize size = deviceSize();
    fillDevicePixels(0, 0, size.width() - 1, size.height() - 1, m_background.rgb(), painter);
    for (const Operation &operation : m_operations)
        rasterise(operation, painter);
    painter.restore();
}

void RetainedSurface::paintVectors(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF bounds(QPointF(0, 0), QSizeF(m_logicalSize));
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.fillRect(bounds, m_background);
    // Pixel (i, j) covers [i, i + 1) on the page and its centre is the
    // coordinate i, j: shift by half a pixel so print and screen line up.
    painter.translate(0.5, 0.5);
    for (const Operation &operation : m_operations)
        paintVector(painter, operation);
    painter.restore();
}

QSize RetainedSurface::deviceSize() const
{
    return QSize(static_cast<int>(std::lround(m_logicalSize.width() * m_ratio)),
                 static_cast<int>(std::lround(m_logicalSize.height() * m_ratio)));
}

void RetainedSurface::clearSurface()
{
    m_changed = m_drawn;
    m_drawn = QRect();
    m_operations.clear();
    m_current = { 0.0f, 0.0f };
}

void RetainedSurface::fillBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::FillBox, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::outlineBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::OutlineBox, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::plotPixel(float x, float y, std::int32_t colour)
{
    perform({ Shape::Pixel, x, y, x, y, colour, 0.0f });
    m_current = { x, y };
}

SurfacePoint RetainedSurface::currentPoint() const
{
    return m_current;
}

void RetainedSurface::lineBy(float dx, float dy, std::int32_t colour)
{
    const float x2 = m_current.x + dx;
    const float y2 = m_current.y + dy;
    perform({ Shape::Line, m_current.x, m_current.y, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::lineBetween(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::Line, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::drawEllipse(float x, float y, float r, std::int32_t colour, float aspect)
{
    perform({ Shape::Ellipse, x, y, r, 0.0f, colour, aspect });
    m_current = { x, y };
}

void RetainedSurface::perform(const Operation &operation)
{
    m_operations.push_back(operation);
    m_drawn |= boundsOf(operation);
    m_changed |= m_drawn;
}

QRect RetainedSurface::boundsOf(const Operation &operation)
{
    if (operation.shape != Shape::Ellipse)
        return pixelBounds(operation.x1, operation.y1, operation.x2, operation.y2);
    // An ellipse that cannot be drawn paints its centre instead.
    const double centreX = operation.x1;
    const double centreY = operation.y1;
    const double radiusX = operation.x2;
    const double radiusY = radiusX * operation.aspect;
    return pixelBounds(centreX, centreY, centreX, centreY)
        | pixelBounds(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY);
}

void RetainedSurface::rasterise(const Operation &operation, QPainter &painter) const
{
    const QRgb rgb = rgbOf(operation.colour);
    const int width = m_lineWidth;
    switch (operation.shape) {
    case Shape::FillBox:
    case Shape::OutlineBox: {
        const int left = std::min(devicePixel(operation.x1), devicePixel(operation.x2));
        const int right
            = std::max(devicePixel(operation.x1), devicePixel(operation.x2)) + width - 1;
        const int top = std::min(devicePixel(operation.y1), devicePixel(operation.y2));
        const int bottom
            = std::max(devicePixel(operation.y1), devicePixel(operation.y2)) + width - 1;
        if (operation.shape == Shape::FillBox) {
            fillDevicePixels(left, top, right, bottom, rgb, painter);
            break;
        }
        fillDevicePixels(left, top, right, bottom, FillRgb, painter);
        fillDevicePixels(left, top, right, top + width - 1, rgb, painter);
        fillDevicePixels(left, bottom - width + 1, right, bottom, rgb, painter);
        fillDevicePixels(left, top, left + width - 1, bottom, rgb, painter);
        fillDevicePixels(right - width + 1, top, right, bottom, rgb, painter);
        break;
    }
    case Shape::Pixel:
        fillRect(pixelArea(operation.x1, operation.y1), rgb, painter);
        break;
    case Shape::Line:
        rasteriseLine(operation, rgb, painter);
        break;
    case Shape::Ellipse: {
        const double radius = operation.x2;
        rasteriseEllipse(operation.x1, operation.y1, radius, radius * operation.aspect, rgb,
                         painter);
        break;
    }
    }
}

void RetainedSurface::rasteriseLine(const Operation &line, QRgb rgb, QPainter &painter) const
{
    // Bresenham over the logical pixels, first pixel in, last pixel out, as
    // at ratio 1. At a higher ratio the line runs through the places of those
    // pixels, joined by Bresenham in device pixels, with a square pen a line's
    // width across that stays off the last pixel's place. Through the very
    // places: a line over the dog-ear's diagonal covers every pixel of it.
    const int fromX = logicalPixel(line.x1);
    const int fromY = logicalPixel(line.y1);
    const int toX = logicalPixel(line.x2);
    const int toY = logicalPixel(line.y2);
    // Where the line starts within its first pixel, kept along its pixels.
    const auto phase = [](double coordinate, int pixel) {
        return std::abs(coordinate) < PixelLimit ? coordinate - pixel : 0.0;
    };
    const double phaseX = phase(line.x1, fromX);
    const double phaseY = phase(line.y1, fromY);
    const auto place
        = [&](int x, int y) { return QPoint(devicePixel(x + phaseX), devicePixel(y + phaseY)); };
    const QRect last(place(toX, toY), QSize(m_lineWidth, m_lineWidth));
    const auto pen = [&](QPoint at) {
        fillRectOutside(QRect(at, QSize(m_lineWidth, m_lineWidth)), last, rgb, painter);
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
void RetainedSurface::forEachDevicePixelBetween(QPoint from, QPoint to, Visit visit)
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

void RetainedSurface::rasteriseEllipse(double centreX, double centreY, double radiusX,
                                       double radiusY, QRgb outline, QPainter &painter) const
{
    // A flat, huge, far-off or non-finite ellipse paints only its centre, so
    // that every pixel coordinate below fits an int.
    constexpr double MaxRadius = 2 * 1024;
    const bool sized = radiusX > 0 && radiusY > 0 && radiusX <= MaxRadius && radiusY <= MaxRadius;
    const bool near = std::abs(centreX) < PixelLimit && std::abs(centreY) < PixelLimit;
    if (!sized || !near) {
        fillRect(pixelArea(centreX, centreY), outline, painter);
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
        fillRect(pixelArea(centreX, centreY), outline, painter);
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
            fillDevicePixels(span.left, y, span.right, y, outline, painter);
            continue;
        }
        fillDevicePixels(core.left, y, core.right, y, FillRgb, painter);
        fillDevicePixels(span.left, y, core.left - 1, y, outline, painter);
        fillDevicePixels(core.right + 1, y, span.right, y, outline, painter);
    }
}

std::vector<RetainedSurface::Span> RetainedSurface::erodedSpans(std::vector<Span> spans, int steps)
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

QRect RetainedSurface::pixelArea(double x, double y) const
{
    // From the pixel's place up to its neighbour's: the places of neighbouring
    // pixels tile the image, whatever the ratio.
    return QRect(QPoint(devicePixel(x), devicePixel(y)),
                 QPoint(devicePixel(x + 1) - 1, devicePixel(y + 1) - 1));
}

void RetainedSurface::fillRect(const QRect &area, QRgb rgb, QPainter &painter) const
{
    fillDevicePixels(area.left(), area.top(), area.right(), area.bottom(), rgb, painter);
}

void RetainedSurface::fillRectOutside(const QRect &area, const QRect &hole, QRgb rgb,
                                      QPainter &painter) const
{
    const QRect common = area & hole;
    if (common.isEmpty()) {
        fillRect(area, rgb, painter);
        return;
    }
    // Above and below the hole across the whole area, then beside it.
    fillDevicePixels(area.left(), area.top(), area.right(), common.top() - 1, rgb, painter);
    fillDevicePixels(area.left(), common.bottom() + 1, area.right(), area.bottom(), rgb, painter);
    fillDevicePixels(area.left(), common.top(), common.left() - 1, common.bottom(), rgb, painter);
    fillDevicePixels(common.right() + 1, common.top(), area.right(), common.bottom(), rgb, painter);
}

void RetainedSurface::fillDevicePixels(int left, int top, int right, int bottom, QRgb rgb,
                                       QPainter &painter) const
{
    const QSize size = deviceSize();
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, size.width() - 1);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, size.height() - 1);
    if (x0 <= x1 && y0 <= y1)
        painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), QColor::fromRgb(rgb));
}

int RetainedSurface::logicalPixel(double coordinate)
{
    return pinnedPixel(std::floor(coordinate + 0.5));
}

int RetainedSurface::devicePixel(double coordinate) const
{
    // A line's width of device pixels centred on the coordinate's place
    // starts here; at ratio 1 that is the pixel whose centre lies nearest.
    const double offset = 0.5 * m_ratio - 0.5 * m_lineWidth + 0.5;
    return pinnedPixel(std::floor(coordinate * m_ratio + offset));
}

double RetainedSurface::logicalToDevice(double coordinate) const
{
    // A coordinate names a logical pixel's centre, as a device index names
    // its device pixel's centre.
    return (coordinate + 0.5) * m_ratio - 0.5;
}

double RetainedSurface::deviceToLogical(int index) const
{
    return (index + 0.5) / m_ratio - 0.5;
}

void RetainedSurface::paintVector(QPainter &painter, const Operation &operation)
{
    const QColor colour = QColor::fromRgb(rgbOf(operation.colour));
    switch (operation.shape) {
    case Shape::FillBox:
        painter.fillRect(pixelSpan(operation.x1, operation.y1, operation.x2, operation.y2), colour);
        break;
    case Shape::OutlineBox: {
        const float left = std::min(operation.x1, operation.x2);
        const float right = std::max(operation.x1, operation.x2);
        const float top = std::min(operation.y1, operation.y2);
        const float bottom = std::max(operation.y1, operation.y2);
        painter.fillRect(pixelSpan(left, top, right, bottom), QColor::fromRgb(FillRgb));
        painter.fillRect(pixelSpan(left, top, right, top), colour);
        painter.fillRect(pixelSpan(left, bottom, right, bottom), colour);
        painter.fillRect(pixelSpan(left, top, left, bottom), colour);
        painter.fillRect(pixelSpan(right, top, right, bottom), colour);
        break;
    }
    case Shape::Pixel:
        painter.fillRect(pixelSpan(operation.x1, operation.y1, operation.x1, operation.y1), colour);
        break;
    case Shape::Line: {
        // On screen a line covers the pixels from its first up to, not
        // including, its last: draw it back by half a pixel step to match.
        const QPointF from(operation.x1, operation.y1);
        const QPointF to(operation.x2, operation.y2);
        const QPointF step = to - from;
        const double steps = std::max(std::abs(step.x()), std::abs(step.y()));
        if (steps == 0)
            break;
        const QPointF back = step * (0.5 / steps);
        painter.setPen(logicalPen(operation.colour));
        painter.drawLine(from - back, to - back);
        break;
    }
    case Shape::Ellipse:
        painter.setPen(logicalPen(operation.colour));
        painter.setBrush(QColor::fromRgb(FillRgb));
        painter.drawEllipse(QPointF(operation.x1, operation.y1), operation.x2,
                            double(operation.x2) * operation.aspect);
        break;
    }
}
