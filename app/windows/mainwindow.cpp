// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/mainwindow.h"

#include "pagecontent.h"
#include "platform/desktoplanguage.h"
#include "platform/devicegeometry.h"
#include "platform/windowbuffer.h"
#include "platform/windowdecorations.h"
#include "printing/systemprinter.h"
#include "shownvalues.h"
#include "unitconversion.h"
#include "widgets/builtinpicture.h"
#include "widgets/clicklabel.h"
#include "widgets/designlabel.h"
#include "widgets/photograph.h"
#include "widgets/textlabel.h"
#include "widgets/typednumberentry.h"
#include "widgets/valuetextproperty.h"
#include "windows/abouttext.h"
#include "windows/pageplacement.h"
#include "windows/pagewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QWindow>

#include <algorithm>

namespace {

constexpr FontDesign Heading { "Arial", 14.25, true };
constexpr FontDesign ButtonFont { "Arial", 9.75, true };
constexpr FontDesign OptionFont { "Arial", 9.75 };
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
constexpr LabelLook White { 0xFFFFFF, LabelFill::None };
constexpr LabelLook Bar { 0xFF0000, LabelFill::Colour, 0xFF0000, true };
constexpr LabelLook PageButton { 0xFFFFFF, LabelFill::Colour, 0x0000FF };

const LabelDesign MainLabels[] = {
    bar({ "Shape1", QRect(0, 3600, 3495, 75), Heading, Centre, Bar, "" }),
    wrapped({ "Label10", QRect(120, 3720, 1575, 1065), Heading, Centre, White,
              QT_TRANSLATE_NOOP("LabelDesign", "DIAMETER OF OPENING") }),
    showing(ShownValue::Diameter,
            { "Diameter", QRect(1920, 4050, 855, 375), Heading, Right, White, "18",
              QT_TRANSLATE_NOOP("LabelDesign", "Diameter of opening") }),
    unitLabel({ "lbl1", QRect(2820, 4050, 495, 345), Heading, Centre, White, "cm" }),
    bar({ "Shape3", QRect(0, 5160, 3495, 75), Heading, Centre, Bar, "" }),
    { "Label9", QRect(240, 5400, 1215, 345), Heading, Centre, White,
      QT_TRANSLATE_NOOP("LabelDesign", "LENGTH") },
    showing(ShownValue::Length,
            { "Length", QRect(2040, 5400, 615, 375), Heading, Right, White, "79",
              QT_TRANSLATE_NOOP("LabelDesign", "Bag length") }),
    unitLabel({ "lbl2", QRect(2760, 5400, 495, 345), Heading, Centre, White, "cm" }),
    bar({ "Shape2", QRect(0, 6270, 3495, 75), Heading, Centre, Bar, "" }),
    bar({ "Shape4", QRect(0, 7800, 3495, 75), Heading, Centre, Bar, "" }),
};

struct PageButtonDesign {
    PageId page;
    LabelDesign label;
};

const PageButtonDesign PageButtons[] = {
    { PageId::Introduction,
      { "btnIntroduction", QRect(30, 6405, 3450, 240), ButtonFont, Centre, PageButton,
        //: A page button of the main window, and the page's title.
        QT_TRANSLATE_NOOP("LabelDesign", "INTRODUCTION") } },
    { PageId::Layout,
      { "btnLayout", QRect(30, 6675, 3450, 240), ButtonFont, Centre, PageButton,
        QT_TRANSLATE_NOOP("LabelDesign", "LAYOUT") } },
    { PageId::Steps1to4,
      { "btnSteps1to4", QRect(30, 6945, 3450, 240), ButtonFont, Centre, PageButton,
        QT_TRANSLATE_NOOP("LabelDesign", "STEPS 1 - 4") } },
    { PageId::Steps5to8,
      { "btnSteps5to8", QRect(30, 7215, 3450, 240), ButtonFont, Centre, PageButton,
        QT_TRANSLATE_NOOP("LabelDesign", "STEPS 5 - 8") } },
    { PageId::SquaredEnds,
      { "btnSquareBottomDetail", QRect(30, 7485, 3450, 240), ButtonFont, Centre, PageButton,
        //: The page button of the optional page on squaring the bag's bottom corners.
        QT_TRANSLATE_NOOP("LabelDesign", "SQUARE END (Optional)") } },
};

// Ctrl+1 to Ctrl+5 open the pages in the order of their buttons.
QKeySequence pageKeys(PageId page)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + int(page)));
}

