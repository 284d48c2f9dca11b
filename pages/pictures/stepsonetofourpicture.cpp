// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "conventions.h"
#include "pictures.h"

namespace {

using namespace PictureColour;

// "Fold top over" ends a little short of the gap left for the fold-over value,
// so the widest value ("1.50 in.") stays clear of it.
constexpr LabelGap FoldOverGap { 4260, 5371 };

std::vector<PicturePart> stepOne()
{
    return {
        FabricPiece { pictureBox(329, 1139, 13852, 3978), Inside, true },
        Paragraph { .text = pictureText(QT_TRANSLATE_NOOP("PagePicture", "TOP OF BAG")),
                    .start = QPointF(5636, 1720),
                    .colour = White },
        // The width written on the arrow across the sheet.
        labelsRead({ "WidthTotal", "lbl10" }),
        DimensionArrow { QPointF(322, 2241), QPointF(13853, 2241), ArrowHeads::Long },
        stepHeading(1, QPointF(397, 2990), 2357),
        instructions(QPointF(2487, 2884),
                     QT_TRANSLATE_NOOP("PagePicture",
                                       "Lay material so that top is away from you and inside of "
                                       "material is facing\nup on table.")),
    };
}

std::vector<PicturePart> stepTwo()
{
    return {
        FabricPiece { pictureBox(281, 4413, 13853, 6864), Inside, true },
        fold({ { 276, 4412 }, { 13838, 4412 }, { 13838, 5595 }, { 276, 5595 } }),
        StitchLine { QPointF(13781, 5500), QPointF(371, 5500) },
        DimensionArrow { QPointF(6690, 4410), QPointF(6690, 5571), ArrowHeads::Short },
        labelsRead({ "lblTopFoldover" }),
        stepHeading(2, QPointF(370, 6112), 2357),
        instructions(QPointF(2487, 6033),
                     //: %1 is the fold-over with its unit (3.0 cm), a word of the sentence.
                     QT_TRANSLATE_NOOP("PagePicture",
                                       "Fold top over %1 and straight stitch seam.  This gives you "
                                       "a double\nthickness of material (for durability) where "
                                       "drawstring will slide."),
                     FoldOverGap, "lblTopBottomSeam"),
    };
}

std::vector<PicturePart> stepThree()
{
    return {
        FabricPiece { pictureBox(323, 7380, 13845, 9831), Inside, true },
        fold({ { 318, 7379 }, { 13829, 7379 }, { 13829, 8562 }, { 318, 8562 } }),
        StitchLine { QPointF(13823, 8489), QPointF(413, 8489) },
        cornerCut({ { 1547, 7282 }, { 257, 8572 }, { 257, 7305 }, { 1547, 7305 } }),
        cornerCut({ { 12625, 7282 }, { 13915, 8572 }, { 13915, 7305 }, { 12625, 7305 } }),
        StitchLine { QPointF(1482, 7378), QPointF(1482, 8518) },
        StitchLine { QPointF(12711, 7399), QPointF(12711, 8539) },
        DimensionArrow { QPointF(301, 8028), QPointF(1525, 8028), ArrowHeads::Small },
        // Leader from the corner label down to the arrow.
        HairLine { QPointF(516, 7636), QPointF(596, 7886) },
        FilledPolygon { { { 651, 8058 }, { 653, 7820 }, { 511, 7866 } } },
        // Extension mark where the corner fold is measured from.
        HairLine { QPointF(323, 7851), QPointF(323, 7998) },
        HairLine { QPointF(323, 8108), QPointF(323, 8258) },
        HairLine { QPointF(323, 8368), QPointF(323, 8518) },
        labelsRead({ "lblDogEarDimension" }),
        stepHeading(3, QPointF(397, 9075), 2278),
        instructions(QPointF(2408, 8970),
                     QT_TRANSLATE_NOOP("PagePicture",
                                       "Fold corners in at 45\u00B0 angle and straight stitch "
                                       "vertical and horizontal seams.\nYou can combine Steps 2 "
                                       "and 3 into one step if you wish.")),
    };
}

std::vector<PicturePart> stepFour()
{
    return {
        FabricPiece { pictureBox(299, 10650, 13821, 13101), Inside, true },
        fold({ { 294, 10649 }, { 13805, 10649 }, { 13805, 11832 }, { 294, 11832 } }),
        StitchLine { QPointF(13799, 11759), QPointF(389, 11759) },
        StitchLine { QPointF(12644, 10647), QPointF(12644, 11787) },
        StitchLine { QPointF(1459, 10669), QPointF(1459, 11809) },
        cornerCut({ { 1524, 10531 }, { 234, 11821 }, { 234, 10554 }, { 1524, 10554 } }),
        cornerCut({ { 12579, 10488 }, { 13869, 11778 }, { 13869, 10511 }, { 12579, 10511 } }),
        Drawstring { pictureBox(-284, 10820, 14300, 11080) },
        centreMark(7100, 10701, 11317),
        // Each half of the width, from a corner seam to the middle.
        DimensionArrow { QPointF(1507, 11426), QPointF(7141, 11426), ArrowHeads::Long },
        DimensionArrow { QPointF(7141, 11426), QPointF(12691, 11426), ArrowHeads::Long },
        labelsRead({ "WidthLeft", "lbl13" }),
        labelsRead({ "WidthRight", "lbl14" }),
        stepHeading(4, QPointF(370, 12329), 2145),
        instructions(QPointF(2275, 12224),
                     QT_TRANSLATE_NOOP("PagePicture",
                                       "Determine middle of drawstring and middle of material "
                                       "width.  Straight stitch\nthe drawstring to the upper half "
                                       "of folded top.   This anchors the drawstring.")),
    };
}

std::vector<PicturePart> separatorRules()
{
    std::vector<PicturePart> rules;
    for (double top : { 991, 4110, 7057, 10240, 13316 })
        rules.push_back(SeparatorRule { 0, 14300, top });
    return rules;
}

} // namespace

// Steps 1 to 4: one strip a step, each a sheet of fabric drawn from above
// with the step's heading and instructions on it, between grey rules. The
// values written on a step's drawing are read before its heading.
PagePicture stepsOneToFourPicture()
{
    return PagePicture {
        14300,
        14300,
        joined({ colourLegend(), stepOne(), stepTwo(), stepThree(), stepFour(), separatorRules() }),
    };
}
