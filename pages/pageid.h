// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// The five instruction pages, numbered as the page buttons on the main window.
enum class PageId { Introduction = 1, Layout = 2, Steps1to4 = 3, Steps5to8 = 4, SquaredEnds = 5 };

// A page's place in AllPages and in tables in that order, from 0.
constexpr int pageIndex(PageId page)
{
    return static_cast<int>(page) - 1;
}

inline constexpr PageId AllPages[] = { PageId::Introduction, PageId::Layout, PageId::Steps1to4,
                                       PageId::Steps5to8, PageId::SquaredEnds };
