// Painting bar code drawings, on the surface and on the page.
#include "barcodes/symbolpainter.h"

#include "barcodes/barpainter.h"
#include "barcodes/symboldrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace vx {

void paintSymbol(QPainter &painter, const SymbolDrawing &drawing, const QPointF &offset,
                 const QColor &outline)
{
    paintBars(painter, drawing.bars, offset, outline);
    if (drawing.texts.isEmpty())
        return;
    // The digits are outlines at the code's own size, so they scale with it on any device.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    QPainterPath path;
    for (const SymbolText &t : drawing.texts) {
        QPainterPath line;
        line.addText(0, 0, font, t.text);
        const qreal k = t.height / 100.0; // the font size is its em
        const qreal width = line.boundingRect().right() * k;
        const qreal x = t.align == 1 ? t.baseline.x()
                        : t.align == 2 ? t.baseline.x() - width
                                       : t.baseline.x() - width / 2;
        QTransform place;
        place.translate(offset.x() + x, offset.y() + t.baseline.y());
        place.scale(k, k);
        path.addPath(place.map(line));
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.restore();
}

} // namespace vx
