// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "screenreadertext.h"

ScreenReaderText::ScreenReaderText(const QString &text, const QString &drawing, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("ScreenReaderText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Short, as a screen reader says it whenever a page opens; the text
    // itself is read on request.
    setAccessibleName(tr("Page text"));
    setAccessibleDescription(drawing);
}
