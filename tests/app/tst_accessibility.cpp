// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "accessibility/accessibility.h"
#include "accessibility/textrangeextents.h"
#include "apptestmain.h"
#include "pagecontent.h"
#include "pagedriver.h"
#include "pagepicture.h"
#include "readingorder.h"
#include "urlrecorder.h"
#include "widgets/textlabel.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QAccessible>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QUrl>

// What a screen reader gets from the program, asked in-process through
// QAccessible as the AT-SPI bridge asks: every value with its meaning and
// unit, the sliders' values with their units and the results, each page's
// picture text and drawing, and the page title that opening a page
// announces. (Offscreen Qt sends no events: the ones of one action are
// counted on X11, as tst_accessibility_events.)

using namespace Qt::StringLiterals;

namespace {

// A label that shows nothing but a unit, as a reader of the screen sees it.
bool showsOnlyAUnit(const TextLabel *label)
{
    // True only when the trimmed text is exactly "cm" or "in.", so a value such as "3.0 cm" does
    // not count.
    const QString shown = label->text().trimmed();
    return shown == QStringLiteral("cm") || shown == QStringLiteral("in.");
}

// Where the user has taken the program before the names are read.
enum class Stage { Start, SliderStep, UnitSwitch };

} // namespace

// Lets Stage stand in a test data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Stage)

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueLabelNames_data();
    void valueLabelNames();
    void sliderReadings_data();
    void sliderReadings();
    void unitChoiceTellsTheConvertedPositions();
    void newsOfOneActionToldOnce_data();
    void newsOfOneActionToldOnce();
    void everyLabelReadsTheTextItShows_data();
    void everyLabelReadsTheTextItShows();

    void pictureTextAfterTheLabels_data();
    void pictureTextAfterTheLabels();
    void pictureTextPaintsNothing_data();
    void pictureTextPaintsNothing();
    void clicksPassTheScreenReaderText();
    void pageTextReadsTheValuesInPlace_data();
    void pageTextReadsTheValuesInPlace();
    void shownPageIsReadFromItsStart();
    void pageTextCharactersStandOnTheirLines_data();
    void pageTextCharactersStandOnTheirLines();
    void eachLineHasItsOwnBox_data();
    void eachLineHasItsOwnBox();

    void openedPageIsActiveUnderItsTitle_data();
    void openedPageIsActiveUnderItsTitle();

private:
    void goTo(Stage stage) const;
    QWidget *window(const QByteArray &name) const;
    QList<QWidget *> windows() const;
    QAccessibleInterface *pictureText(PageWindow *page) const;

    // Made in init and deleted in cleanup, so every test function and data row starts from a new
    // main window: metric, 18 and 79, as the Stage::Start rows expect.
    MainWindow *m_main = nullptr;
};

