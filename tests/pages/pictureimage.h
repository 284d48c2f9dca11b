// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagecontent.h"
#include "pagepicture.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <climits>
#include <cmath>

// A page's client area, where its picture is shown.
inline constexpr QSize PageClientSize(541, 575);

inline double toPixels(double units)
{
    return units * PixelsPerPictureUnit;
}

// Where a page puts its picture's top-left corner, in page pixels.
inline QPointF pictureOriginOf(PageId page)
{
    return QPointF(pageContentFor(page).pictureOrigin) / TwipsPerPixel;
}

// A picture rendered with its top-left corner at `origin` of an image of
// `size`, over `background`. Over transparent, what the picture leaves
// unpainted keeps alpha 0 and a thin figure shows how much of a pixel it covers.
inline QImage renderPicture(const PagePicture &picture, QPointF origin, QColor background,
                            QSize size = PageClientSize)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(origin);
    renderPagePicture(painter, picture);
    painter.end();
    return image;
}

// A page's picture at its place in the client area: over white, as the page
// shows it, or over transparent, as the page lays it over its background.
inline QImage renderPictureOnPage(PageId page, QColor background = Qt::white)
{
    return renderPicture(pictureFor(page), pictureOriginOf(page), background);
}

// The page pixel that a point of the picture falls in.
inline QPoint pagePixelOf(PageId page, QPointF units)
{
    const QPointF origin = pictureOriginOf(page);
    return QPoint(int(std::floor(origin.x() + toPixels(units.x()))),
                  int(std::floor(origin.y() + toPixels(units.y()))));
}

// Where a step's heading, "STEP n", puts its letters: from 350 units above
// its baseline down to it, 1700 units along.
inline QRect stepHeadingArea(PageId page, QPointF baseline)
{
    return QRect(pagePixelOf(page, baseline - QPointF(0, 350)),
                 pagePixelOf(page, baseline + QPointF(1700, 0)));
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

// Exactly `colour`, covering at least `alpha` of the pixel: antialiased fills
// may leave a whole pixel a hair short of opaque.
inline bool isSolid(QRgb actual, QRgb colour, int alpha = 250)
{
    return qAlpha(actual) >= alpha && (actual & RGB_MASK) == (colour & RGB_MASK);
}

// Painted over nearly all of the pixel: a rule 40 units high spans 1.5
// pixels and may cover no row whole.
inline bool isCovered(QRgb actual)
{
    return qAlpha(actual) >= 224;
}

// Ink over white: more than about half of the pixel covered.
inline bool isInk(QRgb actual)
{
    return qGray(actual) < 128;
}

// The first and last columns from `fromX` to `toX` with ink in one line of
// text of `page`'s picture, rendered over white: between the line's x-height
// and its baseline, so that the lines above and below stay out; {-1, -1} if
// none. The baseline and the character height are in picture units.
inline QPair<int, int> inkedColumns(const QImage &image, PageId page, double baseline, double size,
                                    int fromX = 0, int toX = INT_MAX)
{
    const double originY = pictureOriginOf(page).y();
    const int top = int(std::ceil(originY + toPixels(baseline - 0.7 * size)));
    const int bottom = int(std::ceil(originY + toPixels(baseline))) - 1;
    int left = -1;
    int right = -1;
    for (int x = qMax(0, fromX); x <= qMin(image.width() - 1, toX); ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (isInk(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return { left, right };
}

// What a check of an edge of ink says when it fails: "ink ends at 12, wanted 10.5".
inline QString inkEdge(const char *edge, double found, double wanted)
{
    return QStringLiteral("ink %1 at %2, wanted %3")
        .arg(QLatin1StringView(edge))
        .arg(found)
        .arg(wanted);
}

// A pixel as a failure message shows it: its colour, its alpha and where it is.
inline QString describePixel(QRgb actual, QPoint at)
{
    return QStringLiteral("%1 (alpha %2) at page pixel %3, %4")
        .arg(actual & RGB_MASK, 6, 16, QLatin1Char('0'))
        .arg(qAlpha(actual))
        .arg(at.x())
        .arg(at.y());
}
