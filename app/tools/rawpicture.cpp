// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// Turns a PNG into the raw pixels the program shows without decoding them:
// its width and height as two 32-bit numbers, then its rows as Qt's RGB32.
// Run by the build, so the PNG stays the one source of the picture. With a
// size, the picture is stretched to it first, as the program would stretch
// it to fill its place on the screen, so that the program need not.
//
//   kitebag_rawpicture IN.png OUT.rgb [WIDTHxHEIGHT]

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    int width = 0;
    int height = 0;
    if ((argc != 3 && argc != 4)
        || (argc == 4
            && (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0
                || height <= 0))) {
        std::fprintf(stderr, "usage: %s IN.png OUT.rgb [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    QImage picture
        = QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    // Stretched as Photograph::showPictureFor() stretches a picture that does not fill its place.
    if (width > 0 && picture.size() != QSize(width, height))
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QFile out(QString::fromLocal8Bit(argv[2]));
    const quint32 size[2] = { quint32(picture.width()), quint32(picture.height()) };
    bool written = out.open(QIODevice::WriteOnly)
        && out.write(reinterpret_cast<const char *>(size), sizeof size) == sizeof size;
    for (int y = 0; written && y < picture.height(); ++y) {
        const qint64 row = qint64(picture.width()) * 4;
        written = out.write(reinterpret_cast<const char *>(picture.constScanLine(y)), row) == row;
    }
    written = written && out.flush();
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
