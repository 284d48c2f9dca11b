// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Memory after use: the program as it starts, then every page visited with
// its button and the Steps 1 to 4 page printed once on the default printer.
// Prints the resident set at the first complete paint and after all that,
// with the peak, and the program's own memory (anonymous and shared, without
// the pages of libraries and fonts it maps), in KiB:
//   "rss <at start> <after use> <peak> own <at start> <after use>"
// With --no-print, the pages are only shown.

#include "applicationsetup.h"
#include "firstpaintreport.h"
#include "printing/systemprinter.h"
#include "widgets/clicklabel.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"
#include "windows/windowscale.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// A line of /proc/self/status, such as VmRSS, in KiB.
long statusFigure(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long ownMemory()
{
    return statusFigure("RssAnon") + statusFigure("RssShmem");
}

void click(QWidget *window, const char *name)
{
    auto *label = window->findChild<ClickLabel *>(QLatin1StringView(name));
    if (!label) {
        std::fprintf(stderr, "no %s\n", name);
        QCoreApplication::exit(1);
        return;
    }
    label->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    fitWindowsToScreen(QGuiApplication::primaryScreen());
    // The program's printing module lies beside the program, not the bench.
    SystemPrinter printer(QStringLiteral(KITEBAG_CUPS_MODULE));
    MainWindow window(&printer);
    long atStart = 0;
    long ownAtStart = 0;
    FirstPaintReport report({ &window, window.page(PageId::Layout) }, [&] {
        atStart = statusFigure("VmRSS");
        ownAtStart = ownMemory();
        // Each step waits for the one before to have been painted.
        const char *const buttons[] = { "btnIntroduction",       "btnSteps1to4", "btnSteps5to8",
                                        "btnSquareBottomDetail", "btnLayout",    "btnSteps1to4" };
        int delay = 0;
        for (const char *button : buttons)
            QTimer::singleShot(delay += 300, &window,
                               [&window, button] { click(&window, button); });
        if (!QCoreApplication::arguments().contains(QStringLiteral("--no-print"))) {
            QTimer::singleShot(delay += 300, &window, [&window] {
                click(window.page(PageId::Steps1to4), "PrintThisForm");
            });
        }
        QTimer::singleShot(delay += 1000, &window, [&] {
            std::printf("rss %ld %ld %ld own %ld %ld\n", atStart, statusFigure("VmRSS"),
                        statusFigure("VmHWM"), ownAtStart, ownMemory());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    window.show();
    window.activateWindow();
    return app.exec();
}
