#include "systemprinter.h"

#include "pagewindow.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// A queue can be there and idle and still refuse every job ("cupsreject");
// Qt's printer information does not say so, CUPS does.
bool acceptsJobs(const QString &queue)
{
    cups_dest_t *dest
        = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return true; // not a CUPS queue: let the print itself tell
    const char *accepting
        = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return accepts;
}

} // namespace

QString SystemPrinter::defaultPrinterName() const
{
    // Without a queue a plain QPrinter silently becomes a PDF writer with no
    // file, so the caller asks first and tells the user.
    return QPrinterInfo::defaultPrinter().printerName();
}

bool SystemPrinter::printPage(PageWindow &page)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull() || !acceptsJobs(target.printerName()))
        return false;

    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Zarvo Kite Bag - ") + page.title());
    return printOn(printer, page);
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
