// How long one slider step takes: CalculateBag with its twelve label writes
// and the diagram redraw, plus the repaint of the Layout page it causes; and
// how long a whole repaint of each page takes once its picture is cached,
// the pages taking turns so that they share the machine's noise alike.
// Prints medians.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/app/bench_slider_step

#include "mainwindow.h"
#include "pagewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <typename Step> double medianMicroseconds(int runs, Step step)
{
    std::vector<double> times;
    times.reserve(runs);
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        step(i);
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Main window;
    window.show();
    auto *diameter = window.findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    QApplication::processEvents();

    const int runs = 2000;
    const double calculate
        = medianMicroseconds(runs, [&](int i) { diameter->setValue(7 + i % 94); });
    const double stepAndRepaint = medianMicroseconds(runs, [&](int i) {
        diameter->setValue(7 + (i * 37) % 94);
        QApplication::processEvents(); // the repaints the step asked for
    });

    std::printf("slider step, CalculateBag only:          median %8.1f us\n", calculate);
    std::printf("slider step with Layout page repaint:    median %8.1f us\n", stepAndRepaint);

    // Every page shown once, so each has its picture cached, then repainted in turn.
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
        std::vector<double> &times = repaints[p];
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        std::printf("whole page repaint, %-18s median %8.1f us\n",
                    qPrintable(window.page(AllPages[p])->title()), times[times.size() / 2]);
    }
    return 0;
}
