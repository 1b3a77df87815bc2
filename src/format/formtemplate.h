// Form templates: sheet formats kept in small text files, and the start-up format.
#pragma once

#include "format/sheetformat.h"

#include <QString>

namespace vx {

// Reads the start-up format from a template: units, margins, card size, rows and columns
// from its first eight lines. A file that ends early repeats its last line in the fields
// that remain. Returns false, leaving the format untouched, when the file cannot be opened.
bool readStartupFormat(const QString &path, SheetFormat &format);

// The format used when there is no start-up template: a card the size of the visible
// surface less 120 twips each way, margins 720, one row and one column.
void applyFallbackFormat(SheetFormat &format, double surfaceWidth, double surfaceHeight);

} // namespace vx
