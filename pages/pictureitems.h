// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The vocabulary a page picture is written in. Every length is in picture
// units of 1/2540 inch, from the picture's top-left corner; every colour is
// 0xRRGGBB. A picture is a list of these items, painted in list order; a new
// kind of figure is a new struct here, an entry in PictureItem and one draw
// function in PictureRenderer.

inline constexpr double PictureUnitsPerInch = 2540.0;
inline constexpr double PixelsPerPictureUnit = 96.0 / PictureUnitsPerInch;

// Character heights (the em square) of the sizes the pages use.
namespace CharacterHeight {
inline constexpr double Pt8 = 282;
inline constexpr double Pt9 = 318;
inline constexpr double Pt10 = 353;
inline constexpr double Pt12 = 423;
inline constexpr double Pt14 = 494;
} // namespace CharacterHeight

namespace PictureColour {
inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb LightGrey = 0xE6E6E6; // the drawstring box
inline constexpr QRgb RuleGrey = 0x999999; // separator rules
inline constexpr QRgb Inside = 0x0047FF; // fabric seen from the inside of the bag
inline constexpr QRgb Outside = 0xFF6633; // fabric seen from the outside, every fold
inline constexpr QRgb Cord = 0xE6FF00; // the drawstring
inline constexpr QRgb Heading = 0xFFFF00; // step headings on blue
} // namespace PictureColour

// A rectangle given by two opposite corners, as the drawings are measured.
constexpr QRectF pictureBox(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// A filled rectangle without outline: boxes, rules, bars.
struct FilledBox {
    QRectF rect;
    QRgb colour = PictureColour::Black;
};

// A filled polygon, optionally with a one-pixel outline.
struct FilledPolygon {
    std::vector<QPointF> points;
    QRgb colour = PictureColour::Black;
    std::optional<QRgb> outline {};
};

// A band of the given width running inside the outer edge, its outer corners
// rounded: the frame of a box, the border of the drawstring cord.
struct RoundedFrame {
    QRectF outer;
    double width = 0;
    double radius = 0;
    QRgb colour = PictureColour::Black;
};

// A rectangle outlined with a line one pixel wide, not filled.
struct OutlineBox {
    QRectF rect;
    QRgb colour = PictureColour::Black;
};

// A straight line one pixel wide.
struct HairLine {
    QPointF from;
    QPointF to;
    QRgb colour = PictureColour::Black;
};

// One line of Arial text starting at x on its baseline. With justifyTo set,
// the gaps between words are widened (or narrowed) in proportion to their
// natural widths, so that a double space stays wider than a single one and the
// last glyph's ink ends exactly at justifyTo whatever face stands in for Arial.
// A natural line with endsAt set never reaches past it: the drawings were laid
// out with screen-hinted Arial, a few per cent narrower than the outlines, and
// a label follows such a line, so a longer line is condensed to end there.
struct TextLine {
    QPointF start;
    QString text;
    double size = CharacterHeight::Pt10;
    bool bold = false;
    QRgb colour = PictureColour::Black;
    std::optional<double> justifyTo {};
    std::optional<double> endsAt {};
};

// A grey rule 40 units high between the strips of a steps page.
struct SeparatorRule {
    double left = 0;
    double right = 0;
    double top = 0;
};

// Dashes laid from `from` towards `to`, centred on that line, one every
// `period` units; the last dash is cut short where the line ends. A thickness
// of 0 draws each dash as a one-pixel stroke: the white stitches seen on the
// inside of the bag and the marked fold line. At an angle it is the same item.
struct StitchLine {
    QPointF from;
    QPointF to;
    double thickness = 40;
    double dash = 150;
    double period = 260;
    QRgb colour = PictureColour::Black;
};

struct ArrowHead {
    double length; // along the shaft
    double width; // across its base
};

namespace ArrowHeads {
inline constexpr ArrowHead Long { 330, 220 };
inline constexpr ArrowHead Short { 270, 180 };
inline constexpr ArrowHead Small { 225, 150 };
} // namespace ArrowHeads

// A one-pixel shaft between two filled heads whose tips mark the measured
// distance; the shaft runs a little way under each head.
struct DimensionArrow {
    QPointF tipA;
    QPointF tipB;
    ArrowHead head = ArrowHeads::Long;
    QRgb colour = PictureColour::Black;
};

// A line one pixel wide through the points, closed back to the first if asked.
struct Polyline {
    std::vector<QPointF> points;
    bool closed = false;
    QRgb colour = PictureColour::Black;
};

// A piece of fabric: a rectangle in the colour of the side it shows, with a
// one-pixel black outline. A sheet that runs on out of the drawing has a torn
// edge at its bottom: a wave, with white below it where the sheet is torn off.
struct FabricPiece {
    QRectF rect;
    QRgb colour = PictureColour::Inside;
    bool tornEdge = false;
};

// The drawstring seen lying flat: a yellow-green band with a black border
// 40 units wide centred on its outline, the border's outer corners rounded.
struct Drawstring {
    QRectF band;
};

// A round cord following a path through the points: yellow-green, `width`
// units across, with a one-pixel black outline and round ends. Later cords
// cross over earlier ones, which is how a knot is drawn. A cord drawn in
// pieces leaves the ends of its pieces open and cut straight, so no line
// shows across it where they join.
struct CordPath {
    std::vector<QPointF> path;
    double width = 80;
    bool outlinedEnds = true;
};

using PictureItem = std::variant<FilledBox, FilledPolygon, RoundedFrame, OutlineBox, HairLine,
                                 TextLine, SeparatorRule, StitchLine, DimensionArrow, Polyline,
                                 FabricPiece, Drawstring, CordPath>;
