// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "urlrecorder.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QUrl>

namespace {

// Counts the events of each type that reach one object while it lives.
class EventCounter : public QObject {
public:
    // Counting starts only when the counter is built, so events that reached the object before
    // then are never seen; the tests build one just before the action they measure.
    explicit EventCounter(QObject *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    // The filter is removed from the watched object at destruction, so that object must still
    // exist when the counter goes out of scope; each test's counter lives on the stack and dies
    // before cleanup deletes the windows.
    ~EventCounter() override { m_watched->removeEventFilter(this); }

    // A type that never arrived counts 0, because QHash::value returns a default-constructed int
    // for a missing key.
    int count(QEvent::Type type) const { return m_counts.value(type); }

protected:
    // Every event type is counted. Returning false passes each event on unchanged, so the watched
    // page behaves exactly as it would without the counter.
    bool eventFilter(QObject *, QEvent *event) override
    {
        ++m_counts[event->type()];
        return false;
    }

private:
    QObject *m_watched;
    // Keyed by event type, so one counter answers for Paint, Show and Hide alike.
    QHash<QEvent::Type, int> m_counts;
};

} // namespace

// The whole application built in-process: controls are found by their
// object names and driven with real clicks and keys.
class tst_MainWindow : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before every data row, so each case starts
    // from a freshly built application in its start-up state.
    void init();
    void cleanup();

    void startUpState_data();
    void startUpState();
    void startUpWindows();
    void keyboardFocusOrder();

    void keyboardMovesTheDiameter_data();
    void keyboardMovesTheDiameter();
    void dragWritesEveryLabelWhileMoving();
    void lengthSliderChangesNoWidth();

    void everyLabelWrittenExists();
    void unitSwitch_data();
    void unitSwitch();
    void clickOnSelectedOptionConvertsNothing();
    void switchBackWritesUnitTextWithBlank();
    void sentenceLabelsAgreeWithTheirBoxes_data();
    void sentenceLabelsAgreeWithTheirBoxes();
    void slidersStepFiveInEitherSystem();

    void pageButtonsShowOnePageAtATime_data();
    void pageButtonsShowOnePageAtATime();
    void reclickShowsTheSamePageAgain();
    void pageShownAgainPaintsOnce_data();
    void pageShownAgainPaintsOnce();
    void pagePlacedBesideMovedMainWindow();
    void minimiseHidesRestoreShowsCurrentPage();
    void exitClosesAllWindows_data();
    void exitClosesAllWindows();

    void accessibleControls();
    void linkLabelsOpenTheMakersAddresses_data();
    void linkLabelsOpenTheMakersAddresses();

private:
    QLabel *label(const char *window, const char *name) const;
    QSlider *slider(const char *name) const;
    QRadioButton *option(const char *name) const;
    void clickLabel(const char *name) const;
    void clickOption(const char *name) const;
    QList<PageWindow *> visiblePages() const;

    MainWindow *m_main = nullptr;
};

