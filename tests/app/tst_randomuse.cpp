// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Random use of the whole program, checked against a model of it after every
// action. The actions are a user's: arrow and page keys on a slider, clicks in
// its track, jumps, drags, the mouse wheel, clicks and keys on either unit
// option, page buttons, the Introduction's two links, minimise and restore,
// Help and About from the menu, PRINT with a working, a missing and a failing
// printer, and clicks on the windows while a message box is open, which must
// do nothing. Some sequences end with File and Exit from the menu. After each
// action, and at every step of a drag, the windows must agree with the model:
// at most one page shows and it is the current one, the sliders sit within
// their ranges where the model put them, and every value, unit and allowance
// label on the three windows that carry them reads what the formulas give.
// The model works those figures out itself, from the formulas and formats
// written afresh below, so a slip in the program's own arithmetic fails here
// wherever it shows. No Qt warning may appear on the way.
//
// RapidCheck makes the sequences and shrinks a failing one to the shortest
// that still fails. Each run tries a fixed seed and a random one, which it
// logs. RANDOM_USE_SEED=N replays a seed in place of the random one;
// RANDOM_USE_SEQUENCES=N tries more (or fewer) sequences per seed.

#include "applicationsetup.h"
#include "printing/pageprinter.h"
#include "urlrecorder.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>

