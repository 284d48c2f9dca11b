// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pictureitems.h"

#include <initializer_list>

// The drawing conventions of the instruction pictures, as named helpers over
// the items of pictureitems.h, so each page writes "a step heading on blue"
// or "a folded corner" in the drawings' own coordinates and says it only once.

// The fabric a text stands on decides its colour.
enum class Ground {
    Blue, // inside of the bag: yellow headings, white text
    Red, // outside of the bag: black headings and text
};

// The two boxes at the top of a steps page that say which colour is which side.
std::vector<PictureItem> colourLegend();

// "STEP n", Arial bold 14 pt.
TextLine stepHeading(int step, QPointF baseline, Ground ground = Ground::Blue);

// One line of instructions, Arial 9 pt, natural spacing. With endsAt, a line
// that a label follows is condensed so it never runs into the label.
TextLine instruction(QPointF baseline, const char *utf8, Ground ground = Ground::Blue,
                     std::optional<double> endsAt = {});

// A column of instruction lines, one row every 397 units from the first baseline.
std::vector<PictureItem> instructionColumn(QPointF firstBaseline,
                                           std::initializer_list<const char *> lines,
                                           Ground ground = Ground::Blue);

// A top fold or other folded-over part: red-orange, outlined.
FilledPolygon fold(std::initializer_list<QPointF> corners);

// A corner folded in, seen from outside: a red-orange outlined triangle.
FilledPolygon foldedCorner(QPointF left, QPointF apex, QPointF right);

// White laid over the top corner of a fold, so its end slopes at 45 degrees.
FilledPolygon cornerCut(std::initializer_list<QPointF> corners);

// One end of the drawstring sticking out of its channel: a yellow-green outlined strip.
FilledPolygon cordEnd(std::initializer_list<QPointF> outline);

// A one-pixel black line between two columns of steps.
HairLine divider(double x, double top, double bottom);

// The middle of the material marked across cord and fold: short thick dashes.
StitchLine centreMark(double x, double top, double bottom);

// Stitches seen on the inside of the bag, or a fold line: one-pixel white strokes.
StitchLine whiteStitchLine(QPointF from, QPointF to);

// The items of several groups, one after another, for pictures written in parts.
std::vector<PictureItem> joined(std::initializer_list<std::vector<PictureItem>> groups);