void tst_Accessibility::init()
{
    m_main = new MainWindow;
    m_main->show();
    // Waits until the window is exposed, so that the clicks and screen geometry below act on a
    // shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_Accessibility::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

// Brings the fresh main window to a stage. One Right key press moves the diameter slider one step
// (18 to 19 in the data rows). A click on the imperial option switches units, after which the rows
// expect 7 and 31 in inches.
void tst_Accessibility::goTo(Stage stage) const
{
    switch (stage) {
    case Stage::Start:
        break;
    case Stage::SliderStep:
        QTest::keyClick(m_main->findChild<QSlider *>(QStringLiteral("DiameterSlider")),
                        Qt::Key_Right);
        break;
    case Stage::UnitSwitch: {
        // On the indicator: the middle of a wide radio button can be blank.
        auto *imperial = m_main->findChild<QRadioButton *>(QStringLiteral("optImperial"));
        QTest::mouseClick(imperial, Qt::LeftButton, {}, QPoint(6, imperial->height() / 2));
        break;
    }
    }
}

// Searches the main window and every page by object name. A name found nowhere ends the whole test
// run through qFatal, rather than failing one row.
QWidget *tst_Accessibility::window(const QByteArray &name) const
{
    for (QWidget *candidate : windows()) {
        if (candidate->objectName() == QLatin1StringView(name))
            return candidate;
    }
    qFatal("no window %s", name.constData());
}

// The main window first, then each page in AllPages order.
QList<QWidget *> tst_Accessibility::windows() const
{
    QList<QWidget *> all { m_main };
    for (PageId id : AllPages)
        all.append(m_main->page(id));
    return all;
}

// The accessible interface of the page's child widget named "ScreenReaderText", which carries the
// page's text for screen readers.
QAccessibleInterface *tst_Accessibility::pictureText(PageWindow *page) const
{
    return QAccessible::queryAccessibleInterface(
        page->findChild<QWidget *>(QStringLiteral("ScreenReaderText")));
}

// One row per stage and label, named "stage: window.label". The window column is needed because
// lblTopBottomSeam stands on more than one window with different meanings: the rows read it as
// "Top fold-over seam allowance", "Top fold-over" and "Second top fold-over".
void tst_Accessibility::valueLabelNames_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");

    struct Row {
        const char *window;
        const char *label;
        const char *name;
    };
    // Adds one row for each listed label at a stage, each expecting that label's full accessible
    // name.
    const auto rows = [](Stage stage, const char *stageName, std::initializer_list<Row> rows) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s.%s", stageName, row.window, row.label)
                << stage << QByteArray(row.window) << QByteArray(row.label)
                << QString::fromUtf8(row.name);
        }
    };

    rows(Stage::Start, "start, metric 18 / 79",
         {
             { "Main", "Diameter", "Diameter of opening 18 cm" },
             { "Main", "Length", "Bag length 79 cm" },
             { "frm2Layout", "MaterialWidthValue", "Material width 58.55 cm" },
             { "frm2Layout", "MaterialLengthValue", "Material length 84.50 cm" },
             { "frm2Layout", "FinishedWidthValue", "Finished bag width laid flat 28.3 cm" },
             { "frm2Layout", "FinishedLengthValue", "Finished bag length laid flat 79.0 cm" },
             { "frm2Layout", "Diameter", "Finished bag diameter 18 cm" },
             { "frm2Layout", "PerspectiveLength", "Finished bag length 79 cm" },
             { "frm2Layout", "DrawstringLength", "Drawstring length 86.5 cm" },
             { "frm3Steps1to4", "WidthTotal", "Material width 58.5 cm" },
             { "frm3Steps1to4", "WidthLeft", "Left corner seam to middle 26.3 cm" },
             { "frm3Steps1to4", "WidthRight", "Right corner seam to middle 26.3 cm" },
             { "frm2Layout", "lblTopBottomSeam", "Top fold-over seam allowance 4.5 cm" },
             { "frm2Layout", "lblSideSeam", "Side and bottom seam allowance 1.0 cm" },
             { "frm3Steps1to4", "lblTopFoldover", "Top fold-over 3.0 cm" },
             { "frm3Steps1to4", "lblDogEarDimension", "Folded corner 3.0 cm" },
             { "frm3Steps1to4", "lblTopBottomSeam", "Top fold-over 3.0 cm" },
             { "frm4Steps5to8", "lblTopDoubleFoldover", "Second top fold-over 1.5 cm" },
             { "frm4Steps5to8", "lblTopBottomSeam", "Second top fold-over 1.5 cm" },
         });
    rows(Stage::SliderStep, "diameter one step up to 19",
         {
             { "Main", "Diameter", "Diameter of opening 19 cm" },
             { "Main", "Length", "Bag length 79 cm" },
             { "frm2Layout", "MaterialWidthValue", "Material width 61.69 cm" },
             { "frm2Layout", "MaterialLengthValue", "Material length 84.50 cm" },
             { "frm2Layout", "FinishedWidthValue", "Finished bag width laid flat 29.8 cm" },
             { "frm2Layout", "FinishedLengthValue", "Finished bag length laid flat 79.0 cm" },
             { "frm2Layout", "Diameter", "Finished bag diameter 19 cm" },
             { "frm2Layout", "PerspectiveLength", "Finished bag length 79 cm" },
             { "frm2Layout", "DrawstringLength", "Drawstring length 89.7 cm" },
             { "frm3Steps1to4", "WidthTotal", "Material width 61.7 cm" },
             { "frm3Steps1to4", "WidthLeft", "Left corner seam to middle 27.8 cm" },
             { "frm3Steps1to4", "WidthRight", "Right corner seam to middle 27.8 cm" },
             { "frm2Layout", "lblTopBottomSeam", "Top fold-over seam allowance 4.5 cm" },
             { "frm2Layout", "lblSideSeam", "Side and bottom seam allowance 1.0 cm" },
             { "frm3Steps1to4", "lblTopFoldover", "Top fold-over 3.0 cm" },
             { "frm3Steps1to4", "lblDogEarDimension", "Folded corner 3.0 cm" },
             { "frm3Steps1to4", "lblTopBottomSeam", "Top fold-over 3.0 cm" },
             { "frm4Steps5to8", "lblTopDoubleFoldover", "Second top fold-over 1.5 cm" },
             { "frm4Steps5to8", "lblTopBottomSeam", "Second top fold-over 1.5 cm" },
         });
    // After the switch every value, fixed allowances included, is read in inches with "in." as its
    // unit; for example, the seam allowance reads 2.25 in.
    rows(Stage::UnitSwitch, "switched to imperial 7 / 31",
         {
             { "Main", "Diameter", "Diameter of opening 7 in." },
             { "Main", "Length", "Bag length 31 in." },
             { "frm2Layout", "MaterialWidthValue", "Material width 22.99 in." },
             { "frm2Layout", "MaterialLengthValue", "Material length 33.75 in." },
             { "frm2Layout", "FinishedWidthValue", "Finished bag width laid flat 11.0 in." },
             { "frm2Layout", "FinishedLengthValue", "Finished bag length laid flat 31.0 in." },
             { "frm2Layout", "Diameter", "Finished bag diameter 7 in." },
             { "frm2Layout", "PerspectiveLength", "Finished bag length 31 in." },
             { "frm2Layout", "DrawstringLength", "Drawstring length 34.0 in." },
             { "frm3Steps1to4", "WidthTotal", "Material width 23.0 in." },
             { "frm3Steps1to4", "WidthLeft", "Left corner seam to middle 10.0 in." },
             { "frm3Steps1to4", "WidthRight", "Right corner seam to middle 10.0 in." },
             { "frm2Layout", "lblTopBottomSeam", "Top fold-over seam allowance 2.25 in." },
             { "frm2Layout", "lblSideSeam", "Side and bottom seam allowance 0.50 in." },
             { "frm3Steps1to4", "lblTopFoldover", "Top fold-over 1.50 in." },
             { "frm3Steps1to4", "lblDogEarDimension", "Folded corner 1.50 in." },
             { "frm3Steps1to4", "lblTopBottomSeam", "Top fold-over 1.50 in." },
             { "frm4Steps5to8", "lblTopDoubleFoldover", "Second top fold-over 0.75 in." },
             { "frm4Steps5to8", "lblTopBottomSeam", "Second top fold-over 0.75 in." },
         });
}

