// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "paragraph.h"

#include "laidouttext.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

const QRegularExpression &placeholder()
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d+)"));
    return pattern;
}

const char *labelOf(const Paragraph &paragraph, const QString &placeholderText)
{
    const qsizetype index = placeholderText.mid(1).toInt() - 1;
    Q_ASSERT(index >= 0 && std::size_t(index) < paragraph.labels.size());
    return paragraph.labels[std::size_t(index)];
}

// The English rows as designed.
std::vector<ParagraphPiece> designedPieces(const Paragraph &paragraph)
{
    std::vector<ParagraphPiece> pieces;
    const QStringList rows = paragraph.text.split(u'\n');
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString &text = rows[row];
        const double baseline = paragraph.start.y() + double(row) * paragraph.rowPitch;
        double x = row == 0 ? paragraph.start.x() : paragraph.continuedAt;
        const bool lastRow = row == rows.size() - 1;
        qsizetype from = 0;
        auto match = placeholder().globalMatch(text);
        while (true) {
            const bool atLabel = match.hasNext();
            const QRegularExpressionMatch label
                = atLabel ? match.next() : QRegularExpressionMatch();
            const QString words
                = text.mid(from, atLabel ? label.capturedStart() - from : -1).trimmed();
            if (!words.isEmpty()) {
                TextLine line { QPointF(x, baseline), words, paragraph.size, paragraph.bold,
                                paragraph.colour };
                if (atLabel && paragraph.gap)
                    line.endsAt = paragraph.gap->from;
                else if (!atLabel && !lastRow && paragraph.justifyTo)
                    line.justifyTo = paragraph.justifyTo;
                else
                    line.endsAt = paragraph.endsAt;
                pieces.push_back({ line });
            }
            if (!atLabel)
                break;
            pieces.push_back({ std::nullopt, labelOf(paragraph, label.captured(0)) });
            if (paragraph.gap)
                x = paragraph.gap->to;
            from = label.capturedEnd();
        }
    }
    return pieces;
}

// One word of a translation, or a label set among the words.
struct Token {
    QString word;
    const char *label = nullptr;
    bool rowEnds = false; // the translator broke the row after it
    double width = 0; // of the word at the paragraph's designed size
};

// The words are measured at the designed size, all in one layout of the
// whole translation: the picture's glyphs are unhinted, so at a smaller size
// each word is narrower in proportion, and trying a size costs no font and no
// shaping of its own.
std::vector<Token> tokensOf(const Paragraph &paragraph, const QFont &font)
{
    QString text = paragraph.translation;
    text.replace(u'\n', u' ');
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true); // shaped once for every word's place
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6); // one row, however long
    layout.endLayout();

    std::vector<Token> tokens;
    qsizetype start = 0;
    while (start < text.size()) {
        if (text[start] == u' ') {
            if (paragraph.translation[start] == u'\n' && !tokens.empty())
                tokens.back().rowEnds = true;
            ++start;
            continue;
        }
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        const QString word = text.mid(start, end - start);
        const bool isLabel = placeholder().match(word).capturedLength() == word.size();
        tokens.push_back({ word, isLabel ? labelOf(paragraph, word) : nullptr, false,
                           line.cursorToX(int(end)) - line.cursorToX(int(start)) });
        start = end;
    }
    if (!tokens.empty())
        tokens.back().rowEnds = false;
    return tokens;
}

// The room the English takes, which a translation is laid out in.
struct Room {
    double right = 0; // how far right the rows reach
    double centre = 0; // where centred rows are centred
    qsizetype rows = 1;
    // A label set into a sentence stands this far after the words before it,
    // and the words after it start this far after that.
    double labelLead = 0;
    double labelWidth = 0;
};

Room englishRoom(const Paragraph &paragraph)
{
    Room room;
    room.rows = paragraph.text.count(u'\n') + 1;
    room.right = paragraph.start.x();
    double firstRowEnd = paragraph.start.x();
    bool firstRun = true;
    for (const ParagraphPiece &piece : designedPieces(paragraph)) {
        if (!piece.run)
            continue;
        const double end = textLineBox(*piece.run).right();
        room.right = std::max(room.right, end);
        if (firstRun)
            firstRowEnd = end;
        firstRun = false;
    }
    room.centre = (paragraph.start.x() + firstRowEnd) / 2;
    if (paragraph.gap && paragraph.gap->to > 0) {
        room.right = std::max(room.right, paragraph.gap->to);
        room.labelLead = std::max(0.0, paragraph.gap->from - firstRowEnd);
        room.labelWidth = paragraph.gap->to - paragraph.gap->from;
    }
    if (paragraph.justifyTo)
        room.right = *paragraph.justifyTo;
    if (paragraph.roomTo)
        room.right = *paragraph.roomTo;
    if (paragraph.centred) // as much room on either side of the centre
        room.right = std::min(room.right,
                              2 * room.centre - paragraph.roomFrom.value_or(paragraph.start.x()));
    return room;
}

