// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "layoutdiagram.h"

#include "layoutsurface.h"

#include <cstdint>

namespace {

constexpr std::int32_t Red = 0xFF0000;
constexpr std::int32_t Black = 0x000000;
// All 32 bits set; the surface shows its low 24 bits, white.
constexpr std::int32_t DogEarColour = -1;

constexpr double MaterialCenterX = 133;
constexpr double FlatCenterX = 336;
constexpr double PerspectiveCenterX = 473;
constexpr double FigureCenterY = 400;
// The cylinder's ends, seen from slightly above.
constexpr float EndAspect = 0.5f;

// Sizes are worked out in double precision and narrowed only where they are
// handed to the surface, so every figure lands on the same single-precision
// values whatever the compiler does with intermediate results.
float single(double value)
{
    return static_cast<float>(value);
}

// A red rectangle centred on (centreX, FigureCenterY) with a black outline:
// the material and the flat bag.
void drawOutlinedRectangle(LayoutSurface &surface, double centreX, double halfWidth,
                           double halfHeight)
{
    const float left = single(centreX - halfWidth);
    const float top = single(FigureCenterY - halfHeight);
    const float right = single(centreX + halfWidth);
    const float bottom = single(FigureCenterY + halfHeight);
    surface.fillBox(left, top, right, bottom, Red);
    surface.outlineBox(left, top, right, bottom, Black);
}

} // namespace

void drawLayoutDiagram(LayoutSurface &surface, const UnitConstants &units, const BagDimensions &bag)
{
    const double k = units.unitsPerCentimetre;
    const double length = bag.finishedLength;

    // Half-sizes at 1.2 cm per pixel, from centimetres whatever the unit.
    const double MaterialHalfWidth = (bag.materialWidth / k) / 2.4;
    const double MaterialHalfLength = (bag.materialLength / k) / 2.4;
    const double FlatHalfWidth = (bag.finishedWidth / k) / 2.4;
    const double FlatHalfLength = (length / k) / 2.4;
    const double StitchHalfRun = (bag.materialWidth / k) / 4.8;
    const double CylinderRadius = (bag.finishedWidth / k) / 3.8;

    drawOutlinedRectangle(surface, MaterialCenterX, MaterialHalfWidth, MaterialHalfLength);
    drawOutlinedRectangle(surface, FlatCenterX, FlatHalfWidth, FlatHalfLength);

    // Dog-ear: columns of 6, 5, 4, 3 and 2 pixels from the top-left corner.
    // Each loop fixes its inclusive end on entry; all bounds lie where adding
    // whole numbers to a double is exact, so no column gains or loses a pixel.
    int pass = 0;
    const double dogEarLeft = FlatCenterX - FlatHalfWidth;
    const double dogEarRight = 340 - FlatHalfWidth;
    for (double x = dogEarLeft; x <= dogEarRight; x += 1) {
        const double top = FigureCenterY - FlatHalfLength;
        const double bottom = (405 - FlatHalfLength) - pass;
        for (double y = top; y <= bottom; y += 1)
            surface.plotPixel(single(x), single(y), DogEarColour);
        ++pass;
    }

    // The fold line and the stitching row both hang off the last dog-ear pixel.
    const float cy = surface.currentPoint().y;
    surface.lineBy(-5, +5, Black);

    // Channel stitching: 5-pixel dashes every 8 pixels across half the
    // material's width. The row is worked out in single precision from the
    // current point, the dash ends in double precision from the counter.
    const float stitchRow = cy + 5.0f;
    const double stitchFirst = FlatCenterX - StitchHalfRun;
    const double stitchLast = (FlatCenterX + StitchHalfRun) - 5;
    for (double x = stitchFirst; x <= stitchLast; x += 8)
        surface.lineBetween(single(x), stitchRow, single(x + 5), stitchRow, Black);

    // Cylinder: bottom end, the body over its upper half, the top end, then
    // the two sides joining the ends' outermost points.
    const float cylinderX = single(PerspectiveCenterX);
    const float radius = single(CylinderRadius);
    const float cylinderLeft = single(PerspectiveCenterX - CylinderRadius);
    const float cylinderRight = single(PerspectiveCenterX + CylinderRadius);
    const float cylinderTop = single(FigureCenterY - FlatHalfLength);
    const float cylinderBottom = single(FigureCenterY + FlatHalfLength);
    surface.drawEllipse(cylinderX, cylinderBottom, radius, Black, EndAspect);
    surface.fillBox(cylinderLeft, cylinderTop, cylinderRight, cylinderBottom, Red);
    surface.drawEllipse(cylinderX, cylinderTop, radius, Black, EndAspect);
    surface.outlineBox(cylinderLeft, cylinderTop, cylinderLeft, cylinderBottom, Black);
    surface.outlineBox(cylinderRight, cylinderTop, cylinderRight, cylinderBottom, Black);
}