// The accessible name must hold the meaning, the shown number and the unit together, e.g.
// "Material width 58.55 cm". The QVERIFY comes first, so a missing label fails the row instead of
// being dereferenced.
void tst_Accessibility::valueLabelNames()
{
    QFETCH(Stage, stage);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, label);
    QFETCH(QString, name);

    goTo(stage);
    auto *shown = this->window(window)->findChild<QLabel *>(QLatin1StringView(label));
    QVERIFY(shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), name);
}

// Both sliders at a stage share one results text: either slider's description reports all the
// computed results, and only the value and its text differ between them.
void tst_Accessibility::sliderReadings_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("results");

    const QString metric18 = QStringLiteral(
        "Material to cut 58.55 by 84.50 cm, finished bag 28.3 by 79.0 cm, drawstring 86.5 cm");
    const QString metric19 = QStringLiteral(
        "Material to cut 61.69 by 84.50 cm, finished bag 29.8 by 79.0 cm, drawstring 89.7 cm");
    const QString imperial = QStringLiteral("Material to cut 22.99 by 33.75 in., finished bag "
                                            "11.0 by 31.0 in., drawstring 34.0 in.");
    QTest::newRow("start: diameter") << Stage::Start << QStringLiteral("DiameterSlider") << 18
                                     << QStringLiteral("18 cm") << metric18;
    QTest::newRow("start: length") << Stage::Start << QStringLiteral("LengthSlider") << 79
                                   << QStringLiteral("79 cm") << metric18;
    QTest::newRow("slider step: diameter") << Stage::SliderStep << QStringLiteral("DiameterSlider")
                                           << 19 << QStringLiteral("19 cm") << metric19;
    QTest::newRow("slider step: length") << Stage::SliderStep << QStringLiteral("LengthSlider")
                                         << 79 << QStringLiteral("79 cm") << metric19;
    QTest::newRow("imperial: diameter") << Stage::UnitSwitch << QStringLiteral("DiameterSlider")
                                        << 7 << QStringLiteral("7 in.") << imperial;
    QTest::newRow("imperial: length") << Stage::UnitSwitch << QStringLiteral("LengthSlider") << 31
                                      << QStringLiteral("31 in.") << imperial;
}

