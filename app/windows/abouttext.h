// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The text of Help, About: eleven lines joined by CR LF, with no line break
// after the last one.
QString aboutText();
