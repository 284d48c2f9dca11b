// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

struct PagePicture;

// The text of a page picture as a screen reader reads it: the picture's text
// lines in the order the picture lists them, gathered into paragraphs, one
// string each. A line continues the paragraph of the text line before it when
// it has the same size and weight and is either the rest of the same line,
// after a gap left for a label, or the next row down, not far right of where
// the line before it starts (an indented first line, a hanging indent or a
// centred heading). Anything else starts a new paragraph: a heading, a gap of
// a blank row, a caption beside a paragraph, the next column.
QStringList pictureTextInReadingOrder(const PagePicture &picture);
