// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pageprinter.h"

// The printing system is CUPS, reached through the program's own module,
// which is loaded on the first print; files are chosen in the desktop's
// save dialog.
class SystemPrinter : public PagePrinter {
public:
    PrintDestination defaultDestination(std::stop_token stop) override;
    JobOutcome print(const QString &destination, const QString &title, const QByteArray &pdf,
                     std::stop_token stop) override;
    QString askPdfFileName(QWidget *parent, const QString &suggested) override;
};
