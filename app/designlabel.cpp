/*
 * Turns a label design into a QLabel, or a ClickLabel where it is clickable: geometry from twips,
 * a font sized in pixels from points, the caption as plain text, colours by fill kind and an
 * optional box border. Also substitutes Liberation Sans for Arial and MS Sans Serif.
 */
#include "designlabel.h"

#include "clicklabel.h"
#include "pagecontent.h"

#include <QFont>
#include <QLabel>
#include <cmath>

int FontPixelSize(double points)
{
    // At 96 dots per inch a point is 4/3 pixels, rounded to the nearest: 9 pt gives 12 px, and 8
    // pt gives 10.67, so 11 px.
    return static_cast<int>(std::lround(points * 4 / 3));
}

QFont DesignFont(const FontSpec &spec)
{
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(FontPixelSize(spec.points));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; it also stands in for the old
    // dialog font, which would otherwise fall back to a much wider face.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QLabel *CreateDesignLabel(const LabelSpec &spec, QWidget *parent, bool clickable)
{
    QLabel *label = clickable ? new ClickLabel(parent) : new QLabel(parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(TwipsToPixels(spec.twips));
    label->setFont(DesignFont(spec.font));
    label->setAlignment(spec.alignment);
    label->setText(QString::fromUtf8(spec.caption));
    // Plain text shows a caption with tag-like characters literally instead of reading it as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    // Zero indent and margin put the text exactly within the designed geometry.
    label->setIndent(0);
    label->setMargin(0);

    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(spec.look.text));
    switch (spec.look.fill) {
    case LabelFill::None:
        break;
    case LabelFill::Window:
        // The Window fill takes the palette's Base colour; without auto-fill, the background
        // colour would never be painted.
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        label->setAutoFillBackground(true);
        break;
    case LabelFill::Colour:
        palette.setColor(QPalette::Window, QColor::fromRgb(spec.look.fillColour));
        label->setAutoFillBackground(true);
        break;
    }
    label->setPalette(palette);
    if (spec.look.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}
