// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "bagdimensions.h"
#include "layoutdiagram.h"
#include "retainedsurface.h"
#include "unitconstants.h"
#include "unitconversion.h"

#include <QByteArrayList>
#include <QDebug>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(UnitSystem)

namespace {

const QSize PageSize(541, 575);
const QColor PageBackground(Qt::white);
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Black = 0x000000;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

enum Shape { Fill, Outline, Line, Ellipse, Pixel };

// Draws a shape in black: boxes and lines from (args[0], args[1]) to
// (args[2], args[3]), an ellipse round (args[0], args[1]) of radius args[2] and
// aspect args[3], a pixel at (args[0], args[1]).
void drawShape(RetainedSurface &surface, int shape, const QList<float> &args)
{
    switch (shape) {
    case Fill:
        surface.fillBox(args[0], args[1], args[2], args[3], 0x000000);
        break;
    case Outline:
        surface.outlineBox(args[0], args[1], args[2], args[3], 0x000000);
        break;
    case Line:
        surface.lineBetween(args[0], args[1], args[2], args[3], 0x000000);
        break;
    case Ellipse:
        surface.drawEllipse(args[0], args[1], args[2], 0x000000, args[3]);
        break;
    case Pixel:
        surface.plotPixel(args[0], args[1], 0x000000);
        break;
    }
}

int nearest(double coordinate)
{
    return static_cast<int>(std::floor(coordinate + 0.5));
}

void drawBag(RetainedSurface &surface, UnitSystem system, int diameter, int length)
{
    surface.clearSurface();
    drawLayoutDiagram(surface, unitConstantsFor(system),
                      computeBagDimensions(system, diameter, length));
}

QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// The line width at a pixel ratio, in device pixels: the ratio, rounded.
int lineWidthAt(qreal ratio)
{
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// The device pixel at a coordinate's own place on the screen, a coordinate
// naming a logical pixel's centre. At ratio 1, the pixel whose centre lies
// nearest.
int devicePixel(double coordinate, qreal ratio)
{
    return static_cast<int>(std::floor((coordinate + 0.5) * ratio));
}

// The colour the surface shows at the point (x, y), at the image's ratio.
QRgb colourAt(const QImage &image, double x, double y)
{
    const qreal ratio = image.devicePixelRatio();
    return rgbAt(image, devicePixel(x, ratio), devicePixel(y, ratio));
}

// The lengths of the runs of black device pixels met on a walk from `from`
// by `step`, up to the first white pixel or the image's edge.
QList<int> blackRunsTowardsWhite(const QImage &image, QPoint from, QPoint step)
{
    QList<int> runs;
    int run = 0;
    for (QPoint at = from; image.valid(at); at += step) {
        const QRgb colour = rgbAt(image, at.x(), at.y());
        if (colour == Black) {
            ++run;
            continue;
        }
        if (run > 0)
            runs << run;
        run = 0;
        if (colour == White)
            return runs;
    }
    if (run > 0)
        runs << run;
    return runs;
}

// A region of a ratio-1 image as text: '.' white, 'R' red, 'K' black,
// '?' anything else. Easier to read in a failure than a list of pixels.
QByteArrayList picture(const QImage &image, const QRect &region)
{
    QByteArrayList rows;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        QByteArray row;
        for (int x = region.left(); x <= region.right(); ++x) {
            switch (rgbAt(image, x, y)) {
            case White:
                row += '.';
                break;
            case Red:
                row += 'R';
                break;
            case Black:
                row += 'K';
                break;
            default:
                row += '?';
                break;
            }
        }
        rows << row;
    }
    return rows;
}

QRect paintedArea(const QImage &image, int *count)
{
    QRect area;
    *count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (rgbAt(image, x, y) != White) {
                area |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return area;
}

// What the surface paints, set to `ratio`, on an image of the page's size at
// that ratio. The image starts grey, so the background must be painted too.
QImage painted(RetainedSurface &surface, qreal ratio = 1)
{
    surface.setDevicePixelRatio(ratio);
    QImage target(
        QSize(std::lround(PageSize.width() * ratio), std::lround(PageSize.height() * ratio)),
        QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::gray);
    QPainter painter(&target);
    surface.paint(painter);
    painter.end();
    return target;
}

QImage vectorImage(const RetainedSurface &surface, int scale)
{
    QImage target(PageSize * scale, QImage::Format_RGB32);
    target.fill(Qt::gray);
    QPainter painter(&target);
    painter.scale(scale, scale);
    surface.paintVectors(painter);
    painter.end();
    return target;
}

// Where the diagram puts the flat bag's top-left corner and other landmarks,
// as logical pixels and as the exact coordinates the diagram passes.
struct Landmarks {
    int left; // flat bag's left edge, where the dog-ear starts
    int top; // flat bag's top edge
    int materialLeft;
    int dashStart;
    int dashRow;
    double flatLeft;
    double flatRight;
    double flatTop;
    double flatHalfLength;
    double materialHalfWidth;
    double lastDashStart;
    double cylinderRadius;

    Landmarks(UnitSystem system, int diameter, int length)
    {
        const BagDimensions bag = computeBagDimensions(system, diameter, length);
        const double k = unitConstantsFor(system).unitsPerCentimetre;
        const double f = (bag.finishedWidth / k) / 2.4;
        const double h = (length / k) / 2.4;
        const double a = (bag.materialWidth / k) / 2.4;
        left = nearest(336 - f);
        top = nearest(400 - h);
        materialLeft = nearest(133 - a);
        dashStart = nearest(336 - a / 2);
        dashRow = nearest(400 - h + 6);
        flatLeft = 336 - f;
        flatRight = 336 + f;
        flatTop = 400 - h;
        flatHalfLength = h;
        materialHalfWidth = a;
        const int dashes = static_cast<int>(std::floor((a - 5) / 8)) + 1;
        lastDashStart = 336 - a / 2 + 8 * (dashes - 1);
        cylinderRadius = (bag.finishedWidth / k) / 3.8;
    }
};

} // namespace

class tst_RetainedSurface : public QObject {
    Q_OBJECT

private slots:
    void pixelMapping_data();
    void pixelMapping();
    void shapes_data();
    void shapes();
    void farOffAndNonFiniteCoordinates_data();
    void farOffAndNonFiniteCoordinates();
    void colourMinusOneIsWhite();
    void currentPoint_data();
    void currentPoint();
    void diagramPixels_data();
    void diagramPixels();
    void clearErasesEverythingDrawn_data();
    void clearErasesEverythingDrawn();
    void smallerAfterLargerLeavesNoTrace_data();
    void smallerAfterLargerLeavesNoTrace();
    void changedAreaCoversEveryChangedPixel_data();
    void changedAreaCoversEveryChangedPixel();
    void clearSurface();
    void devicePixelRatioRerasterises();
    void outlinesOfOneWidth_data();
    void outlinesOfOneWidth();
    void ellipsesFollowTheirCurve_data();
    void ellipsesFollowTheirCurve();
    void paintCoversWhatTheDeviceHeld_data();
    void paintCoversWhatTheDeviceHeld();
    void vectorReplay_data();
    void vectorReplay();
};

void tst_RetainedSurface::pixelMapping_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("expected"); // device pixels

