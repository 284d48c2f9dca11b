// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "numberformat.h"

#include <QLocale>
#include <QStringList>

// Makes the program speak the first of `languages` (the desktop's, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, best first) that it has a
// translation of, with Qt's own translation of its buttons and dialogs. Where
// English comes first, or none is had, it speaks English as designed. Returns
// the language's locale; the default locale stays the user's own (the paper
// size, say, follows it). Called again, it replaces the language installed
// before.
QLocale installDesktopLanguage(const QStringList &languages = QLocale::system().uiLanguages());

// How the language installed writes a value: its decimal separator and the
// abbreviations of the units.
NumberStyle languageNumberStyle();
