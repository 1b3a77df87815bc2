// Where the selection handles and line end markers stand, and the outline rectangle of
// the selected object in screen pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <array>

namespace vx {

inline constexpr double HandleSize = 96; // twips, handles and markers alike

// Top-left corners of Handle(0) to Handle(7) around a box: the handles lie just outside
// it, their corners touching the box's corners.
std::array<QPointF, 8> handlePositions(double left, double top, double width, double height);

// Top-left corner of a line end marker centred on the end point.
QPointF markerPosition(double x, double y);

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