namespace {

// What the program should show, kept apart from the program itself.
struct Model {
    UnitSystem unit = UnitSystem::Metric;
    bool unitsSwitched = false; // until then, unit labels keep their design captions
    int diameter = 18;
    int length = 79;
    PageId currentPage = PageId::Layout;
    bool minimised = false;
    bool exited = false;
};

enum class SliderName { Diameter, Length };
enum class PrinterState { Working, Missing, Failing };

const char *sliderObjectName(SliderName slider)
{
    return slider == SliderName::Diameter ? "DiameterSlider" : "LengthSlider";
}

// The model's own arithmetic: the sliders' ranges, the conversion between
// units, the bag's figures and their formats, written from the rules of the
// bag and not taken from the program.

struct Range {
    int minimum;
    int maximum;
};

Range rangeOf(UnitSystem unit, SliderName slider)
{
    const bool metric = unit == UnitSystem::Metric;
    if (slider == SliderName::Diameter)
        return metric ? Range { 7, 100 } : Range { 2, 39 };
    return metric ? Range { 15, 200 } : Range { 6, 79 };
}

Range rangeOf(const Model &model, SliderName slider)
{
    return rangeOf(model.unit, slider);
}

// A position taken into the other unit at 0.3937008 in. a centimetre: the
// nearer end of the new range at or beyond it, else the nearest whole number.
int convertedPosition(int position, UnitSystem target, Range range)
{
    const double inchesPerCentimetre = 0.3937008;
    const double converted = target == UnitSystem::Imperial ? position * inchesPerCentimetre
                                                            : position / inchesPerCentimetre;
    if (converted <= range.minimum)
        return range.minimum;
    if (converted >= range.maximum)
        return range.maximum;
    return int(std::lround(converted));
}

// "0.0" and "0.00": rounded to the nearest tenth or hundredth, a point, no separator.
QString withDecimals(double value, int decimals)
{
    const int scale = decimals == 1 ? 10 : 100;
    const long long units = std::llround(value * scale);
    return QStringLiteral("%1.%2")
        .arg(units / scale)
        .arg(units % scale, decimals, 10, QLatin1Char('0'));
}

struct Figures {
    double materialWidth;
    double materialLength;
    double finishedWidth;
    double drawstring;
    double halfWidth;
};

Figures figuresFor(UnitSystem unit, int diameter, int length)
{
    const bool metric = unit == UnitSystem::Metric;
    const double pi = 3.1415926;
    const double topSeam = metric ? 4.5 : 2.25;
    const double topFoldover = metric ? 3 : 1.5;
    const double bottomSeam = metric ? 1 : 0.5;
    const double sideSeams = metric ? 2 : 1;
    const double extraCord = metric ? 30 : 12;
    const double circumference = diameter * pi;
    const double materialWidth = circumference + sideSeams;
    return { materialWidth, length + topSeam + bottomSeam, circumference / 2,
             circumference + extraCord, materialWidth / 2 - topFoldover };
}

// The fixed allowance texts: as the pages come, then as each switch writes them.
struct AllowanceLabel {
    const char *window;
    const char *name;
    const char *atStart;
    const char *metric;
    const char *imperial;
};

const AllowanceLabel allowanceLabels[] = {
    { "frm2Layout", "lblTopBottomSeam", "4.5 cm", "4.5 cm", "2.25 in." },
    { "frm2Layout", "lblSideSeam", "1.0 cm", "1.0 cm", "0.50 in." },
    { "frm3Steps1to4", "lblTopFoldover", "3.0 cm ", "3.0 cm", "1.50 in." },
    { "frm3Steps1to4", "lblDogEarDimension", "3.0 cm ", "3.0 cm", "1.50 in." },
    { "frm4Steps5to8", "lblTopDoubleFoldover", "1.5 cm ", "1.5 cm", "0.75 in." },
    { "frm3Steps1to4", "lblTopBottomSeam", "3.0 cm", "3.0 cm", "1.50 in." },
    { "frm4Steps5to8", "lblTopBottomSeam", "1.5 cm", "1.5 cm", "0.75 in." },
};

int &positionOf(Model &model, SliderName slider)
{
    return slider == SliderName::Diameter ? model.diameter : model.length;
}

int positionOf(const Model &model, SliderName slider)
{
    return slider == SliderName::Diameter ? model.diameter : model.length;
}

// Any position of the range, whatever the size of the sequence being made.
rc::Gen<int> anyPositionIn(Range range)
{
    return rc::gen::resize(rc::kNominalSize, rc::gen::inRange(range.minimum, range.maximum + 1));
}

void moveTo(Model &model, SliderName slider, int position)
{
    const Range range = rangeOf(model, slider);
    positionOf(model, slider) = std::clamp(position, range.minimum, range.maximum);
}

// Choosing the other unit system converts both positions into it; choosing
// the selected one changes nothing.
void chooseUnits(Model &model, UnitSystem target)
{
    if (model.unit == target)
        return;
    model.diameter
        = convertedPosition(model.diameter, target, rangeOf(target, SliderName::Diameter));
    model.length = convertedPosition(model.length, target, rangeOf(target, SliderName::Length));
    model.unit = target;
    model.unitsSwitched = true;
}

const char *pageButtonFor(PageId page)
{
    switch (page) {
    case PageId::Introduction:
        return "btnIntroduction";
    case PageId::Layout:
        return "btnLayout";
    case PageId::Steps1to4:
        return "btnSteps1to4";
    case PageId::Steps5to8:
        return "btnSteps5to8";
    case PageId::SquaredEnds:
        return "btnSquareBottomDetail";
    }
    return "";
}

const char *windowNameOf(PageId page)
{
    switch (page) {
    case PageId::Introduction:
        return "frm1Introduction";
    case PageId::Layout:
        return "frm2Layout";
    case PageId::Steps1to4:
        return "frm3Steps1to4";
    case PageId::Steps5to8:
        return "frm4Steps5to8";
    case PageId::SquaredEnds:
        return "frm5SquaredEnds";
    }
    return "";
}

struct ExpectedLabel {
    const char *window;
    const char *name;
    QString text;
};

// Every label that the sliders and the unit system decide, with its text for
// the positions shown (during a drag, the thumb's).
QList<ExpectedLabel> expectedLabels(const Model &model, int diameter, int length)
{
    const Figures bag = figuresFor(model.unit, diameter, length);
    const QString d = QString::number(diameter);
    const QString l = QString::number(length);
    QList<ExpectedLabel> labels {
        { "Main", "Diameter", d },
        { "Main", "Length", l },
        { "frm2Layout", "MaterialWidthValue", withDecimals(bag.materialWidth, 2) },
        { "frm2Layout", "MaterialLengthValue", withDecimals(bag.materialLength, 2) },
        { "frm2Layout", "FinishedWidthValue", withDecimals(bag.finishedWidth, 1) },
        { "frm2Layout", "FinishedLengthValue", withDecimals(length, 1) },
        { "frm2Layout", "Diameter", d },
        { "frm2Layout", "PerspectiveLength", l },
        { "frm2Layout", "DrawstringLength", withDecimals(bag.drawstring, 1) },
        { "frm3Steps1to4", "WidthTotal", withDecimals(bag.materialWidth, 1) },
        { "frm3Steps1to4", "WidthLeft", withDecimals(bag.halfWidth, 1) },
        { "frm3Steps1to4", "WidthRight", withDecimals(bag.halfWidth, 1) },
    };

    // The captions the labels were designed with, until the first switch.
    const QString unit = !model.unitsSwitched ? QStringLiteral("cm")
        : model.unit == UnitSystem::Metric    ? QStringLiteral("cm ")
                                              : QStringLiteral("in.");
    const QString stepsUnit
        = model.unitsSwitched ? unit : QStringLiteral("cm "); // designed with a blank
    for (const char *name : { "lbl1", "lbl2" })
        labels.append({ "Main", name, unit });
    for (const char *name : { "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9" })
        labels.append({ "frm2Layout", name, unit });
    for (const char *name : { "lbl10", "lbl13", "lbl14" })
        labels.append({ "frm3Steps1to4", name, stepsUnit });

    for (const AllowanceLabel &allowance : allowanceLabels) {
        const char *text = !model.unitsSwitched ? allowance.atStart
            : model.unit == UnitSystem::Metric  ? allowance.metric
                                                : allowance.imperial;
        labels.append({ allowance.window, allowance.name, QString::fromLatin1(text) });
    }
    return labels;
}

// Qt's warnings while the actions run: each one fails the sequence, except
// the offscreen platform's notes on what it cannot do (raise a window, pass
// on size hints).
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;
int g_actionsRun = 0;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1StringView("This plugin does not support ")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings.append(message);
    g_previousHandler(type, context, message);
}

