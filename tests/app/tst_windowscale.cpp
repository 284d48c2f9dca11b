// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/windowscale.h"

#include <QTest>

#include <cmath>

// The scale the windows are drawn at, for a screen's area for windows in
// device pixels and the desktop's own scale. The windows' design is the
// page's 541 x 575 client area (the main window's 235 x 555 and its 20 px
// menu bar are no larger), a frame adds 12 x 40 device pixels.
class tst_WindowScale : public QObject {
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
};

namespace {
const QSize Design(541, 575);
const QSize Frame(12, 40);
} // namespace

void tst_WindowScale::scale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<qreal>("desktopScale");
    QTest::addColumn<qreal>("expected");

    QTest::newRow("fits: the desktop's scale") << QSize(2560, 1440) << 2.0 << 2.0;
    QTest::newRow("fits at an odd desktop scale, kept as it is")
        << QSize(2560, 1440) << 1.33 << 1.33;
    QTest::newRow("fits to the last pixel") << QSize(1920, 575 * 2 + 40) << 2.0 << 2.0;
    QTest::newRow("one pixel short: the next step down")
        << QSize(1920, 575 * 2 + 39) << 2.0 << 1.95;
    QTest::newRow("1920 x 1080 at 2") << QSize(1920, 1080) << 2.0 << 1.8;
    QTest::newRow("1366 x 768 at 1.5") << QSize(1366, 768) << 1.5 << 1.25;
    QTest::newRow("1366 x 768 at 1.25 with a 26 px taskbar") << QSize(1366, 742) << 1.25 << 1.2;
    QTest::newRow("1024 x 768 at 1.25 fits") << QSize(1024, 768) << 1.25 << 1.25;
    QTest::newRow("too narrow, not too low: the width decides") << QSize(800, 1200) << 2.0 << 1.45;
    QTest::newRow("too small at scale 1: below 1") << QSize(800, 600) << 1.0 << 0.95;
    QTest::newRow("a tiny screen: never below the minimum") << QSize(320, 240) << 1.0 << 0.5;
}

void tst_WindowScale::scale()
{
    QFETCH(QSize, available);
    QFETCH(qreal, desktopScale);
    QFETCH(qreal, expected);

    const qreal scale = fittingScale(available, Frame, Design, desktopScale);
    QCOMPARE(scale, expected);
    // Whatever the scale, the windows are never drawn larger than the desktop's.
    QVERIFY(scale <= desktopScale);
    // Down to the minimum, the windows and their frames fit whole.
    if (scale > MinimumScale) {
        QVERIFY(std::ceil(Design.height() * scale) + Frame.height() <= available.height());
        QVERIFY(std::ceil(Design.width() * scale) + Frame.width() <= available.width());
    }
}

QTEST_APPLESS_MAIN(tst_WindowScale)
#include "tst_windowscale.moc"
