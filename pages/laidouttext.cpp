// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "laidouttext.h"

#include "pictureitems.h"
#include "textlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

QFont pictureFont(const TextLine &line)
{
    QFont font(QStringLiteral("Arial"));
    // The size is set in picture units under the scaled painter, so the layout
    // is the same on any device and needs no dpi.
    font.setPixelSize(qRound(line.size));
    font.setBold(line.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF textLineBox(const TextLine &line)
{
    const QFontMetricsF metrics(pictureFont(line));
    double width = metrics.horizontalAdvance(line.text);
    if (line.justifyTo)
        width = *line.justifyTo - line.start.x();
    else if (line.endsAt)
        width = std::min(width, *line.endsAt - line.start.x());
    return { QPointF(line.start.x(), line.start.y() - metrics.ascent()),
             QSizeF(width, metrics.ascent() + metrics.descent()) };
}

LaidOutText::LaidOutText(const TextLine &line)
    : m_start(line.start)
{
    const QFont font = pictureFont(line);
    const auto addRun = [this, &font](const QString &text, QPointF baseline) {
        auto layout = std::make_unique<QTextLayout>(text, font);
        layout->setCacheEnabled(true); // keeps the shaped glyphs for every draw
        layout->beginLayout();
        const QTextLine textLine = layout->createLine();
        layout->endLayout();
        // A layout draws from the top of its line, the ascent above its
        // baseline. Both are in 64ths, as the drawings' baselines are, so the
        // text stands on the very baseline drawText would put it on.
        const QPointF topLeft = baseline - QPointF(0, textLine.ascent());
        m_runs.push_back({ std::move(layout), topLeft });
    };

    const QFontMetricsF metrics(font);
    if (line.justifyTo) {
        for (const PlacedWord &word :
             justifyLine(metrics, line.text, line.start.x(), *line.justifyTo).words)
            addRun(word.word, QPointF(word.x, line.start.y()));
    } else if (line.endsAt) {
        // A line a label follows is condensed to end where the label starts.
        const qreal inkRight = metrics.tightBoundingRect(line.text).right();
        const qreal room = *line.endsAt - line.start.x();
        if (inkRight > room && room > 0)
            m_narrowing = room / inkRight;
        m_fromStart = true;
        addRun(line.text, QPointF(0, 0));
    } else {
        addRun(line.text, line.start);
    }
}

void LaidOutText::draw(QPainter &painter) const
{
    if (m_fromStart) {
        painter.save();
        painter.translate(m_start);
        if (m_narrowing != 1)
            painter.scale(m_narrowing, 1);
    }
    for (const Run &run : m_runs)
        run.layout->draw(&painter, run.topLeft);
    if (m_fromStart)
        painter.restore();
}
