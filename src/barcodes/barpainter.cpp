// Painting encoded bars with a QPainter, in the code's own units from its corner.
#include "barcodes/barpainter.h"

#include "common/painterstate.h"

#include <QPainter>
#include <QVarLengthArray>

namespace vx {

void paintBars(QPainter &painter, const QList<QRectF> &bars, const QPointF &offset,
               const QColor &outline)
{
    if (bars.isEmpty())
        return;
    // The fills are drawn in the code's own units from its corner, all at once: a PDF then
    // holds one short box per bar, the same from label to label, which it compresses well.
    const PainterState kept(painter);
    painter.translate(offset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(bars.constData(), int(bars.size()));
    // A black outline inside a black bar changes nothing on the page.
    if (outline != QColor(Qt::black)) {
        // A one-device-pixel outline kept inside the bar, so the bar's width stays exact;
        // drawn in device units with no transform, a plain box per bar rather than a
        // stroked path each.
        const QTransform toDevice = painter.transform();
        QVarLengthArray<QRectF, 128> outlines;
        for (const QRectF &bar : bars)
            outlines.append(toDevice.mapRect(bar).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.resetTransform();
        painter.setPen(QPen(outline, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRects(outlines.constData(), int(outlines.size()));
    }
}

} // namespace vx
