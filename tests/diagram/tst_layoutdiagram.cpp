// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "bagdimensions.h"
#include "layoutdiagram.h"
#include "recordingsurface.h"
#include "unitconstants.h"
#include "unitconversion.h"

#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Lets UnitSystem be a data column that is read back with QFETCH.
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Expected colour values, compared with the recorded ones as 32-bit integers.
constexpr std::int32_t Red = 0xFF0000;
constexpr std::int32_t Black = 0x000000;
// All 32 bits set, which as an int32 is -1; it is a different value from 0xFFFFFF.
constexpr std::int32_t AllBitsSet = static_cast<std::int32_t>(0xFFFFFFFFu);

// Published figures carry three decimals.
constexpr double ShownTolerance = 0.0005;
// For values the drawing reaches by single-precision steps rather than
// computing them directly (the fold line's end, the stitching row).
constexpr double StepTolerance = 1e-4;
// Marks a value with no published figure. figures() skips the tolerance check for it but still
// checks the computed single.
const double NotGiven = std::numeric_limits<double>::quiet_NaN();

// The dog-ear's 6 + 5 + 4 + 3 + 2 pixels.
constexpr int DogEarPixels = 20;
// Calls 0 to 3 are the fill and outline of the material and of the flat bag, so the pixels take
// calls 4 to 23.
constexpr int FirstDogEarCall = 4;
// The fold line is call 24, and the current point must be read when exactly 24 calls have been
// made.
constexpr int FoldLineCall = FirstDogEarCall + DogEarPixels;
// The dashes start at call 25 and run up to the first ellipse.
constexpr int FirstDashCall = FoldLineCall + 1;

// Narrows to float, as the surface's float parameters do, so expected values carry the same
// rounding as the recorded ones.
float single(double value)
{
    return static_cast<float>(value);
}

// Ten significant digits, so failure messages show differences in the last bits of a float.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// The diagram's sizes worked out here from the slider positions alone, apart
// from the calculator and the drawing code: every length in centimetres, then
// halved at 1.2 cm per pixel.
struct Sizes {
    double a; // material half-width
    double b; // material half-length
    double f; // flat bag half-width
    double h; // flat bag and cylinder half-length
    double s; // half the stitching run
    double r; // cylinder radius
    double X0; // flat bag's left edge
    double T; // flat bag's top edge

    // For metric 18/79: mw ≈ 58.5487 and a ≈ 24.395, so the material box runs 133 ± 24.395, from
    // 108.605 to 157.395. Also f = 28.2743 / 2.4 ≈ 11.781 and h = 79 / 2.4 ≈ 32.917.
    Sizes(UnitSystem system, int diameter, int length)
    {
        const bool metric = system == UnitSystem::Metric;
        // Dividing an imperial size by k gives centimetres; metric sizes pass through unchanged
        // with k = 1.
        const double k = metric ? 1.0 : 0.3937008;
        const double sides = metric ? 2.0 : 1.0;
        const double top = metric ? 4.5 : 2.25;
        const double bottom = metric ? 1.0 : 0.5;
        const double mw = diameter * 3.1415926 + sides;
        // Grouped as written, so the double sum is formed in one fixed order. The results are
        // compared bit for bit after narrowing, where a different order could change the last bit.
        const double ml = (length + top) + bottom;
        const double fw = diameter * 3.1415926 / 2;
        a = (mw / k) / 2.4;
        // Metric 18/79: ml = 84.5 and b ≈ 35.208, so the material spans y from 364.792 to 435.208.
        b = (ml / k) / 2.4;
        f = (fw / k) / 2.4;
        h = (length / k) / 2.4;
        // Half the material width at 1.2 cm per pixel. The stitching is centred on x = 336 and
        // runs out to 336 ± s.
        s = (mw / k) / 4.8;
        // For metric 18/79 the radius is 28.2743 / 3.8 ≈ 7.441.
        r = (fw / k) / 3.8;
        // The flat bag is centred on (336, 400), so X0 and T make its top-left corner, where the
        // dog-ear starts.
        X0 = 336 - f;
        T = 400 - h;
    }

    // Metric 18/79 has a ≈ 24.395, so floor(19.395 / 8) + 1 = 3 dashes. Metric diameter 100 gives
    // floor(126.733 / 8) + 1 = 16.
    int dashCount() const { return static_cast<int>(std::floor((a - 5) / 8)) + 1; }
    // The row is the last dog-ear pixel's y, as a single, plus 5 in single precision.
    float stitchRow() const { return single(T + 1) + 5.0f; }
    // The stitching counter, grown step by step as a loop grows it.
    double dashStart(int dash) const
    {
        // For metric 18/79, s ≈ 12.198, so dash 0 starts at 323.802 and dash 1 at 331.802.
        double x = 336 - s;
        for (int i = 0; i < dash; ++i)
            x += 8;
        return x;
    }
    // Each dash is five pixels long on the stitching row. Both x values are narrowed separately
    // from the double start.
    QList<float> dash(int index) const
    {
        const double x = dashStart(index);
        return { single(x), stitchRow(), single(x + 5), stitchRow() };
    }
};

