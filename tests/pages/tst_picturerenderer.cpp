// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pixellook.h"

#include "picturegeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTest>

namespace {

const QImage &layoutImage()
{
    static const QImage image = renderPictureOnPage(PageId::Layout, Qt::transparent);
    return image;
}

// Text is checked over white, as the page shows it.
const QImage &layoutOnWhite()
{
    static const QImage image = renderPictureOnPage(PageId::Layout);
    return image;
}

QFont arial(double size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

} // namespace

class tst_PictureRenderer : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void layoutPixels_data();
    void layoutPixels();
    void noteBoxOutlineIsOnePixel();
    void nothingUnderTheTitleLabel();
    void nothingOutsideThePicture();
    void keepsThePaintersClip();
    void partialRepaintMatchesWholePicture_data();
    void partialRepaintMatchesWholePicture();
    void justifiedLayoutLineEndsAtItsX_data();
    void justifiedLayoutLineEndsAtItsX();
    void naturalLayoutLineStartsAtItsX_data();
    void naturalLayoutLineStartsAtItsX();
    void justifiedLineEndsAtItsXInAnySize_data();
    void justifiedLineEndsAtItsXInAnySize();
    void stitchLineDashes_data();
    void stitchLineDashes();
    void dimensionArrow();
    void separatorRule();
    void outlinedPolygon();
    void cordCrossingAndOutline_data();
    void cordCrossingAndOutline();
    void wideLinePaintsAsOneStroke_data();
    void wideLinePaintsAsOneStroke();
};

void tst_PictureRenderer::pictureSizes_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("introduction") << PageId::Introduction << QSizeF(14144, 16300);
    QTest::newRow("layout") << PageId::Layout << QSizeF(14500, 14800);
    QTest::newRow("steps 1 to 4") << PageId::Steps1to4 << QSizeF(14300, 14300);
    QTest::newRow("steps 5 to 8") << PageId::Steps5to8 << QSizeF(14300, 14300);
    QTest::newRow("squared ends") << PageId::SquaredEnds << QSizeF(14300, 14300);
}

void tst_PictureRenderer::pictureSizes()
{
    QFETCH(PageId, page);
    QFETCH(QSizeF, size);

    const PagePicture &picture = pictureFor(page);
    QCOMPARE(QSizeF(picture.width, picture.height), size);
}

void tst_PictureRenderer::layoutPixels_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Look>("look");

    const Look black = Look::exactly(PictureColour::Black);
    const Look lightGrey = Look::exactly(PictureColour::LightGrey);
    const Look transparent = Look::nothing();
    // Page pixels; the picture starts 16 pixels down.
    QTest::newRow("rule under the text block") << QPoint(100, 189) << black;
    QTest::newRow("rule under the text block, right end") << QPoint(540, 189) << black;
    QTest::newRow("first column bar") << QPoint(268, 300) << black;
    QTest::newRow("first column bar at the page bottom") << QPoint(268, 574) << black;
    QTest::newRow("second column bar") << QPoint(405, 300) << black;
    QTest::newRow("second column bar under the rule") << QPoint(405, 191) << black;
    QTest::newRow("heading rule, left end") << QPoint(3, 231) << black;
    QTest::newRow("heading rule, right end") << QPoint(538, 230) << black;
    QTest::newRow("above the heading rule, right end") << QPoint(538, 227) << transparent;
    QTest::newRow("below the heading rule, left end") << QPoint(3, 234) << transparent;
    QTest::newRow("drawstring box, right of its caption") << QPoint(200, 565) << lightGrey;
    QTest::newRow("drawstring box, bottom row") << QPoint(250, 574) << lightGrey;
    QTest::newRow("drawstring frame, top band") << QPoint(100, 553) << black;
    QTest::newRow("drawstring frame, right band") << QPoint(267, 565) << black;
    QTest::newRow("drawstring frame, left band inside the picture") << QPoint(0, 565) << black;
    QTest::newRow("above the drawstring frame") << QPoint(100, 551) << transparent;
    QTest::newRow("under the title label") << QPoint(270, 8) << transparent;
    QTest::newRow("label rows of column 1") << QPoint(40, 250) << transparent;
    QTest::newRow("figure area of column 1") << QPoint(133, 400) << transparent;
    QTest::newRow("column 1, next to its bar") << QPoint(266, 400) << transparent;
    QTest::newRow("column 1, just above the drawstring box") << QPoint(200, 550) << transparent;
    QTest::newRow("figure area of column 2") << QPoint(336, 400) << transparent;
    QTest::newRow("column 2 at the page bottom") << QPoint(336, 574) << transparent;
    QTest::newRow("figure area of column 3") << QPoint(473, 400) << transparent;
    QTest::newRow("column 3 at the page's right edge") << QPoint(540, 500) << transparent;
}

