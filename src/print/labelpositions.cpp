// Label positions on the page and the fit tests against the paper.
#include "print/labelpositions.h"

#include "print/printjobstate.h"

#include <algorithm>
#include <cmath>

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
double sheetBottom(const SheetFormat &f)
{
    return double(f.TopMargin) + f.Rows * double(f.RowPitch()) - f.RowGap;
}

double sheetRight(const SheetFormat &f)
{
    return double(f.LeftMargin) + f.Columns * double(f.ColumnPitch()) - f.ColumnGap;
}

bool labelsFitVertically(const SheetFormat &f, double paperHeight)
{
    return !(sheetBottom(f) + 180 > paperHeight + 180);
}

bool labelsFitHorizontally(const SheetFormat &f, double paperWidth)
{
    return !(sheetRight(f) + 180 > paperWidth + 180);
}

QList<BorderCut> borderCuts(const SheetFormat &f, const QPointF &origin, const QSizeF &paper,
                            const QMarginsF &border)
{
    const double left = origin.x() + f.LeftMargin;
    const double top = origin.y() + f.TopMargin;
    const double right = left + f.Columns * double(f.ColumnPitch()) - f.ColumnGap;
    const double bottom = top + f.Rows * double(f.RowPitch()) - f.RowGap;
    QList<BorderCut> cuts;
    // Labels that run off the paper are the fit test's matter: the border takes at most
    // its own width of them.
    auto cut = [&cuts](BorderCut::Side side, double border, double margin) {
        // Whole twips: a border a rounding error wider than the margin cuts nothing.
        const double twips = std::round(border - std::max(margin, 0.0));
        if (twips > 0)
            cuts.append({side, twips});
    };
    cut(BorderCut::Left, border.left(), left);
    cut(BorderCut::Top, border.top(), top);
    cut(BorderCut::Right, border.right(), paper.width() - right);
    cut(BorderCut::Bottom, border.bottom(), paper.height() - bottom);
    return cuts;
}

SheetFormat jobFormat(const SheetFormat &format, const QPointF &printableOffset)
{
    SheetFormat f = format;
    // A margin narrower than the offset lies outside the printable area's corner: the
    // page targets reach it, and a printer that cannot is told of by the border check.
    f.LeftMargin -= float(printableOffset.x());
    f.TopMargin -= float(printableOffset.y());
    if (f.Rows == 0)
        f.Rows = 1;
    if (f.Columns == 0)
        f.Columns = 1;
    return f;
}

} // namespace vx