// Stands in for the printing system: a working queue, none, or one that
// refuses the job. The page reaches it as PDF, drawn by the program itself.
class RecordingPrinter : public PagePrinter {
public:
    PrinterState state = PrinterState::Working;
    std::atomic<int> jobs = 0;

    PrintDestination defaultDestination(std::stop_token) override
    {
        if (state == PrinterState::Missing)
            return { PrintDestination::NoDefault, {}, {} };
        return { PrintDestination::Found, QStringLiteral("Test queue"), {} };
    }

    JobOutcome print(const QString &, const QString &, const QByteArray &pdf,
                     std::stop_token) override
    {
        ++jobs;
        return state == PrinterState::Failing || !pdf.startsWith("%PDF") ? JobOutcome::NotPrinted
                                                                         : JobOutcome::Printed;
    }

    QString askPdfFileName(QWidget *, const QString &) override { return {}; }
};

// Answers the message box that the action it guards opens, from inside the
// box's own event loop, and notes what the box said. Before it answers, it
// runs `meanwhile`: what the user does elsewhere while the box is open. Its
// timer is its child, so nothing of it outlives the action, whether or not a
// box came up.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(std::function<void()> meanwhile = {})
        : m_meanwhile(std::move(meanwhile))
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
        poll->start(0);
    }

    int boxes = 0;
    QString title;
    QString text;

private:
    void answer()
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            if (m_meanwhile)
                m_meanwhile();
            box->accept();
        }
    }

    std::function<void()> m_meanwhile;
};

// The program as a user has it: the main window with its pages, printing
// on the recording printer.
class Program {
public:
    Program()
        : m_main(std::make_unique<MainWindow>(&printer))
    {
        m_main->show();
        QCoreApplication::processEvents();
    }

    MainWindow &main() const { return *m_main; }

    QSlider *slider(SliderName name) const
    {
        return m_main->findChild<QSlider *>(QLatin1StringView(sliderObjectName(name)));
    }

    QRadioButton *option(UnitSystem unit) const
    {
        return m_main->findChild<QRadioButton *>(unit == UnitSystem::Metric
                                                     ? QStringLiteral("optMetric")
                                                     : QStringLiteral("optImperial"));
    }

    QLabel *label(const char *window, const char *name) const
    {
        if (qstrcmp(window, "Main") == 0)
            return m_main->findChild<QLabel *>(QLatin1StringView(name));
        for (PageId id : AllPages) {
            if (qstrcmp(windowNameOf(id), window) == 0)
                return m_main->page(id)->label(name);
        }
        return nullptr;
    }

    // Where the program disagrees with the model; the sliders' thumbs at the
    // positions given, which differ from the model's only during a drag.
    QStringList mismatches(const Model &model, int diameter, int length) const
    {
        QStringList found;
        const auto expect = [&found](bool holds, const QString &what) {
            if (!holds)
                found.append(what);
        };

        for (const QString &warning : std::as_const(g_warnings))
            found.append(QStringLiteral("Qt warned: ") + warning);
        g_warnings.clear();

        if (model.exited) {
            expect(!m_main->isVisible(), QStringLiteral("Main is still shown"));
            for (PageId id : AllPages)
                expect(
                    !m_main->page(id)->isVisible(),
                    QStringLiteral("%1 is still shown").arg(QLatin1StringView(windowNameOf(id))));
            return found;
        }

        for (PageId id : AllPages) {
            PageWindow *page = m_main->page(id);
            const bool shown = !model.minimised && id == model.currentPage;
            expect(page->isVisible() == shown,
                   QStringLiteral("%1 is %2")
                       .arg(QLatin1StringView(windowNameOf(id)),
                            QLatin1StringView(page->isVisible() ? "shown" : "hidden")));
            if (QLabel *print = page->label("PrintThisForm"))
                expect(!print->isHidden(),
                       QStringLiteral("PRINT is hidden on %1")
                           .arg(QLatin1StringView(windowNameOf(id))));
        }
        PageWindow *current = m_main->page(model.currentPage);
        expect(m_main->currentPage() == model.currentPage,
               QStringLiteral("CurrentPage is %1, not %2")
                   .arg(int(m_main->currentPage()))
                   .arg(int(model.currentPage)));
        expect(!current->isVisible() || current->pos() == m_main->pos() + QPoint(238, 0),
               QStringLiteral("the current page stands at (%1, %2)")
                   .arg(current->pos().x())
                   .arg(current->pos().y()));

        for (SliderName name : { SliderName::Diameter, SliderName::Length }) {
            const QSlider *shown = slider(name);
            const Range range = rangeOf(model, name);
            const int thumb = name == SliderName::Diameter ? diameter : length;
            const QString what = QLatin1StringView(sliderObjectName(name));
            expect(shown->minimum() == range.minimum && shown->maximum() == range.maximum,
                   QStringLiteral("%1 runs from %2 to %3, not %4 to %5")
                       .arg(what)
                       .arg(shown->minimum())
                       .arg(shown->maximum())
                       .arg(range.minimum)
                       .arg(range.maximum));
            expect(shown->value() >= shown->minimum() && shown->value() <= shown->maximum(),
                   QStringLiteral("%1 is at %2, outside its range").arg(what).arg(shown->value()));
            expect(shown->value() == positionOf(model, name),
                   QStringLiteral("%1 is at %2, not %3")
                       .arg(what)
                       .arg(shown->value())
                       .arg(positionOf(model, name)));
            expect(shown->sliderPosition() == thumb,
                   QStringLiteral("%1's thumb is at %2, not %3")
                       .arg(what)
                       .arg(shown->sliderPosition())
                       .arg(thumb));
            expect(shown->isEnabled(), what + QStringLiteral(" is disabled"));
        }

        const bool metric = model.unit == UnitSystem::Metric;
        expect(option(UnitSystem::Metric)->isChecked() == metric
                   && option(UnitSystem::Imperial)->isChecked() == !metric,
               QStringLiteral("the unit options disagree with %1")
                   .arg(QLatin1StringView(metric ? "metric" : "imperial")));

        for (const ExpectedLabel &expected : expectedLabels(model, diameter, length)) {
            const QLabel *shown = label(expected.window, expected.name);
            const QString where = QStringLiteral("%1.%2").arg(QLatin1StringView(expected.window),
                                                              QLatin1StringView(expected.name));
            if (!shown)
                found.append(where + QStringLiteral(" is missing"));
            else if (shown->text() != expected.text)
                found.append(QStringLiteral("%1 reads \"%2\", not \"%3\"")
                                 .arg(where, shown->text(), expected.text));
        }
        return found;
    }

