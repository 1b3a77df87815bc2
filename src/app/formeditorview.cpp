// How the Form Editor shows the card: the preview of the data, the zoom's steps in the Tools
// menu, Ctrl and the wheel, and the factor shown beside the hint line.
#include "app/formeditor.h"

#include "editing/datapreview.h"
#include "objects/designsurface.h"
#include "objects/viewstate.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace vx {

void FormEditor::buildViewCommands()
{
    m_toolsMenu->addSeparator();
    QAction *preview = m_toolsMenu->addAction(QStringLiteral("Preview &Data"));
    preview->setObjectName(QStringLiteral("mnuPreviewData"));
    preview->setCheckable(true);
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    // The toggled signal also fires when code sets the check mark, so the preview follows the
    // entry however it changes.
    connect(preview, &QAction::toggled, m_preview, &DataPreview::setActive);
    m_toolsMenu->addSeparator();
    const auto add = [this](const char *caption, const char *name, QList<QKeySequence> keys,
                            auto &&run) {
        QAction *action = m_toolsMenu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // Plus shares its key with the equals sign on many keyboards, so Ctrl+= zooms in without
    // Shift.
    add("Zoom &In", "mnuZoomIn",
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { zoomTo(nextZoomStep(m_view->zoomPercent(), 1)); });
    add("Zoom &Out", "mnuZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { zoomTo(nextZoomStep(m_view->zoomPercent(), -1)); });
    add("&Actual Size", "mnuActualSize", {QKeySequence(Qt::CTRL | Qt::Key_0)},
        [this] { zoomTo(100); });
    add("&Fit Card", "mnuFitCard", {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] {
        const double tpp = m_view->twipsPerPixelX();
        zoomTo(fittingZoomStep(m_surface->cardSize(), QSizeF(m_surface->size()), tpp));
    });
    // This request passes its position on, so the card point there stays put; the menu entries
    // pass none and zoom about the middle of the viewport.
    connect(m_surface, &DesignSurface::zoomRequested, this, [this](int direction, QPoint at) {
        zoomTo(nextZoomStep(m_view->zoomPercent(), direction), at);
    });
}

void FormEditor::zoomTo(int percent, std::optional<QPoint> pointer)
{
    const QPoint anchor = pointer.value_or(m_surface->viewport()->rect().center());
    // The card point under the anchor stays under it.
    const QPointF fixed = m_view->origin() + QPointF(anchor.x() * m_view->screenTwipsPerPixelX(),
                                                     anchor.y() * m_view->screenTwipsPerPixelY());
    // The anchor's card point must be taken before this call, while the old scale still holds. The
    // bars are then set up before they are moved, because place clamps to their ranges.
    m_view->setZoomPercent(percent);
    setUpScrollBars();
    // A hidden bar keeps its value. Where the clamp takes effect, the anchored point can shift.
    const auto place = [](QScrollBar *bar, double value) {
        if (!bar->isHidden())
            bar->setValue(int(std::clamp(std::lround(value), long(bar->minimum()),
                                         long(bar->maximum()))));
    };
    // With the origin at 0, an anchor 100 pixels in and 15 twips per pixel, the fixed point is
    // 1500; if the new scale is 7.5, the bar goes to 1500 - 750 = 750.
    place(m_hscroll, fixed.x() - anchor.x() * m_view->screenTwipsPerPixelX());
    place(m_vscroll, fixed.y() - anchor.y() * m_view->screenTwipsPerPixelY());
    m_surface->redrawGrid();
    // Read back from the view, so the label shows the percent in force there, not the one asked
    // for.
    m_zoomLabel->setText(QStringLiteral("%1%").arg(m_view->zoomPercent()));
}

} // namespace vx