void tst_Accessibility::sliderReadings()
{
    QFETCH(Stage, stage);
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(QString, valueText);
    QFETCH(QString, results);

    // Orca speaks a step of a spin button as its text, of a slider as a bare
    // number; asked where it is, it adds the description.
    goTo(stage);
    // A slider is exposed with the spin-box role, so a step is spoken as its value text with the
    // unit instead of a bare number.
    QAccessibleInterface *reading
        = QAccessible::queryAccessibleInterface(m_main->findChild<QSlider *>(slider));
    QCOMPARE(reading->role(), QAccessible::SpinBox);
    QCOMPARE(reading->valueInterface()->currentValue().toInt(), value);
    QAccessibleTextInterface *text = reading->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), valueText);
    // Then the range, which the screen shows nowhere in numbers.
    const QString range = QStringLiteral(". Whole numbers from %1 to %2.")
                              .arg(reading->valueInterface()->minimumValue().toInt())
                              .arg(reading->valueInterface()->maximumValue().toInt());
    // The description is the results followed by the range, built here from the interface's own
    // minimum and maximum so the test does not fix their numbers.
    QCOMPARE(reading->text(QAccessible::Description), results + range);
    // Focusable, so keyboard navigation and screen readers can reach it.
    QVERIFY(reading->state().focusable);
}

// Only the chosen unit option carries a description, stating the slider positions in its units.
// The other option's description is empty, and the two swap when the units switch.
void tst_Accessibility::unitChoiceTellsTheConvertedPositions()
{
    const auto description = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(
                   m_main->findChild<QRadioButton *>(QLatin1StringView(name)))
            ->text(QAccessible::Description);
    };
    QCOMPARE(description("optMetric"), QStringLiteral("Diameter 18 cm, length 79 cm"));
    QCOMPARE(description("optImperial"), QString());
    goTo(Stage::UnitSwitch);
    QCOMPARE(description("optImperial"), QStringLiteral("Diameter 7 in., length 31 in."));
    QCOMPARE(description("optMetric"), QString());
}

void tst_Accessibility::newsOfOneActionToldOnce_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("slider step") << Stage::SliderStep;
    QTest::newRow("unit switch") << Stage::UnitSwitch;
}

// Every name, description and value that one action changes reaches the
// screen reader once, with its final text: a switch that wrote a value on
// its way to the converted one would be heard saying both.
void tst_Accessibility::newsOfOneActionToldOnce()
{
    QFETCH(Stage, stage);
    struct News {
        QObject *object;
        QAccessible::Event type;
        bool operator==(const News &) const = default;
    };
    // Static because the update handler is a plain function pointer and the lambda cannot capture.
    // It is cleared first because the static list outlives each data row.
    static QList<News> heard;
    heard.clear();
    // Turns accessibility on so that updates reach a handler. Where no bridge exists it stays
    // inactive, and the row is skipped.
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility bridge to tell (xcb has)");
    // The recorder is installed only around the action. The handler it replaces is returned here
    // and put back right after goTo.
    const QAccessible::UpdateHandler bridge
        = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
              heard.append({ event->object(), event->type() });
          });
    goTo(stage);
    QAccessible::installUpdateHandler(bridge);

    int news = 0;
    // Only name, description and value changes are counted. Any of them heard twice for the same
    // object and type fails, with the object's name, the count and the event type in hex.
    for (const News &one : std::as_const(heard)) {
        if (one.type != QAccessible::NameChanged && one.type != QAccessible::DescriptionChanged
            && one.type != QAccessible::ValueChanged)
            continue;
        ++news;
        QVERIFY2(heard.count(one) == 1,
                 qPrintable(QStringLiteral("%1 told %2 times of event 0x%3")
                                .arg(one.object->objectName())
                                .arg(heard.count(one))
                                .arg(int(one.type), 0, 16)));
    }
    qInfo("%d updates, %d of them names, descriptions and values", int(heard.size()), news);
    // Catches an action that sent no such news at all, which would otherwise pass the loop above
    // with nothing checked.
    QVERIFY(news > 0);
}

void tst_Accessibility::everyLabelReadsTheTextItShows_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("start") << Stage::Start;
    QTest::newRow("switched to imperial") << Stage::UnitSwitch;
}