    RecordingPrinter printer; // declared first: the window prints on it until it goes
    UrlRecorder urls;

private:
    std::unique_ptr<MainWindow> m_main;
};

void failOn(const QStringList &mismatches)
{
    if (!mismatches.isEmpty())
        RC_FAIL(mismatches.join(QStringLiteral("; ")).toStdString());
}

// Geometry of a slider as its style lays it out: where the thumb sits for a
// given position, and the track it runs in.
QStyleOptionSlider styleOptionOf(const QSlider *slider, int position)
{
    // QSlider keeps this protected; a using-declaration in a subclass names it.
    struct Access : QSlider {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    (slider->*&Access::initStyleOption)(&option);
    option.sliderPosition = position;
    return option;
}

QRect thumbAt(const QSlider *slider, int position)
{
    const QStyleOptionSlider option = styleOptionOf(slider, position);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

QRect trackOf(const QSlider *slider)
{
    const QStyleOptionSlider option = styleOptionOf(slider, slider->sliderPosition());
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove,
                                           slider);
}

// Opens a menu of the menu bar with a click and clicks one of its items.
void chooseFromMenu(MainWindow &main, const char *menuName, const char *itemName)
{
    QMenuBar *bar = main.menuBar();
    auto *menu = main.findChild<QMenu *>(QLatin1StringView(menuName));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    RC_ASSERT(menu->isVisible());
    auto *item = main.findChild<QAction *>(QLatin1StringView(itemName));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// A click aimed at a window while a message box is open. Each would change
// something if it got through: the page shown, a slider, the units, or, on
// the current page, a print job or an opened link.
enum class StrayClick { None, PageButton, Slider, UnitOption, CurrentPage };

rc::Gen<StrayClick> anyStrayClick()
{
    return rc::gen::element(StrayClick::None, StrayClick::PageButton, StrayClick::Slider,
                            StrayClick::UnitOption, StrayClick::CurrentPage);
}

// Delivered as the window system delivers it, where a modal box holds it back.
void clickThroughWindow(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
}

void strayClick(StrayClick click, const Model &model, Program &program)
{
    switch (click) {
    case StrayClick::None:
        return;
    case StrayClick::PageButton: {
        const PageId other
            = model.currentPage == PageId::Layout ? PageId::Steps1to4 : PageId::Layout;
        QLabel *button = program.label("Main", pageButtonFor(other));
        return clickThroughWindow(button, Qt::LeftButton, button->rect().center());
    }
    case StrayClick::Slider: {
        QSlider *slider = program.slider(SliderName::Diameter);
        const Range range = rangeOf(model, SliderName::Diameter);
        const int other = model.diameter == range.minimum ? range.maximum : range.minimum;
        return clickThroughWindow(slider, Qt::MiddleButton, thumbAt(slider, other).center());
    }
    case StrayClick::UnitOption: {
        QRadioButton *option = program.option(
            model.unit == UnitSystem::Metric ? UnitSystem::Imperial : UnitSystem::Metric);
        return clickThroughWindow(option, Qt::LeftButton, QPoint(6, option->height() / 2));
    }
    case StrayClick::CurrentPage: {
        PageWindow *page = program.main().page(model.currentPage);
        QLabel *target = page->label(model.currentPage == PageId::Introduction ? "btnWebLinks_Zarvo"
                                                                               : "PrintThisForm");
        return clickThroughWindow(target, Qt::LeftButton, target->rect().center());
    }
    }
}

const char *strayClickName(StrayClick click)
{
    const char *names[] = { "", "a page button", "a slider", "the other unit option",
                            "the current page's PRINT or link" };
    return names[int(click)];
}

using Action = rc::state::Command<Model, Program>;

// Every action is checked against the model it leads to.
class CheckedAction : public Action {
public:
    void run(const Model &before, Program &program) const final
    {
        ++g_actionsRun;
        perform(before, program);
        // What the window system and Qt queued meanwhile (paints, the
        // platform's echo of a window state) runs before the user acts again.
        QCoreApplication::processEvents();
        const Model after = nextState(before);
        failOn(program.mismatches(after, after.diameter, after.length));
    }

protected:
    virtual void perform(const Model &before, Program &program) const = 0;
};

// A user's action on the main window, which a minimised window cannot get.
class MainWindowAction : public CheckedAction {
public:
    void checkPreconditions(const Model &model) const override { RC_PRE(!model.minimised); }
};

class SliderKey : public MainWindowAction {
public:
    SliderKey()
        : m_slider(*rc::gen::element(SliderName::Diameter, SliderName::Length))
        , m_key(*rc::gen::element(Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down,
                                  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End))
    {
    }

    void apply(Model &model) const override
    {
        const Range range = rangeOf(model, m_slider);
        const int position = positionOf(model, m_slider);
        switch (m_key) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            return moveTo(model, m_slider, position + 1);
        case Qt::Key_Left:
        case Qt::Key_Down:
            return moveTo(model, m_slider, position - 1);
        case Qt::Key_PageUp:
            return moveTo(model, m_slider, position + 5);
        case Qt::Key_PageDown:
            return moveTo(model, m_slider, position - 5);
        case Qt::Key_Home:
            return moveTo(model, m_slider, range.minimum);
        default:
            return moveTo(model, m_slider, range.maximum);
        }
    }

    void perform(const Model &, Program &program) const override
    {
        QTest::keyClick(program.slider(m_slider), m_key);
    }

    void show(std::ostream &os) const override
    {
        os << "key " << QKeySequence(m_key).toString().toStdString() << " on "
           << sliderObjectName(m_slider);
    }

private:
    SliderName m_slider;
    Qt::Key m_key;
};

// A click in the track beside the thumb moves one large step towards it.
class TrackClick : public MainWindowAction {
public:
    TrackClick()
        : m_slider(*rc::gen::element(SliderName::Diameter, SliderName::Length))
        , m_upwards(*rc::gen::arbitrary<bool>())
    {
    }

    void checkPreconditions(const Model &model) const override
    {
        MainWindowAction::checkPreconditions(model);
        // Some track must show beyond the thumb to click on.
        const Range range = rangeOf(model, m_slider);
        const int position = positionOf(model, m_slider);
        const bool roomBeyondThumb
            = m_upwards ? position <= range.maximum - 3 : position >= range.minimum + 3;
        RC_PRE(roomBeyondThumb);
    }

    void apply(Model &model) const override
    {
        moveTo(model, m_slider, positionOf(model, m_slider) + (m_upwards ? 5 : -5));
    }

    void perform(const Model &, Program &program) const override
    {
        QSlider *slider = program.slider(m_slider);
        const QRect thumb = thumbAt(slider, slider->value());
        const QRect track = trackOf(slider);
        const int x = m_upwards ? (thumb.right() + 1 + track.right()) / 2
                                : (track.left() + thumb.left() - 1) / 2;
        const QPoint spot(x, track.center().y());
        RC_ASSERT(track.contains(spot) && !thumb.contains(spot));
        QTest::mouseClick(slider, Qt::LeftButton, {}, spot);
    }

    void show(std::ostream &os) const override
    {
        os << "click in the track " << (m_upwards ? "above" : "below") << " the thumb of "
           << sliderObjectName(m_slider);
    }

private:
    SliderName m_slider;
    bool m_upwards;
};

// A middle click sets the thumb where it lands.
class Jump : public MainWindowAction {
public:
    explicit Jump(const Model &model)
        : m_slider(*rc::gen::element(SliderName::Diameter, SliderName::Length))
        , m_target(*anyPositionIn(rangeOf(model, m_slider)))
    {
    }

    void checkPreconditions(const Model &model) const override
    {
        MainWindowAction::checkPreconditions(model);
        const Range range = rangeOf(model, m_slider);
        RC_PRE(m_target >= range.minimum && m_target <= range.maximum);
    }

    void apply(Model &model) const override { moveTo(model, m_slider, m_target); }

    void perform(const Model &, Program &program) const override
    {
        QSlider *slider = program.slider(m_slider);
        QTest::mouseClick(slider, Qt::MiddleButton, {}, thumbAt(slider, m_target).center());
    }

    void show(std::ostream &os) const override
    {
        os << "middle click on " << sliderObjectName(m_slider) << " at " << m_target;
    }

private:
    SliderName m_slider;
    int m_target;
};

// Press on the thumb, move it through some positions, let go at the last.
// The labels follow the thumb at every step, not only at the end.
class Drag : public MainWindowAction {
public:
    explicit Drag(const Model &model)
        : m_slider(*rc::gen::element(SliderName::Diameter, SliderName::Length))
        , m_path(*rc::gen::container<std::vector<int>>(
              *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(1, 5)),
              anyPositionIn(rangeOf(model, m_slider))))
    {
    }

    void checkPreconditions(const Model &model) const override
    {
        MainWindowAction::checkPreconditions(model);
        const Range range = rangeOf(model, m_slider);
        RC_PRE(!m_path.empty());
        for (int position : m_path)
            RC_PRE(position >= range.minimum && position <= range.maximum);
    }

    void apply(Model &model) const override { moveTo(model, m_slider, m_path.back()); }

    void perform(const Model &before, Program &program) const override
    {
        QSlider *slider = program.slider(m_slider);
        const QPoint grip = thumbAt(slider, slider->value()).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, grip);
        QStringList mismatches;
        for (int position : m_path) {
            const QPoint to = thumbAt(slider, position).center();
            QTest::mouseMove(slider, to);
            QCoreApplication::processEvents();
            const int diameter = m_slider == SliderName::Diameter ? position : before.diameter;
            const int length = m_slider == SliderName::Length ? position : before.length;
            // The value may follow the thumb or wait for the release; the
            // labels must follow the thumb either way.
            Model held = before;
            if (slider->value() == position)
                positionOf(held, m_slider) = position;
            if (mismatches.isEmpty())
                mismatches = program.mismatches(held, diameter, length);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, thumbAt(slider, m_path.back()).center());
        if (!mismatches.isEmpty())
            mismatches.prepend(QStringLiteral("during the drag"));
        failOn(mismatches);
    }

    void show(std::ostream &os) const override
    {
        os << "drag " << sliderObjectName(m_slider) << " through";
        for (int position : m_path)
            os << ' ' << position;
    }

