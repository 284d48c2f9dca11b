// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/devicegeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&free)>;

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A property of 32-bit numbers; empty where it is not set.
std::vector<uint32_t> cardinals(xcb_connection_t *connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type, uint32_t count)
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, property, type, 0, count),
            nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return { values, values + xcb_get_property_value_length(reply.get()) / 4 };
}

bool supportedByWindowManager(xcb_connection_t *connection, xcb_atom_t wanted)
{
    const std::vector<uint32_t> supported
        = cardinals(connection, rootWindow(connection), atom(connection, "_NET_SUPPORTED"),
                    XCB_ATOM_ATOM, 1024);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

} // namespace

bool windowManagerFramed(const QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle())
        return true;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    return !supportedByWindowManager(connection, extents)
        || !cardinals(connection, static_cast<xcb_window_t>(window->handle()->winId()), extents,
                      XCB_ATOM_CARDINAL, 4)
                .empty();
}

QMargins deviceFrameMargins(const QWindow *window)
{
    const QPlatformWindow *native = window ? window->handle() : nullptr;
    if (!native)
        return {};
    // Asked afresh: Qt keeps the frame it first found, which may be from
    // before the window manager framed the window.
    if (xcb_connection_t *connection = x11Connection()) {
        const std::vector<uint32_t> frame
            = cardinals(connection, static_cast<xcb_window_t>(native->winId()),
                        atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
        if (frame.size() == 4)
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
    }
    return native->frameMargins();
}

QRect deviceClientGeometry(const QWindow *window)
{
    const QPlatformWindow *native = window ? window->handle() : nullptr;
    if (!native)
        return {};
    // Where the window is now: Qt learns of the window manager's moves only
    // as its events come in.
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window->isVisible())
        return native->geometry();
    const auto id = static_cast<xcb_window_t>(native->winId());
    ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, rootWindow(connection), 0, 0),
            nullptr),
        &free);
    return origin ? QRect(QPoint(origin->dst_x, origin->dst_y), native->geometry().size())
                  : native->geometry();
}

QRect deviceFrameGeometry(const QWindow *window)
{
    return deviceClientGeometry(window).marginsAdded(deviceFrameMargins(window));
}

QRect deviceAvailableGeometry(const QScreen *screen)
{
    const QRect available = screen->handle()->availableGeometry();
    xcb_connection_t *connection = x11Connection();
    if (!connection || QGuiApplication::screens().size() < 2)
        return available;
    // One rectangle for all screens, that of the first desktop: a panel
    // along one screen's top leaves that strip out of every screen.
    const std::vector<uint32_t> area
        = cardinals(connection, rootWindow(connection), atom(connection, "_NET_WORKAREA"),
                    XCB_ATOM_CARDINAL, 4);
    if (area.size() != 4)
        return available;
    const QRect workArea { int(area[0]), int(area[1]), int(area[2]), int(area[3]) };
    const QRect both = available.intersected(workArea);
    return both.isEmpty() ? available : both;
}

void placeDeviceFrame(QWindow *window, QPoint frameTopLeft)
{
    // Qt takes a frame's place in logical pixels, which at a fractional
    // scale miss some device pixels; it then goes on to the window system
    // as it is given here.
    window->setFramePosition(frameTopLeft / window->devicePixelRatio());
    if (QPlatformWindow *native = window->handle())
        native->setGeometry(QRect(frameTopLeft, native->geometry().size()));
}
