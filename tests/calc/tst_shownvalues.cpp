// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "shownvalues.h"

#include <QtTest>

// Registers UnitSystem with Qt's meta-type system, so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(UnitSystem)

class tst_ShownValues : public QObject {
    Q_OBJECT

private slots:
    void figuresAsShown_data();
    void figuresAsShown();
    void unitSystemTexts_data();
    void unitSystemTexts();
    void writtenInTheLanguagesStyle_data();
    void writtenInTheLanguagesStyle();
};

// Each row gives a unit system, the two slider values and seven expected texts. The texts are
// listed in the same order as the inOrder array in figuresAsShown, which pairs them with values by
// position.
void tst_ShownValues::figuresAsShown_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    // Material width, its tenths, material length, finished width, finished
    // length, drawstring, half width: the bag's worked examples.
    QTest::addColumn<QByteArrayList>("figures");

    // Wraps QTest::newRow so each row is one call. The figures list needs seven entries, because
    // figuresAsShown reads indices 0 to 6.
    const auto row = [](const char *name, UnitSystem system, int diameter, int length,
                        QByteArrayList figures) {
        QTest::newRow(name) << system << diameter << length << figures;
    };
    // 18 × π + 2 ≈ 58.549 gives "58.55" and "58.5"; 79 + 4.5 + 1 gives "84.50"; 18 × π / 2 ≈ 28.27
    // gives "28.3". In every metric row the half width is the finished width less 2, and in every
    // imperial row it is less 1.
    row("metric defaults", UnitSystem::Metric, 18, 79,
        { "58.55", "58.5", "84.50", "28.3", "79.0", "86.5", "26.3" });
    // The same width to a hundredth and to a tenth rounds two ways.
    row("metric minimum", UnitSystem::Metric, 7, 15,
        { "23.99", "24.0", "20.50", "11.0", "15.0", "52.0", "9.0" });
    // 100 × π + 2 ≈ 316.159 and 200 + 4.5 + 1 = 205.5 are the largest metric figures.
    row("metric maximum", UnitSystem::Metric, 100, 200,
        { "316.16", "316.2", "205.50", "157.1", "200.0", "344.2", "155.1" });
    // 22 × π + 2 ≈ 71.1150 sits just above the midpoint between 71.11 and 71.12, so the hundredths
    // text rounds up to "71.12".
    row("metric nearest to a half", UnitSystem::Metric, 22, 79,
        { "71.12", "71.1", "84.50", "34.6", "79.0", "99.1", "32.6" });
    // Imperial adds 1 to the circumference and 2.25 + 0.5 to the length: 2 × π + 1 ≈ 7.283, and 6
    // + 2.75 = 8.75.
    row("imperial minimum", UnitSystem::Imperial, 2, 6,
        { "7.28", "7.3", "8.75", "3.1", "6.0", "18.3", "2.1" });
    // 7 × π + 1 ≈ 22.991, so the hundredths show "22.99" while the tenths round up to "23.0".
    row("imperial after one switch", UnitSystem::Imperial, 7, 31,
        { "22.99", "23.0", "33.75", "11.0", "31.0", "34.0", "10.0" });
    // 39 × π + 1 ≈ 123.522 and 79 + 2.75 = 81.75 are the largest imperial figures.
    row("imperial maximum", UnitSystem::Imperial, 39, 79,
        { "123.52", "123.5", "81.75", "61.3", "79.0", "134.5", "60.3" });
}

void tst_ShownValues::figuresAsShown()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(QByteArrayList, figures);

    // shownValues produces every text in one call, and the result is then indexed by ShownValue.
    const ShownValues shown = shownValues(system, diameter, length);
    // Converts each std::string to QByteArray, so a failing QCOMPARE prints both texts.
    const auto text
        = [&shown](ShownValue value) { return QByteArray::fromStdString(shown[value]); };
    // The slider values come back as plain integers, with no decimal places.
    QCOMPARE(text(ShownValue::Diameter), QByteArray::number(diameter));
    QCOMPARE(text(ShownValue::Length), QByteArray::number(length));
    const ShownValue inOrder[] = { ShownValue::MaterialWidth,  ShownValue::MaterialWidthTenths,
                                   ShownValue::MaterialLength, ShownValue::FinishedWidth,
                                   ShownValue::FinishedLength, ShownValue::DrawstringLength,
                                   ShownValue::HalfWidth };
    // Pairs inOrder[i] with figures[i]; reordering either side breaks every row.
    for (std::size_t i = 0; i < std::size(inOrder); ++i)
        QCOMPARE(text(inOrder[i]), figures.at(int(i)));
    // None maps to an empty text rather than to any figure.
    QCOMPARE(text(ShownValue::None), QByteArray());
    // The bag the figures were taken from, for the diagram.
    QCOMPARE(shown.system, system);
    // The bag keeps the slider length as given.
    QCOMPARE(shown.bag.finishedLength, length);
    // Formatting the stored width to two decimals must reproduce the first text, so the texts and
    // the bag handed to the diagram rest on the same width.
    QCOMPARE(QByteArray::number(shown.bag.materialWidth, 'f', 2), figures.at(0));
    // Every call checked here sets this flag.
    QVERIFY(shown.unitSystemTextsChosen);
}

