// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "printing/pageprinter.h"
#include "widgets/valuetextproperty.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <atomic>
#include <memory>

// The keyboard's way to the pages: Ctrl+1 to Ctrl+5 run the page sequence of
// the page buttons and Ctrl+P the print sequence of the page shown, from the
// main window or from the page, and screen readers learn the keys.

namespace {

// Notes the jobs sent to the printer. A job runs off the windows' thread;
// its title is read once the page shows PRINT again, when the job has ended.
class PrintRecorder : public PagePrinter {
public:
    // Counts finished jobs. It is atomic because print() runs off the windows' thread while the
    // test polls it with load() until it reaches 1.
    std::atomic<int> jobs = 0;
    // A plain string written on the job's thread. The test reads it only after jobs has reached 1
    // and the PRINT label is visible again.
    QString title;

    // Always reports a found destination, so the print sequence goes straight on to print()
    // without asking for a printer. The stop token is ignored.
    PrintDestination defaultDestination(std::stop_token) override
    {
        return { PrintDestination::Found, QStringLiteral("Test queue"), {} };
    }

    // Keeps only the job title and counts the job, then reports success. The document name, its
    // bytes and the stop token are all ignored.
    JobOutcome print(const QString &, const QString &jobTitle, const QByteArray &,
                     std::stop_token) override
    {
        title = jobTitle;
        // Counted after the title is stored, so once the test sees jobs at 1 the title has already
        // been written.
        ++jobs;
        return JobOutcome::Printed;
    }

    // Returns an empty name without showing any dialog.
    QString askPdfFileName(QWidget *, const QString &) override { return {}; }
};

// Ties a page to the digit that opens it with Ctrl, and to the object name of the main window's
// label that opens it with a click.
struct PageKey {
    PageId page;
    Qt::Key key;
    const char *button;
};

// Five rows in button order, from Ctrl+1 for the Introduction to Ctrl+5 for SquaredEnds. Data
// functions build their rows from this table, and tests click the button named in a row to bring
// its page up first.
const PageKey PageKeys[] = {
    { PageId::Introduction, Qt::Key_1, "btnIntroduction" },
    { PageId::Layout, Qt::Key_2, "btnLayout" },
    { PageId::Steps1to4, Qt::Key_3, "btnSteps1to4" },
    { PageId::Steps5to8, Qt::Key_4, "btnSteps5to8" },
    { PageId::SquaredEnds, Qt::Key_5, "btnSquareBottomDetail" },
};

// Selects which window gets the keys: the main window, or the page window of the current page.
enum class Active { MainWindow, ShownPage };

} // namespace

// Registered so that Active can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Active)

class tst_Shortcuts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysOpenThePages_data();
    void keysOpenThePages();
    void printKeyPrintsTheShownPage_data();
    void printKeyPrintsTheShownPage();
    void keysLeaveTheFocusAlone();
    void pressActionsCarryTheirKeys_data();
    void pressActionsCarryTheirKeys();
    void typedNumbersSetTheSlider_data();
    void typedNumbersSetTheSlider();
    void f10OpensTheMenuBar_data();
    void f10OpensTheMenuBar();
    void tabLeavesThePage_data();
    void tabLeavesThePage();
    void messageGivesTheKeyboardBackToThePage();

private:
    QWidget *activate(Active active) const;
    QList<PageWindow *> visiblePages() const;

    // Created in init before the window that is handed its raw pointer. Cleanup deletes the window
    // but keeps the recorder until the next init replaces it, so the window never outlives the
    // recorder.
    std::unique_ptr<PrintRecorder> m_printer;
    MainWindow *m_main = nullptr;
};

