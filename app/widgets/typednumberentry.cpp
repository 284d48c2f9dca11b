// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/typednumberentry.h"

#include <QKeyEvent>
#include <QSlider>

#include <algorithm>

namespace {

// Longer numbers than any range holds are not taken: "1000000000" would not
// even fit an int.
constexpr int MostDigits = 4;

} // namespace

TypedNumberEntry::TypedNumberEntry(QSlider *slider)
    : QObject(slider)
    , m_slider(slider)
{
    slider->installEventFilter(this);
}

bool TypedNumberEntry::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        m_digits.clear();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
        if (m_digits.size() < MostDigits)
            m_digits.append(QChar(u'0' + (key->key() - Qt::Key_0)));
        return true;
    }
    if (m_digits.isEmpty())
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
        m_digits.chop(1);
        return true;
    case Qt::Key_Escape:
        m_digits.clear();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int typed = m_digits.toInt();
        m_digits.clear();
        m_slider->setValue(std::clamp(typed, m_slider->minimum(), m_slider->maximum()));
        return true;
    }
    default:
        return false;
    }
}