QList<float> box(double x1, double y1, double x2, double y2)
{
    return { single(x1), single(y1), single(x2), single(y2) };
}

// The fourth value is the vertical radius: half the radius after narrowing, which matches
// geometry() multiplying the recorded float radius by the recorded aspect. It can only agree when
// that aspect is 0.5.
QList<float> ellipse(double x, double y, double r)
{
    return { single(x), single(y), single(r), single(double(single(r)) * 0.5) };
}

// Runs the real calculator and drawing on a fresh surface. The returned surface carries every call
// and each read of the current point.
RecordingSurface draw(UnitSystem system, int diameter, int length)
{
    RecordingSurface surface;
    drawLayoutDiagram(surface, unitConstantsFor(system),
                      computeBagDimensions(system, diameter, length));
    return surface;
}

// What a call puts on the surface: the corners of a box or the ends of a
// line, a pixel's point, a relative line's two ends, an ellipse's centre and
// its two radii.
QList<double> geometry(const RecordedCall &call)
{
    // LineBy records only offsets, so its absolute ends come from the recorded from and to points.
    switch (call.kind) {
    case RecordedCall::LineBy:
        return { call.from.x, call.from.y, call.to.x, call.to.y };
    // The fourth value becomes the vertical radius, radius × aspect, formed in double from the two
    // floats.
    case RecordedCall::DrawEllipse:
        return { call.args[0], call.args[1], call.args[2], double(call.args[2]) * call.args[3] };
    default:
        // Boxes, lines and pixels are compared on their arguments as passed.
        return QList<double>(call.args.begin(), call.args.end());
    }
}

// A bounding box of points. Starting at plus and minus infinity lets the first point set all four
// sides, and an Extent that received no point keeps left above right.
struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Merges by adding the other extent's two opposite corners.
    void add(const Extent &other)
    {
        add(other.left, other.top);
        add(other.right, other.bottom);
    }
};

Extent footprint(const RecordedCall &call)
{
    Extent extent;
    const QList<double> g = geometry(call);
    // An ellipse reaches its centre ± the radii: for metric 18/79's ends that is 473 ± 7.441
    // across and ± 3.720 up and down.
    if (call.kind == RecordedCall::DrawEllipse) {
        extent.add(g[0] - g[2], g[1] - g[3]);
        extent.add(g[0] + g[2], g[1] + g[3]);
    } else {
        // Other calls give points in consecutive (x, y) pairs: one pair for a pixel, two for a
        // box, a line or the fold line.
        for (qsizetype i = 0; i + 1 < g.size(); i += 2)
            extent.add(g[i], g[i + 1]);
    }
    return extent;
}

// The three figures: the first two calls, the last five, and the flat bag between.
enum Figure { MaterialFigure, FlatFigure, CylinderFigure };

// Relies on the fixed order: the material's fill and outline come first and the cylinder's five
// calls come last. A change in either count would move calls into the wrong figure.
Figure figureOf(std::size_t index, std::size_t count)
{
    if (index < 2)
        return MaterialFigure;
    if (index + 5 >= count)
        return CylinderFigure;
    return FlatFigure;
}

// The order of calls every drawing makes, with their colours.
QString orderFault(const RecordingSurface &surface, int dashes)
{
    // The expected sequence is 4 + 20 + 1 + dashes + 5 calls, so metric 18/79 with 3 dashes makes
    // 33 calls.
    std::vector<std::pair<RecordedCall::Kind, std::int32_t>> expected = {
        { RecordedCall::FillBox, Red },
        { RecordedCall::OutlineBox, Black },
        { RecordedCall::FillBox, Red },
        { RecordedCall::OutlineBox, Black },
    };
    expected.insert(expected.end(), DogEarPixels, { RecordedCall::PlotPixel, AllBitsSet });
    expected.push_back({ RecordedCall::LineBy, Black });
    expected.insert(expected.end(), dashes, { RecordedCall::LineBetween, Black });
    expected.insert(expected.end(),
                    { { RecordedCall::DrawEllipse, Black },
                      { RecordedCall::FillBox, Red },
                      { RecordedCall::DrawEllipse, Black },
                      { RecordedCall::OutlineBox, Black },
                      { RecordedCall::OutlineBox, Black } });

    // The count is checked before the kinds, so the loop below never indexes past the recorded
    // calls.
    if (surface.calls.size() != expected.size())
        return QStringLiteral("%1 calls, expected %2")
            .arg(surface.calls.size())
            .arg(expected.size());
    // Returns the first call whose kind or colour differs; later calls are not examined.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (surface.calls[i].kind != expected[i].first
            || surface.calls[i].colour != expected[i].second)
            return QStringLiteral("call %1 is kind %2 colour %3")
                .arg(i)
                .arg(surface.calls[i].kind)
                .arg(surface.calls[i].colour);
    }
    // Exactly one read, made after 24 calls: after the last dog-ear pixel and before the fold
    // line, which is drawn relative to that point.
    if (surface.currentPointReads != std::vector<std::size_t> { FoldLineCall })
        return QStringLiteral("current point not read exactly once, right after the dog-ear");
    return {};
}

