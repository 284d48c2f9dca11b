#pragma once

#include "pageprinter.h"

class QPrinter;
// Prints a page on the system's default printer, as vectors at the printer's
// resolution, scaled to fit the printable area and centred on it.
class SystemPrinter : public PagePrinter {
public:
    PrintResult printPage(PageWindow &page) override;

    // Lays the page out on `printer`'s printable area and draws it there.
    static bool printOn(QPrinter &printer, PageWindow &page);
};
