// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "readingorder.h"

#include "pagepicture.h"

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

} // namespace

QStringList pictureTextInReadingOrder(const PagePicture &picture)
{
    QStringList paragraphs;
    const TextLine *before = nullptr;
    for (const PictureItem &item : picture.items) {
        const auto *line = std::get_if<TextLine>(&item);
        if (!line)
            continue;
        if (before && continuesParagraph(*before, *line))
            paragraphs.last() += u' ' + line->text;
        else
            paragraphs.append(line->text);
        before = line;
    }
    // Justified lines keep the double spaces of the page; a listener needs none.
    for (QString &paragraph : paragraphs)
        paragraph = paragraph.simplified();
    return paragraphs;
}
