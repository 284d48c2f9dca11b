#pragma once

#include "textlabel.h"

// A text label that works as a button: the page buttons, the PRINT labels and
// the link labels. It reacts to a mouse click only and never takes keyboard
// focus, but screen readers see a button with a press action.
class ClickLabel : public TextLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
