// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "bagdimensions.h"
#include "numberformat.h"
#include "unitconstants.h"
#include "unitconversion.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <tuple>

using namespace Qt::StringLiterals;

// Registers UnitSystem with Qt's meta-type system, which QTest needs before UnitSystem can be a
// data column and be read back with QFETCH.
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Written out here rather than taken from the header, so a change of the
// header's constant shows up as a failure.
constexpr double Pi = 3.1415926;
// The factor convertedTo multiplies a metric position by for imperial and divides an imperial one
// by for metric; like Pi it is stated here so the tests check the header's value instead of
// reusing it.
constexpr double Factor = 0.3937008;

// Shown values must stay this far from a point halfway between two shown
// values, so the rounding of exact halves can never decide a label.
constexpr double HalfwayMargin = 0.00003;

// Wraps the formatters' std::string results in a QString, so QTEST and QCOMPARE can compare them
// with the QString columns and print both sides on failure.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Used in row names and failure messages; any value other than Metric is named imperial.
const char *nameOf(UnitSystem system)
{
    return system == UnitSystem::Metric ? "metric" : "imperial";
}

// Maps each system to the other; any value other than Metric maps to Metric.
UnitSystem otherThan(UnitSystem system)
{
    return system == UnitSystem::Metric ? UnitSystem::Imperial : UnitSystem::Metric;
}

// Distance from value to the nearest point halfway between two values shown
// with `decimals` decimals.
double distanceToHalfway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The halfway point is taken below the next shown value. Example: 71.1150372 with 2 decimals
    // scales to 7111.50372, the half is 7111.5, and the distance is 0.00372 / 100 = 0.0000372.
    return std::abs(scaled - (std::floor(scaled) + 0.5)) / scale;
}

// The whole number within `range` nearest to `value`, found by trying each.
int nearestInRange(double value, SliderRange range)
{
    // Starts from the minimum and replaces only on a strictly smaller distance, so a tie goes to
    // the lower number and a value outside the range lands on the nearer end. Example: 2.7559056
    // in 2..39 gives 3, at 0.244 against 0.756 for 2.
    int nearest = range.minimum;
    for (int n = range.minimum + 1; n <= range.maximum; ++n) {
        if (std::abs(n - value) < std::abs(nearest - value))
            nearest = n;
    }
    return nearest;
}

// A slider position in the other unit, worked from the stated factor.
double convertedTo(UnitSystem target, int position)
{
    // Example: metric 7 gives 7 × 0.3937008 = 2.7559056, and imperial 2 gives 2 / 0.3937008 =
    // 5.07999984.
    return target == UnitSystem::Imperial ? position * Factor : position / Factor;
}

// A stream locale with a decimal comma and grouping, built in code so it is
// available on every machine.
class CommaPunct : public std::numpunct<char> {
protected:
    // The decimal point becomes a comma and the group separator a point, the reverse of the
    // formatters' output, so a leak of either would show.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A single group size of 3 repeats for every group, so 1234.5 is written with a separator
    // after the 1.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

// The slots check, in turn, computeBagDimensions' results, the number formatters, the slider
// ranges and allowance texts, and switchedPositions; QtTest runs each slot named with _data first
// to fill the rows of its partner.
class tst_Calc : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void metricDefaultsUnrounded();

    void numberFormats_data();
    void numberFormats();
    void wholeNumberFormat_data();
    void wholeNumberFormat();
    void formatsIgnoreCLocale();
    void formatsIgnoreStreamLocale();

    void everySliderPosition_data();
    void everySliderPosition();

    void sliderRanges_data();
    void sliderRanges();
    void allowanceTextsShowTheConstants_data();
    void allowanceTextsShowTheConstants();

    void switchAtRangeEnds_data();
    void switchAtRangeEnds();
    void roundTrips_data();
    void roundTrips();
    void everyPositionLandsNearestInTargetRange_data();
    void everyPositionLandsNearestInTargetRange();
    void imperialPositionsSurviveDoubleSwitch();
    void switchToTheSameSystemKeepsPositions();
};

