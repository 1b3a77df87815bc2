// Style numbers as pens and brushes.
#include "objects/strokestyles.h"

namespace vx {

// ShapeItem passes 1 in place of 6 and insets the rectangle itself, so the pen carries nothing
// about lying inside the box.
Qt::PenStyle penStyleFor(qint16 borderStyle)
{
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    // Styles 1 and 6 land here, and so does a number outside the range, which therefore still
    // draws a visible line.
    default:
        return Qt::SolidLine;
    }
}

QBrush fillBrush(qint16 fillStyle, const QColor &color)
{
    switch (fillStyle) {
    case 0:
        return QBrush(color, Qt::SolidPattern);
    case 2:
        return QBrush(color, Qt::HorPattern);
    case 3:
        return QBrush(color, Qt::VerPattern);
    case 4:
        return QBrush(color, Qt::BDiagPattern); // upward: from bottom left to top right
    case 5:
        return QBrush(color, Qt::FDiagPattern);
    case 6:
        return QBrush(color, Qt::CrossPattern);
    case 7:
        return QBrush(color, Qt::DiagCrossPattern);
    // Style 1 and unknown numbers leave the shape unfilled, and the colour is ignored.
    default:
        return QBrush(Qt::NoBrush);
    }
}

} // namespace vx