    QTest::newRow("whole coordinates") << 10.0f << 20.0f << qreal(1) << QRect(10, 20, 1, 1);
    QTest::newRow("below a half goes down") << 10.4f << 20.49f << qreal(1) << QRect(10, 20, 1, 1);
    QTest::newRow("a half goes up") << 10.5f << 20.5f << qreal(1) << QRect(11, 21, 1, 1);
    QTest::newRow("above a half goes up") << 10.6f << 19.51f << qreal(1) << QRect(11, 20, 1, 1);
    // At a higher ratio a point paints the device pixels where the logical
    // pixel centred on it lies.
    QTest::newRow("ratio 2 paints 2x2 where the point's pixel lies")
        << 10.4f << 20.6f << qreal(2) << QRect(21, 41, 2, 2);
    QTest::newRow("ratio 2 on whole coordinates")
        << 10.0f << 20.0f << qreal(2) << QRect(20, 40, 2, 2);
    // At 1.5 neighbouring pixels take one and two device pixels in turn.
    QTest::newRow("ratio 1.5 paints one device pixel here")
        << 2.0f << 2.0f << qreal(1.5) << QRect(3, 3, 1, 1);
    QTest::newRow("ratio 1.5 paints 2x2 at the next pixel")
        << 3.0f << 3.0f << qreal(1.5) << QRect(4, 4, 2, 2);
    QTest::newRow("ratio 3 paints 3x3") << 10.0f << 20.0f << qreal(3) << QRect(30, 60, 3, 3);
    QTest::newRow("last pixel of the page")
        << 540.2f << 574.4f << qreal(1) << QRect(540, 574, 1, 1);
    QTest::newRow("off the page paints nothing") << -3.0f << 700.0f << qreal(1) << QRect();
}

void tst_RetainedSurface::pixelMapping()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(qreal, ratio);
    QFETCH(QRect, expected);

    RetainedSurface surface(PageSize, PageBackground);
    surface.plotPixel(x, y, 0x000000);
    int count = 0;
    QCOMPARE(paintedArea(painted(surface, ratio), &count), expected);
    QCOMPARE(count, expected.width() * expected.height());
}

