#pragma once

#include <QLabel>
#include <QStaticText>

// A label that lays its text out once per change instead of on every repaint.
// The value labels repaint on every step of a slider drag, and with the text
// laid out in advance a repaint is only a blit of glyphs. Word-wrapped labels
// paint as any QLabel.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStaticText m_layout;
};
