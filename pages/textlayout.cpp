// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "textlayout.h"

#include <QFontMetricsF>
#include <QHash>

namespace {

struct Token {
    QString text;
    bool isGap;
};

// Cuts wherever a character switches between ' ' and anything else, so words and runs of spaces
// alternate. Trimming first makes the first and last tokens words, and a blank line gives no
// tokens. "Fold  top" gives "Fold", "  " and "top".
std::vector<Token> splitAtSpaces(const QString &text)
{
    std::vector<Token> tokens;
    const QString trimmed = text.trimmed();
    qsizetype begin = 0;
    for (qsizetype i = 1; i <= trimmed.size(); ++i) {
        const bool atEnd = i == trimmed.size();
        if (atEnd || (trimmed.at(i) == u' ') != (trimmed.at(begin) == u' ')) {
            tokens.push_back({ trimmed.mid(begin, i - begin), trimmed.at(begin) == u' ' });
            begin = i;
        }
    }
    return tokens;
}

} // namespace

JustifiedLine justifyLine(const QFontMetricsF &metrics, const QString &text, qreal startX,
                          qreal endX)
{
    const std::vector<Token> tokens = splitAtSpaces(text);
    std::vector<qreal> widths;
    qreal naturalGaps = 0;
    qreal naturalLastStart = 0;
    qreal x = 0;
    // A line's gaps are mostly one space each: each kind is measured once.
    QHash<QString, qreal> gapWidths;
    for (const Token &token : tokens) {
        qreal width = 0;
        if (!token.isGap)
            width = metrics.horizontalAdvance(token.text);
        else if (const auto known = gapWidths.constFind(token.text); known != gapWidths.cend())
            width = *known;
        else
            width = gapWidths[token.text] = metrics.horizontalAdvance(token.text);
        widths.push_back(width);
        if (token.isGap)
            naturalGaps += width;
        else
            naturalLastStart = x;
        x += width;
    }

    qreal gapScale = 1;
    // All gaps are stretched by one factor so that their sum grows by the distance still left to
    // endX. With gaps of 10, the last ink ending at 95 and endX 100, the factor is (10 + 5) / 10 =
    // 1.5. With no gap the factor stays 1.
    if (naturalGaps > 0 && !tokens.empty()) {
        // The last word's ink, not its advance, must meet endX.
        const qreal lastInkRight = metrics.tightBoundingRect(tokens.back().text).right();
        const qreal naturalEnd = startX + naturalLastStart + lastInkRight;
        gapScale = (naturalGaps + endX - naturalEnd) / naturalGaps;
    }

    JustifiedLine line;
    x = startX;
    // Words keep their natural advance, and only the gaps are scaled.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isGap) {
            x += widths[i] * gapScale;
        } else {
            line.words.push_back({ tokens[i].text, x });
            x += widths[i];
        }
    }
    return line;
}
