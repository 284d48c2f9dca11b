// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Median time to paint each page's picture into an image of the page's client
// area, as a page does when it is painted whole, with a renderer kept for the
// picture as a page keeps it. The pages take turns, so the machine's noise
// falls on all of them alike; the first, cold render of each, which lays the
// text out, is reported apart, as a page's first paint pays it.
#include "pagecontent.h"
#include "pagepicture.h"
#include "picturerenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    std::vector<PictureRenderer> renderers;
    for (PageId page : AllPages)
        renderers.emplace_back(pictureFor(page));
    QImage image(541, 575, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    auto renderOnce = [&](PageId page) {
        timer.start();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(QPointF(pageContentFor(page).pictureOrigin) / TwipsPerPixel);
        renderers[static_cast<int>(page) - 1].render(painter);
        painter.end();
        return timer.nsecsElapsed() / 1000.0;
    };

    std::vector<double> cold;
    for (PageId page : AllPages)
        cold.push_back(renderOnce(page));
    std::vector<std::vector<double>> micros(std::size(AllPages));
    for (int i = 0; i < iterations; ++i) {
        for (std::size_t p = 0; p < std::size(AllPages); ++p)
            micros[p].push_back(renderOnce(AllPages[p]));
    }

    std::printf("picture render into a 541x575 image, %d rounds:\n", iterations);
    for (std::size_t p = 0; p < std::size(AllPages); ++p) {
        std::vector<double> &times = micros[p];
        std::sort(times.begin(), times.end());
        std::printf("  %-18s cold %8.1f us, median %8.1f us, min %8.1f us, 90th %8.1f us\n",
                    pageContentFor(AllPages[p]).windowName, cold[p], times[times.size() / 2],
                    times.front(), times[times.size() * 9 / 10]);
    }
    return 0;
}
