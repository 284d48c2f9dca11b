// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "laidouttext.h"
#include "paragraph.h"

#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

// A translated paragraph laid out anew in the room its English takes.
class tst_TranslatedParagraph : public QObject {
    Q_OBJECT

private slots:
    void staysInItsRoom_data();
    void staysInItsRoom();
    void labelMovesWithTheWordsBeforeIt();
    void centredRowsKeepTheirCentre();
};

namespace {

// Two rows of instructions, 9 pt, the second at the first's start.
Paragraph instructions(const QString &translation)
{
    // Both rows start at x 2000, as continuedAt equals start.x(), and the second row lies 397
    // below the first, at y 3397.
    return { .text = u"Lay material so that top is away from you and inside\nof material is "
                     u"facing up on table."_s,
             .translation = translation,
             .start = QPointF(2000, 3000),
             .size = CharacterHeight::Pt9,
             .continuedAt = 2000,
             .rowPitch = 397 };
}

// Measures by advance, not ink, from the line's start, in whatever font pictureFont picks for that
// line's size.
double rightEnd(const TextLine &line)
{
    return line.start.x() + QFontMetricsF(pictureFont(line)).horizontalAdvance(line.text);
}

// Lays out a copy with the translation cleared, so paragraphLines gives the English rows, and
// returns the rightmost end among them, the room a translation may use.
double englishRight(const Paragraph &paragraph)
{
    Paragraph english = paragraph;
    english.translation.clear();
    double right = 0;
    for (const TextLine &line : paragraphLines(english))
        right = std::max(right, rightEnd(line));
    return right;
}

} // namespace

// Each row gives a translation and whether its laid-out size must come out below the paragraph's
// own.
void tst_TranslatedParagraph::staysInItsRoom_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("smaller");

    QTest::newRow("as long as the English")
        << u"Stoff so hinlegen, dass die Oberkante von Ihnen weg und die linke Seite oben "
           u"liegt."_s
        << false;
    QTest::newRow("a tenth longer")
        << u"Den Stoff so auf den Tisch legen, dass die Oberkante von Ihnen weg zeigt und die "
           u"linke Stoffseite oben liegt."_s
        << true;
    QTest::newRow("the translator's own break") << u"Stoff hinlegen,\nlinke Seite oben."_s << false;
}

void tst_TranslatedParagraph::staysInItsRoom()
{
    QFETCH(QString, translation);
    QFETCH(bool, smaller);

    // Every line must keep one size, start at x 2000, end no more than 0.5 past the English, and
    // start no lower than 3000 + 397 = 3397, the second English row.
    const Paragraph paragraph = instructions(translation);
    const std::vector<TextLine> lines = paragraphLines(paragraph);
    QVERIFY(!lines.empty());
    QStringList words;
    for (const TextLine &line : lines) {
        words << line.text;
        QCOMPARE(line.size, lines.front().size);
        QCOMPARE(line.start.x(), 2000.0);
        QVERIFY2(rightEnd(line) <= englishRight(paragraph) + 0.5, qPrintable(line.text));
        // No lower than the English rows reach.
        QVERIFY(line.start.y() <= paragraph.start.y() + paragraph.rowPitch + 0.5);
    }
    // Joining the lines with single spaces and turning the translator's newline into a space must
    // give back the translation, so no word is lost, added or reordered.
    QCOMPARE(words.join(u' '), QString(translation).replace(u'\n', u' '));
    // Only the row a tenth longer than the English must shrink to fit.
    QCOMPARE(lines.front().size < paragraph.size, smaller);
    QVERIFY(lines.front().size >= SmallestTranslatedSize);
    // A newline typed by the translator yields exactly two lines.
    if (translation.contains(u'\n'))
        QCOMPARE(lines.size(), std::size_t(2));
}

void tst_TranslatedParagraph::labelMovesWithTheWordsBeforeIt()
{
    Paragraph paragraph = instructions({});
    paragraph.text = u"Fold top over %1 and straight stitch seam.\nThis gives you a double "
                     u"thickness."_s;
    // In the English layout the label's gap runs from 4260 to 5371.
    paragraph.gap = LabelGap { 4260, 5371 };
    paragraph.labels = { "value" };
    paragraph.translation = u"Die Oberkante um %1 umschlagen und absteppen. So liegt der Stoff "
                            u"doppelt."_s;

    Paragraph english = paragraph;
    english.translation.clear();
    const std::vector<ParagraphPiece> designed = paragraphPieces(english);
    // How far the label sits after the English words, e.g. words ending at 4100 give a lead of
    // 160.
    const double designedLead = 4260 - rightEnd(*designed.front().run);

    const std::vector<ParagraphPiece> pieces = paragraphPieces(paragraph);
    // Words, label, rest of the row, next row.
    QCOMPARE(pieces.size(), std::size_t(4)); // words, label, rest of the row, next row
    const TextLine &before = *pieces[0].run;
    QCOMPARE(before.text, u"Die Oberkante um"_s);
    QCOMPARE(pieces[1].label, "value");
    // As far after the words as in English, on the same row.
    QCOMPARE(pieces[1].labelMoved.x(), rightEnd(before) + designedLead - 4260);
    QCOMPARE(pieces[1].labelMoved.y(), 0.0);
    // The words after it start where the English gap ends, moved alike.
    QCOMPARE(pieces[2].run->start.x(), 5371 + pieces[1].labelMoved.x());
    QCOMPARE(pieces[3].run->start.y(), paragraph.start.y() + paragraph.rowPitch);
}

void tst_TranslatedParagraph::centredRowsKeepTheirCentre()
{
    // Two English rows give way to one German row; roomFrom and roomTo bound where centred rows
    // may go.
    const Paragraph heading { .text = u"MATERIAL\nREQUIRED"_s,
                              .translation = u"BENÖTIGTER STOFF"_s,
                              .start = QPointF(2490, 5054),
                              .size = CharacterHeight::Pt12,
                              .continuedAt = 2437,
                              .rowPitch = 476,
                              .centred = true,
                              .roomTo = 6920,
                              .roomFrom = 150 };
    Paragraph english = heading;
    english.translation.clear();
    const TextLine first = paragraphLines(english).front();
    // The midpoint of the first English row, the same (start + right) / 2 that each translated
    // line is held to below.
    const double centre = first.start.x() + (rightEnd(first) - first.start.x()) / 2;

    const std::vector<TextLine> lines = paragraphLines(heading);
    QVERIFY(!lines.empty());
    for (const TextLine &line : lines) {
        // Each line keeps the Pt12 size, its midpoint stays within 0.5 of the English one, and it
        // starts no further left than 150.
        QCOMPARE(line.size, heading.size);
        QVERIFY(std::abs((line.start.x() + rightEnd(line)) / 2 - centre) < 0.5);
        QVERIFY(line.start.x() >= 150);
    }
}

QTEST_MAIN(tst_TranslatedParagraph)
#include "tst_translatedparagraph.moc"
