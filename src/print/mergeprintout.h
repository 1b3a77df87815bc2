// The Merge File Editor's printout: the grid's fields, one line each, on as many pages as
// they take.
#pragma once

#include "common/errors.h"
#include "merge/mergefile.h"

namespace vx {

class PageTarget;

// The lines of the printout: each row's non-empty fields, a field with hard returns on
// several lines, and one empty line after every row.
QStringList mergePrintLines(const QList<MergeRow> &rows);

// Where the lines start, twips from the printable area's top-left corner; a page ends as
// far above the printable area's bottom as it starts below its top.
inline constexpr double MergePrintLeft = 1440;
inline constexpr double MergePrintTop = 720;

// Prints the lines copies times, each copy from a new page. The error holds the target's
// reason; it is empty when the user cancelled (the choice of a PDF file, say).
Result<void> printMergeLines(PageTarget &target, const QStringList &lines, int copies);

} // namespace vx