// Dog-ear columns of 6, 5, 4, 3 and 2 pixels from the flat bag's corner, the
// fold line from its last pixel, and the stitching on the row the fold ends on.
QString dogEarFault(const RecordingSurface &surface, const Sizes &sizes)
{
    // The checks below index up to the first dash, call 25, so at least 26 calls are needed.
    if (surface.calls.size() <= std::size_t(FirstDashCall))
        return QStringLiteral("too few calls");
    int index = FirstDogEarCall;
    // Column c has 6 − c pixels at x = X0 + c, on rows T to T + 5 − c. The last pixel, column 4
    // row 1, lands on (X0 + 4, T + 1), where the fold line must start.
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 6 - column; ++row, ++index) {
            const RecordedCall &call = surface.calls[index];
            if (call.kind != RecordedCall::PlotPixel || call.colour != AllBitsSet)
                return QStringLiteral("call %1 is not a dog-ear pixel").arg(index);
            if (call.args[0] != single(sizes.X0 + column) || call.args[1] != single(sizes.T + row))
                return QStringLiteral("pixel %1 at (%2, %3), expected column %4 row %5")
                    .arg(index - FirstDogEarCall)
                    .arg(number(call.args[0]), number(call.args[1]))
                    .arg(column)
                    .arg(row);
        }
    }
    // Confirms the nested loops produced exactly 20 pixels and ended on the fold line's call.
    if (index != FoldLineCall)
        return QStringLiteral("dog-ear has %1 pixels").arg(index - FirstDogEarCall);

    const RecordedCall &fold = surface.calls[FoldLineCall];
    // The exact offsets (−5, +5) take the line from (X0 + 4, T + 1) to (X0 − 1, T + 6).
    if (fold.kind != RecordedCall::LineBy || fold.args != std::vector<float> { -5.0f, 5.0f })
        return QStringLiteral("fold line is not a step of (-5, +5)");
    if (fold.from.x != single(sizes.X0 + 4) || fold.from.y != single(sizes.T + 1))
        return QStringLiteral("fold line starts at (%1, %2)")
            .arg(number(fold.from.x), number(fold.from.y));
    // The end is a float sum made by the surface, so it is compared within StepTolerance rather
    // than exactly.
    if (std::abs(fold.to.x - (sizes.X0 - 1)) > StepTolerance
        || std::abs(fold.to.y - (sizes.T + 6)) > StepTolerance)
        return QStringLiteral("fold line ends at (%1, %2)")
            .arg(number(fold.to.x), number(fold.to.y));
    // It runs over the lowest pixel of every column: x + y is the same along it.
    for (int column = 0; column < 5; ++column) {
        // The lowest pixel of column c is on row 5 − c, so x + y = X0 + T + 5 for every column.
        // The fold start's (X0 + 4) + (T + 1) gives the same sum.
        const double along = (sizes.X0 + column) + (sizes.T + 5 - column);
        if (std::abs(along - (double(fold.from.x) + fold.from.y)) > StepTolerance)
            return QStringLiteral("fold line misses column %1").arg(column);
    }

    // The dashes run until the first call of another kind, the cylinder's bottom ellipse.
    for (std::size_t i = FirstDashCall; i < surface.calls.size(); ++i) {
        const RecordedCall &call = surface.calls[i];
        if (call.kind != RecordedCall::LineBetween)
            break;
        // Both ends must equal stitchRow() exactly: the last pixel's single y plus 5.0f, which is
        // also where the fold line ends.
        if (call.args[1] != sizes.stitchRow() || call.args[3] != sizes.stitchRow())
            return QStringLiteral("dash %1 off the stitching row").arg(i - FirstDashCall);
        if (std::abs(call.args[1] - (sizes.T + 6)) > StepTolerance)
            return QStringLiteral("stitching row %1 is not six below the top")
                .arg(number(call.args[1]));
    }
    return {};
}

} // namespace

class tst_LayoutDiagram : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void drawingOrder_data();
    void drawingOrder();
    void dogEar_data();
    void dogEar();
    void dashCounts_data();
    void dashCounts();
    void extents_data();
    void extents();
    void bothSystemsDrawTheSameBag();
};