// The translation laid out with its words `size` high, or nothing where it
// does not fit the room.
std::optional<std::vector<ParagraphPiece>> laidOut(const Paragraph &paragraph,
                                                   const std::vector<Token> &tokens,
                                                   const Room &room, double size,
                                                   const QFontMetricsF &designed)
{
    const TextLine style { {}, {}, size, paragraph.bold, paragraph.colour };
    // As pictureFont() sets the pixel size.
    const double scale = double(qRound(size)) / qRound(paragraph.size);
    const auto advance
        = [&](const QString &text) { return designed.horizontalAdvance(text) * scale; };
    const double space = advance(QStringLiteral(" "));
    // The rows come closer together with the smaller words, in the English height.
    const double pitch = paragraph.rowPitch * size / paragraph.size;
    const qsizetype rows = room.rows == 1
        ? 1
        : qsizetype(std::floor((room.rows - 1) * paragraph.rowPitch / pitch + 1e-6)) + 1;
    const bool labelsInRows = room.labelWidth > 0;
    const auto rowLeft
        = [&](qsizetype row) { return row == 0 ? paragraph.start.x() : paragraph.continuedAt; };
    const auto rowFits = [&](qsizetype row, double end) {
        if (paragraph.centred)
            return end - rowLeft(row) <= 2 * (room.right - room.centre) + 0.5;
        return end <= room.right + 0.5;
    };

    std::vector<ParagraphPiece> pieces;
    qsizetype row = 0;
    double x = rowLeft(0);
    bool rowEmpty = true;
    bool afterLabel = false;
    QString run;
    double runStart = x;
    const auto endRun = [&](bool rowEnds, bool justified) {
        if (!run.isEmpty()) {
            TextLine line = style;
            line.start = QPointF(runStart, paragraph.start.y() + double(row) * pitch);
            line.text = run;
            if (justified)
                line.justifyTo = room.right;
            pieces.push_back({ line });
        }
        run.clear();
        if (rowEnds) {
            ++row;
            x = runStart = rowLeft(row);
            rowEmpty = true;
            afterLabel = false;
        }
    };
    bool rowHasLabel = false;
    for (const Token &token : tokens) {
        if (token.label && !labelsInRows)
            continue; // a caption's labels stay where they stand, after it
        const double width = token.label ? room.labelWidth : token.width * scale;
        const double gap = rowEmpty ? 0 : token.label ? room.labelLead : afterLabel ? 0 : space;
        if (!rowEmpty && !rowFits(row, x + gap + width)) {
            endRun(true, paragraph.justifyTo && !rowHasLabel);
            rowHasLabel = false;
        } else {
            x += gap;
        }
        if (!rowFits(row, x + width) || row >= rows)
            return std::nullopt;
        if (token.label) {
            endRun(false, false);
            const double baseline = paragraph.start.y() + double(row) * pitch;
            pieces.push_back({ std::nullopt, token.label,
                               QPointF(x - paragraph.gap->from, baseline - paragraph.start.y()) });
            rowHasLabel = true;
            afterLabel = true;
            x += width;
            runStart = x;
        } else {
            if (run.isEmpty())
                runStart = x;
            else
                run += u' ';
            run += token.word;
            x += width;
            afterLabel = false;
        }
        rowEmpty = false;
        if (token.rowEnds) {
            endRun(true, false);
            rowHasLabel = false;
        }
    }
    endRun(false, false);
    if (paragraph.centred) {
        for (ParagraphPiece &piece : pieces) {
            if (piece.run)
                piece.run->start.setX(room.centre - advance(piece.run->text) / 2);
        }
    }
    if (!labelsInRows) {
        for (const Token &token : tokens) {
            if (token.label)
                pieces.push_back({ std::nullopt, token.label });
        }
    }
    return pieces;
}

} // namespace

std::vector<ParagraphPiece> paragraphPieces(const Paragraph &paragraph)
{
    if (paragraph.translation.isEmpty())
        return designedPieces(paragraph);
    const QFont font = pictureFont({ {}, {}, paragraph.size, paragraph.bold });
    const QFontMetricsF designed(font);
    const std::vector<Token> tokens = tokensOf(paragraph, font);
    const Room room = englishRoom(paragraph);
    // A twentieth of the designed size smaller at each step.
    const double step = paragraph.size / 20;
    for (double size = paragraph.size; size >= SmallestTranslatedSize; size -= step) {
        if (auto pieces = laidOut(paragraph, tokens, room, size, designed))
            return std::move(*pieces);
    }
    // Too long even so: drawn on its English rows' starts, where the tests see it.
    Paragraph unfitted = paragraph;
    unfitted.text = paragraph.translation;
    unfitted.translation.clear();
    return designedPieces(unfitted);
}

std::vector<TextLine> paragraphLines(const Paragraph &paragraph)
{
    std::vector<TextLine> lines;
    for (ParagraphPiece &piece : paragraphPieces(paragraph)) {
        if (piece.run)
            lines.push_back(std::move(*piece.run));
    }
    return lines;
}
