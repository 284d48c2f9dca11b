// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include "pagecontent.h"

namespace {

// First lines of paragraphs start at the indent, all others at the margin;
// justified lines end at the right edge. Rows are 476 units apart.
constexpr double Indent = 2250;
constexpr double Margin = 1000;
constexpr double RightEdge = 13112;
constexpr double RowPitch = 476;

// Every line but the last justified. The page was set in a face a few per
// cent narrower than the one that stands in for Arial, so a long line in
// natural spacing is kept from running past the right edge.
Paragraph justified(double baseline, const char *utf8)
{
    return { .text = pictureText(utf8),
             .start = QPointF(Indent, baseline),
             .size = CharacterHeight::Pt12,
             .continuedAt = Margin,
             .rowPitch = RowPitch,
             .justifyTo = RightEdge,
             .endsAt = RightEdge };
}

// Lines of the signature block, at the margin in natural spacing; a
// translation may take the rows to the right edge.
Paragraph natural(double baseline, const QString &text)
{
    return { .text = text,
             .start = QPointF(Margin, baseline),
             .size = CharacterHeight::Pt12,
             .continuedAt = Margin,
             .rowPitch = RowPitch,
             .endsAt = RightEdge,
             .roomTo = RightEdge };
}

} // namespace

// The Introduction page: three paragraphs and the signature block, text only.
// The two addresses are labels laid over the gaps left for them: the web
// address after "My website can be found at", the mail address in the empty
// rows under the maker's name.
PagePicture introductionPicture()
{
    Paragraph website
        = natural(8965,
                  //: %1 is the web address, a link set after the words: keep it at their end.
                  pictureText(QT_TRANSLATE_NOOP("PagePicture", "My website can be found at %1")));
    website.gap = LabelGap { 6062 };
    website.labels = { "btnWebLinks_Zarvo" };
    return PagePicture {
        14144,
        16300,
        {
            justified(1349,
                      QT_TRANSLATE_NOOP("PagePicture",
                                        "I wrote this free program to provide a quick and simple "
                                        "way\nto make an excellent drawstring bag for hauling "
                                        "anything you wish.")),
            justified(2777,
                      QT_TRANSLATE_NOOP("PagePicture",
                                        "As with my other programs, I created this program to "
                                        "give\nback to the kite community what I have received "
                                        "from it.   This\nprogram is emailware.  Send me a message "
                                        "to let me know what\ncity and country you live in and if "
                                        "you wish, you can send a picture\nof your bag!")),
            justified(5633,
                      QT_TRANSLATE_NOOP("PagePicture",
                                        "If you have never sewn before, this is a great project "
                                        "to\ntackle as your first sewing experience.  It will "
                                        "probably take one\nhour to make your first bag, with the "
                                        "subsequent ones being made\nin under 20 minutes.   The "
                                        "best thing to do is just jump into this and\nfollow the "
                                        "steps.")),
            website,
            // The maker is the project, so its "city and country" are where
            // its users are.
            natural(9917, QString::fromUtf8(MakerName)),
            labelsRead({ "btnWebLinks_ZarvoMail" }),
            natural(11345,
                    pictureText(QT_TRANSLATE_NOOP("PagePicture",
                                                  "Kite flyers who sew,\nall around the world"))),
        },
    };
}
