// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "picturegeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

QPointF unitAlong(QPointF from, QPointF to)
{
    const double length = QLineF(from, to).length();
    return length > 0 ? (to - from) / length : QPointF();
}

QPointF normalOf(QPointF along)
{
    return QPointF(-along.y(), along.x());
}

// The wave of a torn edge, measured on a sheet 13500 units wide: x from the
// left edge, height above the bottom edge.
constexpr std::array<QPointF, 10> TornEdgeKnots = { {
    { 0, 0 },
    { 800, 200 },
    { 1700, 330 },
    { 3250, 100 },
    { 5000, 360 },
    { 6850, 160 },
    { 7800, 390 },
    { 9600, 40 },
    { 11650, 310 },
    { 13500, 0 },
} };
constexpr double TornEdgeWidth = 13500;

// Slopes for a monotone cubic through the knots (Fritsch and Carlson): flat
// at every crest and trough, so the wave never rises above a crest or sinks
// below a trough between the knots.
std::array<double, TornEdgeKnots.size()> tornEdgeSlopes()
{
    constexpr std::size_t n = TornEdgeKnots.size();
    std::array<double, n - 1> secant {};
    for (std::size_t i = 0; i + 1 < n; ++i)
        secant[i] = (TornEdgeKnots[i + 1].y() - TornEdgeKnots[i].y())
            / (TornEdgeKnots[i + 1].x() - TornEdgeKnots[i].x());
    std::array<double, n> slope {};
    slope[0] = secant[0];
    slope[n - 1] = secant[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i)
        slope[i] = secant[i - 1] * secant[i] <= 0 ? 0 : (secant[i - 1] + secant[i]) / 2;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (secant[i] == 0)
            continue;
        const double a = slope[i] / secant[i];
        const double b = slope[i + 1] / secant[i];
        const double r = a * a + b * b;
        if (r > 9) {
            const double t = 3 / std::sqrt(r);
            slope[i] = t * a * secant[i];
            slope[i + 1] = t * b * secant[i];
        }
    }
    return slope;
}

// Height of the wave on the 13500-unit sheet.
double waveHeight(double x)
{
    static const auto slopes = tornEdgeSlopes();
    x = std::clamp(x, 0.0, TornEdgeWidth);
    std::size_t i = 0;
    while (i + 2 < TornEdgeKnots.size() && x > TornEdgeKnots[i + 1].x())
        ++i;
    const QPointF p0 = TornEdgeKnots[i];
    const QPointF p1 = TornEdgeKnots[i + 1];
    const double h = p1.x() - p0.x();
    const double t = (x - p0.x()) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0.y() + (t3 - 2 * t2 + t) * h * slopes[i]
        + (-2 * t3 + 3 * t2) * p1.y() + (t3 - t2) * h * slopes[i + 1];
}

} // namespace

std::vector<Dash> stitchDashes(const StitchLine &line)
{
    const double length = QLineF(line.from, line.to).length();
    std::vector<Dash> dashes;
    if (line.period <= 0 || line.dash <= 0)
        return dashes;
    for (double start = 0; start < length; start += line.period)
        dashes.push_back({ start, std::min(start + line.dash, length) });
    return dashes;
}

QPolygonF dashOutline(const StitchLine &line, Dash dash)
{
    const QPointF along = unitAlong(line.from, line.to);
    const QPointF across = normalOf(along) * (line.thickness / 2);
    const QPointF a = line.from + along * dash.start;
    const QPointF b = line.from + along * dash.end;
    return QPolygonF({ a + across, b + across, b - across, a - across });
}

ArrowShape arrowShape(const DimensionArrow &arrow)
{
    const QPointF along = unitAlong(arrow.tipA, arrow.tipB);
    const QPointF across = normalOf(along) * (arrow.head.width / 2);
    const QPointF baseA = arrow.tipA + along * arrow.head.length;
    const QPointF baseB = arrow.tipB - along * arrow.head.length;
    const double inset = arrow.head.length - ShaftUnderHead;
    return {
        QPolygonF({ arrow.tipA, baseA + across, baseA - across }),
        QPolygonF({ arrow.tipB, baseB + across, baseB - across }),
        QLineF(arrow.tipA + along * inset, arrow.tipB - along * inset),
    };
}

