// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"
#include "picturegeometry.h"
#include "pictureimage.h"

#include <QTest>

#include <cmath>

// The geometry of the drawing conventions, checked as numbers against the
// drawings' own: how many dashes a stitch line has and how long its last one
// is, the size of arrowheads, the course of a torn edge; and, as drawn, the
// colour legend's texts inside their boxes.

namespace {

// The stitch line of a page's picture that starts at `from`.
const StitchLine *stitchLineFrom(PageId page, QPointF from)
{
    for (const PictureItem &item : pictureFor(page).items) {
        if (const auto *line = std::get_if<StitchLine>(&item); line && line->from == from)
            return line;
    }
    return nullptr;
}

std::vector<QRectF> tornPieces(PageId page)
{
    std::vector<QRectF> pieces;
    for (const PictureItem &item : pictureFor(page).items) {
        if (const auto *piece = std::get_if<FabricPiece>(&item); piece && piece->tornEdge)
            pieces.push_back(piece->rect);
    }
    return pieces;
}

} // namespace

class tst_PictureConventions : public QObject {
    Q_OBJECT

private slots:
    void stitchLines_data();
    void stitchLines();
    void dashesKeepTheirLengthAndPeriod();
    void arrowHeads_data();
    void arrowHeads();
    void tornEdgePassesThroughCrestsAndTroughs_data();
    void tornEdgePassesThroughCrestsAndTroughs();
    void tornEdgeStaysBetweenItsExtremes();
    void legendTextStaysInsideItsBox_data();
    void legendTextStaysInsideItsBox();
};

void tst_PictureConventions::stitchLines_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("dashes");
    QTest::addColumn<double>("lastDash");

    const PageId steps = PageId::Steps1to4;
    QTest::newRow("step 2 fold seam, 52 whole dashes")
        << steps << QPointF(13781, 5500) << QPointF(371, 5500) << 52 << 150.0;
    QTest::newRow("step 3 fold seam")
        << steps << QPointF(13823, 8489) << QPointF(413, 8489) << 52 << 150.0;
    QTest::newRow("step 3 left corner seam, five dashes, the last 100")
        << steps << QPointF(1482, 7378) << QPointF(1482, 8518) << 5 << 100.0;
    QTest::newRow("step 3 right corner seam, five dashes, the last 100")
        << steps << QPointF(12711, 7399) << QPointF(12711, 8539) << 5 << 100.0;
    QTest::newRow("step 4 fold seam")
        << steps << QPointF(13799, 11759) << QPointF(389, 11759) << 52 << 150.0;
    QTest::newRow("step 4 right corner seam")
        << steps << QPointF(12644, 10647) << QPointF(12644, 11787) << 5 << 100.0;
    QTest::newRow("step 4 left corner seam")
        << steps << QPointF(1459, 10669) << QPointF(1459, 11809) << 5 << 100.0;
    QTest::newRow("step 4 centre mark, seven dashes, the last 4 high")
        << steps << QPointF(7100, 10701) << QPointF(7100, 11317) << 7 << 4.0;
}

void tst_PictureConventions::stitchLines()
{
    QFETCH(PageId, page);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, dashes);
    QFETCH(double, lastDash);

    const StitchLine *line = stitchLineFrom(page, from);
    QVERIFY2(line, "no stitch line starts there");
    QCOMPARE(line->to, to);
    const std::vector<Dash> laid = stitchDashes(*line);
    QCOMPARE(int(laid.size()), dashes);
    QCOMPARE(laid.back().end - laid.back().start, lastDash);
    QCOMPARE(laid.back().end, QLineF(from, to).length());
}

void tst_PictureConventions::dashesKeepTheirLengthAndPeriod()
{
    // A slanting line 850 long: every dash but the last is 150 long, one every 260,
    // and its outline is the dash turned along the line, 60 thick.
    const StitchLine line { QPointF(1000, 1000), QPointF(1000 + 510, 1000 + 680), 60 };
    const std::vector<Dash> dashes = stitchDashes(line);
    QCOMPARE(int(dashes.size()), 4);
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i) {
        QCOMPARE(dashes[i].start, 260.0 * i);
        QCOMPARE(dashes[i].end - dashes[i].start, 150.0);
    }
    QCOMPARE(dashes.back().start, 780.0);
    QCOMPARE(dashes.back().end, 850.0);
    const QPolygonF outline = dashOutline(line, dashes[1]);
    QCOMPARE(outline.size(), 4);
    QCOMPARE(QLineF(outline[0], outline[1]).length(), 150.0);
    QCOMPARE(QLineF(outline[1], outline[2]).length(), 60.0);
    QCOMPARE(QLineF(outline[0], outline[1]).angleTo(QLineF(line.from, line.to)), 0.0);
    const QPointF middle = (outline[0] + outline[2]) / 2;
    QVERIFY(qAbs(QLineF(line.from, middle).length() - (260 + 75)) < 1e-9);
}

void tst_PictureConventions::arrowHeads_data()
{
    QTest::addColumn<ArrowHead>("head");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");

    QTest::newRow("long arrows") << ArrowHeads::Long << 330.0 << 220.0;
    QTest::newRow("short arrows") << ArrowHeads::Short << 270.0 << 180.0;
    QTest::newRow("small arrows") << ArrowHeads::Small << 225.0 << 150.0;
}

