// Painting encoded bars with a QPainter in page coordinates.
#include "print/barpainter.h"

#include <QPainter>

namespace vx {

void paintBars(QPainter &painter, const QList<QRectF> &bars, const QPointF &offset,
               const QColor &outline)
{
    painter.save();
    // A one-device-pixel outline kept inside the bar, so the bar's width stays exact.
    const QPen pen(outline, 0);
    const qreal scale = painter.deviceTransform().m11();
    const qreal inset = scale > 0 ? 0.5 / scale : 0;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &bar : bars) {
        const QRectF r = bar.translated(offset);
        painter.fillRect(r, Qt::black);
        painter.drawRect(r.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

} // namespace vx
