// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"

#include "pictures/pictures.h"

#include <array>

PagePicture::PagePicture(double width, double height, std::vector<PicturePart> parts)
    : width(width)
    , height(height)
{
    for (PicturePart &part : parts) {
        if (auto *paragraph = std::get_if<Paragraph>(&part)) {
            for (TextLine &line : paragraphLines(*paragraph))
                items.push_back(std::move(line));
            paragraphs.push_back(std::move(*paragraph));
        } else {
            items.push_back(std::move(std::get<PictureItem>(part)));
        }
    }
}

const PagePicture &pictureFor(PageId page)
{
    // Built once, on first use; the pictures never change afterwards.
    static const std::array<PagePicture, 5> pictures = {
        introductionPicture(),     layoutPicture(),      stepsOneToFourPicture(),
        stepsFiveToEightPicture(), squaredEndsPicture(),
    };
    return pictures[pageIndex(page)];
}
