// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "bagdimensions.h"

#include "unitconstants.h"

BagDimensions computeBagDimensions(UnitSystem system, int diameter, int length)
{
    const UnitConstants units = unitConstantsFor(system);
    const double d = diameter;
    const double l = length;

    // Each line is one rounded double operation in a fixed order, so that the
    // shown values never depend on how the compiler regroups the arithmetic.
    BagDimensions bag {};
    bag.materialWidth = (d * BagPi) + units.sideSeamsAllowance;
    bag.materialLength = (l + units.topSeamAllowance) + units.bottomSeamAllowance;
    bag.finishedWidth = (d * BagPi) / 2;
    bag.finishedLength = length;
    bag.drawstringLength = (bag.finishedWidth * 2) + units.drawstringExtra;
    bag.halfWidth = (bag.materialWidth / 2) - units.topFoldover;
    return bag;
}
