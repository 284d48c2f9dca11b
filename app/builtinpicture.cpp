// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "builtinpicture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

QImage loadBuiltInPicture(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    // A picture missing from the build is the program's fault, never the user's.
    Q_ASSERT_X(!picture.isNull(), "LoadBuiltInPicture", qPrintable(resource));
    return picture;
}

QIcon builtInWindowIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(loadBuiltInPicture(QStringLiteral(":/icon.png"))));
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(QPixmap::fromImage(loadBuiltInPicture(QStringLiteral(":/icon@2x.png"))));
    return icon;
}