void tst_PictureConventions::arrowHeads()
{
    QFETCH(ArrowHead, head);
    QFETCH(double, length);
    QFETCH(double, width);

    // A vertical arrow, as the fold-over heights are measured.
    const QPointF tipA(6690, 4410);
    const QPointF tipB(6690, 5571);
    const ArrowShape shape = arrowShape(DimensionArrow { tipA, tipB, head });
    for (const auto &[heads, tip, other] :
         { std::tuple(shape.headA, tipA, tipB), std::tuple(shape.headB, tipB, tipA) }) {
        QCOMPARE(heads.size(), 3);
        QCOMPARE(heads[0], tip);
        QCOMPARE(QLineF(heads[1], heads[2]).length(), width);
        const QPointF base = (heads[1] + heads[2]) / 2;
        QCOMPARE(QLineF(tip, base).length(), length);
        QCOMPARE(QLineF(base, other).length(), QLineF(tip, other).length() - length);
    }
    // The shaft reaches 45 to 67 units under each head, never past a tip.
    const double under = length - QLineF(tipA, shape.shaft.p1()).length();
    QVERIFY2(under >= 45 && under <= 67, qPrintable(QString::number(under)));
    QCOMPARE(QLineF(shape.shaft.p2(), tipB).length(), QLineF(tipA, shape.shaft.p1()).length());
    QCOMPARE(shape.shaft.dx(), 0.0);
}

void tst_PictureConventions::tornEdgePassesThroughCrestsAndTroughs_data()
{
    QTest::addColumn<QRectF>("piece");
    for (PageId page : { PageId::Steps1to4, PageId::Steps5to8 }) {
        for (const QRectF &piece : tornPieces(page)) {
            QTest::addRow("piece at y %d of page %d", int(piece.top()), int(page)) << piece;
        }
    }
}

void tst_PictureConventions::tornEdgePassesThroughCrestsAndTroughs()
{
    QFETCH(QRectF, piece);

    // From the left edge along, height above the bottom edge.
    const QPointF knots[] = { { 800, 200 },  { 1700, 330 }, { 3250, 100 }, { 5000, 360 },
                              { 6850, 160 }, { 7800, 390 }, { 9600, 40 },  { 11650, 310 } };
    for (const QPointF knot : knots) {
        const double height = tornEdgeHeight(piece, knot.x());
        QVERIFY2(qAbs(height - knot.y()) <= 70,
                 qPrintable(QStringLiteral("at %1: %2").arg(knot.x()).arg(height)));
    }
    const std::vector<QPointF> wave = tornEdgeWave(piece);
    QCOMPARE(wave.front(), piece.bottomLeft());
    QVERIFY(QLineF(wave.back(), piece.bottomRight()).length() < 1e-6);
}

void tst_PictureConventions::tornEdgeStaysBetweenItsExtremes()
{
    // Never above the highest crest nor below the bottom edge: the wave
    // must not overshoot between the points it passes through.
    const QRectF piece(QPointF(329, 1139), QPointF(13852, 3978));
    for (double x = 0; x <= piece.width(); x += 5) {
        const double height = tornEdgeHeight(piece, x);
        QVERIFY2(height >= -1e-9 && height <= 390 + 1e-9,
                 qPrintable(QStringLiteral("at %1: %2").arg(x).arg(height)));
    }
    // The crest at 7800 is a crest: higher than 150 units to either side.
    const double crest = tornEdgeHeight(piece, 7800 * piece.width() / 13500);
    QVERIFY(crest > tornEdgeHeight(piece, 7650 * piece.width() / 13500));
    QVERIFY(crest > tornEdgeHeight(piece, 7950 * piece.width() / 13500));
}

void tst_PictureConventions::legendTextStaysInsideItsBox_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRgb>("fill");

    for (PageId page : { PageId::Steps1to4, PageId::Steps5to8 }) {
        QTest::addRow("blue box, page %d", int(page))
            << page << pictureBox(337, 143, 4509, 788) << PictureColour::Inside;
        QTest::addRow("red box, page %d", int(page))
            << page << pictureBox(9531, 140, 13853, 785) << PictureColour::Outside;
    }
}

void tst_PictureConventions::legendTextStaysInsideItsBox()
{
    QFETCH(PageId, page);
    QFETCH(QRectF, box);
    QFETCH(QRgb, fill);

    // Between the text and the box's outline a column of the box's colour is
    // left on either side, so the text touches neither side.
    const QImage image = renderPictureOnPage(page);
    const QPoint topLeft = pagePixelOf(page, box.topLeft());
    const QPoint bottomRight = pagePixelOf(page, box.bottomRight());
    for (int x : { topLeft.x() + 1, bottomRight.x() - 1 }) {
        for (int y = topLeft.y() + 1; y < bottomRight.y(); ++y) {
            QVERIFY2(isNear(image.pixel(x, y), fill),
                     qPrintable(describePixel(image.pixel(x, y), QPoint(x, y))));
        }
    }
}

QTEST_MAIN(tst_PictureConventions)
#include "tst_pictureconventions.moc"
