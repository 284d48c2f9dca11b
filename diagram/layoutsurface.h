// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// A point on the layout surface, in pixels, in single precision as the
// diagram hands it over.
struct SurfacePoint {
    float x;
    float y;
};

// The retained drawing surface of the Layout page, reduced to the operations
// the diagram needs. Coordinates are pixels from the top-left corner; colours
// are 32-bit 0xRRGGBB values, where -1 (all bits set) stands for white.
// Every operation leaves a current point behind, as noted.
class LayoutSurface {
public:
    virtual ~LayoutSurface() = default;

    // Background everywhere; current point (0, 0).
    virtual void clearSurface() = 0;
    // Rectangle, outline and inside in `colour`; current point (x2, y2).
    virtual void fillBox(float x1, float y1, float x2, float y2, std::int32_t colour) = 0;
    // Outline in `colour`, inside in the surface's fill colour (red); with
    // x1 == x2 a vertical line. Current point (x2, y2).
    virtual void outlineBox(float x1, float y1, float x2, float y2, std::int32_t colour) = 0;
    // One pixel; current point (x, y).
    virtual void plotPixel(float x, float y, std::int32_t colour) = 0;
    virtual SurfacePoint currentPoint() const = 0;
    // Line from the current point by (dx, dy); current point at its end.
    virtual void lineBy(float dx, float dy, std::int32_t colour) = 0;
    // Line between two points; current point (x2, y2).
    virtual void lineBetween(float x1, float y1, float x2, float y2, std::int32_t colour) = 0;
    // Ellipse centred on (x, y), horizontal radius r, vertical r * aspect,
    // outline in `colour`, inside in the fill colour; current point (x, y).
    virtual void drawEllipse(float x, float y, float r, std::int32_t colour, float aspect) = 0;
};
