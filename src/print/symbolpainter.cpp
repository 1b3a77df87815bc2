// Painting bar code drawings, on the surface and on the page.
#include "print/symbolpainter.h"

#include "barcodes/symbology.h"
#include "merge/captionforms.h"
#include "objects/objectrecords.h"
#include "print/barpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace vx {

// Paints an encoded bar code as bars plus text outlines, and shows code objects on the design
// surface. paintCodePreview encodes a plain caption and hands the drawing to paintSymbol, which
// also serves the printed page; a caption with fields or numbering, or one the encoder refuses,
// becomes a grey box with an explanation.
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
        // Outlines are built at 100 units to the em and then scaled, so a text height of 160 gives
        // a factor of 1.6.
        const qreal k = t.height / 100.0; // the font size is its em
        // The right edge is measured from the text's origin and not from its first ink, so the gap
        // before the first glyph counts towards the width.
        const qreal width = line.boundingRect().right() * k;
        // With a baseline x of 1000 and a width of 400, the text starts at 1000 for align 1, at
        // 600 for align 2 and at 800 otherwise.
        const qreal x = t.align == 1 ? t.baseline.x()
                        : t.align == 2 ? t.baseline.x() - width
                                       : t.baseline.x() - width / 2;
        QTransform place;
        // Translation is set before scaling so that points are scaled first and moved afterwards;
        // the other order would scale the position too.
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

void paintCodePreview(QPainter &painter, const TextLabel &label)
{
    const std::optional<SymbolTag> code = readSymbolTag(label.Tag);
    if (!code)
        return;
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    QString shown;
    if (textCaptionForm(label.Caption).kind == CaptionKind::Plain) {
        const SymbolDrawing drawing = encodeSymbol(*code, label.Caption, box.size());
        if (drawing.ok()) {
            paintSymbol(painter, drawing, box.topLeft(), Qt::black);
            return;
        }
        shown = code->kind->name + QStringLiteral(": ") + drawing.error;
    } else {
        shown = code->kind->name + QStringLiteral("\n") + label.Caption;
    }
    painter.save();
    // A long caption or error must not spill over neighbouring objects, and intersecting keeps a
    // clip the caller has already set.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, QColor(0xd8, 0xd8, 0xd8));
    QPen pen(Qt::gray, 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(box);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(160); // 8 points in twips
    painter.setFont(font);
    painter.setPen(Qt::black);
    QString text = shown;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    painter.drawText(box.adjusted(40, 40, -40, -40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                     text);
    painter.restore();
}

} // namespace vx
