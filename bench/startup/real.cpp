// The program exactly as it starts, quitting once the main window and the
// Layout page have both painted.

#include "mainwindow.h"
#include "pagewindow.h"
#include "quitafterfirstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvo Kite Bag"));
    Main window;
    QuitAfterFirstPaint quit { &window, window.page(PageId::Layout) };
    window.show();
    window.activateWindow();
    return app.exec();
}
