// Painting encoded bars (PostNET, Code 39) on a page.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace vx {

// Fills each bar black, moved by offset, and draws its outline inside it in the given
// colour (the object's text colour).
void paintBars(QPainter &painter, const QList<QRectF> &bars, const QPointF &offset,
               const QColor &outline);

} // namespace vx
