// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "pagedriver.h"
#include "retainedsurface.h"

// The Layout page as a whole: the diagram beneath, the picture over it and
// the labels on top, rendered the way the screen shows it.
class tst_LayoutPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureLiesOverTheSurface_data();
    void pictureLiesOverTheSurface();
    void figuresShowThroughUnderTheHeadings_data();
    void figuresShowThroughUnderTheHeadings();
    void widestValuesFitTheirLabels_data();
    void widestValuesFitTheirLabels();

private:
    PageWindow *layoutPage() const { return m_main->page(PageId::Layout); }

    MainWindow *m_main = nullptr;
};

void tst_LayoutPage::init()
{
    m_main = new MainWindow;
    m_main->show();
}

void tst_LayoutPage::cleanup()
{
    delete m_main;
}

void tst_LayoutPage::pictureLiesOverTheSurface_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("bar between material and flat bag") << QPoint(268, 400) << QRgb(0x000000);
    QTest::newRow("bar between flat bag and perspective") << QPoint(405, 400) << QRgb(0x000000);
    QTest::newRow("heading rule") << QPoint(100, 231) << QRgb(0x000000);
    QTest::newRow("rule under the text block") << QPoint(300, 189) << QRgb(0x000000);
    QTest::newRow("drawstring box") << QPoint(230, 562) << QRgb(0xE6E6E6);
    QTest::newRow("transparent under the headings") << QPoint(50, 300) << QRgb(0xFF0000);
    QTest::newRow("transparent beside the note box") << QPoint(520, 100) << QRgb(0xFF0000);
}

void tst_LayoutPage::pictureLiesOverTheSurface()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    // Paint the whole surface red: wherever the picture draws, it must win.
    layoutPage()->surface()->fillBox(0, 0, 540, 574, 0xFF0000);
    QCOMPARE(renderPage(layoutPage()).pixel(pixel) & 0xFFFFFF, colour);
}

void tst_LayoutPage::figuresShowThroughUnderTheHeadings_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::newRow("start-up values") << 18 << 79;
    QTest::newRow("smallest bag") << 7 << 15;
    QTest::newRow("largest bag") << 100 << 200;
}

void tst_LayoutPage::figuresShowThroughUnderTheHeadings()
{
    QFETCH(int, diameter);
    QFETCH(int, length);
    setSliders(*m_main, diameter, length);
    const QImage page = renderPage(layoutPage());
    // The centres of the material rectangle, the flat bag and the cylinder.
    for (const QPoint centre : { QPoint(133, 400), QPoint(336, 400), QPoint(473, 400) })
        QCOMPARE(page.pixel(centre) & 0xFFFFFF, 0xFF0000u);
    // The largest material rectangle stays clear of the bar at 267 px.
    QCOMPARE(page.pixel(266, 400) & 0xFFFFFF, 0xFFFFFFu);
    // Nothing of the diagram reaches the label rows.
    for (int x = 0; x < page.width(); ++x)
        QVERIFY2((page.pixel(x, 280) & 0xFFFFFF) != 0xFF0000, qPrintable(QString::number(x)));
}

void tst_LayoutPage::widestValuesFitTheirLabels_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("material width 316.16")
        << QByteArray("MaterialWidthValue") << QByteArray("lbl3") << "316.16";
    QTest::newRow("material length 205.50")
        << QByteArray("MaterialLengthValue") << QByteArray("lbl4") << "205.50";
    QTest::newRow("flat width 157.1")
        << QByteArray("FinishedWidthValue") << QByteArray("lbl5") << "157.1";
    QTest::newRow("drawstring 344.2")
        << QByteArray("DrawstringLength") << QByteArray("lbl9") << "344.2";
}

void tst_LayoutPage::widestValuesFitTheirLabels()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, unit);
    QFETCH(QString, text);
    setSliders(*m_main, 100, 200);

    QLabel *number = layoutPage()->label(value.constData());
    QLabel *unitLabel = layoutPage()->label(unit.constData());
    QCOMPARE(number->text(), text);
    // One line, inside the label, right-aligned: it ends before the unit begins.
    const QRect ink
        = number->fontMetrics().boundingRect(number->rect(), int(number->alignment()), text);
    QVERIFY2(ink.left() >= 0, qPrintable(QStringLiteral("starts at %1").arg(ink.left())));
    QVERIFY(ink.height() <= number->height());
    QVERIFY(
        number->geometry().left() + ink.right() < unitLabel->geometry().left()
            + (unitLabel->width() - unitLabel->fontMetrics().horizontalAdvance(unitLabel->text()))
                / 2);
}

KITEBAG_APP_TEST_MAIN(tst_LayoutPage)
#include "tst_layoutpage.moc"
