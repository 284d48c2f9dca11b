// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "recordeddrawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <climits>

// Claims every feature, so that the painter hands over each call as it was
// made, in the coordinates it was made in, with the transform as state.
class RecordedDrawing::Recorder : public QPaintEngine {
public:
    // The recorder appends to the drawing's own step list. The list is declared before the
    // recorder, so it is built before the recorder and destroyed after it, and the reference stays
    // good for the recorder's whole life.
    explicit Recorder(std::vector<Step> &steps)
        : QPaintEngine(AllFeatures)
        , m_steps(steps)
    {
    }

    // Nothing needs setting up or flushing, so every painter may begin and end here. A second
    // painting session appends its steps after those already kept instead of replacing them.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Each dirty flag becomes one step, in the order the flags are tested here. Replay therefore
    // sets state in this order too, whatever order the painter changed it in.
    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        // First, as a clip is set in the coordinates of its own time.
        if (dirty & DirtyTransform)
            add([transform = state.transform()](QPainter &painter, const QTransform &base) {
                // The recorded transform maps into the recording device's coordinates, and `base`
                // then maps those into the replaying painter's. For example, a recorded translate
                // by 10 under a base that scales by 2 takes the point (1, 0) to (11, 0), then to
                // (22, 0).
                painter.setTransform(transform * base);
            });
        if (dirty & DirtyPen)
            add([pen = state.pen()](QPainter &painter, auto &) { painter.setPen(pen); });
        if (dirty & DirtyBrush)
            add([brush = state.brush()](QPainter &painter, auto &) { painter.setBrush(brush); });
        if (dirty & DirtyBrushOrigin)
            add([origin = state.brushOrigin()](QPainter &painter, auto &) {
                painter.setBrushOrigin(origin);
            });
        if (dirty & DirtyBackground)
            add([brush = state.backgroundBrush()](QPainter &painter, auto &) {
                painter.setBackground(brush);
            });
        if (dirty & DirtyBackgroundMode)
            add([mode = state.backgroundMode()](QPainter &painter, auto &) {
                painter.setBackgroundMode(mode);
            });
        if (dirty & DirtyHints)
            add([hints = state.renderHints()](QPainter &painter, auto &) {
                // Passing `hints` with `on` true only adds hints, so every hint is cleared first.
                // Otherwise a hint that was off when recorded could stay on from earlier steps.
                painter.setRenderHints(painter.renderHints(), false);
                painter.setRenderHints(hints);
            });
        if (dirty & DirtyCompositionMode)
            add([mode = state.compositionMode()](QPainter &painter, auto &) {
                painter.setCompositionMode(mode);
            });
        if (dirty & DirtyOpacity)
            add([opacity = state.opacity()](QPainter &painter, auto &) {
                painter.setOpacity(opacity);
            });
        // A region and a path clip share `addClip`, which turns a NoClip operation into switching
        // clipping off.
        if (dirty & DirtyClipRegion)
            addClip([region = state.clipRegion(), operation = state.clipOperation()](
                        QPainter &painter) { painter.setClipRegion(region, operation); },
                    state.clipOperation());
        if (dirty & DirtyClipPath)
            addClip([path = state.clipPath(), operation = state.clipOperation()](
                        QPainter &painter) { painter.setClipPath(path, operation); },
                    state.clipOperation());
        if (dirty & DirtyClipEnabled)
            add([enabled = state.isClipEnabled()](QPainter &painter, auto &) {
                painter.setClipping(enabled);
            });
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // The engine's arrays only live for the call, so the rectangles are copied into the step.
        add([rects = QList<QRectF>(rects, rects + count)](QPainter &painter, auto &) {
            painter.drawRects(rects);
        });
    }

    void drawLines(const QLineF *lines, int count) override
    {
        add([lines = QList<QLineF>(lines, lines + count)](QPainter &painter, auto &) {
            painter.drawLines(lines);
        });
    }

    void drawEllipse(const QRectF &rect) override
    {
        add([rect](QPainter &painter, auto &) { painter.drawEllipse(rect); });
    }

    void drawPath(const QPainterPath &path) override
    {
        add([path](QPainter &painter, auto &) { painter.drawPath(path); });
    }

    void drawPoints(const QPointF *points, int count) override
    {
        // The points are kept as a polygon, the form the painter's point-drawing call takes.
        add([points = QPolygonF(QList<QPointF>(points, points + count))](
                QPainter &painter, auto &) { painter.drawPoints(points); });
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        add([polygon = QPolygonF(QList<QPointF>(points, points + count)), mode](QPainter &painter,
                                                                                auto &) {
            // Each engine mode maps back to the painter call that produces it. Polyline mode is
            // drawn as an open line and is not filled.
            switch (mode) {
            case OddEvenMode:
                painter.drawPolygon(polygon, Qt::OddEvenFill);
                break;
            case WindingMode:
                painter.drawPolygon(polygon, Qt::WindingFill);
                break;
            case ConvexMode:
                painter.drawConvexPolygon(polygon);
                break;
            case PolylineMode:
                painter.drawPolyline(polygon);
                break;
            }
        });
    }

    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        add([rect, pixmap, source](QPainter &painter, auto &) {
            painter.drawPixmap(rect, pixmap, source);
        });
    }

    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override
    {
        add([rect, pixmap, offset](QPainter &painter, auto &) {
            painter.drawTiledPixmap(rect, pixmap, offset);
        });
    }

    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        add([rect, image, source, flags](QPainter &painter, auto &) {
            painter.drawImage(rect, image, source, flags);
        });
    }

    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        // The painter draws underlines and the like itself, after the text.
        QFont font = item.font();
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        // The font is set on the replaying painter before each text. It stays set for later steps
        // until `replay` restores the painter.
        add([baseline, font, text = item.text()](QPainter &painter, auto &) {
            painter.setFont(font);
            painter.drawText(baseline, text);
        });
    }

