// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/abouttext.h"

#include "pagecontent.h"
#include "version.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

// Builds the About text from translated lines, the build's version and the Qt version the program
// runs with.
QString aboutText()
{
    // Repeated to indent lines: 14 blanks before the Qt line, 22 before the date, and one before
    // the others.
    const QString blank = QStringLiteral(" ");
    // Eleven entries; each QString() gives an empty line, and the last entry is a line holding
    // only one blank.
    const QStringList lines = {
        QCoreApplication::translate("AboutText", "Zarvo Kite Bag Calculator beta Version ")
            + QStringLiteral(KITEBAG_VERSION),
        QString(),
        blank.repeated(14) + QCoreApplication::translate("AboutText", "Written in C++ with Qt ")
            + QString::fromLatin1(qVersion()),
        //: The date of the program's first version, as your language writes a date.
        blank.repeated(22) + QCoreApplication::translate("AboutText", "April 19, 2004"),
        blank + QStringLiteral("©") + blank + QStringLiteral("2004 ")
            + QString::fromLatin1(MakerName),
        QString(),
        blank + QString::fromLatin1(MakerWebCaption),
        QString(),
        blank
            + QCoreApplication::translate("AboutText",
                                          "If you use this program then send me an email to"),
        blank
            + QCoreApplication::translate("AboutText",
                                          "let me know in which city & country you live."),
        blank,
    };
    // join puts CR LF only between entries, so eleven lines give ten pairs and none follows the
    // last.
    return lines.join(QStringLiteral("\r\n"));
}
