// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagecontent.h"
#include "pagepicture.h"
#include "readingorder.h"

#include <QTest>

#include <cstring>

// The pages' words as declared paragraphs: the lines they draw, the labels
// set into them, and the text a screen reader reads from them, checked on a
// small page made for each rule and against the pages' own data.

using namespace Qt::StringLiterals;

namespace {

using Lines = QList<QPair<QString, QPointF>>;

// Flattens drawn lines into (text, start) pairs so that QCOMPARE can compare whole lists and print
// any mismatch; an empty vector gives an empty list.
Lines linesOf(const std::vector<TextLine> &lines)
{
    Lines texts;
    for (const TextLine &line : lines)
        texts.append({ line.text, line.start });
    return texts;
}

// A label of a small page; `role` and `meaning` are what the reading needs.
LabelDesign label(const char *name, QRect twips, const char *meaning = nullptr,
                  LabelRole role = LabelRole::Text)
{
    // Every small-page label gets the same font, left alignment and black-on-clear look, so only
    // the name, the twips box, the meaning and the role tell the labels apart.
    return { name, twips, PageFont, Qt::AlignLeft, BlackOnClear, "", meaning, nullptr, 0, role };
}

// Searches linearly with strcmp, because names are C strings and comparing pointers would miss
// equal names; returns a pointer into page.labels, or null when no label has that name.
const LabelDesign *labelNamed(const PageContent &page, const char *name)
{
    for (const LabelDesign &design : page.labels) {
        if (!std::strcmp(design.name, name))
            return &design;
    }
    return nullptr;
}

// A label's box in picture units, as the page lays it over its picture.
QRectF pictureBoxOf(const PageContent &page, const LabelDesign &design)
{
    // Converts the label's twips box to pixels, then shifts it by the picture's origin, also
    // divided by 15 into pixels, so that the box is measured from the picture's corner; for
    // smallPage's origin (0, 240) that is 16 pixels up.
    const QRectF pixels
        = QRectF(twipsToPixels(design.twips)).translated(-QPointF(page.pictureOrigin) / 15);
    // Position and size are scaled separately by PixelsPerPictureUnit, giving the units in which
    // ReadingOrder reports each piece's box.
    return { pixels.topLeft() / PixelsPerPictureUnit, pixels.size() / PixelsPerPictureUnit };
}

} // namespace

// The first three tests build pictures by hand over smallPage(); the last three run once for each
// page in AllPages, against that page's own picture and content.
class tst_ReadingOrder : public QObject {
    Q_OBJECT

private slots:
    void linesFollowTheDesignedBreaks_data();
    void linesFollowTheDesignedBreaks();
    void labelsReadWhereTheyAreSet_data();
    void labelsReadWhereTheyAreSet();
    void piecesStandWhereTheyAreShown();

    void pagesDrawOnlyParagraphs_data();
    void pagesDrawOnlyParagraphs();
    void everyLabelIsReadOnce_data();
    void everyLabelIsReadOnce();
    void labelsInALineStandInItsGap_data();
    void labelsInALineStandInItsGap();
};

void tst_ReadingOrder::linesFollowTheDesignedBreaks_data()
{
    QTest::addColumn<Paragraph>("paragraph");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QList<double>>("justifiedTo");
    QTest::addColumn<QList<double>>("endingAt");

    // Worked layout: row one starts at (1415, 450), and later rows start at continuedAt x 306,
    // each a rowPitch lower: 450 + 423 = 873, then 873 + 423 = 1296; the double space in "layout
    // below" is kept as drawn.
    const Paragraph block { .text = QStringLiteral("Refer to the\nlayout  below\nto determine."),
                            .start = QPointF(1415, 450),
                            .continuedAt = 306,
                            .rowPitch = 423,
                            .justifyTo = 14018,
                            .endsAt = 13000 };
    // justifyTo reaches every row but the last and endsAt only the last; the test reads an absent
    // value as -1 through value_or(-1).
    QTest::newRow("rows a pitch apart, continued at their x, all but the last justified")
        << block
        << Lines { { u"Refer to the"_s, QPointF(1415, 450) },
                   { u"layout  below"_s, QPointF(306, 873) },
                   { u"to determine."_s, QPointF(306, 1296) } }
        << QList<double> { 14018, 14018, -1 } << QList<double> { -1, -1, 13000 };

    // The gap at 4260..5371 ends the first run at 4260 and restarts the same row at x 5371;
    // "Done." then drops one pitch, 6033 + 397 = 6430, back at continuedAt.
    Paragraph sentence { .text = QStringLiteral("Fold top over %1 and stitch.\nDone."),
                         .start = QPointF(2487, 6033),
                         .size = CharacterHeight::Pt9,
                         .continuedAt = 2487,
                         .rowPitch = 397,
                         .gap = LabelGap { 4260, 5371 },
                         .labels = { "lblTopBottomSeam" } };
    QTest::newRow("a label's gap parts its row")
        << sentence
        << Lines { { u"Fold top over"_s, QPointF(2487, 6033) },
                   { u"and stitch."_s, QPointF(5371, 6033) },
                   { u"Done."_s, QPointF(2487, 6430) } }
        << QList<double> { -1, -1, -1 } << QList<double> { 4260, -1, -1 };

    // Text made only of placeholders and a space gives no TextLine at all, so both the line list
    // and the per-row lists are empty.
    QTest::newRow("labels alone draw nothing")
        << Paragraph { .text = QStringLiteral("%1 %2"), .labels = { "WidthTotal", "lbl10" } }
        << Lines {} << QList<double> {} << QList<double> {};
}

