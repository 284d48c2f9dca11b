// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagepicture.h"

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
std::vector<PicturePart> colourLegend();

// "STEP n", Arial bold 14 pt.
// A translation may reach as far right as `roomTo`: a blank short of the
// next text on its row, or short of a line.
Paragraph stepHeading(int step, QPointF baseline, double roomTo, Ground ground = Ground::Blue);

// The instructions of a step, Arial 9 pt in natural spacing, a row every 397
// units from the first baseline, all rows starting at its x.
Paragraph instructions(QPointF firstBaseline, const char *utf8, Ground ground = Ground::Blue);

// The same with the value `label` set into a line, standing in `gap`.
Paragraph instructions(QPointF firstBaseline, const char *utf8, LabelGap gap, const char *label);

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
std::vector<PicturePart> joined(std::initializer_list<std::vector<PicturePart>> groups);
