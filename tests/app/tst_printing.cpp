// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "pagedriver.h"
#include "printing/backgroundcall.h"
#include "printing/pageprinter.h"
#include "printing/systemprinter.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <thread>

namespace {

const QString NoAnswerMessage
    = QStringLiteral("The printing system did not answer, so the page was not printed.\n"
                     "Try again later.");
const QString MayStillPrintMessage
    = QStringLiteral("The page was sent, but the printing system did not answer.\n"
                     "It may still print once the printing system answers again, so look at the "
                     "printer before you print the page again.");
const QString NoPrintingSystemMessage
    = QStringLiteral("No printing system is running, so the page was not printed.\n"
                     "Set up a printer in your system settings and try again.");
const QString NoPrintingModuleMessage
    = QStringLiteral("The printing support of this installation is missing, so the page was not "
                     "printed.\nReinstall Zarvo Kite Bag to print.");

// Stands in for the printing system and the save dialog, and notes what it
// was asked. It can hang as a stopped scheduler does, until told to stop,
// and then give its answer; one that lingers answers only well after that.
class RecordingPrinter : public PagePrinter {
public:
    enum Hang { Never, OnQuestion, OnJob };

    PrintDestination destination { PrintDestination::Found, QStringLiteral("Test queue"),
                                   QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                               QMarginsF(10, 10, 10, 10)) };
    JobOutcome outcome = JobOutcome::Printed;
    Hang hang = Never;
    bool lingers = false;
    QString fileAnswer; // empty: the user cancels the save dialog

    std::atomic<int> questions = 0;
    std::atomic<int> jobs = 0;
    QString jobDestination, jobTitle;
    QByteArray jobPdf;
    QString suggestedFile;

    PrintDestination defaultDestination(std::stop_token stop) override
    {
        ++questions;
        if (hang == OnQuestion)
            waitFor(stop);
        return destination;
    }

    JobOutcome print(const QString &name, const QString &title, const QByteArray &pdf,
                     std::stop_token stop) override
    {
        ++jobs;
        jobDestination = name;
        jobTitle = title;
        jobPdf = pdf;
        if (hang == OnJob)
            waitFor(stop);
        return outcome;
    }

    QString askPdfFileName(QWidget *, const QString &suggested) override
    {
        suggestedFile = suggested;
        return fileAnswer;
    }

private:
    void waitFor(std::stop_token stop) const
    {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        stopped.wait(lock, stop, [] { return false; });
        if (lingers)
            std::this_thread::sleep_for(BackgroundCall<JobOutcome>::StopGrace
                                        + std::chrono::seconds(1));
    }
};

// Answers every message box that opens while it lives, from inside the box's
// own loop, and notes their texts. On an offer to save a PDF it takes the
// offer if told to.
class MessageAnswerer : public QObject {
public:
    explicit MessageAnswerer(bool takeOffer = false)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, takeOffer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            QAbstractButton *save = box->button(QMessageBox::Save);
            offers += save != nullptr;
            if (save && takeOffer)
                save->click();
            else
                box->accept();
        });
        poll->start(0);
    }

    QStringList texts;
    int offers = 0; // boxes that offered to save a PDF
};

int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// The page as renderForPaper() draws it onto an image, with `values` or with
// those it shows.
QImage paperImage(PageWindow *page, const ShownValues *values = nullptr)
{
    QImage paper(page->size(), QImage::Format_ARGB32);
    paper.fill(Qt::green);
    QPainter painter(&paper);
    page->renderForPaper(painter, values ? *values : page->values());
    return paper;
}

// What a poppler tool says of a PDF file.
QString popplerSays(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(tool, process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printing system at `path` for as long as this lives (CUPS_SERVER names
// it): nothing, a socket that no scheduler listens on (as a killed one leaves
// behind), or a scheduler that takes connections but never answers, as a
// stopped one does.
class SchedulerSocket {
public:
    enum Kind { Missing, Refusing, Silent };

    SchedulerSocket(Kind kind, const QString &path)
        : m_path(path)
    {
        qputenv("CUPS_SERVER", QFile::encodeName(path));
        if (kind == Missing)
            return;
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        m_ready = m_socket >= 0
            && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && (kind == Refusing || ::listen(m_socket, 8) == 0);
    }

    ~SchedulerSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        QFile::remove(m_path);
        qunsetenv("CUPS_SERVER");
    }

    bool ready() const { return m_ready; }

private:
    QString m_path;
    int m_socket = -1;
    bool m_ready = true;
};

// What a screen reader is told on `page` by a notification shown there;
// empty where none is shown.
QString noticeOn(PageWindow *page)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(page);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            return child->text(QAccessible::Name);
    }
    return {};
}

} // namespace

