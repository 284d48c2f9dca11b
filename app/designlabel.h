// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "labeldesign.h"

class QWidget;
class TextLabel;

// Builds a label exactly as designed: place and size from twips, font in
// pixels, alignment, colours, border, caption and, for a value, its meaning.
// Labels a user can click (`clickable`) are ClickLabels.
TextLabel *createDesignLabel(const LabelDesign &design, QWidget *parent, bool clickable = false);

class QFont;
// A design font at its pixel size (points at 96 dots per inch), so the layout
// holds whatever DPI the screen reports.
QFont designFont(const FontDesign &design);
