// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "unitconversion.h"

#include "unitconstants.h"

#include <cmath>

SliderRanges sliderRangesFor(UnitSystem system)
{
    if (system == UnitSystem::Imperial)
        return { { 2, 39 }, { 6, 79 } };
    return { { 7, 100 }, { 15, 200 } };
}

AllowanceTexts allowanceTextsFor(UnitSystem system)
{
    if (system == UnitSystem::Imperial)
        return { "2.25", "0.50", "1.50", "0.75" };
    return { "4.5", "1.0", "3.0", "1.5" };
}

namespace {

double converted(int position, UnitSystem to)
{
    const double value = position;
    return to == UnitSystem::Imperial ? value * InchesPerCentimetre : value / InchesPerCentimetre;
}

// The nearer end when the value lies at or beyond one, otherwise the nearest
// whole number, which can reach an end but never leave the range.
int clamped(double value, SliderRange range)
{
    if (value <= range.minimum)
        return range.minimum;
    if (value >= range.maximum)
        return range.maximum;
    // No position converts to an exact half, so the tie rule never shows.
    return static_cast<int>(std::lround(value));
}

} // namespace

SliderPositions switchedPositions(UnitSystem from, UnitSystem to, SliderPositions positions)
{
    if (from == to)
        return positions;
    const SliderRanges ranges = sliderRangesFor(to);
    return { clamped(converted(positions.diameter, to), ranges.diameter),
             clamped(converted(positions.length, to), ranges.length) };
}
