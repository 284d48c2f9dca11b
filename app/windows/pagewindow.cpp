// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/pagewindow.h"

#include "layoutdiagram.h"
#include "pagepicture.h"
#include "picturerenderer.h"
#include "platform/devicegeometry.h"
#include "platform/windowbuffer.h"
#include "platform/windowdecorations.h"
#include "printing/printsequence.h"
#include "readingorder.h"
#include "retainedsurface.h"
#include "widgets/clicklabel.h"
#include "widgets/designlabel.h"
#include "widgets/screenreadertext.h"
#include "widgets/spokennotice.h"
#include "widgets/textlabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>
#include <QWindow>

namespace {

constexpr int PlaceBackTries = 3;

// The client area below the title strip, where the page draws from its top.
constexpr QRect ClientArea(QPoint(0, 0), PageWindow::ClientSize);

// "Zarvo Kite Bag - Layout": a page's print job and PDF file are named so.
// The title label shouts; the name speaks: "LAYOUT" becomes "Layout".
QString documentName(const QString &title)
{
    QString name = title.toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return PageWindow::tr("Zarvo Kite Bag - %1").arg(name);
}

} // namespace

PageWindow::PageWindow(const PageContent &content, PagePrinter &printer)
    : QWidget(nullptr, pageWindowFlags())
    , m_content(content)
{
    setObjectName(QString::fromLatin1(content.windowName));
    setWindowTitle(QStringLiteral(" "));
    // A blank icon, so the desktop shows no stand-in icon for the page.
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    setWindowIcon(QIcon(noIcon));
    setFixedSize(ClientSize);
    setFocusPolicy(Qt::NoFocus);
    // paintPage() covers the whole page, so Qt need not clear it first: at
    // a pixel ratio of 2 that clearing is five megabytes of writes a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);

    if (content.id == PageId::Layout)
        m_surface = std::make_unique<RetainedSurface>(ClientSize, palette().color(QPalette::Base));

    // Created from the bottom of the stack up, so later labels lie on top.
    ClickLabel *print = nullptr;
    for (const LabelDesign &design : content.labels) {
        TextLabel *label = nullptr;
        switch (design.role) {
        case LabelRole::Link: {
            auto *link = createDesignLabel<ClickLabel>(design, this);
            // The desktop opens the address; whether it can is its business.
            const QUrl address(QString::fromLatin1(design.opens));
            connect(link, &ClickLabel::clicked, this,
                    [address] { QDesktopServices::openUrl(address); });
            label = link;
            break;
        }
        case LabelRole::Print:
            label = print = createDesignLabel<ClickLabel>(design, this);
            break;
        default:
            label = createDesignLabel(design, this);
            break;
        }
        if (design.role == LabelRole::Title)
            m_title = label;
        if (design.shows != ShownValue::None)
            m_valueLabels.push_back(label);
        m_labels.insert(label->objectName(), label);
    }
    setAccessibleName(title());

    m_notice = new SpokenNotice(this);
    // Last, so a screen reader reads the page's text after the labels.
    m_pageText = new ScreenReaderText(
        QCoreApplication::translate("PageContent", content.drawing), [this] { return pageText(); },
        this);

    if (print) {
        m_print = new PrintSequence(
            this, documentName(title()), ClientSize,
            [this](QPainter &painter, const ShownValues &values) {
                renderForPaper(painter, values);
            },
            printer);
        // PRINT is not there while a job is under way, so a second click meets
        // the page beneath it.
        connect(m_print, &PrintSequence::stateChanged, print, [print](PrintSequence::State state) {
            print->setHidden(state != PrintSequence::State::Idle);
        });
        connect(m_print, &PrintSequence::printed, this, [this](const QString &printerName) {
            tellScreenReaders(tr("The page was sent to the printer %1.").arg(printerName));
        });
        connect(m_print, &PrintSequence::savedAsPdf, this, [this](const QString &fileName) {
            tellScreenReaders(
                tr("The page was saved as %1.").arg(QDir::toNativeSeparators(fileName)));
        });
        connect(print, &ClickLabel::clicked, this, &PageWindow::printThisForm);
        print->setKeyBinding(printKeys());
    }
    // A screen reader starts reading an opened page where the focus is. The
    // page's text takes no focus from the keyboard or the mouse, but holds
    // the page's focus, so that opening the page brings the reader to it.
    m_pageText->setFocus();
}

PageWindow::~PageWindow() = default;

QString PageWindow::title() const
{
    return m_title->text();
}

QLabel *PageWindow::label(const char *name) const
{
    return m_labels.value(QLatin1StringView(name));
}

