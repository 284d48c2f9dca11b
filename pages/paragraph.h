// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pictureitems.h"

#include <optional>
#include <vector>

// Where a line leaves room for a label set into it: the words before the
// label end at `from`, those after it on the same row start at `to`.
struct LabelGap {
    double from = 0;
    double to = 0;
};

// One paragraph of a picture's words: an instruction column, a caption, a
// note, a heading. `text` is the English lines joined by the line breaks
// they were designed with ('\n'); %1, %2, ... stand for the page's labels
// set into it, named in `labels`: a value in a sentence, the value after a
// caption. A paragraph of labels alone ("%1 %2") is a caption label, value
// and unit read together, or a value written on a drawing, and draws nothing.
//
// Its rows are `rowPitch` apart, the first from `start` (the left end of its
// baseline), the others from x `continuedAt`. Every row but the last is
// justified to `justifyTo` where that is set; the other rows keep natural
// spacing and end no further right than `endsAt`.
//
// In another language the paragraph shows `translation`, laid out anew in the
// room its English rows take: from the same starts, as far right as the
// English reaches (or `roomTo`), in no more height, aligned as the English is. Where it would not
// fit, its font is made smaller in steps until it does. A label set into a sentence moves with the
// words before it.
struct Paragraph {
    QString text;
    QString translation {}; // empty where the paragraph shows its English
    QPointF start {};
    double size = CharacterHeight::Pt10;
    bool bold = false;
    QRgb colour = PictureColour::Black;
    double continuedAt = 0;
    double rowPitch = 0;
    std::optional<double> justifyTo {};
    std::optional<double> endsAt {};
    std::optional<LabelGap> gap {};
    std::vector<const char *> labels {};
    // What a screen reader reads in its place, where the drawn words alone
    // mean little: a letter on a drawing, read with what it names.
    QString spoken {};
    // Each row centred where the English rows are centred: a heading.
    bool centred = false;
    // Where the design leaves a translation more room than the English takes:
    // as far right as the next drawing or text, and for centred rows as far left.
    std::optional<double> roomTo {};
    std::optional<double> roomFrom {};
};

// The smallest a translated paragraph's words are made, 7 pt: still read at
// the screen's smallest scale and on paper.
inline constexpr double SmallestTranslatedSize = 247;

// A paragraph's pieces in the order they are read: each run of its words as
// one text line draws it (a row, or the part of a row before or after a
// label), and each label where it stands.
struct ParagraphPiece {
    std::optional<TextLine> run;
    const char *label = nullptr; // where there is no run
    QPointF labelMoved {}; // how far a translation moved the label from its place
};

std::vector<ParagraphPiece> paragraphPieces(const Paragraph &paragraph);

// The lines that draw the paragraph, in order.
std::vector<TextLine> paragraphLines(const Paragraph &paragraph);
