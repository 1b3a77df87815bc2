// The design surface: the card at real size with its grid and ruler numbers.
#include "format/designsurface.h"

#include "format/scrollrange.h"
#include "objects/viewstate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vx {

namespace {
const QColor GridColour(0x00, 0x80, 0x00);
// A label's own outline, apart from the grid: the card is only the rectangle around it.
const QColor GuideColour(0xC0, 0x00, 0xC0);
// Ruler numbers: "MS Sans Serif" 9.75 point bold, sized in twips because the painter works
// in scene units (20 twips to the point).
QFont rulerFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(195);
    font.setBold(true);
    return font;
}
} // namespace

DesignSurface::DesignSurface(const ViewState *view, QWidget *parent)
    : QGraphicsView(parent), m_view(view)
{
    setObjectName(QStringLiteral("Bizcardimage"));
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::white);
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setRenderHint(QPainter::Antialiasing, false);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(m_view, &ViewState::scaleChanged, this, &DesignSurface::updateView);
    updateView();
}

void DesignSurface::setCardSize(double width, double height)
{
    // The grid is drawn over the card: past what can be scrolled to it would only cost.
    m_card = shownCardSize(QSizeF(width, height));
}

void DesignSurface::setLabelGuide(const QPainterPath &guide, const QSizeF &card)
{
    m_guide = guide;
    m_guideCard = shownCardSize(card);
    resetCachedContent();
    viewport()->update();
}

bool DesignSurface::labelGuideShown() const
{
    return !m_guide.isEmpty() && m_guideCard == m_card;
}

qint16 DesignSurface::gridSize() const
{
    return m_view->gridSize();
}

QPointF DesignSurface::origin() const
{
    return m_view->origin();
}

QSizeF DesignSurface::visibleSize() const
{
    // The surface has no frame, so its own size is the viewport's, also before it is shown.
    return QSizeF(width() * m_view->screenTwipsPerPixelX(),
                  height() * m_view->screenTwipsPerPixelY());
}

void DesignSurface::redrawGrid()
{
    m_grid = computeGrid(m_card.width(), m_card.height(), m_view->gridSize());
    resetCachedContent();
    viewport()->update();
}

void DesignSurface::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, Qt::white);
    QPen pen(GridColour);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawLines(m_grid.lines);
    if (!m_grid.numbers.isEmpty()) {
        painter->setFont(rulerFont());
        for (const RulerNumber &n : m_grid.numbers)
            painter->drawText(QRectF(n.topLeft, QSizeF(2000, 400)), Qt::AlignLeft | Qt::AlignTop,
                              n.text);
    }
    if (labelGuideShown()) {
        QPen guide(GuideColour, 0, Qt::DashLine);
        guide.setCosmetic(true);
        painter->setPen(guide);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_guide);
    }
}

void DesignSurface::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    updateView();
}

void DesignSurface::updateView()
{
    setTransform(QTransform::fromScale(1.0 / m_view->screenTwipsPerPixelX(),
                                       1.0 / m_view->screenTwipsPerPixelY()));
    // The scene rectangle is exactly the visible window onto the card.
    const QSizeF visible = visibleSize();
    setSceneRect(QRectF(m_view->origin(), visible));
    resetCachedContent();
}

void DesignSurface::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        emit zoomRequested(delta > 0 ? 1 : -1, event->position().toPoint());
    event->accept();
}

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    bool taken = false;
    for (const QGraphicsItem *item : items(event->pos()))
        if (item->isVisible() && (item->acceptedMouseButtons() & event->button()))
            taken = true;
    QGraphicsView::mousePressEvent(event);
    if (!taken && event->button() == Qt::LeftButton)
        emit emptyPressed();
}

} // namespace vx
