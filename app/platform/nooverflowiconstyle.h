// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The application's style as it is, except that it has no icon for a menu
// bar's overflow button. The menu bar asks for that icon as it is made, and
// Qt reads it by loading every image plugin it has, which start-up pays for.
// The main window's two menus always fit, so the button never shows.
class NoOverflowIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts a NoOverflowIconStyle over the application's style, once.
void installNoOverflowIconStyle();
