// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pictures.h"

namespace {

using namespace PictureColour;
namespace Size = CharacterHeight;

TextLine text(double x, double baseline, double size, const char *utf8,
              std::optional<double> justifyTo = {})
{
    return TextLine { QPointF(x, baseline), pictureText(utf8), size, false, Black, justifyTo };
}

// A natural line that a label follows: it must not run into the label.
TextLine textEndingAt(double x, double baseline, double size, const char *utf8, double endsAt)
{
    TextLine line = text(x, baseline, size, utf8);
    line.endsAt = endsAt;
    return line;
}

// The right edge that the justified lines of the text block end at.
constexpr double TextBlockEnd = 14018;

} // namespace

// The Layout page: instructions above, three column headings over the diagram,
// the drawstring box at the bottom left. Everything else stays transparent so
// the diagram beneath shows through. The texts are listed in reading order.
PagePicture layoutPicture()
{
    return PagePicture {
        14500,
        14800,
        {
            // Drawstring box, its frame band mostly clipped away below and left.
            FilledBox { pictureBox(1, 14231, 7092, 14831), LightGrey },
            RoundedFrame { pictureBox(-29, 14201, 7122, 14861), 60, 30, Black },

            // The text block: two paragraphs with indented first lines.
            text(1415, 450, Size::Pt10,
                 QT_TRANSLATE_NOOP(
                     "PagePicture",
                     "Refer to the layout below to determine the size of rectangular material that "
                     "you will"),
                 TextBlockEnd),
            text(306, 873, Size::Pt10,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "require to complete this project.  You can make your rectangle "
                                   "out of a single "
                                   "piece of"),
                 TextBlockEnd),
            text(306, 1296, Size::Pt10,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "material or you can make something from the scraps that you "
                                   "have lying around.")),
            text(
                1089, 1984, Size::Pt10,
                QT_TRANSLATE_NOOP(
                    "PagePicture",
                    "I will leave it up to you to determine what type and weight of fabric will be "
                    "suitable for"),
                TextBlockEnd),
            text(306, 2407, Size::Pt10,
                 QT_TRANSLATE_NOOP("PagePicture",
                                   "your application.   The drawstring cord is typically \u00BC "
                                   "inch in diameter.   "
                                   "If you are using a"),
                 TextBlockEnd),
            text(306, 2830, Size::Pt10,
                 QT_TRANSLATE_NOOP(
                     "PagePicture",
                     "drawstring that is significantly smaller or larger than this value then you "
                     "may have to"),
                 TextBlockEnd),
            text(306, 3253, Size::Pt10,
                 QT_TRANSLATE_NOOP("PagePicture", "adjust the top fold-over dimension.")),

            // Seam allowance captions; the allowance labels follow them.
            textEndingAt(
                313, 3810, Size::Pt10,
                QT_TRANSLATE_NOOP("PagePicture", "Each side seam and bottom seam allowance ="),
                7468),
            textEndingAt(2827, 4233, Size::Pt10,
                         QT_TRANSLATE_NOOP("PagePicture", "Top foldover seam allowance ="), 7457),

            // Note box.
            OutlineBox { pictureBox(9919, 3382, 13987, 4137) },
            text(10122, 3678, Size::Pt8,
                 QT_TRANSLATE_NOOP("PagePicture", "This program automatically"), 13791),
            text(10122, 4048, Size::Pt8,
                 QT_TRANSLATE_NOOP("PagePicture", "adds the seam allowances.")),

            // The rule under the text block and the bars between the columns.
            FilledBox { pictureBox(0, 4551, 14541, 4611) },
            FilledBox { pictureBox(7070, 4580, 7130, 14808) },
            FilledBox { pictureBox(10700, 4558, 10760, 14830) },

            // Heading rule, slightly higher at its right end.
            FilledPolygon { { { 0, 5663 }, { 14540, 5640 }, { 14541, 5699 }, { 1, 5722 } } },

            // Column headings.
            text(2490, 5054, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "MATERIAL")),
            text(2437, 5530, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "REQUIRED")),
            text(7449, 5054, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "FINISHED BAG")),
            text(8256, 5530, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "(FLAT)")),
            text(11180, 5054, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "FINISHED BAG")),
            text(11021, 5530, Size::Pt12, QT_TRANSLATE_NOOP("PagePicture", "(PERSPECTIVE)")),

            textEndingAt(185, 14658, Size::Pt12,
                         QT_TRANSLATE_NOOP("PagePicture", "Drawstring Length ="), 3816),
        },
    };
}
