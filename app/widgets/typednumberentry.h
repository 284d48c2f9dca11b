// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QSlider;

// Lets the user type a slider's value: with the slider focused, digits and
// Return set it to that number, clamped into its range, as a step of the
// slider would (its change event runs as usual, and screen readers hear the
// new value). Backspace mends the digits; Escape, or leaving the slider,
// drops them. A screen reader presents the sliders as spin buttons, whose
// users expect to type a number.
class TypedNumberEntry : public QObject {
    Q_OBJECT

public:
    explicit TypedNumberEntry(QSlider *slider);

    QString digits() const { return m_digits; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSlider *m_slider;
    QString m_digits;
};