void tst_PictureRenderer::layoutPixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(Look, look);

    const QRgb actual = layoutImage().pixel(pixel);
    QVERIFY2(look.isShownBy(actual), qPrintable(describePixel(actual, pixel)));
}

void tst_PictureRenderer::noteBoxOutlineIsOnePixel()
{
    // Box (9919, 3382)-(13987, 4137): pixel columns 374 and 528, rows 143 and 172.
    const QImage &image = layoutImage();
    const int y = 150;
    QVERIFY(isSolid(image.pixel(374, y), PictureColour::Black));
    QCOMPARE(qAlpha(image.pixel(373, y)), 0);
    QCOMPARE(qAlpha(image.pixel(375, y)), 0);
    QVERIFY(isSolid(image.pixel(528, y), PictureColour::Black));
    QCOMPARE(qAlpha(image.pixel(527, y)), 0);
    QCOMPARE(qAlpha(image.pixel(529, y)), 0);
    const int x = 450;
    QVERIFY(isSolid(image.pixel(x, 143), PictureColour::Black));
    QCOMPARE(qAlpha(image.pixel(x, 142)), 0);
    QCOMPARE(qAlpha(image.pixel(x, 144)), 0);
    QVERIFY(isSolid(image.pixel(x, 172), PictureColour::Black));
    QCOMPARE(qAlpha(image.pixel(x, 173)), 0);
}

void tst_PictureRenderer::nothingUnderTheTitleLabel()
{
    // The title label covers the page's top 20 pixels, the picture's first 4.
    const QImage &image = layoutImage();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void tst_PictureRenderer::nothingOutsideThePicture()
{
    // Room all round: the rule, the second bar and the drawstring frame reach
    // past the picture's rectangle and must be cut at its edges.
    const QPoint origin(10, 16);
    const QImage image
        = renderPicture(pictureFor(PageId::Layout), origin, Qt::transparent, QSize(620, 640));
    const QRect picture(origin, QSize(549, 560)); // 548.0 x 559.4 pixels, rounded up
    int strays = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!picture.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                ++strays;
    QCOMPARE(strays, 0);
    // ...while they do reach those edges.
    QVERIFY(isSolid(image.pixel(origin.x() + 546, 189), PictureColour::Black));
    QVERIFY(isSolid(image.pixel(origin.x() + 405, 574), PictureColour::Black));
    QVERIFY(isSolid(image.pixel(origin.x(), 565), PictureColour::Black));
}

void tst_PictureRenderer::keepsThePaintersClip()
{
    // A page repainting only part of itself clips its painter first.
    const QRect updateRect(100, 100, 200, 200);
    QImage image(PageClientSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(updateRect);
    painter.translate(pictureOriginOf(PageId::Layout));
    renderPagePicture(painter, pictureFor(PageId::Layout));
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!updateRect.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                QFAIL(
                    qPrintable(QStringLiteral("painted outside the clip at %1, %2").arg(x).arg(y)));
    QVERIFY(isSolid(image.pixel(268, 250), PictureColour::Black));
}

void tst_PictureRenderer::partialRepaintMatchesWholePicture_data()
{
    QTest::addColumn<PageId>("page");
    QTest::newRow("introduction") << PageId::Introduction;
    QTest::newRow("layout") << PageId::Layout;
    QTest::newRow("steps 1 to 4") << PageId::Steps1to4;
    QTest::newRow("steps 5 to 8") << PageId::Steps5to8;
    QTest::newRow("squared ends") << PageId::SquaredEnds;
}

// A repaint draws only the items that reach into the repainted area: the
// area must come out as in a drawing of the whole picture, whatever strip of
// the page it is. Odd strip sizes put their edges all over the items. Where
// a clip's edge cuts an antialiased fill, Qt's rasteriser may round its
// coverage one level differently; an item left out differs by far more.
void tst_PictureRenderer::partialRepaintMatchesWholePicture()
{
    QFETCH(PageId, page);
    const PagePicture &picture = pictureFor(page);
    const QPointF origin = pictureOriginOf(page);
    const QImage whole = renderPictureOnPage(page);
    const QRect pageRect(QPoint(0, 0), PageClientSize);

    QList<QRect> areas;
    for (int y = 0; y < PageClientSize.height(); y += 13)
        areas << (QRect(0, y, PageClientSize.width(), 13) & pageRect);
    for (int x = 0; x < PageClientSize.width(); x += 17)
        areas << (QRect(x, 0, 17, PageClientSize.height()) & pageRect);
    areas << QRect(37, 211, 101, 89) << QRect(250, 300, 1, 1);

    const auto apart = [](QRgb a, QRgb b) {
        return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)) });
    };
    for (const QRect &area : areas) {
        QImage part(PageClientSize, QImage::Format_ARGB32);
        part.fill(Qt::white);
        QPainter painter(&part);
        painter.setClipRect(area);
        painter.translate(origin);
        renderPagePicture(painter, picture, QRectF(area).translated(-origin));
        painter.end();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (apart(part.pixel(x, y), whole.pixel(x, y)) > 1)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4, when repainting "
                                                    "(%5, %6) %7 x %8")
                                         .arg(x)
                                         .arg(y)
                                         .arg(part.pixel(x, y), 8, 16)
                                         .arg(whole.pixel(x, y), 8, 16)
                                         .arg(area.x())
                                         .arg(area.y())
                                         .arg(area.width())
                                         .arg(area.height())));
            }
        }
    }
}

