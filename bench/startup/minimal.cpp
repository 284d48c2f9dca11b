// One label in one window: what any Qt Widgets program pays to start. It
// quits once the window has painted.

#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zarvo Kite Bag"));
    label.setWindowTitle(QStringLiteral("startup-minimal"));
    label.setMinimumSize(235, 40);
    QuitAfterFirstPaint quit { &label };
    label.show();
    return app.exec();
}
