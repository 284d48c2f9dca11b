#pragma once

#include <QString>

class PageWindow;

// Where a page goes when the user clicks PRINT. The program prints on the
// system's default printer; tests put a recorder in its place.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // Empty when the system has no default printer.
    virtual QString defaultPrinterName() const = 0;
    // Renders the page onto the printer; false when the job could not be made.
    virtual bool printPage(PageWindow &page) = 0;
};
