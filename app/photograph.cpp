#include "photograph.h"

Photograph::Photograph(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
    showPictureFor(devicePixelRatioF());
}

void Photograph::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density.
    showPictureFor(devicePixelRatioF());
    QLabel::paintEvent(event);
}

void Photograph::showPictureFor(qreal ratio)
{
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    setPixmap(QPixmap(ratio > 1 ? QStringLiteral(":/bags@2x.png") : QStringLiteral(":/bags.png")));
}
