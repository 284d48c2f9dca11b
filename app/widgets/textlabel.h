// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// widgets/: the program's own kinds of widget, which know no window of the program.

#pragma once

#include "labeldesign.h"

#include <QLabel>
#include <QStaticText>
#include <QTransform>

#include <optional>

// A label that lays its text out once per change instead of on every repaint.
// The value labels repaint on every step of a slider drag, and with the text
// laid out in advance a repaint is only a blit of glyphs. Word-wrapped labels
// paint as any QLabel. A text wider than the label is drawn narrower to fit
// rather than cut, as the unit "cm " with its padding blank is in the
// Layout page's drawstring unit label.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Draws `text` as real text where the screen would show it, in the
    // label's coordinates, for painting the label on paper.
    void drawTextAsOnScreen(QPainter &painter, const QString &text) const;

    // What a value label shows, in words ("Material width"). A screen reader
    // hears it before the value and its unit; a label without one reads as
    // its text alone.
    void setMeaning(const QString &meaning);
    QString meaning() const { return m_meaning; }
    // Shows `text`. The unit stands in a label of its own on the screen, but a
    // screen reader hears the meaning, the text and the unit together, and is
    // told each time that changes.
    void setValueText(const QString &text, const QString &unit = {});

    // What the label is to a reader: a unit or a bar is not read on its own.
    LabelRole role() const { return m_role; }
    void setRole(LabelRole role) { m_role = role; }

    // Which of the values the windows show stands in the label, if any, and
    // the caption it shows until it is given values.
    ShownValue shows() const { return m_shows; }
    void setShows(ShownValue value, const QString &caption)
    {
        m_shows = value;
        m_caption = caption;
    }
    // The text the label shows with `values`: its value, or its own text.
    QString textFor(const ShownValues &values) const;
    // Shows its value from `values`, a figure read with the unit; true where
    // that changed its text.
    bool showValues(const ShownValues &values);

    // Stands the text on this baseline, in the label's coordinates, instead
    // of hanging it from the top of the label's contents.
    void setBaseline(qreal y);

    // A translated caption too wide for the label is set in the largest whole
    // pixel size that fits, down to 7 pt, when the label is first shown (a
    // label never shown costs no measuring); what is still too wide is
    // narrowed.
    void shrinkToFitWhenShown() { m_shrinkToFit = true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const QStaticText &layout() const;
    // `text` laid out as the label lays out its own.
    QStaticText laidOut(const QString &text) const;
    qreal condense(const QStaticText &laidOut) const;
    QPointF textTopLeft(const QStaticText &laidOut) const;
    // Font, colour, and the text's top-left at the origin, narrowed to fit.
    void placeText(QPainter &painter, const QStaticText &laidOut) const;
    void updateAccessibleName();

    mutable QStaticText m_layout;
    // The transform the text was last drawn with, bar its place.
    std::optional<QTransform> m_drawnWith;
    QString m_meaning;
    QString m_unit;
    std::optional<qreal> m_baseline;
    LabelRole m_role = LabelRole::Text;
    ShownValue m_shows = ShownValue::None;
    QString m_caption;
    bool m_shrinkToFit = false;
};
