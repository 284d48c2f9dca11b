// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pageid.h"
#include "paragraph.h"
#include "pictureitems.h"

#include <optional>
#include <variant>
#include <vector>

class QPainter;

// How the pictures are made: each page's picture is data, a PagePicture whose
// items (pictureitems.h) and paragraphs (paragraph.h) are written out in
// pictures/<page>picture.cpp with the drawing's own coordinates. pictureFor
// hands out the five pictures, each built on first use; renderPagePicture gives one to
// PictureRenderer, which paints the items in order with a QPainter, its text
// lines laid out once (laidouttext.h) and justified lines with textlayout.h.
// A page keeps a renderer for its picture.

// What a picture is written of: the items it draws and its paragraphs, each
// in its place in the drawing order.
using PicturePart = std::variant<PictureItem, Paragraph>;

// A page's fixed picture: its size and its items in drawing order, in picture
// units of 1/2540 inch, each paragraph's lines standing in its place, in the
// language the program speaks when the picture is made. Where
// no item paints, the picture is transparent. The paragraphs are kept as
// written too, in the order they are read, which is the order they are
// drawn in: screen readers follow it (readingorder.h).
struct PagePicture {
    PagePicture(double width, double height, std::vector<PicturePart> parts);

    double width = 0;
    double height = 0;
    std::vector<PictureItem> items;
    std::vector<Paragraph> paragraphs;
    // Labels set into sentences that a translation moved, in picture units.
    struct MovedLabel {
        const char *name;
        QPointF by;
    };
    std::vector<MovedLabel> movedLabels;
};

const PagePicture &pictureFor(PageId page);

// Draws the picture with its top-left corner at the painter's origin, in
// logical pixels (96 per inch), clipped to the picture's own rectangle, with a
// renderer made for this drawing alone. Given the area to repaint, in the same
// logical pixels, it draws only the items that reach into it; what it paints
// there is the same.
void renderPagePicture(QPainter &painter, const PagePicture &picture,
                       const std::optional<QRectF> &repainted = {});