// Each row gives a system and two slider positions, then the text each label must show, in the
// format that label uses.
void tst_Calc::workedExamples_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("materialWidthValue");
    QTest::addColumn<QString>("materialLengthValue");
    QTest::addColumn<QString>("finishedWidthValue");
    QTest::addColumn<QString>("finishedLengthValue");
    QTest::addColumn<QString>("drawstringLength");
    QTest::addColumn<QString>("widthTotal");
    QTest::addColumn<QString>("widthLeftAndRight");

    const auto m = UnitSystem::Metric;
    const auto i = UnitSystem::Imperial;
    // The unrounded values behind this row are pinned in metricDefaultsUnrounded: 58.5486668 shows
    // as 58.55 with two decimals and as 58.5 with one.
    QTest::newRow("metric defaults 18/79") << m << 18 << 79 << u"58.55"_s << u"84.50"_s << u"28.3"_s
                                           << u"79.0"_s << u"86.5"_s << u"58.5"_s << u"26.3"_s;
    // The same material width shows as 23.99 and 24.0 in its two formats.
    QTest::newRow("metric both minimum 7/15")
        << m << 7 << 15 << u"23.99"_s << u"20.50"_s << u"11.0"_s << u"15.0"_s << u"52.0"_s
        << u"24.0"_s << u"9.0"_s;
    // Both sliders at their metric maximums; 316.15926 rounds up in both the two-decimal and the
    // one-decimal format.
    QTest::newRow("metric both maximum 100/200")
        << m << 100 << 200 << u"316.16"_s << u"205.50"_s << u"157.1"_s << u"200.0"_s << u"344.2"_s
        << u"316.2"_s << u"155.1"_s;
    QTest::newRow("metric 20/79") << m << 20 << 79 << u"64.83"_s << u"84.50"_s << u"31.4"_s
                                  << u"79.0"_s << u"92.8"_s << u"64.8"_s << u"29.4"_s;
    // 71.1150372: the shown value nearest to a halfway point.
    QTest::newRow("metric nearest to a half 22/79")
        << m << 22 << 79 << u"71.12"_s << u"84.50"_s << u"34.6"_s << u"79.0"_s << u"99.1"_s
        << u"71.1"_s << u"32.6"_s;
    QTest::newRow("imperial both minimum 2/6") << i << 2 << 6 << u"7.28"_s << u"8.75"_s << u"3.1"_s
                                               << u"6.0"_s << u"18.3"_s << u"7.3"_s << u"2.1"_s;
    // 7/31 are the imperial positions the metric defaults 18/79 switch to, as roundTrips shows.
    QTest::newRow("imperial defaults after one switch 7/31")
        << i << 7 << 31 << u"22.99"_s << u"33.75"_s << u"11.0"_s << u"31.0"_s << u"34.0"_s
        << u"23.0"_s << u"10.0"_s;
    QTest::newRow("imperial both maximum 39/79")
        << i << 39 << 79 << u"123.52"_s << u"81.75"_s << u"61.3"_s << u"79.0"_s << u"134.5"_s
        << u"123.5"_s << u"60.3"_s;
}

void tst_Calc::workedExamples()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);

    // One call gives every value; each QTEST then formats a field with the decimals its label uses
    // and compares it with the column of that name.
    const BagDimensions bag = computeBagDimensions(system, diameter, length);

    QTEST(text(formatTwoDecimals(bag.materialWidth)), "materialWidthValue");
    QTEST(text(formatTwoDecimals(bag.materialLength)), "materialLengthValue");
    QTEST(text(formatOneDecimal(bag.finishedWidth)), "finishedWidthValue");
    QTEST(text(formatOneDecimal(bag.finishedLength)), "finishedLengthValue");
    QTEST(text(formatOneDecimal(bag.drawstringLength)), "drawstringLength");
    QTEST(text(formatOneDecimal(bag.materialWidth)), "widthTotal");
    QTEST(text(formatOneDecimal(bag.halfWidth)), "widthLeftAndRight");

    // The whole-number labels show the slider positions themselves.
    QCOMPARE(bag.finishedLength, length);
    // The whole-number format must give the same digits as QString::number, with no padding or
    // separator.
    QCOMPARE(text(formatWholeNumber(diameter)), QString::number(diameter));
    QCOMPARE(text(formatWholeNumber(bag.finishedLength)), QString::number(length));
}

