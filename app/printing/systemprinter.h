// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "cups/kitebagcups.h"
#include "pageprinter.h"

#include <mutex>

// The printing system is CUPS, reached through the program's own module,
// which is loaded on the first print; files are chosen in the desktop's
// save dialog.
class SystemPrinter : public PagePrinter {
public:
    // `moduleFile` names the module; by default it is the program's own,
    // beside the program or where the program is installed.
    explicit SystemPrinter(QString moduleFile = {});

    PrintDestination defaultDestination(std::stop_token stop) override;
    JobOutcome print(const QString &destination, const QString &title, const QByteArray &pdf,
                     std::stop_token stop) override;
    QString askPdfFileName(QWidget *parent, const QString &suggested) override;

private:
    // Loads the module once, from whichever thread asks first.
    void loadModule();

    QString m_moduleFile;
    std::once_flag m_loaded;
    // Both null where the module is missing or cannot be loaded.
    decltype(&kitebag_cups_default_paper) m_defaultPaper = nullptr;
    decltype(&kitebag_cups_print) m_print = nullptr;
};
