// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "unitsystem.h"
#include "windows/mainwindow.h"
#include "windows/pagewindow.h"

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <functional>

// The page tests work the main window as a user does and look at a page as
// the screen shows it.

// A page window as the screen shows it: the picture with the labels over it.
inline QImage renderPage(PageWindow *page)
{
    QImage image(page->size(), QImage::Format_RGB32);
    page->render(&image);
    return image;
}

// The columns of `area`, left to right, in which `inks(x, y)` holds for a
// pixel of some row.
inline QList<int> inkedColumns(QRect area, const std::function<bool(int x, int y)> &inks)
{
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (inks(x, y)) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// Clicks the page's button in the main window; true when the page then shows.
inline bool showPage(MainWindow &main, PageId page)
{
    // By page number, as the buttons stand from the top.
    static const char *const Buttons[] = { "btnIntroduction", "btnLayout", "btnSteps1to4",
                                           "btnSteps5to8", "btnSquareBottomDetail" };
    const char *button = Buttons[int(page) - 1];
    QTest::mouseClick(main.findChild<QLabel *>(QLatin1StringView(button)), Qt::LeftButton);
    return main.page(page)->isVisible();
}

inline QSlider *diameterSlider(MainWindow &main)
{
    return main.findChild<QSlider *>(QStringLiteral("DiameterSlider"));
}

inline QSlider *lengthSlider(MainWindow &main)
{
    return main.findChild<QSlider *>(QStringLiteral("LengthSlider"));
}

inline void setSliders(MainWindow &main, int diameter, int length)
{
    diameterSlider(main)->setValue(diameter);
    lengthSlider(main)->setValue(length);
}

// Clicks the option of a unit system on its indicator, as the middle of a
// wide radio button can be blank; true when the option is then chosen.
inline bool chooseUnits(MainWindow &main, UnitSystem units)
{
    auto *option = main.findChild<QRadioButton *>(units == UnitSystem::Imperial
                                                      ? QStringLiteral("optImperial")
                                                      : QStringLiteral("optMetric"));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    return option->isChecked();
}
