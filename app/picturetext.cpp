/*
 * A widget that clicks pass through and focus skips, telling screen readers a text and a drawing.
 */
#include "picturetext.h"

PictureText::PictureText(const QString &text, const QString &drawing, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PictureText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(text);
    setAccessibleDescription(drawing);
}
