// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"

#include "pictures/pictures.h"

#include <array>

const PagePicture &pictureFor(PageId page)
{
    // Built once, on first use; the pictures never change afterwards.
    static const std::array<PagePicture, 5> pictures = {
        introductionPicture(),     layoutPicture(),      stepsOneToFourPicture(),
        stepsFiveToEightPicture(), squaredEndsPicture(),
    };
    return pictures[pageIndex(page)];
}
