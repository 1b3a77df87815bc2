// The design surface: the card at real size on a scene measured in twips, with its grid
// and ruler numbers painted in the background.
#pragma once

#include "format/gridgeometry.h"

#include <QGraphicsView>
#include <QPainterPath>

namespace vx {

class DesignSurface : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DesignSurface(QWidget *parent = nullptr);

    // Twips per screen pixel; the view scales the scene by its inverse.
    void setTwipsPerPixel(double x, double y);
    double twipsPerPixelX() const { return m_tppX; }
    double twipsPerPixelY() const { return m_tppY; }

    // The card outline (Borderbox): the size the grid spans.
    void setCardSize(double width, double height);
    QSizeF cardSize() const { return m_card; }

    // The outline of a round, oval or CD label, drawn over the grid as a guide while the
    // card has the size it was made for; never printed. An empty path shows none.
    void setLabelGuide(const QPainterPath &guide, const QSizeF &card = {});
    const QPainterPath &labelGuide() const { return m_guide; }
    bool labelGuideShown() const;

    qint16 gridSize() const { return m_gridSize; }
    void setGridSize(qint16 gridSize);

    // The card point shown at the surface's top-left corner (the scroll bars' values).
    void setOrigin(double left, double top);
    QPointF origin() const { return m_origin; }

    // Twips of the card the surface shows.
    QSizeF visibleSize() const;

    // Recomputes the grid and ruler numbers for the card size and grid size.
    void redrawGrid();
    const GridDrawing &grid() const { return m_grid; }

signals:
    // The left button went down where no object takes it (the card, its outline, a drawn
    // line or shape, the grey beyond).
    void emptyPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateView();

    QGraphicsScene m_scene;
    double m_tppX = 15, m_tppY = 15;
    QSizeF m_card;
    qint16 m_gridSize = 360;
    QPointF m_origin;
    GridDrawing m_grid;
    QPainterPath m_guide;
    QSizeF m_guideCard;
};

} // namespace vx
