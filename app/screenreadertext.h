// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A page's picture as a screen reader meets it: its text in reading order,
// read through a text interface, and the drawing in one sentence as the
// description. It lies over the picture but paints nothing and lets every
// mouse event through, so the page looks and works the same.
class ScreenReaderText : public QWidget {
    Q_OBJECT

public:
    ScreenReaderText(const QString &text, const QString &drawing, QWidget *parent);

    QString text() const { return m_text; }

protected:
    // It paints nothing, so holding the focus or losing it changes nothing
    // to repaint: a plain widget would repaint the whole picture beneath it
    // each time its page is opened.
    void focusInEvent(QFocusEvent *) override { }
    void focusOutEvent(QFocusEvent *) override { }

private:
    QString m_text;
};
