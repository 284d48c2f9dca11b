#pragma once

#include "unitsystem.h"

// Pi as the bag has always been computed with; the full-precision value would
// change no shown figure, but this one keeps every digit reproducible.
inline constexpr double BagPi = 3.1415926;

// Everything the program derives from the two slider positions, in the
// current unit.
struct BagDimensions {
    double MaterialWidth; // fabric to cut: circumference plus both side seams
    double MaterialLength; // fabric to cut: length plus top and bottom allowances
    double FinishedWidth; // the finished bag laid flat: half the circumference
    int FinishedLength; // the length slider's position
    double DrawstringLength; // circumference plus the extra cord for tying
    double HalfWidth; // from each folded corner's seam to the middle mark
};

// diameter and length are the slider positions in the unit of `system`.
BagDimensions ComputeBagDimensions(UnitSystem system, int diameter, int length);
