// Painting the other bar codes: the one path the design surface and every page target share.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace vx {

struct SymbolDrawing;
struct TextLabel;

// The bars and modules in black with the outline colour, as Code 39's, and the readable
// line below them; the painter works in twips.
void paintSymbol(QPainter &painter, const SymbolDrawing &drawing, const QPointF &offset,
                 const QColor &outline);

// A code object on the design surface, in its box: the real symbol for plain data; a grey
// placeholder with the caption for import fields or numbering, or with the reason for data
// the code cannot encode.
void paintCodePreview(QPainter &painter, const TextLabel &label);

} // namespace vx
