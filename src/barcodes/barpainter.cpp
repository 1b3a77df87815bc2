// Painting encoded bars with a QPainter in page coordinates.
#include "barcodes/barpainter.h"

#include <QPainter>
#include <QVarLengthArray>

namespace vx {

void paintBars(QPainter &painter, const QList<QRectF> &bars, const QPointF &offset,
               const QColor &outline)
{
    if (bars.isEmpty())
        return;
    // The bars are drawn in device units with no transform, all fills at once and then all
    // outlines: a PDF then holds one plain box per bar instead of a stroked path each.
    const QTransform toDevice = painter.transform();
    QVarLengthArray<QRectF, 128> fills;
    QVarLengthArray<QRectF, 128> outlines;
    // A one-device-pixel outline kept inside the bar, so the bar's width stays exact.
    for (const QRectF &bar : bars) {
        const QRectF r = toDevice.mapRect(bar.translated(offset));
        fills.append(r);
        outlines.append(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.save();
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(fills.constData(), int(fills.size()));
    // A black outline inside a black bar changes nothing on the page.
    if (outline != QColor(Qt::black)) {
        painter.setPen(QPen(outline, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRects(outlines.constData(), int(outlines.size()));
    }
    painter.restore();
}

} // namespace vx
