// Random use of the whole program, checked against a model of it after every
// action. The actions are a user's: arrow and page keys on a slider, clicks in
// its track, jumps, drags, clicks and keys on either unit option, page buttons,
// minimise and restore, About, and PRINT with a working, a missing and a
// failing printer. After each one, and at every step of a drag, the windows
// must agree with the model: at most one page shows and it is the current
// one, the sliders sit within their ranges where the model put them, and every
// value, unit and allowance label on the three windows that carry them reads
// what the formulas give. No Qt warning may appear on the way.
//
// RapidCheck makes the sequences and shrinks a failing one to the shortest
// that still fails. Each run tries a fixed seed and a random one, which it
// logs. RANDOM_USE_SEED=N replays a seed in place of the random one;
// RANDOM_USE_SEQUENCES=N tries more (or fewer) sequences per seed.

#include "bagdimensions.h"
#include "mainwindow.h"
#include "numberformat.h"
#include "pageprinter.h"
#include "pagewindow.h"
#include "unitconversion.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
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
};

enum class SliderName { Diameter, Length };
enum class PrinterState { Working, Missing, Failing };

const char *sliderObjectName(SliderName slider)
{
    return slider == SliderName::Diameter ? "DiameterSlider" : "LengthSlider";
}

SliderRange rangeOf(const Model &model, SliderName slider)
{
    const SliderRanges ranges = SliderRangesFor(model.unit);
    return slider == SliderName::Diameter ? ranges.diameter : ranges.length;
}

int &positionOf(Model &model, SliderName slider)
{
    return slider == SliderName::Diameter ? model.diameter : model.length;
}

int positionOf(const Model &model, SliderName slider)
{
    return slider == SliderName::Diameter ? model.diameter : model.length;
}

// Any position of the range, whatever the size of the sequence being made.
rc::Gen<int> anyPositionIn(SliderRange range)
{
    return rc::gen::resize(rc::kNominalSize, rc::gen::inRange(range.minimum, range.maximum + 1));
}

void moveTo(Model &model, SliderName slider, int position)
{
    const SliderRange range = rangeOf(model, slider);
    positionOf(model, slider) = std::clamp(position, range.minimum, range.maximum);
}

// Choosing the other unit system converts both positions into it; choosing
// the selected one changes nothing.
void chooseUnits(Model &model, UnitSystem target)
{
    if (model.unit == target)
        return;
    const SliderRanges ranges = SliderRangesFor(target);
    model.diameter = ClampedPosition(ConvertPosition(model.diameter, target), ranges.diameter);
    model.length = ClampedPosition(ConvertPosition(model.length, target), ranges.length);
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
    const auto text = [](const std::string &value) { return QString::fromStdString(value); };
    const BagDimensions bag = ComputeBagDimensions(model.unit, diameter, length);
    QList<ExpectedLabel> labels {
        { "Main", "Diameter", text(FormatWholeNumber(diameter)) },
        { "Main", "Length", text(FormatWholeNumber(length)) },
        { "frm2Layout", "MaterialWidthValue", text(FormatTwoDecimals(bag.MaterialWidth)) },
        { "frm2Layout", "MaterialLengthValue", text(FormatTwoDecimals(bag.MaterialLength)) },
        { "frm2Layout", "FinishedWidthValue", text(FormatOneDecimal(bag.FinishedWidth)) },
        { "frm2Layout", "FinishedLengthValue", text(FormatOneDecimal(bag.FinishedLength)) },
        { "frm2Layout", "Diameter", text(FormatWholeNumber(diameter)) },
        { "frm2Layout", "PerspectiveLength", text(FormatWholeNumber(length)) },
        { "frm2Layout", "DrawstringLength", text(FormatOneDecimal(bag.DrawstringLength)) },
        { "frm3Steps1to4", "WidthTotal", text(FormatOneDecimal(bag.MaterialWidth)) },
        { "frm3Steps1to4", "WidthLeft", text(FormatOneDecimal(bag.HalfWidth)) },
        { "frm3Steps1to4", "WidthRight", text(FormatOneDecimal(bag.HalfWidth)) },
    };

    // The captions the labels were designed with, until the first switch.
    const QString unit
        = model.unitsSwitched ? QString::fromLatin1(UnitTextFor(model.unit)) : QStringLiteral("cm");
    const QString stepsUnit
        = model.unitsSwitched ? unit : QStringLiteral("cm "); // designed with a blank
    for (const char *name : { "lbl1", "lbl2" })
        labels.append({ "Main", name, unit });
    for (const char *name : { "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9" })
        labels.append({ "frm2Layout", name, unit });
    for (const char *name : { "lbl10", "lbl13", "lbl14" })
        labels.append({ "frm3Steps1to4", name, stepsUnit });

    const AllowanceTexts allowances
        = model.unitsSwitched ? AllowanceTextsFor(model.unit)
                              : AllowanceTexts { "4.5 cm",  "1.0 cm", "3.0 cm ", "3.0 cm ",
                                                 "1.5 cm ", "3.0 cm", "1.5 cm" };
    const auto latin1 = [](const char *value) { return QString::fromLatin1(value); };
    labels.append({ "frm2Layout", "lblTopBottomSeam", latin1(allowances.layoutTopBottomSeam) });
    labels.append({ "frm2Layout", "lblSideSeam", latin1(allowances.layoutSideSeam) });
    labels.append({ "frm3Steps1to4", "lblTopFoldover", latin1(allowances.topFoldover) });
    labels.append({ "frm3Steps1to4", "lblDogEarDimension", latin1(allowances.dogEarDimension) });
    labels.append(
        { "frm4Steps5to8", "lblTopDoubleFoldover", latin1(allowances.topDoubleFoldover) });
    labels.append({ "frm3Steps1to4", "lblTopBottomSeam", latin1(allowances.stepTwoSentence) });
    labels.append({ "frm4Steps5to8", "lblTopBottomSeam", latin1(allowances.stepFiveSentence) });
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
// box's own event loop, and notes what the box said. Its timer is its child,
// so nothing of it outlives the action, whether or not a box came up.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer()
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
            box->accept();
        }
    }
};