private:
    SliderName m_slider;
    std::vector<int> m_path;
};

// A click on either option, the selected one included, which changes nothing.
class ChooseUnits : public MainWindowAction {
public:
    ChooseUnits()
        : m_target(*rc::gen::element(UnitSystem::Metric, UnitSystem::Imperial))
    {
    }

    void apply(Model &model) const override { chooseUnits(model, m_target); }

    void perform(const Model &, Program &program) const override
    {
        // On the indicator: the middle of a wide option can be blank.
        QRadioButton *option = program.option(m_target);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    void show(std::ostream &os) const override
    {
        os << "click " << (m_target == UnitSystem::Metric ? "optMetric" : "optImperial");
    }

private:
    UnitSystem m_target;
};

// The keyboard on the unit options: Tab lands on the selected one, an arrow
// selects its neighbour that way if there is one, and Space selects it again.
class UnitKey : public MainWindowAction {
public:
    UnitKey()
        : m_key(*rc::gen::element(Qt::Key_Left, Qt::Key_Right, Qt::Key_Space))
    {
    }

    void apply(Model &model) const override
    {
        if (m_key == Qt::Key_Right)
            chooseUnits(model, UnitSystem::Imperial);
        else if (m_key == Qt::Key_Left)
            chooseUnits(model, UnitSystem::Metric);
    }

