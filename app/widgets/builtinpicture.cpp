// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/builtinpicture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <cstring>

// Reads the program's compiled-in pictures: PNGs through the PNG reader alone, raw pixel resources
// by pointing a QImage at the resource's own bytes once their header, size and alignment check
// out, and the window icon from one or two PNGs.
QImage loadBuiltInPicture(const QString &resource)
{
    QImageReader reader(resource, "png");
    // With detection off, the reader uses only the PNG format named above.
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    // A picture missing from the build is the program's fault, never the user's.
    Q_ASSERT_X(!picture.isNull(), "LoadBuiltInPicture", qPrintable(resource));
    return picture;
}

QImage builtInPixels(const QString &resource)
{
    const QResource file(resource);
    quint32 size[2] = {};
    const qint64 header = sizeof size;
    // Only uncompressed data is the pixels themselves; the header must also fit.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || file.size() < header) {
        Q_ASSERT_X(false, "builtInPixels", qPrintable(resource));
        return {};
    }
    std::memcpy(size, file.data(), header);
    const qint64 bytesPerLine = qint64(size[0]) * 4;
    const uchar *pixels = file.data() + header;
    // For example, a 3 by 2 picture must be 8 + 12 × 2 = 32 bytes, and RGB32 pixels must start on
    // a four-byte boundary.
    if (file.size() != header + bytesPerLine * size[1]
        || reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
        Q_ASSERT_X(false, "builtInPixels", qPrintable(resource));
        return {};
    }
    return QImage(pixels, int(size[0]), int(size[1]), bytesPerLine, QImage::Format_RGB32);
}

QIcon builtInWindowIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(loadBuiltInPicture(QStringLiteral(":/icon.png"))));
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(QPixmap::fromImage(loadBuiltInPicture(QStringLiteral(":/icon@2x.png"))));
    return icon;
}
