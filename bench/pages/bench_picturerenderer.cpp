// Median time to paint the Layout page's picture into an image of the page's
// client area, as the page does on every repaint.
#include "pagepicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    const PagePicture &picture = PictureFor(PageId::Layout);
    QImage image(541, 575, QImage::Format_ARGB32_Premultiplied);
    auto renderOnce = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(0, 16);
        RenderPagePicture(painter, picture);
    };
    renderOnce(); // fonts and glyph caches warm up once, as on the first paint

    std::vector<double> micros;
    micros.reserve(iterations);
    for (int i = 0; i < iterations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderOnce();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("Layout picture, 541x575 image, %d renders: median %.1f us, min %.1f us, "
                "90th percentile %.1f us\n",
                iterations, micros[micros.size() / 2], micros.front(),
                micros[micros.size() * 9 / 10]);
    return 0;
}
