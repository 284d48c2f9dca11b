// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Page switches in the program as it is: each switch is a mouse click on a
// page button, delivered to the button as the window system would.

#include "applicationsetup.h"
#include "pageswitchclock.h"
#include "windows/mainwindow.h"
#include "windows/windowscale.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

const char *const Buttons[]
    = { "btnIntroduction", "btnLayout", "btnSteps1to4", "btnSteps5to8", "btnSquareBottomDetail" };
const char *const Windows[]
    = { "frm1Introduction", "frm2Layout", "frm3Steps1to4", "frm4Steps5to8", "frm5SquaredEnds" };

void click(QWidget *button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    fitWindowsToScreen(QGuiApplication::primaryScreen());
    MainWindow window;
    PageSwitchClock clock(
        PageSwitchClock::schedule({ 1, 3, 4, 5 }, 5, 4),
        [&window](int page) {
            click(window.findChild<QWidget *>(QLatin1StringView(Buttons[page - 1])));
        },
        [](int page) { return QString::fromLatin1(Windows[page - 1]); });
    window.show();
    window.activateWindow();
    clock.start();
    return app.exec();
}
