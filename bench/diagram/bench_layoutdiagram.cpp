// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// How long one run of the Layout page's drawing takes: clearSurface and
// drawLayoutDiagram on the retained image, as every slider step does, at
// device pixel ratios 1 and 2; and, for comparison, one vector replay as
// printing does. Prints the median and spread of many runs.

#include "bagdimensions.h"
#include "layoutdiagram.h"
#include "retainedsurface.h"
#include "unitconstants.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 2000;

struct Timing {
    double median;
    double low; // 5th percentile
    double high; // 95th percentile
};

Timing measure(const std::function<void(int)> &run)
{
    for (int i = 0; i < 50; ++i) // warm the caches
        run(i);
    std::vector<double> micros;
    micros.reserve(Runs);
    for (int i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return { micros[Runs / 2], micros[Runs / 20], micros[Runs - Runs / 20] };
}

void report(const char *what, const Timing &timing)
{
    std::printf("%-52s median %8.1f us   (5%% %8.1f, 95%% %8.1f)\n", what, timing.median,
                timing.low, timing.high);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    const UnitConstants metric = unitConstantsFor(UnitSystem::Metric);
    // A drag of the diameter slider over its whole range, as the user makes it.
    std::vector<BagDimensions> drag;
    for (int d = 7; d <= 100; ++d)
        drag.push_back(computeBagDimensions(UnitSystem::Metric, d, 79));
    const BagDimensions largest = computeBagDimensions(UnitSystem::Metric, 100, 200);

    for (const qreal ratio : { qreal(1), qreal(2) }) {
        RetainedSurface surface(QSize(541, 575), Qt::white);
        surface.setDevicePixelRatio(ratio);
        char label[96];

        std::snprintf(label, sizeof label, "clear + draw, diameter drag, ratio %g", ratio);
        report(label, measure([&](int i) {
                   surface.clearSurface();
                   drawLayoutDiagram(surface, metric, drag[i % drag.size()]);
               }));

        std::snprintf(label, sizeof label, "clear + draw, largest bag 100/200, ratio %g", ratio);
        report(label, measure([&](int) {
                   surface.clearSurface();
                   drawLayoutDiagram(surface, metric, largest);
               }));
    }

    RetainedSurface surface(QSize(541, 575), Qt::white);
    drawLayoutDiagram(surface, metric, computeBagDimensions(UnitSystem::Metric, 18, 79));
    QImage page(541 * 6, 575 * 6, QImage::Format_RGB32); // about 600 dpi
    report("vector replay at 6x (print), start-up bag", measure([&](int) {
               QPainter painter(&page);
               painter.scale(6, 6);
               surface.paintVectors(painter);
           }));
    return 0;
}
