#include "picturerenderer.h"

#include "pagepicture.h"
#include "picturegeometry.h"
#include "textlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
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

QFont arial(const TextLine &line)
{
    QFont font(QStringLiteral("Arial"));
    // The size is set in picture units under the scaled painter, so the layout
    // is the same on any device and needs no dpi.
    font.setPixelSize(qRound(line.size));
    font.setBold(line.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A path carried on straight past both its ends by `length`.
QPainterPath extended(const QPainterPath &path, qreal length)
{
    auto along = [&](qreal percent) {
        return QLineF::fromPolar(length, path.angleAtPercent(percent)).p2();
    };
    QPainterPath longer(path.pointAtPercent(0) - along(0));
    longer.connectPath(path);
    longer.lineTo(path.pointAtPercent(1) + along(1));
    return longer;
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

} // namespace

PictureRenderer::PictureRenderer(QPainter &painter)
    : m_painter(painter)
{
}

void PictureRenderer::render(const PagePicture &picture, const std::optional<QRectF> &repainted)
{
    std::optional<QRectF> area;
    if (repainted)
        area = QRectF(repainted->topLeft() / PixelsPerPictureUnit,
                      repainted->size() / PixelsPerPictureUnit);
    m_painter.save();
    m_pixelTransform = m_painter.worldTransform();
    m_pictureWidth = picture.width;
    m_painter.setClipRect(
        QRectF(0, 0, picture.width * PixelsPerPictureUnit, picture.height * PixelsPerPictureUnit),
        Qt::IntersectClip);
    m_painter.scale(PixelsPerPictureUnit, PixelsPerPictureUnit);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    for (const PictureItem &item : picture.items) {
        if (!area || area->intersects(itemBounds(item, picture.width)))
            std::visit([this](const auto &figure) { draw(figure); }, item);
    }
    m_painter.restore();
}

void PictureRenderer::draw(const FilledBox &box)
{
    m_painter.fillRect(box.rect.normalized(), colourOf(box.colour));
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
    m_painter.fillPath(band, colourOf(frame.colour));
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
    const QFont font = arial(line);
    m_painter.setFont(font);
    m_painter.setPen(colourOf(line.colour));
    const QFontMetricsF metrics(font, m_painter.device());
    if (line.justifyTo) {
        const JustifiedLine laid = justifyLine(metrics, line.text, line.start.x(), *line.justifyTo);
        m_painter.save();
        m_painter.translate(line.start.x(), 0);
        m_painter.scale(laid.condense, 1);
        for (const PlacedWord &word : laid.words)
            m_painter.drawText(QPointF(word.x - line.start.x(), line.start.y()), word.word);
        m_painter.restore();
    } else {
        // A natural line is condensed rather than cut where it would run
        // past its stated end or, in a wide stand-in face, the picture's edge.
        const qreal inkRight = metrics.tightBoundingRect(line.text).right();
        const qreal room = line.endsAt.value_or(m_pictureWidth) - line.start.x();
        m_painter.save();
        m_painter.translate(line.start);
        if (inkRight > room && room > 0)
            m_painter.scale(room / inkRight, 1);
        m_painter.drawText(QPointF(0, 0), line.text);
        m_painter.restore();
    }
    m_painter.setPen(Qt::NoPen);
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
    drawPixelPath(pixelPolyline(line.points, line.closed), line.colour);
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
    constexpr qreal Below = 60;
    constexpr qreal Beside = 20;
    const std::vector<QPointF> wave = tornEdgeWave(piece);
    QPolygonF torn;
    torn << QPointF(piece.left() - Beside, piece.bottom());
    for (const QPointF &point : wave)
        torn << point;
    torn << QPointF(piece.right() + Beside, piece.bottom())
         << QPointF(piece.right() + Beside, piece.bottom() + Below)
         << QPointF(piece.left() - Beside, piece.bottom() + Below);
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
    // Smooth through the points: each corner becomes a curve between the
    // midpoints of its two sides.
    QPainterPath centre(cord.path.front());
    for (std::size_t i = 1; i + 1 < cord.path.size(); ++i)
        centre.quadTo(cord.path[i], (cord.path[i] + cord.path[i + 1]) / 2);
    centre.lineTo(cord.path.back());

    QPainterPathStroker stroker;
    stroker.setWidth(cord.width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    if (cord.outlinedEnds) {
        const QPainterPath body = stroker.createStroke(centre).simplified();
        m_painter.fillPath(body, colourOf(PictureColour::Cord));
        drawPixelPath(QTransform::fromScale(PixelsPerPictureUnit, PixelsPerPictureUnit).map(body),
                      PictureColour::Black);
        return;
    }
    // A piece that runs on into the next one: its fill and the band one
    // pixel wide along each side that outlines it reach half a pixel past
    // each end, so where two pieces meet they overlap and no seam shows.
    const qreal pixel = 1 / PixelsPerPictureUnit;
    const QPainterPath reaching = extended(centre, pixel / 2);
    m_painter.fillPath(stroker.createStroke(reaching), colourOf(PictureColour::Cord));
    stroker.setWidth(cord.width + pixel);
    const QPainterPath outer = stroker.createStroke(reaching);
    stroker.setWidth(cord.width - pixel);
    const QPainterPath inner = stroker.createStroke(extended(centre, pixel));
    m_painter.fillPath(outer.subtracted(inner), colourOf(PictureColour::Black));
}

void PictureRenderer::fillPolygon(const QPolygonF &polygon, QRgb colour)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    m_painter.fillPath(path, colourOf(colour));
}

void PictureRenderer::drawPixelPath(const QPainterPath &path, QRgb colour)
{
    // In logical pixels, so the pen is one pixel wide here and one logical
    // pixel wide (scaled, not hairline) on a printer.
    m_painter.save();
    m_painter.setWorldTransform(m_pixelTransform);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(colourOf(colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_painter.drawPath(path);
    m_painter.restore();
}

void RenderPagePicture(QPainter &painter, const PagePicture &picture,
                       const std::optional<QRectF> &repainted)
{
    PictureRenderer(painter).render(picture, repainted);
}
