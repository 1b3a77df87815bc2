// What an encoder hands to the painter: bars and modules as rectangles, and the lines of
// human-readable text, in twips from the object's top-left corner.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vx {

struct SymbolText
{
    QPointF baseline; // where the text stands; x is its centre, left or right end
    qreal height = 0; // the font's size, twips
    int align = 0;    // 0 centre, 1 left, 2 right
    QString text;
};

struct SymbolDrawing
{
    QList<QRectF> bars;
    QList<SymbolText> texts;
    // Why nothing was drawn: a reason in words; empty when the data encoded.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

} // namespace vx
