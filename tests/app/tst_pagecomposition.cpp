// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "pagedriver.h"
#include "pictureitems.h"

#include <QPainter>

// Every page as a whole: the labels over the picture, the plain lines, and
// the page on paper against the page on screen.

namespace {

constexpr QRgb Backdrop = 0x808080; // neither a label's text nor its fill

// Where a label puts ink for `text`, in the label's coordinates, leaving out
// its border: the label alone, over its own fill or else a plain grey.
QRect textInk(QLabel &label, const QString &text)
{
    const QString before = label.text();
    label.setText(text);
    const QRgb fill = label.autoFillBackground() ? label.palette().color(QPalette::Window).rgb()
                                                 : QColor(Backdrop).rgb();
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(fill);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    label.setText(before);

    QRect ink;
    const QRect inside = label.contentsRect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int distance = qAbs(qRed(pixel) - qRed(fill)) + qAbs(qGreen(pixel) - qGreen(fill))
                + qAbs(qBlue(pixel) - qBlue(fill));
            if (distance > 120)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Text-coloured ink: near the text's colour in red and green.
bool isTextInk(QRgb pixel, QRgb textColour)
{
    return qAbs(qRed(pixel) - qRed(textColour)) < 110
        && qAbs(qGreen(pixel) - qGreen(textColour)) < 110;
}

// The colours the pages are drawn in. Antialiased edges fall between them
// and are left out when two renderings are compared; the cores of strokes,
// glyphs and fills are not.
constexpr QRgb PageColours[] = {
    0x000000, 0xFFFFFF, 0x0047FF, 0xFF6633, 0xE6FF00, 0xFFFF00,
    0x999999, 0xE6E6E6, 0xFFC0C0, 0x8080FF, 0x0099FF,
};

std::optional<QRgb> pageColourOf(QRgb pixel)
{
    for (QRgb colour : PageColours) {
        if (qAbs(qRed(pixel) - qRed(colour)) + qAbs(qGreen(pixel) - qGreen(colour))
                + qAbs(qBlue(pixel) - qBlue(colour))
            <= 60)
            return colour;
    }
    return std::nullopt;
}

// Where `image` shows one of the page colours that `other` does not show
// within a pixel of the same place; empty when there is none.
QString strays(const QImage &image, const QImage &other)
{
    int count = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::optional<QRgb> colour = pageColourOf(image.pixel(x, y));
            bool found = !colour;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    found
                        = other.rect().contains(near) && pageColourOf(other.pixel(near)) == colour;
                }
            }
            if (!found && count++ == 0)
                first = QPoint(x, y);
        }
    }
    return count == 0 ? QString()
                      : QStringLiteral("%1 pixels without a match, the first at %2, %3")
                            .arg(count)
                            .arg(first.x())
                            .arg(first.y());
}

// The page as paper gets it: its picture and labels as vectors.
QImage renderForPaper(PageWindow *window)
{
    QImage paper(window->size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    window->renderForPaper(painter, window->values());
    return paper;
}

// The first and last rows of `columns` in which `inks(x, y)` holds, between
// `top` and `bottom`; {-1, -1} if none.
QPair<int, int> inkedRows(int top, int bottom, const QList<int> &columns,
                          const std::function<bool(int x, int y)> &inks)
{
    QPair<int, int> rows { -1, -1 };
    for (int y = top; y <= bottom; ++y) {
        for (int x : columns) {
            if (inks(x, y)) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
        }
    }
    return rows;
}

struct LabelText {
    PageId page;
    const char *label;
    const char *text;
};

// The widest texts that the program writes into the labels of the steps pages.
const LabelText WidestTexts[] = {
    { PageId::Steps1to4, "WidthTotal", "316.2" },
    { PageId::Steps1to4, "WidthLeft", "155.1" },
    { PageId::Steps1to4, "WidthRight", "155.1" },
    { PageId::Steps1to4, "lbl10", "in." },
    { PageId::Steps1to4, "lbl13", "in." },
    { PageId::Steps1to4, "lbl14", "in." },
    { PageId::Steps1to4, "lblTopFoldover", "1.50 in." },
    { PageId::Steps1to4, "lblTopBottomSeam", "1.50 in." },
    { PageId::Steps1to4, "lblDogEarDimension", "1.50 in." },
    { PageId::Steps5to8, "lblTopDoubleFoldover", "0.75 in." },
    { PageId::Steps5to8, "lblTopBottomSeam", "0.75 in." },
};

} // namespace

