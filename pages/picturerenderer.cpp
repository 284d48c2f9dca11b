#include "picturerenderer.h"

#include "pagepicture.h"
#include "textlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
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

// How far the shaft of a dimension arrow runs under each head.
constexpr qreal ShaftUnderHead = 56;

} // namespace

PictureRenderer::PictureRenderer(QPainter &painter)
    : m_painter(painter)
{
}

void PictureRenderer::render(const PagePicture &picture)
{
    m_painter.save();
    m_pixelTransform = m_painter.worldTransform();
    m_painter.setClipRect(
        QRectF(0, 0, picture.width * PixelsPerPictureUnit, picture.height * PixelsPerPictureUnit),
        Qt::IntersectClip);
    m_painter.scale(PixelsPerPictureUnit, PixelsPerPictureUnit);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    for (const PictureItem &item : picture.items)
        std::visit([this](const auto &figure) { draw(figure); }, item);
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
    if (polygon.outline) {
        QPainterPath path(pixelCentre(points.first()));
        for (const QPointF &point : points)
            path.lineTo(pixelCentre(point));
        path.closeSubpath();
        drawPixelPath(path, *polygon.outline);
    }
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
        for (const PlacedWord &word :
             justifyLine(metrics, line.text, line.start.x(), *line.justifyTo))
            m_painter.drawText(QPointF(word.x, line.start.y()), word.word);
    } else if (line.endsAt) {
        const qreal inkRight = metrics.tightBoundingRect(line.text).right();
        const qreal room = *line.endsAt - line.start.x();
        m_painter.save();
        m_painter.translate(line.start);
        if (inkRight > room && room > 0)
            m_painter.scale(room / inkRight, 1);
        m_painter.drawText(QPointF(0, 0), line.text);
        m_painter.restore();
    } else {
        m_painter.drawText(line.start, line.text);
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
    const QLineF axis(line.from, line.to);
    const qreal length = axis.length();
    if (length <= 0 || line.period <= 0)
        return;
    const QPointF along = (line.to - line.from) / length;
    const QPointF across = QPointF(-along.y(), along.x()) * (line.thickness / 2);
    for (qreal start = 0; start < length; start += line.period) {
        const QPointF a = line.from + along * start;
        const QPointF b = line.from + along * std::min(start + line.dash, length);
        fillPolygon(QPolygonF({ a + across, b + across, b - across, a - across }), line.colour);
    }
}

void PictureRenderer::draw(const DimensionArrow &arrow)
{
    const QLineF axis(arrow.tipA, arrow.tipB);
    const qreal length = axis.length();
    if (length <= 0)
        return;
    const QPointF along = (arrow.tipB - arrow.tipA) / length;
    const QPointF across = QPointF(-along.y(), along.x()) * (arrow.head.width / 2);
    const qreal shaftInset = arrow.head.length - ShaftUnderHead;
    draw(HairLine { arrow.tipA + along * shaftInset, arrow.tipB - along * shaftInset,
                    arrow.colour });
    const QPointF baseA = arrow.tipA + along * arrow.head.length;
    const QPointF baseB = arrow.tipB - along * arrow.head.length;
    fillPolygon(QPolygonF({ arrow.tipA, baseA + across, baseA - across }), arrow.colour);
    fillPolygon(QPolygonF({ arrow.tipB, baseB + across, baseB - across }), arrow.colour);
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

void RenderPagePicture(QPainter &painter, const PagePicture &picture)
{
    PictureRenderer(painter).render(picture);
}
