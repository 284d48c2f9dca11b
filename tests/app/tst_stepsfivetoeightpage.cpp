// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "pagedriver.h"

#include <algorithm>

// The Steps 5 to 8 page as a whole, rendered the way the screen shows it:
// the picture beneath, its two value labels over it.
class tst_StepsFiveToEightPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void neverChanges_data();
    void neverChanges();
    void sentenceValueStaysInItsGap_data();
    void sentenceValueStaysInItsGap();
    void boxHidesTheLeaderButNotTheArrowheads_data();
    void boxHidesTheLeaderButNotTheArrowheads();

private:
    PageWindow *page() const { return m_main->page(PageId::Steps5to8); }

    MainWindow *m_main = nullptr;
};

namespace {

// The rows of the first Step 5 line between its x-height and its baseline
// (baseline at page y 120), where both the words and the label's value ink.
constexpr QRect SentenceRows(QPoint(0, 113), QPoint(PageWindow::ClientSize.width() - 1, 119));

} // namespace

void tst_StepsFiveToEightPage::init()
{
    m_main = new MainWindow;
    m_main->show();
    QVERIFY(showPage(*m_main, PageId::Steps5to8));
}

void tst_StepsFiveToEightPage::cleanup()
{
    delete m_main;
}

void tst_StepsFiveToEightPage::neverChanges_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("diameter"); // fraction of the slider's range
    QTest::addColumn<double>("length");

    QTest::newRow("metric, smallest bag") << false << 0.0 << 0.0;
    QTest::newRow("metric, largest bag") << false << 1.0 << 1.0;
    QTest::newRow("metric, wide and short") << false << 1.0 << 0.0;
    QTest::newRow("imperial, smallest bag") << true << 0.0 << 0.0;
    QTest::newRow("imperial, middle of both ranges") << true << 0.5 << 0.5;
    QTest::newRow("imperial, largest bag") << true << 1.0 << 1.0;
}

void tst_StepsFiveToEightPage::neverChanges()
{
    QFETCH(bool, imperial);
    QFETCH(double, diameter);
    QFETCH(double, length);
    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));

    const QImage before = renderPage(page());
    for (const auto &[slider, fraction] : { std::pair(diameterSlider(*m_main), diameter),
                                            std::pair(lengthSlider(*m_main), length) }) {
        const int position
            = slider->minimum() + qRound(fraction * (slider->maximum() - slider->minimum()));
        slider->setValue(position);
        QCOMPARE(slider->value(), position);
    }
    QVERIFY(renderPage(page()) == before);
}

void tst_StepsFiveToEightPage::sentenceValueStaysInItsGap_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("boxed");

    QTest::newRow("metric, as designed") << false << "1.5 cm"
                                         << "1.5 cm ";
    QTest::newRow("imperial, the widest value") << true << "0.75 in."
                                                << "0.75 in.";
}

void tst_StepsFiveToEightPage::sentenceValueStaysInItsGap()
{
    QFETCH(bool, imperial);
    QFETCH(QString, value);
    QFETCH(QString, boxed);
    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));

    QLabel *sentenceValue = page()->label("lblTopBottomSeam");
    QCOMPARE(sentenceValue->text(), value);
    QCOMPARE(page()->label("lblTopDoubleFoldover")->text(), boxed);

    // The value's ink is what the label adds; the words' ink is the white
    // text of the picture without it.
    const QImage withValue = renderPage(page());
    sentenceValue->hide();
    const QImage words = renderPage(page());
    sentenceValue->show();
    const QList<int> valueInk = inkedColumns(
        SentenceRows, [&](int x, int y) { return withValue.pixel(x, y) != words.pixel(x, y); });
    const QList<int> wordInk
        = inkedColumns(SentenceRows, [&](int x, int y) { return qRed(words.pixel(x, y)) > 128; });
    QVERIFY(!valueInk.empty());
    const int left = valueInk.first();
    const int right = valueInk.last();

    // Inside the gap the sentence leaves (picture x 4313 to 5504)...
    QVERIFY2(left >= 163 && right < 208, qPrintable(QStringLiteral("%1-%2").arg(left).arg(right)));
    // ...clear of "over" before it and "and" after it, which stay close by.
    const auto before = std::lower_bound(wordInk.begin(), wordInk.end(), left - 2);
    QVERIFY(before != wordInk.begin());
    const int overEnds = *std::prev(before);
    const auto after = std::upper_bound(wordInk.begin(), wordInk.end(), right + 2);
    QVERIFY(after != wordInk.end());
    const int andStarts = *after;
    QVERIFY2(before == after,
             qPrintable(QStringLiteral("words ink at %1 beside the value %2-%3")
                            .arg(*before)
                            .arg(left)
                            .arg(right)));
    QVERIFY2(left - overEnds <= 12 && andStarts - right <= 12,
             qPrintable(QStringLiteral("\"over\" ends at %1, value %2-%3, \"and\" starts at %4")
                            .arg(overEnds)
                            .arg(left)
                            .arg(right)
                            .arg(andStarts)));
}

void tst_StepsFiveToEightPage::boxHidesTheLeaderButNotTheArrowheads_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");

    // The value box spans page x 264-320 and y 84-98; the leader runs along y 93.
    QTest::newRow("leader left of the box") << QPoint(255, 93) << QRgb(0x000000);
    QTest::newRow("leader hidden under the box") << QPoint(266, 93) << QRgb(0xFFFFFF);
    QTest::newRow("box's left border") << QPoint(264, 90) << QRgb(0x000000);
    QTest::newRow("leader's head") << QPoint(243, 93) << QRgb(0x000000);
    QTest::newRow("arrow's upper head") << QPoint(234, 85) << QRgb(0x000000);
    QTest::newRow("arrow's lower head") << QPoint(234, 101) << QRgb(0x000000);
}

void tst_StepsFiveToEightPage::boxHidesTheLeaderButNotTheArrowheads()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    QCOMPARE(renderPage(page()).pixel(pixel) & RGB_MASK, colour);
}

KITEBAG_APP_TEST_MAIN(tst_StepsFiveToEightPage)
#include "tst_stepsfivetoeightpage.moc"
