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

std::vector<PictureItem> colourLegend()
{
    TextLine red { QPointF(9684, 582),
                   pictureText(QT_TRANSLATE_NOOP("PagePicture", "RED = OUTSIDE OF BAG")),
                   CharacterHeight::Pt10, true, Black };
    // Set in Arial's outlines rather than in hinted screen glyphs, this text
    // is a little wider than its box was drawn for and would touch the box's
    // right side: it ends as far inside the box as the blue one does.
    red.endsAt = 13853 - 43;
    return {
        FabricPiece { pictureBox(337, 143, 4509, 788), Inside },
        TextLine { QPointF(476, 609),
                   pictureText(QT_TRANSLATE_NOOP("PagePicture", "BLUE = INSIDE OF BAG")),
                   CharacterHeight::Pt10, true, White },
        FabricPiece { pictureBox(9531, 140, 13853, 785), Outside },
        red,
    };
}

TextLine stepHeading(int step, QPointF baseline, Ground ground)
{
    return TextLine { baseline, pictureText(QT_TRANSLATE_NOOP("PagePicture", "STEP %1")).arg(step),
                      CharacterHeight::Pt14, true, ground == Ground::Blue ? Heading : Black };
}

TextLine instruction(QPointF baseline, const char *utf8, Ground ground,
                     std::optional<double> endsAt)
{
    TextLine line { baseline, pictureText(utf8), CharacterHeight::Pt9, false, textColour(ground) };
    line.endsAt = endsAt;
    return line;
}

std::vector<PictureItem> instructionColumn(QPointF firstBaseline,
                                           std::initializer_list<const char *> lines, Ground ground)
{
    constexpr double RowPitch = 397;
    std::vector<PictureItem> items;
    QPointF baseline = firstBaseline;
    for (const char *line : lines) {
        items.push_back(instruction(baseline, line, ground));
        baseline.ry() += RowPitch;
    }
    return items;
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

std::vector<PictureItem> joined(std::initializer_list<std::vector<PictureItem>> groups)
{
    std::vector<PictureItem> items;
    for (const auto &group : groups)
        items.insert(items.end(), group.begin(), group.end());
    return items;
}
