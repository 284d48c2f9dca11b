// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The three formats of the value labels. They write a point whatever the
// user's locale; the language the program speaks may then ask for another
// separator (withDecimalSeparator).
std::string formatWholeNumber(int value); // "18"
std::string formatTwoDecimals(double value); // "0.00": 84.5 -> "84.50"
std::string formatOneDecimal(double value); // "0.0":  79   -> "79.0"

// How the language the program speaks writes a value: its decimal separator
// and the abbreviations of the units. English, as designed, by default.
struct NumberStyle {
    std::string decimalSeparator = ".";
    std::string centimetres = "cm";
    std::string inches = "in.";
};

// A number formatted above, with the style's decimal separator: "84.50" -> "84,50".
std::string withDecimalSeparator(std::string number, const NumberStyle &style);