void tst_Calc::metricDefaultsUnrounded()
{
    // QCOMPARE on doubles is a fuzzy comparison, so these pin the unrounded results to about
    // twelve significant digits rather than to the last bit.
    const BagDimensions bag = computeBagDimensions(UnitSystem::Metric, 18, 79);

    QCOMPARE(bag.materialWidth, 58.5486668);
    QCOMPARE(bag.materialLength, 84.5);
    QCOMPARE(bag.finishedWidth, 28.2743334);
    QCOMPARE(bag.finishedLength, 79);
    QCOMPARE(bag.drawstringLength, 86.5486668);
    QCOMPARE(bag.halfWidth, 26.2743334);
}

void tst_Calc::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Rows cover padding, rounding either way, a carry into the units, a leading zero, zero itself
    // and a value past a thousand.
    QTest::newRow("84.5 pads to two decimals") << 84.5 << 2 << u"84.50"_s;
    QTest::newRow("whole 79 gets one decimal") << 79.0 << 1 << u"79.0"_s;
    QTest::newRow("whole 79 gets two decimals") << 79.0 << 2 << u"79.00"_s;
    QTest::newRow("rounds up to hundredths") << 58.5486668 << 2 << u"58.55"_s;
    QTest::newRow("rounds down to tenths") << 58.5486668 << 1 << u"58.5"_s;
    // 71.1150372 lies 0.0000372 above the half 71.115, so it must round up to 71.12.
    QTest::newRow("71.1150372 just above a half") << 71.1150372 << 2 << u"71.12"_s;
    QTest::newRow("tenths carry into the units") << 23.9911 << 1 << u"24.0"_s;
    QTest::newRow("leading zero kept") << 0.25 << 2 << u"0.25"_s;
    QTest::newRow("zero") << 0.0 << 1 << u"0.0"_s;
    QTest::newRow("no thousands separator") << 1234.5 << 2 << u"1234.50"_s;
}

void tst_Calc::numberFormats()
{
    QFETCH(double, value);
    QFETCH(int, decimals);

    // Any decimals other than 2 selects the one-decimal formatter; the rows use only 1 and 2.
    const std::string shown = decimals == 2 ? formatTwoDecimals(value) : formatOneDecimal(value);
    QTEST(text(shown), "expected");
}

void tst_Calc::wholeNumberFormat_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit") << 7 << u"7"_s;
    QTest::newRow("two digits") << 18 << u"18"_s;
    QTest::newRow("three digits") << 200 << u"200"_s;
}

void tst_Calc::wholeNumberFormat()
{
    QFETCH(int, value);
    QTEST(text(formatWholeNumber(value)), "expected");
}

void tst_Calc::formatsIgnoreCLocale()
{
    // The names are tried in order; setlocale returns null for a name that is not installed, and
    // the decimal-point check rejects a locale that loads without a comma.
    const char *const candidates[] = { "de_DE.UTF-8", "de_DE.utf8",  "de_DE",      "fr_FR.UTF-8",
                                       "fr_FR.utf8",  "nl_NL.UTF-8", "es_ES.UTF-8" };
    const char *chosen = nullptr;
    for (const char *name : candidates) {
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            chosen = name;
            break;
        }
    }
    // The guard sets the C locale on every way out of the function, including the skip below and a
    // failed comparison, so later tests run with a point again.
    const auto restore = qScopeGuard([] { std::setlocale(LC_ALL, "C"); });
    if (!chosen)
        QSKIP("no locale with a decimal comma is installed (see locale -a)");

    // The locale really is active: printf now writes a comma.
    char printed[32];
    // Shows the comma locale really is in force, so the three checks after it test the formatters
    // and not an inactive locale.
    std::snprintf(printed, sizeof printed, "%.2f", 84.5);
    QCOMPARE(QByteArray(printed), QByteArray("84,50"));

    QCOMPARE(text(formatTwoDecimals(84.5)), u"84.50"_s);
    QCOMPARE(text(formatOneDecimal(79.0)), u"79.0"_s);
    // 1234.5 also checks that no thousands separator appears.
    QCOMPARE(text(formatTwoDecimals(1234.5)), u"1234.50"_s);
}

