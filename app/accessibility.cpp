/*
 * Gives screen readers an accessible interface for three widget kinds through one factory that Qt
 * consults for each object: a ClickLabel becomes a button named by its text whose press action
 * emits clicked(), a PageWindow a window, a PictureText static text. Any other object gets
 * nullptr, so Qt keeps its own interface for it.
 */
#include "accessibility.h"

#include "clicklabel.h"
#include "pagewindow.h"
#include "picturetext.h"

#include <QAccessibleWidget>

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

QAccessibleInterface *accessibleInterfaceFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<ClickLabel *>(object))
        return new AccessibleClickLabel(label);
    if (auto *page = qobject_cast<PageWindow *>(object))
        return new QAccessibleWidget(page, QAccessible::Window);
    if (auto *pictureText = qobject_cast<PictureText *>(object))
        return new QAccessibleWidget(pictureText, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The function-local static runs the lambda only on the first call, so later calls never
    // install the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterfaceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