void tst_MainWindow::init()
{
    m_main = new MainWindow;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

// Deleting the main window also takes its pages with it. Nulling the pointer keeps a stale window
// from leaking into the next row.
void tst_MainWindow::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

// The window name "Main" selects the main window; any other name must match a page's object name.
// An unknown window or label ends the whole run through qFatal rather than returning null, so
// callers use the result without checking it.
QLabel *tst_MainWindow::label(const char *window, const char *name) const
{
    QWidget *owner = qstrcmp(window, "Main") == 0 ? static_cast<QWidget *>(m_main) : nullptr;
    for (PageId id : AllPages) {
        if (m_main->page(id)->objectName() == QLatin1StringView(window))
            owner = m_main->page(id);
    }
    if (!owner)
        qFatal("no window %s", window);
    auto *found = owner->findChild<QLabel *>(QLatin1StringView(name));
    if (!found)
        qFatal("no label %s on %s", name, window);
    return found;
}

// Unlike label, an unknown name yields null here, and every caller dereferences the result
// straight away.
QSlider *tst_MainWindow::slider(const char *name) const
{
    return m_main->findChild<QSlider *>(QLatin1StringView(name));
}

QRadioButton *tst_MainWindow::option(const char *name) const
{
    return m_main->findChild<QRadioButton *>(QLatin1StringView(name));
}

void tst_MainWindow::clickLabel(const char *name) const
{
    QTest::mouseClick(label("Main", name), Qt::LeftButton);
}

void tst_MainWindow::clickOption(const char *name) const
{
    // Click the indicator: the centre of a wide radio button can be blank.
    QRadioButton *button = option(name);
    // The click lands 6 pixels in from the left, halfway down the button, so it hits the round
    // indicator whatever the button's width.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Pages are collected in AllPages order, so comparing the result with a one-element list proves
// that exactly that page, and no other, is visible.
QList<PageWindow *> tst_MainWindow::visiblePages() const
{
    QList<PageWindow *> shown;
    for (PageId id : AllPages) {
        if (m_main->page(id)->isVisible())
            shown.append(m_main->page(id));
    }
    return shown;
}

// Each row is named "window.name", so a failing row shows which label on which window is wrong.
void tst_MainWindow::startUpState_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *window, const char *name, const char *text) {
        QTest::addRow("%s.%s", window, name)
            << QByteArray(window) << QByteArray(name) << QString::fromUtf8(text);
    };
    row("Main", "Diameter", "18");
    row("Main", "Length", "79");
    row("frm2Layout", "MaterialWidthValue", "58.55");
    row("frm2Layout", "MaterialLengthValue", "84.50");
    row("frm2Layout", "FinishedWidthValue", "28.3");
    row("frm2Layout", "FinishedLengthValue", "79.0");
    row("frm2Layout", "Diameter", "18");
    row("frm2Layout", "PerspectiveLength", "79");
    row("frm2Layout", "DrawstringLength", "86.5");
    row("frm3Steps1to4", "WidthTotal", "58.5");
    row("frm3Steps1to4", "WidthLeft", "26.3");
    row("frm3Steps1to4", "WidthRight", "26.3");
    // Unit labels keep the captions they were designed with until a switch.
    row("Main", "lbl1", "cm");
    row("Main", "lbl2", "cm");
    for (const char *name : { "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9" })
        row("frm2Layout", name, "cm");
    // The Steps 1 to 4 unit labels start as "cm " with a trailing blank, while the Main and Layout
    // ones start as plain "cm".
    for (const char *name : { "lbl10", "lbl13", "lbl14" })
        row("frm3Steps1to4", name, "cm ");
    row("frm2Layout", "lblTopBottomSeam", "4.5 cm");
    row("frm2Layout", "lblSideSeam", "1.0 cm");
    row("frm3Steps1to4", "lblTopFoldover", "3.0 cm ");
    row("frm3Steps1to4", "lblDogEarDimension", "3.0 cm ");
    row("frm3Steps1to4", "lblTopBottomSeam", "3.0 cm");
    row("frm4Steps5to8", "lblTopDoubleFoldover", "1.5 cm ");
    row("frm4Steps5to8", "lblTopBottomSeam", "1.5 cm");
}

void tst_MainWindow::startUpState()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QCOMPARE(label(window.constData(), name.constData())->text(), text);
}