void PageWindow::showValues(const ShownValues &values)
{
    m_values = values;
    bool changed = false;
    for (TextLabel *label : m_valueLabels)
        changed |= label->showValues(values);
    if (changed)
        m_pageText->sourceChanged();
    if (m_surface) {
        m_surface->clearSurface();
        drawLayoutDiagram(*m_surface, unitConstantsFor(values.system), values.bag);
        update(m_surface->changedArea().translated(0, m_titleStripHeight));
    }
}

PageText PageWindow::pageText()
{
    // Measured when a screen reader first reads the page, not at start-up.
    if (!m_readingOrder) {
        picture();
        m_readingOrder = std::make_unique<ReadingOrder>(pictureFor(m_content.id), m_content);
    }
    // Each label read as the values given to the page make it.
    return m_readingOrder->pageText([this](const char *name) {
        const TextLabel *shown = m_labels.value(QLatin1StringView(name));
        return shown ? shown->textFor(m_values) : QString();
    });
}

void PageWindow::printThisForm()
{
    if (m_print)
        m_print->start(m_values);
}

bool PageWindow::focusNextPrevChild(bool next)
{
    emit tabbedOut(next);
    return true;
}

void PageWindow::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // Polished, a child is whole; added, it is still being made.
    if (event->polished() && qobject_cast<QDialog *>(event->child()))
        event->child()->installEventFilter(this);
}

bool PageWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A message raised from the page gives the keyboard back to it, not to
    // whichever window the window manager picks; once it is gone, and only
    // where no other dialog of the page followed it.
    if (event->type() == QEvent::Hide && qobject_cast<QDialog *>(watched)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && !QApplication::activeModalWidget())
                    activateWindow();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void PageWindow::tellScreenReaders(const QString &text)
{
    m_notice->say(text);
}

void PageWindow::renderForPaper(QPainter &painter, const ShownValues &values) const
{
    // QWidget::render() would hand a printer one big bitmap of the page.
    // Drawing the page and its labels here keeps shapes and text as vectors.
    painter.save();
    painter.setClipRect(ClientArea, Qt::IntersectClip);
    // The diagram's surface lays the page's background itself. The screen's
    // may show another bag by now, so the values' bag is drawn afresh.
    if (m_surface) {
        RetainedSurface diagram(ClientSize, palette().color(QPalette::Base));
        drawLayoutDiagram(diagram, unitConstantsFor(values.system), values.bag);
        diagram.paintVectors(painter);
    } else {
        painter.fillRect(ClientArea, palette().color(QPalette::Base));
    }
    paintPicture(painter, Medium::Paper, ClientArea);
    paintLines(painter);
    // The labels stand below the title strip on the window, at the top here.
    painter.translate(0, -m_titleStripHeight);
    const auto labels = findChildren<TextLabel *>(Qt::FindDirectChildrenOnly);
    for (const TextLabel *label : labels) {
        if (!label->isHidden() && label->role() != LabelRole::Print)
            paintLabel(painter, *label, label->textFor(values));
    }
    painter.restore();
}

void PageWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_titleStripHeight > 0)
        painter.fillRect(0, 0, width(), m_titleStripHeight, palette().color(QPalette::Window));
    painter.translate(0, m_titleStripHeight);
    // The diagram's surface lays the page's background itself.
    if (m_surface) {
        m_surface->setDevicePixelRatio(devicePixelRatioF());
        m_surface->paint(painter);
    } else {
        painter.fillRect(ClientArea, palette().color(QPalette::Base));
    }
    paintPicture(painter, Medium::Screen,
                 event->rect().translated(0, -m_titleStripHeight).intersected(ClientArea));
    paintLines(painter);
}

void PageWindow::paintLines(QPainter &painter) const
{
    painter.setPen(QPen(Qt::black, 1));
    for (const PlainLine &line : m_content.lines)
        painter.drawLine(twipsToPixels(line.from), twipsToPixels(line.to));
}

PictureRenderer &PageWindow::picture() const
{
    if (!m_picture) {
        const PagePicture &picture = pictureFor(m_content.id);
        // A value set into a sentence goes where a translation put it.
        for (const PagePicture::MovedLabel &moved : picture.movedLabels) {
            if (QLabel *label = m_labels.value(QLatin1StringView(moved.name)))
                label->move(label->pos() + (moved.by * PixelsPerPictureUnit).toPoint());
        }
        const QSizeF pictureSize = QSizeF(picture.width, picture.height) * PixelsPerPictureUnit;
        m_pageText->setGeometry(QRect(twipsToPixels(m_content.pictureOrigin), pictureSize.toSize())
                                    .intersected(rect()));
        m_picture = std::make_unique<PictureRenderer>(picture);
    }
    return *m_picture;
}

