// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/typednumberentry.h"

#include "widgets/spokennotice.h"
#include "widgets/valuetextproperty.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace {

// Longer numbers than any range holds are not taken: "1000000000" would not
// even fit an int. Leading zeros are not kept, so they do not count.
constexpr int MostDigits = 4;

bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

// Keys that only change what the next key means.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

TypedNumberEntry::TypedNumberEntry(QSlider *slider, QLabel *valueLabel)
    : QObject(slider)
    , m_slider(slider)
    , m_valueLabel(valueLabel)
    , m_notice(new SpokenNotice(slider->parentWidget()))
{
    slider->installEventFilter(this);
}

bool TypedNumberEntry::takes(int key, Qt::KeyboardModifiers modifiers) const
{
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (isDigit(key))
        return true;
    if (m_digits.isEmpty())
        return false;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return true;
    default:
        return false;
    }
}

bool TypedNumberEntry::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        drop();
        return false;
    case QEvent::KeyPress: {
        // Only the key press itself: with a screen reader, which may take a
        // key for itself, Qt hands the slider each key press only once the
        // screen reader has let it go, and the keys typed after it may be
        // under way already.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isModifier(key->key()))
            return false;
        if (!takes(key->key(), key->modifiers())) {
            drop();
            return false;
        }
        keyPressed(key->key());
        return true;
    }
    default:
        return false;
    }
}

void TypedNumberEntry::keyPressed(int key)
{
    if (isDigit(key)) {
        if (m_inFraction)
            return;
        const QChar digit(u'0' + (key - Qt::Key_0));
        if (m_digits == u'0')
            setDigits(digit);
        else if (m_digits.size() < MostDigits)
            setDigits(m_digits + digit);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        setDigits(m_digits.chopped(1));
        break;
    case Qt::Key_Escape:
        drop();
        break;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        apply();
        m_inFraction = true;
        break;
    default: // Return, Enter
        apply();
        break;
    }
}

void TypedNumberEntry::setDigits(const QString &digits)
{
    if (m_digits.isEmpty())
        m_shownValue = m_valueLabel->text();
    m_digits = digits;
    m_valueLabel->setText(digits.isEmpty() ? m_shownValue : digits + u'_');
}

void TypedNumberEntry::drop()
{
    m_inFraction = false;
    if (!m_digits.isEmpty())
        setDigits({});
}

void TypedNumberEntry::apply()
{
    const int typed = m_digits.toInt();
    drop();
    const int value = std::clamp(typed, m_slider->minimum(), m_slider->maximum());
    const bool moves = value != m_slider->value();
    m_slider->setValue(value);
    if (typed != value)
        tellLimit(value == m_slider->maximum(), moves);
}

void TypedNumberEntry::tellLimit(bool largest, bool moved)
{
    // Screen readers read the slider's text when its value changes, after
    // this: the limit is said with the value. A value that stays is not
    // read again, so it is said as a notice.
    QString text = m_slider->property(ValueTextProperty).toString();
    if (text != m_toldLimit) {
        text = (largest ? tr("%1, the largest", "a slider's value typed too large")
                        : tr("%1, the smallest", "a slider's value typed too small"))
                   .arg(text);
        m_slider->setProperty(ValueTextProperty, text);
        m_toldLimit = text;
    }
    if (!moved)
        m_notice->say(text);
}
