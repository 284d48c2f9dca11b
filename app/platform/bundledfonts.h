// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// The pages are laid out in Arial's metrics. Liberation Sans and Arimo have
// them; where the system offers neither, the program's own copy of
// Liberation Sans is loaded, so that no page falls back to a wider face.
// Where no copy is found either, it says so and the pages run wide.
void loadBundledFontsWhereMissing();

// Lets the old face names of the design resolve to metric-compatible fonts,
// loading the program's own copy where the system has none, and gives the
// application's default font (menu bar, messages) that face too. Widgets
// made before take the default font as it was.
void installFontSubstitutes();
