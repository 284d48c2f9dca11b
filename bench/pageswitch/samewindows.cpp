// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// A yardstick for page switches: a main window and page windows of the
// program's sizes, painted plain. A switch hides the page shown and shows
// another beside the main window, as the program does; a page window is made
// when first shown. What the program takes beyond this is its own.

#include "pageswitchclock.h"

#include <QApplication>
#include <QLabel>

#include <array>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.setFixedSize(235, 577); // the client area and the menu bar
    auto *label = new QLabel(QStringLiteral("Zarvo Kite Bag"), &main);
    label->move(10, 10);

    std::array<std::unique_ptr<QWidget>, 5> pages;
    QWidget *shown = nullptr;
    const auto show = [&](int number) {
        std::unique_ptr<QWidget> &page = pages[number - 1];
        if (!page) {
            page = std::make_unique<QWidget>(nullptr, Qt::Tool);
            page->setObjectName(QStringLiteral("page%1").arg(number));
            page->setFixedSize(541, 575);
            page->setAutoFillBackground(true);
            page->setPalette(QPalette(Qt::white));
        }
        if (shown)
            shown->hide();
        shown = page.get();
        shown->move(main.frameGeometry().topRight() + QPoint(1, 0));
        shown->show();
        shown->activateWindow();
    };

    PageSwitchClock clock(PageSwitchClock::schedule({ 1, 3, 4, 5 }, 5, 4), show,
                          [](int number) { return QStringLiteral("page%1").arg(number); });
    main.show();
    show(2);
    clock.start();
    return app.exec();
}