void PageWindow::paintPicture(QPainter &painter, Medium medium, const QRect &repainted) const
{
    const QPointF origin = QPointF(m_content.pictureOrigin) / TwipsPerPixel;
    painter.save();
    painter.translate(origin);
    if (medium == Medium::Paper) {
        picture().render(painter);
    } else {
        // Drawn afresh on every repaint, but only the items that reach into
        // the repainted area, and with text shaped once: a slider step
        // repaints the diagram's neighbourhood, and a page-sized image of the
        // picture kept for it would cost more memory than the drawing costs
        // time.
        picture().render(painter, QRectF(repainted).translated(-origin));
    }
    painter.restore();
}

void PageWindow::paintLabel(QPainter &painter, const TextLabel &label, const QString &text)
{
    // The labels of the pages are plain single-line texts with at most a
    // fill and a one-pixel border, drawn as QLabel draws them on screen.
    painter.save();
    painter.translate(label.pos());
    const QRect area(QPoint(0, 0), label.size());
    painter.setClipRect(area, Qt::IntersectClip);
    if (label.autoFillBackground())
        painter.fillRect(area, label.palette().color(QPalette::Window));
    painter.setPen(QPen(label.palette().color(QPalette::WindowText), 1));
    if (label.frameShape() == QFrame::Box)
        painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    label.drawTextAsOnScreen(painter, text);
    painter.restore();
}

void PageWindow::placeFrameAt(QPoint frameTopLeft)
{
    // Once a window has been shown, move() places its client area, offset by
    // the frame's width in whole logical pixels: at a scale of 2 a border
    // one device pixel wide puts the page a device pixel off. A hidden page
    // asks for its frame's place instead, which the window manager meets to
    // the device pixel, and the widget takes over the window's geometry so
    // that show() does not move it back by its client area.
    m_placedFrame = frameTopLeft;
    m_placeBackTries = PlaceBackTries;
    QWindow *window = windowHandle();
    if (window && !isVisible()) {
        placeDeviceFrame(window, frameTopLeft);
        setGeometry(window->geometry());
        return;
    }
    move(frameTopLeft / devicePixelRatio());
}

void PageWindow::setTitleStripHeight(int height)
{
    const int down = height - m_titleStripHeight;
    if (down == 0)
        return;
    m_titleStripHeight = height;
    setFixedSize(ClientSize + QSize(0, height));
    // A hidden window takes its widget's new size only when shown; its
    // place is asked for before that, with its size.
    if (QWindow *window = windowHandle())
        window->resize(size());
    const auto children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!child->isWindow()) // a message box of the page stays put
            child->move(child->pos() + QPoint(0, down));
    }
    update();
}

void PageWindow::showEvent(QShowEvent *event)
{
    picture(); // its labels in place before they are seen
    // Before the window is mapped, so the window manager leaves it so.
    requestUndecorated(this);
    QWidget::showEvent(event);
    // A buffer for the first showing, its memory mapped at once; hidden, the
    // page keeps it, as every window does.
    prepareWindowBuffer(this);
}

void PageWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A page has no minimise control of its own. Where the window manager
    // offers one all the same, the page comes straight back, so that a page
    // button never shows a page that is still minimised. A page that it
    // minimises along with the main window has been hidden meanwhile, and
    // stays so: bringing it back would map its window, empty, on the screen.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible())
                    return;
                setWindowState(windowState() & ~Qt::WindowMinimized);
                showNormal();
            },
            Qt::QueuedConnection);
    }
}

void PageWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only the program places a page. Where the window manager lets the user
    // drag it all the same (by its title bar, or anywhere with Alt), it goes
    // back; a window manager that keeps moving it is given up on after a few
    // tries, until the page is placed again.
    if (!isVisible() || !m_placedFrame)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            QWindow *window = windowHandle();
            // A frame that the window manager has yet to draw is no place.
            if (!isVisible() || !m_placedFrame
                || (!pagesDrawTitleStrip() && deviceFrameMargins(window).isNull()))
                return;
            if (deviceFrameGeometry(window).topLeft() == *m_placedFrame)
                m_placeBackTries = PlaceBackTries;
            else if (m_placeBackTries-- > 0)
                placeDeviceFrame(window, *m_placedFrame);
        },
        Qt::QueuedConnection);
}

void PageWindow::closeEvent(QCloseEvent *event)
{
    // A page has no close control; a close request aimed at it from the
    // desktop is ignored, so navigation stays with the page buttons. The
    // program's own close() at exit goes through.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
