// How the editor shows the card.
#include "objects/viewstate.h"

#include "objects/textmeasure.h"

#include <algorithm>
#include <cmath>

namespace vx {

// Zoom steps come from scanning the ascending ZoomSteps table. The view's grid size, zoom and
// origin change through setters that return early on an equal value and otherwise store before
// they emit, so listeners read the new state. Zoom and origin share one signal.
int nextZoomStep(int percent, int direction)
{
    if (direction > 0) {
        for (int step : ZoomSteps)
            if (step > percent)
                return step;
        return std::max(percent, ZoomSteps.back());
    }
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return std::min(percent, ZoomSteps.front());
}

int fittingZoomStep(QSizeF card, QSizeF surface, double tpp)
{
    int chosen = ZoomSteps.front();
    // The steps ascend, so the last fit is the largest: 6000 x 3000 twips at 15 per pixel on 550 x
    // 300 pixels gives 125, as 150 needs 600 across.
    for (int step : ZoomSteps) {
        const double scale = step / 100.0 / tpp; // pixels per twip
        if (card.width() * scale <= surface.width() && card.height() * scale <= surface.height())
            chosen = step;
    }
    return chosen;
}

void ViewState::setGridSize(qint16 size)
{
    if (size == m_gridSize)
        return;
    m_gridSize = size;
    emit gridSizeChanged(size);
}

double ViewState::twipsPerPixelX() const
{
    return vx::twipsPerPixelX();
}

double ViewState::twipsPerPixelY() const
{
    return vx::twipsPerPixelY();
}

void ViewState::setZoomPercent(int percent)
{
    percent = std::clamp(percent, ZoomSteps.front(), ZoomSteps.back());
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    emit scaleChanged();
}

void ViewState::setOrigin(QPointF origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    emit scaleChanged();
}

QPointF ViewState::toRealPixels(QPointF p) const
{
    if (m_zoom == 100)
        return p;
    // Counts whole pixels from the origin, not from zero: origin 100, 15 twips per pixel, 131
    // becomes 130.
    const double x = twipsPerPixelX(), y = twipsPerPixelY();
    return {m_origin.x() + std::round((p.x() - m_origin.x()) / x) * x,
            m_origin.y() + std::round((p.y() - m_origin.y()) / y) * y};
}

} // namespace vx
