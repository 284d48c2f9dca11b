// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVirtualObject>
#include <QPointer>
#include <QRect>

class QAccessibleInterface;

// The box of the characters from `start` up to, not including, `end` of a
// text, in screen coordinates, or relative to its window where `toWindow`;
// an `end` of -1 is the text's end. Empty where the text has none of them.
QRect textRangeExtents(QAccessibleInterface *text, int start, int end, bool toWindow);

// Answers the screen readers' question for the box of a range of text
// itself, and hands every other question to Qt's own accessibility bridge.
// Qt 6.4's answer takes in the character after the range too: a line asked
// for with its newline reached into the next line, and a screen reader's
// flat review, which orders lines by their boxes, read a page out of order.
class TextRangeExtents : public QDBusVirtualObject {
    Q_OBJECT

public:
    explicit TextRangeExtents(QDBusVirtualObject *bridge);

    // Stands in front of Qt's bridge once it is serving screen readers.
    // Safe to call more than once, and harmless where the bridge is not
    // where Qt 6.4 puts it: screen readers then get Qt's own answers.
    static void install();

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QPointer<QDBusVirtualObject> m_bridge;
};
