// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/platformchoice.h"

QString choosePlatform(const QProcessEnvironment &environment)
{
    // Qt ignores an empty QT_QPA_PLATFORM, and so does this choice.
    const auto isSet
        = [&environment](const QString &name) { return !environment.value(name).isEmpty(); };
    if (isSet(QStringLiteral("QT_QPA_PLATFORM")))
        return {};
    if (isSet(QStringLiteral("WAYLAND_DISPLAY")) && isSet(QStringLiteral("DISPLAY")))
        return QStringLiteral("xcb;wayland");
    return {};
}
