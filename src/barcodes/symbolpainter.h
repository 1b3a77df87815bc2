// Painting the other bar codes: the one path the design surface and every page target share.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace vx {

struct SymbolDrawing;

// The bars and modules in black with the outline colour, as Code 39's, and the readable
// line below them; the painter works in twips.
void paintSymbol(QPainter &painter, const SymbolDrawing &drawing, const QPointF &offset,
                 const QColor &outline);

} // namespace vx
