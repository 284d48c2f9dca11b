// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"
#include "readingorder.h"

#include <QTest>

// The text of the pictures as a screen reader reads it: which lines make one
// paragraph, checked on small pictures made for each rule, and the paragraphs
// of the pages themselves.

namespace {

TextLine line(double x, double baseline, const char *text, double size = CharacterHeight::Pt10,
              bool bold = false)
{
    return TextLine { QPointF(x, baseline), QString::fromUtf8(text), size, bold };
}

} // namespace

class tst_ReadingOrder : public QObject {
    Q_OBJECT

private slots:
    void paragraphs_data();
    void paragraphs();
    void pages_data();
    void pages();
};

void tst_ReadingOrder::paragraphs_data()
{
    QTest::addColumn<std::vector<PictureItem>>("items");
    QTest::addColumn<QStringList>("expected");

    constexpr double Row = 423; // the row pitch of 10-point text
    QTest::newRow("next row continues the paragraph")
        << std::vector<PictureItem> { line(300, 1000, "to make an"),
                                      line(300, 1000 + Row, "excellent bag") }
        << QStringList { QStringLiteral("to make an excellent bag") };
    QTest::newRow("a blank row starts a paragraph") << std::vector<PictureItem> {
        line(300, 1000, "adjust the fold-over."), line(300, 1000 + 2 * Row, "Each side seam")
    } << QStringList { QStringLiteral("adjust the fold-over."), QStringLiteral("Each side seam") };
    QTest::newRow("the words after a label's gap continue the line")
        << std::vector<PictureItem> { line(2487, 6033, "Fold top over", CharacterHeight::Pt9),
                                      line(5371, 6033, "and straight stitch", CharacterHeight::Pt9),
                                      line(2487, 6430, "seam.", CharacterHeight::Pt9) }
        << QStringList { QStringLiteral("Fold top over and straight stitch seam.") };
    QTest::newRow("an indented first line goes on at the margin")
        << std::vector<PictureItem> { line(1415, 450, "Refer to the layout"),
                                      line(306, 450 + Row, "to determine") }
        << QStringList { QStringLiteral("Refer to the layout to determine") };
    QTest::newRow("a hanging indent goes on under the first word")
        << std::vector<PictureItem> { line(450, 2143, "- turn bag 90\u00B0 so"),
                                      line(650, 2143 + Row, "that the side seam") }
        << QStringList { QStringLiteral("- turn bag 90\u00B0 so that the side seam") };
    QTest::newRow("a centred heading's second line continues it")
        << std::vector<PictureItem> { line(7449, 5054, "FINISHED BAG", CharacterHeight::Pt12),
                                      line(8256, 5530, "(FLAT)", CharacterHeight::Pt12) }
        << QStringList { QStringLiteral("FINISHED BAG (FLAT)") };
    QTest::newRow("a caption further right on the next row starts a paragraph")
        << std::vector<PictureItem> { line(313, 3810, "Each side seam allowance ="),
                                      line(2827, 4233, "Top foldover seam allowance =") }
        << QStringList { QStringLiteral("Each side seam allowance ="),
                         QStringLiteral("Top foldover seam allowance =") };
    QTest::newRow("a line higher up starts a paragraph")
        << std::vector<PictureItem> { line(2437, 5530, "REQUIRED"),
                                      line(2437 + 100, 5530 - Row, "FINISHED BAG") }
        << QStringList { QStringLiteral("REQUIRED"), QStringLiteral("FINISHED BAG") };
    QTest::newRow("a heading stands apart from its instruction")
        << std::vector<PictureItem> { line(397, 2990, "STEP 1", CharacterHeight::Pt14, true),
                                      line(2487, 2884, "Lay material", CharacterHeight::Pt9) }
        << QStringList { QStringLiteral("STEP 1"), QStringLiteral("Lay material") };
    QTest::newRow("bold text stands apart from plain text of its size")
        << std::vector<PictureItem> { line(300, 1000, "plain"),
                                      line(300, 1000 + Row, "BOLD", CharacterHeight::Pt10, true) }
        << QStringList { QStringLiteral("plain"), QStringLiteral("BOLD") };
    QTest::newRow("drawing between two rows does not part them")
        << std::vector<PictureItem> { line(300, 1000, "up to"),
                                      FilledBox { pictureBox(0, 0, 500, 500) },
                                      line(300, 1000 + Row, "you") }
        << QStringList { QStringLiteral("up to you") };
    QTest::newRow("runs of spaces read as one")
        << std::vector<PictureItem> { line(300, 1000, "this project.  You can") }
        << QStringList { QStringLiteral("this project. You can") };
    QTest::newRow("a picture without text has none")
        << std::vector<PictureItem> { FilledBox { pictureBox(0, 0, 500, 500) } } << QStringList {};
}

void tst_ReadingOrder::paragraphs()
{
    QFETCH(std::vector<PictureItem>, items);
    QFETCH(QStringList, expected);
    QCOMPARE(pictureTextInReadingOrder(PagePicture { 14300, 14300, items }), expected);
}

