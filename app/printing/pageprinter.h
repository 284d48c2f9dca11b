// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <stop_token>

class QWidget;

// The system's default printer, as the printing system describes it.
struct PrintDestination {
    enum Status {
        Found,
        NoDefault, // the printing system answered: it has none
        NoAnswer, // the printing system took the question but did not answer in time
        NoPrintingSystem, // none runs: nothing took the question
        NoPrintingModule, // this installation's printing support is missing or broken
    };
    Status status = NoAnswer;
    QString name;
    QPageLayout paper; // its default media; invalid where it names none
};

// What became of a job sent to a destination.
enum class JobOutcome {
    Printed,
    NotPrinted, // the printing system did not take it
    NoAnswer, // no answer came before the job was sent whole: it cannot print
    Unconfirmed, // it was sent whole, but no answer came: it may still print
};

// The world outside that printing a page needs: the printing system and the
// user's choice of a file. The program asks the system; tests put a recorder
// in its place. Nothing here knows a page: a page is PDF bytes by then.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // These two may block for as long as the printing system does, so they
    // run off the windows' thread; once `stop` is requested they should give
    // up waiting and soon say how far they got.
    virtual PrintDestination defaultDestination(std::stop_token stop) = 0;
    virtual JobOutcome print(const QString &destination, const QString &title,
                             const QByteArray &pdf, std::stop_token stop)
        = 0;

    // Asks the user where to save a PDF, suggesting `suggested`; empty when
    // the user cancels.
    virtual QString askPdfFileName(QWidget *parent, const QString &suggested) = 0;
};