void tst_PictureRenderer::justifiedLayoutLineEndsAtItsX_data()
{
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("endX");

    QTest::newRow("text 1, indented first line") << 1415.0 << 450.0 << 353.0 << 14018.0;
    QTest::newRow("text 2, with a double space") << 306.0 << 873.0 << 353.0 << 14018.0;
    QTest::newRow("text 4, indented first line") << 1089.0 << 1984.0 << 353.0 << 14018.0;
    QTest::newRow("text 5, triple spaces and one quarter") << 306.0 << 2407.0 << 353.0 << 14018.0;
    QTest::newRow("text 6, ending in a round letter") << 306.0 << 2830.0 << 353.0 << 14018.0;
    QTest::newRow("text 10, 8 pt in the note box") << 10122.0 << 3678.0 << 282.0 << 13791.0;
}

void tst_PictureRenderer::justifiedLayoutLineEndsAtItsX()
{
    QFETCH(double, startX);
    QFETCH(double, baseline);
    QFETCH(double, size);
    QFETCH(double, endX);

    // Stop short of the note box's outline, 7 pixels right of text 10's end.
    const auto [left, right] = inkedColumns(layoutOnWhite(), PageId::Layout, baseline, size,
                                            int(toPixels(startX)) - 3, int(toPixels(endX)) + 5);
    QVERIFY(right >= 0);
    QVERIFY2(qAbs(right + 1 - toPixels(endX)) <= 1.0,
             qPrintable(inkEdge("ends", right + 1, toPixels(endX))));
    QVERIFY(left >= toPixels(startX) - 1);
}

void tst_PictureRenderer::naturalLayoutLineStartsAtItsX_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("statedEnd"); // 0: none, the font decides

    QTest::newRow("text 3, closing the first paragraph") << QStringLiteral(
        "material or you can make something from the scraps that you have lying around.")
                                                         << 306.0 << 1296.0 << 353.0 << 0.0;
    QTest::newRow("text 8, side seam caption, clear of its label")
        << QStringLiteral("Each side seam and bottom seam allowance =") << 313.0 << 3810.0 << 353.0
        << 7468.0;
    QTest::newRow("text 9, top seam caption, clear of its label")
        << QStringLiteral("Top foldover seam allowance =") << 2827.0 << 4233.0 << 353.0 << 7457.0;
    QTest::newRow("text 11, note box")
        << QStringLiteral("adds the seam allowances.") << 10122.0 << 4048.0 << 282.0 << 0.0;
    QTest::newRow("text 13, heading of column 1")
        << QStringLiteral("REQUIRED") << 2437.0 << 5530.0 << 423.0 << 0.0;
    QTest::newRow("text 17, heading of column 3")
        << QStringLiteral("(PERSPECTIVE)") << 11021.0 << 5530.0 << 423.0 << 0.0;
    QTest::newRow("text 18, on the drawstring box, clear of its label")
        << QStringLiteral("Drawstring Length =") << 185.0 << 14658.0 << 423.0 << 3816.0;
}

