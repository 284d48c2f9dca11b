// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "layoutsurface.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <vector>

class PixelRaster;
class QPainter;

// The Layout page's retained surface: it keeps what was drawn until the next
// clearSurface(), painted beneath the page's picture and labels. What it keeps
// is the drawing operations; they are rasterised as they are painted.
// Solid red fill, solid lines one logical pixel wide, no antialiasing;
// colour -1 is white.
//
// Pixels: a coordinate names a pixel's centre, so the point (x, y) paints the
// logical pixel (floor(x + 0.5), floor(y + 0.5)), the one whose centre lies
// nearest. Boxes paint both their edges; a line paints its first pixel but
// not its last, so a dash from x to x + 5 is five pixels long and the fold
// line stops on the dog-ear instead of poking out past the bag's edge. An
// ellipse paints every pixel whose centre lies inside it, those with a
// neighbour outside in the outline colour.
//
// At a device pixel ratio above 1 the same figures are drawn at the screen's
// own resolution rather than as blocks of pixels. Lines and outlines are as
// wide as the ratio rounded to whole device pixels, every one alike, at 1.5
// as at 2. A coordinate's place is the device pixel where such a line centred
// on it begins; a point covers the device pixels from its place up to its
// neighbour's, so that neighbouring points tile. Boxes span their corners'
// places; a line runs through the places of the pixels it covers at ratio 1,
// stepped in device pixels in between, and stays off its last pixel; an
// ellipse is stepped in device pixels, its outline as wide as a line. At
// ratio 1 all of this is the rule above.
//
// A printout draws the same operations as vectors at the printer's own
// resolution.
class RetainedSurface : public LayoutSurface {
public:
    RetainedSurface(QSize logicalSize, QColor background);

    // Rasterises at the screen's device pixel ratio so the figures stay crisp
    // on a high-DPI screen.
    void setDevicePixelRatio(qreal ratio);

    // The background and what is retained, rasterised at the painter's
    // origin in logical pixels, onto a device of the set pixel ratio.
    void paint(QPainter &painter) const;
    // The retained operations replayed as vectors, for a printer's resolution.
    void paintVectors(QPainter &painter) const;

    // The logical pixels that the last clearSurface() erased or that have been
    // drawn since: all a screen needs to repaint after a redraw, with a margin
    // that covers every device pixel at any ratio.
    QRect changedArea() const { return m_changed; }

    void clearSurface() override;
    void fillBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void outlineBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void plotPixel(float x, float y, std::int32_t colour) override;
    SurfacePoint currentPoint() const override;
    void lineBy(float dx, float dy, std::int32_t colour) override;
    void lineBetween(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void drawEllipse(float x, float y, float r, std::int32_t colour, float aspect) override;

private:
    enum class Shape { FillBox, OutlineBox, Pixel, Line, Ellipse };

    // One drawing operation as it was asked for. An ellipse keeps its centre
    // in (x1, y1) and its horizontal radius in x2.
    struct Operation {
        Shape shape;
        float x1;
        float y1;
        float x2;
        float y2;
        std::int32_t colour;
        float aspect;
    };

    void perform(const Operation &operation);
    QSize deviceSize() const;
    static void rasterise(const Operation &operation, const PixelRaster &raster);
    static QRect boundsOf(const Operation &operation);

    static void paintVector(QPainter &painter, const Operation &operation);

    QSize m_logicalSize;
    QColor m_background;
    qreal m_ratio = 1.0;
    std::vector<Operation> m_operations;
    QRect m_drawn; // what the retained operations cover
    QRect m_changed; // m_drawn now and before the last clear
    SurfacePoint m_current { 0.0f, 0.0f };
};
