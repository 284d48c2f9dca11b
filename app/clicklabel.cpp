/*
 * Makes a ClickLabel react to a mouse click and, through a factory registered with Qt's
 * accessibility, presents it to screen readers as a button named by its text, whose press action
 * emits clicked(). installAccessibility registers that factory only once, however often it is
 * called.
 */
#include "clicklabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<ClickLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<ClickLabel *>(widget())->clicked();
    }
};

QAccessibleInterface *accessibleClickLabelFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<ClickLabel *>(object))
        return new AccessibleClickLabel(label);
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent)
    : TextLabel(parent)
{
    // Without focus, keyboard users never reach the label; the accessible press action is its only
    // way to be clicked other than by the mouse.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleClickLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the label, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    TextLabel::mouseReleaseEvent(event);
}