    void perform(const Model &before, Program &program) const override
    {
        QRadioButton *selected = program.option(before.unit);
        QApplication::setActiveWindow(&program.main());
        selected->setFocus(Qt::TabFocusReason);
        QTest::keyClick(selected, m_key);
    }

    void show(std::ostream &os) const override
    {
        os << "key " << QKeySequence(m_key).toString().toStdString() << " on the selected option";
    }

private:
    Qt::Key m_key;
};

class PageButton : public MainWindowAction {
public:
    PageButton()
        : m_page(*rc::gen::element(PageId::Introduction, PageId::Layout, PageId::Steps1to4,
                                   PageId::Steps5to8, PageId::SquaredEnds))
    {
    }

    void apply(Model &model) const override { model.currentPage = m_page; }

    void perform(const Model &, Program &program) const override
    {
        QTest::mouseClick(program.label("Main", pageButtonFor(m_page)), Qt::LeftButton);
    }

    void show(std::ostream &os) const override { os << "click " << pageButtonFor(m_page); }

private:
    PageId m_page;
};

// Offscreen, a minimise hides nothing by itself: the window state changes and
// the main window reacts to that, which is what is checked here.
class Minimise : public MainWindowAction {
public:
    void apply(Model &model) const override { model.minimised = true; }
    void perform(const Model &, Program &program) const override { program.main().showMinimized(); }
    void show(std::ostream &os) const override { os << "minimise"; }
};

class Restore : public CheckedAction {
public:
    void checkPreconditions(const Model &model) const override { RC_PRE(model.minimised); }
    void apply(Model &model) const override { model.minimised = false; }
    void perform(const Model &, Program &program) const override { program.main().showNormal(); }
    void show(std::ostream &os) const override { os << "restore"; }
};

// A notch of the mouse wheel over a slider, turned away from the user or
// towards: the desktop's three small steps a notch (pinned in initTestCase),
// or one large step with Ctrl held.
class Wheel : public MainWindowAction {
public:
    Wheel()
        : m_slider(*rc::gen::element(SliderName::Diameter, SliderName::Length))
        , m_upwards(*rc::gen::arbitrary<bool>())
        , m_control(*rc::gen::arbitrary<bool>())
    {
    }

