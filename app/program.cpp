// The program: one application, one main window; everything else hangs off it.
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo Kite Bag"));
    // The installed desktop entry's name, so the desktop matches windows to it.
    QApplication::setDesktopFileName(QStringLiteral(KITEBAG_APP_ID));
    Main window;
    window.show();
    // The Layout page was shown first; the user starts on the main window's sliders.
    window.activateWindow();
    return app.exec();
}
