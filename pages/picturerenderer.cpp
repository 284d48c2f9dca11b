// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "picturerenderer.h"

#include "pagepicture.h"
#include "picturegeometry.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

QColor colourOf(QRgb rgb)
{
    return QColor(rgb); // alpha ignored: always opaque
}

// Picture units to the centre of the logical pixel they fall in: one-pixel
// lines run through pixel centres, as on an integer pixel grid, so they cover
// whole pixels instead of smearing over two.
qreal pixelCentre(qreal units)
{
    return std::floor(units * PixelsPerPictureUnit) + 0.5;
}

QPointF pixelCentre(QPointF units)
{
    return QPointF(pixelCentre(units.x()), pixelCentre(units.y()));
}

// A cord's centre line, smoothed through its points: each corner becomes a
// curve between the midpoints of its two sides. It is carried on straight
// past both ends by `reach`.
QPainterPath cordCentre(const std::vector<QPointF> &points, qreal reach)
{
    const auto along = [reach](QPointF from, QPointF to) {
        const qreal length = QLineF(from, to).length();
        return length > 0 ? (to - from) * (reach / length) : QPointF();
    };
    const std::size_t last = points.size() - 1;
    QPainterPath centre(points.front() - along(points[0], points[1]));
    if (reach > 0)
        centre.lineTo(points.front());
    for (std::size_t i = 1; i < last; ++i)
        centre.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    centre.lineTo(points.back());
    if (reach > 0)
        centre.lineTo(points.back() + along(points[last - 1], points[last]));
    return centre;
}

QPainterPath pixelPolyline(const std::vector<QPointF> &points, bool closed)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(pixelCentre(points.front()));
    for (const QPointF &point : points)
        path.lineTo(pixelCentre(point));
    if (closed)
        path.closeSubpath();
    return path;
}

// Where a one-pixel line is wider than a device pixel, Qt strokes it as an
// outline and rasterises that band by band, walking the whole outline for
// each band, so a long line costs about the square of its length. Such a
// line is drawn in pieces at least this many device pixels long instead.
constexpr qreal PieceLength = 64;

// An open one-pixel polyline in pieces. A piece ends in the middle of a level
// stretch, on a boundary between device pixels: with its flat end there, no
// pixel is shared with the next piece, and the pieces paint exactly the
// pixels the whole line paints.
std::vector<QPainterPath> levelCutPieces(const std::vector<QPointF> &points,
                                         const QTransform &toDevice)
{
    std::vector<QPainterPath> pieces;
    if (points.empty())
        return pieces;
    QPointF previous = pixelCentre(points.front());
    QPainterPath piece(previous);
    qreal lastCut = toDevice.map(previous).x();
    for (const QPointF &units : points) {
        const QPointF point = pixelCentre(units);
        if (point.y() == previous.y() && point.x() != previous.x()) {
            const QPointF middle = (previous + point) / 2;
            const qreal cut = toDevice.map(middle).x();
            if (cut == std::floor(cut) && std::abs(cut - lastCut) >= PieceLength) {
                piece.lineTo(middle);
                pieces.push_back(piece);
                piece = QPainterPath(middle);
                lastCut = cut;
            }
        }
        piece.lineTo(point);
        previous = point;
    }
    pieces.push_back(piece);
    return pieces;
}

} // namespace

PictureRenderer::PictureRenderer(const PagePicture &picture)
    : m_picture(picture)
{
}

void PictureRenderer::render(QPainter &painter, const std::optional<QRectF> &repainted)
{
    m_painter = &painter;
    std::optional<QRectF> area;
    if (repainted)
        area = QRectF(repainted->topLeft() / PixelsPerPictureUnit,
                      repainted->size() / PixelsPerPictureUnit);
    m_painter->save();
    m_pixelTransform = m_painter->worldTransform();
    m_pixelToDevice = m_painter->deviceTransform();
    // Only on a screen: on paper a line stays one line.
    m_cutWideLines
        = m_painter->paintEngine()->type() == QPaintEngine::Raster && m_pixelToDevice.m11() > 1;
    m_painter->setClipRect(QRectF(0, 0, m_picture.width * PixelsPerPictureUnit,
                                  m_picture.height * PixelsPerPictureUnit),
                           Qt::IntersectClip);
    m_painter->scale(PixelsPerPictureUnit, PixelsPerPictureUnit);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_painter->setBackgroundMode(Qt::TransparentMode);
    for (const PictureItem &item : m_picture.items) {
        if (!area || area->intersects(itemBounds(item, m_picture.width)))
            std::visit([this](const auto &figure) { draw(figure); }, item);
    }
    m_painter->restore();
    m_painter = nullptr;
}

void PictureRenderer::draw(const FilledBox &box)
{
    m_painter->fillRect(box.rect.normalized(), colourOf(box.colour));
}

void PictureRenderer::draw(const FilledPolygon &polygon)
{
    const QPolygonF points(QList<QPointF>(polygon.points.begin(), polygon.points.end()));
    fillPolygon(points, polygon.colour);
    if (polygon.outline)
        drawPixelPath(pixelPolyline(polygon.points, true), *polygon.outline);
}

void PictureRenderer::draw(const RoundedFrame &frame)
{
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRoundedRect(frame.outer, frame.radius, frame.radius);
    band.addRect(frame.outer.adjusted(frame.width, frame.width, -frame.width, -frame.width));
    m_painter->fillPath(band, colourOf(frame.colour));
}

void PictureRenderer::draw(const OutlineBox &box)
{
    const QRectF rect = box.rect.normalized();
    QPainterPath path;
    path.addRect(QRectF(pixelCentre(rect.topLeft()), pixelCentre(rect.bottomRight())));
    drawPixelPath(path, box.colour);
}

