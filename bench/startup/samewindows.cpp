// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// A yardstick for what the windows alone cost: two empty windows the sizes
// of the program's, the main window's with one label, painted plain. At a
// high pixel ratio their buffers are most of what a start-up pays beyond the
// one-label program. Reports when both have painted, and quits.

#include "firstpaintreport.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget main;
    main.setWindowTitle(QStringLiteral("startup-samewindows"));
    main.setFixedSize(235, 577); // the client area and the menu bar
    auto *label = new QLabel(QStringLiteral("Zarvo Kite Bag"), &main);
    label->move(10, 10);
    QWidget page(nullptr, Qt::Tool);
    page.setFixedSize(541, 575);
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    FirstPaintReport report { &main, &page };
    page.move(238, 0);
    page.show();
    main.show();
    return app.exec();
}
