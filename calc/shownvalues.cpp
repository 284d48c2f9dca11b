// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "shownvalues.h"

#include "numberformat.h"
#include "unitconversion.h"

// Fills one text per ShownValue, indexed by the enum, from the bag computed for these slider
// positions and the fixed allowance figures of the unit system.
ShownValues shownValues(UnitSystem system, int diameter, int length, const NumberStyle &style)
{
    const BagDimensions bag = computeBagDimensions(system, diameter, length);
    const AllowanceTexts allowances = allowanceTextsFor(system);
    // The texts start empty, and unitSystemTextsChosen keeps its default of true.
    ShownValues shown { system, bag, {} };
    const auto set = [&shown, &style](ShownValue value, std::string text) {
        // Only figures get the style's decimal separator. Unit-system texts are left as given,
        // since withDecimalSeparator replaces the first point and would turn "in." into "in,". The
        // allowance figures have already been converted separately.
        shown.texts[std::size_t(value)] = isUnitSystemText(value)
            ? std::move(text)
            : withDecimalSeparator(std::move(text), style);
    };
    const std::string &unit = system == UnitSystem::Imperial ? style.inches : style.centimetres;
    // The separator goes on the bare figure before the unit is appended. For example, metric "4.5"
    // with the default style gives "4.5 cm".
    const auto allowance
        = [&](const char *figure) { return withDecimalSeparator(figure, style) + ' ' + unit; };
    set(ShownValue::Diameter, formatWholeNumber(diameter));
    set(ShownValue::Length, formatWholeNumber(length));
    set(ShownValue::MaterialWidth, formatTwoDecimals(bag.materialWidth));
    set(ShownValue::MaterialWidthTenths, formatOneDecimal(bag.materialWidth));
    set(ShownValue::MaterialLength, formatTwoDecimals(bag.materialLength));
    set(ShownValue::FinishedWidth, formatOneDecimal(bag.finishedWidth));
    set(ShownValue::FinishedLength, formatOneDecimal(bag.finishedLength));
    set(ShownValue::DrawstringLength, formatOneDecimal(bag.drawstringLength));
    set(ShownValue::HalfWidth, formatOneDecimal(bag.halfWidth));
    // The metric unit's label keeps the blank it was designed with.
    set(ShownValue::Unit, system == UnitSystem::Imperial ? unit : unit + ' ');
    set(ShownValue::TopSeamAllowance, allowance(allowances.layoutTopBottomSeam));
    set(ShownValue::SideSeamAllowance, allowance(allowances.layoutSideSeam));
    set(ShownValue::TopFoldover, allowance(allowances.topFoldover));
    set(ShownValue::SecondFoldover, allowance(allowances.topDoubleFoldover));
    return shown;
}
