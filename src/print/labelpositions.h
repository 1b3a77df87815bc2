// Where the labels of a sheet lie on the page, and whether the sheet fits the paper.
#pragma once

#include "format/sheetformat.h"

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

namespace vx {

struct PrintJobState;

struct LabelPosition
{
    int column = 1; // 1 to Columns
    int row = 0;    // from 0
    float x0 = 0;   // the label's top-left corner, twips from the printable area's corner
    float y0 = 0;
};

// Position p (from 1, row by row) on a sheet of the format, whose margins are the ones
// the job prints with.
LabelPosition labelPosition(int p, const SheetFormat &format, float columnPitch,
                            float rowPitch);
LabelPosition labelPosition(int p, const PrintJobState &state);

// The lower edge of the last row and the right edge of the last column from the paper's
// top-left corner, twips; the format's own margins.
double sheetBottom(const SheetFormat &format);
double sheetRight(const SheetFormat &format);
// Whether the lower edge of the last row, and the right edge of the last column, stay on
// the paper (twips); the format's own margins.
bool labelsFitVertically(const SheetFormat &format, double paperHeight);
bool labelsFitHorizontally(const SheetFormat &format, double paperWidth);

// How far a device's unprintable border reaches into the labels on one side, twips.
struct BorderCut
{
    enum Side { Left, Top, Right, Bottom };
    Side side = Left;
    double twips = 0;
    bool operator==(const BorderCut &) const = default;
};

// The sides where the border is wider than the margin the labels leave on the paper. The
// format is the one the job prints with; origin is where its (0, 0) lies on the paper.
QList<BorderCut> borderCuts(const SheetFormat &jobFormat, const QPointF &origin,
                            const QSizeF &paper, const QMarginsF &border);

// The format the job prints with: margins lowered by the printable area's offset from
// the paper's corner (below 0 where the margin is narrower), and Rows and Columns of 0
// taken as 1.
SheetFormat jobFormat(const SheetFormat &format, const QPointF &printableOffset);

} // namespace vx
