// Where the selection handles and line end markers stand, and the outline rectangle of
// the selected object in screen pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <array>

namespace vx {

// Twips of a handle or marker at real size; zoomed, they keep their size on the screen.
inline constexpr double HandleSize = 96;

// Top-left corners of Handle(0) to Handle(7) of the given size around a box: the handles
// lie just outside it, their corners touching the box's corners.
std::array<QPointF, 8> handlePositions(double left, double top, double width, double height,
                                       double size = HandleSize);

// Top-left corner of a line end marker of the given size centred on the end point.
QPointF markerPosition(double x, double y, double size = HandleSize);

// OutlineLeft, OutlineTop, OutlineRight, OutlineBottom: the box in surface pixels, each
// rounded halves to even. They are 32-bit, so objects anywhere on the card can be resized.
struct Outline
{
    qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const Outline &) const = default;
};
Outline outlineOf(double left, double top, double width, double height, double twipsPerPixelX,
                  double twipsPerPixelY);

} // namespace vx
