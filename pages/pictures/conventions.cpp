// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "conventions.h"

#include "pictures.h"

using namespace PictureColour;

namespace {

QRgb textColour(Ground ground)
{
    return ground == Ground::Blue ? White : Black;
}

} // namespace

std::vector<PicturePart> colourLegend()
{
    return {
        FabricPiece { pictureBox(337, 143, 4509, 788), Inside },
        Paragraph { .text = pictureText(QT_TRANSLATE_NOOP("PagePicture", "BLUE = INSIDE OF BAG")),
                    .start = QPointF(476, 609),
                    .bold = true,
                    .colour = White },
        FabricPiece { pictureBox(9531, 140, 13853, 785), Outside },
        // Set in Arial's outlines rather than in hinted screen glyphs, this
        // text is a little wider than its box was drawn for and would touch
        // the box's right side: it ends as far inside the box as the blue one
        // does.
        Paragraph { .text = pictureText(QT_TRANSLATE_NOOP("PagePicture", "RED = OUTSIDE OF BAG")),
                    .start = QPointF(9684, 582),
                    .bold = true,
                    .endsAt = 13853 - 43 },
    };
}

Paragraph stepHeading(int step, QPointF baseline, double roomTo, Ground ground)
{
    //: The heading of a step's instructions; %1 is the step's number.
    const char *heading = QT_TRANSLATE_NOOP("PagePicture", "STEP %1");
    return { .text = pictureText(heading).arg(step),
             .translation = QCoreApplication::translate("PagePicture", heading).arg(step),
             .start = baseline,
             .size = CharacterHeight::Pt14,
             .bold = true,
             .colour = ground == Ground::Blue ? Heading : Black,
             .roomTo = roomTo };
}

Paragraph instructions(QPointF firstBaseline, const char *utf8, Ground ground)
{
    return { .text = pictureText(utf8),
             .start = firstBaseline,
             .size = CharacterHeight::Pt9,
             .colour = textColour(ground),
             .continuedAt = firstBaseline.x(),
             .rowPitch = 397 };
}

Paragraph instructions(QPointF firstBaseline, const char *utf8, LabelGap gap, const char *label)
{
    Paragraph paragraph = instructions(firstBaseline, utf8);
    paragraph.gap = gap;
    paragraph.labels = { label };
    return paragraph;
}

FilledPolygon fold(std::initializer_list<QPointF> corners)
{
    return FilledPolygon { corners, Outside, Black };
}

FilledPolygon foldedCorner(QPointF left, QPointF apex, QPointF right)
{
    return fold({ left, apex, right });
}

FilledPolygon cornerCut(std::initializer_list<QPointF> corners)
{
    return FilledPolygon { corners, White };
}

FilledPolygon cordEnd(std::initializer_list<QPointF> outline)
{
    return FilledPolygon { outline, Cord, Black };
}

HairLine divider(double x, double top, double bottom)
{
    return HairLine { QPointF(x, top), QPointF(x, bottom) };
}

StitchLine centreMark(double x, double top, double bottom)
{
    return StitchLine { QPointF(x, top), QPointF(x, bottom), 60, 51, 102 };
}

StitchLine whiteStitchLine(QPointF from, QPointF to)
{
    return StitchLine { from, to, 0, 150, 260, White };
}

std::vector<PicturePart> joined(std::initializer_list<std::vector<PicturePart>> groups)
{
    std::vector<PicturePart> items;
    for (const auto &group : groups)
        items.insert(items.end(), group.begin(), group.end());
    return items;
}
