#include "textlabel.h"

#include <QEvent>
#include <QPainter>

void TextLabel::paintEvent(QPaintEvent *event)
{
    if (wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }

    QPainter painter(this);
    drawFrame(&painter);
    if (m_layout.text() != text()) {
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.setText(text());
        m_layout.prepare(QTransform(), font());
    }

    // Placed as QLabel places a single line within its contents.
    const QRect area = contentsRect();
    const QSize size = m_layout.size().toSize();
    int x = area.left();
    if (alignment() & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    else if (alignment() & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    int y = area.top();
    if (alignment() & Qt::AlignVCenter)
        y += (area.height() - size.height()) / 2;

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(QPoint(x, y), m_layout);
}

void TextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText(); // lay out again in the new font
    QLabel::changeEvent(event);
}
