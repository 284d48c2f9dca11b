// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "unitsystem.h"

// Pi as the bag has always been computed with; the full-precision value would
// change no shown figure, but this one keeps every digit reproducible.
inline constexpr double BagPi = 3.1415926;

// Everything the program derives from the two slider positions, in the
// current unit.
struct BagDimensions {
    double materialWidth; // fabric to cut: circumference plus both side seams
    double materialLength; // fabric to cut: length plus top and bottom allowances
    double finishedWidth; // the finished bag laid flat: half the circumference
    int finishedLength; // the length slider's position
    double drawstringLength; // circumference plus the extra cord for tying
    double halfWidth; // from each folded corner's seam to the middle mark
};

// diameter and length are the slider positions in the unit of `system`.
BagDimensions computeBagDimensions(UnitSystem system, int diameter, int length);
