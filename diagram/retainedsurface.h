#pragma once

#include "layoutsurface.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

// The Layout page's retained surface: an image that keeps what was drawn until
// the next ClearSurface, painted beneath the page's picture and labels.
// Solid red fill, one-pixel solid lines, no antialiasing; colour -1 is white.
class RetainedSurface : public LayoutSurface
{
public:
    RetainedSurface(QSize logicalSize, QColor background);

    // Rasterises at the screen's device pixel ratio so the figures stay crisp
    // on a high-DPI screen; redraws what is retained.
    void setDevicePixelRatio(qreal ratio);

    // The retained image, at the painter's origin, in logical pixels.
    void paint(QPainter &painter) const;
    // The retained operations replayed as vectors, for a printer's resolution.
    void paintVectors(QPainter &painter) const;

    const QImage &image() const;

    void ClearSurface() override;
    void FillBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void OutlineBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void PlotPixel(float x, float y, std::int32_t colour) override;
    SurfacePoint CurrentPoint() const override;
    void LineBy(float dx, float dy, std::int32_t colour) override;
    void LineBetween(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void DrawEllipse(float x, float y, float r, std::int32_t colour, float aspect) override;

private:
    // (implementation state to be filled in)
};