QSlider *createSlider(const char *name, const QString &accessibleName, QRect twips,
                      SliderRange range, int position, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setAccessibleName(accessibleName);
    slider->setGeometry(twipsToPixels(twips));
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(position);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    // During a drag the thumb's position arrives through sliderMoved; the
    // value itself changes once, when the thumb is let go.
    slider->setTracking(false);
    return slider;
}

QRadioButton *createOption(const char *name, const QString &caption, QRect twips, QWidget *parent)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(twipsToPixels(twips));
    option->setFont(designFont(OptionFont));
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    option->setPalette(palette);
    return option;
}

// Gives a slider a new range and a position within it with one change of
// value: the range first grows to hold both, which moves nothing.
void moveToRange(QSlider *slider, SliderRange range, int position)
{
    slider->setRange(std::min(slider->minimum(), range.minimum),
                     std::max(slider->maximum(), range.maximum));
    slider->setValue(position);
    slider->setRange(range.minimum, range.maximum);
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Only a new description is written, since every write is announced.
void describe(QWidget *widget, const QString &description)
{
    if (description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
}

// What a screen reader says of the bag beside a slider when asked where it
// is: the results a sighted user reads off the Layout page.
QString keyResults(const ShownValues &values, const QString &unit)
{
    return MainWindow::tr("Material to cut %1 by %2 %5, finished bag %3 by %4 %5, drawstring %6 %5")
        .arg(text(values[ShownValue::MaterialWidth]), text(values[ShownValue::MaterialLength]),
             text(values[ShownValue::FinishedWidth]), text(values[ShownValue::FinishedLength]),
             unit, text(values[ShownValue::DrawstringLength]));
}

} // namespace

MainWindow::MainWindow(PagePrinter *printer)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint)
    , m_numberStyle(languageNumberStyle())
{
    if (!printer) {
        m_ownPrinter = std::make_unique<SystemPrinter>();
        printer = m_ownPrinter.get();
    }
    m_printer = printer;

    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tr("Zarvo Kite Bag"));
    setWindowIcon(builtInWindowIcon());
    buildMenus();
    // The design's 20 pixels, or more where the desktop's font needs them:
    // with the toolkit's 19 the main window would end above the page.
    menuBar()->setMinimumHeight(MenuBarHeight);
    buildControls();
    // Every page exists from the start, hidden until it is chosen, so that
    // every write reaches it; making them all costs about 1.5 % of start-up.
    for (PageId id : AllPages) {
        auto &page = m_pages[pageIndex(id)];
        page = std::make_unique<PageWindow>(pageContentFor(id), *m_printer);
        attachPageToMain(page.get(), this);
        connect(page.get(), &PageWindow::tabbedOut, this, &MainWindow::takeKeyboardFromPage);
    }
    buildShortcuts();
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("FileHeader"));
    QAction *exit = file->addAction(tr("Exit"));
    exit->setObjectName(QStringLiteral("MenuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *help = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("AboutHeader"));
    QAction *about = help->addAction(tr("About"));
    about->setObjectName(QStringLiteral("MenuAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    for (QMenu *menu : { file, help }) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::noteKeyboardBeforeMenus);
        // Once the menu is gone, not while it hides: Left and Right hide one
        // menu to open the next.
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::leaveMenuBar, Qt::QueuedConnection);
    }
}

void MainWindow::noteKeyboardBeforeMenus()
{
    if (QWidget *had = focusWidget(); had && had != menuBar())
        m_keyboardBeforeMenus = had;
}

void MainWindow::leaveMenuBar()
{
    // Escape on an open menu leaves the menu bar holding the keyboard, with
    // its title lit, until a second Escape: one gives the keyboard back.
    if (QApplication::activePopupWidget() || !menuBar()->hasFocus())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &escape);
    if (m_keyboardBeforeMenus && (!focusWidget() || focusWidget() == menuBar()))
        m_keyboardBeforeMenus->setFocus(Qt::MenuBarFocusReason);
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainClient"));
    client->setFixedSize(ClientSize);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The menu bar and the client area between them cover the window, and
    // each paints its own background: the window's own clearing is wasted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window is exactly the menu bar over the client area, and stays so.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *photograph = new Photograph(client);
    photograph->setObjectName(QStringLiteral("Image1"));
    // 228 by 232 pixels, the size the build stretches the photograph to.
    photograph->setGeometry(twipsToPixels(QRect(45, 60, 3420, 3480)));
    photograph->setAccessibleName(tr("Five finished drawstring bags on a cutting mat"));

    for (const LabelDesign &design : MainLabels) {
        TextLabel *label = createDesignLabel(design, client);
        if (design.shows != ShownValue::None)
            m_valueLabels.push_back(label);
    }

    const SliderRanges metric = sliderRangesFor(UnitSystem::Metric);
    m_diameterSlider = createSlider("DiameterSlider", tr("Diameter of opening"),
                                    QRect(120, 4830, 3240, 225), metric.diameter, 18, client);
    m_lengthSlider = createSlider("LengthSlider", tr("Length"), QRect(120, 5940, 3240, 225),
                                  metric.length, 79, client);
    const auto valueLabel = [this](ShownValue value) {
        return *std::find_if(m_valueLabels.begin(), m_valueLabels.end(),
                             [value](const TextLabel *label) { return label->shows() == value; });
    };
    new TypedNumberEntry(m_diameterSlider, valueLabel(ShownValue::Diameter));
    new TypedNumberEntry(m_lengthSlider, valueLabel(ShownValue::Length));
    for (QSlider *slider : { m_diameterSlider, m_lengthSlider }) {
        connect(slider, &QSlider::valueChanged, this, &MainWindow::calculateBag);
        connect(slider, &QSlider::sliderMoved, this, &MainWindow::calculateBag);
    }

    for (const PageButtonDesign &button : PageButtons) {
        auto *label = createDesignLabel<ClickLabel>(button.label, client);
        label->setKeyBinding(pageKeys(button.page));
        connect(label, &ClickLabel::clicked, this, [this, id = button.page] { showPage(id); });
    }

    m_metricOption
        = createOption("optMetric", tr("Metric Units"), QRect(120, 7980, 1455, 255), client);
    m_imperialOption
        = createOption("optImperial", tr("Imperial Units"), QRect(1800, 7980, 1575, 255), client);
    m_metricOption->setChecked(true);
    // Only a newly selected option switches: a click on the selected one
    // toggles nothing and so converts nothing.
    connect(m_metricOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            switchUnits(UnitSystem::Metric);
    });
    connect(m_imperialOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            switchUnits(UnitSystem::Imperial);
    });

    QWidget::setTabOrder(m_diameterSlider, m_lengthSlider);
    QWidget::setTabOrder(m_lengthSlider, m_metricOption);
    QWidget::setTabOrder(m_metricOption, m_imperialOption);
    m_diameterSlider->setFocus();
}

