// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QSlider;
class SpokenNotice;

// Lets the user type a slider's value: with the slider focused, digits and
// Return set it to that number, clamped into its range, as a step of the
// slider would (its change event runs as usual, and screen readers hear the
// new value). A screen reader presents the sliders as spin buttons, whose
// users expect to type a number.
//
// While digits are pending the value label shows them ("45_"). Backspace
// mends them; Escape drops them; a decimal point sets the whole part typed
// so far and ignores the digits after it, as the slider moves in whole
// units. Any other key, a click or leaving the slider drops them and then
// does what it does. A number outside the range is told with the limit it
// was clamped to ("100 cm, the largest").
class TypedNumberEntry : public QObject {
    Q_OBJECT

public:
    // `valueLabel` is the label that shows the slider's value.
    TypedNumberEntry(QSlider *slider, QLabel *valueLabel);

    QString digits() const { return m_digits; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the key is one the entry takes, given what is pending.
    bool takes(int key, Qt::KeyboardModifiers modifiers) const;
    void keyPressed(int key);
    void setDigits(const QString &digits);
    void drop();
    void apply();
    void tellLimit(bool largest, bool moved);

    QSlider *m_slider;
    QLabel *m_valueLabel;
    SpokenNotice *m_notice;
    QString m_digits;
    QString m_shownValue; // what the label showed before the digits
    bool m_inFraction = false; // after a decimal point: digits are ignored
    QString m_toldLimit; // the slider's text as last amended with its limit
};
