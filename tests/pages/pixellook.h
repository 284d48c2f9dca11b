// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pictureimage.h"

#include <QMetaType>
#include <QTest>

// What a chosen pixel of a rendered picture must show, for the tables of
// pixels the picture tests check.
struct Look {
    enum Kind { Dark, Near, Solid, Nothing };

    Kind kind = Nothing;
    QRgb colour = PictureColour::Black;
    int alpha = 0;

    // A line crossing the pixel.
    static Look dark() { return { Dark }; }
    // A fill covering most of the pixel.
    static Look nearly(QRgb colour) { return { Near, colour }; }
    // `colour` to the letter over at least `alpha` of the pixel (thin figures
    // cover only part of one).
    static Look exactly(QRgb colour, int alpha = 250) { return { Solid, colour, alpha }; }
    // Nothing painted at all.
    static Look nothing() { return { Nothing }; }

    bool isShownBy(QRgb actual) const
    {
        switch (kind) {
        case Dark:
            return isCovered(actual) && isDark(actual);
        case Near:
            return isCovered(actual) && isNear(actual, colour);
        case Solid:
            return isSolid(actual, colour, alpha);
        case Nothing:
            return qAlpha(actual) == 0;
        }
        return false;
    }
};

Q_DECLARE_METATYPE(Look)

// Tables of points given in the picture's own units: a row names the point
// and what it must show.
inline void addPointColumns()
{
    QTest::addColumn<QPointF>("units");
    QTest::addColumn<Look>("look");
}

inline void colourRow(const char *name, QPointF units, QRgb colour)
{
    QTest::newRow(name) << units << Look::nearly(colour);
}

inline void darkRow(const char *name, QPointF units)
{
    QTest::newRow(name) << units << Look::dark();
}

inline void transparentRow(const char *name, QPointF units)
{
    QTest::newRow(name) << units << Look::nothing();
}