void tst_Shortcuts::init()
{
    // A fresh recorder for every row, so jobs starts at 0 and the title is empty each time.
    m_printer = std::make_unique<PrintRecorder>();
    m_main = new MainWindow(m_printer.get());
    m_main->show();
    // Clicks and key presses need a mapped window, so every row waits for the main window to be
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_Shortcuts::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

// Activates either the main window or the page of currentPage() and waits until it is active. If
// it never becomes active, qFatal ends the whole run, since every later key would reach the wrong
// window.
QWidget *tst_Shortcuts::activate(Active active) const
{
    QWidget *window = m_main;
    if (active == Active::ShownPage)
        window = m_main->page(m_main->currentPage());
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s did not become active", qPrintable(window->objectName()));
    return window;
}

// Walks AllPages in order and keeps the visible ones. Tests compare the result with a one-element
// list to prove exactly one page is shown.
QList<PageWindow *> tst_Shortcuts::visiblePages() const
{
    QList<PageWindow *> shown;
    for (PageId id : AllPages) {
        if (m_main->page(id)->isVisible())
            shown.append(m_main->page(id));
    }
    return shown;
}

// Three rows per key. Two start from Steps5to8 and press the key from the main window or from that
// page; the third presses the key on the very page it opens.
void tst_Shortcuts::keysOpenThePages_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Active>("active");
    QTest::addColumn<PageId>("before");

    for (const PageKey &row : PageKeys) {
        // QTest::toString returns a new[]-allocated string. It is shared by the three row names
        // and freed with delete[] once they are added.
        const auto name = QTest::toString(QKeySequence(Qt::CTRL | row.key));
        QTest::addRow("%s from the main window", name)
            << row.page << row.key << Active::MainWindow << PageId::Steps5to8;
        QTest::addRow("%s from the page shown", name)
            << row.page << row.key << Active::ShownPage << PageId::Steps5to8;
        QTest::addRow("%s from its own page", name)
            << row.page << row.key << Active::ShownPage << row.page;
        delete[] name;
    }
}

void tst_Shortcuts::keysOpenThePages()
{
    QFETCH(PageId, page);
    QFETCH(Qt::Key, key);
    QFETCH(Active, active);
    QFETCH(PageId, before);

    m_main->move(40, 30); // the page must follow the main window, as with a click
    // Clicking the before page's button shows that page and makes it current. When before equals
    // page, the key then asks for the page already open.
    for (const PageKey &row : PageKeys) {
        if (row.page == before)
            QTest::mouseClick(m_main->findChild<QLabel *>(QLatin1StringView(row.button)),
                              Qt::LeftButton);
    }
    QWidget *window = activate(active);

    // Sent to the active window's QWindow, so the shortcut has to be found from that window and
    // not from a particular widget.
    QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
    PageWindow *shown = m_main->page(page);
    QCOMPARE(visiblePages(), QList<PageWindow *> { shown });
    QCOMPARE(m_main->currentPage(), page);
    // The page sits 238 pixels to the right of the main window's top-left corner, at the same
    // height. This only proves anything because the main window was moved first.
    QCOMPARE(shown->pos(), m_main->pos() + QPoint(238, 0));
}

void tst_Shortcuts::printKeyPrintsTheShownPage_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<Active>("active");
    QTest::addColumn<bool>("prints");

    // Two rows per page, named by the page's window name. The Introduction rows expect nothing to
    // be printed.
    for (const PageKey &row : PageKeys) {
        // The Introduction has no PRINT label: there the key does nothing.
        const bool prints = row.page != PageId::Introduction;
        QTest::addRow("%s from the main window", pageContentFor(row.page).windowName)
            << row.page << Active::MainWindow << prints;
        QTest::addRow("%s from the page", pageContentFor(row.page).windowName)
            << row.page << Active::ShownPage << prints;
    }
}

void tst_Shortcuts::printKeyPrintsTheShownPage()
{
    QFETCH(PageId, page);
    QFETCH(Active, active);
    QFETCH(bool, prints);

    // Clicking the button makes this page the current one, so Ctrl+P from the main window has a
    // shown page to print.
    for (const PageKey &row : PageKeys) {
        if (row.page == page)
            QTest::mouseClick(m_main->findChild<QLabel *>(QLatin1StringView(row.button)),
                              Qt::LeftButton);
    }
    QWidget *window = activate(active);
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);

    PageWindow *shown = m_main->page(page);
    if (prints) {
        // The job runs off the windows' thread; PRINT shows again once it ends.
        QTRY_COMPARE(m_printer->jobs.load(), 1);
        QTRY_VERIFY(shown->label("PrintThisForm")->isVisible());
        // Only the job title is upper-cased, so this holds only when the page's title() is already
        // in upper case after the fixed prefix.
        QCOMPARE(m_printer->title.toUpper(), QStringLiteral("ZARVO KITE BAG - ") + shown->title());
    } else {
        // With no job to wait for, a fixed 100 ms gives any stray job time to be counted before
        // the count is checked for 0.
        QTest::qWait(100);
        QCOMPARE(m_printer->jobs.load(), 0);
    }
    // Printing, or declining to print, must leave the same single page shown.
    QCOMPARE(visiblePages(), QList<PageWindow *> { shown });
}

