// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pixellook.h"

#include <QTest>

// The Steps 1 to 4 picture as the page shows it, at chosen points of every
// strip, given in the picture's own units.

namespace {

// Renders the Steps 1 to 4 page once, on the first call, into a function-local static, so every
// data row and every test function reads one shared image instead of rendering it again.
const QImage &page()
{
    static const QImage image = renderPictureOnPage(PageId::Steps1to4);
    return image;
}

} // namespace

class tst_StepsOneToFourPicture : public QObject {
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void tornEdgeRemovesTheBottomOutline();
    void headingsAreYellowOnBlue();
};

// Each row pairs a point in picture units with the look its pixel must show; addPointColumns sets
// up the "units" and "look" columns that pixels() fetches.
void tst_StepsOneToFourPicture::pixels_data()
{
    addPointColumns();
    using namespace PictureColour;

    colourRow("legend, blue box", QPointF(4400, 700), Inside);
    colourRow("legend, red box", QPointF(13700, 700), Outside);
    darkRow("legend, blue box outline", QPointF(337, 450));
    colourRow("between the legend boxes", QPointF(7000, 450), White);
    colourRow("rule under the legend", QPointF(7000, 1011), RuleGrey);
    colourRow("rule under step 4", QPointF(300, 13336), RuleGrey);

    colourRow("step 1 sheet", QPointF(3000, 1500), Inside);
    // The x is the sheet's left edge 329 plus an offset along the torn edge, here 329 + 9600 =
    // 9929 units; the same 329 is the left of the sheet rectangle in
    // tornEdgeRemovesTheBottomOutline.
    colourRow("step 1 sheet above a trough of its torn edge", QPointF(329 + 9600, 3900), Inside);
    // 7800 is also one of the crest offsets checked there; y 3800 is 178 units above the sheet's
    // bottom at 3978, so the point is white only if the wave there runs higher than that.
    colourRow("step 1 white below a crest of its torn edge", QPointF(329 + 7800, 3800), White);
    darkRow("step 1 arrowhead by its left tip", QPointF(420, 2241));
    darkRow("step 1 arrowhead's base", QPointF(600, 2290));
    colourRow("step 1 left of the arrow's tip", QPointF(250, 2341), White);
    darkRow("step 1 arrow's shaft", QPointF(7000, 2241));

    colourRow("step 2 fold", QPointF(3000, 5000), Outside);
    darkRow("step 2 first stitch dash", QPointF(13706, 5500));
    // 130 units left of the dark dash at 13706 the fold colour must show, so a solid stitch line
    // would fail this row.
    colourRow("step 2 gap after the first dash", QPointF(13576, 5500), Outside);
    darkRow("step 2 arrowhead at the top of the fold", QPointF(6690, 4500));
    colourRow("step 2 sheet under the fold", QPointF(1500, 6500), Inside);

    colourRow("step 3 corner cut", QPointF(500, 7500), White);
    colourRow("step 3 fold beside the corner cut", QPointF(1000, 8300), Outside);
    colourRow("step 3 right corner cut", QPointF(13700, 7500), White);
    darkRow("step 3 left corner seam", QPointF(1482, 7440));
    darkRow("step 3 corner fold arrow's head", QPointF(360, 8028));

    colourRow("step 4 drawstring", QPointF(5000, 10950), Cord);
    darkRow("step 4 drawstring border", QPointF(5000, 10820));
    darkRow("step 4 centre mark, first dash", QPointF(7100, 10728));
    // Same x as the dash above and 54 units lower; it must show the fold, which proves the centre
    // mark is broken into dashes.
    colourRow("step 4 centre mark, fold in the first gap", QPointF(7100, 10782), Outside);
    darkRow("step 4 left half arrowhead at the centre", QPointF(7060, 11426));
    colourRow("step 4 fold below the drawstring", QPointF(3000, 11600), Outside);
}

// Maps the row's point from picture units to a pixel of the page, reads it from the shared image
// and lets the Look judge it; on failure the message is describePixel's account of that colour and
// pixel.
void tst_StepsOneToFourPicture::pixels()
{
    QFETCH(QPointF, units);
    QFETCH(Look, look);

    const QPoint pixel = pagePixelOf(PageId::Steps1to4, units);
    const QRgb actual = page().pixel(pixel);
    QVERIFY2(look.isShownBy(actual), qPrintable(describePixel(actual, pixel)));
}

void tst_StepsOneToFourPicture::tornEdgeRemovesTheBottomOutline()
{
    // Under the torn sheet of step 1 no trace of a straight bottom outline
    // is left: white in the outline's row where the wave runs high above it,
    // and in the rows below all along; the sides still reach down to it.
    const QRectF sheet(QPointF(329, 1139), QPointF(13852, 3978));
    // The pixels of the sheet's two bottom corners; the loop below covers every pixel column
    // between them, both ends included.
    const QPoint left = pagePixelOf(PageId::Steps1to4, sheet.bottomLeft());
    const QPoint right = pagePixelOf(PageId::Steps1to4, sheet.bottomRight());
    auto isWhite = [](QPoint pixel) { return isNear(page().pixel(pixel), PictureColour::White); };
    // One and two pixel rows below the bottom edge must be white in every column, so no trace of a
    // straight outline is left just under it; the message names the failing x.
    for (int x = left.x(); x <= right.x(); ++x) {
        QVERIFY2(isWhite(QPoint(x, left.y() + 1)) && isWhite(QPoint(x, left.y() + 2)),
                 qPrintable(QString::number(x)));
    }
    // Offsets from the sheet's left along its bottom row, e.g. 1700 gives the unit point (2029,
    // 3978); there the wave runs above the outline's row, so that pixel must be white.
    for (double crest : { 1700, 5000, 7800, 11650 }) {
        const QPoint pixel = pagePixelOf(PageId::Steps1to4, sheet.bottomLeft() + QPointF(crest, 0));
        QVERIFY2(isWhite(pixel), qPrintable(QString::number(pixel.x())));
    }
    // Two pixels above each bottom corner must be dark: the side outlines still reach the bottom,
    // so the white found above does not come from a sheet drawn shorter.
    QVERIFY(isDark(page().pixel(left.x(), left.y() - 2)));
    QVERIFY(isDark(page().pixel(right.x(), right.y() - 2)));
}

void tst_StepsOneToFourPicture::headingsAreYellowOnBlue()
{
    // Each "STEP n" has solid yellow strokes and no black ones.
    for (const QPointF baseline :
         { QPointF(397, 2990), QPointF(370, 6112), QPointF(397, 9075), QPointF(370, 12329) }) {
        const QRect heading = stepHeadingArea(PageId::Steps1to4, baseline);
        int yellow = 0;
        // The row at heading.bottom() itself is not scanned, while x runs up to and including
        // heading.right().
        for (int y = heading.top(); y < heading.bottom(); ++y) {
            for (int x = heading.left(); x <= heading.right(); ++x) {
                // Only exact pure yellow is counted, so anti-aliased edge pixels add nothing and
                // the count of more than 40 needs solid strokes.
                yellow += page().pixel(x, y) == qRgb(0xFF, 0xFF, 0x00);
                // No pixel in the area may be dark, whatever else it is; the message gives its x
                // and y.
                QVERIFY2(!isDark(page().pixel(x, y)),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY2(yellow > 40, qPrintable(QString::number(yellow)));
    }
}

QTEST_MAIN(tst_StepsOneToFourPicture)
#include "tst_stepsonetofourpicture.moc"