void tst_Calc::formatsIgnoreStreamLocale()
{
    // std::locale::global returns the locale it replaces, kept to put back; the new locale takes
    // ownership of the facet created here.
    const std::locale previous
        = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Restores the previous global locale on every way out, so other tests' streams are not left
    // writing commas.
    const auto restore = qScopeGuard([&previous] { std::locale::global(previous); });

    // A stream now writes a decimal comma and groups thousands.
    std::ostringstream stream;
    // The stream took the new global locale when it was constructed; fixed notation with precision
    // 2 makes 1234.5 show as 1.234,50, proving both facet overrides act.
    stream.setf(std::ios::fixed);
    stream.precision(2);
    stream << 1234.5;
    QCOMPARE(QString::fromStdString(stream.str()), u"1.234,50"_s);

    // The same three values as in formatsIgnoreCLocale must come out unchanged under the stream
    // locale.
    QCOMPARE(text(formatTwoDecimals(84.5)), u"84.50"_s);
    QCOMPARE(text(formatOneDecimal(79.0)), u"79.0"_s);
    QCOMPARE(text(formatTwoDecimals(1234.5)), u"1234.50"_s);
}

void tst_Calc::everySliderPosition_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QString>("materialLengthEnding");

    // The two length allowances add 5.5 cm or 2.75 in.
    QTest::newRow("metric") << UnitSystem::Metric << u".50"_s;
    QTest::newRow("imperial") << UnitSystem::Imperial << u".75"_s;
}

void tst_Calc::everySliderPosition()
{
    QFETCH(UnitSystem, system);
    QFETCH(QString, materialLengthEnding);

    // The ranges bound the loops below and the unit constants give the extras the results are
    // checked against.
    const SliderRanges ranges = sliderRangesFor(system);
    const UnitConstants units = unitConstantsFor(system);

    // 1.0 is above any distance distanceToHalfway can return (at most 0.05 for one decimal), so
    // the first label checked replaces it.
    double nearestDistance = 1.0;
    int nearestDiameter = 0;

    // Every combination is tried: 94 × 186 = 17484 in metric and 38 × 74 = 2812 in imperial.
    for (int d = ranges.diameter.minimum; d <= ranges.diameter.maximum; ++d) {
        // Widths and cord depend on the diameter alone, lengths on the length alone.
        const BagDimensions shortest = computeBagDimensions(system, d, ranges.length.minimum);

        for (int l = ranges.length.minimum; l <= ranges.length.maximum; ++l) {
            const BagDimensions bag = computeBagDimensions(system, d, l);
            // The prefix for every failure message, such as "metric D=18 L=79", naming the
            // position that failed.
            const QByteArray where = QByteArray(nameOf(system)) + " D=" + QByteArray::number(d)
                + " L=" + QByteArray::number(l);

            // Since L is whole, every material length must end in the same two digits, such as
            // 84.50 for metric L=79.
            const QString materialLength = text(formatTwoDecimals(bag.materialLength));
            if (!materialLength.endsWith(materialLengthEnding))
                QFAIL(where + " MaterialLength shows " + materialLength.toUtf8());

            // The finished length must be the slider position itself, with nothing added or
            // rounded.
            if (bag.finishedLength != l)
                QFAIL(where + " FinishedLength differs from L");

            // The cord is halved and doubled again without loss.
            const double circumference = d * Pi;
            // An exact double comparison, so the calculation must multiply D by this same Pi and
            // then add the extra, in that order; any other rounding path would fail here.
            if (bag.drawstringLength != circumference + units.drawstringExtra)
                QFAIL(where + " DrawstringLength is not D x 3.1415926 + extra exactly");

            // WidthLeft and WidthRight both show halfWidth; with the fold-over on
            // either side the two must make up the material width.
            if (std::abs(2 * (bag.halfWidth + units.topFoldover) - bag.materialWidth) > 1e-9)
                QFAIL(where + " the two half widths do not add up to the material width");

            // Exact equality with the same diameter at the shortest length shows that no width and
            // not the cord take anything from L.
            if (bag.materialWidth != shortest.materialWidth
                || bag.finishedWidth != shortest.finishedWidth
                || bag.drawstringLength != shortest.drawstringLength
                || bag.halfWidth != shortest.halfWidth)
                QFAIL(where + " a width or the cord changes with the length");

            // Likewise, the lengths at the smallest diameter must equal those at every diameter.
            const BagDimensions sameLength
                = computeBagDimensions(system, ranges.diameter.minimum, l);
            if (bag.materialLength != sameLength.materialLength
                || bag.finishedLength != sameLength.finishedLength)
                QFAIL(where + " a length changes with the diameter");

            // Every label that is shown, with the value and decimals it is shown with; the
            // material width appears twice, once with two decimals and once with one.
            const struct {
                const char *label;
                double value;
                int decimals;
            } shown[] = {
                { "MaterialWidthValue", bag.materialWidth, 2 },
                { "MaterialLengthValue", bag.materialLength, 2 },
                { "FinishedWidthValue", bag.finishedWidth, 1 },
                { "FinishedLengthValue", double(bag.finishedLength), 1 },
                { "DrawstringLength", bag.drawstringLength, 1 },
                { "WidthTotal", bag.materialWidth, 1 },
                { "WidthLeft/WidthRight", bag.halfWidth, 1 },
            };
            for (const auto &s : shown) {
                const double distance = distanceToHalfway(s.value, s.decimals);
                // A value this close to a half could be rounded either way by a tiny change in the
                // calculation, which would change the label.
                if (distance < HalfwayMargin)
                    QFAIL(where + " " + s.label + " = " + QByteArray::number(s.value, 'f', 10)
                          + " lies within 0.00003 of a halfway point");
                // The strict comparison keeps the first diameter found when two values are equally
                // close.
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearestDiameter = d;
                }
            }
        }
    }

    // The closest call is the material width at D = 22 (x.1150372) in both systems.
    QCOMPARE(nearestDiameter, 22);
    // D = 22 gives 0.0000372, which lies between the 0.00003 margin and this bound.
    QVERIFY(nearestDistance < 0.00004);
}

