// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagecontent.h"

#include <cmath>

namespace {

// Each design pairs a family with a point size; the later fields are flags that only TitleFont and
// LinkFont set, both at the same 12 points as Arial12.
constexpr FontDesign Arial8 { "Arial", 8.25 };
constexpr FontDesign Arial9 { "Arial", 9 };
constexpr FontDesign Arial975 { "Arial", 9.75 };
constexpr FontDesign Arial1125 { "Arial", 11.25 };
constexpr FontDesign Arial12 { "Arial", 12 };
constexpr FontDesign TitleFont { "Arial", 12, true };
constexpr FontDesign LinkFont { "Arial", 12, true, true };

// Every alignment here keeps text at the top of its rectangle; only the title and PRINT labels
// centre it vertically instead.
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;

// TitleLook and PrintLook differ only in their fill colour; LinkLook fills with LabelFill::Window
// and leaves the remaining fields at their defaults.
constexpr LabelLook TitleLook { 0x000000, LabelFill::Colour, 0xFFFF00, true };
constexpr LabelLook PrintLook { 0x000000, LabelFill::Colour, 0xFFC0C0, true };
constexpr LabelLook LinkLook { 0x8080FF, LabelFill::Window };

// The title label runs past the right edge of the client area, so its right
// border never shows.
LabelDesign title(const char *text, int width)
{
    // The title is always named "Label1" and is 300 twips high at the client area's top-left
    // corner; only its width changes from page to page.
    LabelDesign design { "Label1",  QRect(0, 0, width, 300),
                         TitleFont, Qt::AlignHCenter | Qt::AlignVCenter,
                         TitleLook, text };
    // The role is assigned after the label is built, so the rest of the design stays positional.
    design.role = LabelRole::Title;
    return design;
}

// The PRINT label stands in the bottom-right corner, partly outside the client area.
LabelDesign print(int left, int top)
{
    // The rectangle is 690 by 285 twips, which twipsToPixels turns into 46 by 19 pixels.
    LabelDesign design { "PrintThisForm", QRect(left, top, 690, 285), Arial975,
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         //: The button that prints the page, in a small box: one short word.
                         PrintLook, QT_TRANSLATE_NOOP("LabelDesign", "PRINT") };
    design.role = LabelRole::Print;
    return design;
}

// A label that opens `address` on the desktop.
LabelDesign link(const char *name, QRect twips, const char *caption, const char *address)
{
    // The caption is what the label shows and `address` is what it opens, so the two can differ:
    // the mail link shows MakerMailAddress but opens MakerMailLink. At 2250 twips wide, that label
    // is the 150 pixels the header requires the mail address to fit.
    LabelDesign design { name, twips, LinkFont, Left, LinkLook, caption, nullptr, address };
    design.role = LabelRole::Link;
    return design;
}

// The only page without a PRINT label or a drawing sentence: `lines` is empty and `drawing` keeps
// its nullptr default.
PageContent introduction()
{
    // Labels stack from first to last, so the title sits above the web link and below the mail
    // link.
    return { PageId::Introduction,
             "frm1Introduction",
             QPoint(0, 240),
             {
                 link("btnWebLinks_Zarvo", QRect(3480, 5100, 4050, 285), MakerWebCaption,
                      MakerWebAddress),
                 title(QT_TRANSLATE_NOOP("LabelDesign", "INTRODUCTION"), 8140),
                 link("btnWebLinks_ZarvoMail", QRect(600, 6000, 2250, 285), MakerMailAddress,
                      MakerMailLink),
             },
             {} };
}

// Captions, values and units are laid out in rows 240 twips apart (3480, then 3720), and the
// columns meet edge to edge. For example, "lbl3" starts at 2550 twips, just past the 2535 where
// its value ends.
PageContent layout()
{
    // QT_TRANSLATE_NOOP only marks the strings for extraction and yields the English literal, so
    // every text here stays English until it is looked up later in the "LabelDesign" or
    // "PageContent" context.
    return {
        PageId::Layout,
        "frm2Layout",
        QPoint(0, 240),
        {
            title(QT_TRANSLATE_NOOP("LabelDesign", "LAYOUT"), 8160),
            print(7470, 8355),
            showing(ShownValue::SideSeamAllowance,
                    { "lblSideSeam", QRect(4320, 2205, 855, 225), Arial9, Left, BlackOnClear,
                      //: An allowance with its unit, shown until the user picks a unit system:
                      //: write the number as your language does (1,0 cm).
                      QT_TRANSLATE_NOOP("LabelDesign", "1.0 cm"),
                      QT_TRANSLATE_NOOP("LabelDesign", "Side and bottom seam allowance") }),
            showing(ShownValue::TopSeamAllowance,
                    { "lblTopBottomSeam", QRect(4320, 2445, 855, 225), Arial9, Left, BlackOnClear,
                      //: An allowance with its unit, shown until the user picks a unit system.
                      QT_TRANSLATE_NOOP("LabelDesign", "4.5 cm"),
                      QT_TRANSLATE_NOOP("LabelDesign", "Top fold-over seam allowance") }),
            { "Label8", QRect(990, 3480, 975, 225), Arial975, Centre, BlackOnClear,
              //: A caption before a value in a narrow column: keep it as short as the English.
              QT_TRANSLATE_NOOP("LabelDesign", "WIDTH =") },
            showing(ShownValue::MaterialWidth,
                    { "MaterialWidthValue", QRect(1920, 3480, 615, 255), Arial975, Right,
                      BlackOnClear, "40", QT_TRANSLATE_NOOP("LabelDesign", "Material width") }),
            unitLabel(
                { "lbl3", QRect(2550, 3480, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            { "Label4", QRect(870, 3720, 1095, 225), Arial975, Centre, BlackOnClear,
              //: A caption before a value in a narrow column: keep it as short as the English.
              QT_TRANSLATE_NOOP("LabelDesign", "LENGTH =") },
            showing(ShownValue::MaterialLength,
                    { "MaterialLengthValue", QRect(1920, 3720, 615, 255), Arial975, Right,
                      BlackOnClear, "40", QT_TRANSLATE_NOOP("LabelDesign", "Material length") }),
            unitLabel(
                { "lbl4", QRect(2550, 3720, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            { "Label3", QRect(4230, 3480, 975, 225), Arial975, Centre, BlackOnClear,
              QT_TRANSLATE_NOOP("LabelDesign", "WIDTH =") },
            showing(ShownValue::FinishedWidth,
                    { "FinishedWidthValue", QRect(4980, 3480, 615, 255), Arial975, Right,
                      BlackOnClear, "40",
                      QT_TRANSLATE_NOOP("LabelDesign", "Finished bag width laid flat") }),
            unitLabel(
                { "lbl5", QRect(5640, 3480, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            { "Label5", QRect(4080, 3720, 1095, 225), Arial975, Centre, BlackOnClear,
              QT_TRANSLATE_NOOP("LabelDesign", "LENGTH =") },
            showing(ShownValue::FinishedLength,
                    { "FinishedLengthValue", QRect(4980, 3720, 615, 255), Arial975, Right,
                      BlackOnClear, "40",
                      QT_TRANSLATE_NOOP("LabelDesign", "Finished bag length laid flat") }),
            unitLabel(
                { "lbl6", QRect(5640, 3720, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            { "Label13", QRect(6195, 3480, 1215, 225), Arial975, Centre, BlackOnClear,
              //: A caption before the finished bag's diameter, in a narrow column.
              QT_TRANSLATE_NOOP("LabelDesign", "DIAMETER =") },
            showing(ShownValue::Diameter,
                    { "Diameter", QRect(7110, 3480, 615, 255), Arial975, Right, BlackOnClear, "40",
                      QT_TRANSLATE_NOOP("LabelDesign", "Finished bag diameter") }),
            unitLabel(
                { "lbl7", QRect(7725, 3480, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            { "Label10", QRect(6420, 3720, 1095, 225), Arial975, Left, BlackOnClear,
              QT_TRANSLATE_NOOP("LabelDesign", "LENGTH =") },
            showing(ShownValue::Length,
                    { "PerspectiveLength", QRect(7110, 3720, 615, 255), Arial975, Right,
                      BlackOnClear, "40",
                      QT_TRANSLATE_NOOP("LabelDesign", "Finished bag length") }),
            unitLabel(
                { "lbl8", QRect(7725, 3720, 375, 225), Arial975, Centre, BlackOnClear, "cm" }),
            showing(ShownValue::DrawstringLength,
                    { "DrawstringLength", QRect(2160, 8340, 615, 255), Arial1125, Right,
                      BlackOnClear, "40", QT_TRANSLATE_NOOP("LabelDesign", "Drawstring length") }),
            unitLabel({ "lbl9", QRect(2820, 8340, 375, 225), Arial12, Centre, BlackOnClear, "cm" }),
        },
        {},
        QT_TRANSLATE_NOOP(
            "PageContent",
            "Drawing: the rectangle of material to cut, the finished bag laid flat and the "
            "finished bag in perspective, side by side to one scale under their headings."),
    };
}

// The same ShownValue::TopFoldover is given to three labels here. A label name such as
// "lblTopBottomSeam" is reused across pages, so names are unique only within a page.
PageContent stepsOneToFour()
{
    // The picture origin of 30 by 390 twips becomes 2 by 26 pixels.
    return {
        PageId::Steps1to4,
        "frm3Steps1to4",
        QPoint(30, 390),
        {
            print(7440, 8350),
            title(QT_TRANSLATE_NOOP("LabelDesign", "STEPS 1 TO 4"), 8140),
            unitLabel({ "lbl10", QRect(3480, 1545, 855, 225), PageFont, Right, Boxed, "cm " }),
            showing(ShownValue::TopFoldover,
                    { "lblTopFoldover", QRect(3420, 3120, 735, 225), PageFont, Centre, Boxed,
                      //: The fold-over with its unit, shown until the user picks a unit system;
                      //: keep the blank at its end.
                      QT_TRANSLATE_NOOP("LabelDesign", "3.0 cm "),
                      QT_TRANSLATE_NOOP("LabelDesign", "Top fold-over") }),
            showing(ShownValue::TopFoldover,
                    { "lblDogEarDimension", QRect(120, 4560, 615, 225), PageFont, Centre, Boxed,
                      QT_TRANSLATE_NOOP("LabelDesign", "3.0 cm "),
                      QT_TRANSLATE_NOOP("LabelDesign", "Folded corner") }),
            unitLabel({ "lbl13", QRect(2160, 6720, 855, 225), PageFont, Right, Boxed, "cm " }),
            unitLabel({ "lbl14", QRect(5400, 6720, 855, 225), PageFont, Right, Boxed, "cm " }),
            showing(ShownValue::MaterialWidthTenths,
                    { "WidthTotal", QRect(3480, 1560, 570, 240), Arial8, Right, BlackOnClear, "1.5",
                      QT_TRANSLATE_NOOP("LabelDesign", "Material width") }),
            showing(ShownValue::HalfWidth,
                    { "WidthRight", QRect(5400, 6735, 570, 240), Arial8, Right, BlackOnClear,
                      "27.2", QT_TRANSLATE_NOOP("LabelDesign", "Right corner seam to middle") }),
            showing(ShownValue::HalfWidth,
                    { "WidthLeft", QRect(2160, 6735, 570, 240), Arial8, Right, BlackOnClear, "27.2",
                      QT_TRANSLATE_NOOP("LabelDesign", "Left corner seam to middle") }),
            showing(ShownValue::TopFoldover,
                    { "lblTopBottomSeam", QRect(2460, 3630, 615, 225), Arial9, Centre, WhiteOnClear,
                      QT_TRANSLATE_NOOP("LabelDesign", "3.0 cm"),
                      QT_TRANSLATE_NOOP("LabelDesign", "Top fold-over"), nullptr, 3810 }),
        },
        {
            { "Line7", QPoint(3600, 1650), QPoint(240, 1650) },
            { "Line6", QPoint(4200, 1650), QPoint(7800, 1650) },
            { "Line5", QPoint(2160, 6840), QPoint(840, 6840) },
            { "Line4", QPoint(3840, 6840), QPoint(2760, 6840) },
            { "Line3", QPoint(5880, 6840), QPoint(7200, 6840) },
            { "Line2", QPoint(5280, 6840), QPoint(3840, 6840) },
            { "Line1", QPoint(3855, 6720), QPoint(3855, 6960) },
        },
        QT_TRANSLATE_NOOP(
            "PageContent",
            "Drawing: the material laid inside up with its width marked, then its top folded "
            "over and stitched, its top corners folded in and stitched, and the drawstring "
            "stitched to the fold at the middle of the width.")
    };
}

// The second fold-over feeds two labels: a boxed one with the unit's trailing blank, and a white
// one without it.
PageContent stepsFiveToEight()
{
    return { PageId::Steps5to8,
             "frm4Steps5to8",
             QPoint(0, 480),
             {
                 showing(ShownValue::SecondFoldover,
                         { "lblTopDoubleFoldover", QRect(3960, 1260, 855, 225), PageFont, Centre,
                           //: The second fold-over with its unit, shown until the user picks a unit
                           //: system; keep the blank at its end.
                           Boxed, QT_TRANSLATE_NOOP("LabelDesign", "1.5 cm "),
                           QT_TRANSLATE_NOOP("LabelDesign", "Second top fold-over") }),
                 title(QT_TRANSLATE_NOOP("LabelDesign", "STEPS 5 TO 8"), 8140),
                 print(7440, 8347),
                 showing(ShownValue::SecondFoldover,
                         { "lblTopBottomSeam", QRect(2475, 1620, 615, 225), Arial9, Centre,
                           WhiteOnClear, QT_TRANSLATE_NOOP("LabelDesign", "1.5 cm"),
                           QT_TRANSLATE_NOOP("LabelDesign", "Second top fold-over"), nullptr,
                           1800 }),
             },
             {},
             QT_TRANSLATE_NOOP(
                 "PageContent",
                 "Drawing: the top folded over the drawstring a second time and stitched, then the "
                 "material folded in half, its side and bottom seams stitched, and the bag turned "
                 "right side out with the two drawstring ends knotted.") };
}

// Holds only the title and PRINT labels; everything else on this page is in its picture.
PageContent squaredEnds()
{
    // No lines, but a drawing sentence, since the page shows a drawing.
    return {
        PageId::SquaredEnds,
        "frm5SquaredEnds",
        QPoint(0, 360),
        { title(QT_TRANSLATE_NOOP("LabelDesign", "SQUARED BAG ENDS"), 8140), print(7440, 8370) },
        {},
        QT_TRANSLATE_NOOP(
            "PageContent",
            "Drawing: the bag laid flat with its side seam A on top and one bottom peak folded "
            "up over the other like an alligator's jaws, a seam stitched across each jaw beside "
            "the bottom seam B.")
    };
}

} // namespace

// Built once, on the first call. The array's order must follow the PageId numbering, because
// pageIndex subtracts one: Introduction is entry 0 and SquaredEnds entry 4.
const PageContent &pageContentFor(PageId page)
{
    // The returned reference points into this function-local static, so it stays valid for the
    // rest of the program.
    static const PageContent pages[]
        = { introduction(), layout(), stepsOneToFour(), stepsFiveToEight(), squaredEnds() };
    return pages[pageIndex(page)];
}

// Each coordinate is divided by 15 and rounded to the nearest pixel, with halves going away from
// zero. For example, (3480, 5100) becomes (232, 340), and 1657.5 / 15 = 110.5 rounds to 111.
QPoint twipsToPixels(QPoint twips)
{
    // The division is done in double, so rounding happens only once, at the end.
    return { static_cast<int>(std::lround(twips.x() / double(TwipsPerPixel))),
             static_cast<int>(std::lround(twips.y() / double(TwipsPerPixel))) };
}

// Rounding the width on its own could open or close a one-pixel seam. For example, x = 20 with
// width 20 has corners at 20/15 → 1 and 40/15 → 3, which gives 2 pixels. Rounding the width
// directly would give 20/15 → 1 pixel, leaving a gap before a neighbour starting at 40 twips,
// pixel 3.
QRect twipsToPixels(QRect twips)
{
    // Convert both corners, so neighbouring labels keep meeting exactly.
    const QPoint topLeft = twipsToPixels(twips.topLeft());
    // The far corner is computed from the top-left plus the size, not from QRect::bottomRight(),
    // which lies one unit inside the rectangle.
    const QPoint bottomRight
        = twipsToPixels(twips.topLeft() + QPoint(twips.width(), twips.height()));
    // QRect's bottom-right corner is inclusive, so the exclusive far corner is stepped back by one
    // pixel. For example, (3480, 5100, 4050, 285) runs from (232, 340) to (501, 358), which is 270
    // by 19 pixels.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}
