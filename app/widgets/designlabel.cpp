// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/designlabel.h"

#include "pagecontent.h"
#include "widgets/textlabel.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <cmath>

QFont designFont(const FontDesign &design)
{
    QFont font(QString::fromLatin1(design.family));
    font.setPixelSize(static_cast<int>(std::lround(design.points * 4 / 3)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

namespace {

// A label's place in pixels. Where the design runs a label past its window's
// edge, the window cuts it there and its border on that side is not seen;
// rounded to whole pixels, that edge could fall back onto the window's last
// row or column, so it is kept past the edge.
QRect labelGeometry(const QRect &twips, const QWidget &window)
{
    QRect pixels = twipsToPixels(twips);
    const QSize windowTwips = window.size() * TwipsPerPixel;
    if (twips.x() + twips.width() > windowTwips.width())
        pixels.setRight(qMax(pixels.right(), window.width()));
    if (twips.y() + twips.height() > windowTwips.height())
        pixels.setBottom(qMax(pixels.bottom(), window.height()));
    return pixels;
}

} // namespace

void applyDesign(TextLabel &label, const LabelDesign &design)
{
    label.setObjectName(QString::fromLatin1(design.name));
    label.setGeometry(labelGeometry(design.twips, *label.parentWidget()));
    QFont font = designFont(design.font);
    if (design.sentenceBaseline) {
        // As the picture draws its words: hinting would stretch the glyphs
        // to whole pixels, a row taller than theirs.
        font.setHintingPreference(QFont::PreferNoHinting);
        label.setBaseline(design.sentenceBaseline / double(TwipsPerPixel) - label.y());
    }
    // Captions and meanings are marked QT_TRANSLATE_NOOP("LabelDesign", ...)
    // in the label tables; values and units pass through unchanged.
    const QString caption = QCoreApplication::translate("LabelDesign", design.caption);
    if (!design.wordWrap && caption != QString::fromUtf8(design.caption))
        label.shrinkToFitWhenShown();
    label.setFont(font);
    label.setAlignment(design.alignment);
    label.setText(caption);
    label.setTextFormat(Qt::PlainText);
    label.setIndent(0);
    label.setMargin(0);
    if (design.meaning)
        label.setMeaning(QCoreApplication::translate("LabelDesign", design.meaning));
    label.setRole(design.role);
    label.setShows(design.shows, label.text());
    if (design.wordWrap)
        label.setWordWrap(true);

    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(design.look.text));
    switch (design.look.fill) {
    case LabelFill::None:
        break;
    case LabelFill::Window:
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        label.setAutoFillBackground(true);
        break;
    case LabelFill::Colour:
        palette.setColor(QPalette::Window, QColor::fromRgb(design.look.fillColour));
        label.setAutoFillBackground(true);
        break;
    }
    label.setPalette(palette);
    if (design.look.border) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(1);
    }
}
