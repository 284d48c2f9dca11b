// How long one slider step takes: CalculateBag with its twelve label writes
// and the diagram redraw, plus the repaint of the Layout page it causes; and
// how long a whole repaint of the Layout page takes. Prints medians.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/app/bench_slider_step

#include "main.h"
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
    PageWindow *layout = window.page(PageId::Layout);
    auto *diameter = window.findChild<QSlider *>(QStringLiteral("DiameterSlider"));
    QApplication::processEvents();

    const int runs = 2000;
    const double calculate
        = medianMicroseconds(runs, [&](int i) { diameter->setValue(7 + i % 94); });
    const double stepAndRepaint = medianMicroseconds(runs, [&](int i) {
        diameter->setValue(7 + (i * 37) % 94);
        QApplication::processEvents(); // the repaints the step asked for
    });
    const double repaint = medianMicroseconds(runs, [&](int) { layout->repaint(); });

    std::printf("slider step, CalculateBag only:          median %8.1f us\n", calculate);
    std::printf("slider step with Layout page repaint:    median %8.1f us\n", stepAndRepaint);
    std::printf("whole Layout page repaint:               median %8.1f us\n", repaint);
    return 0;
}
