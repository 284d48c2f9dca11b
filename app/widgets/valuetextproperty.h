// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

// The property of a slider that holds its value as the screen shows it, with
// its unit ("19 cm"), for screen readers.
inline constexpr char ValueTextProperty[] = "kitebagValueText";
