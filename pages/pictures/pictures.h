// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagepicture.h"

#include <QCoreApplication>
#include <QString>

// A picture's words, marked where they stand with
// QT_TRANSLATE_NOOP("PagePicture", "...") so that lupdate finds them. No
// translation is shipped: a translated line would need laying out anew to fit
// the drawing, and would be checked against it.
inline QString pictureText(const char *sourceText)
{
    return QCoreApplication::translate("PagePicture", sourceText);
}

// The pictures of the pages, each written out in its own file.
PagePicture introductionPicture();
PagePicture layoutPicture();
PagePicture stepsOneToFourPicture();
PagePicture stepsFiveToEightPicture();
PagePicture squaredEndsPicture();
