#include "main.h"
#include "pagewindow.h"
#include "retainedsurface.h"

#include <QBackingStore>
#include <QSlider>
#include <QTest>

#include <cmath>

// The Layout page on a high-DPI screen: run with QT_SCALE_FACTOR set, as
// CTest does at 1.5 and 2. The diagram is drawn at the screen's pixel ratio,
// and what the screen shows after a redraw is what a full repaint shows.
class tst_ScaledLayoutPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void diagramAtTheScreensRatio();
    void pageShowsTheDiagramPixelForPixel();
    void redrawLeavesNoTrace_data();
    void redrawLeavesNoTrace();

private:
    PageWindow *layoutPage() const { return m_main->page(PageId::Layout); }
    void setBag(int diameter, int length) const;
    QImage onScreen() const;
    QImage fullRepaint() const;

    Main *m_main = nullptr;
};

void tst_ScaledLayoutPage::init()
{
    m_main = new Main;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QVERIFY(QTest::qWaitForWindowExposed(layoutPage()));
}

void tst_ScaledLayoutPage::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void tst_ScaledLayoutPage::setBag(int diameter, int length) const
{
    m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider"))->setValue(diameter);
    m_main->findChild<QSlider *>(QStringLiteral("LengthSlider"))->setValue(length);
}

// The page as its window holds it: the backing store, which a redraw
// repaints only where it is told to.
QImage tst_ScaledLayoutPage::onScreen() const
{
    QPaintDevice *store = layoutPage()->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
}

QImage tst_ScaledLayoutPage::fullRepaint() const
{
    return layoutPage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_ScaledLayoutPage::diagramAtTheScreensRatio()
{
    const qreal ratio = layoutPage()->devicePixelRatioF();
    QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QImage &diagram = layoutPage()->surface()->image();
    QCOMPARE(diagram.devicePixelRatio(), ratio);
    QCOMPARE(diagram.size(), QSize(std::lround(541 * ratio), std::lround(575 * ratio)));
}

// Between the picture's column rules, below the value labels, the page
// shows the diagram's own device pixels, not a rescaled copy.
void tst_ScaledLayoutPage::pageShowsTheDiagramPixelForPixel()
{
    setBag(100, 200);
    QTRY_COMPARE(onScreen(), fullRepaint());
    const QImage page = onScreen();
    const QImage diagram = layoutPage()->surface()->image();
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

void tst_ScaledLayoutPage::redrawLeavesNoTrace_data()
{
    QTest::addColumn<QSize>("from"); // diameter, length
    QTest::addColumn<QSize>("to");
    QTest::newRow("largest to smallest") << QSize(100, 200) << QSize(7, 15);
    QTest::newRow("smallest to largest") << QSize(7, 15) << QSize(100, 200);
    QTest::newRow("one step of the diameter") << QSize(18, 79) << QSize(19, 79);
    QTest::newRow("one step of the length") << QSize(18, 79) << QSize(18, 78);
}

void tst_ScaledLayoutPage::redrawLeavesNoTrace()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);

    setBag(from.width(), from.height());
    QTRY_COMPARE(onScreen(), fullRepaint());
    setBag(to.width(), to.height());
    QTRY_COMPARE(onScreen(), fullRepaint());
}

QTEST_MAIN(tst_ScaledLayoutPage)
#include "tst_scaledlayoutpage.moc"
