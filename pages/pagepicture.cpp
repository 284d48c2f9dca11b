// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"

#include "pictures/pictures.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

// The paragraph's words in the language the program speaks, where they differ.
void translate(Paragraph &paragraph)
{
    const auto translated = [](const QString &english) {
        return QCoreApplication::translate("PagePicture", english.toUtf8().constData());
    };
    if (paragraph.translation.isEmpty())
        paragraph.translation = translated(paragraph.text);
    if (paragraph.translation == paragraph.text)
        paragraph.translation.clear();
    if (!paragraph.spoken.isEmpty())
        paragraph.spoken = translated(paragraph.spoken);
}

} // namespace

PagePicture::PagePicture(double width, double height, std::vector<PicturePart> parts)
    : width(width)
    , height(height)
{
    for (PicturePart &part : parts) {
        if (auto *paragraph = std::get_if<Paragraph>(&part)) {
            translate(*paragraph);
            for (ParagraphPiece &piece : paragraphPieces(*paragraph)) {
                if (piece.run)
                    items.push_back(std::move(*piece.run));
                else if (!piece.labelMoved.isNull())
                    movedLabels.push_back({ piece.label, piece.labelMoved });
            }
            paragraphs.push_back(std::move(*paragraph));
        } else {
            items.push_back(std::move(std::get<PictureItem>(part)));
        }
    }
}

const PagePicture &pictureFor(PageId page)
{
    // Each built on its first use, in the language the program speaks by
    // then, and never changed afterwards. Only the GUI thread draws pictures.
    static std::array<std::optional<PagePicture>, 5> pictures;
    static constexpr PagePicture (*made[])() = {
        introductionPicture,     layoutPicture,      stepsOneToFourPicture,
        stepsFiveToEightPicture, squaredEndsPicture,
    };
    std::optional<PagePicture> &picture = pictures[pageIndex(page)];
    if (!picture)
        picture.emplace(made[pageIndex(page)]());
    return *picture;
}