void MainWindow::startUp()
{
    // The size first, then the place: a window placed before its size is
    // fixed may have its frame pushed off the screen's corner.
    // The screen's corner is that of the area windows may cover, below a
    // top panel, where the window manager would put the window anyway.
    layout()->activate();
    move(deviceAvailableGeometry(screen()).topLeft() / devicePixelRatio());
    // The Layout page is shown beside the main window once the window
    // manager has put the main window on the screen (showStartUpPage()).
    m_currentPage = PageId::Layout;
    calculateBag();
}

void MainWindow::showStartUpPage()
{
    m_startUpPageShown = true;
    if (isMinimized())
        return; // shown on restoring
    PageWindow *shown = page(m_currentPage);
    // Placed from where the window manager put the main window (below a
    // panel, on another screen), which may not be where it was asked to go.
    if (!compositorPlacesWindows())
        placeBeside(shown);
    shown->show();
    // The user starts on the main window's sliders.
    activateWindow();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The start-up page goes beside the main window once the window manager
    // has framed and placed it, which some do only after it is exposed; on
    // Wayland once the compositor knows it, so that the page gets it as its
    // parent.
    if (watched == windowHandle() && !m_startUpPageShown
        && (event->type() == QEvent::Expose || event->type() == QEvent::Move)
        && windowHandle()->isExposed() && windowManagerFramed(windowHandle()))
        showStartUpPage();
    return QMainWindow::eventFilter(watched, event);
}

