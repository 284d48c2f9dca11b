// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "systemprinter.h"

#include "cups/kitebagcups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>

namespace {

struct CupsModule {
    decltype(&kitebag_cups_default_paper) defaultPaper = nullptr;
    decltype(&kitebag_cups_print) print = nullptr;
};

// Linking CUPS would map it, and a dozen libraries behind it, at every start;
// the module is loaded when the first page is printed. It lies beside the
// program in the build tree, and in a folder of the program's own when
// installed. Programs elsewhere in the build tree, the benches, find it where
// it was built; an installed program never loads code from a build tree.
// Loaded once, from whichever thread asks first.
const CupsModule &cupsModule()
{
    static const CupsModule module = [] {
        const QDir programDir(QCoreApplication::applicationDirPath());
        QStringList places = {
            programDir.filePath(QStringLiteral(KITEBAG_CUPS_MODULE_NAME)),
            programDir.filePath(QStringLiteral(KITEBAG_CUPS_FROM_BINARY)),
        };
        if (programDir.absolutePath().startsWith(QStringLiteral(KITEBAG_BUILD_DIR "/")))
            places.append(QStringLiteral(KITEBAG_BUILD_CUPS_MODULE));
        for (const QString &place : places) {
            QLibrary library(place);
            CupsModule found {
                reinterpret_cast<decltype(&kitebag_cups_default_paper)>(
                    library.resolve("kitebag_cups_default_paper")),
                reinterpret_cast<decltype(&kitebag_cups_print)>(
                    library.resolve("kitebag_cups_print")),
            };
            if (found.defaultPaper && found.print)
                return found;
        }
        qWarning("Zarvo Kite Bag: no CUPS module (%s), so no printer", KITEBAG_CUPS_FROM_BINARY);
        return CupsModule {};
    }();
    return module;
}

int keepWaiting(void *stop)
{
    return !static_cast<const std::stop_token *>(stop)->stop_requested();
}

QPageLayout paperOf(const KiteBagCupsPaper &paper)
{
    if (paper.width <= 0 || paper.length <= 0)
        return {};
    // CUPS measures in hundredths of a millimetre.
    return QPageLayout(QPageSize(QSizeF(paper.width, paper.length) / 100, QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(paper.left, paper.top, paper.right, paper.bottom) / 100,
                       QPageLayout::Millimeter);
}

} // namespace

PrintDestination SystemPrinter::defaultDestination(std::stop_token stop)
{
    const CupsModule &cups = cupsModule();
    if (!cups.defaultPaper)
        return { PrintDestination::NoDefault, {}, {} };

    KiteBagCupsPaper paper;
    switch (cups.defaultPaper(&paper, keepWaiting, &stop)) {
    case KITEBAG_CUPS_OK:
        return { PrintDestination::Found, QString::fromUtf8(paper.destination), paperOf(paper) };
    case KITEBAG_CUPS_NO_DEFAULT:
        return { PrintDestination::NoDefault, {}, {} };
    default:
        return { PrintDestination::NoAnswer, {}, {} };
    }
}

JobOutcome SystemPrinter::print(const QString &destination, const QString &title,
                                const QByteArray &pdf, std::stop_token stop)
{
    const CupsModule &cups = cupsModule();
    if (!cups.print)
        return JobOutcome::NotPrinted;
    switch (cups.print(destination.toUtf8().constData(), title.toUtf8().constData(),
                       pdf.constData(), size_t(pdf.size()), keepWaiting, &stop)) {
    case KITEBAG_CUPS_OK:
        return JobOutcome::Printed;
    case KITEBAG_CUPS_NO_ANSWER:
        return JobOutcome::NoAnswer;
    default:
        return JobOutcome::NotPrinted;
    }
}

QString SystemPrinter::askPdfFileName(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save the page as a PDF file"),
                                        suggested, QStringLiteral("PDF files (*.pdf)"));
}
