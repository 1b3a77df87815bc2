// The design surface's picture of a bar code object: its symbol, or a placeholder.
#include "objects/codepreview.h"

#include "barcodes/symbolpainter.h"
#include "barcodes/symbology.h"
#include "objects/captionkinds.h"
#include "objects/objectrecords.h"

#include <QPainter>

namespace vx {

// Draws the symbol itself when the caption is plain and can be encoded, and otherwise a dashed
// grey box holding the code's name with the error or the caption. Import and numbering captions
// are not encoded here, since what they print depends on the record or the label. When
// readSymbolTag finds no code in the tag, nothing is drawn.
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
    // Narrows the painter's clip instead of replacing it, so long text stops at the box and the
    // caller's own clip still holds.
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
