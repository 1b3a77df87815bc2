// Grid lines and ruler numbers of the design surface.
#include "format/gridgeometry.h"

#include "common/numbers.h"

namespace vx {
namespace {

// The number written for position p, or nothing when p is not a whole ruler unit.
std::optional<QString> rulerText(RulerKind kind, qint64 p)
{
    // RulerKind::None gives 0, which has to be caught before the remainder below divides by it.
    const qint64 unit = kind == RulerKind::Inches ? 1440 : kind == RulerKind::Centimetres ? 576 : 0;
    if (unit == 0 || p % unit != 0)
        return std::nullopt;
    return QStringLiteral(" %1").arg(p / unit);
}

// Whole grid steps in a length: 5000 twips at 360 give 13.
qint64 timesFitting(double length, int gridSize)
{
    const double rounded = roundHalfEven(length);
    if (rounded <= 0)
        return 0;
    return qint64(rounded) / gridSize;
}

} // namespace

RulerKind rulerKindFor(int gridSize)
{
    switch (gridSize) {
    case 180:
    case 360:
    case 720:
        return RulerKind::Inches;
    case 576:
    case 288:
    case 144:
    case 72:
        return RulerKind::Centimetres;
    default:
        return RulerKind::None;
    }
}

GridDrawing computeGrid(double width, double height, int gridSize, RulerKind measure)
{
    GridDrawing grid;
    // The menu's Disabled entry sends 12 and ends here. The early return also keeps a size of 0
    // away from the division in timesFitting.
    if (gridSize < 72) {
        grid.lines.append(QLineF(0, height, width, height));
        grid.lines.append(QLineF(width, 0, width, height));
        return grid;
    }
    // measure only replaces a unit the grid already has, so a size such as 90 stays without
    // numbers whatever the form measures in.
    RulerKind kind = rulerKindFor(gridSize);
    if (kind != RulerKind::None && measure != RulerKind::None)
        kind = measure;
    const qint64 columns = timesFitting(width, gridSize);
    for (qint64 i = 1; i <= columns; ++i) {
        const qint64 x = gridSize * i;
        grid.lines.append(QLineF(double(x), 0, double(x), height));
    }
    const qint64 rows = timesFitting(height, gridSize);
    for (qint64 i = 1; i <= rows; ++i) {
        const qint64 y = gridSize * i;
        grid.lines.append(QLineF(0, double(y), width, double(y)));
    }
    // The unit need not be a multiple of the grid step: a 576 grid measured in inches has its
    // first number at 1440, between the lines at 1152 and 1728.
    const qint64 unit = kind == RulerKind::Inches ? 1440 : kind == RulerKind::Centimetres ? 576 : 0;
    if (unit == 0)
        return grid;
    // Numbers stand at whole units as far as the grid reaches.
    for (qint64 x = unit; x <= columns * gridSize; x += unit)
        grid.numbers.append({QPointF(double(x - 180), 0), *rulerText(kind, x)});
    // Stepping by whole units guarantees that rulerText has a value to dereference. With 13 steps
    // of 360 the grid ends at 4680, so 1, 2 and 3 are written for 1440, 2880 and 4320, each 180
    // twips before its position.
    for (qint64 y = unit; y <= rows * gridSize; y += unit)
        grid.numbers.append({QPointF(0, double(y - 180)), *rulerText(kind, y)});
    return grid;
}

} // namespace vx

namespace vx {

std::optional<qint16> customGridSize(const QString &entry, double factor)
{
    const auto number = strictNumber(entry);
    if (!number)
        return std::nullopt;
    return toInt16(*number * factor);
}

} // namespace vx
