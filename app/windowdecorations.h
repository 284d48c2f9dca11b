// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Asks an X11 window manager for a title bar without icon or buttons, and for
// no move, resize, minimise, maximise or close on `window`. Qt's own flags
// leave some window managers drawing every button on a tool window. Does
// nothing on other platforms. Call it before the window is mapped.
void requestBareTitleBar(QWidget *window);
