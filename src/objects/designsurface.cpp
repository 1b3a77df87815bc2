// The design surface: the card at real size with its grid and ruler numbers.
#include "objects/designsurface.h"

#include "format/scrollrange.h"
#include "objects/viewstate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace vx {

namespace {
const QColor GridColour(0x00, 0x80, 0x00);
// A label's own outline, apart from the grid: the card is only the rectangle around it.
const QColor GuideColour(0xC0, 0x00, 0xC0);
// Ruler numbers: "MS Sans Serif" 9.75 point bold at real size, sized in scene units
// (twipsPerPixel twips to the screen pixel) so that they keep their size at every zoom.
QFont rulerFont(double twipsPerPixel)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, int(std::lround(13 * twipsPerPixel))));
    font.setBold(true);
    return font;
}
// The strips the numbers stand in: light and see-through, so what lies under them shows.
const QColor RulerStrip(0xE8, 0xE8, 0xE8, 0xC8);
constexpr double RulerPixels = 15;
constexpr double RulerLeftPixels = 24;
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

void DesignSurface::setRulerMeasure(RulerKind measure)
{
    m_measure = measure;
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
    m_grid = computeGrid(m_card.width(), m_card.height(), m_view->gridSize(), m_measure);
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
    if (labelGuideShown()) {
        QPen guide(GuideColour, 0, Qt::DashLine);
        guide.setCosmetic(true);
        painter->setPen(guide);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_guide);
    }
}

void DesignSurface::drawForeground(QPainter *painter, const QRectF &)
{
    if (m_grid.numbers.isEmpty())
        return;
    const double tpp = m_view->screenTwipsPerPixelX();
    const QRectF shown(m_view->origin(), visibleSize());
    const double thick = RulerPixels * tpp;
    const double wide = RulerLeftPixels * tpp; // room for two digits down the left
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(RulerStrip);
    painter->drawRect(QRectF(shown.left(), shown.top(), shown.width(), thick));
    painter->drawRect(QRectF(shown.left(), shown.top() + thick, wide, shown.height() - thick));
    painter->setPen(Qt::black);
    painter->setFont(rulerFont(tpp));
    for (const RulerNumber &n : m_grid.numbers) {
        // Numbers along the top count across, those along the left count down; each stands
        // beside the line of its unit.
        const bool across = n.topLeft.y() == 0;
        const double at = (across ? n.topLeft.x() : n.topLeft.y()) + 180;
        const QRectF box = across ? QRectF(at - 40 * tpp, shown.top(), 38 * tpp, thick)
                                  : QRectF(shown.left(), at - thick, wide - 3 * tpp, thick);
        if (across ? at - 40 * tpp >= shown.left() + wide : at - thick >= shown.top() + thick)
            painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, n.text.trimmed());
    }
    painter->restore();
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
    viewport()->update(); // the ruler strips stay where the view's edges are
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
    if (!taken && event->button() == Qt::LeftButton) {
        m_emptyPress = true;
        emit emptyPressed(mapToScene(event->pos()), event->modifiers());
    }
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (m_emptyPress)
        emit emptyDragged(mapToScene(event->pos()));
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (m_emptyPress && event->button() == Qt::LeftButton) {
        m_emptyPress = false;
        emit emptyReleased(mapToScene(event->pos()), event->modifiers());
    }
}

} // namespace vx
