// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagepicture.h"

// The pictures of the pages, each written out in its own file.
PagePicture introductionPicture();
PagePicture layoutPicture();
PagePicture stepsOneToFourPicture();
PagePicture stepsFiveToEightPicture();
PagePicture squaredEndsPicture();