// The main window's central area is 235 pixels wide and the Layout page sits at x = 238 beside it.
// Pages are tool windows with no close or minimise buttons, and every page except the Introduction
// carries a PrintThisForm label.
void tst_MainWindow::startUpWindows()
{
    QCOMPARE(m_main->currentPage(), PageId::Layout);
    QCOMPARE(visiblePages(), QList<PageWindow *> { m_main->page(PageId::Layout) });
    QCOMPARE(m_main->centralWidget()->size(), QSize(235, 555));
    QCOMPARE(m_main->pos(), QPoint(0, 0));
    QCOMPARE(m_main->page(PageId::Layout)->pos(), QPoint(238, 0));
    QVERIFY(option("optMetric")->isChecked());
    QVERIFY(!option("optImperial")->isChecked());
    QCOMPARE(slider("DiameterSlider")->minimum(), 7);
    QCOMPARE(slider("DiameterSlider")->maximum(), 100);
    QCOMPARE(slider("LengthSlider")->minimum(), 15);
    QCOMPARE(slider("LengthSlider")->maximum(), 200);
    for (PageId id : AllPages) {
        PageWindow *page = m_main->page(id);
        QCOMPARE(page->size(), QSize(541, 575));
        QCOMPARE(page->windowTitle(), QStringLiteral(" "));
        QVERIFY(page->windowFlags().testFlag(Qt::Tool)); // no taskbar entry
        QVERIFY(!page->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!page->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(page->label("PrintThisForm") != nullptr, id != PageId::Introduction);
    }
    QVERIFY(!m_main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// Tab moves from the diameter slider to the length slider and then to the metric option. The loop
// walks every widget in the application because names such as "Diameter" appear on more than one
// window, and each of them must refuse focus.
void tst_MainWindow::keyboardFocusOrder()
{
    QApplication::setActiveWindow(m_main);
    QTRY_COMPARE(QApplication::focusWidget(), slider("DiameterSlider"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider("LengthSlider"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option("optMetric"));
    for (const char *name : { "btnLayout", "Diameter", "PrintThisForm" }) {
        const auto labels = QApplication::allWidgets();
        for (QWidget *widget : labels) {
            if (widget->objectName() == QLatin1StringView(name))
                QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        }
    }
}

void tst_MainWindow::keyboardMovesTheDiameter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("materialWidth");
    QTest::addColumn<QString>("halfWidth");
    QTest::newRow("right arrow: small step") << int(Qt::Key_Right) << "19"
                                             << "61.69"
                                             << "27.8";
    QTest::newRow("left arrow: small step") << int(Qt::Key_Left) << "17"
                                            << "55.41"
                                            << "24.7";
    QTest::newRow("page up: large step") << int(Qt::Key_PageUp) << "23"
                                         << "74.26"
                                         << "34.1";
    QTest::newRow("home: minimum") << int(Qt::Key_Home) << "7"
                                   << "23.99"
                                   << "9.0";
    QTest::newRow("end: maximum") << int(Qt::Key_End) << "100"
                                  << "316.16"
                                  << "155.1";
}

void tst_MainWindow::keyboardMovesTheDiameter()
{
    QFETCH(int, key);
    QFETCH(QString, diameter);
    QFETCH(QString, materialWidth);
    QFETCH(QString, halfWidth);

    // The keys go to the slider directly, so no focus or activation is needed for them to take
    // effect.
    QTest::keyClick(slider("DiameterSlider"), Qt::Key(key));
    QCOMPARE(label("Main", "Diameter")->text(), diameter);
    QCOMPARE(label("frm2Layout", "Diameter")->text(), diameter);
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), materialWidth);
    // The Steps 1 to 4 page is hidden but current all the same.
    QVERIFY(!m_main->page(PageId::Steps1to4)->isVisible());
    QCOMPARE(label("frm3Steps1to4", "WidthLeft")->text(), halfWidth);
    QCOMPARE(label("frm3Steps1to4", "WidthRight")->text(), halfWidth);
}

// While the slider is held down, setSliderPosition moves only the position: the value stays at 18,
// so the slider does not track. The labels must nevertheless follow every position, e.g. 20 × pi +
// 2 = 64.83. The value only catches up, to 22, when the button is released.
void tst_MainWindow::dragWritesEveryLabelWhileMoving()
{
    // A thumb drag: positions arrive while the button is held down, before the
    // slider's value changes.
    QSlider *diameter = slider("DiameterSlider");
    diameter->setSliderDown(true);
    diameter->setSliderPosition(20);
    QCOMPARE(diameter->value(), 18);
    QCOMPARE(label("Main", "Diameter")->text(), QStringLiteral("20"));
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), QStringLiteral("64.83"));
    // The material length does not depend on the diameter, so it keeps its start-up 84.50
    // throughout the drag.
    QCOMPARE(label("frm2Layout", "MaterialLengthValue")->text(), QStringLiteral("84.50"));
    QCOMPARE(label("frm2Layout", "FinishedWidthValue")->text(), QStringLiteral("31.4"));
    QCOMPARE(label("frm2Layout", "DrawstringLength")->text(), QStringLiteral("92.8"));
    QCOMPARE(label("frm3Steps1to4", "WidthTotal")->text(), QStringLiteral("64.8"));
    QCOMPARE(label("frm3Steps1to4", "WidthLeft")->text(), QStringLiteral("29.4"));
    diameter->setSliderPosition(22);
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), QStringLiteral("71.12"));
    QCOMPARE(label("frm3Steps1to4", "WidthTotal")->text(), QStringLiteral("71.1"));
    diameter->setSliderDown(false);
    QCOMPARE(diameter->value(), 22);
    QCOMPARE(label("Main", "Diameter")->text(), QStringLiteral("22"));
}

