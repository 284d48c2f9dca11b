// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "printsequence.h"

#include "backgroundcall.h"
#include "pageprinter.h"

#include <QBuffer>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// How long the printing system has to answer each question, before the
// user is told that it did not.
constexpr std::chrono::seconds AnswerLimit { 5 };

// The resolution of the PDF that a page goes to paper as.
constexpr int PaperResolution = 1200;

// Paper for a PDF that no printer describes: the usual sheet of the user's
// locale, with margins that a printer can print within.
QPageLayout usualPaper()
{
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

} // namespace

PrintSequence::PrintSequence(QWidget *page, QString documentName, QSize drawnSize,
                             DrawPage drawPage, PagePrinter &printer)
    : QObject(page)
    , m_page(page)
    , m_documentName(std::move(documentName))
    , m_drawnSize(drawnSize)
    , m_drawPage(std::move(drawPage))
    , m_printer(printer)
{
}

PrintSequence::~PrintSequence() = default;

void PrintSequence::setState(State state)
{
    m_state = state;
    emit stateChanged(state);
}

void PrintSequence::start(const ShownValues &values)
{
    // The job ends within seconds, even when the printing system does not answer.
    if (m_state != State::Idle)
        return;
    setState(State::Asking);
    // The page goes to paper with the values it shows now, whatever the
    // sliders do while the printing system answers.
    BackgroundCall<PrintDestination>::start(
        this, AnswerLimit,
        [&printer = m_printer](std::stop_token stop) { return printer.defaultDestination(stop); },
        [this, values](std::optional<PrintDestination> destination) {
            printOn(destination.value_or(PrintDestination {}), values);
        });
}

void PrintSequence::printOn(const PrintDestination &destination, const ShownValues &values)
{
    switch (destination.status) {
    case PrintDestination::Found:
        break;
    case PrintDestination::NoDefault:
        offerPdfInstead(values,
                        tr("There is no default printer, so the page was not printed.\n"
                           "Set up a printer in your system settings and try again."));
        return;
    case PrintDestination::NoPrintingSystem:
        offerPdfInstead(values,
                        tr("No printing system is running, so the page was not printed.\n"
                           "Set up a printer in your system settings and try again."));
        return;
    case PrintDestination::NoPrintingModule:
        offerPdfInstead(values,
                        tr("The printing support of this installation is missing, so the page "
                           "was not printed.\nReinstall Zarvo Kite Bag to print."));
        return;
    case PrintDestination::NoAnswer:
        printingDone(JobOutcome::NoAnswer, {});
        return;
    }

    const QByteArray pdf
        = paperPdf(values, destination.paper.isValid() ? destination.paper : usualPaper());
    if (pdf.isEmpty()) {
        printingDone(JobOutcome::NotPrinted, destination.name);
        return;
    }
    setState(State::Sending);
    BackgroundCall<JobOutcome>::start(
        this, AnswerLimit,
        [&printer = m_printer, name = destination.name, title = m_documentName,
         pdf](std::stop_token stop) { return printer.print(name, title, pdf, stop); },
        [this, name = destination.name](std::optional<JobOutcome> outcome) {
            // A job that never said how far it got may have been sent.
            printingDone(outcome.value_or(JobOutcome::Unconfirmed), name);
        });
}

void PrintSequence::printingDone(JobOutcome outcome, const QString &printerName)
{
    setState(State::Idle);
    switch (outcome) {
    case JobOutcome::Printed:
        emit printed(printerName);
        break;
    case JobOutcome::NotPrinted:
        warn(tr("The page could not be printed on %1.").arg(printerName));
        break;
    case JobOutcome::NoAnswer:
        warn(tr("The printing system did not answer, so the page was not printed.\n"
                "Try again later."));
        break;
    case JobOutcome::Unconfirmed:
        // Said so that the user does not print the page twice.
        warn(tr("The page was sent, but the printing system did not answer.\n"
                "It may still print once the printing system answers again, so look at the "
                "printer before you print the page again."));
        break;
    }
}

void PrintSequence::offerPdfInstead(const ShownValues &values, const QString &why)
{
    setState(State::Idle);
    QMessageBox offer(QMessageBox::Warning, tr("Zarvo Kite Bag"), why,
                      QMessageBox::Save | QMessageBox::Close, m_page);
    offer.setInformativeText(tr("You can save the page as a PDF file instead."));
    offer.button(QMessageBox::Save)->setText(tr("Save as PDF…"));
    offer.exec();
    if (offer.clickedButton() != offer.button(QMessageBox::Save))
        return;

    // In the documents folder, or at home where there is none: a dialog
    // sent to a folder that is not there opens wherever the program started.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder = QDir::home();
    const QString suggested = folder.filePath(m_documentName + QStringLiteral(".pdf"));
    const QString fileName = m_printer.askPdfFileName(m_page, suggested);
    if (fileName.isEmpty())
        return;
    // Written whole or not at all: a file that was there stays as it was.
    QSaveFile file(fileName);
    const QByteArray pdf = paperPdf(values, usualPaper());
    if (!pdf.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size()
        && file.commit()) {
        emit savedAsPdf(fileName);
        return;
    }
    warn(tr("The page could not be saved as %1:\n%2")
             .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

QByteArray PrintSequence::paperPdf(const ShownValues &values, const QPageLayout &paper) const
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(m_documentName);
    writer.setCreator(QStringLiteral("Zarvo Kite Bag"));
    writer.setPageLayout(paper);
    writer.setResolution(PaperResolution);

    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    // Scaled to fit the printable area and centred on it.
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    const QSizeF pageSize = m_drawnSize;
    const qreal scale
        = std::min(area.width() / pageSize.width(), area.height() / pageSize.height());
    painter.translate((area.width() - pageSize.width() * scale) / 2,
                      (area.height() - pageSize.height() * scale) / 2);
    painter.scale(scale, scale);
    m_drawPage(painter, values);
    return painter.end() ? pdf : QByteArray();
}

void PrintSequence::warn(const QString &text) const
{
    QMessageBox::warning(m_page, tr("Zarvo Kite Bag"), text);
}
