// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "paragraph.h"

#include <QRegularExpression>

std::vector<ParagraphPiece> paragraphPieces(const Paragraph &paragraph)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    std::vector<ParagraphPiece> pieces;
    const QStringList rows = paragraph.text.split(u'\n');
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString &text = rows[row];
        const double baseline = paragraph.start.y() + double(row) * paragraph.rowPitch;
        double x = row == 0 ? paragraph.start.x() : paragraph.continuedAt;
        const bool lastRow = row == rows.size() - 1;
        qsizetype from = 0;
        auto match = placeholder.globalMatch(text);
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
            const qsizetype index = label.captured(1).toInt() - 1;
            Q_ASSERT(index >= 0 && std::size_t(index) < paragraph.labels.size());
            pieces.push_back({ std::nullopt, paragraph.labels[std::size_t(index)] });
            if (paragraph.gap)
                x = paragraph.gap->to;
            from = label.capturedEnd();
        }
    }
    return pieces;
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
