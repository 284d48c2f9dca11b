// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/textlabel.h"

#include <QPainter>
#include <QTest>

// A label's text wider than the label: it is narrowed to fit, on screen and
// on paper alike, never cut.

namespace {

QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The glyphs crossing the middle of the text's x-height, counted as runs of ink.
int barsIn(const QImage &image)
{
    const int row = 9;
    int runs = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool ink = qGray(image.pixel(x, row)) < 160;
        const bool before = x > 0 && qGray(image.pixel(x - 1, row)) < 160;
        runs += ink && !before;
    }
    return runs;
}

} // namespace

class tst_TextLabel : public QObject {
    Q_OBJECT

private slots:
    void tooWideTextIsNarrowedToFit_data();
    void tooWideTextIsNarrowedToFit();
};

void tst_TextLabel::tooWideTextIsNarrowedToFit_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("bars");

    // Rows of "l l l ...": every bar must show, however narrowed.
    QTest::newRow("fits, right-aligned") << Qt::Alignment(Qt::AlignRight) << 6;
    QTest::newRow("too wide, right-aligned") << Qt::Alignment(Qt::AlignRight) << 20;
    QTest::newRow("too wide, centred") << Qt::Alignment(Qt::AlignHCenter) << 20;
    QTest::newRow("too wide, left-aligned") << Qt::Alignment(Qt::AlignLeft) << 20;
}

void tst_TextLabel::tooWideTextIsNarrowedToFit()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, bars);

    const QString text = QStringList(bars, QStringLiteral("l")).join(u' ');
    TextLabel label;
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(16);
    label.setFont(wide);
    label.setAlignment(alignment | Qt::AlignTop);
    label.setGeometry(0, 0, 120, 20);
    label.setText(text);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    const bool narrowed = QFontMetrics(wide).horizontalAdvance(text) > label.width();
    QCOMPARE(narrowed, bars > 6);

    // Drawn with room on either side, where text beyond the label would show.
    const int margin = 20;
    const QRect inLabel(QPoint(margin, 0), label.size());
    const auto blank = [&] {
        QImage image(label.width() + 2 * margin, label.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    QImage screen = blank();
    label.render(&screen, inLabel.topLeft(), QRegion(), QWidget::RenderFlags());
    // Paper may get a text the label no longer shows, laid out for itself.
    label.setText(QStringLiteral("l"));
    QImage paper = blank();
    {
        QPainter painter(&paper);
        painter.translate(inLabel.topLeft());
        label.drawTextAsOnScreen(painter, text);
    }

    const QRect onPaper = inkOf(paper);
    QVERIFY2(inLabel.contains(onPaper),
             qPrintable(QStringLiteral("ink on paper from %1 to %2, label from %3 to %4")
                            .arg(onPaper.left())
                            .arg(onPaper.right())
                            .arg(inLabel.left())
                            .arg(inLabel.right())));
    // The screen clips what reaches beyond the label, so it must show the
    // ink where the paper has it, no part of it cut.
    const QRect onScreen = inkOf(screen);
    QVERIFY2(qAbs(onScreen.left() - onPaper.left()) <= 1
                 && qAbs(onScreen.right() - onPaper.right()) <= 1,
             qPrintable(QStringLiteral("ink on screen from %1 to %2, on paper from %3 to %4")
                            .arg(onScreen.left())
                            .arg(onScreen.right())
                            .arg(onPaper.left())
                            .arg(onPaper.right())));
    for (const QImage &image : { screen, paper }) {
        QCOMPARE(barsIn(image), bars);
        if (narrowed || alignment == Qt::AlignRight)
            QVERIFY2(inkOf(image).right() >= inLabel.right() - 3,
                     qPrintable(QString::number(inkOf(image).right())));
    }
}

QTEST_MAIN(tst_TextLabel)
#include "tst_textlabel.moc"