void tst_Accessibility::everyLabelReadsTheTextItShows()
{
    QFETCH(Stage, stage);

    // A tool that reads what the screen shows finds every text on an object
    // of its window's tree, once: a unit is heard with its value, so the
    // label that shows it beside the value is left out. No label is unnamed.
    goTo(stage);
    // Checks one label. It must have an accessible parent, and its Unit role must agree with
    // showing only a unit. A unit-only label must be absent from its parent's children, and
    // nothing more is asked of it. Any other label must be a child, must have a name if it is
    // static text, and its name must contain its shown text.
    const auto readsWhatItShows = [](QWidget *shownOn, TextLabel *label) {
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(label);
        const QString where = shownOn->objectName() + u'.' + label->objectName();
        QVERIFY2(reading->parent(), qPrintable(where));
        // Declared so in the window's label table.
        QVERIFY2((label->role() == LabelRole::Unit) == showsOnlyAUnit(label), qPrintable(where));
        if (showsOnlyAUnit(label)) {
            QVERIFY2(reading->parent()->indexOfChild(reading) < 0, qPrintable(where));
            return;
        }
        QVERIFY2(reading->parent()->indexOfChild(reading) >= 0, qPrintable(where));
        QVERIFY2(reading->role() != QAccessible::StaticText
                     || !reading->text(QAccessible::Name).isEmpty(),
                 qPrintable(where + QStringLiteral(" is a label without a name")));
        QVERIFY2(reading->text(QAccessible::Name).contains(label->text().trimmed()),
                 qPrintable(QStringLiteral("%1 reads \"%2\", showing \"%3\"")
                                .arg(where, reading->text(QAccessible::Name), label->text())));
    };
    const auto onMain = m_main->findChildren<TextLabel *>();
    // The main window holds exactly two unit-only labels.
    QCOMPARE(std::count_if(onMain.begin(), onMain.end(), showsOnlyAUnit), 2);
    for (TextLabel *label : onMain) {
        readsWhatItShows(m_main, label);
        // A failed QVERIFY inside the lambda returns only from the lambda, so the loop stops here
        // and reports the first failing label alone.
        if (QTest::currentTestFailed())
            return;
    }
    for (PageId id : AllPages) {
        PageWindow *page = m_main->page(id);
        const auto onPage = page->findChildren<TextLabel *>();
        // The page shows as many TextLabels as its content table lists labels.
        QCOMPARE(onPage.size(), qsizetype(pageContentFor(id).labels.size()));
        for (TextLabel *label : onPage) {
            readsWhatItShows(page, label);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// One row per page, named by its window name, with the drawing description from the page's
// content.
void tst_Accessibility::pictureTextAfterTheLabels_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("drawing");

    for (PageId id : AllPages) {
        const char *drawing = pageContentFor(id).drawing;
        QTest::addRow("%s", pageContentFor(id).windowName) << id << QString::fromUtf8(drawing);
    }
}

void tst_Accessibility::pictureTextAfterTheLabels()
{
    QFETCH(PageId, page);
    QFETCH(QString, drawing);

    PageWindow *shown = m_main->page(page);
    QAccessibleInterface *text = pictureText(shown);
    QVERIFY(text);
    // A paragraph, whose role a screen reader does not say: "label" told a
    // user nothing.
    QCOMPARE(text->role(), QAccessible::Paragraph);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Page text"));
    // Read through a text interface, as reading the whole page aloud needs.
    QAccessibleTextInterface *reading = text->textInterface();
    QVERIFY(reading);
    // Every line of the picture, in the picture's order, between the values.
    const QString whole = reading->text(0, reading->characterCount());
    qsizetype from = 0;
    // Each word of each picture paragraph must be found at or after the previous word's position.
    // This keeps the words in order while allowing label values between them; a repeated word may
    // match at the same place.
    for (const QString &paragraph : pictureTextInReadingOrder(pictureFor(page))) {
        for (const QString &word : paragraph.split(u' ')) {
            from = whole.indexOf(word, from);
            QVERIFY2(from >= 0, qPrintable(word));
        }
    }
    // The drawing is described through the text's accessible description.
    QCOMPARE(text->text(QAccessible::Description), drawing);
    QVERIFY(!text->state().focusable);

    // A screen reader reads the page's values first, then what the picture says.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(shown);
    // The picture text is the window's last accessible child, after the labels. The window has one
    // child for each label less the unit-only labels, which are not exposed, plus the picture
    // text.
    QCOMPARE(window->indexOfChild(text), window->childCount() - 1);
    const auto labels = shown->findChildren<TextLabel *>();
    const int units = int(std::count_if(labels.begin(), labels.end(), showsOnlyAUnit));
    QCOMPARE(window->childCount(), int(pageContentFor(page).labels.size()) - units + 1);
}

void tst_Accessibility::pictureTextPaintsNothing_data()
{
    QTest::addColumn<PageId>("page");
    for (PageId id : AllPages)
        QTest::addRow("%s", pageContentFor(id).windowName) << id;
}

void tst_Accessibility::pictureTextPaintsNothing()
{
    QFETCH(PageId, page);

    PageWindow *shown = m_main->page(page);
    QWidget *text = shown->findChild<QWidget *>(QStringLiteral("ScreenReaderText"));
    // Grabs the page with the screen-reader text shown and again with it hidden. Identical images
    // show that the widget draws nothing over the page.
    const QImage withText = shown->grab().toImage();
    text->hide();
    const QImage without = shown->grab().toImage();
    QCOMPARE(withText, without);
}

void tst_Accessibility::clicksPassTheScreenReaderText()
{
    // Through the window, as a real click goes: the picture text lies over
    // the link labels but the click reaches them.
    UrlRecorder recorder;
    // Opens the introduction page through its button, then waits until it is exposed so the
    // window-level click lands on it.
    QTest::mouseClick(m_main->findChild<QLabel *>(QStringLiteral("btnIntroduction")),
                      Qt::LeftButton);
    PageWindow *introduction = m_main->page(PageId::Introduction);
    QVERIFY(QTest::qWaitForWindowExposed(introduction));
    QLabel *mail = introduction->label("btnWebLinks_ZarvoMail");
    // Clicked on the window handle at the mail label's centre, so the click is routed as a real
    // one is. The recorder must have caught exactly the mail link.
    QTest::mouseClick(introduction->windowHandle(), Qt::LeftButton, {}, mail->geometry().center());
    QCOMPARE(recorder.opened, QList<QUrl> { QUrl(QString::fromLatin1(MakerMailLink)) });

    // On the other pages, hit-testing at each print label's centre must find the print label
    // itself, not the screen-reader text lying over it.
    for (PageId id :
         { PageId::Layout, PageId::Steps1to4, PageId::Steps5to8, PageId::SquaredEnds }) {
        QLabel *print = m_main->page(id)->label("PrintThisForm");
        QCOMPARE(m_main->page(id)->childAt(print->geometry().center()), print);
    }
}

void tst_Accessibility::pageTextReadsTheValuesInPlace_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    // Lines of the page's text, in the order they are read.
    QTest::addColumn<QStringList>("lines");

    // Each row sets units and slider positions and lists the starts of lines expected in reading
    // order. Other lines may stand between them.
    const auto row = [](const char *name, PageId page, UnitSystem units, int diameter, int length,
                        QStringList lines) {
        QTest::newRow(name) << page << units << diameter << length << lines;
    };
    row("Introduction: the links in their sentence and under the name", PageId::Introduction,
        UnitSystem::Metric, 25, 80,
        { u"My website can be found at http://www.example.com/"_s, u"The Zarvo Kite Bag project"_s,
          u"bag@example.com"_s });
    // One pass per unit system. values holds the expected readings by position: 0 to 8 for the
    // layout, 9 to 11 for steps 1 to 4 and 12 for steps 5 to 8. values[10] serves three lines, as
    // the top fold-over, its sentence and the folded corner read alike.
    for (const auto &[units, diameter, length, name, values] :
         { std::tuple { UnitSystem::Metric, 25, 80, "cm",
                        QStringList { u"1.0 cm"_s, u"4.5 cm"_s, u"80.54 cm"_s, u"85.50 cm"_s,
                                      u"39.3 cm"_s, u"80.0 cm"_s, u"25 cm"_s, u"80 cm"_s,
                                      u"108.5 cm"_s, u"80.5 cm"_s, u"3.0 cm"_s, u"37.3 cm"_s,
                                      u"1.5 cm"_s } },
           std::tuple { UnitSystem::Imperial, 10, 30, "in",
                        QStringList { u"0.50 in."_s, u"2.25 in."_s, u"32.42 in."_s, u"32.75 in."_s,
                                      u"15.7 in."_s, u"30.0 in."_s, u"10 in."_s, u"30 in."_s,
                                      u"43.4 in."_s, u"32.4 in."_s, u"1.50 in."_s, u"14.7 in."_s,
                                      u"0.75 in."_s } } }) {
        // Keeps the metric and imperial row names apart.
        const QByteArray at = QByteArray(" in ") + name;
        row(("Layout: each value after its caption" + at).constData(), PageId::Layout, units,
            diameter, length,
            { u"Each side seam and bottom seam allowance = "_s + values[0],
              u"Top foldover seam allowance = "_s + values[1], u"MATERIAL REQUIRED"_s,
              u"WIDTH = "_s + values[2], u"LENGTH = "_s + values[3], u"FINISHED BAG (FLAT)"_s,
              u"WIDTH = "_s + values[4], u"LENGTH = "_s + values[5],
              u"FINISHED BAG (PERSPECTIVE)"_s, u"DIAMETER = "_s + values[6],
              u"LENGTH = "_s + values[7], u"Drawstring Length = "_s + values[8] });
        row(("Steps 1 to 4: sentence values and each drawing's values in its step" + at)
                .constData(),
            PageId::Steps1to4, units, diameter, length,
            { u"TOP OF BAG"_s, u"Material width "_s + values[9], u"STEP 1"_s,
              u"Top fold-over "_s + values[10], u"STEP 2"_s,
              u"Fold top over "_s + values[10] + u" and straight stitch seam."_s,
              u"Folded corner "_s + values[10], u"STEP 3"_s,
              u"Left corner seam to middle "_s + values[11],
              u"Right corner seam to middle "_s + values[11], u"STEP 4"_s });
        row(("Steps 5 to 8: the second fold-over on the drawing and in the sentence" + at)
                .constData(),
            PageId::Steps5to8, units, diameter, length,
            { u"Second top fold-over "_s + values[12], u"STEP 5"_s,
              u"Fold top over "_s + values[12] + u" and straight stitch as shown."_s });
    }
}

void tst_Accessibility::pageTextReadsTheValuesInPlace()
{
    QFETCH(PageId, page);
    QFETCH(UnitSystem, units);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(QStringList, lines);

    // The labels are written while the page is hidden.
    QVERIFY(
        showPage(*m_main, page == PageId::Introduction ? PageId::Layout : PageId::Introduction));
    // Another page is shown first (Layout for the introduction row, the introduction otherwise).
    // The page under test therefore stays hidden while units and sliders change, and its text must
    // reflect labels written while it was not shown.
    PageWindow *hidden = m_main->page(page);
    QVERIFY(!hidden->isVisible());
    QVERIFY(chooseUnits(*m_main, units));
    setSliders(*m_main, diameter, length);
    QVERIFY(!hidden->isVisible());

    QAccessibleTextInterface *reading = pictureText(hidden)->textInterface();
    // Each expected line must begin some line after the one the previous expected line matched, so
    // no read line is used twice and the order is kept.
    const QStringList read = reading->text(0, reading->characterCount()).split(u'\n');
    qsizetype from = 0;
    for (const QString &line : lines) {
        const auto found = std::find_if(read.begin() + from, read.end(),
                                        [&line](const QString &r) { return r.startsWith(line); });
        QVERIFY2(found != read.end(), qPrintable(line + u"\n--- in ---\n"_s + read.join(u'\n')));
        from = found - read.begin() + 1;
    }
}

void tst_Accessibility::shownPageIsReadFromItsStart()
{
    // A screen reader reads on from the caret and leaves it where it
    // stopped. A reading stopped midway goes on from there; one that reached
    // the end, or a page shown again, starts at the top.
    QVERIFY(showPage(*m_main, PageId::Steps1to4));
    PageWindow *page = m_main->page(PageId::Steps1to4);
    QAccessibleTextInterface *reading = pictureText(page)->textInterface();
    // The caret is moved partway, the page is hidden by opening another, and showing it again must
    // put the caret back at 0.
    reading->setCursorPosition(100);
    QCOMPARE(reading->cursorPosition(), 100);
    QVERIFY(showPage(*m_main, PageId::Layout));
    QVERIFY(showPage(*m_main, PageId::Steps1to4));
    QCOMPARE(reading->cursorPosition(), 0);

    reading->setCursorPosition(100);
    // Placing the caret at the very end, where a reading finishes, returns it to 0 as well.
    reading->setCursorPosition(reading->characterCount());
    QCOMPARE(reading->cursorPosition(), 0);
}

void tst_Accessibility::pageTextCharactersStandOnTheirLines_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("words");

    // Words of each kind: plain text, a value after its caption, a value in a sentence, a value on
    // a drawing and a link.
    QTest::newRow("Layout's first words") << PageId::Layout << QStringLiteral("Refer to");
    QTest::newRow("a value after its caption") << PageId::Layout << QStringLiteral("= 1.0 cm");
    QTest::newRow("a value in a sentence") << PageId::Steps1to4 << QStringLiteral("over 3.0 cm");
    QTest::newRow("a value on a drawing")
        << PageId::Steps1to4 << QStringLiteral("Right corner seam");
    QTest::newRow("a link") << PageId::Introduction << QStringLiteral("bag@example.com");
}

