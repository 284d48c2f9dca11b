#include "bagdimensions.h"

#include "unitconstants.h"

BagDimensions ComputeBagDimensions(UnitSystem system, int diameter, int length)
{
    const UnitConstants units = UnitConstantsFor(system);
    const double d = diameter;
    const double l = length;

    // Each line is one rounded double operation in a fixed order, so that the
    // shown values never depend on how the compiler regroups the arithmetic.
    BagDimensions bag {};
    bag.MaterialWidth = (d * BagPi) + units.SideSeamsAllowance;
    bag.MaterialLength = (l + units.TopSeamAllowance) + units.BottomSeamAllowance;
    bag.FinishedWidth = (d * BagPi) / 2;
    bag.FinishedLength = length;
    bag.DrawstringLength = (bag.FinishedWidth * 2) + units.DrawstringExtra;
    bag.HalfWidth = (bag.MaterialWidth / 2) - units.TopFoldover;
    return bag;
}
