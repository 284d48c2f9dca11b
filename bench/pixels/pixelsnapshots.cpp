// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Saves what the program shows in four slider and unit states: every window
// as the screen holds it after the change (the areas repainted since) and as
// a whole repaint, and every printable page as the PDF it prints. Run it for
// two versions of the program and compare the files with compare.sh: a change
// that should not show must leave every image alike.
//
// It drives the program only by object names and by the interface that
// older versions share, so that it builds against them too (build-against.sh).
//
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 pixelsnapshots OUTDIR

#include "applicationsetup.h"
#include "printing/pageprinter.h"
#if __has_include("windows/mainwindow.h")
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"
#else
#include "mainwindow.h"
#include "pagewindow.h"
#endif

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>

namespace {

// A default printer with A4 paper that keeps the PDF it is sent.
class KeepingPrinter : public PagePrinter {
public:
    PrintDestination defaultDestination(std::stop_token) override
    {
        return { PrintDestination::Found, QStringLiteral("Snapshots"),
                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter) };
    }

    JobOutcome print(const QString &, const QString &, const QByteArray &pdf,
                     std::stop_token) override
    {
        const std::lock_guard lock(m_mutex);
        m_pdf = pdf;
        ++m_jobs;
        return JobOutcome::Printed;
    }

    QString askPdfFileName(QWidget *, const QString &) override { return {}; }

    int jobs() const { return m_jobs; }
    QByteArray pdf()
    {
        const std::lock_guard lock(m_mutex);
        return m_pdf;
    }

private:
    std::mutex m_mutex;
    QByteArray m_pdf;
    std::atomic<int> m_jobs = 0;
};

const char *const PageButtons[]
    = { "btnIntroduction", "btnLayout", "btnSteps1to4", "btnSteps5to8", "btnSquareBottomDetail" };

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

// What the screen holds of `window` and the window painted whole.
bool snapshot(QWidget *window, const QString &stem)
{
    // The window's buffer itself, in device pixels: the offscreen screen's
    // grabWindow() cuts a scaled window to its size in logical pixels.
    const auto *buffer = dynamic_cast<const QImage *>(window->backingStore()->paintDevice());
    if (!buffer) {
        std::fprintf(stderr, "%s has no image buffer\n", qPrintable(window->objectName()));
        return false;
    }
    const QImage screen = buffer->copy();
    return save(screen, stem + QStringLiteral("-screen.png"))
        && save(window->grab().toImage(), stem + QStringLiteral("-full.png"));
}

bool printPage(PageWindow *page, KeepingPrinter &printer, const QString &path)
{
    QLabel *print = page->label("PrintThisForm");
    if (!print)
        return true;
    const int before = printer.jobs();
    QTest::mouseClick(print, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return printer.jobs() > before && !print->isHidden(); }, 10000)) {
        std::fprintf(stderr, "no print of %s\n", qPrintable(page->objectName()));
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(printer.pdf()) > 0;
}

PageWindow *shownPage()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<PageWindow *>(window); page && page->isVisible())
            return page;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    setUpApplication();
    KeepingPrinter printer;
    MainWindow main(&printer);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    settle();

    auto *diameter = main.findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    auto *length = main.findChild<QSlider *>(QStringLiteral("LengthSlider"));
    auto *imperial = main.findChild<QRadioButton *>(QStringLiteral("optImperial"));
    auto *metric = main.findChild<QRadioButton *>(QStringLiteral("optMetric"));
    const auto button
        = [&main](const char *name) { return main.findChild<QLabel *>(QLatin1StringView(name)); };

    const std::pair<const char *, std::function<void()>> states[] = {
        { "metric-18-79", [] {} },
        { "metric-100-200",
          [&] {
              diameter->setValue(100);
              length->setValue(200);
          } },
        { "imperial-switched", [&] { imperial->setChecked(true); } },
        // Where the unit labels no longer show their design captions.
        { "metric-switched-back", [&] { metric->setChecked(true); } },
    };
    bool ok = true;
    for (const auto &[state, change] : states) {
        // The change is made with the Layout page shown, so that what the
        // screen holds of it is the start-up paint plus the repaints since.
        change();
        settle();
        const QDir out(QString::fromLocal8Bit(argv[1]) + u'/' + QLatin1StringView(state));
        QDir().mkpath(out.path());
        ok &= snapshot(&main, out.filePath(QStringLiteral("Main")));
        ok &= snapshot(shownPage(), out.filePath(QStringLiteral("frm2Layout-changed")));
        for (const char *name : PageButtons) {
            QTest::mouseClick(button(name), Qt::LeftButton);
            settle();
            PageWindow *page = shownPage();
            if (!page) {
                std::fprintf(stderr, "%s showed no page\n", name);
                return 1;
            }
            const QString stem = out.filePath(page->objectName());
            ok &= snapshot(page, stem)
                && printPage(page, printer, stem + QStringLiteral("-paper.pdf"));
        }
        QTest::mouseClick(button("btnLayout"), Qt::LeftButton);
        settle();
    }
    return ok ? 0 : 1;
}
