// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "conventions.h"
#include "picturegeometry.h"
#include "pictures.h"

#include <QLineF>

namespace {

using namespace PictureColour;

// The bottom peak folded up: the inside of the bag again, lit from above.
constexpr QRgb FoldedPeak = 0x0099FF;

// A paragraph of the text block, a row every 423 units: the first at x
// `first`, the others at x `rest` (a hanging indent when they differ).
Paragraph textBlock(double firstBaseline, double first, double rest, const char *utf8)
{
    return { .text = pictureText(utf8),
             .start = QPointF(first, firstBaseline),
             .continuedAt = rest,
             .rowPitch = 423 };
}

// An item of the list below the opening lines: a hyphen at x 450, the rest
// of the item continued under its first word.
Paragraph listItem(double firstBaseline, const char *utf8)
{
    return textBlock(firstBaseline, 450, 650, utf8);
}

// The letter that names a seam, white on the fabric beside it.
Paragraph seamLetter(QPointF baseline, const char *letter, const char *spoken)
{
    return { .text = pictureText(letter),
             .start = baseline,
             .bold = true,
             .colour = White,
             .spoken = pictureText(spoken) };
}

// A row of stitches across a jaw, given by the centres of its first and last
// dashes; the row stops where the jaw does, so its last dash is cut to 125.
StitchLine jawStitches(QPointF firstCentre, QPointF lastCentre)
{
    constexpr double Thickness = 60;
    constexpr double Dash = 150;
    constexpr double Period = 260;
    constexpr double LastDash = 125;
    const QPointF along = (lastCentre - firstCentre) / QLineF(firstCentre, lastCentre).length();
    return StitchLine { firstCentre - along * (Dash / 2), lastCentre + along * (LastDash / 2),
                        Thickness, Dash, Period };
}

// The two sentences that lead in to the list of what to do.
std::vector<PicturePart> leadIn()
{
    return {
        textBlock(529, 159, 159,
                  QT_TRANSLATE_NOOP("PagePicture",
                                    "To give a professional look to the bag you can square off the "
                                    "bottom corners.   Depending\non how far from the corner you "
                                    "stitch, you will lose some volume inside the bag.")),
        textBlock(1575, 159, 159,
                  QT_TRANSLATE_NOOP("PagePicture", "Immediately after Step 7 do the following:")),
    };
}

// The bag laid flat, side seam on top, seen at an angle: the body from the
// bottom end at lower left to the opening at upper right, the folded-up peak
// over the flat one, and the seams stitched across both.
std::vector<PicturePart> flattenedBag()
{
    return {
        FilledPolygon {
            { { 11485, 7185 }, { 3117, 9959 }, { 4343, 13015 }, { 13636, 9228 } }, Inside, Black },
        FilledPolygon { { { 1440, 10282 }, { 2795, 9185 }, { 4344, 12993 } }, FoldedPeak, Black },
        // Bottom seam on the flat peak, side seam, fold between the jaws.
        HairLine { QPointF(794, 12179), QPointF(2795, 11551) },
        HairLine { QPointF(3655, 11207), QPointF(12190, 8222) },
        HairLine { QPointF(1461, 10282), QPointF(4344, 12992) },
        jawStitches(QPointF(1073, 11537), QPointF(2018, 12412)),
        jawStitches(QPointF(2399, 9624), QPointF(3329, 10516)),
        // The folded-up peak's bottom seam, right above the flat one's.
        HairLine { QPointF(2816, 11551), QPointF(2816, 9163) },
        HairLine { QPointF(11184, 7270), QPointF(13358, 9335) },
    };
}

// A line of the key to the letters, which a translation may take into the
// free room left of the bag.
Paragraph seamKey(double baseline, const char *utf8)
{
    Paragraph key = textBlock(baseline, 291, 291, utf8);
    key.roomTo = 3000;
    return key;
}

std::vector<PicturePart> seamNames()
{
    return {
        //: The key to the letter A on the drawing: the letter must be the one the drawing shows.
        seamKey(6641, QT_TRANSLATE_NOOP("PagePicture", "A = Side Seam")),
        seamKey(7264, QT_TRANSLATE_NOOP("PagePicture", "B = Bottom Seam")),
        //: The letter on the drawing that marks the side seam.
        seamLetter(QPointF(8096, 9499), QT_TRANSLATE_NOOP("PagePicture", "A"),
                   //: What a screen reader says for the letter A on the drawing.
                   QT_TRANSLATE_NOOP("PagePicture", "A, side seam")),
        //: The letter on the drawing that marks the bottom seam.
        seamLetter(QPointF(2514, 10795), QT_TRANSLATE_NOOP("PagePicture", "B"),
                   QT_TRANSLATE_NOOP("PagePicture", "B, bottom seam")),
        seamLetter(QPointF(1931, 11642), QT_TRANSLATE_NOOP("PagePicture", "B"),
                   QT_TRANSLATE_NOOP("PagePicture", "B, bottom seam")),
    };
}

std::vector<PicturePart> instructions()
{
    return {
        listItem(2143,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "- turn bag 90\u00B0 so that the side seam is facing up.  "
                                   "Flatten out the bag as shown.\nYou will notice that the two "
                                   "bottom corners of the bag will want to end in peaks.\nFold one "
                                   "peak up and fold the other flat (it will look like the jaws of "
                                   "an alligator).")),
        listItem(3612,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "- sew a straight stitch across the dotted lines as shown.   "
                                   "When stitching the \u201Ctop\njaw\u201D make sure that the "
                                   "bottom and side seams are aligned one above the other.")),
        listItem(4658,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "- return to Step 8 to turn bag right side out.   The bag will "
                                   "now have squared off\ncorners.")),
    };
}

// The top fold at the bag's opening, the drawstring knotted where the side
// seam meets it and its two loose ends.
std::vector<PicturePart> drawstringEnd()
{
    constexpr QPointF KnotTop(12356, 7996);
    constexpr QPointF KnotRight(12575, 8215);
    constexpr double Waviness = 60;
    constexpr double CordWidth = 90;
    return {
        fold({ { 11493, 7184 },
               { 13641, 9227 },
               { 13388, 9339 },
               { 11218, 7269 },
               { 11483, 7183 } }),
        Polyline { { { 12197, 8221 }, KnotRight, KnotTop }, true },
        CordPath { wavyPath(KnotTop, QPointF(12170, 6430), Waviness, 2), CordWidth },
        CordPath { wavyPath(KnotRight, QPointF(14062, 8000), Waviness, 2), CordWidth },
    };
}

} // namespace

// Squared bag ends: how to square off the bottom corners, above a grey rule,
// and the flattened bag drawn in perspective below it.
PagePicture squaredEndsPicture()
{
    // The flat peak comes first: the body and the folded-up peak lie over it.
    const FilledPolygon lowerJaw {
        { { 754, 12175 }, { 1442, 10261 }, { 4324, 12993 }, { 797, 12218 } }, Inside, Black
    };
    return PagePicture {
        14300,
        14300,
        // The paragraphs come in reading order: what to do, then the names of
        // the seams.
        joined({ { lowerJaw, SeparatorRule { 42, 14346, 6069 } },
                 leadIn(),
                 instructions(),
                 flattenedBag(),
                 seamNames(),
                 drawstringEnd() }),
    };
}
