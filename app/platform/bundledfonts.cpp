// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/bundledfonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace {

const char *const BundledFiles[] = { "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                     "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf" };

// Found from the program's own folder, so that any install prefix and any
// build folder work: in fonts/ beside it in the build tree, and where it is
// installed.
QStringList fontFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return { programDir.absoluteFilePath(QStringLiteral("fonts")),
             programDir.absoluteFilePath(QStringLiteral(KITEBAG_FONTS_FROM_BINARY)) };
}

bool hasArialMetricsFace()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive)
        || families.contains(QStringLiteral("Arimo"), Qt::CaseInsensitive);
}

} // namespace

void loadBundledFontsWhereMissing()
{
    if (hasArialMetricsFace())
        return;
    for (const QString &folder : fontFolders()) {
        if (!QFileInfo::exists(folder + u'/' + QLatin1String(BundledFiles[0])))
            continue;
        for (const char *file : BundledFiles) {
            const QString path = folder + u'/' + QLatin1String(file);
            if (QFontDatabase::addApplicationFont(path) < 0)
                qWarning("Cannot load the font %s", qPrintable(path));
        }
        return;
    }
    qWarning("No face with Arial's metrics (Liberation Sans or Arimo) and no copy of Liberation "
             "Sans in %s: the pages' texts will not fit as designed",
             qPrintable(fontFolders().join(QStringLiteral(", "))));
}

void installFontSubstitutes()
{
    loadBundledFontsWhereMissing();
    // Liberation Sans and Arimo have Arial's metrics; they also stand in for
    // the old dialog font, which would otherwise fall back to a much wider
    // face. No other face is named, so that none is opened for nothing.
    const QStringList standIns = { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo") };
    QFont::insertSubstitutions(QStringLiteral("Arial"), standIns);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), standIns);

    // The menu bar and message boxes, in the desktop's size but the face the
    // windows are drawn in anyway: a desktop face of their own would be one
    // more font file to open at start-up.
    QFont menuFont = QApplication::font();
    menuFont.setFamilies({ QStringLiteral("Arial") });
    QApplication::setFont(menuFont);
}
