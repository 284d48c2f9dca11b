// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "retainedsurface.h"
#include "widgets/clicklabel.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QBackingStore>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTest>

#include <cmath>

// The program on a high-DPI screen: run with QT_SCALE_FACTOR set, as CTest
// does at 1, 1.5 and 2. The diagram is drawn at the screen's pixel ratio, what
// the screen shows after a redraw is what a full repaint shows, and the
// photograph and the window icon come from pictures drawn for the ratio.
class tst_HighDpi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageAtTheScreensRatio();
    void pageShowsTheDiagramPixelForPixel();
    void redrawLeavesNoTrace_data();
    void redrawLeavesNoTrace();
    void pageShownAgainIsWhole();
    void photographDrawnForTheRatio();
    void windowIconDrawnForTheRatio();

private:
    PageWindow *layoutPage() const { return m_main->page(PageId::Layout); }
    void setBag(int diameter, int length) const;
    QImage onScreen() const { return backingStoreOf(layoutPage()); }
    static QImage backingStoreOf(QWidget *window);
    QImage fullRepaint() const;
    QImage surfaceImage() const;

    MainWindow *m_main = nullptr;
};

void tst_HighDpi::init()
{
    m_main = new MainWindow;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QVERIFY(QTest::qWaitForWindowExposed(layoutPage()));
}

void tst_HighDpi::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void tst_HighDpi::setBag(int diameter, int length) const
{
    m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider"))->setValue(diameter);
    m_main->findChild<QSlider *>(QStringLiteral("LengthSlider"))->setValue(length);
}

// A window as it holds it: its backing store, which a redraw repaints only
// where it is told to.
QImage tst_HighDpi::backingStoreOf(QWidget *window)
{
    QPaintDevice *store = window->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
}