// Each row: one call of one drawing, against the published figures (to three
// decimals, NaN where none is given) and against the same sizes computed here
// as singles, which must match to the last bit.
void tst_LayoutDiagram::figures_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("call"); // counted from the end when negative
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QList<double>>("shown");
    QTest::addColumn<QList<float>>("computed");

    // Negative call indices count from the end, so the cylinder's five calls can be named -5 to -1
    // whatever the dash count.
    const auto row = [](const char *name, UnitSystem system, int diameter, int length, int call,
                        RecordedCall::Kind kind, std::int32_t colour, const QList<double> &shown,
                        const QList<float> &computed) {
        QTest::newRow(name) << system << diameter << length << call << int(kind) << int(colour)
                            << shown << computed;
    };
    // Shorthand that lets rows mark values with no published figure.
    const double _ = NotGiven;
    constexpr UnitSystem Metric = UnitSystem::Metric;
    constexpr UnitSystem Imperial = UnitSystem::Imperial;

    {
        // Sizes for the start-up 18/79 bag. Each row checks the recorded value bit for bit against
        // singles built from these.
        const Sizes e(Metric, 18, 79);
        const QList<float> material = box(133 - e.a, 400 - e.b, 133 + e.a, 400 + e.b);
        const QList<float> flat = box(336 - e.f, 400 - e.h, 336 + e.f, 400 + e.h);
        const QList<float> body = box(473 - e.r, 400 - e.h, 473 + e.r, 400 + e.h);
        // The last dog-ear pixel, which is also where the fold line starts.
        const float fx = single(e.X0 + 4);
        const float fy = single(e.T + 1);
        row("start-up 18/79 material fill", Metric, 18, 79, 0, RecordedCall::FillBox, Red,
            { 108.605, 364.792, 157.395, 435.208 }, material);
        row("start-up 18/79 material outline", Metric, 18, 79, 1, RecordedCall::OutlineBox, Black,
            { 108.605, 364.792, 157.395, 435.208 }, material);
        row("start-up 18/79 flat bag fill", Metric, 18, 79, 2, RecordedCall::FillBox, Red,
            { 324.219, 367.083, 347.781, 432.917 }, flat);
        row("start-up 18/79 flat bag outline", Metric, 18, 79, 3, RecordedCall::OutlineBox, Black,
            { 324.219, 367.083, 347.781, 432.917 }, flat);
        row("start-up 18/79 first dog-ear pixel", Metric, 18, 79, FirstDogEarCall,
            RecordedCall::PlotPixel, AllBitsSet, { 324.219, 367.083 },
            { single(e.X0), single(e.T) });
        row("start-up 18/79 last dog-ear pixel", Metric, 18, 79, FoldLineCall - 1,
            RecordedCall::PlotPixel, AllBitsSet, { 328.219, 368.083 }, { fx, fy });
        row("start-up 18/79 fold line", Metric, 18, 79, FoldLineCall, RecordedCall::LineBy, Black,
            { 328.219, 368.083, 323.219, 373.083 }, { fx, fy, fx - 5.0f, fy + 5.0f });
        // The dash y of 373.083 is T + 1 + 5, with T = 367.083.
        row("start-up 18/79 dash 1", Metric, 18, 79, FirstDashCall, RecordedCall::LineBetween,
            Black, { 323.802, 373.083, 328.802, 373.083 }, e.dash(0));
        row("start-up 18/79 dash 2", Metric, 18, 79, FirstDashCall + 1, RecordedCall::LineBetween,
            Black, { 331.802, 373.083, 336.802, 373.083 }, e.dash(1));
        row("start-up 18/79 dash 3", Metric, 18, 79, FirstDashCall + 2, RecordedCall::LineBetween,
            Black, { 339.802, 373.083, 344.802, 373.083 }, e.dash(2));
        // The bottom ellipse sits on the bag's bottom edge, 400 + h, with radius ≈ 7.441 and half
        // that vertically.
        row("start-up 18/79 cylinder bottom", Metric, 18, 79, -5, RecordedCall::DrawEllipse, Black,
            { 473, 432.917, 7.441, 3.720 }, ellipse(473, 400 + e.h, e.r));
        row("start-up 18/79 cylinder body", Metric, 18, 79, -4, RecordedCall::FillBox, Red,
            { 465.559, 367.083, 480.441, 432.917 }, body);
        row("start-up 18/79 cylinder top", Metric, 18, 79, -3, RecordedCall::DrawEllipse, Black,
            { 473, 367.083, 7.441, 3.720 }, ellipse(473, 400 - e.h, e.r));
        // The cylinder's sides are outlines whose two x values are equal, so each one is a
        // vertical line from the top edge to the bottom edge.
        row("start-up 18/79 cylinder left side", Metric, 18, 79, -2, RecordedCall::OutlineBox,
            Black, { 465.559, 367.083, 465.559, 432.917 },
            box(473 - e.r, 400 - e.h, 473 - e.r, 400 + e.h));
        row("start-up 18/79 cylinder right side", Metric, 18, 79, -1, RecordedCall::OutlineBox,
            Black, { 480.441, 367.083, 480.441, 432.917 },
            box(473 + e.r, 400 - e.h, 473 + e.r, 400 + e.h));
    }
    {
        const Sizes e(Imperial, 7, 31);
        const QList<float> material = box(133 - e.a, 400 - e.b, 133 + e.a, 400 + e.b);
        const QList<float> flat = box(336 - e.f, 400 - e.h, 336 + e.f, 400 + e.h);
        const float fx = single(e.X0 + 4);
        const float fy = single(e.T + 1);
        row("imperial 7/31 material fill", Imperial, 7, 31, 0, RecordedCall::FillBox, Red,
            { 108.668, 364.281, 157.332, 435.719 }, material);
        row("imperial 7/31 material outline", Imperial, 7, 31, 1, RecordedCall::OutlineBox, Black,
            { 108.668, 364.281, 157.332, 435.719 }, material);
        row("imperial 7/31 flat bag fill", Imperial, 7, 31, 2, RecordedCall::FillBox, Red,
            { 324.363, 367.192, 347.637, 432.808 }, flat);
        row("imperial 7/31 flat bag outline", Imperial, 7, 31, 3, RecordedCall::OutlineBox, Black,
            { 324.363, 367.192, 347.637, 432.808 }, flat);
        row("imperial 7/31 last dog-ear pixel", Imperial, 7, 31, FoldLineCall - 1,
            RecordedCall::PlotPixel, AllBitsSet, { 328.363, 368.192 }, { fx, fy });
        row("imperial 7/31 fold line", Imperial, 7, 31, FoldLineCall, RecordedCall::LineBy, Black,
            { 328.363, 368.192, 323.363, 373.192 }, { fx, fy, fx - 5.0f, fy + 5.0f });
        // No figure is published for the dash's right end here, but the computed single still
        // checks it.
        row("imperial 7/31 dash 1", Imperial, 7, 31, FirstDashCall, RecordedCall::LineBetween,
            Black, { 323.834, 373.192, _, 373.192 }, e.dash(0));
        row("imperial 7/31 dash 2", Imperial, 7, 31, FirstDashCall + 1, RecordedCall::LineBetween,
            Black, { 331.834, 373.192, _, 373.192 }, e.dash(1));
        row("imperial 7/31 dash 3", Imperial, 7, 31, FirstDashCall + 2, RecordedCall::LineBetween,
            Black, { 339.834, 373.192, _, 373.192 }, e.dash(2));
        row("imperial 7/31 cylinder bottom", Imperial, 7, 31, -5, RecordedCall::DrawEllipse, Black,
            { 473, 432.808, 7.350, 3.675 }, ellipse(473, 400 + e.h, e.r));
        row("imperial 7/31 cylinder body", Imperial, 7, 31, -4, RecordedCall::FillBox, Red,
            { 465.650, 367.192, 480.350, 432.808 },
            box(473 - e.r, 400 - e.h, 473 + e.r, 400 + e.h));
        row("imperial 7/31 cylinder top", Imperial, 7, 31, -3, RecordedCall::DrawEllipse, Black,
            { 473, 367.192, 7.350, 3.675 }, ellipse(473, 400 - e.h, e.r));
        row("imperial 7/31 cylinder left side", Imperial, 7, 31, -2, RecordedCall::OutlineBox,
            Black, { 465.650, 367.192, 465.650, 432.808 },
            box(473 - e.r, 400 - e.h, 473 - e.r, 400 + e.h));
        row("imperial 7/31 cylinder right side", Imperial, 7, 31, -1, RecordedCall::OutlineBox,
            Black, { 480.350, 367.192, 480.350, 432.808 },
            box(473 + e.r, 400 - e.h, 473 + e.r, 400 + e.h));
    }
    {
        const Sizes e(Metric, 7, 15);
        row("metric smallest 7/15 flat bag", Metric, 7, 15, 2, RecordedCall::FillBox, Red,
            { 331.419, 393.750, 340.581, 406.250 },
            box(336 - e.f, 400 - e.h, 336 + e.f, 400 + e.h));
        // 7 × π + 2 ≈ 23.991 gives a ≈ 9.996, and floor(4.996 / 8) + 1 = 1 dash.
        row("metric smallest 7/15 only dash", Metric, 7, 15, FirstDashCall,
            RecordedCall::LineBetween, Black, { 331.002, 399.750, 336.002, 399.750 }, e.dash(0));
        row("metric smallest 7/15 cylinder bottom", Metric, 7, 15, -5, RecordedCall::DrawEllipse,
            Black, { 473, _, 2.894, _ }, ellipse(473, 400 + e.h, e.r));
    }
    {
        const Sizes e(Imperial, 2, 6);
        row("imperial smallest 2/6 flat bag", Imperial, 2, 6, 2, RecordedCall::FillBox, Red,
            { 332.675, _, 339.325, _ }, box(336 - e.f, 400 - e.h, 336 + e.f, 400 + e.h));
        row("imperial smallest 2/6 only dash", Imperial, 2, 6, FirstDashCall,
            RecordedCall::LineBetween, Black, { 332.146, 399.650, 337.146, 399.650 }, e.dash(0));
    }
    {
        const Sizes e(Metric, 100, 200);
        row("metric largest 100/200 material", Metric, 100, 200, 0, RecordedCall::FillBox, Red,
            { 1.267, 314.375, 264.733, 485.625 }, box(133 - e.a, 400 - e.b, 133 + e.a, 400 + e.b));
        row("metric largest 100/200 flat bag", Metric, 100, 200, 2, RecordedCall::FillBox, Red,
            { 270.550, 316.667, 401.450, 483.333 },
            box(336 - e.f, 400 - e.h, 336 + e.f, 400 + e.h));
        row("metric largest 100/200 first dash", Metric, 100, 200, FirstDashCall,
            RecordedCall::LineBetween, Black, { 270.133, 322.667, 275.133, 322.667 }, e.dash(0));
        // The sixteenth dash, index 15: 270.133 + 15 × 8 = 390.133.
        row("metric largest 100/200 last dash", Metric, 100, 200, FirstDashCall + 15,
            RecordedCall::LineBetween, Black, { 390.133, 322.667, 395.133, 322.667 }, e.dash(15));
        row("metric largest 100/200 cylinder bottom", Metric, 100, 200, -5,
            RecordedCall::DrawEllipse, Black, { 473, 483.333, 41.337, _ },
            ellipse(473, 400 + e.h, e.r));
        row("metric largest 100/200 cylinder top", Metric, 100, 200, -3, RecordedCall::DrawEllipse,
            Black, { 473, 316.667, 41.337, _ }, ellipse(473, 400 - e.h, e.r));
    }
    {
        const Sizes e(Imperial, 39, 79);
        row("imperial largest 39/79 material", Imperial, 39, 79, 0, RecordedCall::FillBox, Red,
            { 2.272, _, 263.728, _ }, box(133 - e.a, 400 - e.b, 133 + e.a, 400 + e.b));
        // With no published figures, this row checks only the computed singles, and it needs the
        // 16 dashes that make index 15 exist.
        row("imperial largest 39/79 last of 16 dashes", Imperial, 39, 79, FirstDashCall + 15,
            RecordedCall::LineBetween, Black, { _, _, _, _ }, e.dash(15));
        row("imperial largest 39/79 cylinder bottom", Imperial, 39, 79, -5,
            RecordedCall::DrawEllipse, Black, { 473, _, 40.948, _ }, ellipse(473, 400 + e.h, e.r));
    }
}

