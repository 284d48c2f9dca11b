#pragma once

#include "labelspec.h"

class QLabel;
class QWidget;

// Builds a label exactly as designed: place and size from twips, font in
// pixels, alignment, colours, border and caption. Labels a user can click
// (`clickable`) are ClickLabels.
QLabel *CreateDesignLabel(const LabelSpec &design, QWidget *parent, bool clickable = false);

class QFont;
// A design font at its pixel size (points at 96 dots per inch), so the layout
// holds whatever DPI the screen reports.
QFont DesignFont(const FontSpec &design);

// Lets the old face names of the design resolve to metric-compatible fonts.
void InstallFontSubstitutes();