    void apply(Model &model) const override
    {
        const int steps = m_control ? 5 : 3;
        moveTo(model, m_slider, positionOf(model, m_slider) + (m_upwards ? steps : -steps));
    }

    void perform(const Model &, Program &program) const override
    {
        QSlider *slider = program.slider(m_slider);
        const QPointF at = slider->rect().center();
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, m_upwards ? 120 : -120),
                          Qt::NoButton, m_control ? Qt::ControlModifier : Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
    }

    void show(std::ostream &os) const override
    {
        os << "wheel " << (m_upwards ? "up" : "down") << (m_control ? " with Ctrl" : "") << " on "
           << sliderObjectName(m_slider);
    }

private:
    SliderName m_slider;
    bool m_upwards;
    bool m_control;
};

// A click on one of the Introduction's links hands its address to the desktop.
class OpenLink : public MainWindowAction {
public:
    OpenLink()
        : m_mail(*rc::gen::arbitrary<bool>())
    {
    }

    void checkPreconditions(const Model &model) const override
    {
        MainWindowAction::checkPreconditions(model);
        RC_PRE(model.currentPage == PageId::Introduction);
    }

    void perform(const Model &, Program &program) const override
    {
        program.urls.opened.clear();
        QTest::mouseClick(program.label("frm1Introduction", linkName()), Qt::LeftButton);
        const QUrl address(m_mail ? QStringLiteral("mailto:bag@example.com")
                                  : QStringLiteral("http://www.example.com"));
        RC_ASSERT(program.urls.opened == QList<QUrl> { address });
    }

    void show(std::ostream &os) const override { os << "click " << linkName(); }

private:
    const char *linkName() const { return m_mail ? "btnWebLinks_ZarvoMail" : "btnWebLinks_Zarvo"; }

    bool m_mail;
};

// Help, About from the menu, perhaps with a click elsewhere while it shows.
class About : public MainWindowAction {
public:
    About()
        : m_stray(*anyStrayClick())
    {
    }

    void perform(const Model &before, Program &program) const override
    {
        const int jobsBefore = program.printer.jobs;
        program.urls.opened.clear();
        MessageBoxAnswerer answerer([&] { strayClick(m_stray, before, program); });
        chooseFromMenu(program.main(), "AboutHeader", "MenuAbout");
        RC_ASSERT(answerer.boxes == 1);
        RC_ASSERT(answerer.title == QStringLiteral("About Zarvo Kite Bag Calculator"));
        RC_ASSERT(program.printer.jobs == jobsBefore);
        RC_ASSERT(program.urls.opened.isEmpty());
    }

    void show(std::ostream &os) const override
    {
        os << "Help, About";
        if (m_stray != StrayClick::None)
            os << ", clicking " << strayClickName(m_stray) << " while it shows";
    }

private:
    StrayClick m_stray;
};

// PRINT, perhaps with a click elsewhere while a message about it shows.
class Print : public MainWindowAction {
public:
    Print()
        : m_printer(
            *rc::gen::element(PrinterState::Working, PrinterState::Missing, PrinterState::Failing))
        , m_stray(*anyStrayClick())
    {
    }

    void checkPreconditions(const Model &model) const override
    {
        MainWindowAction::checkPreconditions(model);
        RC_PRE(model.currentPage != PageId::Introduction); // it has no PRINT
    }

    void perform(const Model &before, Program &program) const override
    {
        RecordingPrinter &printer = program.printer;
        printer.state = m_printer;
        const int jobsBefore = printer.jobs;
        MessageBoxAnswerer answerer([&] { strayClick(m_stray, before, program); });
        QLabel *print = program.main().page(before.currentPage)->label("PrintThisForm");
        QTest::mouseClick(print, Qt::LeftButton);
        // PRINT stays hidden, and so off paper, until the job is done.
        RC_ASSERT(print->isHidden());
        RC_ASSERT(QTest::qWaitFor([print] { return !print->isHidden(); }, 5000));

        switch (m_printer) {
        case PrinterState::Working:
            RC_ASSERT(printer.jobs == jobsBefore + 1);
            RC_ASSERT(answerer.boxes == 0);
            break;
        case PrinterState::Missing:
            RC_ASSERT(printer.jobs == jobsBefore);
            RC_ASSERT(answerer.boxes == 1);
            RC_ASSERT(answerer.text.startsWith(QStringLiteral("There is no default printer")));
            break;
        case PrinterState::Failing:
            RC_ASSERT(printer.jobs == jobsBefore + 1);
            RC_ASSERT(answerer.boxes == 1);
            RC_ASSERT(answerer.text.startsWith(QStringLiteral("The page could not be printed")));
            break;
        }
    }

