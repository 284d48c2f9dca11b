// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "retainedsurface.h"

#include "pixelraster.h"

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

// The pixels a box from (x1, y1) to (x2, y2) touches, either way round, pinned
// as device pixels are, with a pixel's worth of margin on every side to cover
// any rounding and a line's width at any ratio.
QRect pixelBounds(double x1, double y1, double x2, double y2)
{
    const int left = std::min(PixelRaster::pinnedPixel(std::floor(x1)),
                              PixelRaster::pinnedPixel(std::floor(x2)));
    const int right = std::max(PixelRaster::pinnedPixel(std::ceil(x1)),
                               PixelRaster::pinnedPixel(std::ceil(x2)));
    const int top = std::min(PixelRaster::pinnedPixel(std::floor(y1)),
                             PixelRaster::pinnedPixel(std::floor(y2)));
    const int bottom = std::max(PixelRaster::pinnedPixel(std::ceil(y1)),
                                PixelRaster::pinnedPixel(std::ceil(y2)));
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
    painter.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(m_background.rgb()));
    const PixelRaster raster(painter, size, m_ratio, FillRgb);
    for (const Operation &operation : m_operations)
        rasterise(operation, raster);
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

void RetainedSurface::rasterise(const Operation &operation, const PixelRaster &raster)
{
    const QRgb rgb = rgbOf(operation.colour);
    switch (operation.shape) {
    case Shape::FillBox:
        raster.fillBox(operation.x1, operation.y1, operation.x2, operation.y2, rgb);
        break;
    case Shape::OutlineBox:
        raster.outlineBox(operation.x1, operation.y1, operation.x2, operation.y2, rgb);
        break;
    case Shape::Pixel:
        raster.pixel(operation.x1, operation.y1, rgb);
        break;
    case Shape::Line:
        raster.line(operation.x1, operation.y1, operation.x2, operation.y2, rgb);
        break;
    case Shape::Ellipse: {
        const double radius = operation.x2;
        raster.ellipse(operation.x1, operation.y1, radius, radius * operation.aspect, rgb);
        break;
    }
    }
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
