// The program: one application, one main window; everything else hangs off it.
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo Kite Bag"));
    QApplication::setDesktopFileName(QStringLiteral("zarvo-kite-bag"));
    Main window;
    window.show();
    // The Layout page was shown first; the user starts on the main window's sliders.
    window.activateWindow();
    return app.exec();
}
