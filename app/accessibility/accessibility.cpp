// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "accessibility/accessibility.h"

#include "accessibility/textrangeextents.h"

#include "widgets/clicklabel.h"
#include "widgets/screenreadertext.h"
#include "widgets/spokennotice.h"
#include "widgets/textlabel.h"
#include "widgets/valuetextproperty.h"
#include "windows/pagewindow.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMainWindow>
#include <QSlider>

namespace {

bool hasRole(const QObject *object, LabelRole role)
{
    const auto *label = qobject_cast<const TextLabel *>(object);
    return label && label->role() == role;
}

class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            label()->click();
    }

    // The keys that do what a press does, so a screen reader can tell them.
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName != pressAction() || label()->keyBinding().isEmpty())
            return {};
        return { label()->keyBinding().toString(QKeySequence::PortableText) };
    }

private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }
};

// A text that cannot be edited or selected, read through the text interface
// that screen readers need for reading it all or line by line.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString wholeText() const = 0;

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return m_cursor; }
    void setCursorPosition(int position) override { m_cursor = position; }
    QString text(int startOffset, int endOffset) const override
    {
        return wholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(wholeText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    int m_cursor = 0;
};

// A page's text, read through a text interface, which reading the whole
// page aloud needs.
class AccessibleScreenReaderText : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit AccessibleScreenReaderText(ScreenReaderText *text)
        : QAccessibleWidget(text, QAccessible::Paragraph)
    {
    }

    QString wholeText() const override { return pageText()->text(); }

    int cursorPosition() const override { return int(pageText()->cursorPosition()); }
    void setCursorPosition(int position) override { pageText()->setCursorPosition(position); }

    // In screen coordinates, as Qt's text interfaces answer.
    QRect characterRect(int offset) const override
    {
        const QRect rect = pageText()->characterRect(offset);
        return rect.isEmpty() ? rect : rect.translated(pageText()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return int(pageText()->offsetAt(pageText()->mapFromGlobal(point)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

private:
    ScreenReaderText *pageText() const { return static_cast<ScreenReaderText *>(widget()); }
};

// A slider whose value is read with its unit. Qt gives a slider's value to
// screen readers as a bare number, and Orca speaks a slider's step as that
// number alone; a spin button's step it speaks as the button's text. So the
// slider tells screen readers it is one, with the text the screen shows
// beside it ("19 cm"); the arrow keys step it all the same.
class AccessibleSlider : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public ReadOnlyText {
public:
    explicit AccessibleSlider(QSlider *slider)
        : QAccessibleWidget(slider, QAccessible::SpinBox)
    {
    }

    QString wholeText() const override { return slider()->property(ValueTextProperty).toString(); }

    // The range ends the description, which a screen reader says with the
    // value: the screen shows it nowhere in numbers.
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Description)
            return own;
        const QString range
            = QCoreApplication::translate("AccessibleSlider", "Whole numbers from %1 to %2.")
                  .arg(slider()->minimum())
                  .arg(slider()->maximum());
        return own.isEmpty() ? range : own + QStringLiteral(". ") + range;
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

private:
    QSlider *slider() const { return static_cast<QSlider *>(widget()); }
};

// A window or client area whose screen-reader children leave out the unit
// labels: every value already reads with its unit, and flat review would
// read the unit twice. A spoken notice is there only while it is said. The
// bars between the main window's groups are read as separators, not as
// labels without a name.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !hasRole(child, LabelRole::Unit)
                && !(qobject_cast<SpokenNotice *>(child) && child->isHidden()))
                shown.append(child);
        }
        return shown;
    }
};

// Qt's accessibility bridge starts serving screen readers when accessibility
// turns on, right after telling its observers: the fix stands in front of it
// once that is done.
class BridgeObserver : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &TextRangeExtents::install, Qt::QueuedConnection);
    }
};

class AccessibleBar : public QAccessibleWidget {
public:
    explicit AccessibleBar(QWidget *bar)
        : QAccessibleWidget(bar, QAccessible::Separator)
    {
    }
};

QAccessibleInterface *accessibleInterfaceFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<ClickLabel *>(object))
        return new AccessibleClickLabel(label);
    if (auto *page = qobject_cast<PageWindow *>(object))
        return new AccessibleContainer(page, QAccessible::Window);
    if (auto *pictureText = qobject_cast<ScreenReaderText *>(object))
        return new AccessibleScreenReaderText(pictureText);
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *slider = qobject_cast<QSlider *>(object))
        return new AccessibleSlider(slider);
    if (hasRole(object, LabelRole::Bar))
        return new AccessibleBar(static_cast<QWidget *>(object));
    // The main window's client area, whose children are its controls.
    if (auto *main = qobject_cast<QMainWindow *>(object->parent());
        main && main->centralWidget() == object)
        return new AccessibleContainer(main->centralWidget(), QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterfaceFactory);
        static BridgeObserver bridgeObserver;
        QAccessible::installActivationObserver(&bridgeObserver);
        if (QAccessible::isActive())
            bridgeObserver.accessibilityActiveChanged(true);
        return true;
    }();
    Q_UNUSED(installed);
}