class tst_Printing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paperLeavesOutThePrintLabel_data();
    void paperLeavesOutThePrintLabel();
    void paperCarriesTheDiagram();
    void paperShowsTheValuesGiven_data();
    void paperShowsTheValuesGiven();
    void printedPdfHasThePapersSizeAndText();
    void screenReadersHearWhatPrintDid();
    void faultsAreReported_data();
    void faultsAreReported();
    void noPrinterOffersAPdf_data();
    void noPrinterOffersAPdf();
    void printoutShowsThePageAtThePress_data();
    void printoutShowsThePageAtThePress();
    void systemPrinterTellsWhy_data();
    void systemPrinterTellsWhy();
    void jobOutcomeTellsWhetherTheJobWasSent_data();
    void jobOutcomeTellsWhetherTheJobWasSent();
    void closingWhileAPrintWaits_data();
    void closingWhileAPrintWaits();

private:
    // Clicks PRINT and waits until the page shows PRINT again.
    bool clickPrint(PageWindow *page, int seconds = 2);

    RecordingPrinter *m_printer = nullptr;
    MainWindow *m_main = nullptr;
    QTemporaryDir m_home;
};

void tst_Printing::initTestCase()
{
    // A home of the test's own, with a documents folder for the save dialog.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
}

void tst_Printing::init()
{
    m_printer = new RecordingPrinter;
    m_main = new MainWindow(m_printer);
    m_main->show();
}

void tst_Printing::cleanup()
{
    delete m_main;
    delete m_printer;
}

bool tst_Printing::clickPrint(PageWindow *page, int seconds)
{
    QLabel *print = page->label("PrintThisForm");
    QTest::mouseClick(print, Qt::LeftButton);
    // The click returns at once; PRINT stays hidden while the job is pending.
    if (!print->isHidden())
        return false;
    return QTest::qWaitFor([print] { return !print->isHidden(); }, seconds * 1000);
}

void tst_Printing::paperLeavesOutThePrintLabel_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Layout") << int(PageId::Layout);
    QTest::newRow("Steps 1 to 4") << int(PageId::Steps1to4);
    QTest::newRow("Steps 5 to 8") << int(PageId::Steps5to8);
    QTest::newRow("Squared bag ends") << int(PageId::SquaredEnds);
}

void tst_Printing::paperLeavesOutThePrintLabel()
{
    QFETCH(int, page);
    PageWindow *shown = m_main->page(PageId(page));
    shown->show();
    QVERIFY(shown->label("PrintThisForm")->isVisible());

    // No pink of the PRINT label on paper; the yellow title is there.
    const QImage paper = paperImage(shown);
    QCOMPARE(countPixels(paper, 0xFFC0C0), 0);
    QVERIFY(countPixels(paper, 0xFFFF00) > 500);
    // And the page on screen still has its PRINT label.
    QImage screen(shown->size(), QImage::Format_ARGB32);
    shown->render(&screen);
    QVERIFY(countPixels(screen, 0xFFC0C0) > 100);
}

void tst_Printing::paperCarriesTheDiagram()
{
    // The start-up figures: the material rectangle is centred on (133, 400).
    const QImage paper = paperImage(m_main->page(PageId::Layout));
    QCOMPARE(paper.pixel(133, 400) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(paper.pixel(473, 400) & 0xFFFFFF, 0xFF0000u);
}

void tst_Printing::paperShowsTheValuesGiven_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Layout, with its diagram") << int(PageId::Layout);
    QTest::newRow("Steps 1 to 4") << int(PageId::Steps1to4);
}

