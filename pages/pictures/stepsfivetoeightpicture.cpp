// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "conventions.h"
#include "pictures.h"

namespace {

using namespace PictureColour;

// "Fold top over" ends a little short of the gap left for the fold value, so
// the widest value ("0.75 in.") stays clear of it.
constexpr LabelGap FoldOverGap { 4235, 5504 };

constexpr double Step7Column = 6949;
constexpr double Step8Column = 10737;

std::vector<PicturePart> frame()
{
    return joined({
        colourLegend(),
        { SeparatorRule { 42, 14346, 3495 }, SeparatorRule { 43, 14347, 991 } },
    });
}

std::vector<PicturePart> stepFive()
{
    // The seam along the second fold was drawn with 46 dashes over this span,
    // the last one 91 long: a little closer together than the usual 260.
    StitchLine seam { QPointF(12906, 1838), QPointF(1635, 1838) };
    seam.period = (12906 - 1635 - 91) / 45.0;
    return {
        FabricPiece { pictureBox(461, 1902, 13983, 3195), Inside, true },
        foldedCorner({ 452, 1904 }, { 1076, 1281 }, { 1635, 1904 }),
        foldedCorner({ 12820, 1902 }, { 13444, 1279 }, { 14003, 1902 }),
        Drawstring { pictureBox(-10, 1517, 14312, 1689) },
        labelsRead({ "lblTopDoubleFoldover" }),
        stepHeading(5, QPointF(529, 2434), 2331),
        instructions(QPointF(2461, 2329),
                     //: %1 is the fold-over with its unit (3.0 cm), a word of the sentence.
                     QT_TRANSLATE_NOOP("PagePicture",
                                       "Fold top over %1 and straight stitch as shown.   Make sure "
                                       "that you do not\nstitch through the drawstring!"),
                     FoldOverGap, "lblTopBottomSeam"),
        fold({ { 1011, 1300 }, { 13487, 1300 }, { 12885, 1902 }, { 1592, 1902 } }),
        seam,
        DimensionArrow { QPointF(6217, 1321), QPointF(6217, 1924), ArrowHeads::Small },
        // Leader from the arrow to the value's box.
        FilledPolygon { { { 6324, 1623 }, { 6549, 1697 }, { 6548, 1547 } } },
        HairLine { QPointF(6504, 1623), QPointF(7077, 1623) },
    };
}

std::vector<PicturePart> stepSix()
{
    return joined({
        {
            FabricPiece { pictureBox(358, 4546, 6602, 13487) },
            foldedCorner({ 354, 4548 }, { 642, 3928 }, { 901, 4548 }),
            foldedCorner({ 6065, 4546 }, { 6353, 3926 }, { 6611, 4546 }),
            stepHeading(6, QPointF(503, 5080), 3300),
            cordEnd({ { 6830, 4343 },
                      { 6793, 4281 },
                      { 6846, 4223 },
                      { 6786, 4171 },
                      { 6226, 4171 },
                      { 6160, 4338 } }),
            cordEnd({ { 148, 4343 },
                      { 185, 4281 },
                      { 132, 4223 },
                      { 192, 4171 },
                      { 752, 4171 },
                      { 818, 4338 } }),
            fold({ { 881, 4525 }, { 612, 3947 }, { 6373, 3947 }, { 6095, 4546 }, { 881, 4546 } }),
            // The middle of the width, where the material is folded.
            whiteStitchLine(QPointF(3443, 4653), QPointF(3443, 13339)),
        },
        { instructions(QPointF(741, 6112),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "Determine\n"
                                         "midpoint of\n"
                                         "width and fold in\n"
                                         "half, with inside\n"
                                         "of bag still\n"
                                         "facing you.")) },
        { instructions(QPointF(741, 8694),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "There is no\n"
                                         "stitching\n"
                                         "required in this\n"
                                         "step.")) },
    });
}

