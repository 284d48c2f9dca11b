// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagepicture.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A picture's words in English as designed, marked where they stand with
// QT_TRANSLATE_NOOP("PagePicture", "...") so that lupdate finds them. The
// picture translates its paragraphs when it is made (PagePicture).
inline QString pictureText(const char *sourceText)
{
    return QString::fromUtf8(sourceText);
}

// Labels read together as a paragraph of their own where it stands in the
// reading order: a caption label with its value and unit, or a value written
// on a drawing with its unit. It draws nothing.
inline Paragraph labelsRead(std::vector<const char *> labels)
{
    QStringList placeholders;
    for (std::size_t i = 1; i <= labels.size(); ++i)
        placeholders.append(u'%' + QString::number(i));
    return { .text = placeholders.join(u' '), .labels = std::move(labels) };
}

// The pictures of the pages, each written out in its own file.
PagePicture introductionPicture();
PagePicture layoutPicture();
PagePicture stepsOneToFourPicture();
PagePicture stepsFiveToEightPicture();
PagePicture squaredEndsPicture();
