// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "picturegeometry.h"
#include "pixellook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Nothing is drawn below twips y 7740, well clear of the print label.
constexpr int LowestRowAllowed = 7740 / 15 - 1;

// The colour the upper jaw shows on both sides of its seam and in the gaps between its dashes.
constexpr QRgb FoldedPeak = 0x0099FF;

const PagePicture &squaredEnds()
{
    return pictureFor(PageId::SquaredEnds);
}

const QImage &pageImage()
{
    // Rendered once over transparency, so pixels the picture never paints keep alpha 0, which
    // nothingBelowTheDrawing relies on.
    static const QImage image = renderPictureOnPage(PageId::SquaredEnds, Qt::transparent);
    return image;
}

// Text is checked over white, as the page shows it.
const QImage &pageOnWhite()
{
    // A second render, separate from the transparent one, so that text edges are measured against
    // the background the page shows.
    static const QImage image = renderPictureOnPage(PageId::SquaredEnds);
    return image;
}

QPointF centreOf(const QPolygonF &dash)
{
    // The mean of the outline's corners.
    QPointF sum;
    for (const QPointF &corner : dash)
        sum += corner;
    return sum / dash.size();
}

// The stitch lines that run neither across nor down the picture.
std::vector<StitchLine> angledStitchLines()
{
    std::vector<StitchLine> lines;
    for (const PictureItem &item : squaredEnds().items) {
        if (const auto *line = std::get_if<StitchLine>(&item)) {
            // A line is angled when both its x and its y change from end to end; horizontal and
            // vertical stitch lines are left out.
            if (line->from.x() != line->to.x() && line->from.y() != line->to.y())
                lines.push_back(*line);
        }
    }
    return lines;
}

} // namespace

class tst_SquaredEndsPicture : public QObject {
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void stitchRowsAcrossTheJaws_data();
    void stitchRowsAcrossTheJaws();
    void nothingBelowTheDrawing();
    void textStartsAndEndsAtItsPlace_data();
    void textStartsAndEndsAtItsPlace();
};

void tst_SquaredEndsPicture::pixels_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Look>("look");

    // Page pixels; the picture starts 24 pixels down.
    QTest::newRow("rule under the text block") << QPoint(300, 254) << Look::exactly(0x999999, 200);
    QTest::newRow("rule, left end") << QPoint(2, 254) << Look::exactly(0x999999, 200);
    QTest::newRow("rule, right end") << QPoint(539, 254) << Look::exactly(0x999999, 200);
    QTest::newRow("rule has no outline above") << QPoint(300, 252) << Look::nothing();
    QTest::newRow("rule has no outline below") << QPoint(300, 255) << Look::nothing();
    QTest::newRow("body") << QPoint(302, 402) << Look::exactly(PictureColour::Inside);
    QTest::newRow("lower jaw, flat peak")
        << QPoint(56, 443) << Look::exactly(PictureColour::Inside);
    QTest::newRow("upper jaw, left of its seam") << QPoint(83, 424) << Look::exactly(FoldedPeak);
    QTest::newRow("upper jaw, right of its seam") << QPoint(120, 451) << Look::exactly(FoldedPeak);
    QTest::newRow("top fold") << QPoint(490, 355) << Look::exactly(PictureColour::Outside);
    QTest::newRow("first dash on the lower jaw")
        << QPoint(40, 460) << Look::exactly(PictureColour::Black);
    QTest::newRow("gap after it") << QPoint(44, 463) << Look::exactly(PictureColour::Inside);
    QTest::newRow("first dash on the upper jaw")
        << QPoint(90, 387) << Look::exactly(PictureColour::Black);
    QTest::newRow("gap after it, light blue") << QPoint(94, 391) << Look::exactly(FoldedPeak);
    QTest::newRow("seam letter B, white on blue")
        << QPoint(74, 459) << Look::exactly(PictureColour::White);
    QTest::newRow("rising cord end") << QPoint(463, 296) << Look::exactly(PictureColour::Cord);
    QTest::newRow("left margin under the text block") << QPoint(100, 240) << Look::nothing();
    QTest::newRow("beside the cord ends") << QPoint(520, 300) << Look::nothing();
    QTest::newRow("below the bag") << QPoint(450, 480) << Look::nothing();
    QTest::newRow("left of the jaws") << QPoint(5, 470) << Look::nothing();
}

void tst_SquaredEndsPicture::pixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(Look, look);

    // Sampled from the transparent render, so rows that expect nothing can see alpha 0.
    const QRgb actual = pageImage().pixel(pixel);
    QVERIFY2(look.isShownBy(actual), qPrintable(describePixel(actual, pixel)));
}

void tst_SquaredEndsPicture::stitchRowsAcrossTheJaws_data()
{
    QTest::addColumn<QPointF>("firstCentre");
    QTest::addColumn<QPointF>("lastCentre");

    QTest::newRow("lower jaw") << QPointF(1073, 11537) << QPointF(2018, 12412);
    QTest::newRow("upper jaw") << QPointF(2399, 9624) << QPointF(3329, 10516);
}