void tst_Shortcuts::keysLeaveTheFocusAlone()
{
    // The keys work beside the design's focus order, not through it.
    auto *diameter = m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    // With the main window active, focus starts on the diameter slider.
    activate(Active::MainWindow);
    QCOMPARE(QApplication::focusWidget(), diameter);
    // Ctrl+3 is pressed on the main window, then Ctrl+2 on the Steps1to4 page it opened. Neither
    // digit may reach the slider, which keeps its starting value of 18.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(m_main->page(PageId::Steps1to4)->windowHandle(), Qt::Key_2,
                    Qt::ControlModifier);
    QCOMPARE(diameter->value(), 18);
    QCOMPARE(m_main->focusWidget(), diameter);
    // On the Layout page, focus stays on the ScreenReaderText widget, which has NoFocus. The
    // shortcut did not move focus to any control that Tab could reach.
    QCOMPARE(m_main->page(PageId::Layout)->focusWidget()->objectName(),
             QStringLiteral("ScreenReaderText"));
    QCOMPARE(m_main->page(PageId::Layout)->focusWidget()->focusPolicy(), Qt::NoFocus);
}

// Five rows for the page buttons with their Ctrl+digit text, then four rows for the PRINT label on
// every page except the Introduction, each with Ctrl+P.
void tst_Shortcuts::pressActionsCarryTheirKeys_data()
{
    QTest::addColumn<PageId>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");

    // Rows holding PageId(0) are looked up on the main window; every other value is looked up on
    // that page.
    const PageId onMain = PageId(0);
    for (const PageKey &row : PageKeys) {
        QTest::addRow("%s", row.button) << onMain << QString::fromLatin1(row.button)
                                        << QKeySequence(Qt::CTRL | row.key).toString();
    }
    for (PageId id : { PageId::Layout, PageId::Steps1to4, PageId::Steps5to8, PageId::SquaredEnds })
        QTest::addRow("PRINT on %s", pageContentFor(id).windowName)
            << id << QStringLiteral("PrintThisForm") << QStringLiteral("Ctrl+P");
}

void tst_Shortcuts::pressActionsCarryTheirKeys()
{
    QFETCH(PageId, window);
    QFETCH(QString, button);
    QFETCH(QString, keys);

    QWidget *owner = window == PageId(0) ? static_cast<QWidget *>(m_main) : m_main->page(window);
    QAccessibleInterface *reading
        = QAccessible::queryAccessibleInterface(owner->findChild<QLabel *>(button));
    // Checks that the label exposes one action, press, and that exactly one key binding is given
    // for it, equal to the keys column.
    QAccessibleActionInterface *actions = reading->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList { keys });
}

