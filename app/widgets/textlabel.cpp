// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/textlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

void TextLabel::paintEvent(QPaintEvent *event)
{
    if (wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }

    QPainter painter(this);
    drawFrame(&painter);
    placeText(painter, layout());
    const QTransform drawnWith = painter.deviceTransform();
    m_drawnWith
        = QTransform(drawnWith.m11(), drawnWith.m12(), drawnWith.m21(), drawnWith.m22(), 0, 0);
    painter.drawStaticText(QPointF(0, 0), layout());
}

void TextLabel::drawTextAsOnScreen(QPainter &painter, const QString &text) const
{
    // A printer gets text it can keep as text, not the glyph cache of a
    // QStaticText, at the very place the screen shows it.
    painter.save();
    placeText(painter, text == this->text() ? layout() : laidOut(text));
    painter.drawText(QPointF(0, QFontMetricsF(font()).ascent()), text);
    painter.restore();
}

void TextLabel::placeText(QPainter &painter, const QStaticText &laidOut) const
{
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(textTopLeft(laidOut));
    painter.scale(condense(laidOut), 1);
}

QString TextLabel::textFor(const ShownValues &values) const
{
    if (m_shows == ShownValue::None)
        return text();
    if (isUnitSystemText(m_shows) && !values.unitSystemTextsChosen)
        return m_caption;
    return QString::fromStdString(values[m_shows]);
}

bool TextLabel::showValues(const ShownValues &values)
{
    if (m_shows == ShownValue::None)
        return false;
    const QString unit
        = isUnitSystemText(m_shows) ? QString() : QString::fromStdString(values[ShownValue::Unit]);
    // Most of a step's values are those already shown: left alone, they
    // cost nothing and tell screen readers nothing.
    const QString shown = textFor(values);
    if (shown == text() && unit == m_unit)
        return false;
    const bool changed = shown != text();
    setValueText(shown, unit);
    return changed;
}

void TextLabel::setMeaning(const QString &meaning)
{
    m_meaning = meaning;
    updateAccessibleName();
}

void TextLabel::setValueText(const QString &text, const QString &unit)
{
    m_unit = unit;
    setText(text);
    updateAccessibleName();
}

void TextLabel::setBaseline(qreal y)
{
    m_baseline = y;
    update();
}

void TextLabel::updateAccessibleName()
{
    if (m_meaning.isEmpty())
        return;
    // The texts keep the blank that pads "cm " beside a value; spoken, it is noise.
    QStringList words { m_meaning, text().trimmed() };
    if (!m_unit.trimmed().isEmpty())
        words.append(m_unit.trimmed());
    // This tells screen readers of the change (once a label has a name of its
    // own, QLabel::setText no longer does), and Qt tells them even when the
    // name stays the same: only a new name is news.
    const QString name = words.join(u' ');
    if (name != accessibleName())
        setAccessibleName(name);
}

const QStaticText &TextLabel::layout() const
{
    // Laid out once, for measuring and drawing alike.
    if (m_layout.text() != text())
        m_layout = laidOut(text());
    return m_layout;
}

QStaticText TextLabel::laidOut(const QString &text) const
{
    // For the transform the text was last drawn with, bar its place, or at
    // first for the screen's pixel ratio. Laid out for another, the text
    // would be laid out again as it is drawn.
    const qreal ratio = devicePixelRatioF();
    QStaticText laidOut;
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setText(text);
    laidOut.prepare(m_drawnWith.value_or(QTransform::fromScale(ratio, ratio)), font());
    return laidOut;
}

qreal TextLabel::condense(const QStaticText &laidOut) const
{
    const qreal width = laidOut.size().width();
    return width > contentsRect().width() ? contentsRect().width() / width : 1.0;
}

QPointF TextLabel::textTopLeft(const QStaticText &laidOut) const
{
    // Placed as QLabel places a single line within its contents.
    const QRect area = contentsRect();
    const QSize size = laidOut.size().toSize();
    // A text narrowed to fit fills the whole width whatever its alignment.
    const int room = qMax(0, area.width() - size.width());
    int x = area.left();
    if (alignment() & Qt::AlignHCenter)
        x += room / 2;
    else if (alignment() & Qt::AlignRight)
        x += room;
    if (m_baseline)
        return QPointF(x, *m_baseline - QFontMetricsF(font()).ascent());
    int y = area.top();
    if (alignment() & Qt::AlignVCenter)
        y += (area.height() - size.height()) / 2;
    return QPointF(x, y);
}

void TextLabel::showEvent(QShowEvent *event)
{
    if (m_shrinkToFit) {
        m_shrinkToFit = false;
        constexpr int SmallestPixelSize = 9;
        // Measured once: the text narrows with the size it is set in.
        const qreal natural = QFontMetricsF(font()).horizontalAdvance(text());
        const int room = contentsRect().width();
        if (natural > room) {
            QFont smaller = font();
            smaller.setPixelSize(
                qMax(SmallestPixelSize, int(smaller.pixelSize() * room / natural)));
            setFont(smaller);
        }
    }
    QLabel::showEvent(event);
}

void TextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText(); // lay out again in the new font
    QLabel::changeEvent(event);
}