void tst_Printing::paperShowsTheValuesGiven()
{
    QFETCH(int, page);
    // The values at a press, then the page moves on to others, and to
    // imperial units: the paper drawn from the pressed values is the page
    // as it was, labels, units and diagram alike.
    PageWindow *shown = m_main->page(PageId(page));
    const ShownValues pressed = shown->values();
    const QImage atThePress = paperImage(shown);
    diameterSlider(*m_main)->setValue(60);
    m_main->findChild<QRadioButton *>(QStringLiteral("optImperial"))->setChecked(true);
    QCOMPARE(shown->values().system, UnitSystem::Imperial);
    QVERIFY(paperImage(shown) != atThePress);
    QCOMPARE(paperImage(shown, &pressed), atThePress);
}

void tst_Printing::printedPdfHasThePapersSizeAndText()
{
    // A5 with wide margins, so that neither the size nor the fit is a default.
    m_printer->destination.paper = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                               QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    MessageAnswerer answerer;
    QVERIFY(clickPrint(m_main->page(PageId::Layout)));
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(m_printer->jobs.load(), 1);
    QCOMPARE(m_printer->jobDestination, QStringLiteral("Test queue"));
    QCOMPARE(m_printer->jobTitle, QStringLiteral("Zarvo Kite Bag - Layout"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_printer->jobPdf);
    file.close();

    const QString info = popplerSays(QStringLiteral("pdfinfo"), { path });
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("Page size: +420 x 595 pts \\(A5\\)"))),
        qPrintable(info));
    // Text goes to paper as text in an embedded font, not as one big bitmap
    // of the page at whatever resolution.
    const QString text = popplerSays(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    for (const char *words : { "LAYOUT", "Drawstring Length =", "58.55" })
        QVERIFY2(text.contains(QLatin1StringView(words)), words);
    QVERIFY2(!text.contains(QStringLiteral("PRINT")), "the PRINT label was printed");
    QVERIFY2(!m_printer->jobPdf.contains("/Subtype /Image"), "the page was printed as a bitmap");

    // Every word within the printable area: 20 mm is 56.7 points.
    const QString boxes = popplerSays(QStringLiteral("pdftotext"),
                                      { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    const QRectF area(56.6, 56.6, 420 - 2 * 56.6, 595 - 2 * 56.6);
    int words = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
        const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                         QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
        QVERIFY2(area.contains(box), qPrintable(match.captured(0)));
        ++words;
    }
    QVERIFY(words > 20);
}

void tst_Printing::screenReadersHearWhatPrintDid()
{
    // Only what goes wrong is told in a message. Screen readers also hear
    // that the page went to the printer, and that the Introduction, which
    // has no PRINT, has nothing to print.
    PageWindow *layout = m_main->page(PageId::Layout);
    QCOMPARE(noticeOn(layout), QString());
    QVERIFY(clickPrint(layout));
    QCOMPARE(noticeOn(layout), QStringLiteral("The page was sent to the printer Test queue."));

    QVERIFY(showPage(*m_main, PageId::Introduction));
    PageWindow *introduction = m_main->page(PageId::Introduction);
    introduction->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(introduction));
    QTest::keySequence(introduction, PageWindow::printKeys());
    QCOMPARE(noticeOn(introduction), QStringLiteral("This page has nothing to print."));
    QCOMPARE(m_printer->jobs.load(), 1);
}

