#include "textlabel.h"

#include <QPainter>
#include <QTest>

// A label's text in a face wider than the one the label was sized for: it is
// narrowed to fit, on screen and on paper alike, never cut.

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

    QImage screen(label.size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    label.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage paper(label.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        label.drawTextAsOnScreen(painter);
    }

    for (const QImage &image : { screen, paper }) {
        QCOMPARE(barsIn(image), bars);
        const QRect ink = inkOf(image);
        QVERIFY(ink.left() >= 0 && ink.right() < label.width());
        if (narrowed || alignment == Qt::AlignRight)
            QVERIFY2(ink.right() >= label.width() - 4, qPrintable(QString::number(ink.right())));
    }
}

QTEST_MAIN(tst_TextLabel)
#include "tst_textlabel.moc"
