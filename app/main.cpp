// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// The program: one application, one main window; everything else hangs off it.
#include "applicationsetup.h"
#include "platform/platformchoice.h"
#include "windows/mainwindow.h"
#include "windows/windowscale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Set only while Qt picks its platform: programs started from here, such
    // as the browser behind a link, choose their own. A -platform argument
    // still overrides it.
    const QString platform = choosePlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    QApplication app(argc, argv);
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");

    setUpApplication();
    // Where the desktop's scale would cut the windows' bottoms off, a
    // smaller one keeps PRINT and every button on the screen.
    fitWindowsToScreen(QGuiApplication::primaryScreen());
    MainWindow window;
    window.show();
    // The user starts on the main window's sliders.
    window.activateWindow();
    return app.exec();
}
