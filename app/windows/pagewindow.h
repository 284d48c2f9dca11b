// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "pagecontent.h"
#include "readingorder.h"
#include "shownvalues.h"

#include <QHash>
#include <QKeySequence>
#include <QWidget>
#include <memory>
#include <optional>

class PagePrinter;
class PictureRenderer;
class PrintSequence;
class QLabel;
class RetainedSurface;
class ScreenReaderText;
class SpokenNotice;
class TextLabel;

// One instruction page: a fixed-size top-level window beside the main window
// with the page's picture, its labels and, on the Layout page, the retained
// diagram beneath them. Pages are only ever hidden and shown, never resized
// or moved by the user, and accept label writes while hidden.
class PageWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ClientSize { 541, 575 };
    // The keys that print the page shown, as its PRINT label does: the
    // desktop's own for printing (Ctrl+P).
    static QKeySequence printKeys() { return QKeySequence::Print; }

    PageWindow(const PageContent &content, PagePrinter &printer);
    ~PageWindow() override;

    QString title() const;

    QLabel *label(const char *name) const;
    // Shows the page's values, and on the Layout page draws the diagram of
    // their bag.
    void showValues(const ShownValues &values);
    const ShownValues &values() const { return m_values; }

    // The Layout page's diagram surface; null on every other page.
    RetainedSurface *surface() const { return m_surface.get(); }

    // Places the window's frame (title bar included) with its top-left at
    // `frameTopLeft`, in device pixels.
    void placeFrameAt(QPoint frameTopLeft);

    // Gives the page a blank title strip of `height` above its client area,
    // drawn by the page itself where the window manager draws no title bar
    // for it (see pagesDrawTitleStrip()).
    void setTitleStripHeight(int height);
    int titleStripHeight() const { return m_titleStripHeight; }

    // Whether the page has a PRINT label.
    bool printable() const { return m_print != nullptr; }
    // Hides PRINT and prints the page with its values as they are now on the
    // default printer, as its print sequence does. The windows go on
    // meanwhile; PRINT shows again when the job is done or has failed.
    void printThisForm();
    // Says `text` to screen readers alone, as a notification of the page.
    void tellScreenReaders(const QString &text);
    // Draws the page as the screen shows it with `values`, but as vectors
    // and without its PRINT label, for paper.
    void renderForPaper(QPainter &painter, const ShownValues &values) const;

signals:
    // Tab (`forward`) or Shift+Tab was pressed on the page, which has no
    // control to take the keyboard.
    void tabbedOut(bool forward);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Medium { Screen, Paper };
    // `repainted` is the area to repaint, in the window's logical pixels.
    void paintPicture(QPainter &painter, Medium medium, const QRect &repainted) const;
    void paintLines(QPainter &painter) const;
    static void paintLabel(QPainter &painter, const TextLabel &label, const QString &text);
    // The page's text for screen readers, with the labels as they read now.
    PageText pageText();

    const PageContent &m_content;
    ShownValues m_values;
    PrintSequence *m_print = nullptr; // on a page with PRINT
    std::unique_ptr<RetainedSurface> m_surface;
    // The page's picture, made when the page is first shown, printed or read:
    // the words of a page never opened are never laid out.
    PictureRenderer &picture() const;
    mutable std::unique_ptr<PictureRenderer> m_picture;
    QHash<QString, TextLabel *> m_labels;
    std::vector<TextLabel *> m_valueLabels; // those that show a value
    TextLabel *m_title = nullptr;
    ScreenReaderText *m_pageText = nullptr;
    SpokenNotice *m_notice = nullptr;
    std::unique_ptr<ReadingOrder> m_readingOrder;
    // Where the program put the page's frame, in device pixels, and how many
    // times more it puts it back there where the window manager moves it.
    std::optional<QPoint> m_placedFrame;
    int m_placeBackTries = 0;
    int m_titleStripHeight = 0;
};
