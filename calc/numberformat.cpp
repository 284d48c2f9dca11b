// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "numberformat.h"

#include <array>
#include <charconv>

namespace {

// std::to_chars ignores the C locale, unlike printf, which a Qt application
// has switched to the user's number settings.
std::string formatFixed(double value, int decimals)
{
    std::array<char, 64> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string formatWholeNumber(int value)
{
    return std::to_string(value);
}

std::string formatTwoDecimals(double value)
{
    return formatFixed(value, 2);
}

std::string formatOneDecimal(double value)
{
    return formatFixed(value, 1);
}

std::string withDecimalSeparator(std::string number, const NumberStyle &style)
{
    const std::size_t point = number.find('.');
    if (point != std::string::npos)
        number.replace(point, 1, style.decimalSeparator);
    return number;
}