void tst_Calc::sliderRanges_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameterMinimum");
    QTest::addColumn<int>("diameterMaximum");
    QTest::addColumn<int>("lengthMinimum");
    QTest::addColumn<int>("lengthMaximum");

    // The metric and imperial ranges of the two sliders, as the switch tests below rely on them.
    QTest::newRow("metric") << UnitSystem::Metric << 7 << 100 << 15 << 200;
    QTest::newRow("imperial") << UnitSystem::Imperial << 2 << 39 << 6 << 79;
}

void tst_Calc::sliderRanges()
{
    QFETCH(UnitSystem, system);
    const SliderRanges ranges = sliderRangesFor(system);

    QTEST(ranges.diameter.minimum, "diameterMinimum");
    QTEST(ranges.diameter.maximum, "diameterMaximum");
    QTEST(ranges.length.minimum, "lengthMinimum");
    QTEST(ranges.length.maximum, "lengthMaximum");
}

void tst_Calc::allowanceTextsShowTheConstants_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("allowance");
    QTest::addColumn<int>("decimals");

    using Allowance = double (*)(const UnitConstants &);
    // Captureless lambdas convert to the plain function pointer type Allowance, so one table can
    // hold all four.
    const Allowance topSeam = [](const UnitConstants &u) { return u.topSeamAllowance; };
    const Allowance bottomSeam = [](const UnitConstants &u) { return u.bottomSeamAllowance; };
    const Allowance foldover = [](const UnitConstants &u) { return u.topFoldover; };
    // The second fold-over is not a constant of its own; it is derived as the top seam allowance
    // minus the first fold-over.
    const Allowance secondFoldover
        = [](const UnitConstants &u) { return u.topSeamAllowance - u.topFoldover; };
    const struct {
        const char *label;
        // A pointer to a const char * member of AllowanceTexts, read with texts.*label.text for
        // each system.
        const char *AllowanceTexts::*text;
        Allowance allowance;
    } labels[] = {
        { "Layout top seam", &AllowanceTexts::layoutTopBottomSeam, topSeam },
        { "Layout side seam, the bottom seam's allowance", &AllowanceTexts::layoutSideSeam,
          bottomSeam },
        { "Step 2, the first fold-over", &AllowanceTexts::topFoldover, foldover },
        { "Step 5, the second fold-over", &AllowanceTexts::topDoubleFoldover, secondFoldover },
    };

    // The figures are written as they stand, so they must agree with the
    // allowances the bag is calculated with: metric with one decimal, imperial
    // with two.
    for (const UnitSystem system : { UnitSystem::Metric, UnitSystem::Imperial }) {
        const UnitConstants units = unitConstantsFor(system);
        const AllowanceTexts texts = allowanceTextsFor(system);
        for (const auto &label : labels) {
            // Row names such as "metric Layout top seam"; the values go to the columns in their
            // order: shown text, allowance, decimals.
            QTest::addRow("%s %s", nameOf(system), label.label)
                << QString::fromLatin1(texts.*label.text) << label.allowance(units)
                << (system == UnitSystem::Metric ? 1 : 2);
        }
    }
}