UnitSystem MainWindow::unitSystem() const
{
    return m_imperialOption->isChecked() ? UnitSystem::Imperial : UnitSystem::Metric;
}

void MainWindow::calculateBag()
{
    // The thumb's position, which during a drag runs ahead of the value.
    ShownValues values = shownValues(unitSystem(), m_diameterSlider->sliderPosition(),
                                     m_lengthSlider->sliderPosition(), m_numberStyle);
    values.unitSystemTextsChosen = m_unitSystemChosen;
    for (TextLabel *label : m_valueLabels)
        label->showValues(values);
    describeSliders(values);
    // Hidden pages too, so a page shows current values the moment it is shown.
    for (PageId id : AllPages)
        page(id)->showValues(values);
}

void MainWindow::describeSliders(const ShownValues &values)
{
    const QString unit = text(values[ShownValue::Unit]).trimmed();
    const QString diameter = text(values[ShownValue::Diameter]);
    const QString length = text(values[ShownValue::Length]);
    m_diameterSlider->setProperty(ValueTextProperty, diameter + u' ' + unit);
    m_lengthSlider->setProperty(ValueTextProperty, length + u' ' + unit);
    const QString results = keyResults(values, unit);
    describe(m_diameterSlider, results);
    describe(m_lengthSlider, results);
    // After a unit switch the focus is on the option chosen, which then
    // tells the converted positions.
    QRadioButton *chosen
        = values.system == UnitSystem::Imperial ? m_imperialOption : m_metricOption;
    QRadioButton *other = chosen == m_imperialOption ? m_metricOption : m_imperialOption;
    describe(chosen, tr("Diameter %1 %3, length %2 %3").arg(diameter, length, unit));
    describe(other, QString());
}

void MainWindow::switchUnits(UnitSystem target)
{
    m_lengthSlider->setEnabled(false);
    m_diameterSlider->setEnabled(false);

    // When the user's click started the switch, both are already so.
    QRadioButton *targetOption = target == UnitSystem::Imperial ? m_imperialOption : m_metricOption;
    QRadioButton *otherOption = target == UnitSystem::Imperial ? m_metricOption : m_imperialOption;
    otherOption->setChecked(false);
    targetOption->setChecked(true);

    // From now on the unit and allowance labels show the chosen system's texts.
    m_unitSystemChosen = true;

    // The sliders still stand in the system being left.
    const UnitSystem from
        = target == UnitSystem::Imperial ? UnitSystem::Metric : UnitSystem::Imperial;
    const SliderPositions positions
        = switchedPositions(from, target, { m_diameterSlider->value(), m_lengthSlider->value() });

    // Each slider takes its new range and position in one change, and the bag
    // is calculated once, in the new units: screen readers hear every label
    // and value of the switch once, not each step on the way.
    const SliderRanges ranges = sliderRangesFor(target);
    {
        const QSignalBlocker quietDiameter(m_diameterSlider);
        const QSignalBlocker quietLength(m_lengthSlider);
        moveToRange(m_diameterSlider, ranges.diameter, positions.diameter);
        moveToRange(m_lengthSlider, ranges.length, positions.length);
    }
    calculateBag();

    m_lengthSlider->setEnabled(true);
    m_diameterSlider->setEnabled(true);
}

void MainWindow::buildShortcuts()
{
    // The page buttons' keys, and Ctrl+P prints the page shown, from the
    // main window or the page alike.
    for (const PageButtonDesign &button : PageButtons) {
        auto *shortcut = new QShortcut(pageKeys(button.page), this,
                                       [this, id = button.page] { showPage(id); });
        shortcut->setContext(Qt::ApplicationShortcut);
    }
    auto *print = new QShortcut(PageWindow::printKeys(), this, this, &MainWindow::printShownPage);
    print->setContext(Qt::ApplicationShortcut);
    // F10 opens the menu bar, as on the desktop; the menus keep no access
    // keys, as designed.
    auto *menus = new QShortcut(QKeySequence(Qt::Key_F10), this, this, &MainWindow::openMenuBar);
    menus->setContext(Qt::ApplicationShortcut);
}