void tst_PictureRenderer::naturalLayoutLineStartsAtItsX()
{
    QFETCH(QString, text);
    QFETCH(double, startX);
    QFETCH(double, baseline);
    QFETCH(double, size);
    QFETCH(double, statedEnd);

    const QFontMetricsF metrics(arial(size));
    const QRectF ink = metrics.tightBoundingRect(text).translated(startX, baseline);
    // Natural spacing: the line is as long as the font makes it, but never
    // longer than a stated end.
    const double end = statedEnd > 0 ? qMin(ink.right(), statedEnd) : ink.right();
    const auto [left, right]
        = inkedColumns(layoutOnWhite(), PageId::Layout, baseline, size, int(toPixels(startX)) - 4,
                       int(toPixels(ink.right())) + 3);
    QVERIFY(left >= 0);
    QVERIFY2(qAbs(left - toPixels(ink.left())) <= 1.0,
             qPrintable(inkEdge("starts", left, toPixels(ink.left()))));
    QVERIFY2(qAbs(right + 1 - toPixels(end)) <= 1.0,
             qPrintable(inkEdge("ends", right + 1, toPixels(end))));
}

void tst_PictureRenderer::justifiedLineEndsAtItsXInAnySize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");

    QTest::newRow("9 pt regular") << 318.0 << false
                                  << QStringLiteral("thickness of material where");
    QTest::newRow("14 pt bold") << 494.0 << true << QStringLiteral("STEP 1  and more");
    QTest::newRow("12 pt, two short words widened a lot")
        << 423.0 << false << QStringLiteral("a z");
}

void tst_PictureRenderer::justifiedLineEndsAtItsXInAnySize()
{
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    const double startX = 500;
    const double endX = 11000;
    const double baseline = 2000;
    const PagePicture picture { 14300,
                                14300,
                                { TextLine { QPointF(startX, baseline), text, size, bold,
                                             PictureColour::Black, endX } } };
    // Laid where the Layout page lays its own picture.
    const QImage image = renderPicture(picture, pictureOriginOf(PageId::Layout), Qt::white);
    const auto [left, right] = inkedColumns(image, PageId::Layout, baseline, size);
    QVERIFY(right >= 0);
    QVERIFY2(qAbs(right + 1 - toPixels(endX)) <= 1.0,
             qPrintable(inkEdge("ends", right + 1, toPixels(endX))));
    QVERIFY(qAbs(left - toPixels(startX)) <= 2.0);
}

void tst_PictureRenderer::stitchLineDashes_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("dashes");
    QTest::addColumn<double>("inkLeft");
    QTest::addColumn<double>("inkRight");

    // The fold seam of the second step: 52 whole dashes leftwards.
    QTest::newRow("long seam drawn leftwards")
        << QPointF(13781, 5500) << QPointF(371, 5500) << 52 << 371.0 << 13781.0;
    QTest::newRow("short seam ending in a cut dash")
        << QPointF(100, 5500) << QPointF(1000, 5500) << 4 << 100.0 << 1000.0;
}

void tst_PictureRenderer::stitchLineDashes()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, dashes);
    QFETCH(double, inkLeft);
    QFETCH(double, inkRight);

    const PagePicture picture { 14300, 14300, { StitchLine { from, to } } };
    const QImage image = renderPicture(picture, QPointF(), Qt::white);
    const int row = int(toPixels(from.y()));
    int runs = 0;
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!isInk(image.pixel(x, row)))
            continue;
        if (x == 0 || !isInk(image.pixel(x - 1, row)))
            ++runs;
        if (left < 0)
            left = x;
        right = x;
    }
    QCOMPARE(runs, dashes);
    QVERIFY(qAbs(left - toPixels(inkLeft)) <= 1.0);
    QVERIFY(qAbs(right + 1 - toPixels(inkRight)) <= 1.0);
    // 40 units thick: one or two rows, never the three of a fat line.
    QVERIFY(!isInk(image.pixel(left + 1, row - 2)) && !isInk(image.pixel(left + 1, row + 2)));
}

