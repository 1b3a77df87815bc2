// Form templates: sheet formats kept in small text files, and the start-up format.
#pragma once

#include "common/errors.h"
#include "format/sheetformat.h"

#include <QString>
#include <QStringList>

namespace vx {

// Reads the start-up format from a template: units, margins, card size, rows and columns
// from its first eight lines. A file that ends early repeats its last line in the fields
// that remain. Returns false, leaving the format untouched, when the file cannot be opened.
bool readStartupFormat(const QString &path, SheetFormat &format);

// The format used when there is no start-up template: a card the size of the visible
// surface less 120 twips each way, margins 720, one row and one column.
void applyFallbackFormat(SheetFormat &format, double surfaceWidth, double surfaceHeight);

// A template holds eleven values, one a line; lengths in twips.
inline constexpr int TemplateLineCount = 11;
// A template holds eleven short lines: reading stops well past them.
inline constexpr qint64 MaxTemplateBytes = 64 * 1024;

// The file type offered by the template dialogs.
inline QString templateFilter()
{
    return QStringLiteral("Form Templates (*.fmt)|*.fmt");
}

// The lines of a template as read, at least eleven. A file that cannot be opened or holds
// fewer than eleven lines is refused with a message for the user: guessing the missing
// values would give a card of no size.
Result<QStringList> readTemplateLines(const QString &path);

// Private Formats: the template's lines applied to the format. Units from lines 1 and 2
// (flags), lengths, rows, columns and gaps only when the whole line is a number, the crop
// marks line as a leading number into printCropMarks. A line that cannot be used leaves
// its value as it was.
void applyTemplateLines(const QStringList &lines, SheetFormat &format, qint16 &printCropMarks);

// What a template stores, in file order.
struct TemplateValues
{
    bool UnitInches = false;
    bool UnitMillimetres = false;
    double LeftMargin = 0, TopMargin = 0, LabelWidth = 0, LabelHeight = 0; // twips
    double Rows = 0, Columns = 0;
    qint16 CropMarks = 0;
    double ColumnGap = 0, RowGap = 0; // twips
};

// The eleven lines of the template, numbers with at most 15 significant digits.
QStringList templateLines(const TemplateValues &values);

// Writes the template atomically, with the final empty line.
Result<void> writeFormTemplate(const QString &path, const TemplateValues &values);

} // namespace vx
