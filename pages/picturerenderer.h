// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "laidouttext.h"
#include "pictureitems.h"

#include <QTransform>

#include <optional>
#include <unordered_map>

class QPainter;
class QPainterPath;
class QPolygonF;
struct PagePicture;

// Paints a page picture's items with a QPainter, the same way on a screen,
// into an image or on a printer: fills and text in picture units under a
// scale, one-pixel lines snapped to the logical pixel grid so they stay crisp
// at 96 dpi and keep one logical pixel's width on paper. It keeps each text
// line it has laid out, so kept with its picture it shapes a line once.
class PictureRenderer {
public:
    explicit PictureRenderer(const PagePicture &picture);

    // Draws at the painter's origin, clipped to the picture's rectangle; the
    // painter's state is restored afterwards. Given the area that is to be
    // repainted, in logical pixels from the picture's top-left, only the items
    // that reach into it are drawn.
    void render(QPainter &painter, const std::optional<QRectF> &repainted = {});

private:
    void draw(const FilledBox &box);
    void draw(const FilledPolygon &polygon);
    void draw(const RoundedFrame &frame);
    void draw(const OutlineBox &box);
    void draw(const HairLine &line);
    void draw(const TextLine &line);
    void draw(const SeparatorRule &rule);
    void draw(const StitchLine &line);
    void draw(const DimensionArrow &arrow);
    void draw(const Polyline &line);
    void draw(const FabricPiece &piece);
    void draw(const Drawstring &cord);
    void draw(const CordPath &cord);

    void fillPolygon(const QPolygonF &polygon, QRgb colour);
    void drawPixelPath(const QPainterPath &path, QRgb colour);
    void drawTornEdge(const QRectF &piece);

    const PagePicture &m_picture;
    std::unordered_map<const TextLine *, LaidOutText> m_texts;
    QPainter *m_painter = nullptr; // while rendering
    QTransform m_pixelTransform; // logical pixels with the picture's top-left at (0, 0)
    QTransform m_pixelToDevice;
    bool m_cutWideLines = false; // one-pixel lines are wider than a device pixel
};