void tst_LayoutDiagram::figures()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(int, call);
    QFETCH(int, kind);
    QFETCH(int, colour);
    QFETCH(QList<double>, shown);
    QFETCH(QList<float>, computed);

    const RecordingSurface surface = draw(system, diameter, length);
    const int count = int(surface.calls.size());
    // For metric 18/79's 33 calls, -5 becomes 28, the bottom ellipse.
    const int index = call < 0 ? count + call : call;
    // A smaller dash count can push a positive index past the end; this check reports the count
    // instead of reading out of range.
    QVERIFY2(index >= 0 && index < count, qPrintable(QStringLiteral("only %1 calls").arg(count)));
    const RecordedCall &recorded = surface.calls[index];
    QCOMPARE(int(recorded.kind), kind);
    QCOMPARE(int(recorded.colour), colour);

    // geometry gives LineBy's absolute ends and the ellipse's vertical radius, in the same form as
    // the computed values.
    const QList<double> values = geometry(recorded);
    QCOMPARE(values.size(), computed.size());
    // Every computed value needs a published entry, either a figure or NaN.
    QCOMPARE(shown.size(), computed.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Bit for bit: QCOMPARE on floats would forgive the last digits.
        QVERIFY2(single(values[i]) == computed[i],
                 qPrintable(QStringLiteral("value %1 is %2, computed %3")
                                .arg(i)
                                .arg(number(values[i]), number(computed[i]))));
        // The published figures have three decimals, so only a difference over 0.0005 fails.
        if (!std::isnan(shown[i]))
            QVERIFY2(std::abs(values[i] - shown[i]) <= ShownTolerance,
                     qPrintable(QStringLiteral("value %1 is %2, shown as %3")
                                    .arg(i)
                                    .arg(number(values[i]), number(shown[i]))));
    }
}

