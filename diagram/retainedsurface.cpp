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

// The logical pixel whose centre lies nearest to a coordinate.
int pixelOf(double coordinate)
{
    return pinnedPixel(std::floor(coordinate + 0.5));
}

// The pixels a box from (x1, y1) to (x2, y2) touches, either way round, pinned
// as pixelOf pins them, with a pixel's worth of margin on every side to cover
// any rounding.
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
    rebuildImage();
}

void RetainedSurface::setDevicePixelRatio(qreal ratio)
{
    if (!(ratio > 0) || ratio == m_ratio)
        return;
    m_ratio = ratio;
    rebuildImage();
    for (const Operation &operation : m_operations)
        rasterise(operation);
}

void RetainedSurface::paint(QPainter &painter) const
{
    painter.drawImage(QPointF(0, 0), m_image);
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

const QImage &RetainedSurface::image() const
{
    return m_image;
}

void RetainedSurface::ClearSurface()
{
    m_changed = m_drawn;
    m_drawn = QRect();
    m_operations.clear();
    m_image.fill(m_background);
    m_current = { 0.0f, 0.0f };
}

void RetainedSurface::FillBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::FillBox, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::OutlineBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::OutlineBox, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::PlotPixel(float x, float y, std::int32_t colour)
{
    perform({ Shape::Pixel, x, y, x, y, colour, 0.0f });
    m_current = { x, y };
}

SurfacePoint RetainedSurface::CurrentPoint() const
{
    return m_current;
}

void RetainedSurface::LineBy(float dx, float dy, std::int32_t colour)
{
    const float x2 = m_current.x + dx;
    const float y2 = m_current.y + dy;
    perform({ Shape::Line, m_current.x, m_current.y, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::LineBetween(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    perform({ Shape::Line, x1, y1, x2, y2, colour, 0.0f });
    m_current = { x2, y2 };
}

void RetainedSurface::DrawEllipse(float x, float y, float r, std::int32_t colour, float aspect)
{
    perform({ Shape::Ellipse, x, y, r, 0.0f, colour, aspect });
    m_current = { x, y };
}

void RetainedSurface::perform(const Operation &operation)
{
    m_operations.push_back(operation);
    m_drawn |= boundsOf(operation);
    m_changed |= m_drawn;
    rasterise(operation);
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

void RetainedSurface::rasterise(const Operation &operation)
{
    const QRgb rgb = rgbOf(operation.colour);
    switch (operation.shape) {
    case Shape::FillBox:
    case Shape::OutlineBox: {
        const int left = std::min(pixelOf(operation.x1), pixelOf(operation.x2));
        const int right = std::max(pixelOf(operation.x1), pixelOf(operation.x2));
        const int top = std::min(pixelOf(operation.y1), pixelOf(operation.y2));
        const int bottom = std::max(pixelOf(operation.y1), pixelOf(operation.y2));
        if (operation.shape == Shape::FillBox) {
            fillPixels(left, top, right, bottom, rgb);
            break;
        }
        fillPixels(left, top, right, bottom, FillRgb);
        fillPixels(left, top, right, top, rgb);
        fillPixels(left, bottom, right, bottom, rgb);
        fillPixels(left, top, left, bottom, rgb);
        fillPixels(right, top, right, bottom, rgb);
        break;
    }
    case Shape::Pixel: {
        const int x = pixelOf(operation.x1);
        const int y = pixelOf(operation.y1);
        fillPixels(x, y, x, y, rgb);
        break;
    }
    case Shape::Line:
        rasteriseLine(pixelOf(operation.x1), pixelOf(operation.y1), pixelOf(operation.x2),
                      pixelOf(operation.y2), rgb);
        break;
    case Shape::Ellipse: {
        const double radius = operation.x2;
        rasteriseEllipse(operation.x1, operation.y1, radius, radius * operation.aspect, rgb);
        break;
    }
    }
}

void RetainedSurface::rasteriseLine(int fromX, int fromY, int toX, int toY, QRgb rgb)
{
    // Bresenham, first pixel in, last pixel out.
    const int dx = std::abs(toX - fromX);
    const int dy = -std::abs(toY - fromY);
    const int stepX = fromX < toX ? 1 : -1;
    const int stepY = fromY < toY ? 1 : -1;
    int error = dx + dy;
    int x = fromX;
    int y = fromY;
    while (x != toX || y != toY) {
        fillPixels(x, y, x, y, rgb);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void RetainedSurface::rasteriseEllipse(double centreX, double centreY, double radiusX,
                                       double radiusY, QRgb outline)
{
    // A flat, huge, far-off or non-finite ellipse paints only its centre, so
    // that every pixel coordinate below fits an int.
    constexpr double MaxRadius = 2 * 1024;
    const bool sized = radiusX > 0 && radiusY > 0 && radiusX <= MaxRadius && radiusY <= MaxRadius;
    const bool near = std::abs(centreX) < PixelLimit && std::abs(centreY) < PixelLimit;
    if (!sized || !near) {
        const int x = pixelOf(centreX);
        const int y = pixelOf(centreY);
        fillPixels(x, y, x, y, outline);
        return;
    }

    // The row spans of the pixels inside; the ellipse is convex, so each row's
    // inside pixels form one run. A pixel with a four-neighbour outside is outline.
    const int firstRow = static_cast<int>(std::floor(centreY - radiusY)) - 1;
    const int lastRow = static_cast<int>(std::ceil(centreY + radiusY)) + 1;
    const int rows = lastRow - firstRow + 1;

    struct Span {
        int left;
        int right; // left > right: empty
    };
    std::vector<Span> spans(rows, Span { 1, 0 });
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const double dy = (firstRow + row - centreY) / radiusY;
        const double reach = 1.0 - dy * dy;
        if (reach < 0)
            continue;
        const double half = radiusX * std::sqrt(reach);
        int left = static_cast<int>(std::ceil(centreX - half));
        int right = static_cast<int>(std::floor(centreX + half));
        // The square root may be off in its last bit: settle the ends by the
        // same test that defines the inside.
        const auto inside = [&](int column) {
            const double dx = (column - centreX) / radiusX;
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
        const int x = pixelOf(centreX);
        const int y = pixelOf(centreY);
        fillPixels(x, y, x, y, outline);
        return;
    }

    const auto covers = [&](int row, int column) {
        return row >= 0 && row < rows && spans[row].left <= column && column <= spans[row].right;
    };
    for (int row = 0; row < rows; ++row) {
        const Span span = spans[row];
        if (span.left > span.right)
            continue;
        const int y = firstRow + row;
        fillPixels(span.left, y, span.right, y, FillRgb);
        for (int column = span.left; column <= span.right; ++column) {
            const bool edge = column == span.left || column == span.right
                || !covers(row - 1, column) || !covers(row + 1, column);
            if (edge)
                fillPixels(column, y, column, y, outline);
        }
    }
}

void RetainedSurface::fillPixels(int left, int top, int right, int bottom, QRgb rgb)
{
    const int x0 = std::max(deviceEdge(left), 0);
    const int x1 = std::min(deviceEdge(right + 1), m_image.width());
    const int y0 = std::max(deviceEdge(top), 0);
    const int y1 = std::min(deviceEdge(bottom + 1), m_image.height());
    for (int y = y0; y < y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        std::fill(line + x0, line + std::max(x0, x1), rgb);
    }
}

int RetainedSurface::deviceEdge(int logical) const
{
    // Rounded edges let the blocks tile without gaps at ratios like 1.5.
    return static_cast<int>(std::lround(logical * m_ratio));
}

void RetainedSurface::rebuildImage()
{
    const QSize deviceSize(static_cast<int>(std::lround(m_logicalSize.width() * m_ratio)),
                           static_cast<int>(std::lround(m_logicalSize.height() * m_ratio)));
    m_image = QImage(deviceSize, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_ratio);
    m_image.fill(m_background);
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
