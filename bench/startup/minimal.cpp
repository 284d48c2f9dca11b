// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// One label in one window: what any Qt Widgets program pays to start. It
// reports when the window has painted, and quits.

#include "firstpaintreport.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zarvo Kite Bag"));
    label.setWindowTitle(QStringLiteral("startup-minimal"));
    label.setMinimumSize(235, 40);
    FirstPaintReport report { &label };
    label.show();
    return app.exec();
}