// The program as a user has it: the main window with its pages, printing
// on the recording printer.
class Program {
public:
    Program()
        : m_main(std::make_unique<Main>(&printer))
    {
        m_main->show();
        QCoreApplication::processEvents();
    }

    Main &main() const { return *m_main; }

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
                   .arg(m_main->currentPage() ? int(*m_main->currentPage()) : 0)
                   .arg(int(model.currentPage)));
        expect(!current->isVisible() || current->pos() == m_main->pos() + QPoint(238, 0),
               QStringLiteral("the current page stands at (%1, %2)")
                   .arg(current->pos().x())
                   .arg(current->pos().y()));

        for (SliderName name : { SliderName::Diameter, SliderName::Length }) {
            const QSlider *shown = slider(name);
            const SliderRange range = rangeOf(model, name);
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

private:
    std::unique_ptr<Main> m_main;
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
        const SliderRange range = rangeOf(model, m_slider);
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
        const SliderRange range = rangeOf(model, m_slider);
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
        const SliderRange range = rangeOf(model, m_slider);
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
        const SliderRange range = rangeOf(model, m_slider);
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

class About : public MainWindowAction {
public:
    void perform(const Model &, Program &program) const override
    {
        MessageBoxAnswerer answerer;
        program.main().findChild<QAction *>(QStringLiteral("MenuAbout"))->trigger();
        RC_ASSERT(answerer.boxes == 1);
        RC_ASSERT(answerer.title == QStringLiteral("About Zarvo Kite Bag Calculator"));
    }
    void show(std::ostream &os) const override { os << "Help, About"; }
};

class Print : public MainWindowAction {
public:
    Print()
        : m_printer(
            *rc::gen::element(PrinterState::Working, PrinterState::Missing, PrinterState::Failing))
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
        MessageBoxAnswerer answerer;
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
    }

private:
    PrinterState m_printer;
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
        rc::state::check(Model {}, program,
                         rc::state::gen::execOneOfWithArgs<SliderKey, TrackClick, Jump, Drag,
                                                           ChooseUnits, UnitKey, PageButton,
                                                           Minimise, Restore, About, Print>());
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

QTEST_MAIN(tst_RandomUse)
#include "tst_randomuse.moc"