void tst_LayoutDiagram::drawingOrder_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::newRow("metric, every diameter and length") << UnitSystem::Metric;
    QTest::newRow("imperial, every diameter and length") << UnitSystem::Imperial;
}

// Every slider position draws the same sequence: two boxes per rectangle, the
// 20 dog-ear pixels, one reading of the current point, the fold line, the
// dashes and the cylinder's five parts, each in its colour.
void tst_LayoutDiagram::drawingOrder()
{
    QFETCH(UnitSystem, system);
    const SliderRanges ranges = sliderRangesFor(system);
    for (int d = ranges.diameter.minimum; d <= ranges.diameter.maximum; ++d) {
        for (int l = ranges.length.minimum; l <= ranges.length.maximum; ++l) {
            const Sizes sizes(system, d, l);
            const RecordingSurface surface = draw(system, d, l);
            const QString fault
                = orderFault(surface, sizes.dashCount()) + dogEarFault(surface, sizes);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("D=%1 L=%2: %3").arg(d).arg(l).arg(fault)));
        }
    }
}

void tst_LayoutDiagram::dogEar_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::newRow("metric smallest 7/15") << UnitSystem::Metric << 7 << 15;
    QTest::newRow("metric start-up 18/79") << UnitSystem::Metric << 18 << 79;
    QTest::newRow("metric largest 100/200") << UnitSystem::Metric << 100 << 200;
    QTest::newRow("imperial smallest 2/6") << UnitSystem::Imperial << 2 << 6;
    QTest::newRow("imperial largest 39/79") << UnitSystem::Imperial << 39 << 79;
}

