// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The three formats of the value labels. They always write a point, whatever
// the user's locale, because the fixed allowance texts beside them do too.
std::string formatWholeNumber(int value); // "18"
std::string formatTwoDecimals(double value); // "0.00": 84.5 -> "84.50"
std::string formatOneDecimal(double value); // "0.0":  79   -> "79.0"