    void show(std::ostream &os) const override
    {
        const char *printer[] = { "a working", "no", "a failing" };
        os << "PRINT with " << printer[int(m_printer)] << " printer";
        if (m_stray != StrayClick::None && m_printer != PrinterState::Working)
            os << ", clicking " << strayClickName(m_stray) << " while its message shows";
    }

private:
    PrinterState m_printer;
    StrayClick m_stray;
};

// File, Exit from the menu: every window closes, and the sequence ends.
class Exit : public MainWindowAction {
public:
    void apply(Model &model) const override { model.exited = true; }

    void perform(const Model &, Program &program) const override
    {
        chooseFromMenu(program.main(), "FileHeader", "MenuExit");
    }

    void show(std::ostream &os) const override { os << "File, Exit"; }
};

// The result is reported by the test itself; RapidCheck's own notes (its
// global seed, a reproduction string for its own runner) would only mislead.
class QuietListener : public rc::detail::TestListener {
public:
    void onTestCaseFinished(const rc::detail::CaseDescription &) override { }
    void onShrinkTried(const rc::detail::CaseDescription &, bool) override { }
    void onTestFinished(const rc::detail::TestMetadata &, const rc::detail::TestResult &) override
    {
    }
};

quint64 numberFromEnvironment(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? seed : fallback;
}

} // namespace

class tst_RandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUseAgreesWithTheModel_data();
    void randomUseAgreesWithTheModel();
};

void tst_RandomUse::initTestCase()
{
    // RapidCheck announces a global seed of its own when first used; these
    // tests pass their seeds in and log them, so keep that note out of the log.
    std::streambuf *log = std::cerr.rdbuf(nullptr);
    rc::detail::configuration();
    std::cerr.rdbuf(log);
    g_previousHandler = qInstallMessageHandler(recordWarnings);
    // The wheel moves three small steps a notch, as most desktops set it.
    QApplication::setWheelScrollLines(3);
}

void tst_RandomUse::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void tst_RandomUse::randomUseAgreesWithTheModel_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("fixed seed") << quint64(20240917);
    QTest::newRow("random seed") << numberFromEnvironment("RANDOM_USE_SEED",
                                                          QRandomGenerator::global()->generate64());
}

void tst_RandomUse::randomUseAgreesWithTheModel()
{
    QFETCH(quint64, seed);
    qInfo("seed %llu", seed);

    rc::detail::TestParams params;
    params.seed = seed;
    params.maxSuccess = int(numberFromEnvironment("RANDOM_USE_SEQUENCES", 60));
    params.maxSize = 80; // actions in the longest sequence
    rc::detail::TestMetadata metadata;
    metadata.id = metadata.description = "random use";
    QuietListener listener;

    g_actionsRun = 0;
    const auto property = [] {
        Program program;
        const Model start;
        failOn(program.mismatches(start, start.diameter, start.length));
        const auto actions = *rc::state::gen::commands(
            start,
            rc::state::gen::execOneOfWithArgs<SliderKey, TrackClick, Jump, Drag, Wheel, ChooseUnits,
                                              UnitKey, PageButton, OpenLink, Minimise, Restore,
                                              About, Print>());
        // Exit ends the program, so it can only come last.
        const bool exit = *rc::gen::arbitrary<bool>();
        rc::state::runAll(actions, start, program);
        Model last = start;
        rc::state::applyAll(actions, last);
        if (exit && rc::state::isValidCommand(Exit(), last))
            Exit().run(last, program);
    };
    const rc::detail::TestResult result
        = rc::detail::checkTestable(property, metadata, params, listener);

    std::ostringstream report;
    rc::detail::printResultMessage(result, report);
    if (!result.is<rc::detail::SuccessResult>()) {
        QFAIL(qPrintable(QStringLiteral("seed %1 (replay with RANDOM_USE_SEED=%1): %2")
                             .arg(seed)
                             .arg(QString::fromStdString(report.str()))));
    }
    qInfo("%d actions checked; %s", g_actionsRun, report.str().c_str());
}

int main(int argc, char *argv[])
{
    // Qt Test stops a test function after five minutes, which a longer soak
    // outlasts, under the sanitizers many times over: unless told otherwise,
    // a soak gets ten seconds a sequence.
    const quint64 sequences = numberFromEnvironment("RANDOM_USE_SEQUENCES", 0);
    if (sequences > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const quint64 milliseconds = std::clamp<quint64>(sequences * 10'000, 300'000, INT_MAX);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(milliseconds));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    setUpApplication();
    tst_RandomUse test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randomuse.moc"
