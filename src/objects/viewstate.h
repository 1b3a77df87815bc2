// How the editor shows the card: the grid size, the screen's twips per pixel at real size,
// the zoom factor and the card point at the surface's top-left corner. One object tells
// whoever draws, measures or maps the pointer when any of them changes.
#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <array>

namespace vx {

// The zoom factors the editor steps through, in percent; 100 is real size.
inline constexpr std::array<int, 13> ZoomSteps = {25,  33,  50,  67,  75,  100, 125,
                                                  150, 200, 300, 400, 600, 800};

// The step after (direction > 0) or before (direction < 0) a factor in percent, or the factor
// itself at either end. A factor between steps goes to the neighbouring step.
int nextZoomStep(int percent, int direction);

// The largest step that shows a card of cardTwips whole on a surface of surfacePixels at
// twipsPerPixel (real size); the smallest step when none does.
int fittingZoomStep(QSizeF cardTwips, QSizeF surfacePixels, double twipsPerPixel);

class ViewState : public QObject
{
    Q_OBJECT
public:
    explicit ViewState(QObject *parent = nullptr) : QObject(parent) {}

    qint16 gridSize() const { return m_gridSize; }
    void setGridSize(qint16 size);

    // Twips per pixel of the card at real size: the screen's resolution, the unit every
    // gesture counts and rounds in whatever the zoom.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    // The zoom factor in percent (100 shows the card at real size).
    int zoomPercent() const { return m_zoom; }
    double zoom() const { return m_zoom / 100.0; }
    void setZoomPercent(int percent);

    // Twips one pixel of the screen covers now: the real-size figure over the zoom.
    double screenTwipsPerPixelX() const { return twipsPerPixelX() / zoom(); }
    double screenTwipsPerPixelY() const { return twipsPerPixelY() / zoom(); }

    // The card point shown at the surface's top-left corner, in twips.
    QPointF origin() const { return m_origin; }
    void setOrigin(QPointF origin);

    // A card point under the pointer as the surface at real size would give it: on the
    // pixel grid of the real-size surface counted from the origin. At 100% every point the
    // pointer can reach is on that grid already.
    QPointF toRealPixels(QPointF scenePoint) const;

signals:
    void gridSizeChanged(qint16 size);
    // The zoom or the origin changed.
    void scaleChanged();

private:
    qint16 m_gridSize = 360;
    int m_zoom = 100;
    QPointF m_origin;
};

} // namespace vx