void tst_Calc::allowanceTextsShowTheConstants()
{
    QFETCH(double, allowance);
    QFETCH(int, decimals);

    // The printed text must equal the allowance written in fixed notation with the system's
    // decimals, as 'f' does.
    QTEST(QString::number(allowance, 'f', decimals), "shown");
}

// Each row names the source system, which slider moves, its position, the converted value as text
// with as many decimals as written, the rule that decides, and the new position.
void tst_Calc::switchAtRangeEnds_data()
{
    QTest::addColumn<UnitSystem>("from");
    QTest::addColumn<bool>("isDiameter");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("newPosition");

    const auto m = UnitSystem::Metric;
    const auto i = UnitSystem::Imperial;
    // 7 × 0.3937008 = 2.7559056 lies inside 2..39, so it is rounded to the nearest whole number,
    // 3.
    QTest::newRow("metric diameter 7, rounded up to 3 not held at 2")
        << m << true << 7 << u"2.7559056"_s << u"rounded"_s << 3;
    QTest::newRow("metric diameter 18 (default)")
        << m << true << 18 << u"7.0866144"_s << u"rounded"_s << 7;
    QTest::newRow("metric diameter 64, from above the new maximum")
        << m << true << 64 << u"25.1968512"_s << u"rounded"_s << 25;
    // 39.37008 is at or above the imperial maximum of 39, so the maximum decides.
    QTest::newRow("metric diameter 100") << m << true << 100 << u"39.37008"_s << u"maximum"_s << 39;
    // 5.905512 is at or below the imperial minimum of 6, so the minimum decides.
    QTest::newRow("metric length 15, by the minimum")
        << m << false << 15 << u"5.905512"_s << u"minimum"_s << 6;
    QTest::newRow("metric length 79 (default)")
        << m << false << 79 << u"31.1023632"_s << u"rounded"_s << 31;
    // 78.74016 stays below the maximum of 79, so the result comes from rounding, though it lands
    // on 79.
    QTest::newRow("metric length 200, by rounding not the maximum")
        << m << false << 200 << u"78.74016"_s << u"rounded"_s << 79;
    // 2 / 0.3937008 = 5.07999984 is below the metric minimum of 7, so the slider is held at 7.
    QTest::newRow("imperial diameter 2, by the minimum")
        << i << true << 2 << u"5.07999984"_s << u"minimum"_s << 7;
    // Multiplied by 2.54, 25 in. and 75 in. would land exactly on a half,
    // leaving the result to the tie rule; divided by the factor they stay below.
    QTest::newRow("imperial diameter 25, 63 not 64")
        << i << true << 25 << u"63.49999797"_s << u"rounded"_s << 63;
    QTest::newRow("imperial diameter 39")
        << i << true << 39 << u"99.05999683"_s << u"rounded"_s << 99;
    // 15.23999951 is above the metric minimum of 15, so it is rounded down to 15 rather than held.
    QTest::newRow("imperial length 6") << i << false << 6 << u"15.23999951"_s << u"rounded"_s << 15;
    QTest::newRow("imperial length 75, 190 not 191")
        << i << false << 75 << u"190.49999390"_s << u"rounded"_s << 190;
    // 200.65999358 exceeds the metric maximum, so the slider stops at 200.
    QTest::newRow("imperial length 79, by the maximum")
        << i << false << 79 << u"200.65999358"_s << u"maximum"_s << 200;
}

