// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <vector>

class QFontMetricsF;

// One word of a laid-out text line and the x where it starts.
struct PlacedWord {
    QString word;
    qreal x;
};

// A justified line: its words, placed in the font's own widths.
struct JustifiedLine {
    std::vector<PlacedWord> words;
};

// Splits a line at its runs of spaces and places the words so that the line
// starts at startX and the ink of its last glyph ends at endX. Every gap is
// scaled by the same factor, so gaps keep their natural proportions (a double
// space stays twice as wide as a single one). A single word stays at startX.
JustifiedLine justifyLine(const QFontMetricsF &metrics, const QString &text, qreal startX,
                          qreal endX);