void tst_ReadingOrder::linesFollowTheDesignedBreaks()
{
    QFETCH(Paragraph, paragraph);
    QFETCH(Lines, lines);
    QFETCH(QList<double>, justifiedTo);
    QFETCH(QList<double>, endingAt);

    const std::vector<TextLine> drawn = paragraphLines(paragraph);
    QCOMPARE(linesOf(drawn), lines);
    // The loop indexes the expected lists with drawn's positions, which is sound only because the
    // line comparison above has already matched their counts.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].justifyTo.value_or(-1), justifiedTo[qsizetype(i)]);
        QCOMPARE(drawn[i].endsAt.value_or(-1), endingAt[qsizetype(i)]);
        QCOMPARE(drawn[i].size, paragraph.size);
    }
}

void tst_ReadingOrder::labelsReadWhereTheyAreSet_data()
{
    QTest::addColumn<std::vector<PicturePart>>("parts");
    QTest::addColumn<QString>("expected");

    // shownText gives "3.0 cm" for %1, and the double space and the line break both read as single
    // spaces, so the two rows become one sentence.
    QTest::newRow("a value in a sentence reads as one of its words") << std::vector<PicturePart> {
        Paragraph { .text = QStringLiteral("Fold top over %1 and  stitch\nseam."),
                    .start = QPointF(300, 1000),
                    .continuedAt = 300,
                    .rowPitch = 397,
                    .gap = LabelGap { 1500, 2500 },
                    .labels = { "fold" } }
    } << QStringLiteral("Fold top over 3.0 cm and stitch seam.");
    // "width" stands alone and has a meaning, so it reads as "Material width 80.5"; the unit's
    // trailing space is dropped; separate paragraphs are joined by a newline.
    QTest::newRow("a value alone reads with its meaning and unit, a paragraph of its own") << std::
            vector<PicturePart> {
                Paragraph { .text = QStringLiteral("TOP OF BAG"), .start = QPointF(300, 1000) },
                Paragraph { .text = QStringLiteral("%1 %2"), .labels = { "width", "unit" } },
            } << QStringLiteral("TOP OF BAG\nMaterial width 80.5 cm");
    // When the caption label comes first, its shown text "WIDTH =" takes the place of the meaning.
    QTest::newRow("a value after its caption label reads without its meaning")
        << std::vector<PicturePart> { Paragraph { .text = QStringLiteral("%1 %2 %3"),
                                                  .labels = { "caption", "width", "unit" } } }
        << QStringLiteral("WIDTH = 80.5 cm");
    // "blank" shows only a space, so it gives no text and no empty line before "Done.".
    QTest::newRow("a label that shows nothing is not read") << std::vector<PicturePart> {
        Paragraph { .text = QStringLiteral("%1"), .labels = { "blank" } },
        Paragraph { .text = QStringLiteral("Done."), .start = QPointF(300, 3000) },
    } << QStringLiteral("Done.");
    // The filled box between the paragraphs is not text, so exactly one newline still separates
    // them.
    QTest::newRow("drawing between paragraphs does not part or join them") << std::vector<
        PicturePart> {
        Paragraph { .text = QStringLiteral("up to"), .start = QPointF(300, 1000) },
        FilledBox { pictureBox(0, 0, 500, 500) },
        Paragraph { .text = QStringLiteral("you"), .start = QPointF(300, 1400) },
    } << QStringLiteral("up to\nyou");
    // The spoken text replaces the drawn letter "A" when the page is read.
    QTest::newRow("a letter on a drawing reads as what it names") << std::vector<PicturePart> {
        Paragraph {
            .text = QStringLiteral("A"), .start = QPointF(300, 1000), .spoken = u"A, side seam"_s },
        Paragraph { .text = QStringLiteral("Done."), .start = QPointF(300, 3000) },
    } << QStringLiteral("A, side seam\nDone.");
}