void tst_Calc::switchAtRangeEnds()
{
    QFETCH(UnitSystem, from);
    QFETCH(bool, isDiameter);
    QFETCH(int, position);
    QFETCH(QString, converted);
    QFETCH(QString, rule);

    const UnitSystem target = otherThan(from);
    const SliderRanges ranges = sliderRangesFor(target);
    const SliderRange range = isDiameter ? ranges.diameter : ranges.length;

    const double value = convertedTo(target, position);
    // Decimals are counted from the written text: "2.7559056" has size 9 and its point at index 1,
    // giving 9 - 1 - 1 = 7.
    const int decimals = int(converted.size() - converted.indexOf(u'.') - 1);
    // Printing the conversion with those decimals checks the row's stated value against the
    // factor.
    QCOMPARE(QString::number(value, 'f', decimals), converted);

    // The minimum and maximum rules allow a value exactly on the end; the rounded rule needs it
    // strictly inside, so a row cannot be labelled with the wrong rule.
    if (rule == u"minimum")
        QVERIFY(value <= range.minimum);
    else if (rule == u"maximum")
        QVERIFY(value >= range.maximum);
    else
        QVERIFY(value > range.minimum && value < range.maximum);

    // The other slider stands at its minimum.
    const SliderRanges before = sliderRangesFor(from);
    // Positions are braced in the order diameter, length; the slider not under test stands at its
    // source minimum.
    const SliderPositions switched = isDiameter
        ? switchedPositions(from, target, { position, before.length.minimum })
        : switchedPositions(from, target, { before.diameter.minimum, position });
    QTEST(isDiameter ? switched.diameter : switched.length, "newPosition");
}

void tst_Calc::roundTrips_data()
{
    QTest::addColumn<UnitSystem>("from");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("switchedDiameter");
    QTest::addColumn<int>("switchedLength");
    QTest::addColumn<int>("backDiameter");
    QTest::addColumn<int>("backLength");

    const auto m = UnitSystem::Metric;
    const auto i = UnitSystem::Imperial;
    // 7 / 0.3937008 ≈ 17.78 and 31 / 0.3937008 ≈ 78.74 round back to 18 and 79.
    QTest::newRow("metric defaults 18/79 come back") << m << 18 << 79 << 7 << 31 << 18 << 79;
    // 3 in. converts back to about 7.62 cm, which rounds to 8, so the metric minimum of 7 is not
    // regained.
    QTest::newRow("metric minimum 7/15 comes back as 8/15") << m << 7 << 15 << 3 << 6 << 8 << 15;
    // 39 in. converts back to 99.06 cm, which rounds to 99.
    QTest::newRow("metric maximum 100/200 comes back as 99/200")
        << m << 100 << 200 << 39 << 79 << 99 << 200;
    // 63 × 0.3937008 = 24.8031504 and 190 × 0.3937008 = 74.803152 round back to 25 and 75.
    QTest::newRow("imperial 25/75 comes back") << i << 25 << 75 << 63 << 190 << 25 << 75;
    // 2 in. is held at 7 cm, and 7 × 0.3937008 = 2.7559056 comes back as 3.
    QTest::newRow("imperial minimum 2/6 comes back as 3/6") << i << 2 << 6 << 7 << 15 << 3 << 6;
}

void tst_Calc::roundTrips()
{
    QFETCH(UnitSystem, from);
    QFETCH(int, diameter);
    QFETCH(int, length);

    const UnitSystem target = otherThan(from);
    const SliderPositions switched = switchedPositions(from, target, { diameter, length });
    QTEST(switched.diameter, "switchedDiameter");
    QTEST(switched.length, "switchedLength");

    // The return trip starts from the switched positions, not the originals, as a user switching
    // twice would.
    const SliderPositions back = switchedPositions(target, from, switched);
    QTEST(back.diameter, "backDiameter");
    QTEST(back.length, "backLength");
}

void tst_Calc::everyPositionLandsNearestInTargetRange_data()
{
    QTest::addColumn<UnitSystem>("from");

    QTest::newRow("metric to imperial") << UnitSystem::Metric;
    QTest::newRow("imperial to metric") << UnitSystem::Imperial;
}