// End takes the length to its maximum of 200, giving a material length of 200 + 5.5 = 205.50. The
// width figures keep their start-up values, because they depend only on the diameter.
void tst_MainWindow::lengthSliderChangesNoWidth()
{
    QTest::keyClick(slider("LengthSlider"), Qt::Key_End);
    QCOMPARE(label("Main", "Length")->text(), QStringLiteral("200"));
    QCOMPARE(label("frm2Layout", "MaterialLengthValue")->text(), QStringLiteral("205.50"));
    QCOMPARE(label("frm2Layout", "FinishedLengthValue")->text(), QStringLiteral("200.0"));
    QCOMPARE(label("frm2Layout", "PerspectiveLength")->text(), QStringLiteral("200"));
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), QStringLiteral("58.55"));
    QCOMPARE(label("frm2Layout", "DrawstringLength")->text(), QStringLiteral("86.5"));
}

// failOnWarning turns any warning matching "no label" into a failure of this test. The steps below
// run a recalculation in each system and a switch in each direction, so every label-writing path
// is exercised.
void tst_MainWindow::everyLabelWrittenExists()
{
    // Every label that a recalculation or a unit switch writes is found by
    // its name on its window: a missing one would be warned about here (and
    // stop a debug build).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no label")));
    slider("DiameterSlider")->setValue(40);
    clickOption("optImperial");
    slider("LengthSlider")->setValue(30);
    clickOption("optMetric");
    // 40 cm went to 16 in. and came back as 41 cm: 41 pi + 2.
    QCOMPARE(label("frm3Steps1to4", "WidthTotal")->text(), QStringLiteral("130.8"));
}

void tst_MainWindow::unitSwitch_data()
{
    QTest::addColumn<bool>("startImperial");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("newDiameter");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<QString>("materialWidth");

    QTest::newRow("metric defaults 18/79 -> 7/31 in.") << false << 18 << 79 << 7 << 31 << "22.99";
    QTest::newRow("metric 7/15 -> 3/6 in.: 7 rounds up, 15 hits the minimum")
        << false << 7 << 15 << 3 << 6 << "10.42";
    QTest::newRow("metric 100/200 -> 39/79 in.: 100 at the maximum, 200 rounds")
        << false << 100 << 200 << 39 << 79 << "123.52";
    // 64 / 2.54 = 25.2 gives 25, so the conversion starts from 64 even though the slider's new
    // maximum of 39 would already have clamped it.
    QTest::newRow("metric 64 -> 25 in. after the new maximum pulled it to 39")
        << false << 64 << 79 << 25 << 31 << "79.54";
    // 25 × 2.54 = 63.5 and 75 × 2.54 = 190.5; the expected 63 and 190 pin down which way these
    // exact halves are rounded.
    QTest::newRow("imperial 25/75 -> 63/190 cm, not 64/191")
        << true << 25 << 75 << 63 << 190 << "199.92";
    QTest::newRow("imperial 2/6 -> 7/15 cm: 2 hits the minimum")
        << true << 2 << 6 << 7 << 15 << "23.99";
    // 79 × 2.54 = 200.66 would round to 201, so the slider's maximum clamps it to 200.
    QTest::newRow("imperial 39/79 -> 99/200 cm: 79 hits the maximum")
        << true << 39 << 79 << 99 << 200 << "313.02";
}

void tst_MainWindow::unitSwitch()
{
    QFETCH(bool, startImperial);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(int, newDiameter);
    QFETCH(int, newLength);
    QFETCH(QString, materialWidth);

    if (startImperial)
        clickOption("optImperial");
    slider("DiameterSlider")->setValue(diameter);
    slider("LengthSlider")->setValue(length);
    // This check confirms the starting diameter was accepted in the starting system before the
    // switch.
    QCOMPARE(slider("DiameterSlider")->value(), diameter);

    clickOption(startImperial ? "optMetric" : "optImperial");
    QCOMPARE(option("optImperial")->isChecked(), !startImperial);
    QCOMPARE(slider("DiameterSlider")->value(), newDiameter);
    QCOMPARE(slider("LengthSlider")->value(), newLength);
    QVERIFY(slider("DiameterSlider")->isEnabled());
    QVERIFY(slider("LengthSlider")->isEnabled());
    // The last recalculation saw both final positions in the new system.
    QCOMPARE(label("Main", "Diameter")->text(), QString::number(newDiameter));
    QCOMPARE(label("Main", "Length")->text(), QString::number(newLength));
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), materialWidth);
    QCOMPARE(label("frm2Layout", "PerspectiveLength")->text(), QString::number(newLength));

    // A switch back to metric writes "cm " with a trailing blank, and a switch to imperial writes
    // "in.".
    const QString unit = startImperial ? QStringLiteral("cm ") : QStringLiteral("in.");
    for (const char *name : { "lbl1", "lbl2" })
        QCOMPARE(label("Main", name)->text(), unit);
    for (const char *name : { "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9" })
        QCOMPARE(label("frm2Layout", name)->text(), unit);
    for (const char *name : { "lbl10", "lbl13", "lbl14" })
        QCOMPARE(label("frm3Steps1to4", name)->text(), unit);
}