namespace {

// A page with a value and its unit, a caption label and a blank label.
PageContent smallPage()
{
    // Two labels carry meanings ("fold", "width"), "unit" has the Unit role, and "caption" and
    // "blank" have neither, so each reading rule above has a label to act on.
    return { PageId::Steps1to4,
             "frmSmall",
             QPoint(0, 240),
             { label("fold", QRect(900, 700, 600, 225), "Top fold-over"),
               label("caption", QRect(100, 2000, 900, 225)),
               label("width", QRect(1000, 2000, 600, 225), "Material width"),
               label("unit", QRect(1600, 2000, 300, 225), nullptr, LabelRole::Unit),
               label("blank", QRect(100, 3000, 300, 225)) },
             {} };
}

QString shownText(const char *name)
{
    // Each label's shown text, looked up by name; a name not in the table gives an empty QString.
    static const QHash<QString, QString> shown {
        { u"fold"_s, u"3.0 cm"_s }, { u"caption"_s, u"WIDTH ="_s }, { u"width"_s, u"80.5"_s },
        { u"unit"_s, u"cm "_s },    { u"blank"_s, u" "_s },
    };
    return shown.value(QString::fromLatin1(name));
}

} // namespace

void tst_ReadingOrder::labelsReadWhereTheyAreSet()
{
    QFETCH(std::vector<PicturePart>, parts);
    QFETCH(QString, expected);

    const PagePicture picture(14300, 14300, parts);
    // pageText calls shownText for each label a paragraph names, so the expected strings follow
    // from the table above.
    QCOMPARE(ReadingOrder(picture, smallPage()).pageText(shownText).text, expected);
}

void tst_ReadingOrder::piecesStandWhereTheyAreShown()
{
    // Flat review finds each character in the box of its run or its label.
    const PageContent page = smallPage();
    // The gap runs from 1500 to 2700, so the label's value sits between a run that ends by 1500
    // and a run that starts at 2700.
    const PagePicture picture(14300, 14300,
                              { Paragraph { .text = QStringLiteral("Fold top over %1 and stitch."),
                                            .start = QPointF(300, 1000),
                                            .gap = LabelGap { 1500, 2700 },
                                            .labels = { "fold" } } });
    const PageText text = ReadingOrder(picture, page).pageText(shownText);
    QCOMPARE(text.text, QStringLiteral("Fold top over 3.0 cm and stitch."));
    // Three pieces: the run before the gap, the label, and the run after it.
    QCOMPARE(text.pieces.size(), std::size_t(3));
    const auto pieceText = [&text](const PageText::Piece &piece) {
        return text.text.mid(piece.start, piece.length);
    };
    QCOMPARE(pieceText(text.pieces[0]), QStringLiteral("Fold top over "));
    // The label's piece takes the space that separates it from the next word.
    QCOMPARE(pieceText(text.pieces[1]), QStringLiteral("3.0 cm "));
    QCOMPARE(pieceText(text.pieces[2]), QStringLiteral("and stitch."));
    // The label's box must match the box the page itself gives that label, converted by
    // pictureBoxOf.
    QCOMPARE(text.pieces[1].box, pictureBoxOf(page, page.labels[0]));
    const QRectF &before = text.pieces[0].box;
    const QRectF &after = text.pieces[2].box;
    QCOMPARE(before.left(), 300.0);
    QVERIFY(before.right() <= 1500);
    QCOMPARE(after.left(), 2700.0);
    // Both runs stand on the baseline, between their ascent and descent.
    for (const QRectF &run : { before, after }) {
        // The paragraph's start y of 1000 is the baseline, so each run's box must straddle it.
        QVERIFY(run.top() < 1000 && run.bottom() > 1000);
        QCOMPARE(run.height(), before.height());
    }
}

void tst_ReadingOrder::pagesDrawOnlyParagraphs_data()
{
    QTest::addColumn<PageId>("page");
    // One row per page, named by its window name.
    for (PageId id : AllPages)
        QTest::addRow("%s", pageContentFor(id).windowName) << id;
}

