// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "unitsystem.h"

// What changes on the main window and the pages when the user picks the other
// unit system: slider ranges, the unit text, the allowance texts, and the
// conversion of the slider positions.

struct SliderRange {
    int minimum;
    int maximum;
};

struct SliderRanges {
    SliderRange diameter;
    SliderRange length;
};

SliderRanges sliderRangesFor(UnitSystem system);

// The fixed figures of the allowances, written as they stand (not formatted
// from the constants), one per allowance the pages show; every label that
// shows an allowance shows one of these with its unit (shownValues).
struct AllowanceTexts {
    const char *layoutTopBottomSeam; // Layout page, top seam allowance
    const char *layoutSideSeam; // Layout page, side and bottom seams
    const char *topFoldover; // Steps 1-4: Step 2's box and sentence, the corner fold
    const char *topDoubleFoldover; // Steps 5-8: Step 5's box and sentence
};

AllowanceTexts allowanceTextsFor(UnitSystem system);

struct SliderPositions {
    int diameter;
    int length;
};

// Where both sliders stand after the user switches from one unit system to
// the other: each position converted by the one factor, then the nearest whole
// number within the slider's new range. Switching to the same system keeps them.
SliderPositions switchedPositions(UnitSystem from, UnitSystem to, SliderPositions positions);
