// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "bagdimensions.h"
#include "numberformat.h"
#include "unitsystem.h"

#include <array>
#include <cstddef>
#include <string>

// What a label of the windows shows, named for what it is rather than where
// it stands: one value may stand on several windows, and one figure in two
// formats is two values.
enum class ShownValue {
    None, // a caption of the design, which never changes
    // Figures of the bag, each beside a label of the unit.
    Diameter, // the diameter slider's position, "18"
    Length, // the length slider's position, "79"
    MaterialWidth, // "58.55"
    MaterialWidthTenths, // the same to a tenth, "58.5"
    MaterialLength, // "84.50"
    FinishedWidth, // "28.3"
    FinishedLength, // "79.0"
    DrawstringLength, // "86.5"
    HalfWidth, // from each folded corner's seam to the middle mark, "26.3"
    // Texts of the unit system.
    Unit, // "cm " (with its blank) or "in."
    TopSeamAllowance, // "4.5 cm" or "2.25 in."
    SideSeamAllowance, // also the bottom seam's: "1.0 cm" or "0.50 in."
    TopFoldover, // also the folded corner's: "3.0 cm" or "1.50 in."
    SecondFoldover, // the top folded over the drawstring: "1.5 cm" or "0.75 in."
};
inline constexpr std::size_t ShownValueCount = std::size_t(ShownValue::SecondFoldover) + 1;

// A figure of the bag is read with its unit; a text of the unit system carries
// its own.
constexpr bool isUnitSystemText(ShownValue value)
{
    return value >= ShownValue::Unit;
}

// Every text the windows show for one unit system and slider positions,
// formatted as shown.
struct ShownValues {
    UnitSystem system = UnitSystem::Metric;
    BagDimensions bag {}; // which the Layout page's diagram draws
    std::array<std::string, ShownValueCount> texts;
    // Until the user first picks a unit system, the labels of the unit
    // system's texts keep those they were designed with ("cm", or "3.0 cm "
    // with a blank that the chosen texts lack).
    bool unitSystemTextsChosen = true;

    const std::string &operator[](ShownValue value) const { return texts[std::size_t(value)]; }
};

// diameter and length are the slider positions in the unit of `system`;
// every number and unit is written in `style`.
ShownValues shownValues(UnitSystem system, int diameter, int length, const NumberStyle &style = {});