void tst_RetainedSurface::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QList<float>>("args");
    QTest::addColumn<QByteArrayList>("expected"); // logical pixels 5..15 by 3..9

    QTest::newRow("outline box: both edges black, inside red")
        << int(Outline) << QList<float> { 6.6f, 3.6f, 11.4f, 7.4f }
        << QByteArrayList { "...........", "..KKKKK....", "..KRRRK....", "..KRRRK....",
                            "..KKKKK....", "...........", "..........." };
    QTest::newRow("outline box from the far corner")
        << int(Outline) << QList<float> { 11.4f, 7.4f, 6.6f, 3.6f }
        << QByteArrayList { "...........", "..KKKKK....", "..KRRRK....", "..KRRRK....",
                            "..KKKKK....", "...........", "..........." };
    QTest::newRow("outline box one column wide is a line")
        << int(Outline) << QList<float> { 8.0f, 4.0f, 8.0f, 8.0f }
        << QByteArrayList { "...........", "...K.......", "...K.......", "...K.......",
                            "...K.......", "...K.......", "..........." };
    QTest::newRow("filled box in its colour to the edges")
        << int(Fill) << QList<float> { 6.6f, 3.6f, 11.4f, 7.4f }
        << QByteArrayList { "...........", "..KKKKK....", "..KKKKK....", "..KKKKK....",
                            "..KKKKK....", "...........", "..........." };
    QTest::newRow("dash of five pixels leaves out its last")
        << int(Line) << QList<float> { 6.3f, 5.0f, 11.3f, 5.0f }
        << QByteArrayList { "...........", "...........", ".KKKKK.....", "...........",
                            "...........", "...........", "..........." };
    QTest::newRow("diagonal down and left like the fold line")
        << int(Line) << QList<float> { 13.0f, 3.0f, 8.0f, 8.0f }
        << QByteArrayList { "........K..", ".......K...", "......K....", ".....K.....",
                            "....K......", "...........", "..........." };
    QTest::newRow("line of no length paints nothing")
        << int(Line) << QList<float> { 9.0f, 5.0f, 9.2f, 4.9f }
        << QByteArrayList { "...........", "...........", "...........", "...........",
                            "...........", "...........", "..........." };
    QTest::newRow("ellipse of aspect one half, outline closed")
        << int(Ellipse) << QList<float> { 10.0f, 6.0f, 4.0f, 0.5f }
        << QByteArrayList { "...........", ".....K.....", "..KKKRKKK..", ".KRRRRRRRK.",
                            "..KKKRKKK..", ".....K.....", "..........." };
}

void tst_RetainedSurface::shapes()
{
    QFETCH(int, shape);
    QFETCH(QList<float>, args);
    QFETCH(QByteArrayList, expected);

    RetainedSurface surface(PageSize, PageBackground);
    drawShape(surface, shape, args);
    QCOMPARE(picture(painted(surface), QRect(5, 3, 11, 7)), expected);
}

void tst_RetainedSurface::farOffAndNonFiniteCoordinates_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QList<float>>("args");
    QTest::addColumn<QRect>("expected"); // the painted pixels

    QTest::newRow("pixel at NaN") << int(Pixel) << QList<float> { NaN, NaN } << QRect();
    QTest::newRow("pixel far to the right") << int(Pixel) << QList<float> { 1e30f, 10 } << QRect();
    QTest::newRow("box over the whole plane fills the page")
        << int(Fill) << QList<float> { -Infinity, -Infinity, Infinity, Infinity }
        << QRect(QPoint(0, 0), PageSize);
    QTest::newRow("outline box far below")
        << int(Outline) << QList<float> { 10, 1e20f, 20, 1e30f } << QRect();
    QTest::newRow("line in from far off on the left")
        << int(Line) << QList<float> { -1e30f, 100, 300, 100 } << QRect(0, 100, 300, 1);
    QTest::newRow("line between far-off ends crosses the page")
        << int(Line) << QList<float> { -1e30f, 200, Infinity, 200 } << QRect(0, 200, 541, 1);
    QTest::newRow("line between NaN ends")
        << int(Line) << QList<float> { NaN, NaN, NaN, NaN } << QRect();
    QTest::newRow("ellipse centred far off")
        << int(Ellipse) << QList<float> { 1e30f, 300, 10, 1 } << QRect();
    QTest::newRow("ellipse centred at NaN")
        << int(Ellipse) << QList<float> { NaN, NaN, 10, 1 } << QRect();
    QTest::newRow("ellipse of infinite radius paints its centre")
        << int(Ellipse) << QList<float> { 200, 300, Infinity, 1 } << QRect(200, 300, 1, 1);
    QTest::newRow("ellipse of NaN radius paints its centre")
        << int(Ellipse) << QList<float> { 200, 300, NaN, 1 } << QRect(200, 300, 1, 1);
    QTest::newRow("ellipse taller than any page paints its centre")
        << int(Ellipse) << QList<float> { 200, 300, 10, 1e30f } << QRect(200, 300, 1, 1);
    QTest::newRow("ellipse wider than any page paints its centre")
        << int(Ellipse) << QList<float> { 200, 300, 1e30f, 1e-30f } << QRect(200, 300, 1, 1);
}

// Coordinates far off the page or not numbers at all paint what they reach of
// the page, with no integer overflow on the way, and the changed area the page
// repaints still covers it.
void tst_RetainedSurface::farOffAndNonFiniteCoordinates()
{
    QFETCH(int, shape);
    QFETCH(QList<float>, args);
    QFETCH(QRect, expected);

    RetainedSurface surface(PageSize, PageBackground);
    drawShape(surface, shape, args);
    int count = 0;
    QCOMPARE(paintedArea(painted(surface), &count), expected);
    QCOMPARE(count, expected.width() * expected.height());
    QVERIFY(expected.isEmpty() || surface.changedArea().contains(expected));
}

void tst_RetainedSurface::colourMinusOneIsWhite()
{
    RetainedSurface surface(PageSize, QColor(Qt::gray));
    surface.fillBox(10, 10, 20, 20, 0xFF0000);
    surface.plotPixel(12, 12, -1);
    QCOMPARE(rgbAt(painted(surface), 12, 12), White);
    QCOMPARE(rgbAt(painted(surface), 13, 12), Red);
    surface.lineBetween(14, 15, 18, 15, -1);
    QCOMPARE(rgbAt(painted(surface), 16, 15), White);
}

