#include "mainwindow.h"
#include "pageprinter.h"
#include "pagewindow.h"
#include "systemprinter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the default printer: renders the page the way the real one
// does, into an image, and notes what the PRINT label looked like meanwhile.
class RecordingPrinter : public PagePrinter {
public:
    QString printerName = QStringLiteral("Test queue");
    bool succeeds = true;
    int jobs = 0;
    QImage lastPage;
    bool printLabelVisibleWhilePrinting = true;

    PrintResult printPage(PageWindow &page) override
    {
        if (printerName.isEmpty())
            return { PrintResult::NoDefaultPrinter, {} };
        ++jobs;
        printLabelVisibleWhilePrinting = page.label("PrintThisForm")->isVisible();
        lastPage = QImage(page.size(), QImage::Format_ARGB32);
        lastPage.fill(Qt::green);
        QPainter painter(&lastPage);
        page.renderForPaper(painter);
        return { succeeds ? PrintResult::Printed : PrintResult::NotPrinted, printerName };
    }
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

} // namespace

class tst_Printing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printedPageLeavesOutThePrintLabel_data();
    void printedPageLeavesOutThePrintLabel();
    void printedLayoutCarriesTheDiagram();
    void paperGetsVectorsAndText();
    void missingOrFailingPrinterIsReported_data();
    void missingOrFailingPrinterIsReported();

private:
    QString clickPrintAndCatchMessage(PageWindow *page);

    RecordingPrinter *m_printer = nullptr;
    Main *m_main = nullptr;
};

void tst_Printing::init()
{
    m_printer = new RecordingPrinter;
    m_main = new Main(m_printer);
    m_main->show();
}

void tst_Printing::cleanup()
{
    delete m_main;
    delete m_printer;
}

QString tst_Printing::clickPrintAndCatchMessage(PageWindow *page)
{
    // A message box is modal: read and dismiss it from inside its own loop.
    QString message;
    // The timer dies with this call: when no box opens, it must not fire in a
    // later event loop and write to a `message` that is gone by then.
    QObject thisCall;
    QTimer::singleShot(0, &thisCall, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(page->label("PrintThisForm"), Qt::LeftButton);
    return message;
}

void tst_Printing::printedPageLeavesOutThePrintLabel_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Layout") << int(PageId::Layout);
    QTest::newRow("Steps 1 to 4") << int(PageId::Steps1to4);
    QTest::newRow("Steps 5 to 8") << int(PageId::Steps5to8);
    QTest::newRow("Squared bag ends") << int(PageId::SquaredEnds);
}

void tst_Printing::printedPageLeavesOutThePrintLabel()
{
    QFETCH(int, page);
    PageWindow *shown = m_main->page(PageId(page));
    QVERIFY(shown->label("PrintThisForm")->isVisible() || !shown->isVisible());
    shown->show();

    QCOMPARE(clickPrintAndCatchMessage(shown), QString());
    QCOMPARE(m_printer->jobs, 1);
    QVERIFY(!m_printer->printLabelVisibleWhilePrinting);
    QVERIFY(shown->label("PrintThisForm")->isVisible());

    // No pink of the PRINT label on paper; the yellow title is there.
    const QImage &paper = m_printer->lastPage;
    QCOMPARE(countPixels(paper, 0xFFC0C0), 0);
    QVERIFY(countPixels(paper, 0xFFFF00) > 500);
    // And the page on screen still has its PRINT label.
    QImage screen(shown->size(), QImage::Format_ARGB32);
    shown->render(&screen);
    QVERIFY(countPixels(screen, 0xFFC0C0) > 100);
}

void tst_Printing::printedLayoutCarriesTheDiagram()
{
    clickPrintAndCatchMessage(m_main->page(PageId::Layout));
    // The start-up figures: the material rectangle is centred on (133, 400).
    QCOMPARE(m_printer->lastPage.pixel(133, 400) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(m_printer->lastPage.pixel(473, 400) & 0xFFFFFF, 0xFF0000u);
}

void tst_Printing::paperGetsVectorsAndText()
{
    // A printer device, writing the job to a file instead of a queue.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("layout.pdf")));
    QVERIFY(SystemPrinter::printOn(printer, *m_main->page(PageId::Layout)));

    QFile file(printer.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // Text goes to paper as text in an embedded font, not as one big bitmap
    // of the page at whatever resolution.
    QVERIFY(pdf.contains("/BaseFont /") && pdf.contains("LiberationSans"));
    QVERIFY2(!pdf.contains("/Subtype /Image"), "the page was printed as a bitmap");
}

void tst_Printing::missingOrFailingPrinterIsReported_data()
{
    QTest::addColumn<QString>("printerName");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("no default printer") << QString() << true << 0 << "There is no default printer";
    QTest::newRow("print job fails")
        << "Broken queue" << false << 1 << "The page could not be printed on Broken queue";
}

void tst_Printing::missingOrFailingPrinterIsReported()
{
    QFETCH(QString, printerName);
    QFETCH(bool, succeeds);
    QFETCH(int, jobs);
    QFETCH(QString, messageStart);

    m_printer->printerName = printerName;
    m_printer->succeeds = succeeds;
    PageWindow *layout = m_main->page(PageId::Layout);
    const QString before = layout->label("MaterialWidthValue")->text();

    QVERIFY(clickPrintAndCatchMessage(layout).startsWith(messageStart));
    QCOMPARE(m_printer->jobs, jobs);
    // Nothing else changes.
    QVERIFY(layout->isVisible());
    QVERIFY(layout->label("PrintThisForm")->isVisible());
    QCOMPARE(layout->label("MaterialWidthValue")->text(), before);
    QCOMPARE(m_main->currentPage(), std::optional(PageId::Layout));
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
