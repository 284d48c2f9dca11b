// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "unitconstants.h"

UnitConstants unitConstantsFor(UnitSystem system)
{
    switch (system) {
    case UnitSystem::Imperial:
        return { InchesPerCentimetre, 2.25, 1.5, 0.5, 1.0, 12.0 };
    case UnitSystem::Metric:
        break;
    }
    return { 1.0, 4.5, 3.0, 1.0, 2.0, 30.0 };
}