void tst_RetainedSurface::currentPoint_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("ClearSurface returns to the origin") << 0 << QPointF(0, 0);
    QTest::newRow("FillBox leaves its second corner") << 1 << QPointF(3.25, 4.5);
    QTest::newRow("OutlineBox leaves its second corner") << 2 << QPointF(1.5, 2.5);
    QTest::newRow("PlotPixel leaves its pixel") << 3 << QPointF(7.25, 8.5);
    QTest::newRow("LineBy moves on from the current point") << 4 << QPointF(94.5, 82.25);
    QTest::newRow("LineBetween leaves its end") << 5 << QPointF(30.5, 40.5);
    QTest::newRow("DrawEllipse leaves its centre") << 6 << QPointF(473, 400.5);
}

void tst_RetainedSurface::currentPoint()
{
    QFETCH(int, operation);
    QFETCH(QPointF, expected);

    RetainedSurface surface(PageSize, PageBackground);
    surface.plotPixel(99.5f, 77.25f, 0);
    QCOMPARE(surface.currentPoint().x, 99.5f);
    switch (operation) {
    case 0:
        surface.clearSurface();
        break;
    case 1:
        surface.fillBox(1, 2, 3.25f, 4.5f, 0);
        break;
    case 2:
        surface.outlineBox(5, 6, 1.5f, 2.5f, 0);
        break;
    case 3:
        surface.plotPixel(7.25f, 8.5f, 0);
        break;
    case 4:
        surface.lineBy(-5, 5, 0);
        break;
    case 5:
        surface.lineBetween(1, 2, 30.5f, 40.5f, 0);
        break;
    case 6:
        surface.drawEllipse(473, 400.5f, 7, 0, 0.5f);
        break;
    }
    QCOMPARE(QPointF(surface.currentPoint().x, surface.currentPoint().y), expected);
}

void tst_RetainedSurface::diagramPixels_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<qreal>("ratio");
    // Worked out by hand: the device pixel where a line as wide as lines are
    // (1 device pixel at ratio 1, 2 at 1.5 and 2), centred on the coordinate,
    // begins; it covers the device pixels whose centres it covers, a centre
    // on its leading edge left out. For the columns from one left of the
    // flat bag's left edge to five right of it, and the rows from its top
    // edge to nine below it. A logical pixel's device pixels run from its
    // place up to its neighbour's.
    QTest::addColumn<QList<int>>("columnPlaces");
    QTest::addColumn<QList<int>>("rowPlaces");
    // Whether the first dash begins at the left edge's place rather than
    // left of it, so that nothing covers the fold line's left-out last pixel.
    QTest::addColumn<bool>("foldEndClear");

    // Left edge 324.219, top 367.083, first dash 323.802.
    QTest::newRow("metric start-up at ratio 1")
        << UnitSystem::Metric << 18 << 79 << qreal(1)
        << QList<int> { 323, 324, 325, 326, 327, 328, 329 }
        << QList<int> { 367, 368, 369, 370, 371, 372, 373, 374, 375, 376 } << true;
    QTest::newRow("metric start-up at ratio 2")
        << UnitSystem::Metric << 18 << 79 << qreal(2)
        << QList<int> { 646, 648, 650, 652, 654, 656, 658 }
        << QList<int> { 734, 736, 738, 740, 742, 744, 746, 748, 750, 752 } << true;
    // Left edge 331.419 (a line over 662.837 to 664.837), top 393.75 (787.5
    // to 789.5: the centre 787.5 on the leading edge is left out), first
    // dash 331.002 (662.004 to 664.004).
    QTest::newRow("metric smallest at ratio 2")
        << UnitSystem::Metric << 7 << 15 << qreal(2)
        << QList<int> { 661, 663, 665, 667, 669, 671, 673 }
        << QList<int> { 788, 790, 792, 794, 796, 798, 800, 802, 804, 806 } << false;
    // Left edge 270.550, top 316.667, first dash 270.134.
    QTest::newRow("metric largest at ratio 1")
        << UnitSystem::Metric << 100 << 200 << qreal(1)
        << QList<int> { 270, 271, 272, 273, 274, 275, 276 }
        << QList<int> { 317, 318, 319, 320, 321, 322, 323, 324, 325, 326 } << false;
    // Left edge 324.363 (486.294 to 488.294), top 367.192 (550.538 to
    // 552.538), first dash 323.834 (485.501 to 487.501): places 1 and 2
    // device pixels apart in turn.
    QTest::newRow("imperial 7/31 at ratio 1.5")
        << UnitSystem::Imperial << 7 << 31 << qreal(1.5)
        << QList<int> { 485, 486, 488, 489, 491, 492, 494 }
        << QList<int> { 551, 552, 554, 555, 557, 558, 560, 561, 563, 564 } << true;
    // Left edge 271.165, top 316.392, first dash 270.636.
    QTest::newRow("imperial largest at ratio 1")
        << UnitSystem::Imperial << 39 << 79 << qreal(1)
        << QList<int> { 270, 271, 272, 273, 274, 275, 276 }
        << QList<int> { 316, 317, 318, 319, 320, 321, 322, 323, 324, 325 } << true;
}

