// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include "pagecontent.h"

namespace {

// First lines of paragraphs start at the indent, all others at the margin;
// justified lines end at the right edge.
constexpr double Indent = 2250;
constexpr double Margin = 1000;
constexpr double RightEdge = 13112;

TextLine justified(double x, double baseline, const char *utf8)
{
    return TextLine { QPointF(x, baseline), pictureText(utf8), CharacterHeight::Pt12, false,
                      PictureColour::Black, RightEdge };
}

// In natural spacing. The page was set in a face a few per cent narrower than
// the one that stands in for Arial, so a long natural line is kept from
// running past the right edge.
TextLine natural(double x, double baseline, const char *utf8, double endsAt = RightEdge)
{
    return TextLine { QPointF(x, baseline),
                      pictureText(utf8),
                      CharacterHeight::Pt12,
                      false,
                      PictureColour::Black,
                      {},
                      endsAt };
}

} // namespace

// The Introduction page: three paragraphs and the signature block, text only.
// The two addresses are labels laid over the gaps left for them: the web
// address after "My website can be found at", the mail address in the empty
// rows under the maker's name.
PagePicture introductionPicture()
{
    return PagePicture {
        14144,
        16300,
        {
            justified(
                Indent, 1349,
                QT_TRANSLATE_NOOP("PagePicture",
                                  "I wrote this free program to provide a quick and simple way")),
            natural(Margin, 1825,
                    QT_TRANSLATE_NOOP(
                        "PagePicture",
                        "to make an excellent drawstring bag for hauling anything you wish.")),

            justified(
                Indent, 2777,
                QT_TRANSLATE_NOOP("PagePicture",
                                  "As with my other programs, I created this program to give")),
            justified(Margin, 3253,
                      QT_TRANSLATE_NOOP(
                          "PagePicture",
                          "back to the kite community what I have received from it.   This")),
            justified(
                Margin, 3729,
                QT_TRANSLATE_NOOP("PagePicture",
                                  "program is emailware.  Send me a message to let me know what")),
            justified(Margin, 4205,
                      QT_TRANSLATE_NOOP(
                          "PagePicture",
                          "city and country you live in and if you wish, you can send a picture")),
            natural(Margin, 4681, QT_TRANSLATE_NOOP("PagePicture", "of your bag!")),

            justified(
                Indent, 5633,
                QT_TRANSLATE_NOOP("PagePicture",
                                  "If you have never sewn before, this is a great project to")),
            justified(Margin, 6109,
                      QT_TRANSLATE_NOOP(
                          "PagePicture",
                          "tackle as your first sewing experience.  It will probably take one")),
            justified(Margin, 6585,
                      QT_TRANSLATE_NOOP(
                          "PagePicture",
                          "hour to make your first bag, with the subsequent ones being made")),
            justified(
                Margin, 7061,
                QT_TRANSLATE_NOOP(
                    "PagePicture",
                    "in under 20 minutes.   The best thing to do is just jump into this and")),
            natural(Margin, 7537, QT_TRANSLATE_NOOP("PagePicture", "follow the steps.")),

            // The web address label follows this line.
            natural(Margin, 8965, QT_TRANSLATE_NOOP("PagePicture", "My website can be found at"),
                    6062),

            // The maker is the project, so its "city and country" are where
            // its users are.
            natural(Margin, 9917, MakerName),
            natural(Margin, 11345, QT_TRANSLATE_NOOP("PagePicture", "Kite flyers who sew,")),
            natural(Margin, 11821, QT_TRANSLATE_NOOP("PagePicture", "all around the world")),
        },
    };
}