class tst_PageComposition : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelTextFitsWithItsAlignment_data();
    void labelTextFitsWithItsAlignment();
    void numbersStayLeftOfTheirUnits_data();
    void numbersStayLeftOfTheirUnits();
    void sentenceValueSitsInItsGap_data();
    void sentenceValueSitsInItsGap();
    void sentenceValueHasTheWordsGlyphs_data();
    void sentenceValueHasTheWordsGlyphs();
    void printLabelIsCutByThePageEdges_data();
    void printLabelIsCutByThePageEdges();
    void plainLinesAreDrawn_data();
    void plainLinesAreDrawn();
    void paperAgreesWithTheScreen_data();
    void paperAgreesWithTheScreen();

private:
    MainWindow *m_main = nullptr;
};

void tst_PageComposition::init()
{
    m_main = new MainWindow;
    m_main->show();
}

void tst_PageComposition::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void tst_PageComposition::labelTextFitsWithItsAlignment_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("text");

    for (PageId page : AllPages) {
        for (const LabelDesign &design : pageContentFor(page).labels) {
            QTest::addRow("%s %s, design caption", pageContentFor(page).windowName, design.name)
                << page << QByteArray(design.name) << QString::fromUtf8(design.caption);
        }
    }
    for (const LabelText &widest : WidestTexts) {
        QTest::addRow("%s %s, widest %s", pageContentFor(widest.page).windowName, widest.label,
                      widest.text)
            << widest.page << QByteArray(widest.label) << QString::fromUtf8(widest.text);
    }
}

void tst_PageComposition::labelTextFitsWithItsAlignment()
{
    QFETCH(PageId, page);
    QFETCH(QByteArray, label);
    QFETCH(QString, text);

    QLabel &shown = *m_main->page(page)->label(label.constData());
    const QRect ink = textInk(shown, text);
    QVERIFY2(!ink.isEmpty(), "no ink");
    const QRect inside = shown.contentsRect();
    QVERIFY(inside.contains(ink));
    // Whole, not cut at the label's edge: as wide as the font draws it.
    const QFontMetrics metrics(shown.font());
    const int fullWidth = metrics.boundingRect(text.trimmed()).width();
    QVERIFY2(ink.width() >= fullWidth - 2,
             qPrintable(QStringLiteral("ink %1 px wide of %2").arg(ink.width()).arg(fullWidth)));

    const int leftRoom = ink.left() - inside.left();
    const int rightRoom = inside.right() - ink.right();
    const QString rooms = QStringLiteral("room left %1, right %2").arg(leftRoom).arg(rightRoom);
    const Qt::Alignment alignment = shown.alignment();
    if (alignment & Qt::AlignRight) {
        // A trailing blank keeps its width at the right.
        const int blank = text.endsWith(u' ') ? metrics.horizontalAdvance(u' ') : 0;
        QVERIFY2(rightRoom <= blank + 2, qPrintable(rooms));
    } else if (alignment & Qt::AlignHCenter) {
        const int blank = text.endsWith(u' ') ? metrics.horizontalAdvance(u' ') : 0;
        QVERIFY2(qAbs(leftRoom - (rightRoom - blank)) <= blank + 2, qPrintable(rooms));
    } else {
        QVERIFY2(leftRoom <= 2, qPrintable(rooms));
    }
}

void tst_PageComposition::numbersStayLeftOfTheirUnits_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unitText");

    for (const char *unitText : { "cm ", "in." }) {
        QTest::addRow("material width 316.2 %s", unitText)
            << QByteArray("WidthTotal") << QByteArray("lbl10") << "316.2" << unitText;
        QTest::addRow("left half 155.1 %s", unitText)
            << QByteArray("WidthLeft") << QByteArray("lbl13") << "155.1" << unitText;
        QTest::addRow("right half 155.1 %s", unitText)
            << QByteArray("WidthRight") << QByteArray("lbl14") << "155.1" << unitText;
    }
}

void tst_PageComposition::numbersStayLeftOfTheirUnits()
{
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, unit);
    QFETCH(QString, value);
    QFETCH(QString, unitText);

    PageWindow *page = m_main->page(PageId::Steps1to4);
    QLabel &numberLabel = *page->label(number.constData());
    QLabel &unitLabel = *page->label(unit.constData());
    const QRect numberInk = textInk(numberLabel, value).translated(numberLabel.pos());
    const QRect unitInk = textInk(unitLabel, unitText).translated(unitLabel.pos());
    QVERIFY2(numberInk.right() < unitInk.left(),
             qPrintable(QStringLiteral("number ends at %1, unit starts at %2")
                            .arg(numberInk.right())
                            .arg(unitInk.left())));
    // The number reads inside the unit's box, on its line.
    QVERIFY2(unitLabel.geometry().contains(numberInk),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(numberInk.x())
                            .arg(numberInk.y())
                            .arg(numberInk.width())
                            .arg(numberInk.height())));
}