void tst_Printing::faultsAreReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("hang");
    QTest::addColumn<bool>("lingers"); // answers only well after it was asked to stop
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offersPdf");

    const int found = PrintDestination::Found;
    const int printed = int(JobOutcome::Printed);
    const int never = RecordingPrinter::Never;
    QTest::newRow("queue refuses the job")
        << found << int(JobOutcome::NotPrinted) << never << false << 1
        << "The page could not be printed on Test queue." << false;
    QTest::newRow("printing system gives no answer")
        << int(PrintDestination::NoAnswer) << printed << never << false << 0 << NoAnswerMessage
        << false;
    QTest::newRow("job lost on the way")
        << found << int(JobOutcome::NoAnswer) << never << false << 1 << NoAnswerMessage << false;
    QTest::newRow("printing system stopped before the job")
        << int(PrintDestination::NoAnswer) << printed << int(RecordingPrinter::OnQuestion) << false
        << 0 << NoAnswerMessage << false;
    QTest::newRow("question says nothing once stopped")
        << found << printed << int(RecordingPrinter::OnQuestion) << true << 0 << NoAnswerMessage
        << false;
    QTest::newRow("printing system stopped before the document was sent")
        << found << int(JobOutcome::NoAnswer) << int(RecordingPrinter::OnJob) << false << 1
        << NoAnswerMessage << false;
    QTest::newRow("printing system stopped after the document was sent")
        << found << int(JobOutcome::Unconfirmed) << int(RecordingPrinter::OnJob) << false << 1
        << MayStillPrintMessage << false;
    // The job may have been sent: it cannot be called unprinted.
    QTest::newRow("job says nothing once stopped")
        << found << printed << int(RecordingPrinter::OnJob) << true << 1 << MayStillPrintMessage
        << false;
    QTest::newRow("no default printer")
        << int(PrintDestination::NoDefault) << printed << never << false << 0
        << "There is no default printer, so the page was not printed.\n"
           "Set up a printer in your system settings and try again."
        << true;
    QTest::newRow("no printing system") << int(PrintDestination::NoPrintingSystem) << printed
                                        << never << false << 0 << NoPrintingSystemMessage << true;
    QTest::newRow("printing module missing")
        << int(PrintDestination::NoPrintingModule) << printed << never << false << 0
        << NoPrintingModuleMessage << true;
}

void tst_Printing::faultsAreReported()
{
    QFETCH(int, status);
    QFETCH(int, outcome);
    QFETCH(int, hang);
    QFETCH(bool, lingers);
    QFETCH(int, jobs);
    QFETCH(QString, message);
    QFETCH(bool, offersPdf);

    m_printer->destination.status = PrintDestination::Status(status);
    m_printer->outcome = JobOutcome(outcome);
    m_printer->hang = RecordingPrinter::Hang(hang);
    m_printer->lingers = lingers;
    PageWindow *layout = m_main->page(PageId::Layout);
    const QString before = layout->label("MaterialWidthValue")->text();

    MessageAnswerer answerer;
    QLabel *print = layout->label("PrintThisForm");
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(print->isHidden());
    // While the printing system keeps the job waiting, the windows go on
    // and a second PRINT starts nothing.
    QVERIFY(showPage(*m_main, PageId::Steps1to4));
    QVERIFY(showPage(*m_main, PageId::Layout));
    layout->printThisForm();
    QTRY_VERIFY_WITH_TIMEOUT(!print->isHidden(), 10000);

    QCOMPARE(answerer.texts, QStringList { message });
    QCOMPARE(noticeOn(layout), QString());
    QCOMPARE(answerer.offers, offersPdf ? 1 : 0);
    QCOMPARE(m_printer->questions.load(), 1);
    QCOMPARE(m_printer->jobs.load(), jobs);
    // Nothing else changes.
    QVERIFY(layout->isVisible());
    QCOMPARE(layout->label("MaterialWidthValue")->text(), before);
    QCOMPARE(m_main->currentPage(), PageId::Layout);
}

void tst_Printing::noPrinterOffersAPdf_data()
{
    QTest::addColumn<bool>("takeOffer");
    QTest::addColumn<QString>("answer"); // the file chosen, in a fresh folder
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("failure");

    QTest::newRow("saved") << true << "page.pdf" << true << QString();
    QTest::newRow("offer declined") << false << "page.pdf" << false << QString();
    QTest::newRow("save dialog cancelled") << true << "" << false << QString();
    // A plain file where the folder should be stops root as well as anyone.
    QTest::newRow("folder cannot be written")
        << true << "not a folder/page.pdf" << false << "The page could not be saved as ";
}