void tst_PictureRenderer::dimensionArrow()
{
    // The material width arrow of the first step.
    const PagePicture picture { 14300,
                                14300,
                                { DimensionArrow { QPointF(322, 2241), QPointF(13853, 2241) } } };
    const QImage image = renderPicture(picture, QPointF(), Qt::white);
    const int shaftRow = int(toPixels(2241));
    auto inkedRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += isInk(image.pixel(x, y));
        return rows;
    };
    QCOMPARE(inkedRows(270), 1);
    QVERIFY(isInk(image.pixel(270, shaftRow)));
    // Heads: 330 units long, 220 wide at their bases, tips on the measured ends.
    QVERIFY(inkedRows(int(toPixels(322 + 300))) >= 6);
    QVERIFY(inkedRows(int(toPixels(13853 - 300))) >= 6);
    QVERIFY(isInk(image.pixel(int(toPixels(322)) + 1, shaftRow)));
    QVERIFY(isInk(image.pixel(int(toPixels(13853)) - 1, shaftRow)));
    QVERIFY(!isInk(image.pixel(int(toPixels(322)) - 1, shaftRow)));
    QVERIFY(!isInk(image.pixel(int(toPixels(13853)) + 1, shaftRow)));
}

void tst_PictureRenderer::separatorRule()
{
    const PagePicture picture { 14300, 14300, { SeparatorRule { 0, 14300, 2640 } } };
    const QImage image = renderPicture(picture, QPointF(), Qt::transparent);
    // y 2640-2680 is 99.8-101.3 pixels: row 100 is covered whole.
    QVERIFY(isSolid(image.pixel(300, 100), PictureColour::RuleGrey));
    QCOMPARE(qAlpha(image.pixel(300, 98)), 0);
    QCOMPARE(qAlpha(image.pixel(300, 102)), 0);
}

void tst_PictureRenderer::outlinedPolygon()
{
    // A square from 37.8 to 113.4 pixels: filled, its outline on the pixels
    // where its edges fall, one pixel wide.
    const PagePicture picture {
        14300,
        14300,
        { FilledPolygon { { { 1000, 1000 }, { 3000, 1000 }, { 3000, 3000 }, { 1000, 3000 } },
                          PictureColour::Inside,
                          PictureColour::Black } }
    };
    const QImage image = renderPicture(picture, QPointF(), Qt::transparent);
    const int y = 75;
    QCOMPARE(qAlpha(image.pixel(36, y)), 0);
    QVERIFY(isSolid(image.pixel(37, y), PictureColour::Black));
    QVERIFY(isSolid(image.pixel(38, y), PictureColour::Inside));
    QVERIFY(isSolid(image.pixel(75, y), PictureColour::Inside));
    QVERIFY(isSolid(image.pixel(112, y), PictureColour::Inside));
    QVERIFY(isSolid(image.pixel(113, y), PictureColour::Black));
    QCOMPARE(qAlpha(image.pixel(114, y)), 0);
    QVERIFY(isSolid(image.pixel(75, 37), PictureColour::Black));
    QVERIFY(isSolid(image.pixel(75, 113), PictureColour::Black));
}

namespace {

// Logical pixels to picture units, for a fixture laid out on the pixel grid.
QPointF unitsAt(double x, double y)
{
    return QPointF(x, y) / PixelsPerPictureUnit;
}

// Two cords 8 pixels thick, their outlines on whole pixels: one across at
// y 75.5 from x 40.5 to 190.5 with outlined ends, then one down at x 113.5
// from y 40.5 to 110.5, drawn later, so on top, in two open pieces that meet
// at y 60.5. Outlines are rows 71 and 79 and columns 109 and 117.
PagePicture crossingCords()
{
    const double width = 8 / PixelsPerPictureUnit;
    return PagePicture {
        14300,
        14300,
        { CordPath { { unitsAt(40.5, 75.5), unitsAt(190.5, 75.5) }, width },
          CordPath { { unitsAt(113.5, 40.5), unitsAt(113.5, 60.5) }, width, false },
          CordPath { { unitsAt(113.5, 60.5), unitsAt(113.5, 110.5) }, width, false } }
    };
}

} // namespace

