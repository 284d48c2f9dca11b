// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// The main window's photograph of finished bags, stretched to fill its
// rectangle. It shows the picture drawn for the screen's pixel ratio: the
// original at ratio 1, and above it one drawn at the size it fills on a
// screen of twice the density, so that it stays sharp instead of being
// scaled up from the original.
class Photograph : public QLabel {
    Q_OBJECT

public:
    explicit Photograph(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPictureFor(qreal ratio);

    qreal m_ratio = 0;
    QSize m_size;
};
