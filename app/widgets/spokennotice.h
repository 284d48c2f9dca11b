// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>

// A short message for screen readers alone, such as that a page went to the
// printer, where a sighted user sees enough on the screen. It takes no room
// and paints nothing; shown, it is a notification, which screen readers
// speak as it appears, and it goes again after a while.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void say(const QString &text);

private:
    QTimer m_hideLater;
};
