// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "applicationsetup.h"

#include "accessibility/accessibility.h"
#include "platform/bundledfonts.h"
#include "platform/desktoplanguage.h"
#include "platform/nooverflowiconstyle.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Zarvo Kite Bag"));
    // The installed desktop entry's name, so the desktop matches windows to it.
    QApplication::setDesktopFileName(QStringLiteral(KITEBAG_APP_ID));
    // Before the first widget, which takes the application's font as it is.
    installFontSubstitutes();
    installDesktopLanguage();
    installAccessibleInterfaces();
    installNoOverflowIconStyle();
}
