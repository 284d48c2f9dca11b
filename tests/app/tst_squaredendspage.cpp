#include "main.h"
#include "pagewindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// The Squared bag ends page shows no computed value: whatever the sliders and
// the units do, it stays the same sheet.
class tst_SquaredEndsPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameWhateverTheSlidersAndUnits_data();
    void sameWhateverTheSlidersAndUnits();

private:
    QImage renderPage() const;
    PageWindow *squaredEndsPage() const { return m_main->page(PageId::SquaredEnds); }
    void clickOption(const char *name) const;

    Main *m_main = nullptr;
};

void tst_SquaredEndsPage::init()
{
    m_main = new Main;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTest::mouseClick(m_main->findChild<QLabel *>(QStringLiteral("btnSquareBottomDetail")),
                      Qt::LeftButton);
    QVERIFY(squaredEndsPage()->isVisible());
}

void tst_SquaredEndsPage::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

QImage tst_SquaredEndsPage::renderPage() const
{
    QImage image(squaredEndsPage()->size(), QImage::Format_RGB32);
    squaredEndsPage()->render(&image);
    return image;
}

void tst_SquaredEndsPage::clickOption(const char *name) const
{
    // Click the indicator: the centre of a wide radio button can be blank.
    auto *button = m_main->findChild<QRadioButton *>(QLatin1StringView(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void tst_SquaredEndsPage::sameWhateverTheSlidersAndUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");

    QTest::newRow("smallest bag") << false << 7 << 15;
    QTest::newRow("largest bag") << false << 100 << 200;
    QTest::newRow("imperial units, start-up values converted") << true << 0 << 0;
    QTest::newRow("imperial units, largest bag") << true << 39 << 79;
}

void tst_SquaredEndsPage::sameWhateverTheSlidersAndUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, diameter);
    QFETCH(int, length);

    const QImage before = renderPage();
    // The drawing is there to compare: the bag's body, blue.
    QCOMPARE(before.pixel(302, 402) & 0xFFFFFF, 0x0047FFu);
    QLabel *materialWidth = m_main->page(PageId::Layout)->label("MaterialWidthValue");
    const QString widthBefore = materialWidth->text();

    if (imperial)
        clickOption("optImperial");
    if (diameter > 0) {
        m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider"))->setValue(diameter);
        m_main->findChild<QSlider *>(QStringLiteral("LengthSlider"))->setValue(length);
    }
    // The program did recalculate, and the page stayed as it was.
    QVERIFY(materialWidth->text() != widthBefore);
    QCOMPARE(m_main->currentPage(), std::optional(PageId::SquaredEnds));
    QCOMPARE(renderPage(), before);

    if (imperial) {
        clickOption("optMetric");
        QCOMPARE(renderPage(), before);
    }
}

QTEST_MAIN(tst_SquaredEndsPage)
#include "tst_squaredendspage.moc"
