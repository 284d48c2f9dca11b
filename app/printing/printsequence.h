// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

// printing/: a page to paper, through the printing system or into a PDF file.

#pragma once

#include "shownvalues.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class PagePrinter;
class QPageLayout;
class QPainter;
class QWidget;
struct PrintDestination;
enum class JobOutcome;

// The print sequence of one page. A press keeps the values the page shows,
// asks the printing system for its default printer and sends the page with
// those values there as one PDF, without holding up the windows; whatever
// goes wrong is told, and where nothing can print the page is offered as a
// PDF file. One job at a time: a press while one is under way does nothing.
class PrintSequence : public QObject {
    Q_OBJECT

public:
    enum class State {
        Idle,
        Asking, // for the default printer and its paper
        Sending, // the page to the printer
    };

    using DrawPage = std::function<void(QPainter &, const ShownValues &)>;

    // `page` is the window the messages belong to; `drawPage` draws it for
    // paper with the values given, `drawnSize` large from its top-left
    // corner (the page without a title strip of its own); `documentName`
    // names the job and the PDF file.
    PrintSequence(QWidget *page, QString documentName, QSize drawnSize, DrawPage drawPage,
                  PagePrinter &printer);
    ~PrintSequence() override;

    State state() const { return m_state; }
    // Prints the page with `values`, those it shows at the press.
    void start(const ShownValues &values);

signals:
    void stateChanged(PrintSequence::State state);
    // The printing system took the page for `printerName`; nothing else
    // shows this, as only what goes wrong is told in a message.
    void printed(const QString &printerName);
    // The page was saved as the PDF file `fileName` instead.
    void savedAsPdf(const QString &fileName);

private:
    void setState(State state);
    void printOn(const PrintDestination &destination, const ShownValues &values);
    void printingDone(JobOutcome outcome, const QString &printerName);
    // Says `why` the page was not printed, and offers to save it as a PDF.
    void offerPdfInstead(const ShownValues &values, const QString &why);
    // The page with `values` as one PDF page of `paper`, fitted to its
    // printable area; printed and saved alike.
    QByteArray paperPdf(const ShownValues &values, const QPageLayout &paper) const;
    void warn(const QString &text) const;

    QWidget *m_page;
    QString m_documentName;
    QSize m_drawnSize;
    DrawPage m_drawPage;
    PagePrinter &m_printer;
    State m_state = State::Idle;
};