double tornEdgeHeight(const QRectF &piece, double x)
{
    return waveHeight(x * TornEdgeWidth / piece.width());
}

std::vector<QPointF> tornEdgeWave(const QRectF &piece)
{
    // Fine enough that the one-pixel line shows no corners (about 2 pixels).
    constexpr double Step = 50;
    const int steps = std::max(1, int(std::ceil(piece.width() / Step)));
    std::vector<QPointF> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double x = piece.width() * i / steps;
        points.emplace_back(piece.left() + x, piece.bottom() - tornEdgeHeight(piece, x));
    }
    return points;
}

std::vector<QPointF> wavyPath(QPointF from, QPointF to, double amplitude, int waves)
{
    const QPointF across = normalOf(unitAlong(from, to)) * amplitude;
    const int steps = std::max(2, waves * 16);
    std::vector<QPointF> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        points.push_back(from + (to - from) * t
                         + across * std::sin(2 * std::numbers::pi * waves * t));
    }
    return points;
}

namespace {

QRectF boundsOfPoints(const std::vector<QPointF> &points)
{
    if (points.empty())
        return {};
    // By hand: QRectF's union skips empty rectangles, and so single points.
    QPointF least = points.front();
    QPointF most = points.front();
    for (const QPointF &point : points) {
        least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
    }
    return QRectF(least, most);
}

QRectF grown(const QRectF &rect, double by)
{
    return rect.normalized().adjusted(-by, -by, by, by);
}

struct ShapeBounds {
    double pictureWidth;

    QRectF operator()(const FilledBox &box) const { return box.rect; }
    QRectF operator()(const FilledPolygon &polygon) const { return boundsOfPoints(polygon.points); }
    QRectF operator()(const RoundedFrame &frame) const { return frame.outer; }
    QRectF operator()(const OutlineBox &box) const { return box.rect; }
    QRectF operator()(const HairLine &line) const { return QRectF(line.from, line.to); }
    QRectF operator()(const TextLine &line) const
    {
        // From above the tallest capital down past the deepest descender,
        // across to where the line ends at the latest.
        const double right = line.justifyTo.value_or(line.endsAt.value_or(pictureWidth));
        return QRectF(QPointF(line.start.x(), line.start.y() - 1.2 * line.size),
                      QPointF(std::max(right, line.start.x()), line.start.y() + 0.5 * line.size));
    }
    QRectF operator()(const SeparatorRule &rule) const
    {
        return pictureBox(rule.left, rule.top, rule.right, rule.top + 40);
    }
    QRectF operator()(const StitchLine &line) const
    {
        return grown(QRectF(line.from, line.to), line.thickness / 2);
    }
    QRectF operator()(const DimensionArrow &arrow) const
    {
        return grown(QRectF(arrow.tipA, arrow.tipB), arrow.head.width / 2);
    }
    QRectF operator()(const Polyline &line) const { return boundsOfPoints(line.points); }
    QRectF operator()(const FabricPiece &piece) const
    {
        // The white below a torn edge reaches past the piece's sides and bottom.
        const QRectF rect = piece.rect.normalized();
        return piece.tornEdge ? rect.adjusted(-20, 0, 20, 60) : rect;
    }
    QRectF operator()(const Drawstring &cord) const { return grown(cord.band, 20); }
    QRectF operator()(const CordPath &cord) const
    {
        // A smoothed path stays within its points' hull.
        return grown(boundsOfPoints(cord.path), cord.width);
    }
};

} // namespace

QRectF itemBounds(const PictureItem &item, double pictureWidth)
{
    // Three pixels on every side cover a pen's width, antialiasing and
    // the snapping of one-pixel lines to pixel centres.
    constexpr double Margin = 3 / PixelsPerPictureUnit;
    return grown(std::visit(ShapeBounds { pictureWidth }, item), Margin);
}
