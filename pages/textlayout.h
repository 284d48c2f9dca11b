#pragma once

#include <QString>

#include <vector>

class QFontMetricsF;

// One word of a laid-out text line and the x where it starts.
struct PlacedWord {
    QString word;
    qreal x;
};

// Splits a line at its runs of spaces and places the words so that the line
// starts at startX and the ink of its last glyph ends at endX. Every gap is
// scaled by the same factor, so gaps keep their natural proportions (a double
// space stays twice as wide as a single one). Gaps never shrink below nothing:
// a line too long for its measure overruns endX. A single word stays at startX.
std::vector<PlacedWord> justifyLine(const QFontMetricsF &metrics, const QString &text, qreal startX,
                                    qreal endX);
