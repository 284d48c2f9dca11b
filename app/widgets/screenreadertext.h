// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "readingorder.h"

#include <QWidget>

#include <functional>

// A page as a screen reader meets it: its picture's text with the values
// shown over it, in reading order, read through a text interface, and the
// drawing in one sentence as the description. It lies over the picture but
// paints nothing and lets every mouse event through, so the page looks and
// works the same.
class ScreenReaderText : public QWidget {
    Q_OBJECT

public:
    // `source` gives the page's text as it reads now.
    ScreenReaderText(const QString &drawing, std::function<PageText()> source, QWidget *parent);

    QString text() const { return current().text; }
    // The page's text changed. It is taken anew from the source when it is
    // next read, not at every label a slider step writes: without a screen
    // reader it never is. A screen reader hears of the change once a step.
    void sourceChanged();

    // Where a screen reader reads on from: at the start whenever the page
    // is shown and once it has been read to its end, so that reading the
    // page again starts at its top; where a reading was stopped otherwise.
    qsizetype cursorPosition() const;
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
    const PageText &current() const;
    void tellChange();

    std::function<PageText()> m_source;
    mutable PageText m_text; // as last taken from the source
    mutable bool m_stale = true;
    mutable qsizetype m_cursor = 0;
    bool m_tellPending = false;
    QString m_told; // while a change is yet to be told
};