void PictureRenderer::draw(const HairLine &line)
{
    QPainterPath path(pixelCentre(line.from));
    path.lineTo(pixelCentre(line.to));
    drawPixelPath(path, line.colour);
}

void PictureRenderer::draw(const TextLine &line)
{
    // Laid out the first time it is drawn.
    const LaidOutText &laidOut = m_texts.try_emplace(&line, line).first->second;
    m_painter->setPen(colourOf(line.colour));
    laidOut.draw(*m_painter);
    m_painter->setPen(Qt::NoPen);
}

void PictureRenderer::draw(const SeparatorRule &rule)
{
    draw(FilledBox { pictureBox(rule.left, rule.top, rule.right, rule.top + 40),
                     PictureColour::RuleGrey });
}

void PictureRenderer::draw(const StitchLine &line)
{
    for (const Dash &dash : stitchDashes(line)) {
        if (line.thickness > 0) {
            fillPolygon(dashOutline(line, dash), line.colour);
        } else {
            const QPointF along = (line.to - line.from) / QLineF(line.from, line.to).length();
            draw(HairLine { line.from + along * dash.start, line.from + along * dash.end,
                            line.colour });
        }
    }
}

void PictureRenderer::draw(const DimensionArrow &arrow)
{
    if (arrow.tipA == arrow.tipB)
        return;
    const ArrowShape shape = arrowShape(arrow);
    draw(HairLine { shape.shaft.p1(), shape.shaft.p2(), arrow.colour });
    fillPolygon(shape.headA, arrow.colour);
    fillPolygon(shape.headB, arrow.colour);
}

void PictureRenderer::draw(const Polyline &line)
{
    if (line.closed || !m_cutWideLines) {
        drawPixelPath(pixelPolyline(line.points, line.closed), line.colour);
        return;
    }
    for (const QPainterPath &piece : levelCutPieces(line.points, m_pixelToDevice))
        drawPixelPath(piece, line.colour);
}

void PictureRenderer::draw(const FabricPiece &piece)
{
    draw(FilledBox { piece.rect, piece.colour });
    draw(OutlineBox { piece.rect });
    if (piece.tornEdge)
        drawTornEdge(piece.rect.normalized());
}

void PictureRenderer::drawTornEdge(const QRectF &piece)
{
    // White from the wave down past the straight bottom outline, which goes
    // with it; a little wider than the piece so its outline's corners go too.
    // Laid out from right to left: the rasteriser keeps each pixel row's
    // cells in a list sorted by x and searches it from the left, so the long
    // and nearly level wave costs a row's length per cell when drawn the
    // other way.
    constexpr qreal Below = 60;
    constexpr qreal Beside = 20;
    const std::vector<QPointF> wave = tornEdgeWave(piece);
    QPolygonF torn;
    torn << QPointF(piece.right() + Beside, piece.bottom());
    for (auto point = wave.rbegin(); point != wave.rend(); ++point)
        torn << *point;
    torn << QPointF(piece.left() - Beside, piece.bottom())
         << QPointF(piece.left() - Beside, piece.bottom() + Below)
         << QPointF(piece.right() + Beside, piece.bottom() + Below);
    fillPolygon(torn, PictureColour::White);
    draw(Polyline { wave });
}

void PictureRenderer::draw(const Drawstring &cord)
{
    constexpr qreal Border = 40;
    draw(FilledBox { cord.band, PictureColour::Cord });
    const QRectF outer
        = cord.band.normalized().adjusted(-Border / 2, -Border / 2, Border / 2, Border / 2);
    draw(RoundedFrame { outer, Border, Border / 2, PictureColour::Black });
}

void PictureRenderer::draw(const CordPath &cord)
{
    if (cord.path.size() < 2)
        return;
    // A wide black stroke under a yellow-green one a pixel narrower on each
    // side leaves the outline; a cord drawn later covers an earlier one,
    // outline and all. A piece that runs on into the next one has flat ends
    // that reach a little past its points, the yellow-green further than the
    // black, so where two pieces meet they overlap and no line shows across.
    const qreal pixel = 1 / PixelsPerPictureUnit;
    const Qt::PenCapStyle cap = cord.outlinedEnds ? Qt::RoundCap : Qt::FlatCap;
    const qreal blackReach = cord.outlinedEnds ? 0 : pixel / 2;
    const qreal cordReach = cord.outlinedEnds ? 0 : pixel;
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(QPen(colourOf(PictureColour::Black), cord.width + pixel, Qt::SolidLine, cap,
                           Qt::RoundJoin));
    m_painter->drawPath(cordCentre(cord.path, blackReach));
    m_painter->setPen(
        QPen(colourOf(PictureColour::Cord), cord.width - pixel, Qt::SolidLine, cap, Qt::RoundJoin));
    m_painter->drawPath(cordCentre(cord.path, cordReach));
    m_painter->setPen(Qt::NoPen);
}

void PictureRenderer::fillPolygon(const QPolygonF &polygon, QRgb colour)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    m_painter->fillPath(path, colourOf(colour));
}

void PictureRenderer::drawPixelPath(const QPainterPath &path, QRgb colour)
{
    // In logical pixels, so the pen is one pixel wide here and one logical
    // pixel wide (scaled, not hairline) on a printer.
    m_painter->save();
    m_painter->setWorldTransform(m_pixelTransform);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(QPen(colourOf(colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_painter->drawPath(path);
    m_painter->restore();
}

void renderPagePicture(QPainter &painter, const PagePicture &picture,
                       const std::optional<QRectF> &repainted)
{
    PictureRenderer(picture).render(painter, repainted);
}