// The first click converts 18/79 to 7/31. Clicking the already checked option again converts
// nothing, so the values and the 22.99 width (7 × pi + 1) stay as they were.
void tst_MainWindow::clickOnSelectedOptionConvertsNothing()
{
    clickOption("optImperial");
    QCOMPARE(slider("DiameterSlider")->value(), 7);
    clickOption("optImperial");
    clickOption("optImperial");
    QCOMPARE(slider("DiameterSlider")->value(), 7);
    QCOMPARE(slider("LengthSlider")->value(), 31);
    QCOMPARE(label("frm2Layout", "MaterialWidthValue")->text(), QStringLiteral("22.99"));
}

// The round trip restores the start-up values: 18 goes to 7 and back as 7 × 2.54 = 17.78, giving
// 18; 79 goes to 31 and back as 78.74, giving 79.
void tst_MainWindow::switchBackWritesUnitTextWithBlank()
{
    clickOption("optImperial");
    clickOption("optMetric");
    QCOMPARE(slider("DiameterSlider")->value(), 18);
    QCOMPARE(slider("LengthSlider")->value(), 79);
    QCOMPARE(label("Main", "lbl1")->text(), QStringLiteral("cm "));
    QCOMPARE(label("frm2Layout", "lbl3")->text(), QStringLiteral("cm "));
    QCOMPARE(label("frm2Layout", "lblTopBottomSeam")->text(), QStringLiteral("4.5 cm"));
    // The boxes were designed with a trailing blank; the switch writes none.
    QCOMPARE(label("frm3Steps1to4", "lblTopFoldover")->text(), QStringLiteral("3.0 cm"));
    QCOMPARE(label("frm4Steps5to8", "lblTopDoubleFoldover")->text(), QStringLiteral("1.5 cm"));
}

void tst_MainWindow::sentenceLabelsAgreeWithTheirBoxes_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("stepTwo");
    QTest::addColumn<QString>("stepFive");
    QTest::newRow("imperial") << QByteArray("optImperial") << "1.50 in."
                              << "0.75 in.";
    QTest::newRow("back to metric") << QByteArray("optMetric") << "3.0 cm"
                                    << "1.5 cm";
}

// The metric row first switches to imperial, so both rows test texts that a switch has written,
// never the designed captions.
void tst_MainWindow::sentenceLabelsAgreeWithTheirBoxes()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, stepTwo);
    QFETCH(QString, stepFive);

    clickOption("optImperial");
    if (target == "optMetric")
        clickOption("optMetric");
    QCOMPARE(label("frm3Steps1to4", "lblTopBottomSeam")->text(), stepTwo);
    QCOMPARE(label("frm3Steps1to4", "lblTopFoldover")->text(), stepTwo);
    QCOMPARE(label("frm3Steps1to4", "lblDogEarDimension")->text(), stepTwo);
    QCOMPARE(label("frm4Steps5to8", "lblTopBottomSeam")->text(), stepFive);
    QCOMPARE(label("frm4Steps5to8", "lblTopDoubleFoldover")->text(), stepFive);
}

// In imperial units the length slider runs from 6 to 79. Page Up steps it by 5, from 31 to 36,
// giving a material length of 36 + 2.75 = 38.75.
void tst_MainWindow::slidersStepFiveInEitherSystem()
{
    clickOption("optImperial");
    QSlider *length = slider("LengthSlider");
    QCOMPARE(length->minimum(), 6);
    QCOMPARE(length->maximum(), 79);
    QTest::keyClick(length, Qt::Key_PageUp);
    QCOMPARE(length->value(), 36);
    QCOMPARE(label("Main", "Length")->text(), QStringLiteral("36"));
    QCOMPARE(label("frm2Layout", "MaterialLengthValue")->text(), QStringLiteral("38.75"));
}