void tst_Shortcuts::typedNumbersSetTheSlider_data()
{
    QTest::addColumn<QString>("slider");
    // Digits as typed; B Backspace, E Escape, R Return, T Tab, > Right,
    // C a click on the slider's handle, and . , as themselves.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown"); // beside the slider
    QTest::addColumn<QString>("heard"); // the slider's text for screen readers
    QTest::addColumn<QString>("notice"); // said besides, if anything

    QTest::newRow("diameter 25") << "DiameterSlider"
                                 << "25R" << 25 << "25"
                                 << "25 cm"
                                 << "";
    QTest::newRow("length 120") << "LengthSlider"
                                << "120R" << 120 << "120"
                                << "120 cm"
                                << "";
    // Typing 250 sets the maximum of 100. The slider's text for screen readers says it is the
    // largest, but no separate notice is shown.
    QTest::newRow("above the range: the maximum, told") << "DiameterSlider"
                                                        << "250R" << 100 << "100"
                                                        << "100 cm, the largest"
                                                        << "";
    QTest::newRow("below the range: the minimum, told") << "LengthSlider"
                                                        << "3R" << 15 << "15"
                                                        << "15 cm, the smallest"
                                                        << "";
    // The first 250 clamps to 100. The second entry changes nothing, so a visible notice repeats
    // the slider's text.
    QTest::newRow("at the limit already: told as a notice") << "DiameterSlider"
                                                            << "250R250R" << 100 << "100"
                                                            << "100 cm, the largest"
                                                            << "100 cm, the largest";
    QTest::newRow("leading zeros do not count") << "DiameterSlider"
                                                << "00012R" << 12 << "12"
                                                << "12 cm"
                                                << "";
    // Only four digits are kept, 1234, and that clamps to the length maximum of 200.
    QTest::newRow("no more than four digits") << "LengthSlider"
                                              << "123456R" << 200 << "200"
                                              << "200 cm, the largest"
                                              << "";
    // A lone 0 is accepted as a number and clamps to the diameter minimum of 7.
    QTest::newRow("a zero alone is a number") << "DiameterSlider"
                                              << "0R" << 7 << "7"
                                              << "7 cm, the smallest"
                                              << "";
    QTest::newRow("a decimal point sets the whole part") << "DiameterSlider"
                                                         << "12.5R" << 12 << "12"
                                                         << "12 cm"
                                                         << "";
    QTest::newRow("a decimal comma too") << "DiameterSlider"
                                         << "30,75" << 30 << "30"
                                         << "30 cm"
                                         << "";
    // The 5 after the point starts no new entry. Right then steps from 12 to 13.
    QTest::newRow("digits after the point start nothing") << "DiameterSlider"
                                                          << "12.5>" << 13 << "13"
                                                          << "13 cm"
                                                          << "";
    // Right drops the pending 45 and steps 18 to 19. Return then has nothing left to commit.
    QTest::newRow("an arrow key drops the digits and steps") << "DiameterSlider"
                                                             << "45>R" << 19 << "19"
                                                             << "19 cm"
                                                             << "";
    QTest::newRow("digits after an arrow key") << "DiameterSlider"
                                               << ">25R" << 25 << "25"
                                               << "25 cm"
                                               << "";
    QTest::newRow("a click drops the digits") << "DiameterSlider"
                                              << "45CR" << 18 << "18"
                                              << "18 cm"
                                              << "";
    // Backspace turns 29 into 2, and typing 0 gives 20.
    QTest::newRow("Backspace mends") << "DiameterSlider"
                                     << "29B0R" << 20 << "20"
                                     << "20 cm"
                                     << "";
    // The first Backspace empties the entry and the second ends it, so the diameter keeps its
    // starting 18.
    QTest::newRow("Backspace past the first digit ends the entry") << "DiameterSlider"
                                                                   << "4BB" << 18 << "18"
                                                                   << "18 cm"
                                                                   << "";
    QTest::newRow("Escape drops the digits") << "DiameterSlider"
                                             << "25ER" << 18 << "18"
                                             << "18 cm"
                                             << "";
    QTest::newRow("leaving the slider drops them") << "DiameterSlider"
                                                   << "25TR" << 18 << "18"
                                                   << "18 cm"
                                                   << "";
    // While digits are pending, the label shows them with a trailing underscore. The slider's
    // value and its text for screen readers stay at 18.
    QTest::newRow("digits pending are shown") << "DiameterSlider"
                                              << "45" << 18 << "45_"
                                              << "18 cm"
                                              << "";
    // After 123 and Backspace, the label shows 12_ while the length keeps its starting 79.
    QTest::newRow("mended digits are shown") << "LengthSlider"
                                             << "123B" << 79 << "12_"
                                             << "79 cm"
                                             << "";
}