void tst_ShownValues::unitSystemTexts_data()
{
    QTest::addColumn<UnitSystem>("system");
    // "cm " carries a trailing space, which makes it three characters like "in.".
    QTest::addColumn<QByteArrayList>("texts"); // unit, top seam, side seam, top fold, second fold
    QTest::newRow("metric") << UnitSystem::Metric
                            << QByteArrayList { "cm ", "4.5 cm", "1.0 cm", "3.0 cm", "1.5 cm" };
    QTest::newRow("imperial") << UnitSystem::Imperial
                              << QByteArrayList { "in.", "2.25 in.", "0.50 in.", "1.50 in.",
                                                  "0.75 in." };
}

// Runs at two far-apart slider positions and expects the same texts both times, so none of these
// five may depend on diameter or length.
void tst_ShownValues::unitSystemTexts()
{
    QFETCH(UnitSystem, system);
    QFETCH(QByteArrayList, texts);

    // The unit system's texts do not follow the sliders.
    for (const auto &[diameter, length] : { std::pair { 7, 15 }, std::pair { 39, 79 } }) {
        const ShownValues shown = shownValues(system, diameter, length);
        const ShownValue inOrder[]
            = { ShownValue::Unit, ShownValue::TopSeamAllowance, ShownValue::SideSeamAllowance,
                ShownValue::TopFoldover, ShownValue::SecondFoldover };
        for (std::size_t i = 0; i < std::size(inOrder); ++i) {
            // isUnitSystemText must agree with that classification: each of these five counts as a
            // unit-system text.
            QVERIFY(isUnitSystemText(inOrder[i]));
            QCOMPARE(QByteArray::fromStdString(shown[inOrder[i]]), texts.at(int(i)));
        }
    }
    // HalfWidth follows the sliders, so it is not a unit-system text.
    QVERIFY(!isUnitSystemText(ShownValue::HalfWidth));
}

void tst_ShownValues::writtenInTheLanguagesStyle_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArrayList>("texts"); // diameter, material width, material length,
                                               // drawstring, unit, top seam, second fold

    QTest::newRow("metric, largest values")
        << UnitSystem::Metric << 100 << 200
        << QByteArrayList { "100", "316,16", "205,50", "344,2", "cm ", "4,5 cm", "1,5 cm" };
    // The imperial unit comes from the style here, so "po" replaces "in." both on its own and
    // after each allowance.
    QTest::newRow("imperial, the translator's abbreviation")
        << UnitSystem::Imperial << 39 << 79
        << QByteArrayList { "39", "123,52", "81,75", "134,5", "po", "2,25 po", "0,75 po" };
}

// Passes a style with a decimal comma: decimals switch from point to comma, while the integer
// diameter is unchanged.
void tst_ShownValues::writtenInTheLanguagesStyle()
{
    QFETCH(UnitSystem, system);
    QFETCH(int, diameter);
    QFETCH(int, length);
    QFETCH(QByteArrayList, texts);

    // As the rows show, the first string replaces the decimal point and the third replaces the
    // imperial unit; the metric unit still reads "cm " with its space.
    const NumberStyle decimalComma { ",", "cm", "po" };
    const ShownValues shown = shownValues(system, diameter, length, decimalComma);
    const ShownValue inOrder[]
        = { ShownValue::Diameter,         ShownValue::MaterialWidth, ShownValue::MaterialLength,
            ShownValue::DrawstringLength, ShownValue::Unit,          ShownValue::TopSeamAllowance,
            ShownValue::SecondFoldover };
    for (std::size_t i = 0; i < std::size(inOrder); ++i)
        QCOMPARE(QByteArray::fromStdString(shown[inOrder[i]]), texts.at(int(i)));
}

QTEST_GUILESS_MAIN(tst_ShownValues)
#include "tst_shownvalues.moc"
