// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "readingorder.h"

#include "laidouttext.h"
#include "pagepicture.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

bool continuesParagraph(const TextLine &before, const TextLine &line)
{
    if (line.size != before.size || line.bold != before.bold)
        return false;
    const double down = line.start.y() - before.start.y();
    if (std::abs(down) < 1)
        return line.start.x() > before.start.x(); // the words after a label's gap
    // A row pitch is at most 1.5 character heights; a blank row makes it twice that.
    const bool nextRow = down > 0 && down <= 1.5 * line.size;
    return nextRow && line.start.x() <= before.start.x() + 2 * line.size;
}

// Where a picture line's glyphs stand, from its ascent to its descent.
QRectF lineBox(const TextLine &line)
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

bool sameRow(const QRectF &a, const QRectF &b)
{
    const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return overlap > 0.5 * std::min(a.height(), b.height());
}

bool overlapsAcross(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right();
}

// Overlaid texts that follow the same line, side by side on one row.
struct OverlaidRow {
    std::vector<const OverlaidText *> texts;
    QRectF box; // around them all
    bool inSentence = false; // on the row of the line it follows
};

class PageTextBuilder {
public:
    PageText text;

    void add(const QString &words, const QRectF &box, bool continues)
    {
        if (!text.pieces.empty()) {
            text.text += continues ? u' ' : u'\n';
            ++text.pieces.back().length;
        }
        const QString simplified = words.simplified();
        text.pieces.push_back({ text.text.size(), simplified.size(), box });
        text.text += simplified;
    }
};

} // namespace

using PictureLine = ReadingOrder::PictureLine;

QStringList pictureTextInReadingOrder(const PagePicture &picture)
{
    const QString text = pageTextInReadingOrder(picture).text;
    return text.isEmpty() ? QStringList {} : text.split(u'\n');
}

PageText pageTextInReadingOrder(const PagePicture &picture, std::vector<OverlaidText> overlays)
{
    return ReadingOrder(picture).pageText(std::move(overlays));
}

ReadingOrder::ReadingOrder(const PagePicture &picture)
{
    for (const PictureItem &item : picture.items) {
        if (const auto *rule = std::get_if<SeparatorRule>(&item))
            m_rules.push_back(rule->top);
    }
    for (const PictureItem &item : picture.items) {
        if (const auto *line = std::get_if<TextLine>(&item))
            m_lines.push_back({ line, lineBox(*line), stripAt(line->start.y()) });
    }
}

int ReadingOrder::stripAt(double y) const
{
    return int(std::count_if(m_rules.begin(), m_rules.end(), [y](double top) { return top < y; }));
}

PageText ReadingOrder::pageText(std::vector<OverlaidText> overlays) const
{
    const std::vector<PictureLine> &lines = m_lines;

    // Each overlaid text goes before the line in place k (after line k - 1).
    // A run goes into the sentence its first text stands in, or under a line
    // above the whole run.
    const auto placeOf
        = [this, &lines](const QRectF &first, const QRectF &box) -> std::pair<size_t, bool> {
        std::optional<size_t> sentence;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (sameRow(lines[i].box, first) && lines[i].box.left() <= first.left()
                && (!sentence || lines[*sentence].box.left() < lines[i].box.left()))
                sentence = i;
        }
        if (sentence)
            return { *sentence + 1, true };
        // Above it in its strip: the lowest line, one over it where there is one.
        const int strip = stripAt(box.center().y());
        std::optional<size_t> above;
        std::optional<size_t> firstInStrip;
        for (size_t i = 0; i < lines.size(); ++i) {
            const PictureLine &line = lines[i];
            if (line.strip != strip)
                continue;
            if (!firstInStrip)
                firstInStrip = i;
            if (line.line->start.y() > box.center().y())
                continue;
            const auto rank = [&box](const PictureLine &l) {
                return std::pair(overlapsAcross(l.box, box), l.line->start.y());
            };
            if (!above || rank(lines[*above]) <= rank(line))
                above = i;
        }
        if (above)
            return { *above + 1, false };
        return { firstInStrip.value_or(lines.size()), false };
    };

    // Texts side by side on a row, a value with its caption and its unit,
    // form a run, placed as one.
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto &a, const auto &b) {
        return a.box.center().y() < b.box.center().y();
    });
    std::vector<std::vector<const OverlaidText *>> rows;
    for (const OverlaidText &overlay : overlays) {
        if (rows.empty() || !sameRow(rows.back().front()->box, overlay.box))
            rows.emplace_back();
        rows.back().push_back(&overlay);
    }
    std::vector<std::vector<OverlaidRow>> places(lines.size() + 1);
    for (auto &row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const auto *a, const auto *b) {
            return a->box.center().x() < b->box.center().x();
        });
        std::vector<OverlaidRow> runs;
        for (const OverlaidText *overlay : row) {
            if (runs.empty()
                || overlay->box.left() - runs.back().box.right() > overlay->box.height() / 2)
                runs.push_back({ {}, overlay->box });
            runs.back().texts.push_back(overlay);
            runs.back().box |= overlay->box;
        }
        for (OverlaidRow &run : runs) {
            const auto [place, inSentence] = placeOf(run.texts.front()->box, run.box);
            run.inSentence = inSentence;
            places[place].push_back(std::move(run));
        }
    }

    PageTextBuilder builder;
    const auto addOverlays = [&builder](const std::vector<OverlaidRow> &rows) {
        for (const OverlaidRow &row : rows) {
            bool captioned = row.inSentence;
            bool first = true;
            for (const OverlaidText *overlay : row.texts) {
                const bool named = !captioned && !overlay->meaning.isEmpty();
                const QString words
                    = named ? overlay->meaning + u' ' + overlay->text : overlay->text;
                builder.add(words, overlay->box, row.inSentence || !first);
                captioned = overlay->meaning.isEmpty() && !overlay->unit;
                first = false;
            }
        }
    };
    addOverlays(places[0]);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool joins = i > 0 && continuesParagraph(*lines[i - 1].line, *lines[i].line)
            && std::all_of(places[i].begin(), places[i].end(),
                           [](const OverlaidRow &row) { return row.inSentence; });
        builder.add(lines[i].line->text, lines[i].box, joins);
        addOverlays(places[i + 1]);
    }
    return builder.text;
}