std::vector<PicturePart> stepSeven()
{
    return joined({
        {
            FabricPiece { pictureBox(7344, 4506, 10449, 13497) },
            cordEnd({ { 7028, 4243 },
                      { 7065, 4181 },
                      { 7012, 4123 },
                      { 7072, 4071 },
                      { 7632, 4071 },
                      { 7698, 4238 } }),
            foldedCorner({ 7325, 4507 }, { 7613, 3884 }, { 7872, 4507 }),
            stepHeading(7, QPointF(8520, 5027), 10300),
            cordEnd({ { 7149, 4348 },
                      { 7186, 4286 },
                      { 7133, 4228 },
                      { 7193, 4176 },
                      { 7753, 4176 },
                      { 7819, 4343 } }),
            fold({ { 7867, 4485 },
                   { 7598, 3904 },
                   { 10449, 3903 },
                   { 10449, 4505 },
                   { 7867, 4506 } }),
        },
        { instructions(QPointF(7805, 5874),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "Starting at the\n"
                                         "top of the bag,\n"
                                         "straight stitch\n"
                                         "the vertical\n"
                                         "seam, making\n"
                                         "sure that you\n"
                                         "strongly stitch\n"
                                         "the top (folded\n"
                                         "over) portion.\n"
                                         "That area is\n"
                                         "under the most\n"
                                         "stress.  Make\n"
                                         "sure that you\n"
                                         "don't stitch the\n"
                                         "drawstring!")) },
        { instructions(QPointF(7805, 12029),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "Straight stitch\n"
                                         "the bottom of\n"
                                         "the bag.")) },
        {
            whiteStitchLine(QPointF(7502, 4333), QPointF(7502, 13518)),
            whiteStitchLine(QPointF(7293, 13260), QPointF(10303, 13260)),
        },
    });
}

// The two drawstring ends tied together in one overhand knot near the bag's
// opening: a trefoil lying on its side, its left loop opened into the two
// tails that run off to the divider, its right loops partly behind the top
// fold. It is drawn in four pieces, each laid over the ones before it, so that
// along the cord the crossings go over, under, over in turn; the pieces'
// ends are left open where they join.
std::vector<PicturePart> knot()
{
    constexpr double CordWidth = 92;
    // Just right of the divider, the tails level there, so their open ends,
    // which reach a pixel past their last points, fall under it.
    constexpr double TailsEnd = Step8Column + 8;
    auto piece = [](std::initializer_list<QPointF> path) {
        return CordPath { path, CordWidth, false };
    };
    return {
        piece({ { 11156, 4172 },
                { 11063, 4202 },
                { 10972, 4204 },
                { 10898, 4178 },
                { 10818, 4214 },
                { 10780, 4238 },
                { TailsEnd, 4238 } }),
        piece({ { 11156, 4042 },
                { 11233, 4096 },
                { 11280, 4165 },
                { 11290, 4233 },
                { 11266, 4286 },
                { 11214, 4312 },
                { 11149, 4304 },
                { 11086, 4261 },
                { 11042, 4192 },
                { 11026, 4107 } }),
        piece({ { 11026, 4107 },
                { 11042, 4022 },
                { 11086, 3952 },
                { 11149, 3910 },
                { 11214, 3902 },
                { 11266, 3928 },
                { 11290, 3981 },
                { 11280, 4049 },
                { 11233, 4117 },
                { 11156, 4172 } }),
        piece({ { TailsEnd, 3975 },
                { 10780, 3975 },
                { 10818, 3999 },
                { 10898, 4035 },
                { 10972, 4010 },
                { 11063, 4011 },
                { 11156, 4042 } }),
    };
}

std::vector<PicturePart> stepEight()
{
    return joined({
        knot(),
        {
            FabricPiece { pictureBox(11120, 4506, 14009, 13497), Outside },
            stepHeading(8, QPointF(12091, 5027), 13900, Ground::Red),
            fold({ { 11119, 4505 }, { 11364, 3904 }, { 14010, 3903 }, { 14010, 4505 } }),
        },
        { instructions(QPointF(11377, 5874),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "If you wish to\n"
                                         "square off the\n"
                                         "bottom corners\n"
                                         "see the optional\n"
                                         "step then return\n"
                                         "here."),
                       Ground::Red) },
        { instructions(QPointF(11377, 8456),
                       QT_TRANSLATE_NOOP("PagePicture",
                                         "Reach inside\n"
                                         "bag and grab\n"
                                         "bottom and pull\n"
                                         "right side out.\n"
                                         "Near the bag,\n"
                                         "tie both\n"
                                         "drawstrings\n"
                                         "together with an\n"
                                         "overhand\n"
                                         "(granny) knot."),
                       Ground::Red) },
        { instructions(QPointF(11377, 12985), QT_TRANSLATE_NOOP("PagePicture", "You are done!"),
                       Ground::Red) },
    });
}

std::vector<PicturePart> dividers()
{
    return {
        divider(Step7Column, 3537, 13755),
        divider(Step8Column, 3515, 13733),
    };
}

} // namespace

// Steps 5 to 8: the second fold over the drawstring across the top, then
// folding in half, the seams and turning out side by side in three columns.
PagePicture stepsFiveToEightPicture()
{
    return PagePicture {
        14300,
        14300,
        joined({ frame(),
                 stepFive(),
                 stepSix(),
                 stepSeven(),
                 stepEight(),
                 dividers(),
                 { SeparatorRule { 20, 14324, 13692 } } }),
    };
}