void tst_PageComposition::sentenceValueSitsInItsGap_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("baseline"); // of the sentence, page pixels

    QTest::newRow("step 2, metric") << PageId::Steps1to4 << false << 254;
    QTest::newRow("step 2, imperial") << PageId::Steps1to4 << true << 254;
    QTest::newRow("step 5, metric") << PageId::Steps5to8 << false << 120;
    QTest::newRow("step 5, imperial") << PageId::Steps5to8 << true << 120;
}

void tst_PageComposition::sentenceValueSitsInItsGap()
{
    QFETCH(PageId, page);
    QFETCH(bool, imperial);
    QFETCH(int, baseline);

    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));
    PageWindow *window = m_main->page(page);
    QLabel &value = *window->label("lblTopBottomSeam");
    const QRect valueInk = textInk(value, value.text()).translated(value.pos());
    // The value stands on the sentence's line.
    QVERIFY2(qAbs(valueInk.bottom() + 1 - baseline) <= 1,
             qPrintable(QString::number(valueInk.bottom())));

    // The sentence's own words, with the value hidden: none within a pixel of the value's ink.
    value.hide();
    const QImage words = renderPage(window);
    value.show();
    const QRect band(valueInk.left() - 30, baseline - 8, valueInk.width() + 60, 8);
    const QList<int> columns = inkedColumns(
        band, [&](int x, int y) { return isTextInk(words.pixel(x, y), PictureColour::White); });
    QVERIFY2(!columns.isEmpty() && columns.first() < valueInk.left() - 1,
             "no words before the value");
    QVERIFY2(columns.last() > valueInk.right() + 1, "no words after the value");
    for (int x : columns) {
        QVERIFY2(x < valueInk.left() - 1 || x > valueInk.right() + 1,
                 qPrintable(QStringLiteral("word ink at %1 touches the value's ink %2 to %3")
                                .arg(x)
                                .arg(valueInk.left())
                                .arg(valueInk.right())));
    }
}

void tst_PageComposition::sentenceValueHasTheWordsGlyphs_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("sentenceStart"); // picture units

    QTest::newRow("step 2, metric") << PageId::Steps1to4 << false << 2487.0;
    QTest::newRow("step 2, imperial") << PageId::Steps1to4 << true << 2487.0;
    QTest::newRow("step 5, metric") << PageId::Steps5to8 << false << 2461.0;
    QTest::newRow("step 5, imperial") << PageId::Steps5to8 << true << 2461.0;
}

void tst_PageComposition::sentenceValueHasTheWordsGlyphs()
{
    QFETCH(PageId, page);
    QFETCH(bool, imperial);
    QFETCH(double, sentenceStart);

    if (imperial)
        QVERIFY(chooseUnits(*m_main, UnitSystem::Imperial));
    PageWindow *window = m_main->page(page);
    QLabel &value = *window->label("lblTopBottomSeam");
    const QImage withValue = renderPage(window);
    value.hide();
    const QImage words = renderPage(window);
    value.show();

    // The value's first glyph, a digit, against the sentence's first, the "F"
    // of "Fold": both stand on the same baseline and are as tall as capitals.
    // A glyph hinted to a whole pixel taller shows here as a row too many.
    const QList<int> valueColumns = inkedColumns(value.geometry(), [&](int x, int y) {
        return withValue.pixel(x, y) != words.pixel(x, y)
            && isTextInk(withValue.pixel(x, y), PictureColour::White);
    });
    QVERIFY(!valueColumns.isEmpty());
    QList<int> digitColumns { valueColumns.first() };
    for (int x : valueColumns.sliced(1)) {
        if (x != digitColumns.last() + 1)
            break;
        digitColumns.append(x);
    }
    const int fLeft = int(pageContentFor(page).pictureOrigin.x() / double(TwipsPerPixel)
                          + sentenceStart * PixelsPerPictureUnit);
    const QList<int> fColumns { fLeft, fLeft + 1, fLeft + 2, fLeft + 3, fLeft + 4, fLeft + 5 };

    const int top = value.y();
    const int bottom = value.geometry().bottom();
    const QPair<int, int> digitRows = inkedRows(top, bottom, digitColumns, [&](int x, int y) {
        return isTextInk(withValue.pixel(x, y), PictureColour::White);
    });
    const QPair<int, int> fRows = inkedRows(top, bottom, fColumns, [&](int x, int y) {
        return isTextInk(words.pixel(x, y), PictureColour::White);
    });
    QVERIFY(fRows.first > 0);
    QCOMPARE(digitRows, fRows);
}

void tst_PageComposition::printLabelIsCutByThePageEdges_data()
{
    // On screen only: paper never carries PRINT.
    QTest::addColumn<PageId>("page");

    for (PageId page : AllPages) {
        if (page != PageId::Introduction)
            QTest::addRow("%s", pageContentFor(page).windowName) << page;
    }
}

