// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "pagedriver.h"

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
    PageWindow *squaredEndsPage() const { return m_main->page(PageId::SquaredEnds); }

    MainWindow *m_main = nullptr;
};

void tst_SquaredEndsPage::init()
{
    m_main = new MainWindow;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QVERIFY(showPage(*m_main, PageId::SquaredEnds));
}

void tst_SquaredEndsPage::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void tst_SquaredEndsPage::sameWhateverTheSlidersAndUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<std::optional<QSize>>("bag"); // diameter, length; none: sliders untouched

    QTest::newRow("smallest bag") << false << std::optional(QSize(7, 15));
    QTest::newRow("largest bag") << false << std::optional(QSize(100, 200));
    QTest::newRow("imperial units, start-up values converted") << true << std::optional<QSize>();
    QTest::newRow("imperial units, largest bag") << true << std::optional(QSize(39, 79));
}

void tst_SquaredEndsPage::sameWhateverTheSlidersAndUnits()
{
    QFETCH(bool, imperial);
    QFETCH(std::optional<QSize>, bag);

    const QImage before = renderPage(squaredEndsPage());
    // The drawing is there to compare: the bag's body, blue.
    QCOMPARE(before.pixel(302, 402) & 0xFFFFFF, 0x0047FFu);
    QLabel *materialWidth = m_main->page(PageId::Layout)->label("MaterialWidthValue");
    const QString widthBefore = materialWidth->text();

    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));
    if (bag)
        setSliders(*m_main, bag->width(), bag->height());
    // The program did recalculate, and the page stayed as it was.
    QVERIFY(materialWidth->text() != widthBefore);
    QCOMPARE(m_main->currentPage(), PageId::SquaredEnds);
    QCOMPARE(renderPage(squaredEndsPage()), before);

    if (imperial) {
        QVERIFY(chooseUnits(*m_main, UnitSystem::Metric));
        QCOMPARE(renderPage(squaredEndsPage()), before);
    }
}

KITEBAG_APP_TEST_MAIN(tst_SquaredEndsPage)
#include "tst_squaredendspage.moc"
