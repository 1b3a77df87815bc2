// The design surface: the card on a scene measured in twips, shown at the view state's zoom
// from its origin, with its grid and ruler numbers painted in the background.
#pragma once

#include "format/gridgeometry.h"

#include <QGraphicsView>
#include <QPainterPath>

namespace vx {

class ViewState;

class DesignSurface : public QGraphicsView
{
    Q_OBJECT
public:
    // The surface shows the card as the view state says and follows its changes.
    explicit DesignSurface(const ViewState *view, QWidget *parent = nullptr);

    // The card outline (Borderbox): the size the grid spans.
    void setCardSize(double width, double height);
    QSizeF cardSize() const { return m_card; }

    // The outline of a round, oval or CD label, drawn over the grid as a guide while the
    // card has the size it was made for; never printed. An empty path shows none.
    void setLabelGuide(const QPainterPath &guide, const QSizeF &card = {});
    const QPainterPath &labelGuide() const { return m_guide; }
    bool labelGuideShown() const;

    // The form's measure the ruler numbers count in (None: the grid's own unit).
    void setRulerMeasure(RulerKind measure);
    qint16 gridSize() const;
    // The card point shown at the surface's top-left corner (the scroll bars' values).
    QPointF origin() const;

    // Twips of the card the surface shows.
    QSizeF visibleSize() const;

    // Recomputes the grid and ruler numbers for the card size and grid size.
    void redrawGrid();
    const GridDrawing &grid() const { return m_grid; }

signals:
    // The left button went down where no object takes it (the card, its outline, a drawn
    // line or shape, the grey beyond), at scenePos (twips) with the keys held. Until it is
    // released the pointer's moves are reported for a band to be drawn.
    void emptyPressed(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    void emptyDragged(QPointF scenePos);
    void emptyReleased(QPointF scenePos, Qt::KeyboardModifiers modifiers);
    // Ctrl and the mouse wheel: a step in (direction > 0) or out, about the pointer.
    void zoomRequested(int direction, QPoint pointer);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // The ruler numbers stand in strips along the view's top and left edges, beside the
    // card's content rather than on it, and stay in sight while the card scrolls.
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateView();

    const ViewState *m_view;
    QGraphicsScene m_scene;
    QSizeF m_card;
    GridDrawing m_grid;
    RulerKind m_measure = RulerKind::None;
    QPainterPath m_guide;
    QSizeF m_guideCard;
    bool m_emptyPress = false;
};

} // namespace vx