void tst_MainWindow::pageButtonsShowOnePageAtATime_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("page");
    QTest::newRow("INTRODUCTION") << QByteArray("btnIntroduction") << int(PageId::Introduction);
    QTest::newRow("LAYOUT") << QByteArray("btnLayout") << int(PageId::Layout);
    QTest::newRow("STEPS 1 - 4") << QByteArray("btnSteps1to4") << int(PageId::Steps1to4);
    QTest::newRow("STEPS 5 - 8") << QByteArray("btnSteps5to8") << int(PageId::Steps5to8);
    QTest::newRow("SQUARE END") << QByteArray("btnSquareBottomDetail") << int(PageId::SquaredEnds);
}

// The test first shows Steps 5 to 8, so each row tests both a switch to another page and, in the
// Steps 5 to 8 row, a reclick of the page already shown. The shown page is placed 238 pixels right
// of the main window.
void tst_MainWindow::pageButtonsShowOnePageAtATime()
{
    QFETCH(QByteArray, button);
    QFETCH(int, page);

    clickLabel("btnSteps5to8");
    clickLabel(button.constData());
    PageWindow *shown = m_main->page(PageId(page));
    QCOMPARE(visiblePages(), QList<PageWindow *> { shown });
    QCOMPARE(m_main->currentPage(), PageId(page));
    QCOMPARE(shown->pos(), m_main->pos() + QPoint(238, 0));
}

void tst_MainWindow::reclickShowsTheSamePageAgain()
{
    clickLabel("btnSteps1to4");
    PageWindow *steps = m_main->page(PageId::Steps1to4);
    // The counter is made after the first click, so it sees only the reclick: exactly one hide and
    // one show.
    const EventCounter events(steps);
    clickLabel("btnSteps1to4");
    QCOMPARE(events.count(QEvent::Hide), 1);
    QCOMPARE(events.count(QEvent::Show), 1);
    QCOMPARE(visiblePages(), QList<PageWindow *> { steps });
}

void tst_MainWindow::pageShownAgainPaintsOnce_data()
{
    // The rows are the same five buttons and pages as in pageButtonsShowOnePageAtATime.
    pageButtonsShowOnePageAtATime_data();
}

// A page shown again, by its button after another page, is painted once: a
// second paint, such as one for taking the focus, would double the cost of
// the switch. Nor does it paint when it loses the activation and takes it
// back, as when the user moves a slider between reading it.
void tst_MainWindow::pageShownAgainPaintsOnce()
{
    QFETCH(QByteArray, button);
    QFETCH(int, page);
    PageWindow *shown = m_main->page(PageId(page));
    clickLabel(button.constData());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const char *other = page == int(PageId::Introduction) ? "btnLayout" : "btnIntroduction";
    // Any other page will do to hide this one: the Layout button is used for the Introduction page
    // and the Introduction button for all the others.
    clickLabel(other);
    QTRY_VERIFY(shown->isHidden());

    // The counter is attached while the page is hidden, so it counts only the paints caused by
    // showing the page again.
    const EventCounter events(shown);
    clickLabel(button.constData());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_VERIFY(events.count(QEvent::Paint) > 0);
    // Long enough for the focus and activation that follow the showing.
    QTest::qWait(200);
    QCOMPARE(events.count(QEvent::Paint), 1);

    // Activation moves to the main window and then back to the page, and neither move may add a
    // paint.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::qWait(200);
    QCOMPARE(events.count(QEvent::Paint), 1);
}

void tst_MainWindow::pagePlacedBesideMovedMainWindow()
{
    // Moving the main window leaves the pages where they are; minimising and restoring does not
    // reposition them either.
    m_main->move(100, 50);
    QTRY_COMPARE(m_main->pos(), QPoint(100, 50));
    // Pages do not follow the main window...
    QCOMPARE(m_main->page(PageId::Layout)->pos(), QPoint(238, 0));
    m_main->showMinimized();
    m_main->showNormal();
    QCOMPARE(m_main->page(PageId::Layout)->pos(), QPoint(238, 0));
    // ...until a page button places one beside it again.
    clickLabel("btnIntroduction");
    // The button places the page beside the window's new position: (100 + 238, 50).
    QCOMPARE(m_main->page(PageId::Introduction)->pos(), QPoint(338, 50));
}

