// The back of a sheet: where each label's back lies once the sheet is turned over, and
// whether a back form's labels match the front's.
#pragma once

#include "format/sheetformat.h"

#include <QSizeF>
#include <QString>

namespace vx {

// How the sheet is turned to print its back: over its long edge (left and right swap) or
// its short edge (top and bottom swap), as a duplex printer's "long edge" and "short edge".
enum class BackFlip { LongEdge, ShortEdge };

// Whether the back form's labels are the front's: rows, columns, sizes and gaps. The
// margins may differ: the back's are the front's, turned.
bool sameLabels(const SheetFormat &front, const SheetFormat &back);
QString differentLabelsMessage(const SheetFormat &front, const SheetFormat &back);
// Said when the printer prints one side only.
QString oneSidedPrinterNote(BackFlip flip);

// Whether turning the paper over swaps left and right (else top and bottom): over the long
// edge of upright paper, or the short edge of paper lying on its side.
bool backMirrorsColumns(BackFlip flip, const QSizeF &paper);
// The format the back prints with: the front's labels, with the margins that put each
// label behind its front on paper of this size (twips).
SheetFormat backFormat(const SheetFormat &front, const QSizeF &paper, BackFlip flip);
// The position (from 1, row by row) on the back sheet behind front position p.
int backPosition(int p, const SheetFormat &format, bool mirrorsColumns);

} // namespace vx
