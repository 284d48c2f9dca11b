// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/pageplacement.h"

#include <QTest>

// Where a page's frame goes for a given screen area and main window frame.
// The frames are those of openbox's theme: a main window of 241 x 607 and a
// page of 547 x 607.
class tst_PagePlacement : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void framesOfTheirOwn_data();
    void framesOfTheirOwn();
};

void tst_PagePlacement::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("mainFrameAt");
    QTest::addColumn<QSize>("pageFrame");
    QTest::addColumn<QPoint>("expected");

    const QSize page(547, 607);
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("fits beside") << laptop << QPoint(0, 0) << page << QPoint(238, 0);
    QTest::newRow("fits beside, moved") << laptop << QPoint(500, 100) << page << QPoint(738, 100);
    QTest::newRow("fits beside to the last pixel")
        << laptop << QPoint(1366 - 547 - 238, 768 - 607) << page << QPoint(1366 - 547, 768 - 607);
    // The case of the report: the page ran off to x 1648.
    QTest::newRow("no room right: left of the main window")
        << laptop << QPoint(867, 100) << page << QPoint(867 + 3 - 547, 100);
    QTest::newRow("no room on either side: over the main window")
        << QRect(0, 0, 1024, 768) << QPoint(400, 0) << page << QPoint(1024 - 547, 0);
    QTest::newRow("too low: raised as little as fits")
        << laptop << QPoint(100, 280) << page << QPoint(338, 768 - 607);
    QTest::newRow("main window off the left edge")
        << laptop << QPoint(-300, 50) << page << QPoint(0, 50);
    QTest::newRow("main window above the area")
        << QRect(0, 32, 1366, 736) << QPoint(200, 10) << page << QPoint(438, 32);
    QTest::newRow("taller than the area: top at the area's top")
        << QRect(0, 32, 1024, 568) << QPoint(0, 100) << page << QPoint(238, 32);
    QTest::newRow("top panel: level below it")
        << QRect(0, 32, 1366, 736) << QPoint(0, 32) << page << QPoint(238, 32);
    QTest::newRow("left panel") << QRect(48, 0, 1318, 768) << QPoint(48, 0) << page
                                << QPoint(286, 0);
    QTest::newRow("second screen to the right, fits")
        << QRect(1366, 0, 1920, 1080) << QPoint(1400, 200) << page << QPoint(1638, 200);
    QTest::newRow("second screen to the right, at its right edge")
        << QRect(1366, 0, 1920, 1080) << QPoint(2900, 200) << page << QPoint(2900 + 3 - 547, 200);
    QTest::newRow("scale 2: 1366 x 768 device pixels are 683 x 384")
        << QRect(0, 0, 683, 384) << QPoint(0, 0) << page << QPoint(136, 0);
}

void tst_PagePlacement::placement()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, mainFrameAt);
    QFETCH(QSize, pageFrame);
    QFETCH(QPoint, expected);

    const QRect mainFrame(mainFrameAt, QSize(241, 607));
    const QPoint placed = pageFramePosition(available, mainFrame, pageFrame);
    QCOMPARE(placed, expected);
    // Wherever it fits, the page lies wholly within the area.
    const QRect pageRect(placed, pageFrame);
    if (pageFrame.width() <= available.width() && pageFrame.height() <= available.height())
        QVERIFY(available.contains(pageRect));
}

// In device pixels, with each window's frame as the window manager gives it
// and the scale the windows are drawn at.
void tst_PagePlacement::framesOfTheirOwn_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("pageFrame");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("expected");

    // icewm: the main window's frame is 5, 5, 24, 5, a page's 2, 2, 21, 2.
    QTest::newRow("icewm: a lower page frame, bottoms level")
        << QRect(0, 0, 245, 604) << QSize(545, 598) << 1.0 << QPoint(238, 6);
    QTest::newRow("a taller page frame: tops level")
        << QRect(0, 0, 237, 596) << QSize(543, 600) << 1.0 << QPoint(238, 0);
    QTest::newRow("scale 1.8: the offset in device pixels")
        << QRect(0, 0, 425, 1056) << QSize(976, 1056) << 1.8 << QPoint(428, 0);
    QTest::newRow("scale 1.5, main window at an odd row")
        << QRect(0, 101, 355, 884) << QSize(814, 884) << 1.5 << QPoint(357, 101);
    QTest::newRow("scale 1.5, main window's frame at the screen's bottom")
        << QRect(0, 1080 - 884, 355, 884) << QSize(814, 884) << 1.5 << QPoint(357, 1080 - 884);
    QTest::newRow("scale 1.5, no room right: left of the main window, within the screen")
        << QRect(1500, 0, 355, 884) << QSize(814, 884) << 1.5 << QPoint(1500 + 355 - 357 - 814, 0);
}

void tst_PagePlacement::framesOfTheirOwn()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, pageFrame);
    QFETCH(qreal, scale);
    QFETCH(QPoint, expected);

    const QRect screen(0, 0, 1920, 1080);
    const QPoint placed = pageFramePosition(screen, mainFrame, pageFrame, scale);
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(QRect(placed, pageFrame)));
}

QTEST_APPLESS_MAIN(tst_PagePlacement)
#include "tst_pageplacement.moc"
