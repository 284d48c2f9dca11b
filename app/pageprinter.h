#pragma once

#include <QString>

class PageWindow;

// What became of a page sent to the printer.
struct PrintResult {
    enum Outcome {
        Printed,
        NoDefaultPrinter, // the system has none: nothing was sent
        NotPrinted, // the default printer did not take the page
    };
    Outcome outcome;
    QString printerName; // the default printer asked, where there is one
};

// Where a page goes when the user clicks PRINT. The program prints on the
// system's default printer; tests put a recorder in its place.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // Renders the page onto the default printer, asking the system for it once.
    virtual PrintResult printPage(PageWindow &page) = 0;
};
