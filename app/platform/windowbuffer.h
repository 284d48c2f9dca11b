// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Gives a top-level window that is about to be shown for the first time its
// window buffer now, at the window's size, and has the system map all of the
// buffer's memory in one call; a window shown again keeps the buffer it had.
// Touched pixel by pixel as the window first paints, the memory would come a
// page of 4 KiB at a time, with a fault for each: 300 faults for a page window
// at scale 1 and 1,200 at scale 2, each costly on a virtual machine. Works on
// Linux 5.14 and later; elsewhere it only sizes the buffer.
void prepareWindowBuffer(QWidget *window);
