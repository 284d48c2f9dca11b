// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/screenreadertext.h"

#include "pictureitems.h"

#include <QAccessible>

#include <algorithm>
#include <cmath>

ScreenReaderText::ScreenReaderText(const QString &drawing, std::function<PageText()> source,
                                   QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
{
    setObjectName(QStringLiteral("ScreenReaderText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Short, as a screen reader says it whenever a page opens; the text
    // itself is read on request.
    setAccessibleName(tr("Page text"));
    setAccessibleDescription(drawing);
    sourceChanged();
}

const PageText &ScreenReaderText::current() const
{
    if (m_stale) {
        m_text = m_source();
        m_stale = false;
        m_cursor = std::min(m_cursor, m_text.text.size());
    }
    return m_text;
}

void ScreenReaderText::sourceChanged()
{
    m_stale = true;
    // One step of a slider writes several labels: screen readers hear of
    // the text once, when the step is done.
    if (!m_tellPending && QAccessible::isActive()) {
        m_tellPending = true;
        m_told = m_text.text; // the last a screen reader can have read
        QMetaObject::invokeMethod(this, &ScreenReaderText::tellChange, Qt::QueuedConnection);
    }
}

void ScreenReaderText::tellChange()
{
    m_tellPending = false;
    const QString told = std::exchange(m_told, QString());
    if (current().text != told && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, told, m_text.text);
        QAccessible::updateAccessibility(&event);
    }
}

qsizetype ScreenReaderText::cursorPosition() const
{
    current(); // which keeps the caret within the text
    return m_cursor;
}

void ScreenReaderText::setCursorPosition(qsizetype position)
{
    // Checked first, so that showing a page whose caret stands at its start
    // takes no text.
    if (position == m_cursor)
        return;
    const qsizetype end = current().text.size();
    position = std::clamp(position, qsizetype(0), end);
    // A screen reader that has read the page to its end leaves the caret
    // there, and would start its next reading there and read nothing. The
    // page has no end to stay at: the next reading starts from the top.
    // Said to nobody, as a moved caret is read out where it lands.
    if (position == end) {
        m_cursor = 0;
        return;
    }
    if (position == m_cursor)
        return;
    m_cursor = position;
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
}

void ScreenReaderText::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setCursorPosition(0);
}

namespace {

QRectF pixelBox(const PageText::Piece &piece)
{
    return { piece.box.topLeft() * PixelsPerPictureUnit, piece.box.size() * PixelsPerPictureUnit };
}

} // namespace

QRect ScreenReaderText::characterRect(qsizetype offset) const
{
    const PageText &page = current();
    for (const PageText::Piece &piece : page.pieces) {
        if (offset < piece.start || offset >= piece.start + piece.length)
            continue;
        // Each character its equal share of the piece, the shares side by
        // side without overlap, so that every point names one character. A
        // newline that ends the piece takes no share: it stands where the
        // line's last character does, so that a line's box is the same with
        // its newline or without.
        const qsizetype end = piece.start + piece.length;
        const bool endsLine = piece.length > 1 && page.text.at(end - 1) == u'\n';
        const qsizetype shares = endsLine ? piece.length - 1 : piece.length;
        const QRectF box = pixelBox(piece);
        const auto edge = [&](qsizetype i) {
            return int(std::floor(box.left() + box.width() * double(i) / double(shares)));
        };
        const int top = int(std::floor(box.top()));
        const int bottom = int(std::ceil(box.bottom()));
        const qsizetype i = std::min(offset - piece.start, shares - 1);
        return QRect(QPoint(edge(i), top), QPoint(edge(i + 1) - 1, bottom - 1));
    }
    return {};
}

qsizetype ScreenReaderText::offsetAt(QPoint point) const
{
    for (const PageText::Piece &piece : current().pieces) {
        for (qsizetype offset = piece.start; offset < piece.start + piece.length; ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
    }
    return -1;
}