void tst_Printing::noPrinterOffersAPdf()
{
    QFETCH(bool, takeOffer);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(QString, failure);

    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = answer.isEmpty() ? QString() : dir.filePath(answer);
    m_printer->destination.status = PrintDestination::NoDefault;
    m_printer->fileAnswer = file;

    MessageAnswerer answerer(takeOffer);
    QVERIFY(clickPrint(m_main->page(PageId::Layout)));
    QCOMPARE(m_printer->jobs.load(), 0);
    QVERIFY(answerer.texts.value(0).startsWith(QStringLiteral("There is no default printer")));
    if (takeOffer) {
        QCOMPARE(m_printer->suggestedFile,
                 m_home.filePath(QStringLiteral("Documents/Zarvo Kite Bag - Layout.pdf")));
    }
    if (failure.isEmpty()) {
        QCOMPARE(answerer.texts.size(), 1);
    } else {
        QCOMPARE(answerer.texts.size(), 2);
        QVERIFY2(answerer.texts[1].startsWith(failure + file), qPrintable(answerer.texts[1]));
    }

    // A screen reader hears that the page was saved; a failure is told
    // in its message alone.
    QCOMPARE(noticeOn(m_main->page(PageId::Layout)),
             saved ? QStringLiteral("The page was saved as %1.").arg(file) : QString());
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    if (!saved) {
        QCOMPARE(written, QStringList { QStringLiteral("not a folder") });
        return;
    }
    // The same page as on paper: real text, no PRINT, on the locale's sheet.
    QCOMPARE(written.size(), 2);
    QVERIFY(popplerSays(QStringLiteral("pdfinfo"), { file }).contains(QStringLiteral("(A4)")));
    const QString text = popplerSays(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    QVERIFY2(text.contains(QStringLiteral("Drawstring Length =")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("PRINT")));
}

void tst_Printing::printoutShowsThePageAtThePress_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("printed") << int(PrintDestination::Found);
    QTest::newRow("saved as a PDF") << int(PrintDestination::NoDefault);
}

