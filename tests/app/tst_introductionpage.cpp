// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "../pages/pictureimage.h"
#include "apptestmain.h"
#include "pagedriver.h"

#include <QFontMetricsF>

#include <algorithm>
#include <functional>

namespace {

// How much of a pixel the ink covers, from 0 (white) to 1.
using Coverage = std::function<double(QRgb)>;

double blackCoverage(QRgb pixel)
{
    return (255 - qGray(pixel)) / 255.0;
}

// The links' light blue, 0x8080FF, over white.
double linkCoverage(QRgb pixel)
{
    return qBound(0.0, (qBlue(pixel) - qRed(pixel)) / 127.0, 1.0);
}

// Ink where a pixel is more than half covered.
std::function<bool(int, int)> halfCovered(const QImage &image, const Coverage &coverage)
{
    return [&image, coverage](int x, int y) { return coverage(image.pixel(x, y)) > 0.5; };
}

// The lowest pixel row within `area` holding at least half as much ink as its
// fullest row: the last row above the baseline, below which only descenders
// reach. -1 if there is no ink.
int lastBodyRow(const QImage &image, QRect area, const Coverage &coverage)
{
    QList<double> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        double sum = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            sum += coverage(image.pixel(x, y));
        ink.append(sum);
    }
    const double fullest = *std::max_element(ink.begin(), ink.end());
    for (int i = int(ink.size()) - 1; i >= 0; --i) {
        if (fullest > 0 && ink[i] * 2 >= fullest)
            return area.top() + i;
    }
    return -1;
}

// The baseline of a picture's line of text, in page pixels.
double baselineOf(const char *text)
{
    for (const PictureItem &item : pictureFor(PageId::Introduction).items) {
        const auto *line = std::get_if<TextLine>(&item);
        if (line && line->text == QLatin1StringView(text))
            return pictureOriginOf(PageId::Introduction).y() + toPixels(line->start.y());
    }
    return -1;
}

} // namespace

// The Introduction page as the screen shows it: the picture with its rows of
// text and the two link labels laid over the gaps it leaves.
class tst_IntroductionPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void webAddressFollowsItsRowOnItsBaseline();
    void captionsFitTheirLabels_data();
    void captionsFitTheirLabels();
    void slidersAndUnitsLeaveThePageAlone_data();
    void slidersAndUnitsLeaveThePageAlone();

private:
    PageWindow *page() const { return m_main->page(PageId::Introduction); }

    MainWindow *m_main = nullptr;
};

void tst_IntroductionPage::init()
{
    m_main = new MainWindow;
    m_main->show();
    QVERIFY(showPage(*m_main, PageId::Introduction));
}

void tst_IntroductionPage::cleanup()
{
    delete m_main;
}

void tst_IntroductionPage::webAddressFollowsItsRowOnItsBaseline()
{
    const QLabel *web = page()->label("btnWebLinks_Zarvo");
    const double rowBaseline = baselineOf("My website can be found at");
    QVERIFY(rowBaseline > 0);

    // The row, drawn without the label, so that any of it running on under the
    // label would show.
    const QRect band(0, web->y(), page()->width(), web->height());
    const QImage picture = renderPictureOnPage(PageId::Introduction);
    const QList<int> row = inkedColumns(band, halfCovered(picture, blackCoverage));
    QVERIFY(!row.isEmpty());
    const int rowRight = row.last();
    QCOMPARE(lastBodyRow(picture, band, blackCoverage), int(rowBaseline));

    const QImage shown = renderPage(page());
    const QList<int> webInk = inkedColumns(web->geometry(), halfCovered(shown, linkCoverage));
    QVERIFY(!webInk.isEmpty());
    QVERIFY(webInk.first() > rowRight);
    // The row ends 43 twips before the label.
    QVERIFY2(
        qAbs(web->x() - (rowRight + 1) - 43.0 / TwipsPerPixel) <= 1.0,
        qPrintable(QStringLiteral("row ends at %1, label at %2").arg(rowRight + 1).arg(web->x())));
    // The label's glyphs are hinted: their baseline is the lower edge of
    // their last body row.
    const int webBaseline = lastBodyRow(shown, web->geometry(), linkCoverage) + 1;
    QVERIFY2(qAbs(webBaseline - rowBaseline) <= 1.0,
             qPrintable(QStringLiteral("label's text on %1, the row's on %2")
                            .arg(webBaseline)
                            .arg(rowBaseline)));
}

void tst_IntroductionPage::captionsFitTheirLabels_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("web address") << QByteArray("btnWebLinks_Zarvo");
    QTest::newRow("mail address") << QByteArray("btnWebLinks_ZarvoMail");
}

void tst_IntroductionPage::captionsFitTheirLabels()
{
    QFETCH(QByteArray, name);
    const QLabel *link = page()->label(name.constData());
    QCOMPARE(link->font().pixelSize(), 16);
    const QFontMetricsF metrics(link->font());
    const QRectF ink = metrics.tightBoundingRect(link->text());
    QVERIFY2(ink.left() >= 0 && ink.right() <= link->contentsRect().width(),
             qPrintable(QStringLiteral("%1 is %2 pixels wide in a %3-pixel label")
                            .arg(link->text())
                            .arg(ink.right())
                            .arg(link->contentsRect().width())));
    QVERIFY(metrics.height() <= link->contentsRect().height());
}

void tst_IntroductionPage::slidersAndUnitsLeaveThePageAlone_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("diameter"); // -1: left where it is
    QTest::addColumn<int>("length");
    QTest::newRow("largest diameter") << false << 100 << -1;
    QTest::newRow("shortest length") << false << -1 << 15;
    QTest::newRow("imperial units") << true << -1 << -1;
    QTest::newRow("imperial units, both sliders moved") << true << 3 << 70;
}

void tst_IntroductionPage::slidersAndUnitsLeaveThePageAlone()
{
    QFETCH(bool, imperial);
    QFETCH(int, diameter);
    QFETCH(int, length);

    const QImage before = renderPage(page());
    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));
    QSlider *diameters = diameterSlider(*m_main);
    QSlider *lengths = lengthSlider(*m_main);
    const int diameterBefore = diameters->value();
    const int lengthBefore = lengths->value();
    if (diameter >= 0)
        diameters->setValue(diameter);
    if (length >= 0)
        lengths->setValue(length);
    QVERIFY(imperial || diameters->value() != diameterBefore || lengths->value() != lengthBefore);

    QVERIFY(page()->isVisible());
    QCOMPARE(renderPage(page()), before);
}

KITEBAG_APP_TEST_MAIN(tst_IntroductionPage)
#include "tst_introductionpage.moc"