void tst_ReadingOrder::pages_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Introduction")
        << PageId::Introduction
        << QStringList {
               QStringLiteral("I wrote this free program to provide a quick and "
                              "simple way to make an excellent drawstring bag for "
                              "hauling anything you wish."),
               QStringLiteral("As with my other programs, I created this program "
                              "to give back to the kite community what I have "
                              "received from it. This program is emailware. Send "
                              "me a message to let me know what city and country "
                              "you live in and if you wish, you can send a "
                              "picture of your bag!"),
               QStringLiteral("If you have never sewn before, this is a great "
                              "project to tackle as your first sewing experience. "
                              "It will probably take one hour to make your first "
                              "bag, with the subsequent ones being made in under "
                              "20 minutes. The best thing to do is just jump into "
                              "this and follow the steps."),
               QStringLiteral("My website can be found at"),
               QStringLiteral("The Zarvo Kite Bag project"),
               QStringLiteral("Kite flyers who sew, all around the "
                              "world"),
           };
    QTest::newRow("Layout")
        << PageId::Layout
        << QStringList {
               QStringLiteral("Refer to the layout below to determine the size of "
                              "rectangular material that you will require to complete "
                              "this project. You can make your rectangle out of a "
                              "single piece of material or you can make something from "
                              "the scraps that you have lying around."),
               QStringLiteral("I will leave it up to you to determine what type and "
                              "weight of fabric will be suitable for your application. "
                              "The drawstring cord is typically \u00BC inch in "
                              "diameter. If you are using a drawstring that is "
                              "significantly smaller or larger than this value then "
                              "you may have to adjust the top fold-over dimension."),
               QStringLiteral("Each side seam and bottom seam allowance ="),
               QStringLiteral("Top foldover seam allowance ="),
               QStringLiteral("This program automatically adds the seam "
                              "allowances."),
               QStringLiteral("MATERIAL REQUIRED"),
               QStringLiteral("FINISHED BAG (FLAT)"),
               QStringLiteral("FINISHED BAG (PERSPECTIVE)"),
               QStringLiteral("Drawstring Length ="),
           };
    QTest::newRow("Steps 1 to 4")
        << PageId::Steps1to4
        << QStringList {
               QStringLiteral("BLUE = INSIDE OF BAG"),
               QStringLiteral("RED = OUTSIDE OF BAG"),
               QStringLiteral("TOP OF BAG"),
               QStringLiteral("STEP 1"),
               QStringLiteral("Lay material so that top is away from you and inside of "
                              "material is facing up on table."),
               QStringLiteral("STEP 2"),
               QStringLiteral("Fold top over and straight stitch seam. This gives you a double "
                              "thickness of material (for durability) where drawstring will "
                              "slide."),
               QStringLiteral("STEP 3"),
               QStringLiteral("Fold corners in at 45\u00B0 angle and straight stitch vertical "
                              "and horizontal seams. You can combine Steps 2 and 3 into one "
                              "step if you wish."),
               QStringLiteral("STEP 4"),
               QStringLiteral("Determine middle of drawstring and middle of material width. "
                              "Straight stitch the drawstring to the upper half of folded top. "
                              "This anchors the drawstring."),
           };
    QTest::newRow("Steps 5 to 8")
        << PageId::Steps5to8
        << QStringList {
               QStringLiteral("BLUE = INSIDE OF BAG"),
               QStringLiteral("RED = OUTSIDE OF BAG"),
               QStringLiteral("STEP 5"),
               QStringLiteral("Fold top over and straight stitch as shown. Make sure that you do "
                              "not stitch through the drawstring!"),
               QStringLiteral("STEP 6"),
               QStringLiteral("Determine midpoint of width and fold in half, with inside of bag "
                              "still facing you."),
               QStringLiteral("There is no stitching required in this step."),
               QStringLiteral("STEP 7"),
               QStringLiteral("Starting at the top of the bag, straight stitch the vertical seam, "
                              "making sure that you strongly stitch the top (folded over) "
                              "portion. That area is under the most stress. Make sure that you "
                              "don't stitch the drawstring!"),
               QStringLiteral("Straight stitch the bottom of the bag."),
               QStringLiteral("STEP 8"),
               QStringLiteral("If you wish to square off the bottom corners see the optional step "
                              "then return here."),
               QStringLiteral("Reach inside bag and grab bottom and pull right side out. Near the "
                              "bag, tie both drawstrings together with an overhand (granny) "
                              "knot."),
               QStringLiteral("You are done!"),
           };
    QTest::newRow("Squared bag ends")
        << PageId::SquaredEnds
        << QStringList {
               QStringLiteral("To give a professional look to the bag you can square off the "
                              "bottom corners. Depending on how far from the corner you stitch, "
                              "you will lose some volume inside the bag."),
               QStringLiteral("Immediately after Step 7 do the following:"),
               QStringLiteral("- turn bag 90\u00B0 so that the side seam is facing up. Flatten "
                              "out the bag as shown. You will notice that the two bottom "
                              "corners of the bag will want to end in peaks. Fold one peak up "
                              "and fold the other flat (it will look like the jaws of an "
                              "alligator)."),
               QStringLiteral("- sew a straight stitch across the dotted lines as shown. When "
                              "stitching the \u201Ctop jaw\u201D make sure that the bottom and "
                              "side seams are aligned one above the other."),
               QStringLiteral("- return to Step 8 to turn bag right side out. The bag will now "
                              "have squared off corners."),
               QStringLiteral("A = Side Seam"),
               QStringLiteral("B = Bottom Seam"),
               QStringLiteral("A"),
               QStringLiteral("B"),
               QStringLiteral("B"),
           };
}

void tst_ReadingOrder::pages()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, expected);
    QCOMPARE(pictureTextInReadingOrder(pictureFor(page)), expected);
}

// With a GUI: the page text measures the picture's lines in their font.
QTEST_MAIN(tst_ReadingOrder)
#include "tst_readingorder.moc"
