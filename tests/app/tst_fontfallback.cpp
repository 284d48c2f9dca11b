// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "pagepicture.h"
#include "platform/bundledfonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

// The program on a system without a face of Arial's metrics: CTest runs this
// under a fontconfig that offers only DejaVu, and under one that offers no
// font at all. The program's own Liberation Sans must then stand in, so that
// every page reads word by word as designed.

namespace {

// Lines are drawn at four times their size. A word space then shows as a
// blank run of columns at least 0.7 of the space's width (justification may
// narrow it a little); the blank between two letters, even after a comma or
// beside a capital, stays narrower.
constexpr qreal Zoom = 4;
constexpr qreal WordGap = 0.7;

struct Ink {
    int left = -1;
    int right = -1;
    int wideGaps = 0; // runs of blank columns between left and right
};

// The columns of `image` holding ink, and the blank runs among them at least
// `gap` pixels wide.
Ink inkOf(const QImage &image, int gap)
{
    std::vector<bool> column(image.width(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) > 64)
                column[x] = true;
    Ink ink;
    int blank = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (!column[x]) {
            ++blank;
            continue;
        }
        if (ink.left < 0)
            ink.left = x;
        else if (blank >= gap)
            ++ink.wideGaps;
        ink.right = x;
        blank = 0;
    }
    return ink;
}

// A word space in Arial's metrics: 569/2048 of the em.
constexpr qreal SpacePerEm = 569.0 / 2048;

} // namespace

class tst_FontFallback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designFacesResolveToLiberationSans_data();
    void designFacesResolveToLiberationSans();
    void everyLineReadsWordByWord_data();
    void everyLineReadsWordByWord();
    void menuTextIsDrawn();
};

void tst_FontFallback::initTestCase()
{
    installFontSubstitutes();
}

void tst_FontFallback::designFacesResolveToLiberationSans_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("Arial") << QStringLiteral("Arial") << false << false;
    QTest::newRow("Arial bold") << QStringLiteral("Arial") << true << false;
    QTest::newRow("Arial italic") << QStringLiteral("Arial") << false << true;
    QTest::newRow("Arial bold italic") << QStringLiteral("Arial") << true << true;
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << false << false;
}

void tst_FontFallback::designFacesResolveToLiberationSans()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    QFont font(family);
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(resolved.bold(), bold);
    QCOMPARE(resolved.italic(), italic);
}

void tst_FontFallback::everyLineReadsWordByWord_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("item");

    for (PageId page : AllPages) {
        const std::vector<PictureItem> &items = pictureFor(page).items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (const auto *line = std::get_if<TextLine>(&items[i])) {
                const QString name = QStringLiteral("page %1: %2")
                                         .arg(static_cast<int>(page))
                                         .arg(line->text.left(40));
                QTest::newRow(qPrintable(name)) << static_cast<int>(page) << static_cast<int>(i);
            }
        }
    }
}

// Each word stands apart, none is cut or squeezed: the line, drawn alone,
// shows as many wide gaps as it has word spaces, and ends where it must.
void tst_FontFallback::everyLineReadsWordByWord()
{
    QFETCH(int, page);
    QFETCH(int, item);

    const PagePicture &picture = pictureFor(static_cast<PageId>(page));
    const TextLine &line = std::get<TextLine>(picture.items[item]);
    const PagePicture alone { picture.width, picture.height, { line } };
    const qreal scale = Zoom * PixelsPerPictureUnit; // image pixels per picture unit
    // Only the band of the picture that the line's glyphs reach into.
    const qreal top = line.start.y() - 1.5 * line.size;
    QImage image(qCeil(alone.width * scale), qCeil(2 * line.size * scale), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(0, -top * scale);
        painter.scale(Zoom, Zoom);
        renderPagePicture(painter, alone);
    }

    const qreal space = SpacePerEm * line.size * scale;
    const Ink ink = inkOf(image, qFloor(WordGap * space));
    QVERIFY2(ink.left >= 0, "nothing drawn");
    QCOMPARE(ink.wideGaps, line.text.split(u' ', Qt::SkipEmptyParts).size() - 1);
    // In picture units, give or take the pixel that antialiasing touches.
    const qreal inkEnd = (ink.right + 1) / scale;
    const qreal pixel = 1 / PixelsPerPictureUnit;
    if (line.justifyTo)
        QVERIFY2(std::abs(inkEnd - *line.justifyTo) <= pixel,
                 qPrintable(QStringLiteral("ends at %1, not %2").arg(inkEnd).arg(*line.justifyTo)));
    else
        QVERIFY2(inkEnd <= line.endsAt.value_or(picture.width) + pixel,
                 qPrintable(QStringLiteral("runs to %1").arg(inkEnd)));
}

// The menu bar's text, in the application's own font, is drawn.
void tst_FontFallback::menuTextIsDrawn()
{
    QImage image(80, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(QGuiApplication::font());
        painter.drawText(QPointF(4, 20), QStringLiteral("File Help"));
    }
    QVERIFY(inkOf(image, 1).left >= 0);
}

QTEST_MAIN(tst_FontFallback)
#include "tst_fontfallback.moc"
