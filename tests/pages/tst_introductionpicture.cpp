// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pictureimage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

// Picture units. Lines start at Indent or Margin, justified lines end at RightEdge, and baselines
// sit on a grid of FirstBaseline plus whole multiples of RowPitch: 1825 is row 1, and 11821 is
// 1349 + 22 × 476, row 22.
constexpr double Indent = 2250;
constexpr double Margin = 1000;
constexpr double RightEdge = 13112;
constexpr double FirstBaseline = 1349;
constexpr double RowPitch = 476;

// The picture over white, as the page shows it.
const QImage &pageImage()
{
    // Rendered once on first use and shared by every data row. It is over white so that isInk can
    // judge coverage by grey level.
    static const QImage image = renderPictureOnPage(PageId::Introduction);
    return image;
}

// Returns the first TextLine whose baseline equals `baseline` exactly, or nullptr when none does.
// The table's baselines must therefore match the stored ones to the unit.
const TextLine *lineOnBaseline(double baseline)
{
    for (const PictureItem &item : pictureFor(PageId::Introduction).items) {
        const auto *line = std::get_if<TextLine>(&item);
        if (line && line->start.y() == baseline)
            return line;
    }
    return nullptr;
}

// The ink of a line set in its natural spacing, in picture units.
QRectF naturalInk(const QString &text, double startX)
{
    // The pixel size is set to the character height in picture units, so the measured widths come
    // out in picture units. Turning hinting off keeps glyph widths from snapping to that size's
    // grid. Only x is shifted, so y stays relative to the baseline.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(CharacterHeight::Pt12));
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).tightBoundingRect(text).translated(startX, 0);
}

} // namespace

class tst_IntroductionPicture : public QObject {
    Q_OBJECT

private slots:
    void textOnlyInArial12OnTheRows();
    void rowsStartAndEndWhereTheyShould_data();
    void rowsStartAndEndWhereTheyShould();
};

void tst_IntroductionPicture::textOnlyInArial12OnTheRows()
{
    // No figures, no background: plain black Arial 12 lines on rows 476 apart,
    // each starting at the indent or the margin.
    for (const PictureItem &item : pictureFor(PageId::Introduction).items) {
        const auto *line = std::get_if<TextLine>(&item);
        // Any item that is not a TextLine fails here, which is how figures and backgrounds are
        // ruled out.
        QVERIFY(line);
        QCOMPARE(line->size, CharacterHeight::Pt12);
        QVERIFY(!line->bold);
        QCOMPARE(line->colour, PictureColour::Black);
        // For example, 2777 gives (2777 − 1349) / 476 = 3, a whole row. A baseline off the grid
        // gives a fraction and fails, with the line's text as the message.
        const double row = (line->start.y() - FirstBaseline) / RowPitch;
        QVERIFY2(row >= 0 && row == std::floor(row), qPrintable(line->text));
        QVERIFY2(line->start.x() == Indent || line->start.x() == Margin, qPrintable(line->text));
    }
}

