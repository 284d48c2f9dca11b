// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "accessibility/textrangeextents.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace {

// Where Qt's bridge serves every accessible object, on its own connection
// to the accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
constexpr uint WindowCoordinates = 1; // ATSPI_COORD_TYPE_WINDOW

// Climbs parent links to the nearest object with the Window role; nullptr when there is none, and
// the box then stays in screen coordinates.
QAccessibleInterface *windowOf(QAccessibleInterface *object)
{
    while (object && object->role() != QAccessible::Window)
        object = object->parent();
    return object;
}

} // namespace

// Joins each character's rectangle over the half-open range: a start of 2 and an end of 5 join
// offsets 2, 3 and 4, never 5. A start at or past the end, or characters with empty rectangles
// only, leave the box empty.
QRect textRangeExtents(QAccessibleInterface *text, int start, int end, bool toWindow)
{
    QAccessibleTextInterface *characters = text ? text->textInterface() : nullptr;
    if (!characters)
        return {};
    if (end == -1)
        end = characters->characterCount();
    QRect box;
    for (int offset = start; offset < end; ++offset)
        box |= characters->characterRect(offset);
    // Subtracting the window's top-left turns screen coordinates into window ones: a box at (300,
    // 200) in a window at (100, 50) becomes (200, 150).
    if (toWindow) {
        if (QAccessibleInterface *window = windowOf(text))
            box.translate(-window->rect().topLeft());
    }
    return box;
}

TextRangeExtents::TextRangeExtents(QDBusVirtualObject *bridge)
    : QDBusVirtualObject(bridge)
    , m_bridge(bridge)
{
}

// Leaves everything as it is when the connection is down, when nothing virtual is registered at
// the path, or when a TextRangeExtents already stands there, which is what makes a repeated call
// harmless.
void TextRangeExtents::install()
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(AccessiblePath));
    if (!bridge || qobject_cast<TextRangeExtents *>(bridge))
        return;
    // The bridge's registration must go before the path can take the new object; if registering
    // the new one fails, the bridge is registered again so screen readers still get answers.
    bus.unregisterObject(AccessiblePath);
    auto *front = new TextRangeExtents(bridge);
    if (!bus.registerVirtualObject(AccessiblePath, front, QDBusConnection::SubPath)) {
        delete front;
        bus.registerVirtualObject(AccessiblePath, bridge, QDBusConnection::SubPath);
    }
}

QString TextRangeExtents::introspect(const QString &path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

bool TextRangeExtents::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QVariantList arguments = message.arguments();
    if (message.interface() == u"org.a11y.atspi.Text" && message.member() == u"GetRangeExtents"
        && arguments.size() == 3) {
        // The object's number follows the path, as Qt's bridge names it.
        bool numbered = false;
        // A last path segment that is not a number leaves numbered false, and the message falls
        // through to the bridge.
        const QAccessible::Id id = message.path().section(u'/', -1).toUInt(&numbered);
        QAccessibleInterface *text = numbered ? QAccessible::accessibleInterface(id) : nullptr;
        if (text && text->textInterface()) {
            const QRect box
                = textRangeExtents(text, arguments.at(0).toInt(), arguments.at(1).toInt(),
                                   arguments.at(2).toUInt() == WindowCoordinates);
            // The reply carries the box as four integers: x, y, width, height.
            return connection.send(
                message.createReply({ box.x(), box.y(), box.width(), box.height() }));
        }
    }
    // Every other message goes to the wrapped bridge; once the bridge is destroyed the QPointer is
    // null and the message counts as not handled.
    return m_bridge && m_bridge->handleMessage(message, connection);
}
