// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/textlabel.h"

#include <QKeySequence>

// A text label that works as a button: the page buttons, the PRINT labels and
// the link labels. It reacts to a mouse click only and never takes keyboard
// focus, but screen readers see a button with a press action.
class ClickLabel : public TextLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // The keys that do what a click does, told to screen readers with the
    // press action; the window that owns the keys makes them work.
    QKeySequence keyBinding() const { return m_keyBinding; }
    void setKeyBinding(const QKeySequence &keys) { m_keyBinding = keys; }

    // Does what a click with the mouse does: for the keys and screen readers.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QKeySequence m_keyBinding;
};