// The corner pixels the dog-ear whitens, the fold line over its diagonal, the
// red fill, the black outlines and the stitching, at their logical pixels.
void tst_RetainedSurface::diagramPixels()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, columnPlaces);
    QFETCH(QList<int>, rowPlaces);
    QFETCH(bool, foldEndClear);

    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, system, diameter, length);
    const QImage image = painted(surface, ratio);
    const Landmarks at(system, diameter, length);
    const double left = at.flatLeft;
    const double top = at.flatTop;
    const double dashStart = 336 - at.materialHalfWidth / 2;
    const double materialLeft = 133 - at.materialHalfWidth;

    // The dog-ear's white and the red below the fold, in the corners of
    // their pixels that lie away from the fold line: the top-left corner of
    // the pixel `column` right of the left edge and `row` below the top
    // edge, and the bottom-right one.
    const auto above = [&](int column, int row) {
        return rgbAt(image, columnPlaces[column + 1], rowPlaces[row]);
    };
    const auto below = [&](int column, int row) {
        return rgbAt(image, columnPlaces[column + 2] - 1, rowPlaces[row + 1] - 1);
    };
    // The outline begins on the first device row and column of its pixels,
    // the page's background just before them.
    QCOMPARE(above(5, 0), Black);
    QCOMPARE(rgbAt(image, columnPlaces[6], rowPlaces[0] - 1), White);
    QCOMPARE(above(0, 9), Black);
    QCOMPARE(rgbAt(image, columnPlaces[1] - 1, rowPlaces[9]), White);
    QCOMPARE(above(0, 0), White); // the outline's corner
    QCOMPARE(above(4, 0), White); // five pixels of the top edge
    QCOMPARE(colourAt(image, left + 5, top), Black);
    QCOMPARE(above(0, 4), White); // five pixels of the left edge
    QCOMPARE(colourAt(image, left, top + 6), Black);
    QCOMPARE(above(1, 1), White);
    for (int column = 0; column < 5; ++column)
        QCOMPARE(colourAt(image, left + column, top + 5 - column), Black);
    QCOMPARE(below(2, 5), Red); // below the fold
    // The fold line's end lies one pixel left of the bag and is left out,
    // unless the first dash covers it.
    if (foldEndClear)
        QCOMPARE(colourAt(image, left - 1, top + 6), White);
    QCOMPARE(colourAt(image, dashStart + 2, top + 6), Black);

    QCOMPARE(colourAt(image, 133, 400), Red);
    QCOMPARE(colourAt(image, materialLeft, 400), Black);
    QCOMPARE(colourAt(image, materialLeft - 1, 400), White);
    QCOMPARE(colourAt(image, 473, 400), Red);
    QCOMPARE(colourAt(image, 5, 5), White);
}

void tst_RetainedSurface::clearErasesEverythingDrawn_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : { 1.0, 1.25, 1.5, 2.0, 3.0 })
        QTest::addRow("ratio %g", ratio) << ratio;
}

// A clear erases only what was drawn since the last one, so every device
// pixel of every kind of figure, at half-pixel places too, must lie in it.
void tst_RetainedSurface::clearErasesEverythingDrawn()
{
    QFETCH(qreal, ratio);
    RetainedSurface surface(PageSize, PageBackground);
    const QImage blank = painted(surface, ratio);
    surface.clearSurface();
    surface.fillBox(10.5f, 20.5f, 30.5f, 40.5f, 0x0000FF);
    surface.outlineBox(100.4f, 100.6f, 140.6f, 130.4f, 0x000000);
    surface.plotPixel(200.5f, 300.5f, 0x000000);
    surface.lineBetween(0, 0, 540, 574, 0x000000);
    surface.lineBetween(300.5f, 10.5f, 300.5f, 200.5f, 0x000000);
    surface.lineBy(-50.5f, 0, 0x000000);
    surface.drawEllipse(400.5f, 400.5f, 60.5f, 0x0000FF, 0.3f);
    QVERIFY(painted(surface, ratio) != blank);
    surface.clearSurface();
    QCOMPARE(painted(surface, ratio), blank);
}

void tst_RetainedSurface::smallerAfterLargerLeavesNoTrace_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("largeDiameter");
    QTest::addColumn<int>("largeLength");
    QTest::addColumn<int>("smallDiameter");
    QTest::addColumn<int>("smallLength");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("metric at ratio 1") << UnitSystem::Metric << 100 << 200 << 7 << 15 << qreal(1);
    QTest::newRow("metric at ratio 2") << UnitSystem::Metric << 100 << 200 << 7 << 15 << qreal(2);
    QTest::newRow("imperial at ratio 1") << UnitSystem::Imperial << 39 << 79 << 2 << 6 << qreal(1);
    QTest::newRow("imperial at ratio 2") << UnitSystem::Imperial << 39 << 79 << 2 << 6 << qreal(2);
    QTest::newRow("metric at ratio 1.5")
        << UnitSystem::Metric << 100 << 200 << 7 << 15 << qreal(1.5);
    QTest::newRow("imperial at ratio 1.5")
        << UnitSystem::Imperial << 39 << 79 << 2 << 6 << qreal(1.5);
}