void tst_PageComposition::printLabelIsCutByThePageEdges()
{
    QFETCH(PageId, page);

    PageWindow *window = m_main->page(page);
    const QLabel &print = *window->label("PrintThisForm");
    const QImage image = renderPage(window);
    auto colourAt = [&](int x, int y) { return image.pixel(x, y) & RGB_MASK; };
    auto where = [&](int x, int y) {
        return QStringLiteral("%1 at %2, %3")
            .arg(colourAt(x, y), 6, 16, QLatin1Char('0'))
            .arg(x)
            .arg(y);
    };

    // Its left and top border show...
    const QPoint inside = print.pos() + QPoint(5, 5);
    QVERIFY2(colourAt(inside.x(), print.y()) == 0, qPrintable(where(inside.x(), print.y())));
    QVERIFY2(colourAt(print.x(), inside.y()) == 0, qPrintable(where(print.x(), inside.y())));
    // ...but its right and bottom ones lie past the page's edges, so its fill
    // reaches the page's last column and last row.
    const QRgb fill = print.palette().color(QPalette::Window).rgb() & RGB_MASK;
    const QPoint last(window->width() - 1, window->height() - 1);
    for (int x = print.x() + 1; x <= last.x(); ++x)
        QVERIFY2(colourAt(x, last.y()) == fill, qPrintable(where(x, last.y())));
    for (int y = print.y() + 1; y <= last.y(); ++y)
        QVERIFY2(colourAt(last.x(), y) == fill, qPrintable(where(last.x(), y)));
}

void tst_PageComposition::plainLinesAreDrawn_data()
{
    QTest::addColumn<QPoint>("pixel");

    // Step 4's lines run two pixels above the picture's arrows, clear of every label.
    QTest::newRow("Line5, left of the left box") << QPoint(100, 456);
    QTest::newRow("Line4, right of the left box") << QPoint(240, 456);
    QTest::newRow("Line3, right of the right box") << QPoint(460, 456);
    QTest::newRow("Line2, left of the right box") << QPoint(300, 456);
    QTest::newRow("Line1, the tick at the middle") << QPoint(257, 450);
    // The Step 1 lines lie on the arrow's own shaft.
    QTest::newRow("Line7, left of the width box") << QPoint(100, 110);
    QTest::newRow("Line6, right of the width box") << QPoint(400, 110);
}

void tst_PageComposition::plainLinesAreDrawn()
{
    QFETCH(QPoint, pixel);
    const QImage page = renderPage(m_main->page(PageId::Steps1to4));
    QCOMPARE(page.pixel(pixel) & RGB_MASK, 0x000000u);
    // One pixel wide, on the fold or the sheet, not a wide black area.
    const bool vertical = pixel.x() == 257;
    const QPoint beside = vertical ? QPoint(1, 0) : QPoint(0, 1);
    QVERIFY((page.pixel(pixel - beside) & RGB_MASK) != 0
            || (page.pixel(pixel + beside) & RGB_MASK) != 0);
}

void tst_PageComposition::paperAgreesWithTheScreen_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<int>("titleStrip");
    for (PageId page : AllPages) {
        QTest::addRow("%s", pageContentFor(page).windowName) << page << 0;
        // As on X11, where the page draws its own title strip.
        QTest::addRow("%s below a title strip", pageContentFor(page).windowName) << page << 21;
    }
}

void tst_PageComposition::paperAgreesWithTheScreen()
{
    QFETCH(PageId, page);
    QFETCH(int, titleStrip);
    PageWindow *window = m_main->page(page);
    window->setTitleStripHeight(titleStrip);
    // Paper never carries PRINT: the screen as it is while the page prints.
    if (QLabel *print = window->label("PrintThisForm"))
        print->hide();
    const QImage shown = renderPage(window);
    QCOMPARE(shown.size(), PageWindow::ClientSize + QSize(0, titleStrip));
    if (titleStrip > 0) {
        // Blank: all of one colour.
        const QImage strip = shown.copy(0, 0, shown.width(), titleStrip);
        QImage blank(strip.size(), strip.format());
        blank.fill(strip.pixel(0, 0));
        QCOMPARE(strip, blank);
    }
    const QImage screen = shown.copy(QRect(QPoint(0, titleStrip), PageWindow::ClientSize));
    const QImage paper = renderForPaper(window).copy(QRect(QPoint(0, 0), PageWindow::ClientSize));

    QVERIFY2(strays(screen, paper).isEmpty(), qPrintable(strays(screen, paper)));
    QVERIFY2(strays(paper, screen).isEmpty(), qPrintable(strays(paper, screen)));
}

KITEBAG_APP_TEST_MAIN(tst_PageComposition)
#include "tst_pagecomposition.moc"
