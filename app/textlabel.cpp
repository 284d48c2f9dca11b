#include "textlabel.h"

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
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(textTopLeft(), layout());
}

void TextLabel::drawTextAsOnScreen(QPainter &painter) const
{
    // A printer gets text it can keep as text, not the glyph cache of a
    // QStaticText, at the very place the screen shows it.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(textTopLeft()) + QPointF(0, QFontMetricsF(font()).ascent()), text());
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
    if (m_layout.text() != text()) {
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.setText(text());
        m_layout.prepare(QTransform(), font());
    }
    return m_layout;
}

QPoint TextLabel::textTopLeft() const
{
    // Placed as QLabel places a single line within its contents.
    const QRect area = contentsRect();
    const QSize size = layout().size().toSize();
    int x = area.left();
    if (alignment() & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    else if (alignment() & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    int y = area.top();
    if (alignment() & Qt::AlignVCenter)
        y += (area.height() - size.height()) / 2;
    return QPoint(x, y);
}

void TextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText(); // lay out again in the new font
    QLabel::changeEvent(event);
}
