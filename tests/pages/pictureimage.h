#pragma once

#include "pagecontent.h"
#include "pagepicture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// A page's picture rendered as the page shows it, for tests that look at
// chosen pixels: over white, the picture at its place in the client area.
inline QImage renderPictureOnPage(PageId page)
{
    QImage image(541, 575, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(QPointF(PageContentFor(page).pictureOrigin) / TwipsPerPixel);
    RenderPagePicture(painter, PictureFor(page));
    return image;
}

// The page pixel that a point of the picture falls in.
inline QPoint pagePixelOf(PageId page, QPointF units)
{
    const QPointF origin = QPointF(PageContentFor(page).pictureOrigin) / TwipsPerPixel;
    return QPoint(int(std::floor(origin.x() + units.x() * PixelsPerPictureUnit)),
                  int(std::floor(origin.y() + units.y() * PixelsPerPictureUnit)));
}

// Colours as painted: a fill that covers most of a pixel comes within a few
// steps of its colour; a line 1.5 pixels thick darkens each pixel it crosses.
inline bool isNear(QRgb actual, QRgb expected, int tolerance = 24)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
        && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// Black, or nearly: no channel bright (the blue fabric is dark by grey level alone).
inline bool isDark(QRgb actual)
{
    return qMax(qMax(qRed(actual), qGreen(actual)), qBlue(actual)) < 90;
}