void tst_MainWindow::minimiseHidesRestoreShowsCurrentPage()
{
    // The page shown before minimising is the one restored, and the current page survives while no
    // page is visible.
    clickLabel("btnSteps5to8");
    m_main->showMinimized();
    QVERIFY(visiblePages().isEmpty());
    m_main->showNormal();
    QCOMPARE(visiblePages(), QList<PageWindow *> { m_main->page(PageId::Steps5to8) });
    QCOMPARE(m_main->currentPage(), PageId::Steps5to8);
}

void tst_MainWindow::exitClosesAllWindows_data()
{
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("File, Exit") << true;
    QTest::newRow("close request") << false;
}

// Both the Exit menu action and an ordinary close request must hide the main window together with
// whichever page is open.
void tst_MainWindow::exitClosesAllWindows()
{
    QFETCH(bool, viaMenu);
    clickLabel("btnSteps1to4");
    if (viaMenu)
        m_main->findChild<QAction *>(QStringLiteral("MenuExit"))->trigger();
    else
        QVERIFY(m_main->close());
    QVERIFY(!m_main->isVisible());
    QVERIFY(visiblePages().isEmpty());
}

// The slider's accessible value reads the same 18 as its start-up position.
void tst_MainWindow::accessibleControls()
{
    QAccessibleInterface *diameter
        = QAccessible::queryAccessibleInterface(slider("DiameterSlider"));
    QVERIFY(diameter);
    QCOMPARE(diameter->text(QAccessible::Name), QStringLiteral("Diameter of opening"));
    QCOMPARE(diameter->valueInterface()->currentValue().toInt(), 18);
    QCOMPARE(QAccessible::queryAccessibleInterface(slider("LengthSlider"))->text(QAccessible::Name),
             QStringLiteral("Length"));

    // The page buttons read as buttons and can be pressed without focus.
    QAccessibleInterface *steps
        = QAccessible::queryAccessibleInterface(label("Main", "btnSteps1to4"));
    QVERIFY(steps);
    QCOMPARE(steps->role(), QAccessible::Button);
    QCOMPARE(steps->text(QAccessible::Name), QStringLiteral("STEPS 1 - 4"));
    QVERIFY(steps->actionInterface());
    QVERIFY(steps->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Pressing the button through the accessibility action, with no mouse and no focus, must
    // switch the page like a click.
    steps->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(visiblePages(), QList<PageWindow *> { m_main->page(PageId::Steps1to4) });

    QAccessibleInterface *page
        = QAccessible::queryAccessibleInterface(m_main->page(PageId::Steps1to4));
    QCOMPARE(page->role(), QAccessible::Window);
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("STEPS 1 TO 4"));

    QAccessibleInterface *print
        = QAccessible::queryAccessibleInterface(label("frm3Steps1to4", "PrintThisForm"));
    QCOMPARE(print->role(), QAccessible::Button);

    // Every value label is readable, with what it is and its unit
    // (tst_accessibility reads them all).
    QAccessibleInterface *width
        = QAccessible::queryAccessibleInterface(label("frm2Layout", "MaterialWidthValue"));
    // The accessible name joins what the value is, its figure and its unit.
    QCOMPARE(width->text(QAccessible::Name), QStringLiteral("Material width 58.55 cm"));
}

void tst_MainWindow::linkLabelsOpenTheMakersAddresses_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QUrl>("opened");
    // The web caption ends with a slash, but the URL that gets opened has none.
    QTest::newRow("web address: caption with its slash, opened without")
        << QByteArray("btnWebLinks_Zarvo") << "http://www.example.com/"
        << QUrl(QStringLiteral("http://www.example.com"));
    QTest::newRow("mail address: a new mail")
        << QByteArray("btnWebLinks_ZarvoMail") << "bag@example.com"
        << QUrl(QStringLiteral("mailto:bag@example.com"));
}

void tst_MainWindow::linkLabelsOpenTheMakersAddresses()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    QFETCH(QUrl, opened);

    // The recorder exists before the click, so the comparison below checks that the click asked to
    // open exactly one URL, the expected one.
    UrlRecorder recorder;
    clickLabel("btnIntroduction");
    QLabel *link = label("frm1Introduction", name.constData());
    QCOMPARE(link->text(), caption);
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(link, Qt::LeftButton);

    QCOMPARE(recorder.opened, QList<QUrl> { opened });
    // Following a link leaves the Introduction page shown and current.
    QCOMPARE(visiblePages(), QList<PageWindow *> { m_main->page(PageId::Introduction) });
    QCOMPARE(m_main->currentPage(), PageId::Introduction);
}

KITEBAG_APP_TEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