void tst_ReadingOrder::pagesDrawOnlyParagraphs()
{
    // Every line of text a picture draws is a line of exactly one of its
    // paragraphs, so a screen reader reads every word the page shows.
    QFETCH(PageId, page);
    const PagePicture &picture = pictureFor(page);
    Lines drawn;
    // Only TextLine items are collected, in drawing order; comparing ordered lists also requires
    // the picture to draw the lines in the order its paragraphs declare them.
    for (const PictureItem &item : picture.items) {
        if (const auto *line = std::get_if<TextLine>(&item))
            drawn.append({ line->text, line->start });
    }
    Lines declared;
    for (const Paragraph &paragraph : picture.paragraphs)
        declared += linesOf(paragraphLines(paragraph));
    // This stops a page that draws no text at all from passing with two empty lists.
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, declared);
}

void tst_ReadingOrder::everyLabelIsReadOnce_data()
{
    // Reuses the one-row-per-page data.
    pagesDrawOnlyParagraphs_data();
}

void tst_ReadingOrder::everyLabelIsReadOnce()
{
    // Every label over the picture is read once, in its place: all but the
    // title, which names the window, and PRINT, which is a button.
    QFETCH(PageId, page);
    const PageContent &content = pageContentFor(page);
    QStringList read;
    for (const Paragraph &paragraph : pictureFor(page).paragraphs) {
        for (const char *name : paragraph.labels) {
            // Every name a paragraph lists must be a label on that page; the name is the failure
            // message.
            QVERIFY2(labelNamed(content, name), name);
            read.append(QString::fromLatin1(name));
        }
    }
    QStringList shown;
    for (const LabelDesign &design : content.labels) {
        // strcmp returns nonzero when the names differ, so a label is kept only if it is neither
        // of the two excluded names.
        if (std::strcmp(design.name, "Label1") && std::strcmp(design.name, "PrintThisForm"))
            shown.append(QString::fromLatin1(design.name));
    }
    // Sorting turns the comparison into a multiset check: a label read twice appears twice in read
    // and fails against shown.
    read.sort();
    shown.sort();
    QCOMPARE(read, shown);
}

void tst_ReadingOrder::labelsInALineStandInItsGap_data()
{
    pagesDrawOnlyParagraphs_data();
}

void tst_ReadingOrder::labelsInALineStandInItsGap()
{
    // A label set into a line stands on that line's row, after the words
    // before it and before the words after it, to within a pixel.
    QFETCH(PageId, page);
    const PageContent &content = pageContentFor(page);
    // One pixel expressed in picture units, used as the allowed slack.
    const double pixel = 1 / PixelsPerPictureUnit;
    int checked = 0;
    for (const Paragraph &paragraph : pictureFor(page).paragraphs) {
        const std::vector<ParagraphPiece> pieces = paragraphPieces(paragraph);
        // Starts at 1 because each piece is checked against the piece before it.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const std::optional<TextLine> &before = pieces[i - 1].run;
            // Only a label piece that directly follows a run is checked; a label after another
            // label, or at the start of a paragraph, is skipped.
            if (pieces[i].run || !before)
                continue;
            const QRectF box = pictureBoxOf(content, *labelNamed(content, pieces[i].label));
            const QString where = QString::fromLatin1(pieces[i].label);
            QVERIFY2(box.top() < before->start.y() && box.bottom() > before->start.y(),
                     qPrintable(where + u" is off the row"_s));
            // The run before must carry an endsAt, and it must end by the box's left edge, give or
            // take one pixel.
            QVERIFY2(before->endsAt && *before->endsAt <= box.left() + pixel,
                     qPrintable(where + u" covers the words before it"_s));
            // The check against the words after the label applies only when the next piece is a
            // run on the same baseline; a run that wraps to the next row is not compared.
            if (i + 1 < pieces.size() && pieces[i + 1].run
                && pieces[i + 1].run->start.y() == before->start.y())
                QVERIFY2(box.right() <= pieces[i + 1].run->start.x() + pixel,
                         qPrintable(where + u" covers the words after it"_s));
            ++checked;
        }
    }
    // SquaredEnds must have no label set into a line, and every other page must have at least one.
    const bool hasSentenceValues = page != PageId::SquaredEnds;
    QCOMPARE(checked > 0, hasSentenceValues);
}

// With a GUI: the page text measures the picture's lines in their font.
QTEST_MAIN(tst_ReadingOrder)
#include "tst_readingorder.moc"