// The surface after a large bag and then a small one is exactly the surface
// that only ever drew the small one, on screen and in print.
void tst_RetainedSurface::smallerAfterLargerLeavesNoTrace()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, largeDiameter);
    QFETCH(int, largeLength);
    QFETCH(int, smallDiameter);
    QFETCH(int, smallLength);
    QFETCH(qreal, ratio);

    RetainedSurface reused(PageSize, PageBackground);
    drawBag(reused, system, largeDiameter, largeLength);
    const QImage large = painted(reused, ratio);
    drawBag(reused, system, smallDiameter, smallLength);

    RetainedSurface fresh(PageSize, PageBackground);
    drawBag(fresh, system, smallDiameter, smallLength);

    QVERIFY(large != painted(fresh, ratio)); // the large run did draw something else
    QCOMPARE(painted(reused, ratio), painted(fresh, ratio));
    QCOMPARE(vectorImage(reused, 2), vectorImage(fresh, 2));
}

void tst_RetainedSurface::changedAreaCoversEveryChangedPixel_data()
{
    QTest::addColumn<int>("fromDiameter");
    QTest::addColumn<int>("fromLength");
    QTest::addColumn<int>("toDiameter");
    QTest::addColumn<int>("toLength");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("largest to smallest") << 100 << 200 << 7 << 15 << qreal(1);
    QTest::newRow("smallest to largest") << 7 << 15 << 100 << 200 << qreal(1);
    QTest::newRow("one step of a drag") << 18 << 79 << 19 << 79 << qreal(1);
    QTest::newRow("largest to smallest at ratio 1.5") << 100 << 200 << 7 << 15 << qreal(1.5);
    QTest::newRow("smallest to largest at ratio 1.5") << 7 << 15 << 100 << 200 << qreal(1.5);
    QTest::newRow("one step of a drag at ratio 1.5") << 18 << 79 << 19 << 79 << qreal(1.5);
    QTest::newRow("largest to smallest at ratio 2") << 100 << 200 << 7 << 15 << qreal(2);
    QTest::newRow("one step of a drag at ratio 2") << 18 << 79 << 19 << 79 << qreal(2);
    QTest::newRow("one step of a drag at ratio 3") << 18 << 79 << 19 << 79 << qreal(3);
}

// The page repaints only this area after a redraw: a pixel outside it that
// changed would stay stale on screen. The area is in logical pixels; at a
// higher ratio every changed device pixel lies wholly inside it.
void tst_RetainedSurface::changedAreaCoversEveryChangedPixel()
{
    QFETCH(int, fromDiameter);
    QFETCH(int, fromLength);
    QFETCH(int, toDiameter);
    QFETCH(int, toLength);
    QFETCH(qreal, ratio);

    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, UnitSystem::Metric, fromDiameter, fromLength);
    const QImage before = painted(surface, ratio);
    drawBag(surface, UnitSystem::Metric, toDiameter, toLength);
    const QImage after = painted(surface, ratio);
    const QRect changed = surface.changedArea();
    const QRectF onDevice(QPointF(changed.topLeft()) * ratio, QSizeF(changed.size()) * ratio);

    int differing = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++differing;
                QVERIFY2(
                    onDevice.contains(QRectF(x, y, 1, 1)),
                    qPrintable(QStringLiteral("(%1, %2) changed outside the area").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(differing > 0);
    // And it is the figures' neighbourhood, not the whole page.
    QVERIFY(changed.top() > 250 && changed.bottom() < 520);
}

void tst_RetainedSurface::clearSurface()
{
    RetainedSurface surface(PageSize, PageBackground);
    const QImage blank = painted(surface);
    drawBag(surface, UnitSystem::Metric, 18, 79);
    QVERIFY(surface.currentPoint().x != 0.0f);
    QVERIFY(painted(surface) != blank);

    surface.clearSurface();
    QCOMPARE(surface.currentPoint().x, 0.0f);
    QCOMPARE(surface.currentPoint().y, 0.0f);
    QCOMPARE(painted(surface), blank);

    QImage white(PageSize, QImage::Format_RGB32);
    white.fill(PageBackground);
    QCOMPARE(vectorImage(surface, 1), white);
}

// A new ratio redraws what is kept at the new resolution, as a surface that
// drew at that ratio from the start does, and ratio 1 brings back the very
// pixels of before.
void tst_RetainedSurface::devicePixelRatioRerasterises()
{
    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, UnitSystem::Metric, 18, 79);
    const QImage once = painted(surface);

    for (const qreal ratio : { qreal(2), qreal(1.5) }) {
        RetainedSurface drawnAtRatio(PageSize, PageBackground);
        drawnAtRatio.setDevicePixelRatio(ratio);
        drawBag(drawnAtRatio, UnitSystem::Metric, 18, 79);
        QCOMPARE(painted(surface, ratio), painted(drawnAtRatio, ratio));
    }
    QCOMPARE(painted(surface), once);
}

void tst_RetainedSurface::outlinesOfOneWidth_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : { qreal(1), qreal(1.25), qreal(1.5), qreal(2), qreal(3) }) {
        QTest::addRow("metric at ratio %g", ratio) << UnitSystem::Metric << ratio;
        QTest::addRow("imperial at ratio %g", ratio) << UnitSystem::Imperial << ratio;
    }
}