void tst_PictureRenderer::cordCrossingAndOutline_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");

    using namespace PictureColour;
    struct Row {
        const char *name;
        QPoint pixel;
        QRgb colour;
        int tolerance = 8;
    };
    const Row rows[] = {
        { "crossing, top cord's middle", { 113, 75 }, Cord },
        { "crossing, top cord's left outline over the lower cord", { 109, 75 }, Black },
        { "crossing, top cord's right outline over the lower cord", { 117, 75 }, Black },
        { "crossing, lower cord's outline hidden under the top cord", { 113, 71 }, Cord },
        { "crossing, lower cord's other outline hidden too", { 113, 79 }, Cord },
        { "lower cord's outline beside the crossing", { 100, 71 }, Black },
        { "lower cord's middle beside the crossing", { 100, 75 }, Cord },
        { "lower cord's middle right of the crossing", { 125, 75 }, Cord },
        { "clear of both cords", { 100, 65 }, White },
        { "pieces' join, no line across", { 113, 60 }, Cord },
        { "pieces' join, outline runs on", { 109, 60 }, Black },
        { "outlined end, inside its round cap", { 192, 75 }, Cord },
        // A pixel whose centre lies on the cap's outline; a thin rim of it is past.
        { "outlined end, outline round the cap", { 194, 75 }, Black, 60 },
        { "outlined end, corner left clear by the round cap", { 194, 71 }, White },
    };
    for (qreal ratio : { 1.0, 2.0 }) {
        for (const Row &row : rows)
            QTest::addRow("%s, ratio %g", row.name, ratio)
                << ratio << row.pixel << row.colour << row.tolerance;
    }
}

// A cord drawn later lies on top: its outline crosses the one beneath, whose
// outline stops at it. Pieces of one cord join without a line across.
void tst_PictureRenderer::cordCrossingAndOutline()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);

    QImage image(QSize(220, 130) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPagePicture(painter, crossingCords());
    painter.end();

    // The device pixel at the logical pixel's centre.
    const QPoint device(int((pixel.x() + 0.5) * ratio), int((pixel.y() + 0.5) * ratio));
    const QRgb actual = image.pixel(device);
    QVERIFY2(isNear(actual, colour, tolerance), qPrintable(describePixel(actual, pixel)));
}

QTEST_MAIN(tst_PictureRenderer)
#include "tst_picturerenderer.moc"

void tst_PictureRenderer::wideLinePaintsAsOneStroke_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPolygonF>("points");

    // A torn edge's wave, level in short stretches, and a staircase whose
    // level stretches are long and odd or even in length.
    const std::vector<QPointF> edge = tornEdgeWave(pictureBox(329, 1139, 13852, 3978));
    const QPolygonF wave(QList<QPointF>(edge.begin(), edge.end()));
    QPolygonF stairs;
    for (int step = 0; step < 12; ++step) {
        stairs << unitsAt(10.5 + 40 * step, 20.5 + 3 * step)
               << unitsAt(10.5 + 40 * step + 29 + step % 2, 20.5 + 3 * step);
    }
    for (qreal ratio : { 1.0, 1.5, 2.0, 3.0 }) {
        QTest::addRow("torn edge, ratio %g", ratio) << ratio << QPointF() << wave;
        QTest::addRow("staircase, ratio %g", ratio) << ratio << QPointF() << stairs;
        QTest::addRow("staircase half a pixel across, ratio %g", ratio)
            << ratio << QPointF(0.5, 0) << stairs;
    }
}

// A one-pixel line wider than a device pixel is drawn in pieces to save time;
// the pieces must paint what one stroke of the whole line paints.
void tst_PictureRenderer::wideLinePaintsAsOneStroke()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, origin);
    QFETCH(QPolygonF, points);

    const auto canvas = [ratio] {
        QImage image(QSize(541, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    QImage pieces = canvas();
    QPainter painter(&pieces);
    painter.translate(origin);
    renderPagePicture(
        painter, PagePicture { 14300, 14300, { Polyline { { points.begin(), points.end() } } } });
    painter.end();

    // The same line as one path through the centres of the pixels its points
    // fall in, with the renderer's pen.
    const auto centreOf = [](QPointF point) {
        return QPointF(std::floor(toPixels(point.x())) + 0.5,
                       std::floor(toPixels(point.y())) + 0.5);
    };
    QPainterPath whole(centreOf(points.first()));
    for (const QPointF &point : points)
        whole.lineTo(centreOf(point));
    QImage oneStroke = canvas();
    painter.begin(&oneStroke);
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(whole);
    painter.end();

    // At a whole ratio every point falls on the same place either way; at
    // another, a point of a cut can lie a rounding off the line.
    int worst = 0;
    for (int y = 0; y < pieces.height(); ++y) {
        for (int x = 0; x < pieces.width(); ++x)
            worst = std::max(worst,
                             std::abs(qGray(pieces.pixel(x, y)) - qGray(oneStroke.pixel(x, y))));
    }
    QCOMPARE_LE(worst, ratio == std::floor(ratio) ? 0 : 1);
}
