#pragma once

#include "labelspec.h"

class QLabel;
class QWidget;

// Builds a label exactly as designed: place and size from twips, font in
// pixels, alignment, colours, border and caption. Labels a user can click
// (`clickable`) are ClickLabels.
QLabel *CreateDesignLabel(const LabelSpec &design, QWidget *parent, bool clickable = false);

// Pixel size of a design font: points at 96 dots per inch.
int FontPixelSize(double points);
class QFont;
QFont DesignFont(const FontSpec &design);

// Lets the old face names of the design resolve to metric-compatible fonts.
void InstallFontSubstitutes();
