// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "labeldesign.h"

#include "widgets/textlabel.h"

class QWidget;

// Gives a label exactly its design: place and size from twips, font in
// pixels, alignment, colours, border, caption, role and, for a value, its
// meaning and which value it shows.
void applyDesign(TextLabel &label, const LabelDesign &design);

// A new label of the given kind as designed: a TextLabel, or a ClickLabel
// for one the user clicks.
template <typename Label = TextLabel>
Label *createDesignLabel(const LabelDesign &design, QWidget *parent)
{
    auto *label = new Label(parent);
    applyDesign(*label, design);
    return label;
}

class QFont;
// A design font at its pixel size (points at 96 dots per inch), so the layout
// holds whatever DPI the screen reports.
QFont designFont(const FontDesign &design);
