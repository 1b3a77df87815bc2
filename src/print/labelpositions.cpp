// Label positions on the page and the fit tests against the paper.
#include "print/labelpositions.h"

#include "print/printjobstate.h"

#include <algorithm>

namespace vx {

LabelPosition labelPosition(int p, const SheetFormat &format, float columnPitch, float rowPitch)
{
    const int columns = std::max<int>(format.Columns, 1);
    LabelPosition at;
    at.column = (p + columns) % columns;
    if (at.column <= 0)
        at.column = columns;
    at.row = (p - 1) / columns;
    at.x0 = format.LeftMargin + float(at.column - 1) * columnPitch;
    at.y0 = format.TopMargin + float(at.row) * rowPitch;
    return at;
}

LabelPosition labelPosition(int p, const PrintJobState &state)
{
    return labelPosition(p, state.Format, state.ColumnPitch, state.RowPitch);
}

// Both tests add 180 on each side, which cancels: the last edge against the paper's.
bool labelsFitVertically(const SheetFormat &f, double paperHeight)
{
    const double bottom = double(f.TopMargin) + f.Rows * double(f.RowPitch()) - f.RowGap + 180;
    return !(bottom > paperHeight + 180);
}

bool labelsFitHorizontally(const SheetFormat &f, double paperWidth)
{
    const double right =
        double(f.LeftMargin) + f.Columns * double(f.ColumnPitch()) - f.ColumnGap + 180;
    return !(right > paperWidth + 180);
}

SheetFormat jobFormat(const SheetFormat &format, const QPointF &printableOffset)
{
    SheetFormat f = format;
    f.LeftMargin = std::max(0.0f, f.LeftMargin - float(printableOffset.x()));
    f.TopMargin = std::max(0.0f, f.TopMargin - float(printableOffset.y()));
    if (f.Rows == 0)
        f.Rows = 1;
    if (f.Columns == 0)
        f.Columns = 1;
    return f;
}

} // namespace vx
