// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// accessibility/: what screen readers are told of the program's windows and widgets.

#pragma once

class QWidget;

// Tells screen readers what the program's own kinds of widget are: a
// ClickLabel is a button with a press action and its keys, a page is a
// window named by its title although its title bar is blank, a page's text
// reads through a text interface, a slider reads its value with its unit, a
// spoken notice is a notification.
// Safe to call more than once.
void installAccessibleInterfaces();
