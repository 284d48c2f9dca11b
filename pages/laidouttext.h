// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <vector>

class QFont;
class QPainter;
struct TextLine;

// The Arial a text line is drawn in, sized in picture units.
QFont pictureFont(const TextLine &line);

// Where a text line's glyphs stand, from its ascent to its descent, as wide
// as it is drawn: justified to its end, or ending no further right than it may.
QRectF textLineBox(const TextLine &line);

// A text line of a picture, shaped once when it is made: the whole line, or
// each word of a justified one, is laid out and kept with its place, so that
// drawing it only draws glyphs. It draws what QPainter::drawText draws for
// the same text at the same place.
class LaidOutText {
public:
    explicit LaidOutText(const TextLine &line);

    // Draws the line in picture units, in the painter's pen.
    void draw(QPainter &painter) const;

private:
    struct Run {
        std::unique_ptr<QTextLayout> layout;
        QPointF topLeft; // of the layout, which stands the text on its baseline
    };

    std::vector<Run> m_runs;
    // A line a label follows is drawn from its start, narrowed to end where
    // the label starts; the places of its run are from its start.
    bool m_fromStart = false;
    QPointF m_start;
    qreal m_narrowing = 1;
};
