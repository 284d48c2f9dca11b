#pragma once

#include "pageprinter.h"

// Prints a page on the system's default printer, as vectors at the printer's
// resolution, scaled to fit the printable area and centred on it.
class SystemPrinter : public PagePrinter
{
public:
    QString defaultPrinterName() const override;
    bool printPage(PageWindow &page) override;
};