// Each row names a line by its baseline and gives what its first and last inked columns must
// match.
void tst_IntroductionPicture::rowsStartAndEndWhereTheyShould_data()
{
    QTest::addColumn<double>("baseline");
    QTest::addColumn<double>("startX");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("justified");
    // Only lines that are not justified use `endsBy`; a justified line is expected to end at
    // RightEdge whatever it holds.
    QTest::addColumn<double>("endsBy"); // a natural line never reaches past it

    // Only the first paragraph's last line is longer than its measure in the
    // face that stands in for Arial: it is condensed to end at the right edge.
    QTest::newRow("paragraph 1, first line, narrowed")
        << 1349.0 << Indent
        << QStringLiteral("I wrote this free program to provide a quick and simple way") << true
        << 0.0;
    QTest::newRow("paragraph 1, last line, too long for natural spacing")
        << 1825.0 << Margin
        << QStringLiteral("to make an excellent drawstring bag for hauling anything you wish.")
        << false << RightEdge;
    QTest::newRow("paragraph 2, first line, widened")
        << 2777.0 << Indent
        << QStringLiteral("As with my other programs, I created this program to give") << true
        << 0.0;
    QTest::newRow("paragraph 2, triple space, widened")
        << 3253.0 << Margin
        << QStringLiteral("back to the kite community what I have received from it.   This") << true
        << 0.0;
    QTest::newRow("paragraph 2, double space")
        << 3729.0 << Margin
        << QStringLiteral("program is emailware.  Send me a message to let me know what") << true
        << 0.0;
    QTest::newRow("paragraph 2, narrowed to fit")
        << 4205.0 << Margin
        << QStringLiteral("city and country you live in and if you wish, you can send a picture")
        << true << 0.0;
    QTest::newRow("paragraph 2, last line")
        << 4681.0 << Margin << QStringLiteral("of your bag!") << false << RightEdge;
    QTest::newRow("paragraph 3, first line, widened")
        << 5633.0 << Indent
        << QStringLiteral("If you have never sewn before, this is a great project to") << true
        << 0.0;
    QTest::newRow("paragraph 3, double space, widened")
        << 6109.0 << Margin
        << QStringLiteral("tackle as your first sewing experience.  It will probably take one")
        << true << 0.0;
    QTest::newRow("paragraph 3, narrowed")
        << 6585.0 << Margin
        << QStringLiteral("hour to make your first bag, with the subsequent ones being made")
        << true << 0.0;
    QTest::newRow("paragraph 3, triple space, narrowed the most")
        << 7061.0 << Margin
        << QStringLiteral("in under 20 minutes.   The best thing to do is just jump into this and")
        << true << 0.0;
    QTest::newRow("paragraph 3, last line")
        << 7537.0 << Margin << QStringLiteral("follow the steps.") << false << RightEdge;
    // The cap of 6062 lies left of RightEdge, so this line's expected end is its natural end or
    // 6062, whichever is less.
    QTest::newRow("website row, clear of the web address label")
        << 8965.0 << Margin << QStringLiteral("My website can be found at") << false << 6062.0;
    QTest::newRow("maker's name, as in the About text")
        << 9917.0 << Margin << QStringLiteral("The Zarvo Kite Bag project") << false << RightEdge;
    QTest::newRow("city row") << 11345.0 << Margin << QStringLiteral("Kite flyers who sew,")
                              << false << RightEdge;
    QTest::newRow("country row") << 11821.0 << Margin << QStringLiteral("all around the world")
                                 << false << RightEdge;
}

void tst_IntroductionPicture::rowsStartAndEndWhereTheyShould()
{
    QFETCH(double, baseline);
    QFETCH(double, startX);
    QFETCH(QString, text);
    QFETCH(bool, justified);
    QFETCH(double, endsBy);

    const TextLine *line = lineOnBaseline(baseline);
    QVERIFY(line);
    // The stored text is compared whole. Measuring it with its runs of spaces gives the natural
    // ink that the start edge is checked against.
    QCOMPARE(line->text, text); // double and triple spaces included
    QCOMPARE(line->start.x(), startX);

    const QRectF ink = naturalInk(text, startX);
    // A justified line must fill its measure to RightEdge. Any other line ends where its natural
    // ink ends, clipped to `endsBy`.
    const double end = justified ? RightEdge : qMin(ink.right(), endsBy);
    // Only the band from 0.7 of the character height above the baseline down to it is scanned, so
    // neighbouring rows 476 units away add no ink.
    const auto [left, right]
        = inkedColumns(pageImage(), PageId::Introduction, baseline, CharacterHeight::Pt12);
    // Negative means no inked column was found in the band at all.
    QVERIFY(right >= 0);
    QVERIFY2(qAbs(left - toPixels(ink.left())) <= 1.0,
             qPrintable(inkEdge("starts", left, toPixels(ink.left()))));
    // `right` is the last inked column, so its far edge is `right + 1`. Both edges may miss by up
    // to one pixel.
    QVERIFY2(qAbs(right + 1 - toPixels(end)) <= 1.0,
             qPrintable(inkEdge("ends", right + 1, toPixels(end))));
}

// Builds the application object and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_IntroductionPicture)
#include "tst_introductionpicture.moc"
