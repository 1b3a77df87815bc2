// Turning a sheet over: the back's margins and positions.
#include "print/backside.h"

#include <algorithm>

namespace vx {

// Works out how a sheet's labels lie once it is turned over, and words the messages for sheets
// that do not match and for one-sided printers. The turn mirrors either the columns or the rows;
// backMirrorsColumns decides which, and backFormat and backPosition must follow the same answer to
// agree. The comparison here is exact and leaves the margins out.
bool sameLabels(const SheetFormat &front, const SheetFormat &back)
{
    return front.Rows == back.Rows && front.Columns == back.Columns &&
           front.LabelWidth == back.LabelWidth && front.LabelHeight == back.LabelHeight &&
           front.ColumnGap == back.ColumnGap && front.RowGap == back.RowGap;
}

QString differentLabelsMessage(const SheetFormat &front, const SheetFormat &back)
{
    auto labels = [](const SheetFormat &f) {
        auto length = [&f](float twips) { return lengthText(twips, f.UnitMillimetres); };
        return QStringLiteral("%1 rows and %2 columns of %3 by %4 labels, gaps %5 and %6")
            .arg(f.Rows)
            .arg(f.Columns)
            .arg(length(f.LabelWidth), length(f.LabelHeight), length(f.ColumnGap),
                 length(f.RowGap));
    };
    return QStringLiteral("Cannot print: the back form's sheet is not the front's.\r\n"
                          "Front: %1.\r\nBack: %2.\r\nGive the back form the front's sheet "
                          "format.")
        .arg(labels(front), labels(back));
}

QString oneSidedPrinterNote(BackFlip flip)
{
    return QStringLiteral("This printer prints on one side only: each back came out as the "
                          "page after its front. To print the backs on the fronts, print the "
                          "odd pages, turn the stack over its %1 edge, put it back in the "
                          "tray and print the even pages.")
        .arg(flip == BackFlip::LongEdge ? QStringLiteral("long") : QStringLiteral("short"));
}

// On upright paper the long edge is the vertical one, so turning over it swaps left and right; on
// wide paper the short edge does that. Square paper counts as upright.
bool backMirrorsColumns(BackFlip flip, const QSizeF &paper)
{
    return (flip == BackFlip::LongEdge) == (paper.height() >= paper.width());
}

// Paper and format must use the same unit. With width 12000, left margin 300, two columns at pitch
// 6000 and labels 5500 wide, the new left margin is 12000 - 300 - 6000 - 5500 = 200.
SheetFormat backFormat(const SheetFormat &front, const QSizeF &paper, BackFlip flip)
{
    SheetFormat back = front;
    const int columns = std::max<int>(front.Columns, 1);
    const int rows = std::max<int>(front.Rows, 1);
    // The margin on the far side becomes the near one.
    if (backMirrorsColumns(flip, paper))
        back.LeftMargin = float(paper.width() - front.LeftMargin -
                                (columns - 1) * double(front.ColumnPitch()) - front.LabelWidth);
    else
        back.TopMargin = float(paper.height() - front.TopMargin -
                               (rows - 1) * double(front.RowPitch()) - front.LabelHeight);
    return back;
}

// Positions count from 1, row by row. With 2 rows of 3, position 1 becomes 3 when columns are
// mirrored and 4 when rows are. Applying it twice gives p again.
int backPosition(int p, const SheetFormat &format, bool mirrorsColumns)
{
    const int columns = std::max<int>(format.Columns, 1);
    const int rows = std::max<int>(format.Rows, 1);
    const int row = (p - 1) / columns;
    const int column = (p - 1) % columns;
    if (mirrorsColumns)
        return row * columns + (columns - 1 - column) + 1;
    return (rows - 1 - row) * columns + column + 1;
}

} // namespace vx