void tst_Shortcuts::typedNumbersSetTheSlider()
{
    QFETCH(QString, slider);
    QFETCH(QString, keys);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    QFETCH(QString, notice);

    activate(Active::MainWindow);
    auto *target = m_main->findChild<QSlider *>(slider);
    target->setFocus();
    // The keys go straight to the slider, so it must really own focus before the first one is
    // sent.
    QTRY_VERIFY(target->hasFocus());
    // Maps the letters of the keys column to keys. Digits are computed as Qt::Key_0 plus their
    // value, because Key_0 to Key_9 are consecutive.
    const QHash<QChar, Qt::Key> named {
        { u'B', Qt::Key_Backspace }, { u'E', Qt::Key_Escape }, { u'R', Qt::Key_Return },
        { u'>', Qt::Key_Right },     { u'.', Qt::Key_Period }, { u',', Qt::Key_Comma },
    };
    for (QChar key : keys) {
        if (key == u'T') {
            QTest::keyClick(target, Qt::Key_Tab);
            target->setFocus(); // back, without the digits typed before
        } else if (key == u'C') {
            // Fills a slider style option with the target's own orientation, range and value, so
            // subControlRect returns where the handle is now. The click lands at the handle's
            // center and must not move the value.
            QStyleOptionSlider handle;
            handle.initFrom(target);
            handle.orientation = target->orientation();
            handle.minimum = target->minimum();
            handle.maximum = target->maximum();
            handle.sliderPosition = handle.sliderValue = target->value();
            const QRect box = target->style()->subControlRect(QStyle::CC_Slider, &handle,
                                                              QStyle::SC_SliderHandle, target);
            QTest::mouseClick(target, Qt::LeftButton, {}, box.center());
        } else {
            QTest::keyClick(target,
                            key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue()) : named[key]);
        }
    }
    QCOMPARE(target->value(), value);
    // The usual change sequence ran: the value beside the slider follows.
    const char *label = slider == QStringLiteral("DiameterSlider") ? "Diameter" : "Length";
    QCOMPARE(m_main->findChild<QLabel *>(QLatin1StringView(label))->text(), shown);
    QCOMPARE(target->property(ValueTextProperty).toString(), heard);
    QStringList said;
    // Joins the accessible names of the visible SpokenNotice widgets with '|'. The result is empty
    // when none is visible, which matches rows whose notice column is empty.
    for (QWidget *spoken : m_main->findChildren<QWidget *>(QStringLiteral("SpokenNotice"))) {
        if (spoken->isVisible())
            said.append(spoken->accessibleName());
    }
    QCOMPARE(said.join(u'|'), notice);
}

void tst_Shortcuts::f10OpensTheMenuBar_data()
{
    QTest::addColumn<Active>("active");
    QTest::newRow("from the main window") << Active::MainWindow;
    QTest::newRow("from the page shown") << Active::ShownPage;
}

void tst_Shortcuts::f10OpensTheMenuBar()
{
    QFETCH(Active, active);
    QWidget *window = activate(active);
    // F10 is sent to the active window itself, so the page window must also reach the main
    // window's menu bar.
    QTest::keyClick(window, Qt::Key_F10);
    auto *file = m_main->findChild<QMenu *>(QStringLiteral("FileHeader"));
    QTRY_VERIFY(file->isVisible());
    // Escape is sent to the open File menu and must close it entirely.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    // One Escape gives the keyboard back to the slider: Right steps it.
    auto *diameter = m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    QTRY_COMPARE(m_main->focusWidget(), diameter);
    QTest::keyClick(m_main->focusWidget(), Qt::Key_Right);
    QCOMPARE(diameter->value(), 19);
}

void tst_Shortcuts::tabLeavesThePage_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("control");

    // Tab out of a page lands on the main window's first control. Shift+Tab lands on the last one,
    // which is the metric option unless inches were chosen first.
    QTest::newRow("Tab: the first control") << Qt::Key_Tab << false << "DiameterSlider";
    QTest::newRow("Shift+Tab: the last control") << Qt::Key_Backtab << false << "optMetric";
    QTest::newRow("Shift+Tab in inches: the option chosen")
        << Qt::Key_Backtab << true << "optImperial";
}

void tst_Shortcuts::tabLeavesThePage()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, imperial);
    QFETCH(QString, control);

    if (imperial)
        m_main->findChild<QRadioButton *>(QStringLiteral("optImperial"))->setChecked(true);
    activate(Active::ShownPage);
    // A null widget makes QTest deliver the key to whatever widget holds the keyboard in the
    // active page, rather than to a widget the test picks.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
    // The key must move activation to the main window before focus there can be checked.
    QTRY_COMPARE(QApplication::activeWindow(), m_main);
    QCOMPARE(QApplication::focusWidget(), m_main->findChild<QWidget *>(control));
}

void tst_Shortcuts::messageGivesTheKeyboardBackToThePage()
{
    QWidget *page = activate(Active::ShownPage);
    // Parented to the page, and open() is not blocking, so the test keeps running while the
    // message is shown.
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Zarvo Kite Bag"),
                        QStringLiteral("Something went wrong."), QMessageBox::Close, page);
    message.open();
    QTRY_COMPARE(QApplication::activeWindow(), &message);
    // The window manager hands the keyboard elsewhere as the message goes.
    m_main->activateWindow();
    message.close();
    // Although the main window was activated just before the close, the page must end up active
    // once the message has gone.
    QTRY_COMPARE(QApplication::activeWindow(), page);
}

KITEBAG_APP_TEST_MAIN(tst_Shortcuts)
#include "tst_shortcuts.moc"