QImage tst_HighDpi::fullRepaint() const
{
    return layoutPage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The diagram as the Layout page's surface paints it, on an image of its own
// at the page's ratio.
QImage tst_HighDpi::surfaceImage() const
{
    const qreal ratio = layoutPage()->devicePixelRatioF();
    const QSize size = layoutPage()->size();
    QImage image(QSize(std::lround(size.width() * ratio), std::lround(size.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    layoutPage()->surface()->paint(painter);
    painter.end();
    return image;
}

void tst_HighDpi::pageAtTheScreensRatio()
{
    const qreal ratio = layoutPage()->devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

// Between the picture's column rules, below the value labels, the page
// shows the diagram's own device pixels, not a rescaled copy.
void tst_HighDpi::pageShowsTheDiagramPixelForPixel()
{
    setBag(100, 200);
    QTRY_COMPARE(onScreen(), fullRepaint());
    const QImage page = onScreen();
    const QImage diagram = surfaceImage();
    const qreal ratio = diagram.devicePixelRatio();
    for (const QRect columnInside :
         { QRect(QPoint(1, 290), QPoint(265, 515)), QRect(QPoint(272, 290), QPoint(402, 515)),
           QRect(QPoint(409, 290), QPoint(538, 515)) }) {
        const QRect onDevice(
            QPoint(std::ceil(columnInside.left() * ratio), std::ceil(columnInside.top() * ratio)),
            QPoint(std::floor(columnInside.right() * ratio),
                   std::floor(columnInside.bottom() * ratio)));
        QCOMPARE(page.copy(onDevice), diagram.copy(onDevice).convertToFormat(QImage::Format_RGB32));
    }
}

void tst_HighDpi::redrawLeavesNoTrace_data()
{
    QTest::addColumn<QSize>("from"); // diameter, length
    QTest::addColumn<QSize>("to");
    QTest::newRow("largest to smallest") << QSize(100, 200) << QSize(7, 15);
    QTest::newRow("smallest to largest") << QSize(7, 15) << QSize(100, 200);
    QTest::newRow("one step of the diameter") << QSize(18, 79) << QSize(19, 79);
    QTest::newRow("one step of the length") << QSize(18, 79) << QSize(18, 78);
}

void tst_HighDpi::redrawLeavesNoTrace()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);

    setBag(from.width(), from.height());
    QTRY_COMPARE(onScreen(), fullRepaint());
    setBag(to.width(), to.height());
    QTRY_COMPARE(onScreen(), fullRepaint());
}

// A page whose diagram changed while it was hidden shows the new diagram
// when shown again, as a full repaint draws it.
void tst_HighDpi::pageShownAgainIsWhole()
{
    setBag(100, 200);
    QTRY_COMPARE(onScreen(), fullRepaint());
    const auto showPage = [this](const char *button) {
        m_main->findChild<ClickLabel *>(QLatin1StringView(button))->click();
    };
    showPage("btnSteps1to4");
    PageWindow *steps = m_main->page(PageId::Steps1to4);
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QVERIFY(layoutPage()->isHidden());

    setBag(7, 15); // redrawn while hidden
    showPage("btnLayout");
    QVERIFY(QTest::qWaitForWindowExposed(layoutPage()));
    QTRY_COMPARE(onScreen(), fullRepaint());
    QCOMPARE(onScreen().size(), layoutPage()->size() * layoutPage()->devicePixelRatio());
}

// The photograph fills its 228 x 232 rectangle from the original 220 x 148
// picture at ratio 1, and from the one drawn for twice the density above: at
// ratio 2 that picture's very pixels, unscaled. Stretched, each shown pixel
// takes its colour from the picture's pixels around the point it stands for.
void tst_HighDpi::photographDrawnForTheRatio()
{
    auto *photograph = m_main->findChild<QLabel *>(QStringLiteral("Image1"));
    const qreal ratio = photograph->devicePixelRatioF();
    // The PNG the build turns into the program's raw pixels.
    const QImage drawn = QImage(ratio > 1 ? QStringLiteral(KITEBAG_RESOURCES_DIR "/bags@2x.png")
                                          : QStringLiteral(KITEBAG_RESOURCES_DIR "/bags.png"))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), ratio > 1 ? QSize(456, 464) : QSize(220, 148));
    const QRect area(photograph->mapTo(m_main, QPoint(0, 0)) * ratio, photograph->size() * ratio);
    QTRY_VERIFY(!backingStoreOf(m_main).isNull());
    const QImage shown = backingStoreOf(m_main).copy(area);
    if (ratio == 2) {
        QCOMPARE(shown, drawn);
        return;
    }

    const qreal sx = qreal(drawn.width()) / area.width();
    const qreal sy = qreal(drawn.height()) / area.height();
    int strays = 0;
    QString first;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // The picture's pixels with their centres within about a pixel
            // and a half of the point.
            const QPointF at((x + 0.5) * sx, (y + 0.5) * sy);
            const int left = qMax(0, int(std::floor(at.x() - 2)));
            const int right = qMin(drawn.width() - 1, int(std::floor(at.x() + 1)));
            const int top = qMax(0, int(std::floor(at.y() - 2)));
            const int bottom = qMin(drawn.height() - 1, int(std::floor(at.y() + 1)));
            const QRgb pixel = shown.pixel(x, y);
            bool within = true;
            for (const int shift : { 16, 8, 0 }) { // red, green, blue
                const auto channel = [shift](QRgb rgb) { return int(rgb >> shift) & 0xFF; };
                int low = 255;
                int high = 0;
                for (int v = top; v <= bottom; ++v)
                    for (int u = left; u <= right; ++u) {
                        low = qMin(low, channel(drawn.pixel(u, v)));
                        high = qMax(high, channel(drawn.pixel(u, v)));
                    }
                within = within && channel(pixel) >= low - 2 && channel(pixel) <= high + 2;
            }
            if (!within && strays++ == 0)
                first = QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    }
    QVERIFY2(strays == 0,
             qPrintable(QStringLiteral("%1 of %2 pixels, the first at %3, have no colour of "
                                       "the picture around them")
                            .arg(strays)
                            .arg(area.width() * area.height())
                            .arg(first)));
}

// The window icon is the 32 x 22 miniature, with a 64 x 44 one beside it on a
// screen of higher density.
void tst_HighDpi::windowIconDrawnForTheRatio()
{
    const QIcon icon = m_main->windowIcon();
    const qreal ratio = m_main->devicePixelRatioF();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(32, 22)));
    QCOMPARE(sizes.contains(QSize(64, 44)), ratio > 1);
    if (ratio > 1) {
        const QImage sharp = icon.pixmap(QSize(32, 22), 2).toImage();
        QCOMPARE(sharp.size(), QSize(64, 44));
        QCOMPARE(sharp.convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral(":/icon@2x.png")).convertToFormat(QImage::Format_RGB32));
    }
}

KITEBAG_APP_TEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"
