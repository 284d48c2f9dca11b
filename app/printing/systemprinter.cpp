// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "systemprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibrary>

#include <cstring>
#include <elf.h>
#include <link.h>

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

// Whether the file ends before what its ELF header says it holds: a module
// cut short by a failed copy or a full disk. The loader maps each segment
// from the file, and touching a page past the file's end kills the program
// (SIGBUS) instead of failing the load. Anything that is not an ELF file of
// this machine's class is left to the loader, which refuses it with a reason.
bool isCutShort(const QString &file)
{
    constexpr unsigned char nativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
    QFile module(file);
    if (!module.open(QIODevice::ReadOnly))
        return false;
    const quint64 size = quint64(module.size());
    ElfW(Ehdr) header;
    if (module.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header)
        return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != nativeClass
        || header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    // Offsets and sizes are read from the file itself: sums are kept from
    // wrapping by comparing against what is left after the offset.
    const auto reaches = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    if (!reaches(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr))))
        return true;
    if (header.e_shoff != 0
        && !reaches(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize))
        return true;
    module.seek(qint64(header.e_phoff));
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (module.read(reinterpret_cast<char *>(&segment), sizeof segment) != sizeof segment)
            return true;
        if (!reaches(segment.p_offset, segment.p_filesz))
            return true;
    }
    return false;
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
            if (isCutShort(place)) {
                why.append(QStringLiteral("%1: the file is cut short").arg(place));
                continue;
            }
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