void tst_SquaredEndsPicture::stitchRowsAcrossTheJaws()
{
    QFETCH(QPointF, firstCentre);
    QFETCH(QPointF, lastCentre);

    const std::vector<StitchLine> lines = angledStitchLines();
    // Exactly two angled rows exist, one on each jaw; firstCentre picks which one this row tests.
    QCOMPARE(lines.size(), std::size_t(2));
    // The row whose first dash lies nearest the one asked for.
    const auto nearest = std::min_element(
        lines.begin(), lines.end(), [&](const StitchLine &a, const StitchLine &b) {
            // Picks the row whose start point lies nearest the expected first centre.
            return QLineF(a.from, firstCentre).length() < QLineF(b.from, firstCentre).length();
        });
    const StitchLine &row = *nearest;
    const std::vector<Dash> dashes = stitchDashes(row);
    QCOMPARE(dashes.size(), std::size_t(6));
    // Each row has six dashes and is 60 thick.
    QCOMPARE(row.thickness, 60.0);

    const QPointF first = centreOf(dashOutline(row, dashes.front()));
    const QPointF last = centreOf(dashOutline(row, dashes.back()));
    // The centres of the first and last dashes may each be up to 15 units from where they are
    // expected.
    QVERIFY2(QLineF(first, firstCentre).length() <= 15,
             qPrintable(QStringLiteral("first at %1, %2").arg(first.x()).arg(first.y())));
    QVERIFY2(QLineF(last, lastCentre).length() <= 15,
             qPrintable(QStringLiteral("last at %1, %2").arg(last.x()).arg(last.y())));
    // Every dash but the last is 150 long; the last is cut short to about 125, within 5.
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i)
        QCOMPARE(dashes[i].end - dashes[i].start, 150.0);
    QVERIFY(qAbs(dashes.back().end - dashes.back().start - 125) <= 5);

    // Down and to the right at about 43 degrees.
    const QPointF along = row.to - row.from;
    // With y growing downward, a positive atan2 angle means the row runs down and to the right.
    const double degrees = std::atan2(along.y(), along.x()) * 180 / std::numbers::pi;
    QVERIFY2(qAbs(degrees - 43) <= 1.5, qPrintable(QString::number(degrees)));
}

void tst_SquaredEndsPicture::nothingBelowTheDrawing()
{
    const QImage &image = pageImage();
    // LowestRowAllowed is 7740 / 15 - 1 = 515, so every pixel from row 516 to the bottom of the
    // image must be fully transparent.
    for (int y = LowestRowAllowed + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                     qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    // ...while the body's lowest corner reaches the last row allowed.
    int inked = 0;
    // At least one inked pixel on row 515 shows that the limit is met exactly, not merely kept
    // under.
    for (int x = 0; x < image.width(); ++x)
        inked += qAlpha(image.pixel(x, LowestRowAllowed)) != 0;
    QVERIFY(inked > 0);
}

void tst_SquaredEndsPicture::textStartsAndEndsAtItsPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("start");

    QTest::newRow("text 1, reaching the right edge")
        << QStringLiteral("To give a professional look to the bag you can square off the bottom "
                          "corners.   Depending")
        << QPointF(159, 529);
    QTest::newRow("text 3") << QStringLiteral("Immediately after Step 7 do the following:")
                            << QPointF(159, 1575);
    QTest::newRow("text 4, first item with a degree sign")
        << QStringLiteral("- turn bag 90\u00B0 so that the side seam is facing up.  Flatten out "
                          "the bag as shown.")
        << QPointF(450, 2143);
    QTest::newRow("text 6, hanging indent")
        << QStringLiteral("Fold one peak up and fold the other flat (it will look like the jaws "
                          "of an alligator).")
        << QPointF(650, 2989);
    QTest::newRow("text 7, opening quote")
        << QStringLiteral("- sew a straight stitch across the dotted lines as shown.   When "
                          "stitching the \u201Ctop")
        << QPointF(450, 3612);
    QTest::newRow("text 8, closing quote")
        << QStringLiteral("jaw\u201D make sure that the bottom and side seams are aligned one "
                          "above the other.")
        << QPointF(650, 4035);
    QTest::newRow("text 10, last line of the list")
        << QStringLiteral("corners.") << QPointF(650, 5081);
    QTest::newRow("text 11, legend") << QStringLiteral("A = Side Seam") << QPointF(291, 6641);
    QTest::newRow("text 12, legend") << QStringLiteral("B = Bottom Seam") << QPointF(291, 7264);
}

void tst_SquaredEndsPicture::textStartsAndEndsAtItsPlace()
{
    QFETCH(QString, text);
    QFETCH(QPointF, start);

    // Arial at the Pt10 pixel size; tightBoundingRect, moved to the baseline start, gives the ink
    // box the text is expected to have.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(CharacterHeight::Pt10));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text).translated(start);
    const QImage &image = pageOnWhite();
    // Searches the inked columns from 4 pixels left of the start to 3 pixels right of the expected
    // end, on this line's row band.
    const auto [left, right]
        = inkedColumns(image, PageId::SquaredEnds, start.y(), CharacterHeight::Pt10,
                       int(toPixels(start.x())) - 4, int(toPixels(ink.right())) + 3);
    QVERIFY(left >= 0);
    QVERIFY2(qAbs(left - toPixels(ink.left())) <= 1.0,
             qPrintable(inkEdge("starts", left, toPixels(ink.left()))));
    // right is the last inked column, so right + 1 is the ink's right edge; both edges must be
    // within a pixel.
    QVERIFY2(qAbs(right + 1 - toPixels(ink.right())) <= 1.0,
             qPrintable(inkEdge("ends", right + 1, toPixels(ink.right()))));
    // The ink must stop before the image's last column, so the long first line fits inside the
    // picture.
    QVERIFY(right < image.width() - 1);
}

QTEST_MAIN(tst_SquaredEndsPicture)
#include "tst_squaredendspicture.moc"
