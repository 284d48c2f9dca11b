// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own PNG pictures, compiled in as resources, read with Qt's
// built-in PNG reader. Naming the format keeps Qt from loading every image
// plugin it has to ask which of them reads the file, which start-up would
// pay for in time and memory.
QImage loadBuiltInPicture(const QString &resource);

// A picture compiled in as raw pixels (made by tools/rawpicture.cpp), shown
// where it lies in the program's memory: nothing is decoded or copied. The
// image is read-only; a null image if the resource is not such a picture.
QImage builtInPixels(const QString &resource);

// The window icon: the miniature, and on a screen of higher density the one
// drawn at twice its size beside it.
QIcon builtInWindowIcon();
