// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>
#include <QStringList>

#include <functional>
#include <vector>

struct LabelDesign;
struct PageContent;
struct PagePicture;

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

// The text a page's label shows now, by the label's name.
using ShownLabelText = std::function<QString(const char *name)>;

// A page's text in the order its picture's paragraphs are read, each with
// the labels set into it as they read now. A value is read with its meaning
// ("Material width 80.5 cm") unless words stand before it: in a sentence, or
// after its caption. The picture's lines are measured once, when it is made:
// a page keeps one and takes its text anew when it is read after a label
// changed.
class ReadingOrder {
public:
    ReadingOrder(const PagePicture &picture, const PageContent &page);
    PageText pageText(const ShownLabelText &shown) const;

private:
    // A run of the picture's words, or a label set among them.
    struct Piece {
        QString words;
        const LabelDesign *label = nullptr;
        QRectF box; // in picture units
    };
    std::vector<std::vector<Piece>> m_paragraphs;
};

// The picture's own words, paragraph by paragraph, without the labels.
QStringList pictureTextInReadingOrder(const PagePicture &picture);