// Every outline, side line and dash is as wide as every other, the ratio
// rounded to whole device pixels, for every diameter at the shortest and the
// longest length: measured across each edge from inside its figure.
void tst_RetainedSurface::outlinesOfOneWidth()
{
    QFETCH(UnitSystem, system);
    QFETCH(qreal, ratio);
    const int width = lineWidthAt(ratio);
    QVERIFY(std::abs(width - ratio) <= 0.5);

    const SliderRanges ranges = sliderRangesFor(system);
    RetainedSurface surface(PageSize, PageBackground);
    const auto device = [ratio](double x, double y) {
        return QPoint(devicePixel(x, ratio), devicePixel(y, ratio));
    };
    const QPoint left(-1, 0), right(1, 0), up(0, -1), down(0, 1);

    for (int diameter = ranges.diameter.minimum; diameter <= ranges.diameter.maximum; ++diameter) {
        for (const int length : { ranges.length.minimum, ranges.length.maximum }) {
            drawBag(surface, system, diameter, length);
            const QImage image = painted(surface, ratio);
            const Landmarks at(system, diameter, length);
            // Below the stitching, which on the shortest bags runs along the
            // middle row.
            const double flatRow = 400 + at.flatHalfLength / 2;
            // An end as flat as a few outlines is outline all through, or
            // hidden under the body; a short cylinder's ends meet its middle
            // row, and on the shortest the top end reaches over the bottom's.
            const bool roomyEnds = at.cylinderRadius / 2 * ratio >= 3 * width;
            const bool clearMiddle = at.flatHalfLength - at.cylinderRadius / 2 >= 2;
            const bool endsApart = 2 * at.flatHalfLength - at.cylinderRadius / 2 >= 2;
            const struct {
                const char *edge;
                QPoint from;
                QPoint step;
                bool measured;
            } walks[] = {
                { "material, left", device(133, 400), left, true },
                { "material, right", device(133, 400), right, true },
                { "material, top", device(133, 400), up, true },
                { "material, bottom", device(133, 400), down, true },
                { "flat bag, left", device(336, flatRow), left, true },
                { "flat bag, right", device(336, flatRow), right, true },
                { "flat bag, bottom", device(336, flatRow), down, true },
                // Right of the dog-ear and the fold line.
                { "flat bag, top and a dash", device(at.flatRight - 1, flatRow), up, true },
                { "last dash", device(at.lastDashStart + 2.5, flatRow), up, true },
                { "cylinder, left side", device(473, 400), left, clearMiddle },
                { "cylinder, right side", device(473, 400), right, clearMiddle },
                { "cylinder, top end", device(473, 400 - at.flatHalfLength), up, roomyEnds },
                { "cylinder, both edges of the top", device(473, 400), up,
                  roomyEnds && clearMiddle },
                { "cylinder, bottom end", device(473, 400 + at.flatHalfLength), down,
                  roomyEnds && endsApart },
            };
            for (const auto &walk : walks) {
                if (!walk.measured)
                    continue;
                QList<int> runs = blackRunsTowardsWhite(image, walk.from, walk.step);
                if (qstrcmp(walk.edge, "last dash") == 0)
                    runs = runs.mid(0, 1); // above it, the fold line may cross
                QVERIFY2(!runs.isEmpty() && runs == QList<int>(runs.size(), width),
                         qPrintable(QStringLiteral("%1 at diameter %2, length %3: runs %4")
                                        .arg(QLatin1StringView(walk.edge))
                                        .arg(diameter)
                                        .arg(length)
                                        .arg(QDebug::toString(runs))));
            }
        }
    }
}

void tst_RetainedSurface::ellipsesFollowTheirCurve_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : { qreal(1), qreal(1.5), qreal(2), qreal(3) }) {
        QTest::addRow("metric start-up at ratio %g", ratio)
            << UnitSystem::Metric << 18 << 79 << ratio;
        QTest::addRow("metric largest at ratio %g", ratio)
            << UnitSystem::Metric << 100 << 200 << ratio;
        QTest::addRow("imperial largest at ratio %g", ratio)
            << UnitSystem::Imperial << 39 << 79 << ratio;
    }
}

