// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>
#include <QStringList>

#include <vector>

struct PagePicture;
struct TextLine;

// The text of a page picture as a screen reader reads it: the picture's text
// lines in the order the picture lists them, gathered into paragraphs, one
// string each. A line continues the paragraph of the text line before it when
// it has the same size and weight and is either the rest of the same line,
// after a gap left for a label, or the next row down, not far right of where
// the line before it starts (an indented first line, a hanging indent or a
// centred heading). Anything else starts a new paragraph: a heading, a gap of
// a blank row, a caption beside a paragraph, the next column.
QStringList pictureTextInReadingOrder(const PagePicture &picture);

// A text shown over the picture: a value, its unit, a caption, a link. Its
// box is in picture units from the picture's top-left.
struct OverlaidText {
    QString text;
    QRectF box;
    // What a value is, read before it where it stands alone on a drawing.
    QString meaning;
    bool unit = false; // the unit beside a value
};

// A page's whole text as a screen reader reads it, paragraphs on lines of
// their own, with the box (in picture units) each piece of it stands in.
struct PageText {
    struct Piece {
        qsizetype start = 0; // offset in `text`
        qsizetype length = 0; // the piece with the space or line break after it
        QRectF box;
    };
    QString text;
    std::vector<Piece> pieces;
};

// The picture's text with the texts shown over it, each where a reader of the
// page meets it: a text on the row of a picture line follows the rightmost
// line that starts left of it on that row (a value in a sentence, a value
// after its caption); any other follows the last line above it in its strip
// between the separator rules, or starts the strip. Texts side by side on a
// row go left to right on one line. A value is read with its meaning unless
// it stands in a sentence or after its caption.
PageText pageTextInReadingOrder(const PagePicture &picture,
                                std::vector<OverlaidText> overlays = {});

// The same for one picture again and again, its lines measured once: a page
// keeps one and takes its text anew when it is read after a label changed.
class ReadingOrder {
public:
    explicit ReadingOrder(const PagePicture &picture);
    PageText pageText(std::vector<OverlaidText> overlays) const;

    struct PictureLine {
        const TextLine *line;
        QRectF box; // in picture units
        int strip; // how many separator rules stand above it
    };

private:
    int stripAt(double y) const;

    std::vector<double> m_rules;
    std::vector<PictureLine> m_lines;
};