void tst_Accessibility::pageTextCharactersStandOnTheirLines()
{
    QFETCH(PageId, page);
    QFETCH(QString, words);

    QVERIFY(showPage(*m_main, page));
    PageWindow *shown = m_main->page(page);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QAccessibleTextInterface *reading = pictureText(shown)->textInterface();
    const QString whole = reading->text(0, reading->characterCount());
    // The first place the words appear in the whole text.
    const int start = int(whole.indexOf(words));
    QVERIFY(start >= 0);

    // Each character stands on the screen, left to right along one line, and
    // the point in its middle answers its offset.
    QRect before;
    // Each character's box is non-empty and lies inside the window. After the first, each box
    // shares the previous one's vertical centre and starts no further left. The point at its
    // centre maps back to its own offset.
    for (int offset = start; offset < start + int(words.size()); ++offset) {
        const QRect rect = reading->characterRect(offset);
        QVERIFY2(!rect.isEmpty(), qPrintable(QString::number(offset)));
        QVERIFY(shown->geometry().contains(shown->mapFromGlobal(rect.center()) + shown->pos()));
        if (!before.isNull()) {
            QCOMPARE(rect.center().y(), before.center().y());
            QVERIFY(rect.left() >= before.left());
        }
        QCOMPARE(reading->offsetAtPoint(rect.center()), offset);
        before = rect;
    }
    // The words stand where the page shows them: a value over its label.
    const QString value = words.section(u' ', -2);
    for (const auto *label : shown->findChildren<TextLabel *>()) {
        if (label->text().trimmed() == value.section(u' ', 0, 0) && value.contains(u'.')) {
            const QRect valueRect = reading->characterRect(int(whole.indexOf(value, start)));
            QVERIFY(QRect(label->mapToGlobal(QPoint(0, 0)), label->size()).intersects(valueRect));
        }
    }
    // The offset just past the end of the text has an empty box.
    QCOMPARE(reading->characterRect(reading->characterCount()), QRect());
}

