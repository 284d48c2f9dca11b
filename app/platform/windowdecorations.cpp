// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/windowdecorations.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <array>

namespace {

// The Motif window manager hints, understood by every common X11 window manager.
constexpr std::uint32_t FunctionsField = 1u << 0;
// Set in the hints' flags word, these bits say the functions and decorations words are meant, so
// their zeros ask for none.
constexpr std::uint32_t DecorationsField = 1u << 1;

} // namespace

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName() == QLatin1StringView("wayland");
}

bool pagesDrawTitleStrip()
{
    return QGuiApplication::platformName() == QLatin1StringView("xcb");
}

Qt::WindowFlags pageWindowFlags()
{
    // X11 pages draw their own title strip and Wayland pages have none, so both are frameless;
    // elsewhere a title bar stays, without buttons.
    if (pagesDrawTitleStrip() || compositorPlacesWindows())
        return Qt::Tool | Qt::FramelessWindowHint;
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void attachPageToMain(QWidget *page, QWidget *main)
{
    if (!compositorPlacesWindows())
        return;
    // Calling winId makes both native windows now, so that each has a window handle to link.
    page->winId();
    main->winId();
    page->windowHandle()->setTransientParent(main->windowHandle());
}

void requestUndecorated(QWidget *window)
{
    if (!pagesDrawTitleStrip())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char HintsName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, sizeof HintsName - 1, HintsName), nullptr);
    if (!atom)
        return;

    // flags, functions (none), decorations (none), input mode, status
    const std::array<std::uint32_t, 5> hints { FunctionsField | DecorationsField, 0, 0, 0, 0 };
    // Replaces the whole property with five 32-bit values, using the atom itself as the property's
    // type.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    // Flushed so the request goes out now, ahead of the window's mapping.
    xcb_flush(connection);
    free(atom);
}