// The cylinder's ends are stepped in device pixels, not in blocks of them:
// down every device column, the top end's first pixel and the bottom end's
// last one are the first and last whose centres lie inside the true ellipse.
void tst_RetainedSurface::ellipsesFollowTheirCurve()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(qreal, ratio);

    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, system, diameter, length);
    const QImage image = painted(surface, ratio);
    const Landmarks at(system, diameter, length);
    const double radius = static_cast<float>(at.cylinderRadius);
    const double halfHeight = static_cast<float>(radius * 0.5f);
    const double topCentre = static_cast<float>(400 - at.flatHalfLength);
    const double bottomCentre = static_cast<float>(400 + at.flatHalfLength);
    const auto logical = [ratio](int device) { return (device + 0.5) / ratio - 0.5; };

    int columns = 0;
    int steps = 0;
    int previousTop = -1;
    for (int column = 0; column < image.width(); ++column) {
        const double dx = (logical(column) - 473) / radius;
        // Clear of the side lines, which stand on the ends' widest points.
        if (std::abs(dx) >= 0.9)
            continue;
        const double reach = halfHeight * std::sqrt(1 - dx * dx);
        int top = 0;
        while (top < image.height() && rgbAt(image, column, top) == White)
            ++top;
        int bottom = image.height() - 1;
        while (bottom >= 0 && rgbAt(image, column, bottom) == White)
            --bottom;
        const QString where = QStringLiteral("column %1: top %2 for %3, bottom %4 for %5")
                                  .arg(column)
                                  .arg(logical(top))
                                  .arg(topCentre - reach)
                                  .arg(logical(bottom))
                                  .arg(bottomCentre + reach);
        constexpr double Slack = 1e-9;
        QVERIFY2(logical(top) >= topCentre - reach - Slack
                     && logical(top - 1) < topCentre - reach + Slack,
                 qPrintable(where));
        QVERIFY2(logical(bottom) <= bottomCentre + reach + Slack
                     && logical(bottom + 1) > bottomCentre + reach - Slack,
                 qPrintable(where));
        QCOMPARE(rgbAt(image, column, top), Black);
        QCOMPARE(rgbAt(image, column, bottom), Black);
        steps += previousTop >= 0 && std::abs(top - previousTop) == 1;
        previousTop = top;
        ++columns;
    }
    QVERIFY(columns > 10 * ratio);
    // Steps of a single device pixel: no blocks of a logical pixel.
    QVERIFY(steps > 0);
}

void tst_RetainedSurface::paintCoversWhatTheDeviceHeld_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::newRow("smallest bag at ratio 1") << qreal(1) << 7 << 31;
    QTest::newRow("largest bag at ratio 1") << qreal(1) << 100 << 200;
    QTest::newRow("smallest bag at ratio 1.5") << qreal(1.5) << 7 << 31;
    QTest::newRow("largest bag at ratio 1.5") << qreal(1.5) << 100 << 200;
    QTest::newRow("smallest bag at ratio 2") << qreal(2) << 7 << 31;
    QTest::newRow("middle bag at ratio 3") << qreal(3) << 18 << 79;
}

// The window's buffer keeps whatever was there before: painting covers all
// of it, background included, with the same device pixels every time.
void tst_RetainedSurface::paintCoversWhatTheDeviceHeld()
{
    QFETCH(qreal, ratio);
    QFETCH(int, diameter);
    QFETCH(int, length);
    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, UnitSystem::Imperial, diameter, length);

    const QImage expected = painted(surface, ratio);
    QImage target(expected.size(), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::darkMagenta);
    QPainter painter(&target);
    surface.paint(painter);
    painter.end();
    QCOMPARE(target, expected);
}

void tst_RetainedSurface::vectorReplay_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("page at screen size") << 1;
    QTest::newRow("page at four times the resolution") << 4;
    QTest::newRow("page at printer resolution") << 6;
}

// In print the figures are drawn again as shapes at the printer's resolution:
// edges fall between the screen's pixels and lines are a logical pixel thick.
void tst_RetainedSurface::vectorReplay()
{
    QFETCH(int, scale);

    RetainedSurface surface(PageSize, PageBackground);
    drawBag(surface, UnitSystem::Metric, 18, 79);
    const QImage image = vectorImage(surface, scale);
    const Landmarks at(UnitSystem::Metric, 18, 79);
    const auto sample = [&](double x, double y) {
        return rgbAt(image, static_cast<int>(x * scale), static_cast<int>(y * scale));
    };

    // The background covers the whole page, figures lie where the pixels are.
    QCOMPARE(sample(0.5, 0.5), White);
    QCOMPARE(sample(540.5, 574.5), White);
    QCOMPARE(sample(133.5, 400.5), Red);
    QCOMPARE(sample(473.5, 400.5), Red);
    QCOMPARE(sample(at.left + 0.5, at.top + 0.5), White);
    QCOMPARE(sample(at.left + 1.5, at.top + 1.5), White);
    QCOMPARE(sample(at.left + 2.5, at.top + 5.5), Red);
    QCOMPARE(sample(at.left + 6.5, at.top + 0.5), Black);

    // The material's left edge, x = 108.605, covers half a logical pixel
    // either side, shifted by half a pixel onto the screen's pixel grid:
    // device columns from 108.605 to 109.605 times the scale.
    const int row = static_cast<int>(400.5 * scale);
    const double edge = 108.605;
    const int firstInside = static_cast<int>(std::ceil(edge * scale - 0.5));
    const int lastInside = static_cast<int>(std::floor((edge + 1) * scale - 0.5));
    QCOMPARE(rgbAt(image, firstInside - 1, row), White);
    QCOMPARE(rgbAt(image, firstInside, row), Black);
    QCOMPARE(rgbAt(image, lastInside, row), Black);
    QCOMPARE(rgbAt(image, lastInside + 1, row), Red);

    // A dash is as thick as a logical pixel at any scale; the second one,
    // clear of the fold line.
    const int column = static_cast<int>((at.dashStart + 8 + 2.5) * scale);
    int thickness = 0;
    for (int y = (at.dashRow - 3) * scale; y < (at.dashRow + 4) * scale; ++y)
        thickness += rgbAt(image, column, y) == Black;
    QVERIFY2(std::abs(thickness - scale) <= 1, qPrintable(QString::number(thickness)));
}

QTEST_MAIN(tst_RetainedSurface)
#include "tst_retainedsurface.moc"
