// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "readingorder.h"

#include "laidouttext.h"
#include "pagecontent.h"
#include "pagepicture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Matches names by their characters with strcmp, not by pointer. A name missing from the page's
// labels stops a debug build, with that name in the message.
const LabelDesign &labelNamed(const PageContent &page, const char *name)
{
    const auto found = std::find_if(page.labels.begin(), page.labels.end(),
                                    [name](const LabelDesign &l) { return !strcmp(l.name, name); });
    Q_ASSERT_X(found != page.labels.end(), "ReadingOrder", name);
    return *found;
}

// Words stand before a value: a run of the picture's, or a caption label.
bool isWords(const QString &words, const LabelDesign *label)
{
    // For a label piece, words means a caption: a label with no meaning that is not a unit. For a
    // run, it means any text at all. pageText reads a value's meaning only when the piece before
    // it was not words, so a value after its caption or inside a sentence is read bare.
    return label ? !label->meaning && label->role != LabelRole::Unit : !words.isEmpty();
}

} // namespace

ReadingOrder::ReadingOrder(const PagePicture &picture, const PageContent &page)
{
    const QPointF pictureOrigin = QPointF(page.pictureOrigin) / TwipsPerPixel;
    for (const Paragraph &paragraph : picture.paragraphs) {
        std::vector<Piece> &pieces = m_paragraphs.emplace_back();
        // A paragraph with its own spoken text is read as that text alone, in one piece whose box
        // joins the boxes of all its lines. Its runs and labels are then not read one by one.
        if (!paragraph.spoken.isEmpty()) {
            QRectF box;
            for (const TextLine &line : paragraphLines(paragraph))
                box |= textLineBox(line);
            pieces.push_back({ paragraph.spoken, nullptr, box });
            continue;
        }
        for (const ParagraphPiece &piece : paragraphPieces(paragraph)) {
            if (piece.run) {
                pieces.push_back(
                    { piece.run->text.simplified(), nullptr, textLineBox(*piece.run) });
                continue;
            }
            // A label's words stay empty here and are asked for in pageText, so a changed value
            // needs no new ReadingOrder. Its box goes from twips to pixels, is made relative to
            // the picture's origin and is scaled into picture units. labelMoved is added after
            // that division, so it is taken in picture units.
            const LabelDesign &label = labelNamed(page, piece.label);
            const QRectF box = QRectF(twipsToPixels(label.twips)).translated(-pictureOrigin);
            pieces.push_back({ {},
                               &label,
                               QRectF(box.topLeft() / PixelsPerPictureUnit + piece.labelMoved,
                                      box.size() / PixelsPerPictureUnit) });
        }
    }
}

PageText ReadingOrder::pageText(const ShownLabelText &shown) const
{
    PageText text;
    for (const std::vector<Piece> &paragraph : m_paragraphs) {
        bool afterWords = false;
        bool first = true;
        for (const Piece &piece : paragraph) {
            QString words = piece.words;
            if (piece.label) {
                words = shown(piece.label->name).simplified();
                // A label that shows nothing is not read.
                if (words.isEmpty())
                    continue;
                if (piece.label->meaning && !afterWords)
                    words = QCoreApplication::translate("LabelDesign", piece.label->meaning) + u' '
                        + words;
            }
            // The separator is a line break between paragraphs and a space within one. It is
            // appended after the previous piece and counted in that piece's length, so "STEP 1"
            // followed by a new paragraph is a piece at 0 of length 7. No separator goes before
            // the very first piece.
            if (!text.pieces.empty()) {
                text.text += first ? u'\n' : u' ';
                ++text.pieces.back().length;
            }
            text.pieces.push_back({ text.text.size(), words.size(), piece.box });
            text.text += words;
            // Reached only for a piece that was read: a skipped empty label leaves the previous
            // state, so a value after it still counts as following words.
            afterWords = isWords(piece.words, piece.label);
            first = false;
        }
    }
    return text;
}

QStringList pictureTextInReadingOrder(const PagePicture &picture)
{
    QStringList paragraphs;
    for (const Paragraph &paragraph : picture.paragraphs) {
        QStringList runs;
        for (const TextLine &line : paragraphLines(paragraph))
            runs.append(line.text.simplified());
        if (!runs.isEmpty())
            paragraphs.append(runs.join(u' '));
    }
    return paragraphs;
}
