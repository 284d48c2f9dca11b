// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "shownvalues.h"

#include <QRect>
#include <QRgb>
#include <Qt>

// Fonts as designed, in points; the window turns them into pixel sizes so the
// layout holds whatever DPI the screen reports.
struct FontDesign {
    const char *family;
    double points;
    bool bold = false;
    bool italic = false;
};

// The toolkit's default user-interface font, used by labels that name none.
inline constexpr FontDesign PageFont { "MS Sans Serif", 8.25 };

enum class LabelFill {
    None, // transparent: only the text is painted
    Window, // the system window colour
    Colour, // LabelLook::fillColour
};

struct LabelLook {
    QRgb text;
    LabelFill fill;
    QRgb fillColour = 0;
    bool border = false;
};

inline constexpr LabelLook BlackOnClear { 0x000000, LabelFill::None };
inline constexpr LabelLook WhiteOnClear { 0xFFFFFF, LabelFill::None };
inline constexpr LabelLook Boxed { 0x000000, LabelFill::Colour, 0xFFFFFF, true };

// What a label is to a reader, beyond its text, and what it does.
enum class LabelRole {
    Text, // a caption or a value
    Unit, // the unit beside a value, which a screen reader hears with the value
    Bar, // a coloured bar between groups of controls
    Title, // a page's title, which names its window
    Print, // a page's PRINT label, which prints the page and stays off the paper
    Link, // opens LabelDesign::opens on the desktop
};

// One text label of a window: its object name, place and size in twips,
// font, alignment, look and the caption it is created with.
struct LabelDesign {
    const char *name;
    QRect twips;
    FontDesign font;
    Qt::Alignment alignment;
    LabelLook look;
    const char *caption;
    // For a value label: what the value is. A screen reader hears it before
    // the value and its unit ("Material width 58.55 cm"), since the caption
    // beside a value ("WIDTH =") does not tell the material from the bag.
    const char *meaning = nullptr;
    const char *opens = nullptr; // for a link label: the address a click opens
    // For a value set into a line of the picture's text: the line's baseline,
    // in twips from the window's top. The value stands on it in the glyphs the
    // picture draws, unhinted, so it reads as one of the line's words.
    int sentenceBaseline = 0;
    LabelRole role = LabelRole::Text;
    // Which of the values the windows show stands in the label; the caption
    // is its text until the value is first shown.
    ShownValue shows = ShownValue::None;
    bool wordWrap = false; // the caption wraps at spaces to the label's width
};

// A design as a label of another role or with more to it:
// `unitLabel({ "lbl3", ... })`. A unit label shows the unit.
constexpr LabelDesign unitLabel(LabelDesign design)
{
    design.role = LabelRole::Unit;
    design.shows = ShownValue::Unit;
    return design;
}

constexpr LabelDesign showing(ShownValue value, LabelDesign design)
{
    design.shows = value;
    return design;
}

constexpr LabelDesign wrapped(LabelDesign design)
{
    design.wordWrap = true;
    return design;
}

constexpr LabelDesign bar(LabelDesign design)
{
    design.role = LabelRole::Bar;
    return design;
}

// A one-pixel line drawn on a page above its picture and below its labels.
struct PlainLine {
    const char *name;
    QPoint from; // twips
    QPoint to; // twips
};
