// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "photograph.h"

#include "builtinpicture.h"

#include <QPixmap>

Photograph::Photograph(QWidget *parent)
    : QLabel(parent)
{
}

void Photograph::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density.
    showPictureFor(devicePixelRatioF());
    QLabel::paintEvent(event);
}

void Photograph::showPictureFor(qreal ratio)
{
    if (ratio == m_ratio && size() == m_size)
        return;
    m_ratio = ratio;
    m_size = size();
    const QImage original = loadBuiltInPicture(ratio > 1 ? QStringLiteral(":/bags@2x.png")
                                                         : QStringLiteral(":/bags.png"));
    // Stretched once, here, as a label with scaled contents would stretch it
    // on every change, but without keeping the original and a copy of it
    // beside the stretched picture.
    QPixmap stretched = QPixmap::fromImage(
        original.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(ratio);
    setPixmap(stretched);
}
