// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pictureitems.h"

#include <QLineF>
#include <QPolygonF>

#include <vector>

// The geometry of the drawing conventions, in picture units, apart from any
// painter: the renderer draws what these return, and tests check the shapes
// against the drawings' own numbers.

// One dash of a stitch line, as distances along the line from its start.
struct Dash {
    double start;
    double end;
};

// The dashes of a stitch line: one every period, each `dash` long, the last
// cut short where the line ends.
std::vector<Dash> stitchDashes(const StitchLine &line);

// A dash as the quadrilateral it fills, `thickness` wide across the line.
QPolygonF dashOutline(const StitchLine &line, Dash dash);

// A dimension arrow's two filled heads and the one-pixel shaft between them.
// The shaft runs a little way under each head, so no gap shows at its base.
struct ArrowShape {
    QPolygonF headA;
    QPolygonF headB;
    QLineF shaft;
};

inline constexpr double ShaftUnderHead = 56; // within the drawings' 45 to 67

ArrowShape arrowShape(const DimensionArrow &arrow);

// The torn bottom edge of a fabric piece, left to right: a smooth wave from
// the lower-left corner to the lower-right one through the crests and troughs
// that every torn sheet of the pages shares, stretched to the piece's width.
std::vector<QPointF> tornEdgeWave(const QRectF &piece);

// The height of that wave above the piece's bottom edge, `x` units from its left edge.
double tornEdgeHeight(const QRectF &piece, double x);

// A path that snakes from `from` to `to`, `waves` times to each side and back,
// `amplitude` units off the straight line: a loose cord end.
std::vector<QPointF> wavyPath(QPointF from, QPointF to, double amplitude, int waves);

// The area an item can paint, in picture units: its shape with room for
// antialiasing and pen width. A picture's text lines reach at most to
// `pictureWidth`, the picture's edge.
QRectF itemBounds(const PictureItem &item, double pictureWidth);