// Each slider lands on the whole number of its new range nearest to its own
// converted position, whatever the other slider's position.
void tst_Calc::everyPositionLandsNearestInTargetRange()
{
    QFETCH(UnitSystem, from);

    const UnitSystem target = otherThan(from);
    const SliderRanges source = sliderRangesFor(from);
    const SliderRanges ranges = sliderRangesFor(target);

    // What each position of each slider lands on, by the rule rather than the code.
    QList<int> diameters;
    // Both lists are indexed by source position minus the source range's minimum.
    QList<int> lengths;
    // Each tuple is a copy, but the list pointer in it still points at the outer list, so the
    // append below fills diameters or lengths.
    for (auto [sourceRange, targetRange, expected] :
         { std::tuple(source.diameter, ranges.diameter, &diameters),
           std::tuple(source.length, ranges.length, &lengths) }) {
        for (int position = sourceRange.minimum; position <= sourceRange.maximum; ++position) {
            const double converted = convertedTo(target, position);
            // Never whole, so never exactly on a range end; never a half, so
            // the rounding tie rule never decides.
            QVERIFY2(converted != std::floor(converted) && converted - std::floor(converted) != 0.5,
                     QByteArray::number(position) + " converts to "
                         + QByteArray::number(converted, 'f', 10));
            // The expected landing is worked out here by nearestInRange, independently of
            // switchedPositions.
            expected->append(nearestInRange(converted, targetRange));
        }
    }

    // Every pair of positions is switched, proving that each slider's result depends on its own
    // position alone.
    for (int d = source.diameter.minimum; d <= source.diameter.maximum; ++d) {
        for (int l = source.length.minimum; l <= source.length.maximum; ++l) {
            const SliderPositions switched = switchedPositions(from, target, { d, l });
            const int expectedDiameter = diameters.at(d - source.diameter.minimum);
            const int expectedLength = lengths.at(l - source.length.minimum);
            if (switched.diameter != expectedDiameter || switched.length != expectedLength)
                QFAIL(QByteArray(nameOf(from)) + " " + QByteArray::number(d) + "/"
                      + QByteArray::number(l) + " switches to "
                      + QByteArray::number(switched.diameter) + "/"
                      + QByteArray::number(switched.length) + ", not "
                      + QByteArray::number(expectedDiameter) + "/"
                      + QByteArray::number(expectedLength));
        }
    }
}

void tst_Calc::imperialPositionsSurviveDoubleSwitch()
{
    const SliderRanges ranges = sliderRangesFor(UnitSystem::Imperial);
    // Imperial to metric and back again, with both sliders switched together.
    const auto doubleSwitch = [](SliderPositions imperial) {
        const auto m = UnitSystem::Metric;
        const auto i = UnitSystem::Imperial;
        return switchedPositions(m, i, switchedPositions(i, m, imperial));
    };
    QList<int> lostDiameters;
    QList<int> lostLengths;

    for (int d = ranges.diameter.minimum; d <= ranges.diameter.maximum; ++d) {
        // The length is held at 31 and, at 716, the diameter at 7, the imperial positions the
        // metric defaults switch to.
        const SliderPositions back = doubleSwitch({ d, 31 });
        if (back.diameter != d)
            lostDiameters.append(d);
    }
    for (int l = ranges.length.minimum; l <= ranges.length.maximum; ++l) {
        const SliderPositions back = doubleSwitch({ 7, l });
        if (back.length != l)
            lostLengths.append(l);
    }

    // 2 in. is held at the metric minimum of 7 cm, which comes back as 3 in.
    QCOMPARE(lostDiameters, QList<int> { 2 });
    // Every imperial length comes back unchanged.
    QCOMPARE(lostLengths, QList<int> {});
}

void tst_Calc::switchToTheSameSystemKeepsPositions()
{
    // Switching to the same system must return the positions as given, without converting or
    // rounding.
    const SliderPositions metric
        = switchedPositions(UnitSystem::Metric, UnitSystem::Metric, { 18, 79 });
    QCOMPARE(metric.diameter, 18);
    QCOMPARE(metric.length, 79);
    const SliderPositions imperial
        = switchedPositions(UnitSystem::Imperial, UnitSystem::Imperial, { 2, 79 });
    QCOMPARE(imperial.diameter, 2);
    QCOMPARE(imperial.length, 79);
}

// Generates a main that creates a QCoreApplication without a GUI and runs the slots.
QTEST_GUILESS_MAIN(tst_Calc)

#include "tst_calc.moc"