void tst_Printing::printoutShowsThePageAtThePress()
{
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    m_printer->destination.status = PrintDestination::Status(status);
    m_printer->fileAnswer = file;
    PageWindow *layout = m_main->page(PageId::Layout);
    QLabel *materialWidth = layout->label("MaterialWidthValue");
    QCOMPARE(materialWidth->text(), QStringLiteral("58.55"));

    MessageAnswerer answerer(true);
    QTest::mouseClick(layout->label("PrintThisForm"), Qt::LeftButton);
    // The printing system answers on a thread of its own, and the page hears
    // of it only once the windows run again: the slider moves first.
    diameterSlider(*m_main)->setValue(23);
    QCOMPARE(materialWidth->text(), QStringLiteral("74.26"));
    QTRY_VERIFY(!layout->label("PrintThisForm")->isHidden());

    if (status == PrintDestination::Found) {
        QCOMPARE(m_printer->jobs.load(), 1);
        QFile job(file);
        QVERIFY(job.open(QIODevice::WriteOnly));
        job.write(m_printer->jobPdf);
    }
    const QString text = popplerSays(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    QVERIFY2(text.contains(QStringLiteral("58.55")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("74.26")), qPrintable(text));
}

void tst_Printing::systemPrinterTellsWhy_data()
{
    QTest::addColumn<int>("socket");
    QTest::addColumn<QString>("module"); // empty: the one built
    QTest::addColumn<int>("moduleBytes"); // of the one built, copied; 0: none
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offersPdf");

    QTest::newRow("no socket") << int(SchedulerSocket::Missing) << QString() << 0
                               << NoPrintingSystemMessage << true;
    QTest::newRow("connection refused")
        << int(SchedulerSocket::Refusing) << QString() << 0 << NoPrintingSystemMessage << true;
    QTest::newRow("scheduler stopped")
        << int(SchedulerSocket::Silent) << QString() << 0 << NoAnswerMessage << false;
    QTest::newRow("module missing")
        << int(SchedulerSocket::Silent) << "missing.so" << 0 << NoPrintingModuleMessage << true;
    QTest::newRow("module not a library") << int(SchedulerSocket::Silent) << "not a library.so" << 0
                                          << NoPrintingModuleMessage << true;
    // A module cut short used to kill the program inside the loader (SIGBUS).
    for (int bytes : { 64, 1'000, 3'000, 8'000 })
        QTest::addRow("module cut to %d bytes", bytes)
            << int(SchedulerSocket::Refusing) << "kitebag_cups.so" << bytes
            << NoPrintingModuleMessage << true;
    QTest::newRow("module copied whole")
        << int(SchedulerSocket::Refusing) << "kitebag_cups.so"
        << int(QFileInfo(QStringLiteral(KITEBAG_CUPS_MODULE)).size()) << NoPrintingSystemMessage
        << true;
}

void tst_Printing::systemPrinterTellsWhy()
{
    QFETCH(int, socket);
    QFETCH(QString, module);
    QFETCH(int, moduleBytes);
    QFETCH(QString, message);
    QFETCH(bool, offersPdf);

    QTemporaryDir dir;
    SchedulerSocket scheduler(SchedulerSocket::Kind(socket),
                              dir.filePath(QStringLiteral("cups.sock")));
    QVERIFY(scheduler.ready());
    QFile notALibrary(dir.filePath(QStringLiteral("not a library.so")));
    QVERIFY(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library");
    notALibrary.close();
    if (moduleBytes > 0) {
        QFile whole(QStringLiteral(KITEBAG_CUPS_MODULE));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QVERIFY(whole.size() >= moduleBytes);
        QFile copy(dir.filePath(module));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QCOMPARE(copy.write(whole.read(moduleBytes)), qint64(moduleBytes));
    }

    SystemPrinter printer(module.isEmpty() ? QStringLiteral(KITEBAG_CUPS_MODULE)
                                           : dir.filePath(module));
    MainWindow main(&printer);
    main.show();
    MessageAnswerer answerer;
    QVERIFY(clickPrint(main.page(PageId::Layout), 10));
    QCOMPARE(answerer.texts, QStringList { message });
    QCOMPARE(noticeOn(main.page(PageId::Layout)), QString());
    QCOMPARE(answerer.offers, offersPdf ? 1 : 0);
}

void tst_Printing::jobOutcomeTellsWhetherTheJobWasSent_data()
{
    QTest::addColumn<int>("socket");
    QTest::addColumn<int>("size"); // of the document
    QTest::addColumn<int>("outcome");

    // A stopped scheduler's socket takes what fits in its buffers.
    QTest::newRow("document sent whole")
        << int(SchedulerSocket::Silent) << 20'000 << int(JobOutcome::Unconfirmed);
    QTest::newRow("document cut short")
        << int(SchedulerSocket::Silent) << 8'000'000 << int(JobOutcome::NoAnswer);
    QTest::newRow("scheduler gone")
        << int(SchedulerSocket::Missing) << 20'000 << int(JobOutcome::NotPrinted);
}

void tst_Printing::jobOutcomeTellsWhetherTheJobWasSent()
{
    QFETCH(int, socket);
    QFETCH(int, size);
    QFETCH(int, outcome);

    QTemporaryDir dir;
    SchedulerSocket scheduler(SchedulerSocket::Kind(socket),
                              dir.filePath(QStringLiteral("cups.sock")));
    QVERIFY(scheduler.ready());

    // On a thread of its own, as libcups keeps its settings per thread.
    SystemPrinter printer(QStringLiteral(KITEBAG_CUPS_MODULE));
    std::stop_source stop;
    std::future<JobOutcome> job = std::async(std::launch::async, [&] {
        return printer.print(QStringLiteral("Test queue"), QStringLiteral("Test"),
                             QByteArray("%PDF-1.4\n") + QByteArray(size, ' '), stop.get_token());
    });
    // Past libcups' wait of a second for the scheduler's go-ahead, after
    // which it sends the document all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    stop.request_stop();
    QCOMPARE(job.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QCOMPARE(int(job.get()), outcome);
}

void tst_Printing::closingWhileAPrintWaits_data()
{
    QTest::addColumn<bool>("lingers");
    QTest::newRow("printing system silent") << false;
    QTest::newRow("printing system answering after the close") << true;
}

// The user closes the program while the printing system keeps the page
// waiting: the program ends at once, and nothing is printed or said later.
void tst_Printing::closingWhileAPrintWaits()
{
    QFETCH(bool, lingers);
    m_printer->hang = RecordingPrinter::OnQuestion;
    m_printer->lingers = lingers;
    MessageAnswerer answerer;
    QLabel *print = m_main->page(PageId::Layout)->label("PrintThisForm");
    QTest::mouseClick(print, Qt::LeftButton);
    QTRY_COMPARE(m_printer->questions.load(), 1);

    m_main->close();
    delete std::exchange(m_main, nullptr);
    QTest::qWait(1000);
    QCOMPARE(m_printer->jobs.load(), 0);
    QCOMPARE(answerer.texts, QStringList());
}

KITEBAG_APP_TEST_MAIN(tst_Printing)
#include "tst_printing.moc"
