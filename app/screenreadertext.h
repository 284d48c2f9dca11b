// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "readingorder.h"

#include <QWidget>

#include <optional>

// A page as a screen reader meets it: its picture's text with the values
// shown over it, in reading order, read through a text interface, and the
// drawing in one sentence as the description. It lies over the picture but
// paints nothing and lets every mouse event through, so the page looks and
// works the same.
class ScreenReaderText : public QWidget {
    Q_OBJECT

public:
    ScreenReaderText(const QString &drawing, QWidget *parent);

    QString text() const { return m_text.text; }
    // Takes the page's text anew and tells screen readers what changed.
    void setPageText(PageText text);

    // Where a screen reader reads on from: at the start whenever the page
    // is shown and once it has been read to its end, so that reading the
    // page again starts at its top; where a reading was stopped otherwise.
    qsizetype cursorPosition() const { return m_cursor; }
    void setCursorPosition(qsizetype position);

    // Where the character at `offset` stands, in this widget's coordinates:
    // its share of the piece of text it belongs to. Empty outside the text.
    QRect characterRect(qsizetype offset) const;
    // The offset of the character at `point`, or -1 where there is none.
    qsizetype offsetAt(QPoint point) const;

protected:
    void showEvent(QShowEvent *event) override;
    // It paints nothing, so holding the focus or losing it changes nothing
    // to repaint: a plain widget would repaint the whole picture beneath it
    // each time its page is opened.
    void focusInEvent(QFocusEvent *) override { }
    void focusOutEvent(QFocusEvent *) override { }

private:
    void tellChange();

    PageText m_text;
    // The text screen readers last heard, while a change is yet to be told.
    std::optional<QString> m_told;
    qsizetype m_cursor = 0;
};
