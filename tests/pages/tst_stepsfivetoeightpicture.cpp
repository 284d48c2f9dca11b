// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "picturegeometry.h"
#include "pixellook.h"

#include <QTest>

// The Steps 5 to 8 picture at chosen points of the Step 5 strip and of the
// three columns, given in the picture's own units, and its stitch lines as
// numbers.

namespace {

// Over nothing, as the page lays it over its background: what the picture
// leaves transparent stays so, white it paints itself is opaque.
const QImage &page()
{
    // Rendered on first use and shared by every pixel row.
    static const QImage image = renderPictureOnPage(PageId::Steps5to8, Qt::transparent);
    return image;
}

} // namespace

class tst_StepsFiveToEightPicture : public QObject {
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void headings_data();
    void headings();
    void stitchLines_data();
    void stitchLines();
};

void tst_StepsFiveToEightPicture::pixels_data()
{
    // Adds the units and look columns that pixels() fetches.
    addPointColumns();
    using namespace PictureColour;

    colourRow("legend, blue box", QPointF(4400, 700), Inside);
    colourRow("legend, red box", QPointF(13700, 700), Outside);
    transparentRow("between the legend boxes", QPointF(7000, 450));
    colourRow("rule under the legend", QPointF(7000, 1011), RuleGrey);
    colourRow("rule under step 5", QPointF(7000, 3515), RuleGrey);
    colourRow("bottom rule", QPointF(7000, 13712), RuleGrey);
    colourRow("bottom rule over the left divider", QPointF(6949, 13712), RuleGrey);
    transparentRow("below the bottom rule", QPointF(7000, 14000));

    colourRow("step 5 sheet", QPointF(3000, 1990), Inside);
    colourRow("step 5 sheet above a trough of its torn edge", QPointF(461 + 9616, 3050), Inside);
    colourRow("step 5 white below a crest of its torn edge", QPointF(461 + 7813, 3100), White);
    colourRow("step 5 second fold", QPointF(5000, 1450), Outside);
    colourRow("step 5 folded corner beside the fold's end", QPointF(800, 1800), Outside);
    colourRow("step 5 drawstring at the left end", QPointF(300, 1600), Cord);
    darkRow("step 5 drawstring's border", QPointF(300, 1517));
    colourRow("step 5 drawstring covered by the fold", QPointF(5000, 1600), Outside);
    darkRow("step 5 seam, first dash", QPointF(12831, 1838));
    colourRow("step 5 seam, the gap after it", QPointF(12707, 1838), Outside);
    darkRow("step 5 seam, last and short dash", QPointF(1680, 1838));
    colourRow("step 5 fold beyond the seam's end", QPointF(1590, 1838), Outside);
    darkRow("step 5 arrow, upper head", QPointF(6217, 1420));
    darkRow("step 5 arrow, lower head", QPointF(6217, 1850));
    darkRow("step 5 leader's head by its tip", QPointF(6400, 1623));
    transparentRow("above the second fold", QPointF(5000, 1200));

    colourRow("step 6 sheet", QPointF(2000, 5500), Inside);
    colourRow("step 6 folded corner", QPointF(600, 4450), Outside);
    colourRow("step 6 left cord end", QPointF(450, 4257), Cord);
    colourRow("step 6 right cord end", QPointF(6700, 4257), Cord);
    colourRow("step 6 top fold over the cord", QPointF(3000, 4257), Outside);
    // The fold line starts at y 4653 (see stitchLines); ten steps of 260 plus 75 gives 7328,
    // inside a 150-long stroke, while plus 205 gives 7458, past that stroke in its gap.
    colourRow("step 6 fold line, a stroke", QPointF(3443, 4653 + 10 * 260 + 75), White);
    colourRow("step 6 fold line, the gap after it", QPointF(3443, 4653 + 10 * 260 + 205), Inside);
    // The last stroke is 106 long and ends at 13339, so it covers 13233..13339; 13286 is inside it
    // and 13420 is below the line's end.
    colourRow("step 6 fold line, its last stroke", QPointF(3443, 13286), White);
    colourRow("step 6 sheet below the fold line", QPointF(3443, 13420), Inside);
    transparentRow("between step 5 and step 6", QPointF(3000, 3700));

    colourRow("step 7 bag", QPointF(10350, 9000), Inside);
    colourRow("step 7 first cord end", QPointF(7100, 4150), Cord);
    colourRow("step 7 top fold", QPointF(9000, 4200), Outside);
    // 4333 + 20 × 260 + 75 = 9608 lands on a stroke; + 205 gives 9738, in the gap after it.
    colourRow("step 7 vertical seam, a stroke", QPointF(7502, 4333 + 20 * 260 + 75), White);
    colourRow("step 7 vertical seam, the gap after it", QPointF(7502, 4333 + 20 * 260 + 205),
              Inside);
    // Along x this time: 7293 + 5 × 260 + 75 = 8668 is on a stroke; + 205 gives 8798, in the gap.
    colourRow("step 7 bottom seam, a stroke", QPointF(7293 + 5 * 260 + 75, 13260), White);
    colourRow("step 7 bottom seam, the gap after it", QPointF(7293 + 5 * 260 + 205, 13260), Inside);
    transparentRow("step 7 column beside the bag", QPointF(7150, 8000));

    colourRow("step 8 knot's tail", QPointF(10850, 4012), Cord);
    colourRow("step 8 knot's right loop", QPointF(11240, 3935), Cord);
    colourRow("step 8 knot's right part under the top fold", QPointF(11290, 4165), Outside);
    transparentRow("step 8 above the knot", QPointF(11000, 3750));
    colourRow("step 8 bag turned out", QPointF(13000, 12500), Outside);
    colourRow("step 8 top fold", QPointF(13000, 4200), Outside);
    transparentRow("step 8 column below the bag", QPointF(12000, 13600));

    darkRow("divider left of step 7", QPointF(6949, 8000));
    darkRow("divider left of step 8", QPointF(10737, 8000));
    transparentRow("right of the left divider", QPointF(7050, 8000));
}