void tst_LayoutDiagram::dogEar()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    const Sizes sizes(system, diameter, length);
    const RecordingSurface surface = draw(system, diameter, length);

    const QString fault = dogEarFault(surface, sizes);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Colour -1 is a whole 32-bit word of ones, not 0xFFFFFF.
    QCOMPARE(surface.calls[FirstDogEarCall].colour, std::int32_t(-1));
    // The dog-ear starts on the outline's corner and the fold line's end lies
    // one pixel left of the bag on the row of the stitching.
    const RecordedCall &outline = surface.calls[3];
    // The first pixel lies exactly on the outline's top-left corner, since both are single(X0) and
    // single(T).
    QCOMPARE(surface.calls[FirstDogEarCall].args[0], outline.args[0]);
    QCOMPARE(surface.calls[FirstDogEarCall].args[1], outline.args[1]);
    const RecordedCall &fold = surface.calls[FoldLineCall];
    QVERIFY(std::abs((outline.args[0] - 1) - fold.to.x) <= StepTolerance);
    // Exact: the first dash's row and the fold's end are both the last pixel's float y plus 5.0f.
    QCOMPARE(surface.calls[FirstDashCall].args[1], fold.to.y);
}

void tst_LayoutDiagram::dashCounts_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("listed"); // -1 where no count is listed

    // Published counts, where the diameter has one: metric up to 9 gives 1 dash, 16 to 21 gives 3,
    // and 95 or more gives 16. Imperial uses up to 3, 6 to 8 and 38 or more.
    const auto listedCount = [](UnitSystem system, int d) {
        if (system == UnitSystem::Metric)
            return d <= 9 ? 1 : (d >= 16 && d <= 21) ? 3 : d >= 95 ? 16 : -1;
        return d <= 3 ? 1 : (d >= 6 && d <= 8) ? 3 : d >= 38 ? 16 : -1;
    };
    for (const UnitSystem system : { UnitSystem::Metric, UnitSystem::Imperial }) {
        const SliderRange range = sliderRangesFor(system).diameter;
        for (int d = range.minimum; d <= range.maximum; ++d) {
            const QByteArray name = (system == UnitSystem::Metric ? "metric D=" : "imperial D=")
                + QByteArray::number(d);
            QTest::newRow(name.constData()) << system << d << listedCount(system, d);
        }
    }
}

// N = floor(((MW / k) / 2.4 - 5) / 8) + 1 dashes, five pixels long, eight
// apart, the first on or just left of the bag's left edge.
void tst_LayoutDiagram::dashCounts()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, listed);

    // The expected count in Sizes depends only on the diameter, so the shortest length is enough.
    const SliderRange lengths = sliderRangesFor(system).length;
    const Sizes sizes(system, diameter, lengths.minimum);
    const RecordingSurface surface = draw(system, diameter, lengths.minimum);

    std::vector<RecordedCall> dashes;
    std::copy_if(surface.calls.begin(), surface.calls.end(), std::back_inserter(dashes),
                 [](const RecordedCall &call) { return call.kind == RecordedCall::LineBetween; });
    // The count must match the formula for every diameter, and also the published count where one
    // is listed.
    QCOMPARE(int(dashes.size()), sizes.dashCount());
    QVERIFY(!dashes.empty());
    if (listed >= 0)
        QCOMPARE(int(dashes.size()), listed);

    // The first dash starts at 336 − s. That is left of X0 = 336 − f by the side allowance over
    // 4.8k: about 0.417 pixel in metric (2 / 4.8) and 0.529 in imperial (1 / (0.3937008 × 4.8)),
    // under one pixel in both.
    QVERIFY(dashes.front().args[0] <= single(sizes.X0));
    QVERIFY(dashes.front().args[0] > sizes.X0 - 1);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        const std::vector<float> &args = dashes[i].args;
        // Each dash is 5 pixels long and starts 8 after the previous one, within the tolerance of
        // the float steps.
        QVERIFY(std::abs(args[2] - args[0] - 5) <= StepTolerance);
        if (i > 0)
            QVERIFY(std::abs(args[0] - dashes[i - 1].args[0] - 8) <= StepTolerance);
    }
    // The last dash ends inside the stitching run, at most 336 + s.
    QVERIFY(dashes.back().args[2] <= 336 + sizes.s + StepTolerance);
}

