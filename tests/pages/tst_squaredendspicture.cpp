#include "pagepicture.h"
#include "picturegeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The page's client area and where the picture sits in it (360 twips down).
constexpr QSize PageSize(541, 575);
constexpr QPoint PictureOrigin(0, 24);
// Nothing is drawn below twips y 7740, well clear of the print label.
constexpr int LowestRowAllowed = 7740 / 15 - 1;

constexpr QRgb FoldedPeak = 0x0099FF;

const PagePicture &squaredEnds()
{
    return PictureFor(PageId::SquaredEnds);
}

QImage render(QColor background)
{
    QImage image(PageSize, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(PictureOrigin);
    RenderPagePicture(painter, squaredEnds());
    painter.end();
    return image;
}

const QImage &pageImage()
{
    static const QImage image = render(Qt::transparent);
    return image;
}

// Text is checked over white, as the page shows it.
const QImage &pageOnWhite()
{
    static const QImage image = render(Qt::white);
    return image;
}

double toPixels(double units)
{
    return units * PixelsPerPictureUnit;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// What a pixel must show: a colour covering at least `alpha` of it (thin
// figures cover only part of a pixel), or, with alpha 0, nothing at all.
QColor solid(QRgb colour, int alpha = 250)
{
    QColor look(colour);
    look.setAlpha(alpha);
    return look;
}

QColor nothing()
{
    return QColor(Qt::transparent);
}

QPointF centreOf(const QPolygonF &dash)
{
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
    QTest::addColumn<QColor>("look");

    // Page pixels; the picture starts 24 pixels down.
    QTest::newRow("rule under the text block") << QPoint(300, 254) << solid(0x999999, 200);
    QTest::newRow("rule, left end") << QPoint(2, 254) << solid(0x999999, 200);
    QTest::newRow("rule, right end") << QPoint(539, 254) << solid(0x999999, 200);
    QTest::newRow("rule has no outline above") << QPoint(300, 252) << nothing();
    QTest::newRow("rule has no outline below") << QPoint(300, 255) << nothing();
    QTest::newRow("body") << QPoint(302, 402) << solid(PictureColour::Inside);
    QTest::newRow("lower jaw, flat peak") << QPoint(56, 443) << solid(PictureColour::Inside);
    QTest::newRow("upper jaw, left of its seam") << QPoint(83, 424) << solid(FoldedPeak);
    QTest::newRow("upper jaw, right of its seam") << QPoint(120, 451) << solid(FoldedPeak);
    QTest::newRow("top fold") << QPoint(490, 355) << solid(PictureColour::Outside);
    QTest::newRow("first dash on the lower jaw") << QPoint(40, 460) << solid(PictureColour::Black);
    QTest::newRow("gap after it") << QPoint(44, 463) << solid(PictureColour::Inside);
    QTest::newRow("first dash on the upper jaw") << QPoint(90, 387) << solid(PictureColour::Black);
    QTest::newRow("gap after it, light blue") << QPoint(94, 391) << solid(FoldedPeak);
    QTest::newRow("seam letter B, white on blue") << QPoint(74, 459) << solid(PictureColour::White);
    QTest::newRow("rising cord end") << QPoint(463, 296) << solid(PictureColour::Cord);
    QTest::newRow("left margin under the text block") << QPoint(100, 240) << nothing();
    QTest::newRow("beside the cord ends") << QPoint(520, 300) << nothing();
    QTest::newRow("below the bag") << QPoint(450, 480) << nothing();
    QTest::newRow("left of the jaws") << QPoint(5, 470) << nothing();
}

void tst_SquaredEndsPicture::pixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, look);

    const QRgb actual = pageImage().pixel(pixel);
    const QString seen = QString::number(actual, 16);
    if (look.alpha() == 0) {
        QVERIFY2(qAlpha(actual) == 0, qPrintable(seen));
    } else {
        QVERIFY2(qAlpha(actual) >= look.alpha(), qPrintable(seen));
        QVERIFY2((actual & RGB_MASK) == (look.rgb() & RGB_MASK), qPrintable(seen));
    }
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
    QCOMPARE(lines.size(), std::size_t(2));
    // The row whose first dash lies nearest the one asked for.
    const auto nearest = std::min_element(
        lines.begin(), lines.end(), [&](const StitchLine &a, const StitchLine &b) {
            return QLineF(a.from, firstCentre).length() < QLineF(b.from, firstCentre).length();
        });
    const StitchLine &row = *nearest;
    const std::vector<Dash> dashes = stitchDashes(row);
    QCOMPARE(dashes.size(), std::size_t(6));
    QCOMPARE(row.thickness, 60.0);

    const QPointF first = centreOf(dashOutline(row, dashes.front()));
    const QPointF last = centreOf(dashOutline(row, dashes.back()));
    QVERIFY2(QLineF(first, firstCentre).length() <= 15,
             qPrintable(QStringLiteral("first at %1, %2").arg(first.x()).arg(first.y())));
    QVERIFY2(QLineF(last, lastCentre).length() <= 15,
             qPrintable(QStringLiteral("last at %1, %2").arg(last.x()).arg(last.y())));
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i)
        QCOMPARE(dashes[i].end - dashes[i].start, 150.0);
    QVERIFY(qAbs(dashes.back().end - dashes.back().start - 125) <= 5);

    // Down and to the right at about 43 degrees.
    const QPointF along = row.to - row.from;
    const double degrees = std::atan2(along.y(), along.x()) * 180 / std::numbers::pi;
    QVERIFY2(qAbs(degrees - 43) <= 1.5, qPrintable(QString::number(degrees)));
}

void tst_SquaredEndsPicture::nothingBelowTheDrawing()
{
    const QImage &image = pageImage();
    for (int y = LowestRowAllowed + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                     qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    // ...while the body's lowest corner reaches the last row allowed.
    int inked = 0;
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

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(CharacterHeight::Pt10));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text).translated(start);
    // Between the x-height and the baseline, so the rows above and below stay out.
    const int top
        = int(std::ceil(toPixels(start.y() - 0.7 * CharacterHeight::Pt10))) + PictureOrigin.y();
    const int bottom = int(std::ceil(toPixels(start.y()))) + PictureOrigin.y() - 1;
    const QImage &image = pageOnWhite();
    int left = -1;
    int right = -1;
    for (int x = int(toPixels(start.x())) - 4;
         x <= qMin(image.width() - 1, int(toPixels(ink.right())) + 3); ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (isInk(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    QVERIFY(left >= 0);
    QVERIFY2(
        qAbs(left - toPixels(ink.left())) <= 1.0,
        qPrintable(
            QStringLiteral("ink starts at %1, wanted %2").arg(left).arg(toPixels(ink.left()))));
    QVERIFY2(
        qAbs(right + 1 - toPixels(ink.right())) <= 1.0,
        qPrintable(
            QStringLiteral("ink ends at %1, wanted %2").arg(right + 1).arg(toPixels(ink.right()))));
    QVERIFY(right < image.width() - 1);
}

QTEST_MAIN(tst_SquaredEndsPicture)
#include "tst_squaredendspicture.moc"
