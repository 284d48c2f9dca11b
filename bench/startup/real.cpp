// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// The program exactly as it starts, reporting when the main window and the
// Layout page have both painted, and quitting then.

#include "applicationsetup.h"
#include "firstpaintreport.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"
#include "windows/windowscale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    fitWindowsToScreen(QGuiApplication::primaryScreen());
    MainWindow window;
    FirstPaintReport report { &window, window.page(PageId::Layout) };
    window.show();
    window.activateWindow();
    return app.exec();
}
