// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// The pages are laid out in Arial's metrics. Liberation Sans and Arimo have
// them; where the system offers neither, the program's own copy of
// Liberation Sans is loaded, so that no page falls back to a wider face.
// Where no copy is found either, it says so and the pages run wide.
void loadBundledFontsWhereMissing();
