// Print Preview's window: navigation, zoom, STOP and Print around the page being looked at.
#include "print/previewdialog.h"

#include "print/previewsheet.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vx {

namespace {

// Zooming out multiplies by the inverse, so 100 goes to 125 and back to 100, unless a limit cut
// the step short.
constexpr double ZoomStep = 1.25;
// The limits bind zoomBy() only; applyFit() sets the scale the sheet works out, without clamping
// it here.
constexpr double SmallestZoom = 10; // pixels to the inch
constexpr double LargestZoom = 1200;

QToolButton *toolButton(const QString &name, const QString &text, const QString &tip,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

QPushButton *pushButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Return in the page field moves to the page; it must not print or stop.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Every widget must exist before the closing showCurrent(), which sets the state of most of them.
// The page field gets its first range before its signal is connected, so that building the window
// does not call go().
PreviewDialog::PreviewDialog(const QSizeF &paperTwips, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));

    m_first = toolButton(QStringLiteral("PreviewFirst"), QStringLiteral("|<"),
                         QStringLiteral("First page (Home)"), this);
    m_previous = toolButton(QStringLiteral("PreviewPrevious"), QStringLiteral("<"),
                            QStringLiteral("Previous page (Page Up)"), this);
    m_pageField = new QSpinBox(this);
    m_pageField->setObjectName(QStringLiteral("PreviewPage"));
    m_pageField->setKeyboardTracking(false); // a page once typed, not at every digit
    m_pageField->setRange(1, m_pages.reachable());
    m_pageField->setAccelerated(true);
    m_next = toolButton(QStringLiteral("PreviewNext"), QStringLiteral(">"),
                        QStringLiteral("Next page (Page Down)"), this);
    m_last = toolButton(QStringLiteral("PreviewLast"), QStringLiteral(">|"),
                        QStringLiteral("Last page rendered (End)"), this);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("PreviewPages"));
    auto *fitPage = toolButton(QStringLiteral("PreviewFitPage"), QStringLiteral("&Whole Page"),
                               QStringLiteral("Fit the whole page"), this);
    auto *fitWidth = toolButton(QStringLiteral("PreviewFitWidth"), QStringLiteral("Page Wi&dth"),
                                QStringLiteral("Fit the page's width"), this);
    auto *zoomOut = toolButton(QStringLiteral("PreviewZoomOut"), QStringLiteral("\u2212"),
                               QStringLiteral("Zoom out (Ctrl+-)"), this);
    auto *zoomIn = toolButton(QStringLiteral("PreviewZoomIn"), QStringLiteral("+"),
                              QStringLiteral("Zoom in (Ctrl++)"), this);
    m_stop = pushButton(QStringLiteral("PreviewStop"), QStringLiteral("&STOP"), this);
    m_stop->setToolTip(QStringLiteral("Render no more pages"));
    m_print = pushButton(QStringLiteral("PreviewPrint"), QStringLiteral("&Print"), this);
    auto *close = pushButton(QStringLiteral("PreviewClose"), QStringLiteral("&Close"), this);

    m_sheet = new PreviewSheet(paperTwips, this);
    m_sheet->setObjectName(QStringLiteral("PreviewSheet"));
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("PreviewScroller"));
    m_scroller->setAlignment(Qt::AlignCenter);
    m_scroller->setBackgroundRole(QPalette::Dark);
    // The scroll area takes the sheet over as its child. Its widgetResizable stays off, so the
    // sheet keeps its own size and is scrolled where it is larger than the viewport.
    m_scroller->setWidget(m_sheet);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_first, m_previous, m_pageField, m_next,
                                                       m_last, m_count})
        bar->addWidget(w);
    bar->addSpacing(16);
    for (QWidget *w : std::initializer_list<QWidget *>{fitPage, fitWidth, zoomOut, zoomIn})
        bar->addWidget(w);
    bar->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{m_stop, m_print, close})
        bar->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroller, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { go(1); });
    connect(m_previous, &QToolButton::clicked, this, [this] { go(m_pages.current() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { go(m_pages.current() + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { go(m_pages.count()); });
    // Typing and the arrows arrive here; showCurrent() blocks this signal when it writes the field
    // itself, or each move would call go() again.
    connect(m_pageField, &QSpinBox::valueChanged, this, [this](int page) { go(page); });
    connect(fitPage, &QToolButton::clicked, this, [this] { setFit(Fit::Page); });
    connect(fitWidth, &QToolButton::clicked, this, [this] { setFit(Fit::Width); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { zoomBy(ZoomStep); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { zoomBy(1 / ZoomStep); });
    connect(m_stop, &QPushButton::clicked, this, &PreviewDialog::stop);
    connect(m_print, &QPushButton::clicked, this, &PreviewDialog::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Keys for the whole window; the page field keeps its own Home and End while typing.
    const auto key = [this](const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        // A shortcut works only once its action belongs to a widget; being the action's parent is
        // not enough.
        addAction(action);
    };
    key({QKeySequence(Qt::Key_PageDown)}, [this] { go(m_pages.current() + 1); });
    key({QKeySequence(Qt::Key_PageUp)}, [this] { go(m_pages.current() - 1); });
    key({QKeySequence(Qt::Key_Home)}, [this] { go(1); });
    key({QKeySequence(Qt::Key_End)}, [this] { go(m_pages.count()); });
    // Ctrl+= is added for keyboards where the plus sign needs Shift.
    key({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { zoomBy(ZoomStep); });
    key({QKeySequence::ZoomOut}, [this] { zoomBy(1 / ZoomStep); });

    resize(760, 900);
    // The page, not its number field, takes the keys at first: Home and End go to pages.
    m_scroller->setFocus();
    showCurrent();
}

// Must run on the window's thread, since it updates widgets, while PicturePageTarget calls its
// page sink on the rendering thread: whoever connects the two has to hand the page over.
void PreviewDialog::addPage(int number, const PagePicture &page)
{
    if (m_startingAgain)
        return; // the job's pages are no longer looked at
    m_pages.add(number, page);
    showCurrent();
}

void PreviewDialog::finish()
{
    // The end of the job being replaced is not the end of the document, and must not mark the
    // pages finished or close the window.
    if (m_startingAgain)
        return;
    m_pages.finish();
    // A job that ended without a page leaves nothing to look at, so the window closes as if
    // cancelled.
    if (m_pages.count() == 0) {
        reject();
        return;
    }
    showCurrent();
}

// Call this before the new job's first page reaches addPage(), which drops pages until the flag is
// cleared here. The page store is reset before askForPages(), so that the request is worked out
// for the new job and not from what the old one was asked for.
void PreviewDialog::jobStartedAgain()
{
    m_startingAgain = false;
    m_stopped = false;
    m_pages.startAgain();
    showCurrent();
    askForPages();
}

// accept(), reject() and the window's close button all end here, so a job still rendering is told
// to stop whichever way the window goes.
void PreviewDialog::done(int result)
{
    // Nobody looks any more: the job need not go on.
    if (pagesComing()) {
        m_stopped = true;
        emit stopRequested();
    }
    QDialog::done(result);
}

void PreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    applyFit();
    // Requests made before the window is visible are dropped by askForPages(), so the first one
    // goes out from here.
    askForPages();
}

void PreviewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applyFit();
}

// All navigation comes through here: buttons, keys and the page field. Callers may pass a number
// below 1, as Page Up on page 1 passes 0, which becomes 1. The new page is shown first; then
// either a fresh job or more pages of the running one are asked for.
void PreviewDialog::go(int page)
{
    if (m_pages.finished() && m_pages.count() == 0)
        return;
    if (!m_pages.go(std::max(1, page)))
        return;
    // A new page starts at its top.
    m_scroller->verticalScrollBar()->setValue(0);
    showCurrent();
    if (m_pages.needsStartAgain()) {
        // Asked for once: further moves while waiting only change the current page, and
        // jobStartedAgain() sends the page request when the new job is there.
        if (!m_startingAgain) {
            // Set before the signal, because a directly connected slot may call jobStartedAgain()
            // inside the emit; set afterwards, the flag would stay on and addPage() would drop
            // every page.
            m_startingAgain = true;
            emit startAgainWanted();
        }
        return;
    }
    askForPages();
}

// Stops the rendering but leaves the window open, so the pages already received can still be
// looked at and printed from. showCurrent() comes after the flag, as the STOP button's state is
// worked out there.
void PreviewDialog::stop()
{
    if (!pagesComing())
        return;
    m_stopped = true;
    emit stopRequested();
    showCurrent();
}

void PreviewDialog::print()
{
    // The job previewed ends before the one printed begins.
    if (pagesComing()) {
        m_stopped = true;
        emit stopRequested();
    }
    // Emitted while the window is still open; accept() then closes it through done().
    emit printRequested();
    accept();
}

void PreviewDialog::zoomBy(double factor)
{
    // Leaves the fitted mode, or the next resize would have applyFit() overwrite the scale chosen
    // by hand. The result is clamped: 1000 zoomed in gives 1200, not 1250.
    m_fit = Fit::None;
    m_sheet->setPixelsPerInch(
        std::clamp(m_sheet->pixelsPerInch() * factor, SmallestZoom, LargestZoom));
}

void PreviewDialog::setFit(Fit fit)
{
    // The mode is remembered, not just applied once: showEvent() and resizeEvent() fit the page
    // again from it.
    m_fit = fit;
    applyFit();
}

void PreviewDialog::applyFit()
{
    // The space the page may take, without scroll bars.
    const QSize space = m_scroller->maximumViewportSize();
    if (m_fit == Fit::Page) {
        m_sheet->setPixelsPerInch(m_sheet->pixelsPerInchToFit(space));
    } else if (m_fit == Fit::Width) {
        // A page fitted to its width is taller than the window: leave its scroll bar room.
        const int bar = m_scroller->verticalScrollBar()->sizeHint().width();
        // Without the bar's width taken off, the vertical bar would cover part of the page's width
        // and bring up a horizontal one. With 740 pixels of space and a bar of 16, the page gets
        // 724.
        m_sheet->setPixelsPerInch(m_sheet->pixelsPerInchToFitWidth(space.width() - bar));
    }
}

void PreviewDialog::askForPages()
{
    if (!pagesComing() || !isVisible())
        return;
    // Zero means nothing beyond what was asked for already, so repeated calls send no repeated
    // signal.
    if (const int upTo = m_pages.newlyWanted())
        emit pagesWanted(upTo, m_pages.drawFrom());
}

// Brings the sheet, buttons, page field and count in line with the page store; call it after each
// change to the store or to the stop flag.
void PreviewDialog::showCurrent()
{
    const int current = m_pages.current();
    m_sheet->setPage(m_pages.currentPage(), current);
    const bool any = m_pages.count() > 0;
    m_first->setEnabled(current > 1);
    m_previous->setEnabled(current > 1);
    m_next->setEnabled(current < m_pages.reachable());
    // Last leads to the last page received, while Next is bounded by what is reachable. It is
    // therefore compared with !=: from a current page 6 with 5 received, it leads back to 5.
    m_last->setEnabled(any && current != m_pages.count());
    {
        const QSignalBlocker quiet(m_pageField);
        // The range goes first: a current page of 12 would be cut to 10 if the field still ended
        // there.
        m_pageField->setRange(1, m_pages.reachable());
        m_pageField->setValue(current);
    }
    m_count->setText(m_pages.countText());
    m_stop->setEnabled(pagesComing() && !m_pages.finished());
}

} // namespace vx
