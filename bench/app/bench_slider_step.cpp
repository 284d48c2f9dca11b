// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// How long one slider step takes: calculateBag with its twelve label writes
// and the diagram redraw, plus the repaint of the Layout page it causes; and
// how long a whole repaint of each page takes, the pages taking turns so that
// they share the machine's noise alike. Prints medians and ranges, at device
// pixel ratio 1 or at the ratio given, where a page has four times the pixels.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/app/bench_slider_step [--ratio 2]

#include "applicationsetup.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Summary {
    double median, minimum, maximum;
};

Summary summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times.front(), times.back() };
}

template <typename Step> Summary timeMicroseconds(int runs, Step step)
{
    std::vector<double> times;
    times.reserve(runs);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        step(i);
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return summarise(std::move(times));
}

void print(const char *what, Summary time)
{
    std::printf("%-40s median %8.1f us (%.1f..%.1f)\n", what, time.median, time.minimum,
                time.maximum);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's own scaling, as on a 200 % screen; set before the application starts.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--ratio") == 0)
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    }
    QApplication app(argc, argv);
    setUpApplication();
    MainWindow window;
    window.show();
    auto *diameter = window.findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    QApplication::processEvents();

    const int runs = 2000;
    const Summary calculate
        = timeMicroseconds(runs, [&](int i) { diameter->setValue(7 + i % 94); });
    const Summary stepAndRepaint = timeMicroseconds(runs, [&](int i) {
        diameter->setValue(7 + (i * 37) % 94);
        QApplication::processEvents(); // the repaints the step asked for
    });

    std::printf("device pixel ratio %g\n", window.page(PageId::Layout)->devicePixelRatioF());
    print("slider step, calculateBag only:", calculate);
    print("slider step with Layout page repaint:", stepAndRepaint);

    // Every page shown and painted once, then repainted in turn.
    for (PageId id : AllPages) {
        window.page(id)->show();
        QApplication::processEvents(); // exposed, so a repaint really paints
        window.page(id)->repaint();
    }
    std::vector<std::vector<double>> repaints(std::size(AllPages));
    QElapsedTimer timer;
    for (int i = 0; i < runs / 4; ++i) {
        for (std::size_t p = 0; p < std::size(AllPages); ++p) {
            PageWindow *page = window.page(AllPages[p]);
            timer.start();
            page->repaint();
            repaints[p].push_back(timer.nsecsElapsed() / 1000.0);
        }
    }
    for (std::size_t p = 0; p < std::size(AllPages); ++p) {
        const QByteArray what
            = "whole page repaint, " + window.page(AllPages[p])->title().toLatin1();
        print(what.constData(), summarise(repaints[p]));
    }
    return 0;
}
