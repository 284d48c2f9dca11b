// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>

#include <vector>

class QPainter;

// Which device pixels a box, a pixel, a line or an ellipse of the layout
// surface covers at a device pixel ratio, filled onto a painter set to device
// pixels. The rules are RetainedSurface's; see there.
class PixelRaster {
public:
    // Whole pixel coordinates stay within this far off the surface.
    static constexpr int PixelLimit = 1 << 20;

    // A whole number of pixels as an int. Far-off or non-finite values are
    // pinned well outside the surface so nothing overflows; NaN goes to the
    // low end.
    static int pinnedPixel(double whole);

    // Paints onto `painter`, already scaled to device pixels, clipped to
    // `deviceSize`; `fill` is the inside of outlined boxes and ellipses.
    PixelRaster(QPainter &painter, QSize deviceSize, qreal ratio, QRgb fill);

    void fillBox(double x1, double y1, double x2, double y2, QRgb rgb) const;
    void outlineBox(double x1, double y1, double x2, double y2, QRgb rgb) const;
    void pixel(double x, double y, QRgb rgb) const;
    void line(double x1, double y1, double x2, double y2, QRgb rgb) const;
    void ellipse(double centreX, double centreY, double radiusX, double radiusY,
                 QRgb outline) const;

private:
    // A run of device pixels in one row, left to right; empty when left > right.
    struct Span {
        int left;
        int right;
    };

    // The logical pixel whose centre lies nearest to a coordinate.
    static int logicalPixel(double coordinate);
    // The device pixels a box from (x1, y1) to (x2, y2) covers, either way round.
    QRect boxArea(double x1, double y1, double x2, double y2) const;
    template <typename Visit>
    static void forEachDevicePixelBetween(QPoint from, QPoint to, Visit visit);
    static std::vector<Span> erodedSpans(std::vector<Span> spans, int steps);
    // The device pixels of the logical pixel centred on (x, y), at its place.
    QRect pixelArea(double x, double y) const;
    void fillRect(const QRect &area, QRgb rgb) const;
    void fillRectOutside(const QRect &area, const QRect &hole, QRgb rgb) const;
    // Device pixels left..right by top..bottom, both ends included, clipped
    // to the surface.
    void fillDevicePixels(int left, int top, int right, int bottom, QRgb rgb) const;
    int devicePixel(double coordinate) const;
    double logicalToDevice(double coordinate) const;
    double deviceToLogical(int index) const;

    QPainter &m_painter;
    QSize m_deviceSize;
    qreal m_ratio;
    int m_lineWidth; // in device pixels: the ratio, rounded
    QRgb m_fill;
};