void tst_StepsFiveToEightPicture::pixels()
{
    QFETCH(QPointF, units);
    QFETCH(Look, look);

    // Converts picture units to the page pixel, so the rows need no pixel arithmetic.
    const QPoint pixel = pagePixelOf(PageId::Steps5to8, units);
    const QRgb actual = page().pixel(pixel);
    QVERIFY2(look.isShownBy(actual), qPrintable(describePixel(actual, pixel)));
}

void tst_StepsFiveToEightPicture::headings_data()
{
    QTest::addColumn<QPointF>("baseline");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("step 5, yellow on blue") << QPointF(529, 2434) << QRgb(0xFFFF00);
    QTest::newRow("step 6, yellow on blue") << QPointF(503, 5080) << QRgb(0xFFFF00);
    QTest::newRow("step 7, yellow on blue") << QPointF(8520, 5027) << QRgb(0xFFFF00);
    QTest::newRow("step 8, black on red") << QPointF(12091, 5027) << QRgb(0x000000);
}

void tst_StepsFiveToEightPicture::headings()
{
    QFETCH(QPointF, baseline);
    QFETCH(QRgb, colour);

    // Solid strokes of the heading's colour, and none of the other one.
    const QRgb other
        = colour == PictureColour::Black ? PictureColour::Heading : PictureColour::Black;
    const QRect heading = stepHeadingArea(PageId::Steps5to8, baseline);
    int strokes = 0;
    for (int y = heading.top(); y < heading.bottom(); ++y) {
        for (int x = heading.left(); x <= heading.right(); ++x) {
            const QRgb pixel = page().pixel(x, y);
            // Only exact colour matches at full opacity are counted, with alpha masked off; partly
            // covered edge pixels are not counted.
            strokes += (pixel & RGB_MASK) == (colour & RGB_MASK) && qAlpha(pixel) == 255;
            // Every pixel in the area must stay more than 60 away from the forbidden colour.
            QVERIFY2(!isNear(pixel, other, 60), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    // At least 41 solid pixels are needed, so a missing heading cannot pass on empty space.
    QVERIFY2(strokes > 40, qPrintable(QString::number(strokes)));
}

void tst_StepsFiveToEightPicture::stitchLines_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("dashes");
    QTest::addColumn<double>("lastDash");

    // Lengths traced: step 6 is 13339 - 4653 = 8686 = 33 × 260 + 106, step 7 is 9185 = 35 × 260 +
    // 85, and the bottom seam is 3010 = 11 × 260 + 150; the step 5 seam is 11271 long.
    QTest::newRow("step 5 seam, 46 dashes, the last 91")
        << QPointF(12906, 1838) << QPointF(1635, 1838) << 40.0 << 46 << 91.0;
    QTest::newRow("step 6 fold line, the last stroke 106")
        << QPointF(3443, 4653) << QPointF(3443, 13339) << 0.0 << 34 << 106.0;
    QTest::newRow("step 7 vertical seam, the last stroke 85")
        << QPointF(7502, 4333) << QPointF(7502, 13518) << 0.0 << 36 << 85.0;
    QTest::newRow("step 7 bottom seam, 12 strokes")
        << QPointF(7293, 13260) << QPointF(10303, 13260) << 0.0 << 12 << 150.0;
}

void tst_StepsFiveToEightPicture::stitchLines()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, thickness);
    QFETCH(int, dashes);
    QFETCH(double, lastDash);

    const PagePicture &picture = pictureFor(PageId::Steps5to8);
    const auto found
        = std::find_if(picture.items.begin(), picture.items.end(), [&](const auto &item) {
              const auto *line = std::get_if<StitchLine>(&item);
              // Lines are found by exact endpoints, so the data must give them exactly as the
              // picture declares them.
              return line && line->from == from && line->to == to;
          });
    QVERIFY2(found != picture.items.end(), "no such stitch line");
    const StitchLine &line = std::get<StitchLine>(*found);
    QCOMPARE(line.thickness, thickness);
    // A zero thickness goes with a white line and a positive one with a black line.
    QCOMPARE(line.colour, thickness > 0 ? PictureColour::Black : PictureColour::White);

    // Evenly laid from the start, each 150 long, the last cut where the line ends.
    const std::vector<Dash> laid = stitchDashes(line);
    QCOMPARE(int(laid.size()), dashes);
    for (std::size_t i = 0; i + 1 < laid.size(); ++i) {
        // Dash i starts at i × period measured from the line's start, to within 1e-9.
        QVERIFY(qAbs(laid[i].start - i * line.period) < 1e-9);
        QCOMPARE(laid[i].end - laid[i].start, 150.0);
    }
    QVERIFY(qAbs(laid.back().end - laid.back().start - lastDash) < 1e-9);
    // The last dash ends exactly at the line's length, so no dash runs past the line's end.
    QCOMPARE(laid.back().end, QLineF(from, to).length());
}

QTEST_MAIN(tst_StepsFiveToEightPicture)
#include "tst_stepsfivetoeightpicture.moc"