void tst_LayoutDiagram::extents_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("xFrom");
    QTest::addColumn<double>("xTo");
    QTest::addColumn<double>("yFrom");
    QTest::addColumn<double>("yTo");
    QTest::addColumn<double>("columnLeft");
    QTest::addColumn<double>("columnRight");

    // The columns between the page picture's rules, which lie near x = 267 to
    // 270 and 404 to 407.
    QTest::newRow("material rectangle")
        << int(MaterialFigure) << 1.267 << 264.733 << 313.481 << 486.519 << 0.0 << 267.0;
    // The left reach 269.550 is metric 100/200's fold-line end, X0 − 1 = 336 − 65.450 − 1. The top
    // 316.392 is imperial length 79: 400 − 79 / 0.3937008 / 2.4.
    QTest::newRow("flat bag with dog-ear, fold line and stitching")
        << int(FlatFigure) << 269.550 << 401.450 << 316.392 << 483.608 << 269.0 << 404.0;
    // 431.663 is 473 − 41.337, the largest radius. The top 295.918 is 316.392 less half of
    // imperial 39's radius of 40.948.
    QTest::newRow("cylinder with its ends")
        << int(CylinderFigure) << 431.663 << 514.337 << 295.918 << 504.082 << 407.0 << 541.0;
}

// Over every slider position of both systems each figure stays in its column,
// below the value labels (which end at y = 265) and on the 541 x 575 surface,
// and its outermost reach is the published one.
void tst_LayoutDiagram::extents()
{
    QFETCH(int, figure);
    QFETCH(double, xFrom);
    QFETCH(double, xTo);
    QFETCH(double, yFrom);
    QFETCH(double, yTo);
    QFETCH(double, columnLeft);
    QFETCH(double, columnRight);

    Extent overall;
    for (const UnitSystem system : { UnitSystem::Metric, UnitSystem::Imperial }) {
        const SliderRanges ranges = sliderRangesFor(system);
        for (int d = ranges.diameter.minimum; d <= ranges.diameter.maximum; ++d) {
            for (int l = ranges.length.minimum; l <= ranges.length.maximum; ++l) {
                const RecordingSurface surface = draw(system, d, l);
                Extent extent;
                for (std::size_t i = 0; i < surface.calls.size(); ++i) {
                    if (figureOf(i, surface.calls.size()) == figure)
                        extent.add(footprint(surface.calls[i]));
                }
                // A top over 265 keeps a figure below the labels; a bottom under 575 and a right
                // under 541 keep it on the surface.
                const bool inside = extent.left >= columnLeft && extent.right <= columnRight
                    && extent.top > 265 && extent.bottom < 575 && extent.left >= 0
                    && extent.right < 541;
                QVERIFY2(inside,
                         qPrintable(QStringLiteral("D=%1 L=%2 reaches %3..%4 by %5..%6")
                                        .arg(d)
                                        .arg(l)
                                        .arg(number(extent.left), number(extent.right),
                                             number(extent.top), number(extent.bottom))));
                // overall gathers the reach over both systems and every slider position, for
                // comparison with the published reach.
                overall.add(extent);
            }
        }
    }
    // Material example: 1.267 is 133 − 131.733, metric 100/200's half-width.
    QVERIFY2(std::abs(overall.left - xFrom) <= ShownTolerance, qPrintable(number(overall.left)));
    QVERIFY2(std::abs(overall.right - xTo) <= ShownTolerance, qPrintable(number(overall.right)));
    QVERIFY2(std::abs(overall.top - yFrom) <= ShownTolerance, qPrintable(number(overall.top)));
    QVERIFY2(std::abs(overall.bottom - yTo) <= ShownTolerance, qPrintable(number(overall.bottom)));
}

// Metric 18/79 and imperial 7/31 are nearly the same bag: drawn at the same
// scale they differ by at most 0.511 pixels anywhere.
void tst_LayoutDiagram::bothSystemsDrawTheSameBag()
{
    const RecordingSurface metric = draw(UnitSystem::Metric, 18, 79);
    const RecordingSurface imperial = draw(UnitSystem::Imperial, 7, 31);
    // Both bags get 3 dashes, so the call counts match and the calls can be compared index by
    // index.
    QCOMPARE(metric.calls.size(), imperial.calls.size());

    double largest = 0;
    for (std::size_t i = 0; i < metric.calls.size(); ++i) {
        QCOMPARE(metric.calls[i].kind, imperial.calls[i].kind);
        const QList<double> a = geometry(metric.calls[i]);
        const QList<double> b = geometry(imperial.calls[i]);
        // Compares every coordinate pairwise, including LineBy's absolute ends and the ellipses'
        // vertical radii.
        for (qsizetype j = 0; j < a.size(); ++j)
            largest = std::max(largest, std::abs(a[j] - b[j]));
    }
    // The tolerance allows for 0.511 being a figure rounded to three decimals.
    QVERIFY2(largest <= 0.511 + ShownTolerance, qPrintable(number(largest)));
}

QTEST_GUILESS_MAIN(tst_LayoutDiagram)
#include "tst_layoutdiagram.moc"