private:
    void add(Step step) { m_steps.push_back(std::move(step)); }

    // With NoClip the region or path carries no clip to apply, so the step only switches clipping
    // off and drops `setClip`.
    void addClip(std::function<void(QPainter &)> setClip, Qt::ClipOperation operation)
    {
        if (operation == Qt::NoClip)
            add([](QPainter &painter, auto &) { painter.setClipping(false); });
        else
            add([setClip = std::move(setClip)](QPainter &painter, auto &) { setClip(painter); });
    }

    std::vector<Step> &m_steps;
};

RecordedDrawing::RecordedDrawing(QSize size, int dotsPerInch)
    : m_size(size)
    , m_dotsPerInch(dotsPerInch)
    , m_recorder(std::make_unique<Recorder>(m_steps))
{
}

RecordedDrawing::~RecordedDrawing() = default;

// The painter is saved before the steps change its pen, transform and clip, and restored after
// them. `base` is read after saving, so every recorded transform is put after the painter's
// transform at the call.
void RecordedDrawing::replay(QPainter &painter) const
{
    painter.save();
    const QTransform base = painter.transform();
    for (const Step &step : m_steps)
        step(painter, base);
    painter.restore();
}

QPaintEngine *RecordedDrawing::paintEngine() const
{
    return m_recorder.get();
}

// Pixel sizes come from `m_size`, and millimetre sizes are derived from them at `m_dotsPerInch`.
// For example, 2400 pixels at 1200 dots per inch gives 2400 × 25.4 / 1200 = 50.8, rounded to 51
// mm.
int RecordedDrawing::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dotsPerInch);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dotsPerInch);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dotsPerInch;
    // Colours and depth are those of a 32-bit surface.
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    // One device pixel per logical pixel.
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The scaled ratio is the ratio of 1 multiplied by the base class's fixed scale factor.
        return int(devicePixelRatioFScale());
    }
    // Any metric not handled above falls back to the base class's answer.
    return QPaintDevice::metric(metric);
}
