// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "unitsystem.h"

// The allowances of one unit system. The imperial set is a set of round inch
// values of its own, not the metric set converted (30 cm of extra cord is 12 in.).
struct UnitConstants {
    double unitsPerCentimetre;
    double topSeamAllowance;
    double topFoldover;
    double bottomSeamAllowance;
    double sideSeamsAllowance;
    double drawstringExtra;
};

// Inches per centimetre. Converting always multiplies or divides by this one
// factor, never by 2.54: the two disagree on which way 25 in. and 75 in. round.
inline constexpr double InchesPerCentimetre = 0.3937008;

UnitConstants unitConstantsFor(UnitSystem system);
