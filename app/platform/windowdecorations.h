// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

class QWidget;

// The flags of a page window: a tool window without the window manager's
// title bar. X11 window managers put buttons on a page's title bar whatever
// it asks for (openbox minimise, maximise and close, xfwm4 shade), and let
// the user drag or shade the page by it; Qt's own title bar on Wayland has
// minimise, maximise and close buttons.
Qt::WindowFlags pageWindowFlags();

// Whether a page draws the blank title strip above its client area itself,
// as it does on X11; on Wayland a page has no title bar at all.
bool pagesDrawTitleStrip();

// Whether the desktop places every window itself, as a Wayland compositor
// does; the program's own placement is then a wish it ignores.
bool compositorPlacesWindows();

// Where the compositor places windows, makes `page` a child of `main`, so
// that it is placed by the main window and kept above it; the main window
// must be shown first. Elsewhere the program places the page, a window of
// its own.
void attachPageToMain(QWidget *page, QWidget *main);

// Asks an X11 window manager for no decoration at all, and for no move,
// resize, minimise, maximise or close on `window`. Does nothing on other
// platforms. Call it before the window is mapped.
void requestUndecorated(QWidget *window);
