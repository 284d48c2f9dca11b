// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// The program: one application, one main window; everything else hangs off it.
#include "applicationsetup.h"
#include "mainwindow.h"
#include "platformchoice.h"

#include <QApplication>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    // Set only while Qt picks its platform: programs started from here, such
    // as the browser behind a link, choose their own. A -platform argument
    // still overrides it.
    const QString platform = choosePlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    // On X11 the desktop links a window to its launcher by WM_CLASS: its
    // instance name is the desktop entry's id, as is the entry's
    // StartupWMClass. Given first, so that a -name of the user's wins.
    char instanceOption[] = "-name";
    char instanceName[] = KITEBAG_APP_ID;
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + std::min(argc, 1), { instanceOption, instanceName });
    arguments.push_back(nullptr);
    int argumentCount = argc + 2;
    QApplication app(argumentCount, arguments.data());
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");

    setUpApplication();
    MainWindow window;
    window.show();
    // The Layout page was shown first; the user starts on the main window's sliders.
    window.activateWindow();
    return app.exec();
}
