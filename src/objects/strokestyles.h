// Border, line and fill style numbers as pens and brushes: one mapping for the surface and
// the printout.
#pragma once

#include <QBrush>
#include <QPen>

namespace vx {

// The pen style of a border or line style: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid (solid, kept within the box by its user).
Qt::PenStyle penStyleFor(qint16 borderStyle);
// The brush of a fill style: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward
// diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross.
QBrush fillBrush(qint16 fillStyle, const QColor &color);

} // namespace vx
