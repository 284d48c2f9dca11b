// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pictures.h"

namespace {

using namespace PictureColour;
namespace Size = CharacterHeight;

// The right edge that the justified lines of the text block end at.
constexpr double TextBlockEnd = 14018;

// A paragraph of the text block: its first line indented to `firstX`, the
// others at the margin, every line but the last justified.
Paragraph textBlock(double firstX, double baseline, const char *utf8)
{
    return { .text = pictureText(utf8),
             .start = QPointF(firstX, baseline),
             .continuedAt = 306,
             .rowPitch = 423,
             .justifyTo = TextBlockEnd };
}

// A caption that labels follow on its line: it must not run into them, and
// the first starts at x `labelAt`.
Paragraph caption(double x, double baseline, double size, const char *utf8, double labelAt,
                  std::vector<const char *> labels)
{
    return { .text = pictureText(utf8),
             .start = QPointF(x, baseline),
             .size = size,
             .gap = LabelGap { labelAt },
             .labels = std::move(labels) };
}

// A column heading in two centred lines; a translation may take the column,
// a little short of the bars on either side.
Paragraph heading(QPointF first, double secondX, double columnLeft, double columnRight,
                  const char *utf8)
{
    return { .text = pictureText(utf8),
             .start = first,
             .size = Size::Pt12,
             .continuedAt = secondX,
             .rowPitch = 476,
             .centred = true,
             .roomTo = columnRight - 150,
             .roomFrom = columnLeft + 150 };
}

} // namespace

// The Layout page: instructions above, three column headings over the diagram,
// the drawstring box at the bottom left. Everything else stays transparent so
// the diagram beneath shows through. The paragraphs are listed in reading
// order, each column's values under its heading.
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
            textBlock(1415, 450,
                      QT_TRANSLATE_NOOP("PagePicture",
                                        "Refer to the layout below to determine the size of "
                                        "rectangular material that you will\n"
                                        "require to complete this project.  You can make your "
                                        "rectangle out of a single piece of\n"
                                        "material or you can make something from the scraps that "
                                        "you have lying around.")),
            textBlock(1089, 1984,
                      QT_TRANSLATE_NOOP("PagePicture",
                                        "I will leave it up to you to determine what type and "
                                        "weight of fabric will be suitable for\n"
                                        "your application.   The drawstring cord is typically "
                                        "\u00BC inch in diameter.   If you are using a\n"
                                        "drawstring that is significantly smaller or larger than "
                                        "this value then you may have to\n"
                                        "adjust the top fold-over dimension.")),

            // Seam allowance captions, each followed by its allowance.
            caption(
                313, 3810, Size::Pt10,
                //: %1 is the allowance with its unit, set after the caption: keep it at its end.
                QT_TRANSLATE_NOOP("PagePicture", "Each side seam and bottom seam allowance = %1"),
                7468, { "lblSideSeam" }),
            caption(
                2827, 4233, Size::Pt10,
                //: %1 is the allowance with its unit, set after the caption: keep it at its end.
                QT_TRANSLATE_NOOP("PagePicture", "Top foldover seam allowance = %1"), 7457,
                { "lblTopBottomSeam" }),

            // Note box.
            OutlineBox { pictureBox(9919, 3382, 13987, 4137) },
            Paragraph {
                .text = pictureText(QT_TRANSLATE_NOOP(
                    "PagePicture", "This program automatically\nadds the seam allowances.")),
                .start = QPointF(10122, 3678),
                .size = Size::Pt8,
                .continuedAt = 10122,
                .rowPitch = 370,
                .justifyTo = 13791 },

            // The rule under the text block and the bars between the columns.
            FilledBox { pictureBox(0, 4551, 14541, 4611) },
            FilledBox { pictureBox(7070, 4580, 7130, 14808) },
            FilledBox { pictureBox(10700, 4558, 10760, 14830) },

            // Heading rule, slightly higher at its right end.
            FilledPolygon { { { 0, 5663 }, { 14540, 5640 }, { 14541, 5699 }, { 1, 5722 } } },

            // Column headings, each over the dimensions of its figure.
            heading(QPointF(2490, 5054), 2437, 0, 7070,
                    QT_TRANSLATE_NOOP("PagePicture", "MATERIAL\nREQUIRED")),
            labelsRead({ "Label8", "MaterialWidthValue", "lbl3" }),
            labelsRead({ "Label4", "MaterialLengthValue", "lbl4" }),
            heading(QPointF(7449, 5054), 8256, 7130, 10700,
                    QT_TRANSLATE_NOOP("PagePicture", "FINISHED BAG\n(FLAT)")),
            labelsRead({ "Label3", "FinishedWidthValue", "lbl5" }),
            labelsRead({ "Label5", "FinishedLengthValue", "lbl6" }),
            heading(QPointF(11180, 5054), 11021, 10760, 14500,
                    QT_TRANSLATE_NOOP("PagePicture", "FINISHED BAG\n(PERSPECTIVE)")),
            labelsRead({ "Label13", "Diameter", "lbl7" }),
            labelsRead({ "Label10", "PerspectiveLength", "lbl8" }),

            caption(185, 14658, Size::Pt12,
                    //: %1 is the cord's length and %2 its unit, both set after the caption: keep
                    //: them at its end.
                    QT_TRANSLATE_NOOP("PagePicture", "Drawstring Length = %1 %2"), 3816,
                    { "DrawstringLength", "lbl9" }),
        },
    };
}
