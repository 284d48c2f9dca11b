// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "systemprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>

namespace {

// Linking CUPS would map it, and a dozen libraries behind it, at every start;
// the module is loaded when the first page is printed. It lies beside the
// program in the build tree, and in a folder of the program's own when
// installed, both found from the program's own folder; tests and benches
// elsewhere name it.
QStringList programModulePlaces()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {
        programDir.filePath(QStringLiteral(KITEBAG_CUPS_MODULE_NAME)),
        programDir.filePath(QStringLiteral(KITEBAG_CUPS_FROM_BINARY)),
    };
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

SystemPrinter::SystemPrinter(QString moduleFile)
    : m_moduleFile(std::move(moduleFile))
{
}

void SystemPrinter::loadModule()
{
    std::call_once(m_loaded, [this] {
        const QStringList places
            = m_moduleFile.isEmpty() ? programModulePlaces() : QStringList { m_moduleFile };
        QStringList why;
        for (const QString &place : places) {
            QLibrary library(place);
            m_defaultPaper = reinterpret_cast<decltype(m_defaultPaper)>(
                library.resolve("kitebag_cups_default_paper"));
            m_print = reinterpret_cast<decltype(m_print)>(library.resolve("kitebag_cups_print"));
            if (m_defaultPaper && m_print)
                return;
            why.append(library.errorString());
        }
        m_defaultPaper = nullptr;
        m_print = nullptr;
        qWarning("Zarvo Kite Bag: the printing module cannot be loaded, so nothing prints: %s",
                 qPrintable(why.join(QStringLiteral("; "))));
    });
}

PrintDestination SystemPrinter::defaultDestination(std::stop_token stop)
{
    loadModule();
    if (!m_defaultPaper)
        return { PrintDestination::NoPrintingModule, {}, {} };

    KiteBagCupsPaper paper;
    switch (m_defaultPaper(&paper, keepWaiting, &stop)) {
    case KITEBAG_CUPS_OK:
        return { PrintDestination::Found, QString::fromUtf8(paper.destination), paperOf(paper) };
    case KITEBAG_CUPS_NO_DEFAULT:
        return { PrintDestination::NoDefault, {}, {} };
    case KITEBAG_CUPS_NO_SCHEDULER:
        return { PrintDestination::NoPrintingSystem, {}, {} };
    default:
        return { PrintDestination::NoAnswer, {}, {} };
    }
}

JobOutcome SystemPrinter::print(const QString &destination, const QString &title,
                                const QByteArray &pdf, std::stop_token stop)
{
    loadModule();
    if (!m_print)
        return JobOutcome::NotPrinted;
    switch (m_print(destination.toUtf8().constData(), title.toUtf8().constData(), pdf.constData(),
                    size_t(pdf.size()), keepWaiting, &stop)) {
    case KITEBAG_CUPS_OK:
        return JobOutcome::Printed;
    case KITEBAG_CUPS_NO_ANSWER:
        return JobOutcome::NoAnswer;
    case KITEBAG_CUPS_UNCONFIRMED:
        return JobOutcome::Unconfirmed;
    default:
        return JobOutcome::NotPrinted;
    }
}

QString SystemPrinter::askPdfFileName(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("SystemPrinter", "Save the page as a PDF file"),
        suggested, QCoreApplication::translate("SystemPrinter", "PDF files (*.pdf)"));
}