void tst_Accessibility::eachLineHasItsOwnBox_data()
{
    QTest::addColumn<PageId>("page");
    for (PageId id : AllPages)
        QTest::addRow("%s", pageContentFor(id).windowName) << id;
}

// A screen reader's flat review asks for the box of each line, newline
// included, and orders the lines by their boxes.
void tst_Accessibility::eachLineHasItsOwnBox()
{
    // The boxes below are asked for in screen coordinates (last argument false) and compared with
    // one another.
    QFETCH(PageId, page);

    QVERIFY(showPage(*m_main, page));
    PageWindow *shown = m_main->page(page);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QAccessibleInterface *text = pictureText(shown);
    const QString whole = text->textInterface()->text(0, text->textInterface()->characterCount());
    QRect before;
    int start = 0;
    // Walks the text line by line. start is each line's first offset and end the offset of its
    // line break, so start then moves past the break. Each box must be non-empty and must not
    // change when the newline is included.
    for (const QString &line : whole.split(u'\n')) {
        const int end = start + int(line.size());
        const QRect box = textRangeExtents(text, start, end, false);
        QVERIFY2(!box.isEmpty(), qPrintable(line));
        if (end < whole.size())
            QCOMPARE(textRangeExtents(text, start, end + 1, false), box);
        // Lines in one column follow each other down the page.
        if (box.left() <= before.right() && before.left() <= box.right())
            QVERIFY2(box.top() >= before.top(), qPrintable(line));
        before = box;
        start = end + 1;
    }
    // Relative to the window, as asked for in window coordinates.
    QCOMPARE(textRangeExtents(text, 0, -1, true),
             textRangeExtents(text, 0, int(whole.size()), false)
                 .translated(-shown->geometry().topLeft()));
}

