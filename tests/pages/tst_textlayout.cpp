// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "textlayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

class tst_TextLayout : public QObject {
    Q_OBJECT

private slots:
    void lastInkMeetsEnd_data();
    void lastInkMeetsEnd();
    void gapsKeepTheirProportions();
    void singleWordStaysAtStart();
    void outerSpacesAreIgnored();

private:
    // Arial at a pixel size, 353 unless given; the rows below also use 282, and 494 in bold.
    static QFont font(int pixelSize = 353, bool bold = false)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        return f;
    }
};

// Each row gives one line of text and the span from startX to endX that justifyLine must spread it
// over.
void tst_TextLayout::lastInkMeetsEnd_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("startX");
    QTest::addColumn<qreal>("endX");

    QTest::newRow("10 pt line widened a little")
        << font() << QStringLiteral("require to complete this project.  You can make your") << 306.0
        << 9000.0;
    QTest::newRow("8 pt line widened a lot")
        << font(282) << QStringLiteral("a b c") << 10122.0 << 13791.0;
    QTest::newRow("bold 14 pt line ending in a descender")
        << font(494, true) << QStringLiteral("STEP 1 and away") << 0.0 << 8000.0;
    // Mixes a non-ASCII quarter sign with a run of three spaces inside the line.
    QTest::newRow("triple spaces and one quarter")
        << font() << QString::fromUtf8("typically \u00BC inch.   If you") << 306.0 << 6000.0;
}

// The first word must sit exactly at startX; the last word's ink, its x plus the right of its
// tight bounding rect rather than its advance, must end within 0.01 of endX.
void tst_TextLayout::lastInkMeetsEnd()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(qreal, startX);
    QFETCH(qreal, endX);

    const QFontMetricsF metrics(font);
    const JustifiedLine line = justifyLine(metrics, text, startX, endX);
    const std::vector<PlacedWord> &words = line.words;
    // At least two words are needed for a gap to widen; a single word is covered by
    // singleWordStaysAtStart.
    QVERIFY(words.size() >= 2);
    QCOMPARE(words.front().x, startX);
    const PlacedWord &last = words.back();
    QVERIFY(qAbs(last.x + metrics.tightBoundingRect(last.word).right() - endX) < 0.01);
}

// "aa  bb cc" has a double then a single space; after spreading over 0 to 5000, each gap is the
// next x minus the previous x minus its advance, and the first must be exactly twice the second.
void tst_TextLayout::gapsKeepTheirProportions()
{
    const QFontMetricsF metrics(font());
    const std::vector<PlacedWord> words
        = justifyLine(metrics, QStringLiteral("aa  bb cc"), 0, 5000).words;
    QCOMPARE(words.size(), std::size_t(3));
    const qreal doubleGap = words[1].x - words[0].x - metrics.horizontalAdvance(words[0].word);
    const qreal singleGap = words[2].x - words[1].x - metrics.horizontalAdvance(words[1].word);
    // The single gap must exceed one plain space, so the line really was widened.
    QVERIFY(singleGap > metrics.horizontalAdvance(u' '));
    QVERIFY(qAbs(doubleGap / singleGap - 2.0) < 1e-6);
}

// A lone word has no gap to widen, so it stays at startX and is not pushed toward 9000.
void tst_TextLayout::singleWordStaysAtStart()
{
    const QFontMetricsF metrics(font());
    const std::vector<PlacedWord> words
        = justifyLine(metrics, QStringLiteral("word"), 100, 9000).words;
    QCOMPARE(words.size(), std::size_t(1));
    QCOMPARE(words.front().word, QStringLiteral("word"));
    QCOMPARE(words.front().x, 100.0);
}

// Leading and trailing spaces yield no words: "one" starts at 0 and "two"'s ink ends at 4000,
// measured as in lastInkMeetsEnd.
void tst_TextLayout::outerSpacesAreIgnored()
{
    const QFontMetricsF metrics(font());
    const std::vector<PlacedWord> words
        = justifyLine(metrics, QStringLiteral("  one two "), 0, 4000).words;
    QCOMPARE(words.size(), std::size_t(2));
    QCOMPARE(words[0].word, QStringLiteral("one"));
    QCOMPARE(words[0].x, 0.0);
    QVERIFY(qAbs(words[1].x + metrics.tightBoundingRect(QStringLiteral("two")).right() - 4000)
            < 0.01);
}

QTEST_MAIN(tst_TextLayout)
#include "tst_textlayout.moc"
