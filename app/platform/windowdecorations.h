// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

class QWidget;

// The flags of a page window: a tool window, its title bar blank. Qt's own
// title bar on Wayland always has minimise, maximise and close buttons and
// lets the user drag the window, so there a page has no title bar at all.
Qt::WindowFlags pageWindowFlags();

// Whether the desktop places every window itself, as a Wayland compositor
// does; the program's own placement is then a wish it ignores.
bool compositorPlacesWindows();

// Where the compositor places windows, makes `page` a child of `main`, so
// that it is placed by the main window and kept above it; the main window
// must be shown first. Elsewhere the program places the page, a window of
// its own.
void attachPageToMain(QWidget *page, QWidget *main);

// Asks an X11 window manager for a title bar without icon or buttons, and for
// no move, resize, minimise, maximise or close on `window`. Qt's own flags
// leave some window managers drawing every button on a tool window. Does
// nothing on other platforms. Call it before the window is mapped.
void requestBareTitleBar(QWidget *window);