void tst_Accessibility::openedPageIsActiveUnderItsTitle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("title");

    // Pairs each main-window button with its page and the title a screen reader announces. Buttons
    // and titles differ, e.g. btnSquareBottomDetail opens "SQUARED BAG ENDS".
    QTest::newRow("INTRODUCTION") << QStringLiteral("btnIntroduction") << PageId::Introduction
                                  << QStringLiteral("INTRODUCTION");
    QTest::newRow("LAYOUT") << QStringLiteral("btnLayout") << PageId::Layout
                            << QStringLiteral("LAYOUT");
    QTest::newRow("STEPS 1 - 4") << QStringLiteral("btnSteps1to4") << PageId::Steps1to4
                                 << QStringLiteral("STEPS 1 TO 4");
    QTest::newRow("STEPS 5 - 8") << QStringLiteral("btnSteps5to8") << PageId::Steps5to8
                                 << QStringLiteral("STEPS 5 TO 8");
    QTest::newRow("SQUARE END (Optional)")
        << QStringLiteral("btnSquareBottomDetail") << PageId::SquaredEnds
        << QStringLiteral("SQUARED BAG ENDS");
}

void tst_Accessibility::openedPageIsActiveUnderItsTitle()
{
    QFETCH(QString, button);
    QFETCH(PageId, page);
    QFETCH(QString, title);

    // A window that becomes active is announced by its name: the AT-SPI
    // bridge sends window:activate with it, and Orca speaks it.
    QTest::mouseClick(m_main->findChild<QLabel *>(button), Qt::LeftButton);
    PageWindow *opened = m_main->page(page);
    // Retries for a while, as the page becomes active only once the window system has handled the
    // click.
    QTRY_VERIFY(opened->isActiveWindow());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(opened);
    QCOMPARE(window->role(), QAccessible::Window);
    QVERIFY(window->state().active);
    QCOMPARE(window->text(QAccessible::Name), title);
}

// Runs with the program's own set-up and Qt's 96 DPI attribute, so sizes do not depend on the
// screen's resolution.
KITEBAG_APP_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
