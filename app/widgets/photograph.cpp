// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/photograph.h"

#include "widgets/builtinpicture.h"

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
    QImage picture
        = builtInPixels(ratio > 1 ? QStringLiteral(":/bags@2x.rgb") : QStringLiteral(":/bags.rgb"));
    // Stretched once, here, as a label with scaled contents would stretch it
    // on every change. A picture that fills the label as it is, as the build
    // makes them for ratios 1 and 2, is shown where it lies, not copied.
    const QSize filled = size() * ratio;
    if (picture.size() != filled)
        picture = picture.scaled(filled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    setPixmap(QPixmap::fromImage(std::move(picture)));
}
