// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "labeldesign.h"
#include "pageid.h"

#include <QPoint>
#include <vector>

// What one instruction page shows over its picture: the window's name and
// title, where the picture sits, and its labels and lines as designed. Labels
// are listed from the bottom of the stack to the top; every page has its title
// label "Label1", and every page but the Introduction a "PrintThisForm" label.
struct PageContent {
    PageId id;
    const char *windowName;
    QPoint pictureOrigin; // twips
    std::vector<LabelDesign> labels;
    std::vector<PlainLine> lines;
    // The drawing in one sentence, for those who cannot see it; none on a
    // page of text only.
    const char *drawing = nullptr;
};

const PageContent &pageContentFor(PageId page);

// Every twip length of the design becomes this many logical pixels.
inline constexpr int TwipsPerPixel = 15;
QRect twipsToPixels(QRect twips);
QPoint twipsToPixels(QPoint twips);

// The maker, the project itself, and its addresses, shown on the Introduction
// page and in the About text. The mail address must fit its 150-pixel label.
inline constexpr const char *MakerName = "The Zarvo Kite Bag project";
inline constexpr const char *MakerWebCaption = "http://www.example.com/";
inline constexpr const char *MakerWebAddress = "http://www.example.com";
inline constexpr const char *MakerMailAddress = "bag@example.com";
inline constexpr const char *MakerMailLink = "mailto:bag@example.com";
