// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "bagdimensions.h"
#include "unitconstants.h"

class LayoutSurface;

// Draws the material rectangle, the flat bag and the bag in perspective at
// 1.2 cm per pixel, centred under the Layout page's three column headings.
void drawLayoutDiagram(LayoutSurface &surface, const UnitConstants &units,
                       const BagDimensions &bag);
