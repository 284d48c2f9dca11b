// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "shownvalues.h"

#include "numberformat.h"
#include "unitconversion.h"

ShownValues shownValues(UnitSystem system, int diameter, int length)
{
    const BagDimensions bag = computeBagDimensions(system, diameter, length);
    const AllowanceTexts allowances = allowanceTextsFor(system);
    ShownValues shown { system, bag, {} };
    const auto set = [&shown](ShownValue value, std::string text) {
        shown.texts[std::size_t(value)] = std::move(text);
    };
    set(ShownValue::Diameter, formatWholeNumber(diameter));
    set(ShownValue::Length, formatWholeNumber(length));
    set(ShownValue::MaterialWidth, formatTwoDecimals(bag.materialWidth));
    set(ShownValue::MaterialWidthTenths, formatOneDecimal(bag.materialWidth));
    set(ShownValue::MaterialLength, formatTwoDecimals(bag.materialLength));
    set(ShownValue::FinishedWidth, formatOneDecimal(bag.finishedWidth));
    set(ShownValue::FinishedLength, formatOneDecimal(bag.finishedLength));
    set(ShownValue::DrawstringLength, formatOneDecimal(bag.drawstringLength));
    set(ShownValue::HalfWidth, formatOneDecimal(bag.halfWidth));
    set(ShownValue::Unit, unitTextFor(system));
    set(ShownValue::TopSeamAllowance, allowances.layoutTopBottomSeam);
    set(ShownValue::SideSeamAllowance, allowances.layoutSideSeam);
    set(ShownValue::TopFoldover, allowances.topFoldover);
    set(ShownValue::SecondFoldover, allowances.topDoubleFoldover);
    return shown;
}