void MainWindow::openMenuBar()
{
    if (isActiveWindow()) {
        noteKeyboardBeforeMenus();
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
        return;
    }
    // From a page, the menu opens once the main window has the keyboard:
    // opened at once, the window manager's answer would come after it, and
    // a screen reader would leave the menu for the page it was opened from.
    // Only for a second, so that where the window manager refuses, the menu
    // does not open at some later click on the window.
    m_menuBarOnActivation = QDeadlineTimer(std::chrono::seconds(1));
    activateWindow();
}

void MainWindow::takeKeyboardFromPage(bool forward)
{
    // The page's next control is the main window's first, its previous one
    // the main window's last: the unit option chosen, as Tab meets it.
    QWidget *control = m_diameterSlider;
    if (!forward)
        control = unitSystem() == UnitSystem::Imperial ? m_imperialOption : m_metricOption;
    control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    activateWindow();
}

void MainWindow::printShownPage()
{
    // As the PRINT label of the page shown does; the Introduction has none.
    PageWindow *shown = page(m_currentPage);
    if (!shown->isVisible())
        return;
    if (shown->printable())
        shown->printThisForm();
    else
        shown->tellScreenReaders(tr("This page has nothing to print."));
}

void MainWindow::hideForms()
{
    for (PageId id : AllPages)
        page(id)->hide();
}

void MainWindow::showPage(PageId id)
{
    m_currentPage = id;
    hideForms();
    PageWindow *chosen = page(id);
    // Placed while hidden, so it never shows at its old place.
    placeBeside(chosen);
    chosen->show();
    chosen->activateWindow();
    if (id == PageId::Layout)
        calculateBag();
}

void MainWindow::placeBeside(PageWindow *page)
{
    // In device pixels, where the frames of the window manager are whole
    // numbers and the page meets the screen's edge to the pixel.
    page->winId(); // its window, to ask the window manager about and place
    // A page's own title strip makes its frame as tall as the main window's,
    // so that tops and bottoms are level whatever the window manager draws.
    if (pagesDrawTitleStrip()) {
        const int frameHeight
            = qRound(deviceFrameGeometry(windowHandle()).height() / devicePixelRatio());
        page->setTitleStripHeight(std::max(0, frameHeight - PageWindow::ClientSize.height()));
    }
    const QSize pageFrame
        = deviceClientGeometry(page->windowHandle()).size().grownBy(pageFrameMargins());
    page->placeFrameAt(pageFramePosition(deviceAvailableGeometry(screen()),
                                         deviceFrameGeometry(windowHandle()), pageFrame,
                                         devicePixelRatio()));
}

QMargins MainWindow::pageFrameMargins() const
{
    // A page that draws its own title strip has no frame of the window
    // manager's. Elsewhere the pages share one frame, which one of them may
    // have had already; else the main window's stands in.
    if (pagesDrawTitleStrip())
        return {};
    for (const auto &framed : m_pages) {
        const QMargins frame = deviceFrameMargins(framed->windowHandle());
        if (!frame.isNull())
            return frame;
    }
    return deviceFrameMargins(windowHandle());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_startUpPageShown)
        windowHandle()->installEventFilter(this);
    prepareWindowBuffer(this);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()
        && !std::exchange(m_menuBarOnActivation, QDeadlineTimer()).hasExpired())
        openMenuBar();
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        hideForms();
    else if (m_startUpPageShown)
        page(m_currentPage)->show(); // where it was last placed, not moved again
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Nothing to save and nothing to ask: every close request ends the program.
    for (PageId id : AllPages)
        page(id)->close();
    event->accept();
    QApplication::quit();
}

void MainWindow::showAbout()
{
    QMessageBox::information(this, tr("About Zarvo Kite Bag Calculator"), aboutText());
}
