// Where the selection handles and line end markers stand.
#include "objects/selectiongeometry.h"

#include "common/numbers.h"

#include <cstdint>

namespace vx {

// The handles run clockwise from the top middle, with the odd numbers at the corners. For a 960 by
// 480 box at 0,0 and size 96, Handle(0) stands at 432,-96 and Handle(3) at 960,480.
std::array<QPointF, 8> handlePositions(double l, double t, double w, double h, double s)
{
    const double half = s / 2;
    return {QPointF(l + w / 2 - half, t - s), QPointF(l + w, t - s),
            QPointF(l + w, t + h / 2 - half), QPointF(l + w, t + h),
            QPointF(l + w / 2 - half, t + h), QPointF(l - s, t + h),
            QPointF(l - s, t + h / 2 - half), QPointF(l - s, t - s)};
}

QPointF markerPosition(double x, double y, double s)
{
    return QPointF(x - s / 2, y - s / 2);
}

Outline outlineOf(double l, double t, double w, double h, double tppX, double tppY)
{
    // An edge that toInt32 gives no value for is held at the 32-bit limit on its side.
    const auto px = [](double v) { return toInt32(v).value_or(v < 0 ? INT32_MIN : INT32_MAX); };
    return {px(l / tppX), px(t / tppY), px((l + w) / tppX), px((t + h) / tppY)};
}

} // namespace vx
