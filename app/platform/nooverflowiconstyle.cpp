// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/nooverflowiconstyle.h"

#include <QApplication>

QIcon NoOverflowIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                        const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

void installNoOverflowIconStyle()
{
    if (qobject_cast<NoOverflowIconStyle *>(QApplication::style()))
        return;
    // By name: the application deletes the style it replaces, so the proxy
    // makes a base of its own.
    QApplication::setStyle(new NoOverflowIconStyle(QApplication::style()->name()));
}
