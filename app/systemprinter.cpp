#include "systemprinter.h"

#include "pagewindow.h"

#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// A queue can be there and idle and still refuse every job ("cupsreject");
// Qt's printer information does not say so, CUPS does. CUPS is loaded only
// here, when printing: linking it would load it, and a dozen libraries behind
// it, at every start.
bool acceptsJobs(const QString &queue)
{
    static QLibrary cups(QStringLiteral("cups"), 2);
    const auto getNamedDest
        = reinterpret_cast<decltype(&cupsGetNamedDest)>(cups.resolve("cupsGetNamedDest"));
    const auto getOption
        = reinterpret_cast<decltype(&cupsGetOption)>(cups.resolve("cupsGetOption"));
    const auto freeDests
        = reinterpret_cast<decltype(&cupsFreeDests)>(cups.resolve("cupsFreeDests"));
    if (!getNamedDest || !getOption || !freeDests)
        return true; // no CUPS: let the print itself tell

    cups_dest_t *dest = getNamedDest(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return true; // not a CUPS queue
    const char *accepting
        = getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    freeDests(1, dest);
    return accepts;
}

} // namespace

PrintResult SystemPrinter::printPage(PageWindow &page)
{
    // Without a queue a plain QPrinter silently becomes a PDF writer with no
    // file, so a missing printer is told apart before anything is drawn.
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        return { PrintResult::NoDefaultPrinter, {} };
    if (!acceptsJobs(target.printerName()))
        return { PrintResult::NotPrinted, target.printerName() };

    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Zarvo Kite Bag - ") + page.title());
    const bool printed = printOn(printer, page);
    return { printed ? PrintResult::Printed : PrintResult::NotPrinted, target.printerName() };
}

bool SystemPrinter::printOn(QPrinter &printer, PageWindow &page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF pageSize = page.size();
    const qreal scale
        = std::min(paper.width() / pageSize.width(), paper.height() / pageSize.height());
    painter.translate((paper.width() - pageSize.width() * scale) / 2,
                      (paper.height() - pageSize.height() * scale) / 2);
    painter.scale(scale, scale);
    page.renderForPaper(painter);

    return painter.end() && printer.printerState() != QPrinter::Error;
}
